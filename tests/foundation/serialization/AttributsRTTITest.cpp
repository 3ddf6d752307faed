#include <gtest/gtest.h>

#include <cstring>

#include "foundation/serialization/AttributsRTTI.h"
#include "foundation/serialization/BaseComparer.h"
#include "foundation/serialization/BaseSerializer.h"
#include "foundation/serialization/BaseStringRepr.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Units.h"

namespace ql {

enum class TypeCouleurChamps : Byte { ccRouge, ccVert, ccBleu };
QL_ENUM(TypeCouleurChamps, ccRouge, ccVert, ccBleu)

struct TypeAdresseChamps {
  String Ville;
  Word Code = 0;
};
QL_RECORD(TypeAdresseChamps, Ville, Code)

// A record printed and compared through declarations of its own.
struct TypeCodeChamps {
  Integer Valeur = 0;
};
QL_RECORD(TypeCodeChamps, Valeur)

// A 32-bit unsigned type with type information of its own, as a distinct type of the original.
struct NumeroDistinct {
  Cardinal Valeur = 0;
};
template <>
struct TypeInfoTrait<NumeroDistinct> {
  static PTypeInfo Get() {
    static const TTypeInfo info = [] {
      TTypeInfo t = detail::Ordinal<Cardinal>("NumeroDistinct", TTypeKind::tkInteger);
      detail::RemplirGestion<NumeroDistinct>(t);
      return t;
    }();
    return &info;
  }
};

struct TypeEleveChamps {
  Cardinal Ident = 0;
  String Nom;
  ByteBool Visible;
  TypeAdresseChamps Adresse;
  TableauEnum<TypeCouleurChamps, TypeAdresseChamps> Lieux;
  TableauEnum<TypeCouleurChamps, Integer> Notes;
  NumeroDistinct Numero;
  TypeCodeChamps Code;
  Integer Échelon = 0;
  Double Moyenne = 0;
  std::vector<Cardinal> Liste;
};
QL_RECORD(TypeEleveChamps, Ident, Nom, Visible, Adresse, Lieux, Notes, Numero, Code, Échelon,
          Moyenne, Liste)

}  // namespace ql

using namespace ql;

namespace AttributsRTTITests {
namespace {

class TStringReprCodeTest : public TStringReprDecl {
  QL_STRINGREPR_DECL(TStringReprCodeTest, TStringReprDecl)

 public:
  static String ToStringRepr(const void* AContenu) {
    const Integer v = static_cast<const TypeCodeChamps*>(AContenu)->Valeur;
    if (v < 0) throw EConvertError(u"négatif");
    return u"<" + IntToStr(v) + u">";
  }
};

// Starts the units these tests rely on when the library's start-up has not.
struct DemarrageRegistres : ::testing::Environment {
  void SetUp() override {
    if (!UniteDemarree("BaseSerializer")) BaseSerializer::Initialiser();
    if (!UniteDemarree("BaseStringRepr")) BaseStringRepr::Initialiser();
    if (!UniteDemarree("BaseComparer")) BaseComparer::Initialiser();
    static const DefaultStringRepr repr(TStringReprCodeTest::ClassInfo());
    AttribuerType(TypeInfoOf<TypeCodeChamps>(), &repr);
  }
};
[[maybe_unused]] ::testing::Environment* const gDemarrage =
    ::testing::AddGlobalTestEnvironment(new DemarrageRegistres);

Possede<TInfosChamps> Infos() { return TInfosChamps::CreerDepuisTypeInfo(TypeInfoOf<TypeEleveChamps>()); }

std::vector<String> Chemins(const std::vector<TInfoChamp*>& champs) {
  std::vector<String> r;
  for (const TInfoChamp* c : champs) r.push_back(c ? c->FNomChamp : u"(nil)");
  return r;
}

std::vector<String> Decoder(TDebugStream& flux) {
  return TDebugStream::Decoder(flux.Memory(), static_cast<Integer>(flux.GetSize()));
}

}  // namespace

TEST(InfosChamps, FlattenNestedRecordsAndArraysIndexedByAnEnumeration) {
  auto infos = Infos();
  const std::vector<String> attendus = {
      u"Ident", u"Nom", u"Visible", u"Adresse", u"Adresse.Ville", u"Adresse.Code", u"Lieux",
      u"Lieux[ccRouge]", u"Lieux[ccRouge].Ville", u"Lieux[ccRouge].Code", u"Lieux[ccVert]",
      u"Lieux[ccVert].Ville", u"Lieux[ccVert].Code", u"Lieux[ccBleu]", u"Lieux[ccBleu].Ville",
      u"Lieux[ccBleu].Code", u"Notes", u"Notes[ccRouge]", u"Notes[ccVert]", u"Notes[ccBleu]",
      u"Numero", u"Code", u"Code.Valeur", u"Échelon", u"Moyenne", u"Liste"};
  EXPECT_EQ(Chemins(infos->GetListeChamps()), attendus);

  const TInfoChamp* ville = infos->GetInfoChamp(u"Lieux[ccVert].Ville");
  ASSERT_NE(ville, nullptr);
  EXPECT_EQ(ville->FOffset, static_cast<Integer>(offsetof(TypeEleveChamps, Lieux) +
                                                 sizeof(TypeAdresseChamps) +
                                                 offsetof(TypeAdresseChamps, Ville)));
  EXPECT_EQ(ville->FSize, static_cast<Integer>(sizeof(String)));
  EXPECT_EQ(ville->FTypeKind, TTypeKind::tkUString);
  ASSERT_NE(ville->FParent, nullptr);
  EXPECT_EQ(ville->FParent->FNomChamp, u"Lieux[ccVert]");
  EXPECT_EQ(ville->FParent->FParent, infos->GetInfoChamp(u"Lieux"));
  EXPECT_EQ(infos->GetInfoChamp(u"Lieux")->FValeursEnum,
            (std::vector<String>{u"ccRouge", u"ccVert", u"ccBleu"}));
  EXPECT_TRUE(infos->GetInfoChamp(u"Adresse")->FValeursEnum.empty());

  EXPECT_EQ(infos->GetInfoChamp(u"Nom")->ToString(),
            u"Nom @" + IntToStr(offsetof(TypeEleveChamps, Nom)) + u" : tkUString");
  EXPECT_EQ(infos->GetInfoChamp(u"Ident")->ToString(), u"Ident @0 : tkInteger");
  EXPECT_EQ(infos->ToString().substr(0, 24), u"Ident @0 : tkInteger; No");

  // Not a record: no fields.
  EXPECT_TRUE(TInfosChamps::CreerDepuisTypeInfo(TypeInfoOf<Integer>())->GetListeChamps().empty());
  EXPECT_TRUE(TInfosChamps::CreerDepuisTypeInfo(nullptr)->GetListeChamps().empty());
}

TEST(InfosChamps, LookUpFoldsCaseTheSameWayOnBothSides) {
  auto infos = Infos();
  const TInfoChamp* echelon = infos->GetInfoChamp(u"Échelon");
  ASSERT_NE(echelon, nullptr);
  for (const char16_t* nom : {u"échelon", u"ÉCHELON", u"éChElOn"})
    EXPECT_EQ(infos->GetInfoChamp(nom), echelon) << StringToUtf8(nom);
  EXPECT_EQ(infos->GetInfoChamp(u"ADRESSE.ville"), infos->GetInfoChamp(u"Adresse.Ville"));
  EXPECT_EQ(infos->GetInfoChamp(u"lieux[CCBLEU].code"), infos->GetInfoChamp(u"Lieux[ccBleu].Code"));
  EXPECT_EQ(infos->GetInfoChamp(u"Inconnu"), nullptr);
  EXPECT_EQ(infos->GetInfoChamp(u"Ville"), nullptr);
}

TEST(InfosChamps, StarExpandsAnArrayIndexedByAnEnumeration) {
  auto infos = Infos();
  EXPECT_EQ(Chemins(infos->GetChamps(u"Notes[*]")),
            (std::vector<String>{u"Notes[ccRouge]", u"Notes[ccVert]", u"Notes[ccBleu]"}));
  EXPECT_EQ(Chemins(infos->GetChamps(u"lieux[*].VILLE")),
            (std::vector<String>{u"Lieux[ccRouge].Ville", u"Lieux[ccVert].Ville",
                                 u"Lieux[ccBleu].Ville"}));
  EXPECT_TRUE(infos->GetChamps(u"Nom[*]").empty());      // not indexed by an enumeration
  EXPECT_TRUE(infos->GetChamps(u"Inconnu[*]").empty());  // unknown
  EXPECT_EQ(Chemins(infos->GetChamps(u"Nom")), (std::vector<String>{u"Nom"}));
  EXPECT_EQ(Chemins(infos->GetChamps(u"Inconnu")), (std::vector<String>{u"(nil)"}));
}

TEST(InfosChamps, FieldsTakeTheirFacetsFromTheRegistries) {
  auto infos = Infos();
  EXPECT_EQ(infos->GetInfoChamp(u"Ident")->FComparateur, &TBaseComparer::ComparerCardinal);
  EXPECT_EQ(infos->GetInfoChamp(u"Numero")->FComparateur, &TBaseComparer::ComparerInteger);
  EXPECT_EQ(infos->GetInfoChamp(u"Nom")->FComparateur, &TBaseComparer::ComparerTexte);
  EXPECT_EQ(infos->GetInfoChamp(u"Nom")->FSerialiseur, &TBaseSerialiseur::SerialiserString);
  EXPECT_EQ(infos->GetInfoChamp(u"Adresse.Code")->FSerialiseur, &TBaseSerialiseur::SerialiserWord);
  EXPECT_EQ(infos->GetInfoChamp(u"Adresse")->FComparateur, nullptr);
  EXPECT_EQ(infos->GetInfoChamp(u"Code")->FStringRepr, TStringReprCodeTest::ClassInfo());
  EXPECT_TRUE(infos->GetInfoChamp(u"Code.Valeur")->Parent_Has_Repr());
  EXPECT_FALSE(infos->GetInfoChamp(u"Adresse.Ville")->Parent_Has_Repr());
}

TEST(InfosChamps, TextOfFieldValues) {
  auto infos = Infos();
  TypeEleveChamps e;
  e.Ident = 42;
  e.Nom = u"Dupont";
  e.Visible = true;
  e.Adresse.Ville = u"Lyon";
  e.Notes[TypeCouleurChamps::ccVert] = -3;
  e.Code.Valeur = 7;
  e.Moyenne = 12.5;
  const std::pair<const char16_t*, const char16_t*> cas[] = {
      {u"Ident", u"42"},        {u"Nom", u"Dupont"},           {u"Visible", u"True"},
      {u"Adresse", u"(record)"}, {u"Adresse.Ville", u"Lyon"},  {u"Notes", u"(array)"},
      {u"Notes[ccVert]", u"-3"}, {u"Code", u"<7>"},            {u"Moyenne", u"12,5"},
      {u"Liste", u"(dynamic array)"}};
  for (const auto& [nom, texte] : cas) EXPECT_EQ(infos->GetInfoChamp(nom)->StrContenuChamp(&e), texte);

  // A text form that raises never escapes.
  e.Code.Valeur = -1;
  EXPECT_EQ(infos->GetInfoChamp(u"Code")->StrContenuChamp(&e),
            u"<Invalide, exception dans TInfoChamp.StrContenuChamp>");

  const std::vector<String> textes = infos->StrContenu(&e, true);
  ASSERT_EQ(textes.size(), infos->GetListeChamps().size());
  EXPECT_EQ(textes[0], u"Ident:42");
  EXPECT_EQ(infos->StrContenu(&e, false)[1], u"Dupont");
}

TEST(InfosChamps, DiagnosticAppendsKeepTheLeavesThatPrintByThemselves) {
  auto infos = Infos();
  TypeEleveChamps e;
  e.Code.Valeur = 5;

  TDebugStream brut, filtres, contenu, absents;
  const Integer tousLesChamps = 0, feuilles = 1;
  infos->AjouterNomsChamps(brut, tousLesChamps);
  infos->AjouterNomsChamps(filtres, feuilles);
  infos->AjouterStrContenu(&e, contenu, feuilles);
  infos->AjouterContenuInexistant(absents, feuilles);

  EXPECT_EQ(Decoder(brut).size(), infos->GetListeChamps().size());
  std::vector<String> noms;
  for (const String& s : Decoder(filtres)) noms.push_back(s.substr(0, s.find(u" @")));
  // Records without a text form of their own and fields under one with a text form are left
  // out; the record with a text form stays.
  const std::vector<String> attendus = {
      u"Ident", u"Nom", u"Visible", u"Adresse.Ville", u"Adresse.Code", u"Lieux",
      u"Lieux[ccRouge].Ville", u"Lieux[ccRouge].Code", u"Lieux[ccVert].Ville",
      u"Lieux[ccVert].Code", u"Lieux[ccBleu].Ville", u"Lieux[ccBleu].Code", u"Notes",
      u"Notes[ccRouge]", u"Notes[ccVert]", u"Notes[ccBleu]", u"Numero", u"Code", u"Échelon",
      u"Moyenne", u"Liste"};
  EXPECT_EQ(noms, attendus);
  const std::vector<String> valeurs = Decoder(contenu);
  ASSERT_EQ(valeurs.size(), attendus.size());
  EXPECT_EQ(valeurs[17], u"<5>");
  EXPECT_EQ(Decoder(absents), std::vector<String>(attendus.size(), u"<>"));
}

TEST(InfosChamps, ChangedFieldsCompareByValueNotByBytes) {
  auto infos = Infos();
  TypeEleveChamps a, b;
  // Heap-allocated texts: equal contents in different buffers.
  a.Nom = u"Un nom bien trop long pour tenir dans la chaîne courte";
  b.Nom = a.Nom;
  a.Liste = {1, 2, 3};
  b.Liste = a.Liste;
  EXPECT_TRUE(infos->CompareContenus(&a, &b).empty());

  b.Adresse.Ville = u"Paris";
  b.Notes[TypeCouleurChamps::ccBleu] = 1;
  b.Liste.push_back(4);
  EXPECT_EQ(Chemins(infos->CompareContenus(&a, &b)),
            (std::vector<String>{u"Adresse", u"Adresse.Ville", u"Notes", u"Notes[ccBleu]",
                                 u"Liste"}));
}

TEST(ComparateurChamps, DeclaredNamesWithReversedParts) {
  auto infos = Infos();
  auto c = TComparateurChamps::CreerDepuisChamps({u"Nom", u"!Visible", u"Ident"}, infos.get());
  EXPECT_EQ(c->ToString(), u"[Nom, !Visible, Ident]");
  EXPECT_EQ(Chemins(c->GetChamps()), (std::vector<String>{u"Nom", u"Visible", u"Ident"}));
  EXPECT_EQ(c->NbChamps(), 3);

  TypeEleveChamps a, b;
  a.Nom = b.Nom = u"Martin";
  a.Visible = true;
  b.Visible = false;
  a.Ident = 1;
  b.Ident = 2;
  EXPECT_EQ(c->ComparerArticles(&a, &b, 1), 0);  // first part only
  EXPECT_EQ(c->ComparerArticles(&a, &b, 2), -1);  // visible first, as the part is reversed
  EXPECT_EQ(c->ComparerArticles(&b, &a, 0), 1);
  b.Visible = true;
  EXPECT_EQ(c->ComparerArticles(&a, &b, 0), -1);
  EXPECT_EQ(c->ComparerArticles(&a, &b, 9), -1);  // above the count: every part
  b.Ident = 1;
  for (Integer niveau : {-1, 0, 1, 2, 3, 4}) EXPECT_EQ(c->ComparerArticles(&a, &b, niveau), 0);
  b.Nom = u"martin";  // case is ignored by the text comparer
  EXPECT_EQ(c->ComparerArticles(&a, &b, 0), 0);
  b.Nom = u"Mártin";  // accents are not
  EXPECT_NE(c->ComparerArticles(&a, &b, 0), 0);

  EXPECT_EQ(Chemins(c->CompareContenus_(&a, &b)), (std::vector<String>{u"Nom"}));
}

TEST(ComparateurChamps, CardinalCompareUnsignedAndDistinctTypesByTheRule) {
  auto infos = Infos();
  auto ident = TComparateurChamps::CreerDepuisChamps({u"Ident"}, infos.get());
  auto numero = TComparateurChamps::CreerDepuisChamps({u"Numero"}, infos.get());
  TypeEleveChamps grand, un;
  grand.Ident = grand.Numero.Valeur = 0x80000000u;
  un.Ident = un.Numero.Valeur = 1;
  EXPECT_EQ(ident->ComparerArticles(&grand, &un, 0), 1);
  EXPECT_EQ(numero->ComparerArticles(&grand, &un, 0), -1);
}

TEST(ComparateurChamps, RefusesUnknownFieldsAndFieldsWithoutComparer) {
  auto infos = Infos();
  const struct {
    std::vector<String> Noms;
    const TInfosChamps* Infos;
    const char16_t* Message;
  } cas[] = {
      {{u"Nom", u"!Inconnu"}, infos.get(),
       u"Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non "
       u"renseignées ! : "},
      {{u"Nom"}, nullptr,
       u"Erreur lors de la création de l'index : Champ \"Nom\" inexistant ou infos RTTI non "
       u"renseignées ! : "},
      {{u"!Adresse"}, infos.get(),
       u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Adresse\""},
  };
  for (const auto& k : cas) {
    try {
      TComparateurChamps::CreerDepuisChamps(k.Noms, k.Infos);
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionErreurCreationIndex& e) {
      EXPECT_EQ(e.Message(), k.Message);
    }
  }
}

TEST(ComparateurChamps, FromFieldDescriptionsWithAMissingComparer) {
  auto infos = Infos();
  auto c = TComparateurChamps::CreerDepuisInfosChamps(
      {infos->GetInfoChamp(u"Ident"), nullptr, infos->GetInfoChamp(u"Adresse")});
  EXPECT_EQ(c->ToString(), u"[Ident, (nil), Adresse]");
  TypeEleveChamps a, b;
  b.Adresse.Ville = u"Nantes";
  EXPECT_EQ(c->ComparerArticles(&a, &b, 0), 0);  // entries without comparer are skipped
  b.Ident = 3;
  EXPECT_EQ(Chemins(c->CompareContenusGaranti_(&a, &b)), (std::vector<String>{u"Ident"}));
  EXPECT_THROW(c->CompareContenus_(&a, &b), EInvalidOperation);
}

TEST(ComparateurChamps, CommonFieldsByIdentity) {
  auto infos = Infos();
  auto autres = Infos();
  TInfoChamp* nom = infos->GetInfoChamp(u"Nom");
  TInfoChamp* ident = infos->GetInfoChamp(u"Ident");
  EXPECT_TRUE(AttributsRTTI::ChampsCommuns({ident, nom}, {nom}));
  EXPECT_FALSE(AttributsRTTI::ChampsCommuns({ident}, {nom, autres->GetInfoChamp(u"Ident")}));
  EXPECT_FALSE(AttributsRTTI::ChampsCommuns({nullptr}, {nullptr}));
}

TEST(DebugStream, StringsRoundTripAndDecodingStopsSafely) {
  TDebugStream flux;
  flux.AjouterChaine(u"é");
  flux.AjouterChaine(u"");
  flux.AjouterChaine(u"abc");
  ASSERT_EQ(flux.GetSize(), 4 + 2 + 4 + 4 + 3);
  EXPECT_EQ(Decoder(flux), (std::vector<String>{u"é", u"", u"abc"}));
  EXPECT_EQ(std::memcmp(flux.Memory(), "\x02\x00\x00\x00\xC3\xA9", 6), 0);

  EXPECT_TRUE(TDebugStream::Decoder(nullptr, 0).empty());
  const unsigned char arret[] = {1, 0, 0, 0, 'x', 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'y'};
  EXPECT_EQ(TDebugStream::Decoder(arret, sizeof arret), (std::vector<String>{u"x"}));
  // A count beyond the buffer is a truncated item: nothing is read past the end.
  const unsigned char tronque[] = {1, 0, 0, 0, 'x', 50, 0, 0, 0, 'y', 'z'};
  EXPECT_EQ(TDebugStream::Decoder(tronque, sizeof tronque), (std::vector<String>{u"x"}));
}

TEST(StringReprDecl, BaseClassReadsNothingBack) {
  Integer valeur = 7;
  EXPECT_FALSE(TStringReprDecl::ClassInfo()->FromStrinRepr(&valeur, u"12"));
  EXPECT_EQ(valeur, 7);
  EXPECT_EQ(TStringReprDecl::ClassInfo()->ToStringRepr, nullptr);
  // A declaration without its own FromStrinRepr inherits the base class's.
  EXPECT_FALSE(TStringReprCodeTest::ClassInfo()->FromStrinRepr(&valeur, u"12"));
  EXPECT_TRUE(TStringReprCodeTest::ClassInfo()->InheritsFrom(TStringReprDecl::ClassInfo()));
}

}  // namespace AttributsRTTITests
