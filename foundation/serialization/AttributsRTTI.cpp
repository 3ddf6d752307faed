#include "foundation/serialization/AttributsRTTI.h"

#include <algorithm>
#include <cstring>

#include "foundation/serialization/BaseComparer.h"
#include "foundation/serialization/BaseSerializer.h"
#include "foundation/serialization/BaseStringRepr.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/OctetsLE.h"

namespace ql {

DefaultComparer::DefaultComparer(TClassComparerDecl ADecl)
    : FComparateur_(ADecl && ADecl->GetComparateur ? ADecl->GetComparateur() : nullptr) {}

DefaultSerializer::DefaultSerializer(TClassSerializerDecl ADecl)
    : FSerialiseur_(ADecl && ADecl->GetSerialiseur ? ADecl->GetSerialiseur() : nullptr) {}

// ---------------------------------------------------------------------------------------------

void TDebugStream::AjouterChaine(StringView AChaine) {
  const std::string utf8 = StringToUtf8(AChaine);
  const auto n = static_cast<Integer>(utf8.size());
  WriteBuffer(ImageLE(n).data(), sizeof n);
  WriteBuffer(utf8.data(), n);
}

std::vector<String> TDebugStream::Decoder(const void* ABuffer, Integer ASize) {
  std::vector<String> chaines;
  const auto* octets = static_cast<const char*>(ABuffer);
  Int64 position = 0;
  while (position + 4 <= ASize) {
    const Integer n = PrendreLE<Integer>(reinterpret_cast<const Byte*>(octets + position));
    position += 4;
    // A negative count ends the list; a count beyond the buffer is a truncated item.
    if (n < 0 || n > ASize - position) break;
    chaines.push_back(Utf8ToString(std::string_view(octets + position, static_cast<std::size_t>(n))));
    position += n;
  }
  return chaines;
}

// ---------------------------------------------------------------------------------------------

TInfoChamp::TInfoChamp(const TInfoChamp* AParent, PTypeInfo ATypeInfo, Integer ASize,
                       Integer AOffset, String ANom)
    : FNomChamp(std::move(ANom)),
      FParent(AParent),
      FOffset(AOffset),
      FSize(ASize),
      FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->Kind : TTypeKind::tkUnknown),
      FComparateur(BaseComparer::GetComparateurType(ATypeInfo, ASize)),
      FSerialiseur(BaseSerializer::GetSerialiseurType(ATypeInfo, ASize)),
      FStringRepr(BaseStringRepr::GetStringReprType(ATypeInfo, ASize)) {}

bool TInfoChamp::Parent_Has_Repr() const {
  for (const TInfoChamp* p = FParent; p; p = p->FParent)
    if (p->FStringRepr) return true;
  return false;
}

String TInfoChamp::StrContenuChamp(const void* AData) const {
  try {
    const void* valeur = static_cast<const Byte*>(AData) + FOffset;
    if (FStringRepr) {
      if (!FStringRepr->ToStringRepr) throw EInvalidOperation(u"ToStringRepr abstrait");
      return FStringRepr->ToStringRepr(valeur);
    }
    return TexteValeur(valeur, FTypeInfo);
  } catch (...) {
    return u"<Invalide, exception dans TInfoChamp.StrContenuChamp>";
  }
}

String TInfoChamp::ToString() const {
  return FNomChamp + u" @" + IntToStr(FOffset) + u" : " + Utf8ToString(NomTypeKind(FTypeKind));
}

// ---------------------------------------------------------------------------------------------

namespace {
bool EstRecord(PTypeInfo t) {
  return t && (t->Kind == TTypeKind::tkRecord || t->Kind == TTypeKind::tkMRecord);
}

bool PasseFiltre(const TInfoChamp& c, Integer AFiltre) {
  if (AFiltre != 1) return true;
  return !c.Parent_Has_Repr() && !(EstRecord(c.FTypeInfo) && !c.FStringRepr);
}
}  // namespace

Possede<TInfosChamps> TInfosChamps::CreerDepuisTypeInfo(PTypeInfo ATypeInfo) {
  auto infos = CreerPossede<TInfosChamps>();
  if (EstRecord(ATypeInfo)) infos->Ajouter(nullptr, ATypeInfo, 0, String());
  return infos;
}

TInfoChamp* TInfosChamps::Creer(const TInfoChamp* AParent, PTypeInfo AType, Integer ASize,
                                Integer AOffset, String ANom) {
  const String cle = AttributsRTTI::PlierNomChamp(ANom);
  auto champ = CreerPossede<TInfoChamp>(AParent, AType, ASize, AOffset, std::move(ANom));
  TInfoChamp* c = champ.get();
  FChamps.push_back(std::move(champ));
  FChampsParNom.insert_or_assign(cle, c);
  return c;
}

void TInfosChamps::Ajouter(const TInfoChamp* AParent, PTypeInfo ARecord, Integer ABase,
                           const String& APrefixe) {
  for (const TFieldInfo& f : ARecord->Fields) {
    const PTypeInfo type = f.Type;
    const String chemin = APrefixe + Utf8ToString(f.Name);
    const Integer offset = ABase + static_cast<Integer>(f.Offset);
    TInfoChamp* champ = Creer(AParent, type, type ? type->Size : -1, offset, chemin);
    if (EstRecord(type)) {
      Ajouter(champ, type, offset, chemin + u".");
    } else if (type && type->Kind == TTypeKind::tkArray && type->IndexType &&
               type->IndexType->Kind == TTypeKind::tkEnumeration && type->ElemCount > 0) {
      // An array indexed by an enumeration: one field per value, F[ValueName].
      for (std::string_view nom : type->IndexType->EnumNames)
        champ->FValeursEnum.push_back(Utf8ToString(nom));
      const PTypeInfo elem = type->ElemType;
      const Integer pas = type->Size / type->ElemCount;
      const auto nombre = std::min<std::size_t>(champ->FValeursEnum.size(),
                                                static_cast<std::size_t>(type->ElemCount));
      for (std::size_t i = 0; i < nombre; ++i) {
        const String cheminElement = chemin + u"[" + champ->FValeursEnum[i] + u"]";
        const Integer offsetElement = offset + static_cast<Integer>(i) * pas;
        TInfoChamp* element =
            Creer(champ, elem, elem ? elem->Size : -1, offsetElement, cheminElement);
        if (EstRecord(elem)) Ajouter(element, elem, offsetElement, cheminElement + u".");
      }
    }
  }
}

TInfoChamp* TInfosChamps::GetInfoChamp(StringView ANomChamp) const {
  const auto it = FChampsParNom.find(AttributsRTTI::PlierNomChamp(ANomChamp));
  return it == FChampsParNom.end() ? nullptr : it->second;
}

std::vector<TInfoChamp*> TInfosChamps::GetChamps(StringView ANomChamp) const {
  const auto etoile = ANomChamp.find(u"[*]");
  if (etoile == StringView::npos) return {GetInfoChamp(ANomChamp)};
  const StringView tete = ANomChamp.substr(0, etoile);
  const StringView suite = ANomChamp.substr(etoile + 3);
  std::vector<TInfoChamp*> champs;
  const TInfoChamp* tableau = GetInfoChamp(tete);
  if (!tableau) return champs;
  for (const String& valeur : tableau->FValeursEnum)
    champs.push_back(GetInfoChamp(String(tete) + u"[" + valeur + u"]" + String(suite)));
  return champs;
}

std::vector<TInfoChamp*> TInfosChamps::GetListeChamps() const {
  std::vector<TInfoChamp*> champs;
  champs.reserve(FChamps.size());
  for (const auto& c : FChamps) champs.push_back(c.get());
  return champs;
}

std::vector<TInfoChamp*> TInfosChamps::CompareContenus(const void* AContenu1,
                                                       const void* AContenu2) const {
  std::vector<TInfoChamp*> differents;
  const auto* a = static_cast<const Byte*>(AContenu1);
  const auto* b = static_cast<const Byte*>(AContenu2);
  for (const auto& c : FChamps) {
    // By value, never by the bytes of managed fields (a string's bytes are its pointers).
    if (c->FTypeInfo && !ValeursEgales(a + c->FOffset, b + c->FOffset, c->FTypeInfo))
      differents.push_back(c.get());
  }
  return differents;
}

std::vector<String> TInfosChamps::StrContenu(const void* AData, bool AAvecNomChamp) const {
  std::vector<String> textes;
  textes.reserve(FChamps.size());
  for (const auto& c : FChamps)
    textes.push_back(AAvecNomChamp ? c->FNomChamp + u":" + c->StrContenuChamp(AData)
                                   : c->StrContenuChamp(AData));
  return textes;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& AListe, Integer AFiltre) const {
  for (const auto& c : FChamps)
    if (PasseFiltre(*c, AFiltre)) AListe.AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* AData, TDebugStream& AListe,
                                     Integer AFiltre) const {
  for (const auto& c : FChamps)
    if (PasseFiltre(*c, AFiltre)) AListe.AjouterChaine(c->StrContenuChamp(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AListe, Integer AFiltre) const {
  for (const auto& c : FChamps)
    if (PasseFiltre(*c, AFiltre)) AListe.AjouterChaine(u"<>");
}

String TInfosChamps::ToString() const {
  String r;
  for (const auto& c : FChamps) r += c->ToString() + u"; ";
  return r;
}

// ---------------------------------------------------------------------------------------------

Possede<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(
    const std::vector<String>& ANomsChamps, const TInfosChamps* AInfosChamps) {
  auto r = CreerPossede<TComparateurChamps>();
  r->FNbChamps = static_cast<Integer>(ANomsChamps.size());
  r->FComparateurs.reserve(ANomsChamps.size());
  for (const String& nomDeclare : ANomsChamps) {
    TypeComparateur entree;
    StringView nom = nomDeclare;
    if (!nom.empty() && nom[0] == u'!') {
      entree.FInverse = true;
      nom.remove_prefix(1);
    }
    TInfoChamp* champ = AInfosChamps ? AInfosChamps->GetInfoChamp(nom) : nullptr;
    if (!champ) {
      r->FNbChamps = 0;
      throw EExceptionErreurCreationIndex(Format(RS_ChampIndexInexistant, {String(nom)}));
    }
    entree.FField = champ;
    entree.FOffset = champ->FOffset;
    entree.FComparateur = champ->FComparateur;
    if (!entree.FComparateur) {
      r->FNbChamps = 0;
      throw EExceptionErreurCreationIndex(
          u"Erreur lors de la création de l'index : par de comparateur pour le champ \"" +
          String(nom) + u"\"");
    }
    r->FComparateurs.push_back(entree);
  }
  return r;
}

Possede<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(
    const std::vector<TInfoChamp*>& AChamps) {
  auto r = CreerPossede<TComparateurChamps>();
  r->FNbChamps = static_cast<Integer>(AChamps.size());
  r->FComparateurs.reserve(AChamps.size());
  for (TInfoChamp* champ : AChamps) {
    TypeComparateur entree;
    if (champ) {
      entree.FField = champ;
      entree.FOffset = champ->FOffset;
      entree.FComparateur = champ->FComparateur;
    }
    r->FComparateurs.push_back(entree);
  }
  return r;
}

std::vector<TInfoChamp*> TComparateurChamps::CompareContenus_(const void* AContenu1,
                                                              const void* AContenu2) const {
  std::vector<TInfoChamp*> differents;
  const auto* a = static_cast<const Byte*>(AContenu1);
  const auto* b = static_cast<const Byte*>(AContenu2);
  for (Integer i = 0; i < FNbChamps; ++i) {
    const TypeComparateur& c = FComparateurs[static_cast<std::size_t>(i)];
    // Raised rather than calling through a null comparer.
    if (!c.FComparateur)
      throw EInvalidOperation(u"Pas de comparateur pour le champ \"" +
                              (c.FField ? c.FField->FNomChamp : String(u"(nil)")) + u"\"");
    if (c.FComparateur(a + c.FOffset, b + c.FOffset) != 0) differents.push_back(c.FField);
  }
  return differents;
}

std::vector<TInfoChamp*> TComparateurChamps::CompareContenusGaranti_(const void* AContenu1,
                                                                     const void* AContenu2) const {
  std::vector<TInfoChamp*> differents;
  const auto* a = static_cast<const Byte*>(AContenu1);
  const auto* b = static_cast<const Byte*>(AContenu2);
  for (Integer i = 0; i < FNbChamps; ++i) {
    const TypeComparateur& c = FComparateurs[static_cast<std::size_t>(i)];
    if (c.FComparateur && c.FComparateur(a + c.FOffset, b + c.FOffset) != 0)
      differents.push_back(c.FField);
  }
  return differents;
}

std::vector<TInfoChamp*> TComparateurChamps::GetChamps() const {
  std::vector<TInfoChamp*> champs;
  champs.reserve(FComparateurs.size());
  for (const TypeComparateur& c : FComparateurs) champs.push_back(c.FField);
  return champs;
}

String TComparateurChamps::ToString() const {
  String r = u"[";
  for (std::size_t i = 0; i < FComparateurs.size(); ++i) {
    const TypeComparateur& c = FComparateurs[i];
    if (i > 0) r += u", ";
    if (!c.FField)
      r += u"(nil)";
    else
      r += (c.FInverse ? u"!" : u"") + c.FField->FNomChamp;
  }
  return r + u"]";
}

namespace AttributsRTTI {

bool ChampsCommuns(const std::vector<TInfoChamp*>& AChamps1,
                   const std::vector<TInfoChamp*>& AChamps2) {
  for (const TInfoChamp* c : AChamps1)
    if (c && std::find(AChamps2.begin(), AChamps2.end(), c) != AChamps2.end()) return true;
  return false;
}

String PlierNomChamp(StringView ANom) { return AnsiLowerCase(ANom); }

}  // namespace AttributsRTTI

}  // namespace ql
