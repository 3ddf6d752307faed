// The timetable calculation settings and their block.
#include <gtest/gtest.h>

#include "database/blocks/NetParametresKel_Calculateur.h"
#include "database/parameters/ParametresKel_Calculateur.h"
#include "platform/rtl/Exception.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace ql::essai_jeux {
// The default grid: 10 sequences a day.
template <>
struct FabriqueJeu<TParametresCalculateur> {
  static TParametresCalculateur* Creer() {
    static const Possede<TParametresGrille> grille(Construire<TParametresGrille>());
    return Construire<TParametresCalculateur>(grille.get());
  }
};
}  // namespace ql::essai_jeux

namespace ParametresCalculateurTests {
using namespace ql::essai_jeux;
using J = TParametresCalculateur;
using M = TMethodesDiagnosticsANePasAppliquer;

TEST(ParametresCalculateur, SettersOrdersReplayBlockAndRollback) {
  VerifierJeu<J, TNetParametresCalculateur>({
      {"option", [](J& j) { j.SetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::CoursImpair, 12); }, 0, {u"GR", u"VL"}},
      {"multi-calculation end", [](J& j) { j.SetOptionMultiCalcul(9, 0, 40, 0); }, 1, {u"CR", u"FN"}},
      {"half-board grouping", [](J& j) { j.SetRegrouperAutourDemiPension(true); }, 2, {u""}},
      {"fortnights",
       [](J& j) {
         j.SetOptionsCalculQuinzaines(
             TypeOptionsCalculQuinzaines{TypeOptionCalculQuinzaines::oqMaxHoraireProfStrictChaqueQuinzaine});
       },
       3, {u""}},
      {"weights", [](J& j) { j.SetInfosPoids(100, 7, 0, 9); }, 5, {u"MAT", u"AM"}},
      {"days ignored", [](J& j) { j.SetJourneesAIgnorer(TypeJoursSemaine{TypeJourSemaine(3)}); }, 6, {u""}},
      {"half-board services", [](J& j) { j.SetRepartitionServicesDP(false); }, 7, {u""}},
      {"meetings", [](J& j) { j.SetRegroupementRencontres(TypeRegroupementRencontre{TypeElementRegroupementRencontre::rrProfs}); },
       8, {u""}},
      {"constraints", [](J& j) { j.SetMaxContraintesParRessource(4); }, 9, {u""}},
      {"diagnostics", [](J& j) { j.SetIndispANePasAppliquer(TypeDiagnostics{TypeDiagnostic::DiagRecreation}); }, 10,
       {u""}},
      {"relaxation", [](J& j) { j.SetAssouplissement(TypeGenreAssouplissement::aspPlageLibreGarantie, 0xFE000301u); },
       11, {u"GR", u"AC", u"NB", u"S2"}},
      {"violations", [](J& j) { j.SetViolationsActives(true); }, 12, {u""}},
      {"spread", [](J& j) { j.SetEtalerCoursSurSemaineOptim(true); }, 13, {u""}},
      {"thresholds", [](J& j) { j.SetAutoriserDepassementSeuils(true); }, 14, {u""}},
      {"priorities", [](J& j) { j.SetPrioritesOptimisation(TypeTypeOptim::ttoClasses, 0x000201u); }, 15,
       {u"GO", u"P1", u"P2", u"P3"}},
  });
}

TEST(ParametresCalculateur, DefaultsAndWhatTheResetKeeps) {
  BancJeu<J, TNetParametresCalculateur> b;
  J& j = *b.Jeu;
  EXPECT_EQ(j.GetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::DemiHeureStupide), 0);
  EXPECT_EQ(j.GetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::TrouQuinzaine), -30);
  EXPECT_EQ(j.GetInfosPoids().LimiteMax, 100u);
  EXPECT_EQ(j.GetRegroupementRencontres(),
            TypeRegroupementRencontre{TypeElementRegroupementRencontre::rrResponsables});
  for (TypeTypeOptim g : {TypeTypeOptim::ttoProfs, TypeTypeOptim::ttoClasses})
    EXPECT_EQ(j.GetPrioritesOptimisation(g), (TypeListePrioOptimisation{TypeChoixOptim::tcoDJLibres,
                                                                        TypeChoixOptim::tcoTrous,
                                                                        TypeChoixOptim::tcoIsoles}));
  j.SetOptionMultiCalcul(2, 1, 5, 1);
  j.SetIndispANePasAppliquer(TypeDiagnostics{TypeDiagnostic::DiagIndisponibiliteSoupleProf});
  j.SetAutoriserDepassementSeuils(true);
  j.SetMaxContraintesParRessource(3);
  j.InitialiserParDefaut();
  EXPECT_EQ(j.GetOptionMultiCalcul(2), (TypeOptionMultiCalcul{1, 5, 1}));
  EXPECT_TRUE(j.GetIndispANePasAppliquer().Contains(TypeDiagnostic::DiagIndisponibiliteSoupleProf));
  EXPECT_TRUE(j.GetAutoriserDepassementSeuils());
  EXPECT_EQ(j.GetMaxContraintesParRessource(), 0u);
  // Equal start, end and step: nothing.
  const std::size_t ordres = b.P->Ordres.size();
  j.SetOptionMultiCalcul(2, 1, 5, 1);
  EXPECT_EQ(b.P->Ordres.size(), ordres);
}

TEST(ParametresCalculateur, DiagnosticsStoredForm) {
  EXPECT_EQ(M::EnsembleEnInt64(TypeDiagnostics{TypeDiagnostic::DiagRecreation, TypeDiagnostic::DiagVoeuCours}), 16);
  EXPECT_EQ(M::EnsembleEnInt64(TypeDiagnostics{TypeDiagnostic::DiagIndisponibiliteSoupleClasse,
                                               TypeDiagnostic::DiagIndisponibiliteSoupleCours}),
            9);
  EXPECT_EQ(M::Int64EnEnsemble(16), TypeDiagnostics{TypeDiagnostic::DiagRecreation});
  EXPECT_EQ(M::Int64EnEnsemble(0x7FFFFFFFFFFFFFE2), TypeDiagnostics{TypeDiagnostic::DiagIndisponibiliteSoupleProf});
  EXPECT_TRUE(M::CheckValue(31));
  EXPECT_FALSE(M::CheckValue(32));
  EXPECT_FALSE(M::CheckValue(-1));
}

TEST(ParametresCalculateur, SpreadingCoursesOverTheWeek) {
  BancJeu<J, TNetParametresCalculateur> b;
  b.Jeu->SetEtalerCoursSurSemaineAuto(true);
  EXPECT_EQ(b.Jeu->GetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::Regroupement), -10);
  EXPECT_EQ(b.Jeu->GetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::JourneeLibre), -50);
  b.Jeu->SetEtalerCoursSurSemaineAuto(false);
  EXPECT_EQ(b.Jeu->GetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::Regroupement), 30);
  EXPECT_EQ(b.Jeu->GetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::JourneeLibre), 50);
  // The classes flag changes nothing: the teachers' choice decides.
  for (bool classes : {false, true}) {
    b.Jeu->SetEtalerCoursSurSemaineAuto(true, classes);
    EXPECT_EQ(b.Jeu->GetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::Regroupement), -10);
    b.Jeu->SetEtalerCoursSurSemaineAuto(false, classes);
    EXPECT_EQ(b.Jeu->GetOptionCalcul(Type_ParametresCalculateur::TypeGenreOption::JourneeLibre), 50);
  }
}

TEST(ParametresCalculateur, ReplayedValuesOutOfRangeAreRefused) {
  BancJeu<J, TNetParametresCalculateur> b;
  const auto appliquer = [&](Integer id, TableauParametres valeurs) {
    TDictionnaireParametres d;
    Remplir(d, valeurs);
    b.Jeu->AppliquerParametre(id, d);
  };
  const auto C = [](Cardinal v, const char16_t* n) { return TParametresBase::CreerParametre(v, n); };
  const auto I = [](Integer v, const char16_t* n) { return TParametresBase::CreerParametre(v, n); };
  EXPECT_THROW(appliquer(0, {C(11, u"GR"), I(1, u"VL")}), ERangeError);
  EXPECT_THROW(appliquer(1, {I(10, u"CR"), I(1, u"DB")}), ERangeError);
  EXPECT_THROW(appliquer(1, {I(0, u"CR")}), ERangeError);
  EXPECT_THROW(appliquer(11, {C(11, u"GR")}), ERangeError);
  EXPECT_THROW(appliquer(11, {C(0, u"GR"), I(256, u"NB")}), ERangeError);
  EXPECT_THROW(appliquer(11, {C(0, u"GR"), I(-129, u"S1")}), ERangeError);
  EXPECT_THROW(appliquer(15, {I(2, u"GO")}), ERangeError);
  EXPECT_THROW(appliquer(15, {I(0, u"GO"), I(4, u"P2")}), ERangeError);
  EXPECT_THROW(b.Jeu->SetPrioritesOptimisation(TypeTypeOptim::ttoProfs, 0x040000), ERangeError);
  EXPECT_ANY_THROW(appliquer(0, {C(1, u"GR")}));  // no value
  appliquer(4, {});
  appliquer(16, {});
  appliquer(11, {C(1, u"GR"), I(-128, u"S1")});
  EXPECT_EQ(b.Jeu->GetAssouplissement(TypeGenreAssouplissement::aspMaxHoraireClasse).Seuil1, -128);
  EXPECT_EQ(b.P->Ordres.size(), 1u);
}

Octets I32(std::int32_t v) { return U32(std::uint32_t(v)); }

TEST(ParametresCalculateur, BlockBytes) {
  BancJeu<J, TNetParametresCalculateur> b;
  b.Jeu->SetAssouplissement(TypeGenreAssouplissement::aspJoursEcourtesGarantisClasse, 0x80FF0501u);
  b.Jeu->SetIndispANePasAppliquer(TypeDiagnostics{TypeDiagnostic::DiagIndisponibiliteSoupleSalle});
  Octets attendu = Chaine("CALC");
  for (int v : {10, 30, -10, -10, 0, 50, 15, 30, -20, -70, -30}) attendu += I32(v);
  attendu += Octets(9 * 12, '\0');                             // multi-calculation
  attendu += Bool(false) + U32(0) + U32(100) + U32(0) + U32(0) + U32(0) + U32(0) + Bool(true) + U32(2) + U32(0);
  attendu += Octets(10 * 4, '\0') + Octets{'\1', '\5', '\xFF', '\x80'};  // relaxations
  attendu += U32(4) + U32(0);                                   // diagnostics, 64 bits
  attendu += Bool(false) + Bool(false) + Bool(false) + Octets{'\0', '\1', '\2', '\0', '\1', '\2'};
  EXPECT_EQ(b.Bloc(), attendu);
  // No section marks: a block cut short is a read error.
  BancJeu<J, TNetParametresCalculateur> court;
  EXPECT_ANY_THROW(LireBloc(*court.Net, attendu.substr(0, attendu.size() - 1)));
}

}  // namespace ParametresCalculateurTests
