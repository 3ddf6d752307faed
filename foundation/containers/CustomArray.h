// The base of the growable arrays of simple values: kept sorted under a comparison mode on
// demand, with or without duplicates, searched, traced and written through the serialisation
// framework. One concrete class per element type is generated from TemplateArray.h in the units
// named ArrayOf followed by the type (ArrayOfString, ArrayOfCardinal ...).
//
// Class-side operations. A concrete array class declares QL_ARRAY(TSelf, TParent) in place of
// QL_OBJET_SERIALISABLE, a constructor taking (initial size, increment) and one taking the
// free-on-last-release flag (the serialisable virtual constructor: size 0, increment 100). The
// macro gives the class its array class reference (TClasseArray), through which Cloner and the
// instantiators create an array of the same class.
#pragma once

#include "foundation/core/Trace.h"
#include "foundation/serialization/ObjetSerialisable.h"

namespace ql {

class TCustomArray;
class TCustomParametre;
struct TInfoClasseArray;
using TClasseArray = const TInfoClasseArray*;

struct TInfoClasseArray {
  TClasseObjetSerialisable Serialisable = nullptr;
  // The virtual constructor Create (initial size, increment).
  TCustomArray* (*FCreer)(Integer taille, Integer increment) = nullptr;
  // The element type's metadata, declared by its value methods.
  IPtr<IMetaInfo> (*FDeclarerMetaInfoElements)() = nullptr;

  TCustomArray* Creer(Integer taille, Integer increment) const { return FCreer(taille, increment); }
};

struct IInstanciateurArray : virtual IInterface {
  QL_INTERFACE(IInstanciateurArray, "{B9AD983F-083C-4B52-9A4A-45B3A69D1595}")
  // A new array of the class, not freeing itself.
  virtual TCustomArray* Instancier(Integer taille, Integer increment) = 0;
};

struct IAvecMetaInfoTypeElements : virtual IInterface {
  QL_INTERFACE(IAvecMetaInfoTypeElements, "{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}")
  virtual IPtr<IMetaInfo> GetMetaInfoTypeElements() = 0;
  virtual void SetMetaInfoTypeElements(IMetaInfo* metaInfo) = 0;
};

struct IAvecClasseArray : virtual IInterface {
  QL_INTERFACE(IAvecClasseArray, "{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}")
  // Not counted: the array class's metadata clears the link when it goes.
  virtual IMetaInfoClasse* GetMetaInfoClasseArray() = 0;
  virtual void SetMetaInfoClasseArray(IMetaInfoClasse* metaInfo) = 0;
  virtual void Rien() = 0;
};

class TCustomArray : public TObjetSerialisable, public virtual ITracable {
  QL_OBJET_SERIALISABLE(TCustomArray, TObjetSerialisable)

 public:
  // The array's holder frees it: never freed by its last release. Sorted, duplicates allowed,
  // traced; not always sorted, elements not freed; mode 0, no comparison parameter.
  TCustomArray(Integer taille, Integer increment);
  ~TCustomArray() override;
  // Empties the array while the descendant's storage still exists.
  void BeforeDestruction() override;

  virtual TClasseArray GetClasseArray() const = 0;

  // Items 1 to 11 of the serialised form; reading empties the array first.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // Two TInstanciateurArray under IInstanciateur and IInstanciateurArray, the inherited step,
  // then the links between the class's metadata and the element type's metadata.
  static void DeclarerMetaInfoArray(TClasseArray classe, IMetaInfoClasse* metaInfo);

  virtual Integer GetNombreElements() const = 0;
  virtual void SetNombreElements(Integer nombre) = 0;
  virtual Integer GetTaille() const = 0;
  // The storage takes that size when it exceeds the count.
  virtual void Agrandir(Integer taille) = 0;
  virtual void ViderElement(Integer indice) = 0;
  // -1, 0, 1, or another value when the two cannot be ordered.
  virtual Integer ComparerElements(Integer indice1, Integer indice2, TObject* param,
                                   Integer mode) = 0;
  virtual String TracerElement(Integer indice, bool complet, TCustomTraceur* traceur) = 0;
  virtual void SerialiserElement(Integer indice, IFormatter* formateur,
                                 TClasseFormatSerialisation format) = 0;
  virtual void DeserialiserElement(Integer indice, IFormatter* formateur,
                                   TClasseFormatSerialisation format) = 0;

  virtual void Supprimer(Integer indice) = 0;
  // True outside 0 .. count - 1 or for the empty value.
  virtual bool EstNul(Integer indice) = 0;

  // Nothing from itself; otherwise empties, copies the eight settings, then (descendants) the
  // count and the elements.
  virtual void Assigner(TCustomArray* source);
  // A new array of the same class (size 0, increment 100) assigned from this one; the caller
  // frees it.
  virtual TCustomArray* Cloner();

  // Both require an array of the same class (EInvalidCast otherwise).
  virtual void AjouterTableau(TCustomArray* tableau) = 0;
  virtual void RetirerTableau(TCustomArray* tableau) = 0;
  virtual void Permuter(Integer indice1, Integer indice2) = 0;
  virtual void Deplacer(Integer indice, Integer nouvelIndice) = 0;

  // The element operations through a parameter object of the element type (EInvalidCast for
  // another class).
  virtual void ElementVersParametre(Integer indice, TCustomParametre* parametre) = 0;
  virtual void ParametreVersElement(Integer indice, TCustomParametre* parametre) = 0;
  virtual void InsererParametre(TCustomParametre* parametre, Integer position) = 0;
  virtual Integer AjouterDepuisParametre(TCustomParametre* parametre) = 0;
  virtual Integer RetirerDepuisParametre(TCustomParametre* parametre, Integer n) = 0;
  virtual bool ChercherParametre(TCustomParametre* parametre, Integer mode, bool enAvant,
                                 Integer debut, Integer& position, TObject* param) = 0;

  void Vider();
  void Compacter();
  void Trier(Integer mode, TObject* param);
  void Retrier() { Trier(FModeComparaison, FParamComparaison); }
  bool ContientDoublons(Integer mode, TObject* param);

  Integer GetIncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(Integer increment) { FIncrementTaille = increment; }
  bool GetLibererElements() const { return FLibererElements; }
  void SetLibererElements(bool liberer) { FLibererElements = liberer; }
  bool GetTrie() const { return FTrie; }
  Integer GetModeComparaison() const { return FModeComparaison; }
  void SetModeComparaison(Integer mode);
  TObject* GetParamComparaison() const { return FParamComparaison; }
  bool GetToujoursTrie() const { return FToujoursTrie; }
  void SetToujoursTrie(bool toujoursTrie);
  bool GetDoublonsAutorises() const { return FDoublonsAutorises; }
  void SetDoublonsAutorises(bool autorises);

  // ITracable.
  bool GetTracable() override { return FTracable; }
  void SetTracable(bool tracable) override { FTracable = tracable; }
  String TracerAttributs(TCustomTraceur* traceur) override;
  String TracerElements(bool complet, TCustomTraceur* traceur) override;
  // A paragraph "Tableau" named after the class: attributes, "ParamComparaison", "Elements".
  // Empty when tracing is off. A null tracer stands for the default tracer.
  String Tracer(bool complet, TCustomTraceur* traceur) override;
  String DescriptionTrace() override { return Tracer(false, nullptr); }

 protected:
  // The quick sort of positions bas .. haut (see Trier).
  void TrierPlage(Integer bas, Integer haut, Integer mode, TObject* param);
  // Settings read from a stream: the storage size is applied by the descendant.
  void LireReglages(IFormatter* formateur, TClasseFormatSerialisation format, Integer& taille,
                    Integer& nombre);

  Integer FIncrementTaille;
  bool FLibererElements = false;
  bool FTrie = true;
  Integer FModeComparaison = 0;
  TObject* FParamComparaison = nullptr;
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = true;
  bool FTracable = true;

 private:
  // The comparison parameter read from a stream, owned by the array.
  Possede<TObject> FParamLu;
};

// Declares an array class: its serialisable class, its array class reference and its metadata.
#define QL_ARRAY(Self, Parent_)                                                              \
  QL_OBJET_SERIALISABLE(Self, Parent_)                                                       \
                                                                                             \
 public:                                                                                     \
  static ::ql::TClasseArray ClasseArray() {                                                  \
    static const ::ql::TInfoClasseArray info{                                                \
        Self::ClasseSerialisable(),                                                          \
        +[](::ql::Integer t, ::ql::Integer i) -> ::ql::TCustomArray* {                       \
          return ::ql::Construire<Self>(t, i);                                               \
        },                                                                                   \
        &Self::DeclarerMetaInfoElements};                                                    \
    return &info;                                                                            \
  }                                                                                          \
  ::ql::TClasseArray GetClasseArray() const override { return Self::ClasseArray(); }         \
  static void DeclarerMetaInfoClasse(::ql::TClasseObjetSerialisable,                         \
                                     ::ql::IMetaInfoClasse* metaInfo) {                      \
    ::ql::TCustomArray::DeclarerMetaInfoArray(Self::ClasseArray(), metaInfo);                \
  }                                                                                          \
                                                                                             \
 private:

class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray {
  QL_CLASS(TInstanciateurArray, TCustomInstanciateur)

 public:
  explicit TInstanciateurArray(TClasseArray classe);

  // Size 0, increment 100.
  TObject* Instancier() override;
  TCustomArray* Instancier(Integer taille, Integer increment) override;

 private:
  TClasseArray FClasseArray;
};

// Extension of an array class's metadata: the metadata of its element type.
class TAvecMetaInfoTypeElements : public TObjetInterfacable,
                                  public virtual IAvecMetaInfoTypeElements {
  QL_CLASS(TAvecMetaInfoTypeElements, TObjetInterfacable)

 public:
  // Frees itself on its last release; `proprietaire` is the class metadata it extends.
  TAvecMetaInfoTypeElements(IMetaInfo* metaInfo, IMetaInfoClasse* proprietaire);
  ~TAvecMetaInfoTypeElements() override;

  IPtr<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfo; }
  void SetMetaInfoTypeElements(IMetaInfo* metaInfo) override { FMetaInfo = metaInfo; }

 private:
  IPtr<IMetaInfo> FMetaInfo;
  IMetaInfoClasse* FProprietaire;  // not counted: it owns this object
};

// Extension of an element type's metadata: the first array class declared for it.
class TAvecClasseArray : public TObjetInterfacable, public virtual IAvecClasseArray {
  QL_CLASS(TAvecClasseArray, TObjetInterfacable)

 public:
  explicit TAvecClasseArray(IMetaInfoClasse* metaInfo);

  IMetaInfoClasse* GetMetaInfoClasseArray() override { return FMetaInfo; }
  void SetMetaInfoClasseArray(IMetaInfoClasse* metaInfo) override { FMetaInfo = metaInfo; }
  void Rien() override {}

 private:
  IMetaInfoClasse* FMetaInfo;
};

}  // namespace ql
