#include "foundation/containers/AllocateurObjets.h"

#include <cstring>
#include <limits>

#include "platform/rtl/Exception.h"

namespace ql {

namespace {
Integer Arrondir(Integer n, Integer alignement) { return (n + alignement - 1) & ~(alignement - 1); }
}  // namespace

TAllocateurParBloc::TAllocateurParBloc(Integer tailleElement, Integer nbElemsPremierBloc,
                                       Integer alignement)
    : FNbElementsProchaineAlloc(nbElemsPremierBloc > 0 ? nbElemsPremierBloc : 1),
      FAlignement(alignement < Integer(alignof(void*)) ? Integer(alignof(void*)) : alignement) {
  if ((FAlignement & (FAlignement - 1)) != 0)
    throw EArgumentException(u"Alignement d'allocateur invalide");
  FTailleBloc = Arrondir(tailleElement < Integer(sizeof(void*)) ? Integer(sizeof(void*)) : tailleElement,
                         FAlignement);
}

TAllocateurParBloc::~TAllocateurParBloc() { LibererBlocs(); }

// An element's free-list link: its first word, or for elements with an owner word the word after
// it, outside the object. An instance may hand its element back from its destructor, whose chain
// still runs over the object's bytes: nothing may be written there.
namespace AllocateurObjets {
void*& Lien(void* element, Integer offsetOwner) {
  char* mot = static_cast<char*>(element) + (offsetOwner > 0 ? offsetOwner + Integer(sizeof(void*)) : 0);
  return *reinterpret_cast<void**>(mot);
}
}  // namespace AllocateurObjets

void* TAllocateurParBloc::AllouerElement() {
  void* element;
  if (FAddrRecyclage) {
    element = FAddrRecyclage;
    FAddrRecyclage = AllocateurObjets::Lien(element, FOffsetOwner);
  } else {
    if (FNbElemsAvantNouvelleAlloc == 0) {
      const Integer n = FNbElementsProchaineAlloc;
      const std::size_t entete = std::size_t(Arrondir(Integer(sizeof(TypeBlocMemoire)), FAlignement));
      void* memoire = ::operator new(entete + std::size_t(n) * std::size_t(FTailleBloc),
                                     std::align_val_t(FAlignement));
      auto* bloc = ::new (memoire) TypeBlocMemoire{static_cast<char*>(memoire) + entete, n, FDernierBloc};
      FDernierBloc = bloc;
      FNbElemsAvantNouvelleAlloc = n;
      FAddrElementLibre = bloc->Adresse;
      // Grows by half plus one; held below the overflow of the count.
      if (n <= (std::numeric_limits<Integer>::max() - 1) / 3 * 2) FNbElementsProchaineAlloc = n + n / 2 + 1;
    }
    element = FAddrElementLibre;
    FAddrElementLibre = static_cast<char*>(FAddrElementLibre) + FTailleBloc;
    --FNbElemsAvantNouvelleAlloc;
  }
  ++FNbElemsAlloues;
  if (FOffsetOwner > 0) Owner(element) = this;
  return element;
}

void TAllocateurParBloc::LibererElement(void* element) {
  if (FOffsetOwner > 0) Owner(element) = nullptr;
  AllocateurObjets::Lien(element, FOffsetOwner) = FAddrRecyclage;
  FAddrRecyclage = element;
  --FNbElemsAlloues;
}

Integer TAllocateurParBloc::ReserverOctets(Integer n) {
  // Elements already carved out keep their old size: widening them now would overlap them.
  if (FDernierBloc) throw EInvalidOperation(u"Octets réservés après la première allocation");
  const Integer ancienne = FTailleBloc;
  FTailleBloc += Arrondir(n, FAlignement);
  return ancienne;
}

void TAllocateurParBloc::Clear() { LibererBlocs(); }

void TAllocateurParBloc::LibererBlocs() {
  while (FDernierBloc) {
    TypePtrBlocMemoire bloc = FDernierBloc;
    FDernierBloc = bloc->BlocPrecedent;
    FNbElementsProchaineAlloc = bloc->NbElems;
    ::operator delete(bloc, std::align_val_t(FAlignement));
  }
  FNbElemsAlloues = 0;
  FNbElemsAvantNouvelleAlloc = 0;
  FAddrRecyclage = nullptr;
  FAddrElementLibre = nullptr;
}

TAllocateurRawObjects::TAllocateurRawObjects(const TypeInstanceClasse& classe,
                                             Integer tailleBlocInitial, bool destructeurNecessaire)
    : TAllocateurParBloc(classe.TailleInstance, tailleBlocInitial, classe.Alignement),
      FClass(classe),
      FDestructeurNecessaire(destructeurNecessaire),
      FCleanupNecessaire(classe.ChampsAFinaliser) {
  // The owner word, then the free-list link of a released element.
  if ((FDestructeurNecessaire || FCleanupNecessaire) && FOffsetOwner == 0)
    FOffsetOwner = ReserverOctets(Integer(2 * sizeof(void*)));
}

TAllocateurRawObjects::~TAllocateurRawObjects() { TAllocateurRawObjects::Clear(); }

void TAllocateurRawObjects::Clear() {
  if (FNbElemsAlloues > 0 && (FDestructeurNecessaire || FCleanupNecessaire)) DetruireTousLesObjets();
  TAllocateurParBloc::Clear();
}

TObject* TAllocateurRawObjects::AllouerObjet() {
  void* element = AllouerElement();
  std::memset(element, 0, std::size_t(FClass.TailleInstance));
  try {
    return FClass.Initialiser(element);
  } catch (...) {
    LibererElement(element);
    throw;
  }
}

void TAllocateurRawObjects::DetruireObjet(TObject* objet) {
  if (!objet) return;
  void* element = dynamic_cast<void*>(objet);
  if (FDestructeurNecessaire) {
    objet->BeforeDestruction();
    objet->~TObject();
    // The instance may have handed its element back itself.
    if (Owner(element) == nullptr) return;
  } else if (FCleanupNecessaire) {
    objet->~TObject();
  }
  LibererElement(element);
}

void TAllocateurRawObjects::Detruire(void* element) {
  TObject* objet = FClass.Objet(element);
  if (FDestructeurNecessaire) objet->BeforeDestruction();
  objet->~TObject();
  if (Owner(element) != nullptr) LibererElement(element);
}

void TAllocateurRawObjects::DetruireTousLesObjets() {
  if (FOffsetOwner == 0) return;  // instances in use cannot be told apart
  for (TypePtrBlocMemoire bloc = FDernierBloc; bloc; bloc = bloc->BlocPrecedent) {
    const Integer n = bloc == FDernierBloc ? bloc->NbElems - FNbElemsAvantNouvelleAlloc : bloc->NbElems;
    char* element = static_cast<char*>(bloc->Adresse);
    for (Integer i = 0; i < n; ++i, element += FTailleBloc)
      if (Owner(element) != nullptr) Detruire(element);
  }
}

}  // namespace ql
