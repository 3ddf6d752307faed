// The assignment service: creation with its bindings (arrays checked first), unique creation
// moments without waiting, the scale, date, coefficient and settings changes, the deletion with
// its bindings and grades, and the all-or-nothing check of its transactional operations.
#include <gtest/gtest.h>

#include <vector>

#include "database/services/ServiceKel_Devoir.h"
#include "database/services/ServiceKel_NoteDEleve.h"
#include "database/services/ServiceKel_RelationDevoirService.h"
#include "database/services/ServiceKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "platform/rtl/BoucleEvenements.h"
#include "services/impl/ImplServiceKel_RelationDevoirService.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationProfMetaMatiere.h"
#include "tests/services/ServicesEssai.h"

namespace ql {
namespace ImplServiceKel_DevoirTests {

using namespace essai_services;

class TRelationDevoirServiceDefaillante : public TDefaillant<TServiceRelationDevoirService> {
 public:
  using TDefaillant<TServiceRelationDevoirService>::TDefaillant;
  void AffecterDevoirAuService(Cardinal D, Cardinal S, Cardinal P1, Cardinal P2, Cardinal& ANumeroCree) override {
    Appel();
    TServiceRelationDevoirService::AffecterDevoirAuService(D, S, P1, P2, ANumeroCree);
  }
  IPtr<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(TOpenArray<Cardinal> S, Cardinal D,
                                                            TOpenArray<Cardinal> P1, TOpenArray<Cardinal> P2,
                                                            TypeOptionOperationTableau O) override {
    Appel();
    return TServiceRelationDevoirService::ModifierPeriodesDuDevoirNumeroPourTableau(S, D, P1, P2, O);
  }
  void Supprimer(Cardinal ANumero) override {
    Appel();
    TServiceRelationDevoirService::Supprimer(ANumero);
  }
};

struct Ecole {
  Ecole() {
    const Cardinal niveau = B.Niveau(u"3E");
    const Cardinal meta = B.MetaMatiere(u"FR");
    Professeur = B.Professeur(u"Durand");
    Classe = B.Classe(u"3A", niveau);
    Service = B.ServiceDeClasse(B.Matiere(u"FRAN", meta), Classe, Professeur);
    Service2 = B.ServiceDeClasse(B.Matiere(u"LATIN", meta), B.Classe(u"3B", niveau), Professeur);
    T1 = B.Periode(u"Trimestre 1");
    T2 = B.Periode(u"Trimestre 2");
    for (const char16_t* nom : {u"Alice", u"Bruno", u"Chloé"}) Eleves.push_back(B.Eleve(nom));
  }
  Cardinal Creer(std::vector<Cardinal> AServices, std::vector<Cardinal> AP1, std::vector<Cardinal> AP2,
                 Cardinal ANombre, Word ACoefficient = 256) {
    Cardinal cree = 0;
    B.Service<IServiceDevoir>()->Creer(Service, TDateTime(45200.0), ACoefficient, false, false, false, u"DS",
                                       Note(20), false, TDateTime(45210.0), ANombre,
                                       TOpenArray<Cardinal>(AServices.data(), AServices.size()),
                                       TOpenArray<Cardinal>(AP1.data(), AP1.size()),
                                       TOpenArray<Cardinal>(AP2.data(), AP2.size()), cree);
    return cree;
  }
  TypeDevoir Lire(Cardinal ADevoir) const {
    TypeDevoir d;
    B.Base->XiDevoir->LireVerifie(ADevoir, d);
    return d;
  }
  Cardinal Noter(Cardinal ADevoir, std::size_t AEleve, TypeNote ANote) {
    Cardinal cree = 0;
    B.Service<IServiceNoteDEleve>()->Creer(ANote, Eleves.at(AEleve), ADevoir, true, cree);
    return cree;
  }

  BaseServicesEssai B;
  Cardinal Professeur, Classe, Service, Service2, T1, T2;
  std::vector<Cardinal> Eleves;
};

TEST(ServiceDevoir, CreationBindsTheServicesAndStartsWithoutAverage) {
  Ecole e;
  const Cardinal d = e.Creer({e.Service, e.Service2}, {e.T1, e.T2}, {e.T2, 0}, 2);
  const TypeDevoir devoir = e.Lire(d);
  EXPECT_EQ(devoir.Moyenne, NoteVideEssai);
  EXPECT_EQ(devoir.Commentaire, u"DS");
  EXPECT_EQ(devoir.DatePublication.Valeur, 45210.0);
  const std::vector<Cardinal> relations = e.B.Base->XiRelationDevoirService->ListeParDevoir(d);
  ASSERT_EQ(relations.size(), 2u);
  TypeRelationDevoirService r;
  e.B.Base->XiRelationDevoirService->LireVerifie(e.B.Base->XiRelationDevoirService->ChercherParDevoirService(d, e.Service2), r);
  EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, e.T2);
  EXPECT_EQ(r.NumeroPeriodeNotationSecondaire, 0u);
}

TEST(ServiceDevoir, ArraysShorterThanTheCountAreRefusedBeforeAnyWrite) {
  Ecole e;
  const std::vector<std::size_t> avant = e.B.Empreintes();
  for (const auto& [s, p1, p2] : {std::tuple<std::vector<Cardinal>, std::vector<Cardinal>, std::vector<Cardinal>>{
                                      {e.Service}, {e.T1, e.T1}, {0, 0}},
                                  {{e.Service, e.Service2}, {e.T1}, {0, 0}},
                                  {{e.Service, e.Service2}, {e.T1, e.T1}, {0}}}) {
    try {
      e.Creer(s, p1, p2, 2);
      ADD_FAILURE();
    } catch (const ERangeError& x) {
      EXPECT_EQ(x.Message(), u"Valeur hors limites");
    }
  }
  EXPECT_EQ(e.B.Empreintes(), avant);
}

TEST(ServiceDevoir, CreationMomentsAreUniqueWithoutWaitingForTheClock) {
  Ecole e;
  // A loop whose clock stands still: the moments must move on without it.
  TBoucleEvenementsManuelle boucle;
  boucle.DefinirHeure(TDateTime(45200.25));
  TBoucleEvenements* ancienne = BoucleEvenements::Definir(&boucle);
  std::vector<Cardinal> devoirs;
  for (int i = 0; i < 3; ++i) {
    Cardinal cree = 0;
    e.B.Service<IServiceDevoir>()->CreerSimple(e.Service, TDateTime(45200.0), 256, false, false, false, u"", Note(20),
                                               false, TDateTime(45200.0), cree);
    devoirs.push_back(cree);
  }
  BoucleEvenements::Definir(ancienne);
  const Double ms = 1.0 / (24.0 * 60 * 60 * 1000);
  EXPECT_EQ(e.Lire(devoirs[0]).DateCreation.Valeur, 45200.25);
  EXPECT_DOUBLE_EQ(e.Lire(devoirs[1]).DateCreation.Valeur, 45200.25 + ms);
  EXPECT_DOUBLE_EQ(e.Lire(devoirs[2]).DateCreation.Valeur, 45200.25 + 2 * ms);
}

TEST(ServiceDevoir, ScaleDateAndCoefficient) {
  Ecole e;
  const Cardinal d = e.Creer({e.Service}, {e.T1}, {0}, 1);
  const Cardinal a = e.Noter(d, 0, Note(17, 50));
  const Cardinal b = e.Noter(d, 1, Note(12));
  const Cardinal c = e.Noter(d, 2, NoteAbs);
  const auto devoirs = e.B.Service<IServiceDevoir>();
  const TypeNote moyenne = e.Lire(d).Moyenne;
  devoirs->ModifierBareme(d, Note(15));
  auto note = [&](Cardinal n) {
    TypeNoteDEleve g;
    e.B.Base->XiNoteDEleve->LireVerifie(n, g);
    return g.Note;
  };
  EXPECT_EQ(note(a), Note(15));
  EXPECT_EQ(note(b), Note(12));
  EXPECT_EQ(note(c), NoteAbs);
  EXPECT_EQ(e.Lire(d).Bareme, Note(15));
  EXPECT_EQ(e.Lire(d).Moyenne, moyenne);

  devoirs->ModifierDate(d, TDateTime(45220.0));
  EXPECT_EQ(e.Lire(d).DatePublication.Valeur, 45220.0);
  devoirs->ModifierDate(d, TDateTime(45205.0));
  EXPECT_EQ(e.Lire(d).DatePublication.Valeur, 45220.0);

  // The totals follow the coefficient; a locked assignment keeps its coefficient and succeeds.
  devoirs->CalculerMoyenneEtEcartType(d);
  const auto relation = [&] {
    TypeRelationProfMetaMatiere r{};
    for (const Cardinal n : e.B.Base->XiRelationProfMetaMatiere->ListeParProfesseur(e.Professeur))
      e.B.Base->XiRelationProfMetaMatiere->LireVerifie(n, r);
    return r;
  };
  EXPECT_EQ(relation().Moyennes, Note(13, 50));
  devoirs->ModifierCoefficient(d, Note(3));
  EXPECT_EQ(e.Lire(d).Coefficient, Note(3));
  EXPECT_EQ(relation().Moyennes, ComposerValeurNote(40, 50));
  EXPECT_EQ(relation().Coefficients, Note(3));
  devoirs->ModifierVerrouillage(d, true);
  EXPECT_NO_THROW(devoirs->ModifierCoefficient(d, Note(1)));
  EXPECT_EQ(e.Lire(d).Coefficient, Note(3));
  EXPECT_EQ(relation().Coefficients, Note(3));
  // Unlocked, but its period closed for grading in the service's class: the same.
  devoirs->ModifierVerrouillage(d, false);
  Cardinal periodeClasse = 0;
  e.B.Base->XiBulletin->SuspendreVerifications(true);
  e.B.Base->XiRelationPeriodeNotationClasse->SuspendreVerifications(true);
  const auto relations = e.B.Service<IServiceRelationPeriodeNotationClasse>();
  relations->Creer(e.T1, e.Classe, periodeClasse);
  e.B.Base->XiRelationPeriodeNotationService->SuspendreVerifications(true);
  BaseServicesEssai::Creer<TypeRelationPeriodeNotationService>(e.B.Base->XiRelationPeriodeNotationService,
                                                               [&](TypeRelationPeriodeNotationService& r) {
                                                                 r.NumeroService = e.Service;
                                                                 r.NumeroPeriodeNotation = e.T1;
                                                                 r.PeriodeActive = true;
                                                               });
  relations->ModifierNoteCloture(periodeClasse, true);
  devoirs->ModifierCoefficient(d, Note(1));
  EXPECT_EQ(e.Lire(d).Coefficient, Note(3));
  relations->ModifierNoteCloture(periodeClasse, false);
  devoirs->ModifierCoefficient(d, Note(1));
  EXPECT_EQ(e.Lire(d).Coefficient, Note(1));
  EXPECT_EQ(relation().Coefficients, Note(1));
}

TEST(ServiceDevoir, SettingsDialogAppliesEverythingOrNothing) {
  Ecole e;
  const Cardinal d = e.Creer({e.Service}, {e.T1}, {0}, 1);
  e.Noter(d, 0, Note(18));
  const Cardinal services[] = {e.Service}, p1[] = {e.T2}, p2[] = {e.T1};
  auto appliquer = [&] {
    e.B.Service<IServiceDevoir>()->ModifierParametrage(d, TDateTime(45230.0), Note(2), false, true, false, u"Bilan",
                                                      Note(16), true, TDateTime(45225.0),
                                                      TOpenArray<Cardinal>(services, 1), TOpenArray<Cardinal>(p1, 1),
                                                      TOpenArray<Cardinal>(p2, 1));
  };
  TDefaillance defaillance;
  e.B.Recenser<TRelationDevoirServiceDefaillante>(defaillance);
  e.B.VerifierToutOuRien(defaillance, 1, appliquer);
  appliquer();
  const TypeDevoir devoir = e.Lire(d);
  EXPECT_EQ(devoir.Coefficient, Note(2));
  EXPECT_TRUE(devoir.Facultatif);
  EXPECT_EQ(devoir.Commentaire, u"Bilan");
  EXPECT_EQ(devoir.Bareme, Note(16));
  EXPECT_EQ(devoir.DatePublication.Valeur, 45225.0);  // the publication date is set last
  EXPECT_EQ(devoir.Moyenne, Note(16));
  TypeRelationDevoirService r;
  e.B.Base->XiRelationDevoirService->LireVerifie(e.B.Base->XiRelationDevoirService->ChercherParDevoirService(d, e.Service), r);
  EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, e.T2);
  EXPECT_EQ(r.NumeroPeriodeNotationSecondaire, e.T1);
}

TEST(ServiceDevoir, DeletionTakesBindingsAndGradesAndIsAllOrNothing) {
  Ecole e;
  const Cardinal d = e.Creer({e.Service, e.Service2}, {e.T1, e.T1}, {0, 0}, 2);
  e.Noter(d, 0, Note(11));
  e.Noter(d, 1, Note(13));
  TDefaillance defaillance;
  e.B.Recenser<TRelationDevoirServiceDefaillante>(defaillance);
  for (const Integer rang : {1, 2}) e.B.VerifierToutOuRien(defaillance, rang, [&] { e.B.Service<IServiceDevoir>()->Supprimer(d); });
  e.B.VerifierToutOuRien(defaillance, 1, [&] { e.Creer({e.Service, e.Service2}, {e.T1, e.T1}, {0, 0}, 2); });
  e.B.Service<IServiceDevoir>()->Supprimer(d);
  EXPECT_FALSE(e.B.Base->XiDevoir->ArticleExiste(d));
  EXPECT_TRUE(e.B.Base->XiRelationDevoirService->ListeParDevoir(d).empty());
  EXPECT_TRUE(e.B.Base->XiNoteDEleve->ListeParDevoir(d).empty());
  EXPECT_THROW(e.B.Service<IServiceDevoir>()->Supprimer(d), EExceptionArticleInexistant);
}

}  // namespace ImplServiceKel_DevoirTests
}  // namespace ql
