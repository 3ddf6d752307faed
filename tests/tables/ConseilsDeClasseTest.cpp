// Class councils, their sessions, convocations, times, conflicting courses and unavailabilities,
// and the list of places and durations.
#include <gtest/gtest.h>

#include "platform/rtl/BoucleEvenements.h"
#include "tables/tables/TableKel_ConseilDeClasse.h"
#include "tables/tables/TableKel_ConvocationConseil.h"
#include "tables/tables/TableKel_CoursGenantSession.h"
#include "tables/tables/TableKel_HoraireSession.h"
#include "tables/tables/TableKel_IndisponibiliteConseil.h"
#include "tables/tables/TableKel_IndisponibiliteParticipantConseil.h"
#include "tables/tables/TableKel_SessionConseil.h"
#include "tables/types/Type_PlaceEtDuree.h"
#include "tests/tables/ReunionsEssai.h"

namespace ql {
namespace ConseilsDeClasseTest {

using namespace ReunionsEssai;
using GCC = TypeGenreConvocationConseil;
using PC = TypeParticipantConseil;
using V = std::vector<Cardinal>;

class ConseilsTest : public ::testing::Test, protected TReunionsEssai {
 protected:
  ConseilsTest() {
    Precedente = BoucleEvenements::Definir(&Boucle);
    Boucle.DefinirHeure(EncodeDateTime(2026, 12, 17, 10, 30, 0, 0));
    Annee->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), true);
    Associations->Declarer(GCC::GCC_President, Personnels.get());
    Associations->Declarer(GCC::GCC_Eleve, Eleves.get());
    Associations->Declarer(GCC::GCC_Responsable, Responsables.get());
    Associations->Declarer(GCC::GCC_AutrePersonnel, Personnels.get());
    Associations->Declarer(PC::PC_Professeur, Professeurs.get());
    Associations->Declarer(PC::PC_Eleve, Eleves.get());
    Associations->Declarer(PC::PC_Responsable, Responsables.get());
    Associations->Declarer(PC::PC_Personnel, Personnels.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Sessions.get(), Conseils.get(), Convocations.get(), Horaires.get(), CoursGenants.get(),
             IndisposParticipants.get(), IndisposConseils.get()}) {
      t->SetAssocGenres(Associations.get());
      t->DeclarerReferences();
    }
    TypePeriodeNotation p{};
    p.Libelle = u"Année";
    Annuelle = PeriodesNotation->Creer(p);
    PeriodesNotation->AffecterPeriodePredefinie(Annuelle, Integer(TypeGenrePeriodeNotation::pnAnnuelle));
    Session = NouvelleSession(u"Trimestre 1");
    for (Cardinal& c : CoursTab) c = AjouterVide(*Cours);
    Dupont = AjouterNomme(*Personnels, u"Dupont");
    Martin = AjouterNomme(*Personnels, u"Martin");
    Eleve = AjouterNomme(*Eleves, u"Eleve");
    Parent1 = AjouterNomme(*Responsables, u"Parent1");
    Parent2 = AjouterNomme(*Responsables, u"Parent2");
  }
  ~ConseilsTest() override { BoucleEvenements::Definir(Precedente); }

  Cardinal NouvelleSession(const String& ALibelle) {
    TypeSessionConseil s = Sessions->NouvelArticle();
    s.Libelle = ALibelle;
    return Sessions->Creer(s);
  }
  Cardinal NouveauConseil(Cardinal ASession, Cardinal ACours, bool AExtrait = true) {
    TypeConseilDeClasse c = Conseils->NouvelArticle();
    c.NumeroSession = ASession;
    c.NumeroCours = ACours;
    c.EstExtrait = AExtrait;
    return Conseils->Creer(c);
  }
  Cardinal Convoquer(Cardinal AConseil, GCC AGenre, Cardinal APersonne) {
    TypeConvocationConseil c = Convocations->NouvelArticle();
    c.NumeroConseil = AConseil;
    c.GenreConvoque = AGenre;
    c.NumeroConvoque = APersonne;
    return Convocations->Creer(c);
  }

  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
  Possede<TXiSessionConseil> Sessions =
      CreerPossede<TXiSessionConseil>(Annee.get(), Grille.get(), PeriodesNotation.get());
  Possede<TXiConseilDeClasse> Conseils = CreerPossede<TXiConseilDeClasse>(Cours.get(), Sessions.get());
  Possede<TXiConvocationConseil> Convocations =
      CreerPossede<TXiConvocationConseil>(Conseils.get(), Eleves.get(), Personnels.get(), Responsables.get());
  Possede<TXiHoraireSession> Horaires = CreerPossede<TXiHoraireSession>(Sessions.get());
  Possede<TXiCoursGenantSession> CoursGenants = CreerPossede<TXiCoursGenantSession>(Cours.get(), Sessions.get());
  Possede<TXiIndisponibiliteParticipantConseil> IndisposParticipants =
      CreerPossede<TXiIndisponibiliteParticipantConseil>(Eleves.get(), Personnels.get(), Professeurs.get(),
                                                         Responsables.get(), Sessions.get());
  Possede<TXiIndisponibiliteConseil> IndisposConseils = CreerPossede<TXiIndisponibiliteConseil>(Conseils.get());
  Cardinal Annuelle = 0, Session = 0, Dupont = 0, Martin = 0, Eleve = 0, Parent1 = 0, Parent2 = 0;
  Cardinal CoursTab[4] = {};
};

TEST_F(ConseilsTest, SessionParDefaut) {
  const TypeSessionConseil s = Sessions->NouvelArticle();
  // Within the year: today, without time, and a week later.
  EXPECT_EQ(s.DateDebut, EncodeDate(2026, 12, 17));
  EXPECT_EQ(s.DateFin, EncodeDate(2026, 12, 24));
  const Cardinal p = Grille->PlacesParSequence();
  ASSERT_GT(p, 0u);
  EXPECT_EQ(s.PlaceRelativeADaZ, Grille->PlacesParJour());
  EXPECT_EQ(s.PlacesParSequence, p);
  EXPECT_EQ(s.DureeParJour, 2 * p);
  EXPECT_EQ(s.PlacesDansSession, 2 * p);
  EXPECT_EQ(s.DureeParDefaut, p);
  EXPECT_EQ(s.NumeroPeriodeNotation, Annuelle);
  EXPECT_TRUE(bool(s.ProfsObligatoiresSurAjoutConseil));
  EXPECT_EQ(s.JoursDansSession + s.NbMaxConseils, 0u);
  // Outside the year (either side): the year's first day.
  for (const TDateTime horloge : {EncodeDateTime(2027, 8, 1, 9, 0, 0, 0), EncodeDateTime(2026, 8, 31, 23, 0, 0, 0)}) {
    Boucle.DefinirHeure(horloge);
    const TypeSessionConseil hors = Sessions->NouvelArticle();
    EXPECT_EQ(hors.DateDebut, EncodeDate(2026, 9, 1));
    EXPECT_EQ(hors.DateFin, EncodeDate(2026, 9, 8));
  }
  // The last day of the year is within it.
  Boucle.DefinirHeure(EncodeDateTime(2027, 7, 4, 18, 0, 0, 0));
  EXPECT_EQ(Sessions->NouvelArticle().DateDebut, EncodeDate(2027, 7, 4));

  // Listed by period; the name is unique ignoring case; the period is required.
  EXPECT_EQ(Sessions->ListeParPeriodeNotation(Annuelle), V{Session});
  EXPECT_THROW(NouvelleSession(u"TRIMESTRE 1"), EExceptionCreationImpossible);
  TypeSessionConseil sansPeriode = Sessions->NouvelArticle();
  sansPeriode.Libelle = u"Sans";
  sansPeriode.NumeroPeriodeNotation = 0;
  EXPECT_THROW(Sessions->Creer(sansPeriode), EExceptionReferencementInvalide);
  EXPECT_THROW(PeriodesNotation->Supprimer(Annuelle), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ConseilsTest, ConseilsParCoursEtSession) {
  const TypeConseilDeClasse defaut = Conseils->NouvelArticle();
  EXPECT_TRUE(bool(defaut.EstExtrait));
  EXPECT_EQ(defaut.CouleurConseil, TColor(4278190095u));
  const Cardinal c1 = NouveauConseil(Session, CoursTab[0], false);
  const Cardinal c2 = NouveauConseil(Session, CoursTab[1], true);
  // One council per course; the course is required and cannot go while the council holds it.
  EXPECT_THROW(NouveauConseil(Session, CoursTab[0]), EExceptionCreationImpossible);
  EXPECT_THROW(NouveauConseil(Session, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Cours->Supprimer(CoursTab[0]), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Conseils->ListeParSession(Session), (V{c2, c1}));  // extracted first
  EXPECT_EQ(Conseils->ChercherParCours(CoursTab[1]), c2);
  EXPECT_EQ(Conseils->ChercherParCours(CoursTab[2]), 0u);
  EXPECT_EQ(Conseils->NumeroCours(c1), CoursTab[0]);
  EXPECT_EQ(Conseils->NumeroCours(99), 0u);
  EXPECT_THROW(Sessions->Supprimer(Session), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ConseilsTest, Convocations) {
  const Cardinal conseil = NouveauConseil(Session, CoursTab[0]);
  const Cardinal session2 = NouvelleSession(u"Trimestre 2");
  const Cardinal autre = NouveauConseil(session2, CoursTab[1]);
  const Cardinal president = Convoquer(conseil, GCC::GCC_President, Dupont);
  // One president per council, whoever it is.
  EXPECT_THROW(Convoquer(conseil, GCC::GCC_President, Martin), EExceptionCreationImpossible);
  const Cardinal p1 = Convoquer(conseil, GCC::GCC_Responsable, Parent1);
  const Cardinal p2 = Convoquer(conseil, GCC::GCC_Responsable, Parent2);
  // The same person once per council; the person must exist in the table of the kind.
  EXPECT_THROW(Convoquer(conseil, GCC::GCC_Responsable, Parent1), EExceptionCreationImpossible);
  EXPECT_THROW(Convoquer(conseil, GCC::GCC_Eleve, Parent2 + 10), EExceptionReferencementInvalide);
  EXPECT_THROW(Convoquer(conseil, GCC::GCC_Eleve, 0), EExceptionReferencementInvalide);
  const Cardinal eleve = Convoquer(conseil, GCC::GCC_Eleve, Eleve);
  const Cardinal ailleurs = Convoquer(autre, GCC::GCC_Responsable, Parent1);
  const Cardinal presidentAilleurs = Convoquer(autre, GCC::GCC_President, Martin);

  EXPECT_EQ(Convocations->ListeParConseil(conseil), (V{president, eleve, p1, p2}));
  EXPECT_EQ(Convocations->ListeParConseilGenreConvoque(conseil, GCC::GCC_Responsable), (V{p1, p2}));
  EXPECT_EQ(Convocations->ListeParGenreConvoqueConvoque(Parent1, GCC::GCC_Responsable), (V{p1, ailleurs}));
  EXPECT_EQ(Convocations->ChercherParGenreConvoqueConvoqueConseil(GCC::GCC_Responsable, Parent2, conseil), p2);
  EXPECT_EQ(Convocations->ChercherParGenreConvoqueConvoqueConseil(GCC::GCC_Eleve, Parent2, conseil), 0u);
  Cardinal n = 99;
  EXPECT_TRUE(Convocations->ChercherParGenreConvoqueConvoqueConseilBis(GCC::GCC_President, Dupont, conseil, n));
  EXPECT_EQ(n, president);
  EXPECT_FALSE(Convocations->ChercherParGenreConvoqueConvoqueConseilBis(GCC::GCC_President, Dupont, autre, n));
  EXPECT_EQ(n, 0u);
  // By session: the walk keeps the person's convocations to councils of that session.
  EXPECT_EQ(Convocations->SelectionParGenreConvoqueConvoque(Session, Parent1, GCC::GCC_Responsable), V{p1});
  EXPECT_EQ(Convocations->SelectionParGenreConvoqueConvoque(session2, Parent1, GCC::GCC_Responsable), V{ailleurs});
  EXPECT_EQ(Convocations->SelectionParGenreConvoqueConvoque(99, Parent1, GCC::GCC_Responsable), V{});
  EXPECT_EQ(Convocations->SelectionParGenreConvoqueConvoque(Session, Martin, GCC::GCC_President), V{});
  EXPECT_EQ(Convocations->ListeParGenreConvoqueConvoque(Martin, GCC::GCC_President), V{presidentAilleurs});
  EXPECT_THROW(Responsables->Supprimer(Parent2), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ConseilsTest, HorairesEtCoursGenants) {
  const TypeHoraireSession defaut = Horaires->NouvelArticle();
  EXPECT_TRUE(bool(defaut.AffichageHeure[TypeSortie::Ecran]) && bool(defaut.AffichageHeure[TypeSortie::Imprimante]));
  auto horaire = [&](Cardinal APlace, TypePositionPlage APosition) {
    TypeHoraireSession h = Horaires->NouvelArticle();
    h.NumeroSession = Session;
    h.PlaceDansJour = APlace;
    h.PositionPlage = APosition;
    return Horaires->Creer(h);
  };
  const Cardinal fin1 = horaire(1, TypePositionPlage::H_Fin);
  const Cardinal debut1 = horaire(1, TypePositionPlage::H_Debut);
  const Cardinal debut0 = horaire(0, TypePositionPlage::H_Debut);
  EXPECT_THROW(horaire(1, TypePositionPlage::H_Fin), EExceptionCreationImpossible);
  EXPECT_EQ(Horaires->ListeParSession(Session), (V{debut0, debut1, fin1}));

  using P = TypePrioriteCoursGenant;
  auto genant = [&](Cardinal ACours, P APriorite) {
    TypeCoursGenantSession g = CoursGenants->NouvelArticle();
    g.NumeroSession = Session;
    g.NumeroCours = ACours;
    g.Priorite = APriorite;
    return CoursGenants->Creer(g);
  };
  const Cardinal annule = genant(CoursTab[0], P::pcgAnnule);
  const Cardinal obligatoire = genant(CoursTab[1], P::pcgObligatoire);
  const Cardinal facultatif = genant(CoursTab[2], P::pcgNonObligatoire);
  EXPECT_THROW(genant(CoursTab[1], P::pcgAnnule), EExceptionCreationImpossible);
  EXPECT_EQ(CoursGenants->ListeParSession(Session), (V{obligatoire, facultatif, annule}));
  EXPECT_EQ(CoursGenants->ListeParCours(CoursTab[2]), V{facultatif});
  EXPECT_EQ(CoursGenants->ChercherParSessionCours(Session, CoursTab[1]), obligatoire);
  EXPECT_EQ(CoursGenants->PrioriteCours(CoursTab[2], Session), P::pcgNonObligatoire);
  EXPECT_EQ(CoursGenants->PrioriteCours(CoursTab[1], Session), P::pcgObligatoire);
  EXPECT_EQ(CoursGenants->PrioriteCours(CoursTab[3], Session), P::pcgAnnule);  // not listed

  // Candidates: neither councils nor parent courses.
  TypeCours c;
  Cours->Lire(CoursTab[1], c);
  c.StatutCours = TypeStatutCours::ConseilDeClasse;
  Cours->RemplacerArticle(CoursTab[1], c);
  Cours->Lire(CoursTab[2], c);
  c.Parente = TypeParenteCours::CoursPere;
  Cours->RemplacerArticle(CoursTab[2], c);
  EXPECT_EQ(CoursGenants->ListeCoursCandidats(), (V{CoursTab[0], CoursTab[3]}));
}

TEST_F(ConseilsTest, Indisponibilites) {
  auto indispo = [&](Cardinal ASession, PC AGenre, Cardinal AParticipant, Cardinal APlaceFin) {
    TypeIndisponibiliteParticipantConseil i = IndisposParticipants->NouvelArticle();
    i.NumeroSession = ASession;
    i.GenreParticipant = AGenre;
    i.NumeroParticipant = AParticipant;
    i.PlaceDebut = 0;
    i.PlaceFin = APlaceFin;
    return IndisposParticipants->Creer(i);
  };
  TypeProfesseur prof{};
  prof.Nom = u"Prof";
  const Cardinal professeur = Professeurs->Creer(prof);
  const Cardinal autreSession = NouvelleSession(u"Trimestre 2");
  const Cardinal tard = indispo(Session, PC::PC_Professeur, professeur, 9);
  const Cardinal tot = indispo(Session, PC::PC_Professeur, professeur, 3);
  const Cardinal ailleurs = indispo(autreSession, PC::PC_Professeur, professeur, 1);
  const Cardinal parent = indispo(Session, PC::PC_Responsable, Parent1, 2);
  // A teacher number is no guardian.
  EXPECT_THROW(indispo(Session, PC::PC_Responsable, Parent2 + 5, 2), EExceptionReferencementInvalide);
  EXPECT_EQ(IndisposParticipants->ListeParSession(Session), (V{tot, tard, parent}));
  EXPECT_EQ(IndisposParticipants->ListeParGenreParticipantParticipant(professeur, PC::PC_Professeur),
            (V{tard, tot, ailleurs}));
  EXPECT_EQ(IndisposParticipants->SelectionParGenreParticipantParticipant(professeur, PC::PC_Professeur, autreSession),
            V{ailleurs});
  EXPECT_EQ(IndisposParticipants->SelectionParGenreParticipantParticipant(professeur, PC::PC_Professeur, 0),
            (V{tard, tot, ailleurs}));
  EXPECT_EQ(IndisposParticipants->SelectionParGenreParticipantParticipant(99, PC::PC_Professeur, 0), V{});

  const Cardinal c1 = NouveauConseil(Session, CoursTab[0]);
  const Cardinal c2 = NouveauConseil(Session, CoursTab[1]);
  auto indispoConseil = [&](Cardinal AConseil, Cardinal APlaceFin) {
    TypeIndisponibiliteConseil i{};
    i.NumeroConseil = AConseil;
    i.PlaceFin = APlaceFin;
    return IndisposConseils->Creer(i);
  };
  const Cardinal i1 = indispoConseil(c1, 8);
  const Cardinal i2 = indispoConseil(c2, 1);
  const Cardinal i3 = indispoConseil(c1, 2);
  EXPECT_EQ(IndisposConseils->ListeParConseil(c1), (V{i3, i1}));
  EXPECT_EQ(IndisposConseils->ListeParCoursDuConseil(CoursTab[0]), (V{i1, i3}));
  EXPECT_EQ(IndisposConseils->ListeParCoursDuConseil(CoursTab[1]), V{i2});
  EXPECT_EQ(IndisposConseils->ListeParCoursDuConseil(0), V{});
  EXPECT_THROW(Conseils->Supprimer(c2), EExceptionReferencementArticleSurSuppression);
}

TEST(ListePlaceEtDuree, CapaciteEtCopies) {
  const struct {
    Integer Count, Capacite;
  } cas[] = {{0, 8}, {7, 8}, {8, 12}, {12, 18}, {13, 19}};
  for (const auto& c : cas) EXPECT_EQ(TypeListePlaceEtDuree::CapaciteSuivante(c.Count), c.Capacite) << c.Count;

  TypeListePlaceEtDuree liste;
  for (Cardinal i = 0; i < 9; ++i) liste.Ajouter(PlaceEtDuree(i, 2, TypeGenrePeriode::SemaineAB, TypeDomaine::Plein()));
  EXPECT_EQ(liste.Count(), 9);
  EXPECT_EQ(liste.Capacite(), 12);
  const TypeListePlaceEtDuree copie = liste;
  liste.Ajouter(PlaceEtDuree(42, 1, TypeGenrePeriode::SemaineA, TypeDomaine::Vide()));
  EXPECT_EQ(copie.Count(), 9);  // the copy keeps its own elements
  EXPECT_EQ(liste[9].Place, 42u);
  EXPECT_EQ(liste.EnTableau().Length(), 10);
  EXPECT_EQ(copie.EnTableau().Length(), 9);
  liste.Vider();
  EXPECT_EQ(liste.Count(), 0);
  EXPECT_EQ(liste.Capacite(), 12);  // storage kept
  EXPECT_EQ(copie[8].Place, 8u);
}

}  // namespace ConseilsDeClasseTest
}  // namespace ql
