// Descriptions of the published properties of a class, and the list that places them by index.
//
// C++ has no published properties: a class describes the ones it publishes itself, in a table
// of entries giving name, C++ type, declared index and stored flag:
//   class TFoo : public TBar {
//     QL_CLASS(TFoo, TBar)
//     QL_PROPRIETES_PUBLIEES(TFoo, QL_PROPRIETE(Nom, String),
//                                  QL_PROPRIETE_INDEX(Ident, Cardinal, 1))
//   ...
// The kind and type name come from the run-time type information of the C++ type (TypeInfo.h);
// `TFoo*` for a TObject descendant gives the class kind, `IPtr<I>` the interface kind. Only the
// description is tabled, not the getters and setters: the generic code that walks the list needs
// no value access, and the index already tells the accessors which value to use.
// Each table is recorded once per process in a look-up table keyed by class (an idempotent
// static registration); the list walks the ancestors first, as the original's type data does.
#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/core/Trace.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

// The run-time description of one published property.
struct TInfoProprietePubliee {
  // No declared index: the lowest possible index, as the original's default.
  static constexpr Integer IndexAucun = std::numeric_limits<Integer>::min();

  std::string_view Nom;
  std::string_view NomDuType;
  TTypeKind Type = TTypeKind::tkUnknown;
  // The class kind only: the property's class.
  TClass Classe = nullptr;
  Integer Index = IndexAucun;
  bool Stockee = true;
};

namespace detail {
template <typename T>
struct EstIPtr : std::false_type {};
template <typename I>
struct EstIPtr<IPtr<I>> : std::true_type {};
}  // namespace detail

// The description of a property of C++ type T.
template <typename T>
TInfoProprietePubliee DecrirePropriete(std::string_view nom,
                                       Integer index = TInfoProprietePubliee::IndexAucun,
                                       bool stockee = true) {
  TInfoProprietePubliee info;
  info.Nom = nom;
  info.Index = index;
  info.Stockee = stockee;
  if constexpr (std::is_pointer_v<T> &&
                std::is_base_of_v<TObject, std::remove_cv_t<std::remove_pointer_t<T>>>) {
    info.Type = TTypeKind::tkClass;
    info.Classe = std::remove_cv_t<std::remove_pointer_t<T>>::ClassInfo();
    info.NomDuType = info.Classe->Nom;
  } else {
    const PTypeInfo t = TypeInfoOf<T>();
    info.Type = t->Kind;
    info.NomDuType = t->Name;
  }
  return info;
}

#define QL_PROPRIETE(Nom_, Type_) ::ql::DecrirePropriete<Type_>(#Nom_)
#define QL_PROPRIETE_INDEX(Nom_, Type_, Index_) ::ql::DecrirePropriete<Type_>(#Nom_, Index_)
// A property declared as never stored.
#define QL_PROPRIETE_NON_STOCKEE(Nom_, Type_) \
  ::ql::DecrirePropriete<Type_>(#Nom_, ::ql::TInfoProprietePubliee::IndexAucun, false)

namespace ProprietesPubliees {
// Records the class's own published properties (not those of its ancestors). A second call for
// the same class keeps the first table. Returns true.
bool Declarer(TClass classe, std::span<const TInfoProprietePubliee> proprietes);
// The class's own published properties; empty when it declared none.
std::span<const TInfoProprietePubliee> Propres(TClass classe);
// The published properties of the class in type-information order: the root ancestor's first,
// then each descendant's own, down to the class. A property published again by a descendant
// (same name) keeps its first place and takes the descendant's description.
std::vector<const TInfoProprietePubliee*> Toutes(TClass classe);
}  // namespace ProprietesPubliees

// Inside the class body, after QL_CLASS (or a macro that contains it); at least one entry.
#define QL_PROPRIETES_PUBLIEES(Self, ...)                                                   \
 public:                                                                                    \
  static std::span<const ::ql::TInfoProprietePubliee> ProprietesPublieesPropres() {         \
    static const ::ql::TInfoProprietePubliee table[] = {__VA_ARGS__};                        \
    return table;                                                                           \
  }                                                                                         \
                                                                                            \
 private:                                                                                   \
  static inline const bool ProprietesPublieesDeclarees_ = ::ql::ProprietesPubliees::Declarer( \
      Self::ClassInfo(), Self::ProprietesPublieesPropres());

class TProprietePubliee;
struct TInfoClasseProprietePubliee;
// The class reference of descriptions, with its virtual constructor.
using TypeClasseProprietePubliee = const TInfoClasseProprietePubliee*;

struct TInfoClasseProprietePubliee {
  TClass Classe = nullptr;
  TProprietePubliee* (*FCreer)(TClass classeParente, const String& libelle,
                               const String& nomDuType, TTypeKind type, TClass classe,
                               bool stockee) = nullptr;

  // The virtual constructor Create: an owned description.
  TProprietePubliee* Creer(TClass classeParente, const String& libelle, const String& nomDuType,
                           TTypeKind type, TClass classe, bool stockee) const {
    return FCreer(classeParente, libelle, nomDuType, type, classe, stockee);
  }
  // CreerDepuisInfo: reads the description then calls Creer of this class.
  TProprietePubliee* CreerDepuisInfo(TClass classeParente,
                                     const TInfoProprietePubliee& info) const;
};

// In place of QL_CLASS in TProprietePubliee and its descendants; each keeps the constructor
// (classeParente, libelle, nomDuType, type, classe, stockee).
#define QL_PROPRIETE_PUBLIEE(Self, Parent_)                                                 \
  QL_CLASS(Self, Parent_)                                                                   \
                                                                                            \
 public:                                                                                    \
  static ::ql::TypeClasseProprietePubliee ClasseProprietePubliee() {                         \
    static const ::ql::TInfoClasseProprietePubliee info{                                     \
        Self::ClassInfo(),                                                                  \
        +[](::ql::TClass classeParente, const ::ql::String& libelle,                        \
            const ::ql::String& nomDuType, ::ql::TTypeKind type, ::ql::TClass classe,       \
            bool stockee) -> ::ql::TProprietePubliee* {                                     \
          return ::ql::Construire<Self>(classeParente, libelle, nomDuType, type, classe,     \
                                        stockee);                                           \
        }};                                                                                 \
    return &info;                                                                           \
  }                                                                                         \
                                                                                            \
 private:

// One published property of a class. Owned: freed by its list (TObject::Free).
class TProprietePubliee : public TObjetInterfacable, public virtual ITracable {
  QL_PROPRIETE_PUBLIEE(TProprietePubliee, TObjetInterfacable)

 public:
  // The type name is kept upper-cased; a null class stands for TObject.
  TProprietePubliee(TClass classeParente, const String& libelle, const String& nomDuType,
                    TTypeKind type, TClass classe, bool stockee);
  ~TProprietePubliee() override;

  TClass GetClasseParente() const { return FClasseParente; }
  const String& GetLibelle() const { return FLibelle; }
  const String& GetNomDuType() const { return FNomDuType; }
  TTypeKind GetType() const { return FType; }
  TClass GetClasse() const { return FClasse; }
  bool GetStockee() const { return FStockee; }

  // The attributes "Libelle", "NomDuType", "Type" and, for the class kind, "Classe"; empty when
  // tracing is off.
  virtual String TracerValeur(TCustomTraceur* traceur);
  virtual String TracerDetails(bool options, TCustomTraceur* traceur);
  // A paragraph "classe" named after the class holding the value and the details; empty when
  // tracing is off. A null tracer stands for the default tracer.
  String Tracer(bool options, TCustomTraceur* traceur) override;
  virtual String TracerTexte();

  bool GetTracable() override { return ObjetTrace()->GetTracable(); }
  void SetTracable(bool tracable) override { ObjetTrace()->SetTracable(tracable); }
  String TracerAttributs(TCustomTraceur* traceur) override { return TracerValeur(traceur); }
  String TracerElements(bool complet, TCustomTraceur* traceur) override {
    return TracerDetails(complet, traceur);
  }
  String DescriptionTrace() override { return TracerTexte(); }

 protected:
  TCustomTracable* ObjetTrace();

  TClass FClasseParente;
  String FLibelle;
  String FNomDuType;
  TTypeKind FType;
  TClass FClasse;
  bool FStockee;

 private:
  Possede<TCustomTracable> FTrace;
};

// The published properties of a class, each at the position its index gives.
class TListeProprietesPubliees : public TObject {
  QL_CLASS(TListeProprietesPubliees, TObject)

 public:
  // A null element class stands for TProprietePubliee; a null declaring class gives an empty
  // list.
  TListeProprietesPubliees(TClass classeParente, TypeClasseProprietePubliee classeElements);
  ~TListeProprietesPubliees() override;

  // An empty description (the list's class, no name, kind unknown, class TObject, not stored);
  // returns its position.
  Integer AjouterProprieteVide();

  Integer Count() const { return static_cast<Integer>(FElements.size()); }
  TProprietePubliee* Items(Integer index) const { return FElements.at(index); }
  TClass GetClasseParente() const { return FClasseParente; }
  TypeClasseProprietePubliee GetClasseElements() const { return FClasseElements; }

  // Whether the list frees its descriptions (true by default); a list that hands them over
  // turns it off.
  bool GetPossedeElements() const { return FPossedeElements; }
  void SetPossedeElements(bool possede) { FPossedeElements = possede; }

 protected:
  TClass FClasseParente;
  TypeClasseProprietePubliee FClasseElements;
  std::vector<TProprietePubliee*> FElements;
  bool FPossedeElements = true;
};

namespace ProprietesPubliees {
// The trace text of a description; "NULL" for none.
String TracerTexte(TProprietePubliee* propriete);
}  // namespace ProprietesPubliees

}  // namespace ql
