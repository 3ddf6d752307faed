#include "tables/types/Type_AutorisationModeEnseignant.h"

#include <gtest/gtest.h>

namespace ql {
namespace Type_AutorisationModeEnseignantTest {

using namespace Type_AutorisationModeEnseignant;

TEST(AutorisationModeEnseignant, StagesDesFormesAnciennes) {
  TypeNetAutorisationStageVERAvant11 v11{};
  v11.ConsulterStage = true;
  v11.SaisieEntreprise = true;
  TypeAutorisationStage s;
  ConvertirAutorisationStageVERAvant11(v11, s);
  EXPECT_TRUE(s.LimiterConsultEleves && s.LimiterSaisieEleves && s.SaisieEntreprise);
  EXPECT_FALSE(s.LimiterSaisieClasse || s.ModifierConvention || s.AccesSession);

  TypeNetAutorisationStageVERAvant12 v12{};
  v12.ConsulterStage = true;
  ConvertirAutorisationStageVERAvant12(v12, s);
  EXPECT_TRUE(s.LimiterConsultEleves && s.LimiterSaisieClasse);
  EXPECT_FALSE(bool(s.LimiterSaisieEleves));

  TypeNetAutorisationStageVERAvant20 v20{};
  v20.LimiterConsultEleves = true;  // stored limits give way to ConsulterStage
  v20.LimiterSaisieEleves = true;
  v20.PublipostageAbsence = true;
  ConvertirAutorisationStageVERAvant20(v20, s);
  EXPECT_FALSE(s.LimiterConsultEleves || s.LimiterSaisieClasse);
  EXPECT_TRUE(s.LimiterSaisieEleves && s.PublipostageAbsence);
}

TEST(AutorisationModeEnseignant, AbsencesEtCompetencesDesFormesAnciennes) {
  TypeNetAutorisationAbsenceVERAvant11 a11{};
  a11.NbSemainesAvant = 3;
  a11.SaisirAbsenceDuJour = true;
  a11.SaisieAbsenceOuverte = true;
  TypeAutorisationAbsence a;
  ConvertirAutorisationAbsenceVERAvant11(a11, a);
  // Packed fields are compared by value (+): a reference to one would be misaligned.
  EXPECT_EQ(+a.NbSemainesAvant, 3u);
  EXPECT_TRUE(a.AutoriserSaisie && a.SaisieAbsenceOuverte);
  EXPECT_EQ(+a.SaisieNbJoursAvant, 1u);
  a11.SaisirAbsenceDuJour = false;
  ConvertirAutorisationAbsenceVERAvant11(a11, a);
  EXPECT_EQ(+a.SaisieNbJoursAvant, 0u);

  TypeNetAutorisationCompetenceTYMAvant20 c20{};
  c20.SaisirCompetences = true;
  c20.SaisirGrille = true;
  TypeAutorisationCompetence c;
  ConvertirAutorisationCompetenceTYMAvant20(c20, c);
  EXPECT_TRUE(c.SaisirCompetences && c.SaisirPilierPerso && c.SaisirEvaluations);
  EXPECT_FALSE(c.CreerGrille || c.ModifierGrille);

  TypeNetAutorisationCahierDeTexteVERAvant11 t11{};
  t11.TailleMaxDocJoint = 4000;
  t11.JoindreDocument = true;
  TypeAutorisationCahierDeTexte t;
  ConvertirAutorisationCahierDeTexteVERAvant11(t11, t);
  EXPECT_EQ(+t.TailleMaxDocJoint, 4000);
  EXPECT_TRUE(bool(t.JoindreDocument));
}

TEST(AutorisationModeEnseignant, ModeEnseignantDesFormesAnciennes) {
  TypeAutorisationModeEnseignant m;
  const auto verifierCommun = [&](const char* forme) {
    EXPECT_TRUE(bool(m.AccesExportICAL)) << forme;
    EXPECT_FALSE(bool(m.AccesSimulation)) << forme;
    EXPECT_TRUE(bool(m.AccesTrombinoProf)) << forme;  // copied by name
  };

  TypeNetAutorisationModeEnseignantAvant21 avant21{};
  avant21.AccesTrombinoProf = true;
  avant21.ModifierFicheProf = true;
  avant21.AutAbsence.NbSemainesApres = 9;
  ConvertirAutorisationModeEnseignantAvant21(avant21, m);
  verifierCommun("Avant21");
  EXPECT_TRUE(bool(m.ModifierFicheProf));
  EXPECT_EQ(+m.AutAbsence.NbSemainesApres, 9u);

  TypeNetAutorisationModeEnseignantTYMAvant20 tym{};
  tym.AccesTrombinoProf = true;
  tym.ModifierFicheProf = true;
  tym.AutStage.ConsulterStage = true;
  ConvertirAutorisationModeEnseignantTYMAvant20(tym, m);
  verifierCommun("TYMAvant20");
  EXPECT_FALSE(bool(m.ModifierFicheProf));
  EXPECT_TRUE(bool(m.AutStage.LimiterConsultEleves));

  TypeNetAutorisationModeEnseignantVERAvant20 ver20{};
  ver20.AccesTrombinoProf = true;
  ver20.AccesExportICAL = false;
  ver20.AutCompetence.ValiderPalier = true;
  ConvertirAutorisationModeEnseignantVERAvant20(ver20, m);
  verifierCommun("VERAvant20");
  EXPECT_TRUE(bool(m.AutCompetence.ValiderPalier));

  TypeNetAutorisationModeEnseignantVERAvant12 ver12{};
  ver12.AccesTrombinoProf = true;
  ver12.SaisirB2i = true;
  ver12.AutCompetence.SaisirPilier4 = false;
  ver12.AutAbsence.SaisieSimplifiee = true;
  ConvertirAutorisationModeEnseignantVERAvant12(ver12, m);
  verifierCommun("VERAvant12");
  EXPECT_TRUE(bool(m.AutCompetence.SaisirPilier4));
  EXPECT_TRUE(bool(m.AutAbsence.SaisieSimplifiee));
  EXPECT_FALSE(bool(m.ModifierFicheProf));

  TypeNetAutorisationModeEnseignantVERAvant11 ver11{};
  ver11.AccesTrombinoProf = true;
  ver11.SaisirNiveauA2 = true;
  ver11.AutStage.ConsulterStage = true;
  ver11.AutCahierDeTexte.TailleMaxDocJoint = 2500;
  ConvertirAutorisationModeEnseignantVERAvant11(ver11, m);
  verifierCommun("VERAvant11");
  EXPECT_TRUE(bool(m.AutCompetence.SaisirNiveauA2));
  EXPECT_FALSE(m.AutCompetence.SaisirPilier4 || m.AutCompetence.SaisirCompetences);
  EXPECT_TRUE(m.AutStage.LimiterSaisieEleves && !m.AutStage.LimiterSaisieClasse);
  EXPECT_EQ(+m.AutCahierDeTexte.TailleMaxDocJoint, 2500);
}

}  // namespace Type_AutorisationModeEnseignantTest
}  // namespace ql
