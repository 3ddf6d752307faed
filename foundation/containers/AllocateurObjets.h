// Fixed-size element allocators: elements are carved out of blocks of growing size and
// recycled through a free list; blocks go back to the heap only when the allocator is cleared.
#pragma once

#include <new>
#include <type_traits>

#include "platform/rtl/Object.h"

namespace ql {

struct TypeBlocMemoire;
using TypePtrBlocMemoire = TypeBlocMemoire*;

// Block header; the block's elements follow it in the same allocation.
struct TypeBlocMemoire {
  void* Adresse;  // first element
  Integer NbElems;
  TypePtrBlocMemoire BlocPrecedent;
};

class TAllocateurParBloc : public TObject {
  QL_CLASS(TAllocateurParBloc, TObject)

 public:
  // Elements are aligned on `alignement` bytes (a power of two); their size is rounded up to it
  // and is at least one pointer, which a released element uses to chain the free list.
  TAllocateurParBloc(Integer tailleElement, Integer nbElemsPremierBloc,
                     Integer alignement = alignof(void*));
  ~TAllocateurParBloc() override;

  // Memory handed out is not cleared.
  void* AllouerElement();
  void LibererElement(void* element);
  // Widens every element by n bytes; returns the former element size, where the added bytes
  // begin. Only before the first element is handed out.
  Integer ReserverOctets(Integer n);
  // Frees every block; the allocator grows again from its first block size.
  virtual void Clear();

  Integer NbElemsAlloues() const { return FNbElemsAlloues; }
  Integer TailleBloc() const { return FTailleBloc; }
  Integer OffsetOwner() const { return FOffsetOwner; }
  Integer NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
  TypePtrBlocMemoire DernierBloc() const { return FDernierBloc; }

 protected:
  // The owner word of an element: this allocator while in use, nullptr while free.
  TAllocateurParBloc*& Owner(void* element) const {
    return *reinterpret_cast<TAllocateurParBloc**>(static_cast<char*>(element) + FOffsetOwner);
  }

  TypePtrBlocMemoire FDernierBloc = nullptr;
  Integer FNbElemsAlloues = 0;
  Integer FTailleBloc;
  Integer FOffsetOwner = 0;
  Integer FNbElementsProchaineAlloc;
  Integer FNbElemsAvantNouvelleAlloc = 0;
  void* FAddrRecyclage = nullptr;
  void* FAddrElementLibre = nullptr;
  Integer FAlignement;

 private:
  void LibererBlocs();
};

// What the raw-object allocator needs of a class to lay out and initialise its instances.
struct TypeInstanceClasse {
  TClass Classe = nullptr;
  Integer TailleInstance = 0;
  Integer Alignement = alignof(void*);
  // Builds a default instance in place (memory already cleared).
  TObject* (*Initialiser)(void* memoire) = nullptr;
  // The object of an element in use (its start is the most-derived object's).
  TObject* (*Objet)(void* memoire) = nullptr;
  // The instance holds fields that need finalisation. C++ cannot see this through a virtual
  // destructor, so it is assumed unless the class declares
  // `static constexpr bool ChampsAFinaliser = false;`.
  bool ChampsAFinaliser = true;
};

template <typename C>
TypeInstanceClasse DecrireInstance() {
  static_assert(std::is_base_of_v<TObject, C> && std::is_default_constructible_v<C>);
  TypeInstanceClasse d;
  d.Classe = C::ClassInfo();
  d.TailleInstance = Integer(sizeof(C));
  d.Alignement = Integer(alignof(C) > alignof(void*) ? alignof(C) : alignof(void*));
  d.Initialiser = +[](void* memoire) -> TObject* { return ::new (memoire) C(); };
  d.Objet = +[](void* memoire) -> TObject* { return static_cast<C*>(memoire); };
  if constexpr (requires { C::ChampsAFinaliser; }) d.ChampsAFinaliser = C::ChampsAFinaliser;
  return d;
}

// Serves whole instances of one class from the blocks. An owner word at the end of each element
// tells the instances in use apart when they must be destroyed or finalised.
class TAllocateurRawObjects : public TAllocateurParBloc {
  QL_CLASS(TAllocateurRawObjects, TAllocateurParBloc)

 public:
  TAllocateurRawObjects(const TypeInstanceClasse& classe, Integer tailleBlocInitial,
                        bool destructeurNecessaire);
  ~TAllocateurRawObjects() override;

  void Clear() override;
  // Destructor run (with BeforeDestruction) when the allocator was made with one, else fields
  // finalised when needed; then the element is given back unless the instance already did it.
  virtual void DetruireObjet(TObject* objet);
  // A cleared instance of the class, built by its default constructor.
  virtual TObject* AllouerObjet();
  void DetruireTousLesObjets();

  TClass Classe() const { return FClass.Classe; }
  bool DestructeurNecessaire() const { return FDestructeurNecessaire; }
  bool CleanupNecessaire() const { return FCleanupNecessaire; }

 private:
  // Destroys one instance in use and gives its element back.
  void Detruire(void* element);

  TypeInstanceClasse FClass;
  bool FDestructeurNecessaire;
  bool FCleanupNecessaire;
};

}  // namespace ql
