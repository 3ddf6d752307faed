// The assignment - service bindings: checks, the two periods' rules, the array form that counts
// no success, and the deletion that takes the grades of the pupils who were in the service's
// class on the assignment's date.
#include <gtest/gtest.h>

#include <vector>

#include "database/services/ServiceKel_Devoir.h"
#include "database/services/ServiceKel_NoteDEleve.h"
#include "database/services/ServiceKel_RelationDevoirService.h"
#include "services/impl/ImplServiceKel_NoteDEleve.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tests/services/ServicesEssai.h"

namespace ql {
namespace ImplServiceKel_RelationDevoirServiceTests {

using namespace essai_services;
using O = TypeOptionOperationTableau;

class TNoteDEleveDefaillante : public TDefaillant<TServiceNoteDEleve> {
 public:
  using TDefaillant<TServiceNoteDEleve>::TDefaillant;
  void Supprimer(Cardinal ANumero, bool AMAJ) override {
    Appel();
    TServiceNoteDEleve::Supprimer(ANumero, AMAJ);
  }
};

struct Ecole {
  Ecole() {
    const Cardinal niveau = B.Niveau(u"5E");
    const Cardinal matiere = B.Matiere(u"HG", B.MetaMatiere(u"HG"));
    const Cardinal prof = B.Professeur(u"Petit");
    ClasseA = B.Classe(u"5A", niveau);
    ClasseB = B.Classe(u"5B", niveau);
    ServiceA = B.ServiceDeClasse(matiere, ClasseA, prof);
    ServiceB = B.ServiceDeClasse(matiere, ClasseB, prof);
    T1 = B.Periode(u"Trimestre 1");
    T2 = B.Periode(u"Trimestre 2");
    T3 = B.Periode(u"Trimestre 3");
    B.Base->XiRelationRessourceEleve->SuspendreVerifications(true);
    const Cardinal s[] = {ServiceA, ServiceB}, p1[] = {T1, T1}, p2[] = {0, 0};
    B.Service<IServiceDevoir>()->Creer(ServiceA, TDateTime(45300.0), 256, false, false, false, u"", Note(20), false,
                                       TDateTime(45300.0), 2, TOpenArray<Cardinal>(s, 2), TOpenArray<Cardinal>(p1, 2),
                                       TOpenArray<Cardinal>(p2, 2), Devoir);
    RelationA = Relations()->ChercherParDevoirService(Devoir, ServiceA);
    RelationB = Relations()->ChercherParDevoirService(Devoir, ServiceB);
  }
  TXiRelationDevoirService* Relations() const { return B.Base->XiRelationDevoirService; }
  TypeRelationDevoirService Lire(Cardinal ARelation) const {
    TypeRelationDevoirService r;
    Relations()->LireVerifie(ARelation, r);
    return r;
  }
  // A pupil in the class between the two dates, with a grade in the assignment.
  Cardinal EleveNote(Cardinal AClasse, Double ADebut, Double AFin, TypeNote ANote) {
    const Cardinal eleve = B.Eleve(u"Eleve" + IntToStr(Integer(++Compteur)));
    BaseServicesEssai::Creer<TypeRelationRessourceEleve>(B.Base->XiRelationRessourceEleve,
                                                         [&](TypeRelationRessourceEleve& r) {
                                                           r.GenreRessource = TypeGenreRessource::Classe;
                                                           r.NumeroRessource = AClasse;
                                                           r.NumeroEleve = eleve;
                                                           r.DateDebut = TDateTime(ADebut);
                                                           r.DateFin = TDateTime(AFin);
                                                         });
    Cardinal note = 0;
    B.Service<IServiceNoteDEleve>()->Creer(ANote, eleve, Devoir, true, note);
    return note;
  }

  BaseServicesEssai B;
  Cardinal ClasseA, ClasseB, ServiceA, ServiceB, T1, T2, T3, Devoir = 0, RelationA, RelationB;
  Integer Compteur = 0;
};

TEST(ServiceRelationDevoirService, CreationChecksEveryRecordButAllowsNoSecondaryPeriod) {
  Ecole e;
  const auto service = e.B.Service<IServiceRelationDevoirService>();
  const std::vector<std::size_t> avant = e.B.Empreintes();
  Cardinal cree = 0;
  for (const auto& [d, s, p1, p2] : {std::tuple<Cardinal, Cardinal, Cardinal, Cardinal>{0, e.ServiceA, e.T1, 0},
                                     {e.Devoir, 0, e.T1, 0},
                                     {e.Devoir, e.ServiceA, 0, 0},
                                     {e.Devoir, e.ServiceA, e.T1, 99}})
    EXPECT_THROW(service->AffecterDevoirAuService(d, s, p1, p2, cree), EExceptionArticleInexistant);
  EXPECT_EQ(e.B.Empreintes(), avant);
  EXPECT_EQ(e.Lire(e.RelationB).NumeroPeriodeNotationSecondaire, 0u);
}

TEST(ServiceRelationDevoirService, TheTwoPeriodsNeverMeet) {
  Ecole e;
  const auto service = e.B.Service<IServiceRelationDevoirService>();
  service->ModifierPeriodeSecondaire(e.RelationA, e.T2);
  service->ModifierPeriodeSecondaire(e.RelationA, e.T1);  // the main period: nothing written
  EXPECT_EQ(e.Lire(e.RelationA).NumeroPeriodeNotationSecondaire, e.T2);
  service->ModifierPeriodePrincipale(e.RelationA, e.T2);  // the secondary one: it goes
  EXPECT_EQ(e.Lire(e.RelationA).NumeroPeriodeNotationPrincipale, e.T2);
  EXPECT_EQ(e.Lire(e.RelationA).NumeroPeriodeNotationSecondaire, 0u);
  EXPECT_THROW(service->ModifierPeriodePrincipale(e.RelationA, 0), EExceptionArticleInexistant);
  EXPECT_NO_THROW(service->ModifierPeriodeSecondaire(e.RelationA, 0));
}

TEST(ServiceRelationDevoirService, PeriodsOfTheAssignmentPerServiceCountNoSuccess) {
  Ecole e;
  const auto service = e.B.Service<IServiceRelationDevoirService>();
  const Cardinal autre = e.B.ServiceDeClasse(0, e.ClasseA, 0);  // not bound: passed over
  const Cardinal s[] = {e.ServiceB, autre, e.ServiceA}, p1[] = {e.T3, e.T3, 99}, p2[] = {e.T2, 0, 0};
  const IPtr<IResultat> r = service->ModifierPeriodesDuDevoirNumeroPourTableau(
      TOpenArray<Cardinal>(s, 3), e.Devoir, TOpenArray<Cardinal>(p1, 3), TOpenArray<Cardinal>(p2, 3),
      O::OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(e.Lire(e.RelationB).NumeroPeriodeNotationPrincipale, e.T3);
  EXPECT_EQ(e.Lire(e.RelationB).NumeroPeriodeNotationSecondaire, e.T2);
  IPtr<IResultatOperationTableau> t;
  ASSERT_TRUE(Supports<IResultatOperationTableau>(r.get(), t));
  EXPECT_EQ(t->GetNombreSucces(), 0);
  EXPECT_EQ(t->GetElementsEnErreur(), (TCardinalDynArray{e.RelationA}));
  EXPECT_EQ(r->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
  // Period arrays shorter than the services': refused before anything is written.
  const std::vector<std::size_t> avant = e.B.Empreintes();
  EXPECT_THROW(service->ModifierPeriodesDuDevoirNumeroPourTableau(TOpenArray<Cardinal>(s, 3), e.Devoir,
                                                                  TOpenArray<Cardinal>(p1, 2),
                                                                  TOpenArray<Cardinal>(p2, 3), O::OOT_ContinuerSiErreur),
               ERangeError);
  EXPECT_EQ(e.B.Empreintes(), avant);
}

TEST(ServiceRelationDevoirService, DeletionTakesTheGradesOfThePupilsInTheClassOnTheDate) {
  Ecole e;
  const Cardinal present = e.EleveNote(e.ClasseA, 45000.0, 46000.0, Note(8));
  const Cardinal parti = e.EleveNote(e.ClasseA, 45000.0, 45100.0, Note(18));  // left before the date
  const Cardinal autreClasse = e.EleveNote(e.ClasseB, 45000.0, 46000.0, Note(14));
  TDefaillance defaillance;
  e.B.Recenser<TNoteDEleveDefaillante>(defaillance);
  e.B.VerifierToutOuRien(defaillance, 1, [&] { e.B.Service<IServiceRelationDevoirService>()->Supprimer(e.RelationA); });
  e.B.Service<IServiceRelationDevoirService>()->Supprimer(e.RelationA);
  EXPECT_FALSE(e.Relations()->ArticleExiste(e.RelationA));
  EXPECT_FALSE(e.B.Base->XiNoteDEleve->ArticleExiste(present));
  EXPECT_TRUE(e.B.Base->XiNoteDEleve->ArticleExiste(parti));
  EXPECT_TRUE(e.B.Base->XiNoteDEleve->ArticleExiste(autreClasse));
  TypeDevoir d;
  e.B.Base->XiDevoir->LireVerifie(e.Devoir, d);
  EXPECT_EQ(d.Moyenne, Note(16));
  // Detruire takes the binding alone.
  e.B.Service<IServiceRelationDevoirService>()->Detruire(e.RelationB);
  EXPECT_TRUE(e.B.Base->XiNoteDEleve->ArticleExiste(autreClasse));
  EXPECT_THROW(e.B.Service<IServiceRelationDevoirService>()->Supprimer(e.RelationB), EExceptionArticleInexistant);
}

}  // namespace ImplServiceKel_RelationDevoirServiceTests
}  // namespace ql
