// Pupil regimes and school-exam texts.
#include <gtest/gtest.h>

#include <vector>

#include "business/rules/VerRegimeEleve.h"
#include "business/toolkit/Parcours.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tests/business/BaseCouranteEssai.h"

namespace RegimesTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerRegimeEleve;

class Regimes : public ::testing::Test {
 protected:
  void SetUp() override { V::Reinitialiser(); }
  void TearDown() override { V::Reinitialiser(); }
  Cardinal Regime(const String& ALibelle, bool AInternat, std::initializer_list<TypeGenreRepasEleve> ARepas) {
    return BaseCouranteEssai::Creer<TypeRegimeEleve>(B.Base->XiRegimeEleve, [&](TypeRegimeEleve& r) {
      r.LibelleLong = ALibelle;
      r.Internat = AInternat;
      r.GenreRegime = TypeRepasEleve();
      for (TypeGenreRepasEleve g : ARepas) r.GenreRegime.Include(g);
    });
  }
  Cardinal Eleve(Cardinal ARegime) {
    return BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve,
                                               [&](TypeEleve& e) { e.ScolariteActive.NumeroRegimeEleve = ARegime; });
  }
  BaseCouranteEssai B;
};

TEST_F(Regimes, GenresEtTextes) {
  using R = TypeGenreRepasEleve;
  const Cardinal interne = Regime(u"interne", true, {R::RepasMidi, R::RepasSoir});
  const Cardinal demi = Regime(u"Demi-pensionnaire", false, {R::RepasMidi});
  const Cardinal externe = Regime(u"Externe", false, {});
  Eleve(demi);
  EXPECT_EQ(TRegimeEleve::GetTableauArticleDPMidi(), (std::vector<Cardinal>{demi, interne}));  // long-label order
  EXPECT_TRUE(TRegimeEleve::EstUnRegimeDPSoir(interne));
  EXPECT_EQ(TRegimeEleve::GetTableauArticleInternat(), (std::vector<Cardinal>{interne}));
  EXPECT_FALSE(TRegimeEleve::EstUnRegimeInternat(999));
  EXPECT_TRUE(TRegimeEleve::UnEleveReferenceUnRegimeDPMidi());
  EXPECT_FALSE(TRegimeEleve::UnEleveReferenceUnRegimeInternat());
  EXPECT_FALSE(TRegimeEleve::ArticleReference(externe));
  EXPECT_EQ(V::StrCodeInternatRegime(interne), u"INT");
  EXPECT_EQ(V::StrCodeInternatRegime(0), u"");
  Parcours::Acceder(B.Base->XiRegimeEleve, interne);
  EXPECT_EQ(V::StrRegimeCourant(true), u"interne");  // "INTERNE" in any case
  Parcours::Acceder(B.Base->XiRegimeEleve, demi);
  EXPECT_EQ(V::StrRegimeCourant(true), u"");
  EXPECT_EQ(V::StrRegimeCourant(false), u"Demi-pensionnaire");
  TypeRegimeEleve r;
  B.Base->XiRegimeEleve->Lire(externe, r);
  EXPECT_EQ(V::IdentRegimeParLibelleLong(u"Externe"), r.Ident);
  EXPECT_EQ(V::IdentRegimeParLibelleLong(u"EXTERNE"), 0u);  // differs in case
}

TEST_F(Regimes, RegimesUtilisesSuiventLaBaseCourante) {
  const Cardinal demi = Regime(u"DP", false, {TypeGenreRepasEleve::RepasMidi});
  Eleve(demi);
  Eleve(0);
  V::CalculerRegimesUtilises(false);
  EXPECT_TRUE(V::RegimesUtilises().Contient(demi));
  EXPECT_TRUE(V::RegimesUtilises().Contient(0));
  // Another base becomes current: the set is refilled for it.
  Possede<TBaseXiVer> autre(Construire<TBaseXiVer>(0));
  B.Maj->MettreAJour(0, autre.get());
  V::CalculerRegimesUtilises(false);
  EXPECT_EQ(V::RegimesUtilises().Count(), 0);
  B.Maj->MettreAJour(0, B.Base.get());
  V::CalculerRegimesUtilises(false);
  EXPECT_EQ(V::RegimesUtilises().Count(), 2);
}

TEST_F(Regimes, TextesDesExamens) {
  const Cardinal e = BaseCouranteEssai::Creer<TypeExamenScolaire>(B.Base->XiExamenScolaire, [](TypeExamenScolaire& x) {
    x.OrigineCreation = TypeOrigineCreationExamenScolaire(3);
    x.LibelleCourt = u"Coll.";
    x.LibelleLong = u"Collège LV2";
    x.LibelleOption = u"Langue";
  });
  Parcours::Acceder(B.Base->XiExamenScolaire, e);
  EXPECT_EQ(VerExamenScolaire::StrSerieExamenCourant(false), u"Série Collège LV2 ou étrangère");
  EXPECT_EQ(VerExamenScolaire::StrSerieExamenCourant(true), u"Série Coll.");  // never with the foreign mention
  EXPECT_EQ(VerExamenScolaire::StrOptionExamenCourant(), u"Langue ou étrangère");
}

}  // namespace RegimesTest
