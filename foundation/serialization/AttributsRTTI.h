// What the record-table engine learns from run-time type information: the comparison,
// serialisation and text-form functions of a type, the attributes that override them, and the
// flat description of a record's fields (paths, offsets, types) through which indexes and
// references are declared by field names.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

// An index part naming a field the record does not describe (the field's name as argument).
inline constexpr StringView RS_ChampIndexInexistant =
    u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ";

struct IFormatterTypesSimples;

// Compares two values given by address: -1, 0 or 1.
using TComparateur_ = Integer (*)(const void* A, const void* B);
// Writes the value at AContenu (AMode false) or reads it there (AMode true); answers the
// formatter's count of bytes moved, -1 on failure.
using TSerialiseur_ = Integer (*)(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);

// Class references of the three kinds of declaration classes: the class information plus the
// class-level operations, resolved for the declared class (its own or the nearest ancestor's).
struct TComparerDeclInfo : TClassInfo {
  TComparateur_ (*GetComparateur)() = nullptr;
};
using TClassComparerDecl = const TComparerDeclInfo*;

struct TSerializerDeclInfo : TClassInfo {
  TSerialiseur_ (*GetSerialiseur)() = nullptr;
};
using TClassSerializerDecl = const TSerializerDeclInfo*;

struct TStringReprDeclInfo : TClassInfo {
  String (*ToStringRepr)(const void* AContenu) = nullptr;
  Boolean (*FromStrinRepr)(void* AContenu, const String& ARepr) = nullptr;
};
using TClassStringReprDecl = const TStringReprDeclInfo*;

// Attributes placed on a type (AttribuerType) to override its default facets.
class DefaultComparer : public TCustomAttribute {
  QL_CLASS(DefaultComparer, TCustomAttribute)

 public:
  explicit DefaultComparer(TClassComparerDecl ADecl);
  const TComparateur_ FComparateur_;
};

class DefaultSerializer : public TCustomAttribute {
  QL_CLASS(DefaultSerializer, TCustomAttribute)

 public:
  explicit DefaultSerializer(TClassSerializerDecl ADecl);
  const TSerialiseur_ FSerialiseur_;
};

class DefaultStringRepr : public TCustomAttribute {
  QL_CLASS(DefaultStringRepr, TCustomAttribute)

 public:
  explicit DefaultStringRepr(TClassStringReprDecl ADecl) : FStringRepr_(ADecl) {}
  const TClassStringReprDecl FStringRepr_;
};

// A stream of strings for diagnostics: each is a 4-byte signed byte count then its UTF-8 bytes.
class TDebugStream : public TMemoryStream {
  QL_CLASS(TDebugStream, TMemoryStream)

 public:
  void AjouterChaine(StringView AChaine);
  // The strings stored one after another in ABuffer; stops at a negative count or at an item
  // that does not fit in the buffer.
  static std::vector<String> Decoder(const void* ABuffer, Integer ASize);
};

// One field of a record type, nested fields and elements of arrays indexed by an enumeration
// included.
class TInfoChamp : public TObject {
  QL_CLASS(TInfoChamp, TObject)

 public:
  TInfoChamp(const TInfoChamp* AParent, PTypeInfo ATypeInfo, Integer ASize, Integer AOffset,
             String ANom);

  const String FNomChamp;           // the path: "Adresse.Ville", "Notes[cBleu]"
  const TInfoChamp* const FParent;  // the enclosing field, null at the top
  const Integer FOffset;            // from the start of the record
  const Integer FSize;              // -1 without type information
  const PTypeInfo FTypeInfo;
  const TTypeKind FTypeKind;
  const TComparateur_ FComparateur;
  const TSerialiseur_ FSerialiseur;
  const TClassStringReprDecl FStringRepr;
  // Arrays indexed by an enumeration: the enumeration's value names.
  std::vector<String> FValeursEnum;

  bool Parent_Has_Repr() const;
  // The text of this field's value in the record at AData; never raises.
  String StrContenuChamp(const void* AData) const;
  // "Nom @8 : tkUString".
  String ToString() const;
};

// The flat list of the fields of a record type, looked up by path without regard to case.
class TInfosChamps : public TObject {
  QL_CLASS(TInfosChamps, TObject)

 public:
  TInfosChamps() = default;
  // Empty for a type that is not a record.
  static Possede<TInfosChamps> CreerDepuisTypeInfo(PTypeInfo ATypeInfo);

  // Null when unknown.
  TInfoChamp* GetInfoChamp(StringView ANomChamp) const;
  // "Notes[*]" (or "Notes[*].Suite") gives one field per value of the enumeration indexing
  // Notes, in order; any other path the one field (possibly null).
  std::vector<TInfoChamp*> GetChamps(StringView ANomChamp) const;
  std::vector<TInfoChamp*> GetListeChamps() const;
  // The fields whose values differ between the two records, in list order.
  std::vector<TInfoChamp*> CompareContenus(const void* AContenu1, const void* AContenu2) const;
  std::vector<String> StrContenu(const void* AData, bool AAvecNomChamp) const;
  // Diagnostic appends, one string per field that passes AFiltre: 1 keeps the leaves that
  // print by themselves (no enclosing field with a text form, not a record without one of its
  // own); any other value keeps every field.
  void AjouterNomsChamps(TDebugStream& AListe, Integer AFiltre) const;
  void AjouterStrContenu(const void* AData, TDebugStream& AListe, Integer AFiltre) const;
  void AjouterContenuInexistant(TDebugStream& AListe, Integer AFiltre) const;
  String ToString() const;

 private:
  void Ajouter(const TInfoChamp* AParent, PTypeInfo ARecord, Integer ABase, const String& APrefixe);
  TInfoChamp* Creer(const TInfoChamp* AParent, PTypeInfo AType, Integer ASize, Integer AOffset,
                    String ANom);

  std::unordered_map<String, TInfoChamp*> FChampsParNom;  // folded path -> field
  std::vector<Possede<TInfoChamp>> FChamps;               // creation order
};

class EExceptionErreurCreationIndex : public Exception {
  QL_EXCEPTION(EExceptionErreurCreationIndex, Exception)
};

struct TypeComparateur {
  TInfoChamp* FField = nullptr;
  Integer FOffset = 0;
  TComparateur_ FComparateur = nullptr;
  Boolean FInverse = false;  // the key part sorts in reverse
};

// The multi-field comparer of record indexes.
class TComparateurChamps : public TObject {
  QL_CLASS(TComparateurChamps, TObject)

 public:
  TComparateurChamps() = default;
  // A leading "!" on a name makes that key part descending. Raises
  // EExceptionErreurCreationIndex for an unknown field or a field without comparer.
  static Possede<TComparateurChamps> CreerDepuisChamps(const std::vector<String>& ANomsChamps,
                                                       const TInfosChamps* AInfosChamps);
  static Possede<TComparateurChamps> CreerDepuisInfosChamps(const std::vector<TInfoChamp*>& AChamps);

  // Compares two records on the first ALevel entries (all of them when ALevel is 0 or less, or
  // above the number of entries). Entries without a comparer are skipped.
  Integer ComparerArticles(const void* ARecord1, const void* ARecord2, Integer ALevel) const {
    Integer n = FNbChamps;
    if (ALevel > 0 && ALevel < n) n = ALevel;
    const auto* a = static_cast<const Byte*>(ARecord1);
    const auto* b = static_cast<const Byte*>(ARecord2);
    const TypeComparateur* c = FComparateurs.data();
    for (Integer i = 0; i < n; ++i, ++c) {
      if (!c->FComparateur) continue;
      const Integer r = c->FComparateur(a + c->FOffset, b + c->FOffset);
      if (r != 0) return c->FInverse ? -r : r;
    }
    return 0;
  }

  // The fields of the entries on which the records differ. Every entry must have a comparer
  // (EInvalidOperation otherwise); the Garanti_ form skips those that have none.
  std::vector<TInfoChamp*> CompareContenus_(const void* AContenu1, const void* AContenu2) const;
  std::vector<TInfoChamp*> CompareContenusGaranti_(const void* AContenu1,
                                                   const void* AContenu2) const;
  std::vector<TInfoChamp*> GetChamps() const;
  Integer NbChamps() const { return FNbChamps; }
  // "[Nom, !Visible, (nil)]".
  String ToString() const;

 private:
  std::vector<TypeComparateur> FComparateurs;
  Integer FNbChamps = 0;
};

namespace AttributsRTTI {
// Whether a field description of the first array is also in the second (same description).
bool ChampsCommuns(const std::vector<TInfoChamp*>& AChamps1,
                   const std::vector<TInfoChamp*>& AChamps2);
// The one folding of field paths, on registration and on look-up.
String PlierNomChamp(StringView ANom);
}  // namespace AttributsRTTI

}  // namespace ql
