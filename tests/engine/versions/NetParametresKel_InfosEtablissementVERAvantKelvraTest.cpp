#include "engine/versions/NetParametresKel_InfosEtablissementVERAvantKelvra.h"

#include <gtest/gtest.h>

#include "tests/engine/versions/NetFichierParametresKelvraEssai.h"

using namespace ql;
using namespace ql::essai_parametres;
using TIET = TNetParametresInfosEtablissementVERAvantKelvra;

namespace NetParametresKel_InfosEtablissementVERAvantKelvraTests {
namespace {

// A length byte then the characters, at the field's offset.
void Poser(Byte* e, Integer offset, Byte longueur, const char* texte) {
  e[offset] = longueur;
  std::memcpy(e + offset + 1, texte, std::strlen(texte));
}

}  // namespace

TEST(NetParametresKel_InfosEtablissementVERAvantKelvra, TheIdentityRecordsFieldsAtTheirOffsets) {
  Byte e[950] = {};
  Poser(e, 0, 7, "Coll\xE8ge");  // windows-1252
  Poser(e, 256, 6, "1 rue ");
  Poser(e, 512, 5, "69001");
  Poser(e, 523, 4, "Lyon");
  Poser(e, 554, 4, "Lyon");
  Poser(e, 585, 2, "69");
  Poser(e, 626, 3, "111");
  Poser(e, 647, 3, "222");
  Poser(e, 668, 3, "333");
  Poser(e, 689, 8, "0691234A");
  Poser(e, 698, 5, "a@b.f");
  Poser(e, 749, 200, "h");
  std::memset(e + 750, 'x', 199);
  const TypeInfosEtablissement i = TIET::DecoderEnregistrement(e);
  EXPECT_EQ(i.Nom, u"Collège");
  EXPECT_EQ(i.Adresse, u"1 rue ");
  EXPECT_EQ(i.CP, u"69001");
  EXPECT_EQ(i.Ville, u"Lyon");
  EXPECT_EQ(i.Academie, u"Lyon");
  EXPECT_EQ(i.Departement, u"69");
  EXPECT_EQ(i.TelSecretariat, u"111");
  EXPECT_EQ(i.TelScolarite, u"222");
  EXPECT_EQ(i.Fax, u"333");
  EXPECT_EQ(i.Numero, u"0691234A");
  EXPECT_EQ(i.EMail, u"a@b.f");
  EXPECT_EQ(i.AdresseHTTP.size(), 200u);
  EXPECT_EQ(i.NomInfos, u"");

  // A damaged length never reaches past its field: the postcode stays within its 10 places.
  e[512] = 200;
  EXPECT_EQ(TIET::DecoderEnregistrement(e).CP, String(u"69001") + String(5, u'\0'));
}

TEST(NetParametresKel_InfosEtablissementVERAvantKelvra, BlockReadBelow12OnlyCreatesTheEstablishment) {
  for (int majeure : {11, 12}) {
    SCOPED_TRACE(majeure);
    Possede<TBaseEssai> base(Construire<TBaseEssai>());
    base->SetVersions({static_cast<Byte>(majeure)}, {20, 1});
    Banc banc;
    banc.Chaine("IET");
    for (const char* champ : {"69001", "mail", "fax", "scol", "secr", "Lyon", "Nom", "Infos",
                              "http", "0691234A", "69", "Lyon", "rue"})
      banc.Chaine(champ);
    banc.Debut();
    Possede<TIET> bloc(Construire<TIET>(base.get()));
    bloc->Lire(banc.F.get());
    if (majeure >= 12) {
      EXPECT_EQ(banc.Flux.GetPosition(), 0);  // not even the framing
      EXPECT_TRUE(base->J.Etablissements.empty());
      continue;
    }
    EXPECT_TRUE(banc.ToutLu());
    ASSERT_EQ(base->J.Etablissements.size(), 1u);
    const TypeInfosEtablissement& i = base->J.Etablissements[0];
    EXPECT_EQ(i.CP, u"69001");
    EXPECT_EQ(i.TelScolarite, u"scol");
    EXPECT_EQ(i.NomInfos, u"Infos");
    EXPECT_EQ(i.Departement, u"69");
    EXPECT_EQ(i.Adresse, u"rue");
    EXPECT_EQ(bloc->GetConvertisseur()->NumeroEtablissement, 7u);
    EXPECT_EQ(bloc->GetConvertisseur()->Ville, u"Lyon");
    bloc->AppliquerConversion();
    EXPECT_EQ(base->J.Evenements.back(), "etabBase:7");
  }
}

TEST(NetParametresKel_InfosEtablissementVERAvantKelvra, TheConverterIsRegisteredInTheBasesConverters) {
  Possede<TBaseEssai> base(Construire<TBaseEssai>());
  base->VersionProgramme = Type_Version::FabriqueVersion({20, 1, 0, 0}, u"");
  base->SetVersionDonnees(Type_Version::FabriqueVersion({10, 0, 0, 0}, u""), true);
  TDictionnaireConvertisseurs* convertisseurs = base->GetConvertisseurs();
  ASSERT_NE(convertisseurs, nullptr);
  Possede<TIET> bloc(Construire<TIET>(base.get()));
  EXPECT_EQ(convertisseurs->Get(u"SuppressionInfosEtablissementVERAvantKelvra"),
            static_cast<TObject*>(bloc->GetConvertisseur()));
  EXPECT_EQ(convertisseurs->ListeConvertisseursPostLecture().Joindre(u","),
            u"SuppressionInfosEtablissementVERAvantKelvra");
  // A second block of the same reading keeps the converter already there.
  Possede<TIET> second(Construire<TIET>(base.get()));
  EXPECT_EQ(second->GetConvertisseur(), bloc->GetConvertisseur());
  // Once the converter has run, the establishment is no longer made the base's own.
  bloc->GetConvertisseur()->Fait = 1;
  bloc->GetConvertisseur()->NumeroEtablissement = 7;
  bloc->AppliquerConversion();
  EXPECT_TRUE(base->J.Evenements.empty());
}

}  // namespace NetParametresKel_InfosEtablissementVERAvantKelvraTests
