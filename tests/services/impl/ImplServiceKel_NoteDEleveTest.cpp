// The road of one grade: a mark entered through the grade service recomputes its assignment's
// average and deviations and the teacher - meta-subject - level totals, or leaves everything as
// it was when any step fails.
#include <gtest/gtest.h>

#include <vector>

#include "database/services/ServiceKel_Devoir.h"
#include "database/services/ServiceKel_NoteDEleve.h"
#include "database/services/ServiceKel_RelationProfMetaMatiere.h"
#include "database/services/SerialisateursParametresServices.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "services/impl/ImplServiceKel_Devoir.h"
#include "services/impl/ImplServiceKel_RelationProfMetaMatiere.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_RelationProfMetaMatiere.h"
#include "tests/services/ServicesEssai.h"

namespace ql {
namespace ImplServiceKel_NoteDEleveTests {

using namespace essai_services;

class TRelationProfMetaMatiereDefaillante : public TDefaillant<TServiceRelationProfMetaMatiere> {
 public:
  using TDefaillant<TServiceRelationProfMetaMatiere>::TDefaillant;
  void Creer(Cardinal P, Cardinal M, Cardinal N, Cardinal& ANumeroCree) override {
    Appel();
    TServiceRelationProfMetaMatiere::Creer(P, M, N, ANumeroCree);
  }
  void Modifier(Cardinal ANumero, const TypeRelationProfMetaMatiere& ARelation) override {
    Appel();
    TServiceRelationProfMetaMatiere::Modifier(ANumero, ARelation);
  }
};

// One class service of a teacher in a subject under a meta-subject, at a level, with pupils and
// an assignment given to the service in one period.
struct Ecole {
  // AInverse: the pupils are made last to first, each with the identifier it has in the other
  // order (same identifiers, other record numbers).
  explicit Ecole(Word ACoefficient = 256, bool AInverse = false) {
    Professeur = B.Professeur(u"Martin");
    MetaMatiere = B.MetaMatiere(u"MATHS");
    Niveau = B.Niveau(u"4E");
    Classe = B.Classe(u"4A", Niveau);
    Service = B.ServiceDeClasse(B.Matiere(u"MATH", MetaMatiere), Classe, Professeur);
    Periode = B.Periode(u"Trimestre 1");
    const char16_t* const noms[] = {u"Alice", u"Bruno", u"Chloé", u"David"};
    Eleves.resize(4);
    const Cardinal premierIdent = B.Base->XiEleve->DernierIdent();
    for (Cardinal k = 0; k < 4; ++k) {
      const Cardinal i = AInverse ? 3 - k : k;
      if (AInverse) B.Base->XiEleve->FixerDernierIdent(premierIdent + i);
      Eleves[i] = B.Eleve(noms[i]);
      if (AInverse) B.Base->XiEleve->FixerDernierIdent(premierIdent + 4);
    }
    const Cardinal services[] = {Service}, periodes1[] = {Periode}, periodes2[] = {0};
    B.Service<IServiceDevoir>()->Creer(Service, TDateTime(45200.0), ACoefficient, false, false, false, u"DS1",
                                       Note(20), false, TDateTime(45200.0), 1, TOpenArray<Cardinal>(services, 1),
                                       TOpenArray<Cardinal>(periodes1, 1), TOpenArray<Cardinal>(periodes2, 1), Devoir);
  }
  TypeDevoir LireDevoir() const {
    TypeDevoir d;
    B.Base->XiDevoir->LireVerifie(Devoir, d);
    return d;
  }
  // The assignment's relation; empty when none.
  TypeRelationProfMetaMatiere Relation() const {
    TypeRelationProfMetaMatiere r{};
    const Cardinal n =
        B.Base->XiRelationProfMetaMatiere->ChercherParMetaMatiereNiveauProfesseur(MetaMatiere, Niveau, Professeur);
    if (n != 0) B.Base->XiRelationProfMetaMatiere->LireVerifie(n, r);
    return r;
  }
  Cardinal Noter(std::size_t AEleve, TypeNote ANote, bool AMAJ = true) {
    Cardinal cree = 0;
    B.Service<IServiceNoteDEleve>()->Creer(ANote, Eleves.at(AEleve), Devoir, AMAJ, cree);
    return cree;
  }

  BaseServicesEssai B;
  Cardinal Professeur, MetaMatiere, Niveau, Classe, Service, Periode, Devoir = 0;
  std::vector<Cardinal> Eleves;
};

TEST(ServiceNoteDEleve, AverageDeviationsAndTotalsFollowTheMarks) {
  const struct {
    std::vector<TypeNote> Notes;
    TypeNote Moyenne, EcartSup, EcartInf;
  } cas[] = {
      {{Note(12), Note(15, 50), NoteAbs}, Note(13, 75), Note(1, 75), Note(1, 75)},
      {{Note(10), Note(10), Note(16)}, Note(12), Note(4), Note(2)},
      {{NoteAbs}, NoteAbs, 0, 0},
      {{NoteAbs, NoteDisp}, NoteVideEssai, 0, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Notes.size());
    Ecole e;
    for (std::size_t i = 0; i < c.Notes.size(); ++i) e.Noter(i, c.Notes[i]);
    const TypeDevoir d = e.LireDevoir();
    EXPECT_EQ(d.Moyenne, c.Moyenne);
    EXPECT_EQ(d.EcartSup, c.EcartSup);
    EXPECT_EQ(d.EcartInf, c.EcartInf);
    const TypeRelationProfMetaMatiere r = e.Relation();
    if (EstNoteChiffree(c.Moyenne)) {
      // A single contributor: the totals are exactly its values times its coefficient.
      EXPECT_EQ(r.Moyennes, c.Moyenne);
      EXPECT_EQ(r.EcartsSup, c.EcartSup);
      EXPECT_EQ(r.EcartsInf, c.EcartInf);
      EXPECT_EQ(r.Coefficients, 256u);
    } else {
      EXPECT_EQ(r.Ident, 0u) << "no relation for an assignment without a mark in figures";
    }
  }
}

TEST(ServiceNoteDEleve, ChangesAndDeletionsRecomputeAndTheLastDeletionEmptiesTheTotals) {
  Ecole e(Note(2));
  const Cardinal a = e.Noter(0, Note(12));
  const Cardinal b = e.Noter(1, Note(15, 50));
  EXPECT_EQ(e.LireDevoir().Moyenne, Note(13, 75));
  EXPECT_EQ(e.Relation().Moyennes, ComposerValeurNote(27, 50));
  EXPECT_EQ(e.Relation().Coefficients, Note(2));

  e.B.Service<IServiceNoteDEleve>()->ModifierValeur(a, Note(16), true);
  EXPECT_EQ(e.LireDevoir().Moyenne, Note(15, 75));
  EXPECT_EQ(e.LireDevoir().EcartSup, Note(0, 25));
  EXPECT_EQ(e.Relation().Moyennes, ComposerValeurNote(31, 50));

  e.B.Service<IServiceNoteDEleve>()->Supprimer(a, true);
  EXPECT_EQ(e.LireDevoir().Moyenne, Note(15, 50));
  EXPECT_EQ(e.Relation().Moyennes, ComposerValeurNote(31, 0));

  e.B.Service<IServiceNoteDEleve>()->Supprimer(b, true);
  const TypeDevoir d = e.LireDevoir();
  EXPECT_EQ(d.Moyenne, NoteVideEssai);
  EXPECT_EQ(d.EcartSup, 0);
  EXPECT_EQ(d.EcartInf, 0);
  const TypeRelationProfMetaMatiere r = e.Relation();
  EXPECT_NE(r.Ident, 0u);
  EXPECT_EQ(r.Moyennes + r.EcartsSup + r.EcartsInf + r.Coefficients, 0u);
}

TEST(ServiceNoteDEleve, WithoutTheUpdateFlagTheAverageWaitsForTheRecomputation) {
  Ecole e;
  e.Noter(0, Note(8), false);
  e.Noter(1, Note(12), false);
  EXPECT_EQ(e.LireDevoir().Moyenne, NoteVideEssai);
  EXPECT_EQ(e.Relation().Ident, 0u);
  e.B.Service<IServiceDevoir>()->CalculerMoyenneEtEcartType(e.Devoir);
  EXPECT_EQ(e.LireDevoir().Moyenne, Note(10));
  EXPECT_EQ(e.LireDevoir().EcartInf, Note(2));
  EXPECT_EQ(e.Relation().Moyennes, Note(10));
}

TEST(ServiceNoteDEleve, MissingRecordsAreRefusedBeforeAnythingIsWritten) {
  Ecole e;
  const std::vector<std::size_t> avant = e.B.Empreintes();
  Cardinal cree = 0;
  const auto notes = e.B.Service<IServiceNoteDEleve>();
  for (const auto& [eleve, devoir] : {std::pair<Cardinal, Cardinal>{0, e.Devoir}, {e.Eleves[0], 0},
                                      {999, e.Devoir}, {e.Eleves[0], 999}}) {
    try {
      notes->Creer(Note(10), eleve, devoir, true, cree);
      ADD_FAILURE();
    } catch (const EExceptionArticleInexistant& x) {
      EXPECT_NE(x.Message().find(u"Article inexistant"), String::npos);
    }
  }
  EXPECT_THROW(notes->ModifierValeur(999, Note(10), true), EExceptionArticleInexistant);
  EXPECT_THROW(notes->Supprimer(0, true), EExceptionArticleInexistant);
  EXPECT_EQ(e.B.Empreintes(), avant);
  // A second grade of the same pupil in the same assignment is refused by the table.
  e.Noter(0, Note(10));
  EXPECT_THROW(e.Noter(0, Note(11)), EExceptionCreationImpossible);
}

TEST(ServiceNoteDEleve, AFailingTotalsServiceRollsTheGradeBack) {
  Ecole e;
  TDefaillance defaillance;
  e.B.Recenser<TRelationProfMetaMatiereDefaillante>(defaillance);
  // First grade: the relation is created (call 1), then written (call 2).
  for (const Integer rang : {1, 2}) e.B.VerifierToutOuRien(defaillance, rang, [&] { e.Noter(0, Note(12)); });
  const Cardinal a = e.Noter(0, Note(12));
  e.B.VerifierToutOuRien(defaillance, 1, [&] { e.Noter(1, Note(14)); });
  e.B.VerifierToutOuRien(defaillance, 1, [&] { e.B.Service<IServiceNoteDEleve>()->ModifierValeur(a, Note(9), true); });
  e.B.VerifierToutOuRien(defaillance, 1, [&] { e.B.Service<IServiceNoteDEleve>()->Supprimer(a, true); });
}

TEST(ServiceNoteDEleve, ASubjectWithoutEquivalenceTakesGradesWithoutTotals) {
  BaseServicesEssai b;
  const Cardinal service = b.ServiceDeClasse(b.Matiere(u"ATELIER", 0), b.Classe(u"6A", b.Niveau(u"6E")),
                                             b.Professeur(u"Roux"));
  const Cardinal services[] = {service}, p1[] = {b.Periode(u"Trimestre 1")}, p2[] = {0};
  Cardinal devoir = 0, note = 0;
  b.Service<IServiceDevoir>()->Creer(service, TDateTime(45200.0), 256, false, false, false, u"", Note(20), false,
                                     TDateTime(45200.0), 1, TOpenArray<Cardinal>(services, 1),
                                     TOpenArray<Cardinal>(p1, 1), TOpenArray<Cardinal>(p2, 1), devoir);
  b.Service<IServiceNoteDEleve>()->Creer(Note(11), b.Eleve(u"Zoé"), devoir, true, note);
  TypeDevoir d;
  b.Base->XiDevoir->LireVerifie(devoir, d);
  EXPECT_EQ(d.Moyenne, Note(11));
  EXPECT_EQ(b.Base->XiRelationProfMetaMatiere->NombreArticles(), 0);
}

// Calls the receiving base's registry with the bytes of a serialised call.
class TInvocateurCopie : public TObjetInterfacable, public IInvocateurServiceInvocable {
  QL_CLASS(TInvocateurCopie, TObjetInterfacable)

 public:
  explicit TInvocateurCopie(TListeProxiesServicesInvocables* ARegistre)
      : TObjetInterfacable(true), FRegistre(ARegistre) {}
  void Invoquer(const TGUID& AGuid, Integer AMethode, const TOctetsInvocation& AArguments,
                TOctetsInvocation& AResultat, Cardinal ADrapeaux) override {
    FRegistre->InvoquerViaProxy(AGuid, AMethode, AResultat, 0, ADrapeaux, AArguments);
  }

 private:
  TListeProxiesServicesInvocables* FRegistre;
};

TEST(ServiceNoteDEleve, ACreationReplayedIntoACopyFindsItsRecordsByIdentifier) {
  // The copy holds the same pupils under other record numbers, with the same identifiers.
  Ecole source;
  Ecole copie(256, true);
  Cardinal note = 0;
  source.B.Service<IServiceNoteDEleve>()->Creer(Note(14), source.Eleves[2], source.Devoir, true, note);

  TProxyAutoServiceInvocable* client = TProxyAutoServiceInvocable::Creer<IServiceNoteDEleve>();
  const IPtr<IProxyServiceInvocable> garde(client);
  DeclarerParametreNumeroArticle(client, u"Creer", u"ANumeroEleve", source.B.Base->XiEleve);
  DeclarerParametreNumeroArticle(client, u"Creer", u"ANumeroDevoir", source.B.Base->XiDevoir);
  DeclarerParametreNumeroArticle(client, u"Creer", u"ANumeroCree", source.B.Base->XiNoteDEleve);
  client->SetInvocateur(IPtr<IInvocateurServiceInvocable>(Construire<TInvocateurCopie>(copie.B.Registre.get())).get());
  const Cardinal identSource = source.B.Base->XiEleve->IdentDepuisNumero(source.Eleves[2]);
  ASSERT_EQ(copie.B.Base->XiEleve->IdentDepuisNumero(copie.Eleves[2]), identSource);
  ASSERT_NE(copie.Eleves[2], source.Eleves[2]);

  Cardinal rendu = 0;
  QL_APPELER_VIA_PROXY(*client, IServiceNoteDEleve, Creer, Note(14), source.Eleves[2], source.Devoir, true, rendu);
  // The number given back is the source's record of the same identifier.
  EXPECT_EQ(rendu, note);
  ASSERT_EQ(copie.B.Base->XiNoteDEleve->NombreArticles(), 1);
  TypeNoteDEleve cree;
  copie.B.Base->XiNoteDEleve->LireVerifie(copie.B.Base->XiNoteDEleve->ListeNumerosArticles().front(), cree);
  EXPECT_EQ(cree.NumeroEleve, copie.Eleves[2]);
  EXPECT_EQ(copie.B.Base->XiDevoir->IdentDepuisNumero(cree.NumeroDevoir),
            source.B.Base->XiDevoir->IdentDepuisNumero(source.Devoir));
  TypeDevoir d;
  copie.B.Base->XiDevoir->LireVerifie(cree.NumeroDevoir, d);
  EXPECT_EQ(d.Moyenne, Note(14));
}

TEST(ServiceNoteDEleve, AnUnregisteredServiceIsNamedByItsGuid) {
  Possede<TListeProxiesServicesInvocables> vide(Construire<TListeProxiesServicesInvocables>());
  try {
    GetServiceNoteDEleve(vide.get());
    ADD_FAILURE();
  } catch (const Exception& x) {
    EXPECT_EQ(x.Message(), u"Service non recensé {0C3B71C8-C25E-4056-B9BF-B903F4872B06}");
  }
}

}  // namespace ImplServiceKel_NoteDEleveTests
}  // namespace ql
