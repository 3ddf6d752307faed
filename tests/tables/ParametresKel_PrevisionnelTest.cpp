#include "tables/parameters/ParametresKel_Previsionnel.h"

#include <gtest/gtest.h>

#include "foundation/values/DictionnaireParametres.h"
#include "foundation/values/ParametreBooleen.h"
#include "foundation/values/ParametreCardinal.h"
#include "foundation/values/ParametreDateTime.h"
#include "foundation/values/ParametreReal.h"
#include "tests/tables/ParametresEssai.h"

namespace ql {
namespace ParametresKel_PrevisionnelTest {

using ParametresEssai::TPersistanceEssai;

class PrevisionnelTest : public ::testing::Test {
 protected:
  PrevisionnelTest() {
    Parametres->SetPersistance(Persistance.get());
    Parametres->InitialiserParDefaut();
  }
  ~PrevisionnelTest() override { Parametres->SetPersistance(nullptr); }
  Possede<TPersistanceEssai> Persistance = CreerPossede<TPersistanceEssai>();
  Possede<TParametresPrevisionnel> Parametres = CreerPossede<TParametresPrevisionnel>();
};

TEST_F(PrevisionnelTest, ValeursParDefaut) {
  EXPECT_FALSE(bool(Parametres->Preferences().CalculParClassePrev));
  EXPECT_TRUE(Parametres->Preferences().ColsMasquees.Empty());
  EXPECT_FALSE(Parametres->AffecterServicesSansDiscipline());
  EXPECT_TRUE(Parametres->TenirCompteIndisposRepartition());
  EXPECT_EQ(Parametres->TotalDGH().Valeur(), 0.0);
  EXPECT_EQ(Parametres->NombreElevesParClasseParDefaut(), 30u);
  EXPECT_EQ(Parametres->NombreElevesParGroupeParDefaut(), 15u);
  EXPECT_TRUE(Persistance->Ordres.empty());
}

TEST_F(PrevisionnelTest, SettersEtOrdres) {
  using O = TPersistanceEssai::Ordre;
  Parametres->SetTenirCompteIndisposRepartition(true);  // unchanged: nothing
  Parametres->SetAffecterServicesSansDiscipline(true);
  Parametres->SetTotalDGH(12.5);
  Parametres->SetTotalDGH(12.5);
  Parametres->SetTotalHS(0.25);
  Parametres->SetNombreElevesParClasseParDefaut(28);
  Parametres->SetNombreElevesParGroupeParDefaut(15);
  EXPECT_EQ(Persistance->Identifiants(), (std::vector<Integer>{1, 3, 4, 5}));
  for (const O& o : Persistance->Ordres) EXPECT_EQ(o.Noms, std::vector<String>{u""});
  EXPECT_EQ(Parametres->TotalDGH().Valeur(), 12.5);

  Persistance->Vider();
  TypePreferencesPrev p = Parametres->Preferences();
  Parametres->SetPreferences(p);
  EXPECT_TRUE(Persistance->Ordres.empty());
  p.DateRecup = TDateTime(45000.5);
  Parametres->SetPreferences(p);
  ASSERT_EQ(Persistance->Ordres.size(), 1u);
  EXPECT_EQ(Persistance->Ordres[0], (O{0, {u"DATERECUP"}}));
  p.CalculParClassePrev = true;
  p.ColsMasquees = {TypeOptionColService::ColServiceME};
  Parametres->SetPreferences(p);
  EXPECT_EQ(Persistance->Ordres.back(), (O{0, {u"CALCLASSE", u"COLSMASQ"}}));
  auto* cols = dynamic_cast<TParametreCardinal*>(Persistance->Derniers[1].get());
  ASSERT_NE(cols, nullptr);
  EXPECT_EQ(cols->GetValeur(), 2u);
}

TEST_F(PrevisionnelTest, AppliquerParametre) {
  TypePreferencesPrev p = Parametres->Preferences();
  p.CalculParClassePrev = true;
  p.DateRecup = TDateTime(40000);
  Parametres->SetPreferences(p);

  TDictionnaireParametres ordre0;
  ordre0.AddOrSetValue(u"COLSMASQ", Construire<TParametreCardinal>(u"COLSMASQ", Cardinal(5)));
  Parametres->AppliquerParametre(0, ordre0);
  EXPECT_EQ(Parametres->Preferences().ColsMasquees,
            (TypeOptionsColService{TypeOptionColService::ColServicePond, TypeOptionColService::ColServiceHeuresGEP}));
  EXPECT_TRUE(bool(Parametres->Preferences().CalculParClassePrev));
  EXPECT_EQ(Parametres->Preferences().DateRecup, TDateTime(40000));

  TDictionnaireParametres reel;
  reel.AddOrSetValue(u"", Construire<TParametreReal>(u"", 3.75));
  Parametres->AppliquerParametre(4, reel);
  EXPECT_EQ(Parametres->TotalHS().Valeur(), 3.75);
  TDictionnaireParametres cardinal;
  cardinal.AddOrSetValue(u"", Construire<TParametreCardinal>(u"", Cardinal(24)));
  Parametres->AppliquerParametre(6, cardinal);
  EXPECT_EQ(Parametres->NombreElevesParGroupeParDefaut(), 24u);
  TDictionnaireParametres booleen;
  booleen.AddOrSetValue(u"", Construire<TParametreBooleen>(u"", false));
  Parametres->AppliquerParametre(2, booleen);
  EXPECT_FALSE(Parametres->TenirCompteIndisposRepartition());
  Parametres->AppliquerParametre(7, booleen);  // unknown: ignored
}

TEST(OptionsColService, ConversionsCardinal) {
  EXPECT_TRUE(TMethodesOptionsColService::CardinalEnEnsemble(256).Empty());
  EXPECT_EQ(TMethodesOptionsColService::CardinalEnEnsemble(0x104),
            (TypeOptionsColService{TypeOptionColService::ColServiceHeuresGEP}));
  EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal(
                {TypeOptionColService::ColServicePond, TypeOptionColService::ColServiceME}),
            3u);
}

}  // namespace ParametresKel_PrevisionnelTest
}  // namespace ql
