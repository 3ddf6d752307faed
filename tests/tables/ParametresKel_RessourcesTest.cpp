#include "tables/parameters/ParametresKel_Ressources.h"

#include <gtest/gtest.h>

#include "foundation/values/DictionnaireParametres.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreReal.h"
#include "foundation/values/ParametreString.h"
#include "tests/tables/ParametresEssai.h"

namespace ql {
namespace ParametresKel_RessourcesTest {

using ParametresEssai::TPersistanceEssai;

class RessourcesTest : public ::testing::Test {
 protected:
  RessourcesTest() {
    Parametres->SetPersistance(Persistance.get());
    Parametres->InitialiserParDefaut();
  }
  ~RessourcesTest() override { Parametres->SetPersistance(nullptr); }
  Possede<TPersistanceEssai> Persistance = CreerPossede<TPersistanceEssai>();
  Possede<TParametresRessources> Parametres = CreerPossede<TParametresRessources>();
};

TEST_F(RessourcesTest, ValeursParDefaut) {
  using E = TEnumOptionsNomGroupe;
  const TypeNommageGroupe& g = Parametres->NommageGroupes();
  EXPECT_EQ(g.PatternNom, (TypePatternNommageGroupe{E::eongClasse, E::eongCodeMatiere, E::eongSuff, E::eongNum123}));
  EXPECT_EQ(g.SuffixeNom, u"Gr.");
  const TypeNommagePartie& p = Parametres->NommageParties();
  EXPECT_TRUE(bool(p.FPrefixerAvecClasse) && bool(p.FPrefixerAvecMatiere) && bool(p.FPrefixerPartiesDblAvecClasse));
  EXPECT_EQ(p.FPrefixeStd, u"P#");
  EXPECT_EQ(p.FNomPartieGarcon, u"Garçons");
  EXPECT_EQ(p.FPartitionDedoublement, u"Dédoublement");
  EXPECT_EQ(p.FPartitionGarconsFilles, u"Fille/Garçon");
  EXPECT_EQ(p.FSuffixePartiesDbl, u"P.#");
  EXPECT_DOUBLE_EQ(Parametres->QuotiteProfesseurParDefaut().Valeur(), 0.75);  // 18 hours
  EXPECT_TRUE(Persistance->Ordres.empty());
}

TEST_F(RessourcesTest, SettersEtOrdres) {
  using O = TPersistanceEssai::Ordre;
  TypeNommageGroupe g = Parametres->NommageGroupes();
  Parametres->SetNommageGroupes(g);
  EXPECT_TRUE(Persistance->Ordres.empty());
  g.SuffixeNom = u"G";
  Parametres->SetNommageGroupes(g);
  EXPECT_EQ(Persistance->Ordres.back(), (O{2, {u"SuffixeNom"}}));
  g.PatternNom[3] = TEnumOptionsNomGroupe::eongNumABC;
  Parametres->SetNommageGroupes(g);
  EXPECT_EQ(Persistance->Ordres.back(), (O{2, {u"PatternNom"}}));
  auto* pattern = dynamic_cast<TParametreCardinal*>(Persistance->Derniers[0].get());
  ASSERT_NE(pattern, nullptr);
  EXPECT_EQ(pattern->GetValeur(), 0x05040302u);  // the first component in the low byte

  TypeNommagePartie p = Parametres->NommageParties();
  p.FPrefixerAvecMatiere = false;
  p.FNomPartie2Tiers = u"DeuxTiers";
  p.FSuffixePartiesDbl = u"D#";
  Parametres->SetNommageParties(p);
  EXPECT_EQ(Persistance->Ordres.back(), (O{1, {u"PrefAvecMatiere", u"NomPart2Tiers", u"PrefSuffPartiesDebl"}}));
  const std::size_t avant = Persistance->Ordres.size();
  Parametres->SetNommageParties(p);
  Parametres->SetQuotiteProfesseurParDefaut(0.75);
  EXPECT_EQ(Persistance->Ordres.size(), avant);
  Parametres->SetQuotiteProfesseurParDefaut(0.625);
  EXPECT_EQ(Persistance->Ordres.back(), (O{3, {u""}}));
}

TEST_F(RessourcesTest, AppliquerParametre) {
  const TypeNommagePartie avant = Parametres->NommageParties();
  TDictionnaireParametres ordre1;
  ordre1.AddOrSetValue(u"PrefStd", Construire<TParametreString>(u"PrefStd", String(u"Q#")));
  Parametres->AppliquerParametre(1, ordre1);
  EXPECT_EQ(Parametres->NommageParties().FPrefixeStd, u"Q#");
  EXPECT_EQ(Parametres->NommageParties().FNomPartieFille, avant.FNomPartieFille);
  EXPECT_EQ(bool(Parametres->NommageParties().FPrefixerAvecClasse), bool(avant.FPrefixerAvecClasse));

  TDictionnaireParametres ordre2;
  ordre2.AddOrSetValue(u"PatternNom", Construire<TParametreCardinal>(u"PatternNom", Cardinal(0x00000701)));
  Parametres->AppliquerParametre(2, ordre2);
  using E = TEnumOptionsNomGroupe;
  EXPECT_EQ(Parametres->NommageGroupes().PatternNom,
            (TypePatternNommageGroupe{E::eongNiveau, E::eongNumParClasse, E::eongVide, E::eongVide}));
  EXPECT_EQ(Parametres->NommageGroupes().SuffixeNom, u"Gr.");

  TDictionnaireParametres ordre3;
  ordre3.AddOrSetValue(u"", Construire<TParametreReal>(u"", 0.5));
  Parametres->AppliquerParametre(3, ordre3);
  EXPECT_EQ(Parametres->QuotiteProfesseurParDefaut().Valeur(), 0.5);
  Parametres->AppliquerParametre(0, ordre3);  // unknown: ignored
  EXPECT_EQ(Parametres->QuotiteProfesseurParDefaut().Valeur(), 0.5);
}

}  // namespace ParametresKel_RessourcesTest
}  // namespace ql
