// The declaration of a table's file format, transcribed once from the layout tables:
// - the file record (a plain struct described with QL_RECORD; `#pragma pack(1)` where the stored
//   record is packed and a field would otherwise move);
// - its field descriptors (QL_FORMAT_EMPAQUETE / QL_FORMAT_ALIGNE): position and width as the
//   layout table gives them, checked at compile time against the C++ record (packed layouts
//   contiguous, aligned layouts on the alignment rule, sizes as declared);
// - the conversion, one verb per field (Copie, Reference, OctetBas, NonStocke, Perso), applied in
//   order both ways;
// - the identity and the ordered choice of layout by base kind and version (TypeDeclarationFormat),
//   from which one routine instantiates every table.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <cstring>
#include <type_traits>

#include "engine/base/NetBaseMonoFichier.h"
#include "engine/tables/BaseXi.h"
#include "formats/toolkit/NetXiKelType.h"
#include "foundation/stores/ChaineCourte.h"

namespace ql {

class TNetBaseKel;
struct TDeclarationTableKel;
struct IGestionnaireArticlesInitiaux;
class TBaseXiKel;

namespace Formats {

// ---- Field descriptors ----------------------------------------------------------------------

struct TypeChampFormat {
  std::string_view Nom;
  Integer Position;    // in the declared record, as the layout table gives it
  Integer Largeur;     // width in the declared record (a string: its 4-byte place)
  Integer Decalage;    // offset of the C++ field
  Integer Taille;      // size of the C++ field
  Integer Alignement;  // alignment of the C++ field
  bool Chaine;         // a `string` field
  // A nested record or array stored field by field (its width in the file, not its C++ size:
  // its own gaps dropped, its strings in their place); such a layout has no raw image.
  bool Compose = false;
};

enum class TypeForme : Byte { Empaquete, Aligne };

// Packed: fields follow each other from 0, the last ends at the declared size; every fixed field
// has its C++ size; a layout without strings is also its C++ image (raw form).
constexpr bool VerifierEmpaquete(std::span<const TypeChampFormat> champs, Integer taille,
                                 std::size_t tailleCpp) {
  Integer position = 0;
  bool chaines = false;
  for (const TypeChampFormat& c : champs) {
    if (c.Position != position) return false;
    if (!c.Compose && (c.Chaine ? c.Largeur != 4 : c.Largeur != c.Taille)) return false;
    chaines = chaines || c.Chaine || c.Compose;
    position += c.Largeur;
  }
  if (position != taille) return false;
  if (chaines) return true;
  for (const TypeChampFormat& c : champs)
    if (c.Position != c.Decalage) return false;
  return Integer(tailleCpp) == taille;
}

// Aligned (a raw image with its gaps): each field at its C++ offset, which the alignment rule
// gives (2-byte fields even, 4-byte on 4, 8-byte on 8), no overlap, no string, and the size
// rounded up to the largest alignment.
constexpr bool VerifierAligne(std::span<const TypeChampFormat> champs, Integer taille,
                              std::size_t tailleCpp) {
  Integer fin = 0;
  Integer alignementMax = 1;
  for (const TypeChampFormat& c : champs) {
    if (c.Chaine || c.Compose || c.Position != c.Decalage || c.Largeur != c.Taille) return false;
    const Integer a = c.Alignement > 8 ? 8 : c.Alignement;
    if (c.Position % a != 0 || c.Position < fin) return false;
    alignementMax = a > alignementMax ? a : alignementMax;
    fin = c.Position + c.Largeur;
  }
  return fin <= taille && taille % alignementMax == 0 && taille - fin < alignementMax &&
         Integer(tailleCpp) == taille;
}

}  // namespace Formats

// The descriptors of one file record (specialised by the declaration macros).
template <typename T>
struct DescriptionFormatTrait;

#define QL_CHAMP_FORMAT(T, F, POS, LARG)                                                         \
  ::ql::Formats::TypeChampFormat {                                                               \
    #F, POS, LARG, ::ql::Integer(offsetof(T, F)), ::ql::Integer(sizeof(T::F)),                   \
        ::ql::Integer(alignof(decltype(T::F))), std::is_same_v<decltype(T::F), ::ql::String>     \
  }

// A nested record or array of a packed layout, stored field by field in LARG bytes.
#define QL_CHAMP_FORMAT_COMPOSE(T, F, POS, LARG)                                                 \
  ::ql::Formats::TypeChampFormat {                                                               \
    #F, POS, LARG, ::ql::Integer(offsetof(T, F)), ::ql::Integer(sizeof(T::F)),                   \
        ::ql::Integer(alignof(decltype(T::F))), false, true                                      \
  }

#define QL_FORMAT_DECLARER(T, TAILLE, FORME, VERIF, ...)                                        \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Winvalid-offsetof\"")     \
  template <>                                                                                   \
  struct DescriptionFormatTrait<T> {                                                            \
    static constexpr ::ql::Formats::TypeChampFormat Champs[] = {__VA_ARGS__};                   \
    static constexpr ::ql::Integer Taille = TAILLE;                                             \
    static constexpr ::ql::Formats::TypeForme Forme = ::ql::Formats::TypeForme::FORME;          \
  };                                                                                            \
  _Pragma("GCC diagnostic pop")                                                                 \
  static_assert(::ql::Formats::VERIF(DescriptionFormatTrait<T>::Champs, TAILLE, sizeof(T)),    \
                #T ": the positions, widths or size do not match the record");

// A packed layout: QL_FORMAT_EMPAQUETE(TypeNetX, size, QL_CHAMP_FORMAT(TypeNetX, Ident, 0, 4), ...).
#define QL_FORMAT_EMPAQUETE(T, TAILLE, ...) \
  QL_FORMAT_DECLARER(T, TAILLE, Empaquete, VerifierEmpaquete, __VA_ARGS__)
// An aligned layout read as its raw image.
#define QL_FORMAT_ALIGNE(T, TAILLE, ...) \
  QL_FORMAT_DECLARER(T, TAILLE, Aligne, VerifierAligne, __VA_ARGS__)

namespace Formats {

// ---- Conversion verbs -------------------------------------------------------------------------

// What one record's conversion works with: the table file converting (its memory table names
// the errors, its tables object holds the referenced tables), the record's errors, the reason.
struct TContexteConversion {
  TNetXi* Fichier;
  IPtr<IErreur>& Erreur;
  TypeNetCommande Commande;

  TXiClientServeur_* Table(TClass classe) const;
};

// The per-record error that drops the record being read (its message is reported).
[[noreturn]] void LeverErreurArticle(const String& message);
// An enumeration's ordinal checked against its declared values: "Valeur hors limites".
void VerifierEnum(PTypeInfo type, Int64 valeur);

namespace Valeur {
template <typename A, typename B>
void Lire(const A& a, B& b) {
  if constexpr (std::is_enum_v<B>) {
    VerifierEnum(TypeInfoOf<B>(), Int64(std::underlying_type_t<B>(a)));
    b = B(a);
  } else {
    b = static_cast<B>(a);
  }
}
template <int N>
void Lire(const TypeChaineCourte<N>& a, String& b) {
  try {
    b = a.EnChaine();
  } catch (EExceptionDeserialisationArticle&) {
    throw;
  } catch (Exception& e) {
    LeverErreurArticle(e.Message());
  }
}
template <int N>
void Lire(const TypeChaineCourteAnsi<N>& a, String& b) {
  try {
    b = a.EnChaine();
  } catch (EExceptionDeserialisationArticle&) {
    throw;
  } catch (Exception& e) {
    LeverErreurArticle(e.Message());
  }
}
template <typename A, typename B>
void Ecrire(const A& a, B& b) {
  b = static_cast<B>(a);
}
template <int N>
void Ecrire(const String& a, TypeChaineCourte<N>& b) {
  b = TypeChaineCourte<N>::DepuisChaine(a);
}
template <int N>
void Ecrire(const String& a, TypeChaineCourteAnsi<N>& b) {
  b = TypeChaineCourteAnsi<N>::DepuisChaine(a);
}
}  // namespace Valeur

// A file record's field read or written through its bytes: a packed record's fields may sit at
// any address, and a load, store or reference at a misaligned one is undefined (fields holding
// texts are in unpacked records and are used as they are).
template <auto Champ, typename N>
auto ChampLu(const N& n) {
  using T = std::remove_cvref_t<decltype(n.*Champ)>;
  if constexpr (std::is_trivially_copyable_v<T>) {
    T valeur;
    std::memcpy(static_cast<void*>(&valeur), static_cast<const void*>(&(n.*Champ)), sizeof(T));
    return valeur;
  } else {
    return T(n.*Champ);
  }
}
template <auto Champ, typename N, typename T>
void ChampEcrit(N& n, const T& valeur) {
  using C = std::remove_cvref_t<decltype(n.*Champ)>;
  if constexpr (std::is_trivially_copyable_v<C>) {
    const C copie(valeur);
    std::memcpy(static_cast<void*>(&(n.*Champ)), static_cast<const void*>(&copie), sizeof(C));
  } else {
    n.*Champ = valeur;
  }
}

// COPY: a field copied both ways; short strings become strings, enumerations are range-checked.
template <auto ChampNet, auto ChampMem>
struct Copie {
  template <typename N, typename M>
  static void Lire(const N& n, M& m, TContexteConversion&) {
    const auto valeur = ChampLu<ChampNet>(n);
    Valeur::Lire(valeur, m.*ChampMem);
  }
  template <typename N, typename M>
  static void Ecrire(const M& m, N& n, TContexteConversion&) {
    auto valeur = ChampLu<ChampNet>(n);
    Valeur::Ecrire(m.*ChampMem, valeur);
    ChampEcrit<ChampNet>(n, valeur);
  }
};

enum class TypeReference : Byte { Obligatoire, Optionnelle, ParDefaut };

// REF: an identifier in the file, a record number of table Y in memory.
template <auto ChampNet, auto ChampMem, typename TableY, TypeReference Genre = TypeReference::Obligatoire,
          Cardinal Defaut = 0>
struct Reference {
  template <typename N, typename M>
  static void Lire(const N& n, M& m, TContexteConversion& c) {
    m.*ChampMem = TNetBaseMonoFichier::IdentVersNumero(
        c.Table(TableY::ClassInfo()), ChampLu<ChampNet>(n), Genre == TypeReference::Obligatoire, Defaut,
        Genre == TypeReference::ParDefaut, c.Erreur, c.Fichier->GetTable());
  }
  template <typename N, typename M>
  static void Ecrire(const M& m, N& n, TContexteConversion& c) {
    ChampEcrit<ChampNet>(n, TNetBaseMonoFichier::NumeroVersIdent(
        c.Table(TableY::ClassInfo()), m.*ChampMem, Genre == TypeReference::Obligatoire, Defaut,
        Genre == TypeReference::ParDefaut, c.Erreur, c.Fichier->GetTable()));
  }
};

// ENUM32_LOWBYTE: an enumeration stored as a 32-bit value; reading keeps the low byte (checked
// against the enumeration), writing zero-extends.
template <auto ChampNet, auto ChampMem>
struct OctetBas {
  template <typename N, typename M>
  static void Lire(const N& n, M& m, TContexteConversion&) {
    using E = std::remove_cvref_t<decltype(m.*ChampMem)>;
    const Byte octet = Byte(ChampLu<ChampNet>(n) & 0xFF);
    VerifierEnum(TypeInfoOf<E>(), octet);
    m.*ChampMem = E(octet);
  }
  template <typename N, typename M>
  static void Ecrire(const M& m, N& n, TContexteConversion&) {
    ChampEcrit<ChampNet>(n, Cardinal(Byte(m.*ChampMem)));
  }
};

// NOT_STORED / NOT_READ: a memory field the layout lacks (kept as it is), or a file field that
// is not read; nothing to do, named for the reader of the declaration.
struct NonStocke {
  template <typename N, typename M>
  static void Lire(const N&, M&, TContexteConversion&) {}
  template <typename N, typename M>
  static void Ecrire(const M&, N&, TContexteConversion&) {}
};

// CUSTOM: a routine of the unit for each direction (nullptr: nothing that way). The absent
// routine is told by its type: under the sanitizers a function's address compared with nullptr
// is no constant expression.
template <auto FLire, auto FEcrire = nullptr>
struct Perso {
  template <typename N, typename M>
  static void Lire(const N& n, M& m, TContexteConversion& c) {
    if constexpr (!std::is_null_pointer_v<decltype(FLire)>) FLire(n, m, c);
  }
  template <typename N, typename M>
  static void Ecrire(const M& m, N& n, TContexteConversion& c) {
    if constexpr (!std::is_null_pointer_v<decltype(FEcrire)>) FEcrire(m, n, c);
  }
};

// The verbs applied in order.
template <typename... V>
struct TConversion {
  template <typename N, typename M>
  static void Lire(const N& n, M& m, TContexteConversion& c) {
    (V::Lire(n, m, c), ...);
  }
  template <typename N, typename M>
  static void Ecrire(const M& m, N& n, TContexteConversion& c) {
    (V::Ecrire(m, n, c), ...);
  }
};

}  // namespace Formats

// A current layout whose conversion is a declared verb list.
template <typename TypeX, typename TypeNetX, typename Conversion, typename Parent = TNetXiKel>
class TNetXiDeclare : public TNetXiTypeCourant<TypeX, TypeNetX, Parent> {
 public:
  using TNetXiTypeCourant<TypeX, TypeNetX, Parent>::TNetXiTypeCourant;

 protected:
  void ConvertirEnMemoire(const TypeNetX& AFichier, TypeX& AArticle, IPtr<IErreur>& AErreur,
                          TypeNetCommande ACommande) override {
    if (ACommande == TypeNetCommande::S) return;
    Formats::TContexteConversion c{this, AErreur, ACommande};
    Conversion::Lire(AFichier, AArticle, c);
  }
  void ConvertirEnFichier(const TypeX& AArticle, TypeNetX& AFichier, IPtr<IErreur>& AErreur,
                          TypeNetCommande ACommande) override {
    Formats::TContexteConversion c{this, AErreur, ACommande};
    Conversion::Ecrire(AArticle, AFichier, c);
  }
};

// An older layout whose conversion is a declared verb list (read only).
template <typename TypeX, typename TypeNetX, typename Conversion, typename Parent = TNetXiKel>
class TNetXiDeclareAncien : public TNetXiTypeAncien<TypeX, TypeNetX, Parent> {
 public:
  using TNetXiTypeAncien<TypeX, TypeNetX, Parent>::TNetXiTypeAncien;

 protected:
  void ConvertirEnMemoire(const TypeNetX& AFichier, TypeX& AArticle, IPtr<IErreur>& AErreur,
                          TypeNetCommande ACommande) override {
    if (ACommande == TypeNetCommande::S) return;
    Formats::TContexteConversion c{this, AErreur, ACommande};
    Conversion::Lire(AFichier, AArticle, c);
  }
};

// A table-file class of its own name over a declared generic class (a class name in the files and
// in the registration checks).
#define QL_NET_TABLE(Classe, Parent_)                 \
  class Classe : public Parent_ {                     \
    QL_OBJET_SERIALISABLE(Classe, Parent_)            \
                                                      \
   public:                                            \
    using TParentNet = Parent_;                       \
    using TParentNet::TParentNet;                     \
  };

// The same for a layout whose conversion consults the table being read (names made unique,
// records merged): its records are read and created one by one, never in a block.
#define QL_NET_TABLE_UN_PAR_UN(Classe, Parent_)       \
  class Classe : public Parent_ {                     \
    QL_OBJET_SERIALISABLE(Classe, Parent_)            \
                                                      \
   public:                                            \
    using TParentNet = Parent_;                       \
    using TParentNet::TParentNet;                     \
                                                      \
   protected:                                         \
    bool LectureEnBloc() override { return false; }   \
  };

namespace Formats {

// ---- Identity and choice of the layout ------------------------------------------------------

// Any kind of base.
inline constexpr Integer TousGenres = -1;

// The minimum data version of a kind of base: [N, 0, 0, 0].
struct TypeVersionMinimale {
  Integer Genre;
  Byte Majeur;
};

// One ordered test: the base is of kind `Genre` (or any) and its data version is below [Seuil]
// (a one-number version: [20] is below 20.0.0.0, 20.0.0.0 is not below [20]); `Quillary`: only a
// teacher grade file. The first test that holds chooses `Classe`.
struct TypeRegleFormat {
  Integer Genre;
  Byte Seuil;
  TInstanciationNetXi Classe;
  bool Quillary = false;
  // A threshold of three numbers ([Seuil, SeuilMineur, SeuilRevision]) when either is set.
  Byte SeuilMineur = 0;
  Byte SeuilRevision = 0;
};

using TFabriqueGestionnaire = IGestionnaireArticlesInitiaux* (*)(TNetBaseKel* base, TBaseXiKel* tables);
using TAjoutConvertisseurs = void (*)(TNetBaseKel* base, TNetXi* fichier);

struct TypeDeclarationFormat {
  StringView Tag;
  StringView Extension;  // empty: the base's main file
  TClass (*ClasseTable)();
  std::span<const TypeVersionMinimale> Minimums;
  std::span<const TypeRegleFormat> Regles;
  TInstanciationNetXi Courante;
  TFabriqueGestionnaire Gestionnaire = nullptr;
  TAjoutConvertisseurs Convertisseurs = nullptr;
};

// The class chosen for a base of that kind and data version (teacher grade file or not).
TInstanciationNetXi ChoisirClasse(const TypeDeclarationFormat& declaration, Integer genre,
                                  const TypeVersion& version, bool quillary);
// The minimum version array for that kind (empty: every version).
std::vector<Byte> VersionMinimale(const TypeDeclarationFormat& declaration, Integer genre);
// The whole instantiation: class, registration with the base (own file or main file), converters
// when a file object resulted, then the manager (even without file object).
TNetXi* Instancier(TNetBaseKel* base, const TypeDeclarationFormat& declaration);

}  // namespace Formats
}  // namespace ql
