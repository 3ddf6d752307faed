// The parameter sets a school base's tables object makes, and their reset.
#include <gtest/gtest.h>

#include "database/parameters/ParametresKel_Calculateur.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_Libelle.h"
#include "database/parameters/ParametresKel_Site.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "engine/base/NetBaseKel.h"
#include "engine/base/NetParametresBase.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/core/Type_Version.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"

using namespace ql;

namespace BaseXiKelTests {

class TBaseXiKelEssai : public TBaseXiKel {
  QL_CLASS(TBaseXiKelEssai, TBaseXiKel)

 public:
  TBaseXiKelEssai() : TBaseXiKel(0) {}
  void CreerTables() override {}
};

TEST(BaseXiKel, TheTwentyTwoSetsInTheBaseOrder) {
  Possede<TBaseXiKelEssai> t(Construire<TBaseXiKelEssai>());
  const std::vector<std::string> attendu = {
      "TParametresAbsenceEleve", "TParametresBrevet",       "TParametresContact",       "TParametresDEP",
      "TParametresExportNotanet", "TParametresGEP",         "TParametresGrille",        "TParametresAnnee",
      "TParametresCalculateur",  "TParametresConfiguration", "TParametresIdentite",     "TParametresImpression",
      "TParametresLibelle",      "TParametresMonoposte",    "TParametresNotation",      "TParametresPrevisionnel",
      "TParametresQuillary",     "TParametresPropriete",    "TParametresRessources",    "TParametresSite",
      "TParametresStatistiques", "TParametresTachesAuto"};
  std::vector<std::string> classes;
  for (Integer i = 0; i < t->NombreParametres(); ++i)
    classes.emplace_back(t->GetParametresParIndice(i)->ClassType()->Nom);
  EXPECT_EQ(classes, attendu);
  // Each member is the registered set; the sets built over another get the base's own.
  EXPECT_EQ(static_cast<TParametresBase*>(t->ParametresGrille), t->GetParametresParIndice(6));
  EXPECT_EQ(static_cast<TParametresBase*>(t->ParametresTachesAuto), t->GetParametresParIndice(21));
  EXPECT_EQ(t->ParametresGrille->GetPublisher(), &t->GetPublisher());
}

TEST(BaseXiKel, ResetFollowsTheGrid) {
  Possede<TBaseXiKelEssai> t(Construire<TBaseXiKelEssai>());
  t->Reinitialiser();
  // The default grid: 2 places per sequence, 10 sequences a day.
  EXPECT_EQ(t->ParametresLibelle->GetLibellesHoraires()[TypePositionPlage::H_Debut].size(), 21u);
  EXPECT_EQ(t->ParametresCalculateur->GetInfosPoids().LimiteMax, 100u);
  EXPECT_EQ(t->ParametresSite->GetPositionPause(2), 10u);  // the middle of a 20-place day
  // A grid changed since: the reset gives the default definition back to the grid first.
  t->ParametresGrille->SetSequencesParJour(4);
  t->ParametresSite->SetPositionPause(2, 3);
  t->Reinitialiser();
  EXPECT_EQ(t->ParametresGrille->SequencesParJour(), 10u);
  EXPECT_EQ(t->ParametresSite->GetPositionPause(2), 10u);
  EXPECT_EQ(t->ParametresLibelle->GetSequences().size(), 10u);
}

}  // namespace BaseXiKelTests

namespace BaseXiKelTests {

TEST(BaseXiKel, ASchoolBaseMakesTheBlockOfEachOfItsSets) {
  Possede<TBaseXiKelEssai> tables(Construire<TBaseXiKelEssai>());
  {
    Possede<TNetBaseKel> base(Construire<TNetBaseKel>(0, nullptr, nullptr, nullptr, nullptr, 0, tables.get()));
    base->SetVersionDonnees(Type_Version::FabriqueVersion({21, 0, 0, 0}, u""), true);
    for (const char16_t* tag : {u"PROP", u"LIBL", u"PCF", u"MON", u"PTA", u"PID", u"IMP", u"SIT", u"CALC", u"PGEP",
                                u"STAT", u"ABS", u"BRE", u"EXP", u"DEP", u"CTCT", u"PRV", u"RESS", u"NOT", u"GRL", u"ANNEE"}) {
      SCOPED_TRACE(StringToUtf8(tag));
      TNetParametresBase* bloc = base->GetNetParametres(tag);
      ASSERT_NE(bloc, nullptr);
      EXPECT_NE(bloc->GetParametres(), nullptr);
    }
    EXPECT_EQ(base->GetNetParametres(u"LIBL")->GetParametres(), static_cast<TParametresBase*>(tables->ParametresLibelle));
  }
}

}  // namespace BaseXiKelTests
