// Parent-teacher meetings: sessions, meetings, attending guardians, invited classes, subjects,
// teachers' rooms and availabilities.
#include <gtest/gtest.h>

#include "platform/rtl/BoucleEvenements.h"
#include "tables/tables/TableKel_DisponibiliteRencontre.h"
#include "tables/tables/TableKel_RelationClasseSessionRencontre.h"
#include "tables/tables/TableKel_RelationRencontreMatiere.h"
#include "tables/tables/TableKel_RelationRencontreResponsable.h"
#include "tables/tables/TableKel_RelationSessionRencontreProfSalle.h"
#include "tables/tables/TableKel_Rencontre.h"
#include "tables/tables/TableKel_SessionRencontre.h"
#include "tests/tables/ReunionsEssai.h"

namespace ql {
namespace RencontresTest {

using namespace ReunionsEssai;
using GR = TypeGenreRencontre;
using E = TypeEtatCours;
using V = std::vector<Cardinal>;

class RencontresTest : public ::testing::Test, protected TReunionsEssai {
 protected:
  RencontresTest() {
    Precedente = BoucleEvenements::Definir(&Boucle);
    Boucle.DefinirHeure(EncodeDateTime(2026, 12, 17, 10, 30, 0, 0));
    Annee->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), true);
    Associations->Declarer(GR::GR_Session, Sessions.get());
    Associations->Declarer(GR::GR_Professeur, Professeurs.get());
    Associations->Declarer(GR::GR_Responsable, Responsables.get());
    Associations->Declarer(GR::GR_Rencontre, Rencontres.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Sessions.get(), Rencontres.get(), Presences.get(), Invitations.get(), Sujets.get(), SallesProfs.get(),
             Disponibilites.get()}) {
      t->SetAssocGenres(Associations.get());
      t->DeclarerReferences();
    }
    TypePeriodeCalendrier p{};
    p.Libelle = u"Année";
    PeriodesCalendrier->DefinirArticleParDefaut(PeriodeDefaut = PeriodesCalendrier->Creer(p));
    Professeurs->SetNumeroProfesseurVide(ProfVide = AjouterNomme(*Professeurs, u""));
    Prof1 = AjouterNomme(*Professeurs, u"Prof1");
    Prof2 = AjouterNomme(*Professeurs, u"Prof2");
    Classes->SetNumeroClasseVide(ClasseVide = AjouterNomme(*Classes, u""));
    Classe = AjouterNomme(*Classes, u"3A");
    Salles->SetNumeroArticleParDefaut(SalleDefaut = AjouterNomme(*Salles, u""));
    Salle = AjouterNomme(*Salles, u"S1");
    Eleve1 = AjouterNomme(*Eleves, u"Eleve1");
    Eleve2 = AjouterNomme(*Eleves, u"Eleve2");
    Parent = AjouterNomme(*Responsables, u"Parent");
    TypeSessionRencontre s = Sessions->NouvelArticle();
    s.Libelle = u"Réunion";
    s.Jour = EncodeDate(2027, 1, 12);
    Session = Sessions->Creer(s);
  }
  ~RencontresTest() override { BoucleEvenements::Definir(Precedente); }

  Cardinal Rencontre(Cardinal AEleve, Cardinal AProfesseur, Cardinal ASession = 0) {
    TypeRencontre r = Rencontres->NouvelArticle();
    r.NumeroSessionRencontre = ASession ? ASession : Session;
    r.NumeroEleve = AEleve;
    r.NumeroClasse = Classe;
    r.NumeroProfesseur = AProfesseur;
    return Rencontres->Creer(r);
  }
  void Modifier(Cardinal ARencontre, const std::function<void(TypeRencontre&)>& AChangement) {
    TypeRencontre r;
    Rencontres->Lire(ARencontre, r);
    AChangement(r);
    Rencontres->Modifier(ARencontre, r);
  }

  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
  Possede<TXiSessionRencontre> Sessions = CreerPossede<TXiSessionRencontre>(Annee.get(), PeriodesCalendrier.get());
  Possede<TXiRencontre> Rencontres =
      CreerPossede<TXiRencontre>(Classes.get(), Eleves.get(), Professeurs.get(), Sessions.get());
  Possede<TXiRelationRencontreResponsable> Presences =
      CreerPossede<TXiRelationRencontreResponsable>(Rencontres.get(), Responsables.get());
  Possede<TXiRelationClasseSessionRencontre> Invitations =
      CreerPossede<TXiRelationClasseSessionRencontre>(Classes.get(), Sessions.get());
  Possede<TXiRelationRencontreMatiere> Sujets = CreerPossede<TXiRelationRencontreMatiere>(Matieres.get(), Rencontres.get());
  Possede<TXiRelationSessionRencontreProfSalle> SallesProfs =
      CreerPossede<TXiRelationSessionRencontreProfSalle>(Professeurs.get(), Salles.get(), Sessions.get());
  Possede<TXiDisponibiliteRencontre> Disponibilites = CreerPossede<TXiDisponibiliteRencontre>(
      Professeurs.get(), Rencontres.get(), Responsables.get(), Sessions.get());
  Cardinal PeriodeDefaut = 0, ProfVide = 0, Prof1 = 0, Prof2 = 0, ClasseVide = 0, Classe = 0, SalleDefaut = 0,
           Salle = 0, Eleve1 = 0, Eleve2 = 0, Parent = 0, Session = 0;
};

TEST_F(RencontresTest, SessionParDefaut) {
  const TypeSessionRencontre s = Sessions->NouvelArticle();
  EXPECT_EQ(s.Jour, EncodeDate(2026, 12, 17));
  EXPECT_EQ(s.DebutSession, 1020u);  // 17:00
  EXPECT_EQ(s.Duree, 120u);
  EXPECT_EQ(s.DureeRencontreParDefaut, 5u);
  EXPECT_EQ(s.NumeroPeriodeCalendrier, PeriodeDefaut);
  EXPECT_EQ(s.ChoixMatiereRencontre, TypeGenreChoixMatiereRencontre::GCMR_LaPlusEnseignee);
  EXPECT_TRUE(s.Libelle.empty());
  // Outside the year: the nearest end of it.
  const struct {
    TDateTime Horloge, Jour;
  } cas[] = {{EncodeDateTime(2027, 8, 1, 9, 0, 0, 0), EncodeDate(2027, 7, 4)},
             {EncodeDateTime(2026, 8, 2, 9, 0, 0, 0), EncodeDate(2026, 9, 1)},
             {EncodeDateTime(2027, 7, 4, 20, 0, 0, 0), EncodeDate(2027, 7, 4)}};
  for (const auto& c : cas) {
    Boucle.DefinirHeure(c.Horloge);
    EXPECT_EQ(Sessions->NouvelArticle().Jour, c.Jour);
  }
  EXPECT_EQ(Sessions->Jour(Session), EncodeDate(2027, 1, 12));
  EXPECT_THROW(Sessions->Jour(99), EExceptionArticleInexistant);
  EXPECT_EQ(Sessions->ListeParPeriodeCalendrier(PeriodeDefaut), V{Session});
  EXPECT_THROW(PeriodesCalendrier->Supprimer(PeriodeDefaut), Exception);
}

TEST_F(RencontresTest, RencontreParDefautEtProfesseurVide) {
  const TypeRencontre r = Rencontres->NouvelArticle();
  EXPECT_EQ(r.Place, Type_GenreRencontre::HoraireAucun);
  EXPECT_EQ(r.MeilleurePlace, 1440u);
  EXPECT_EQ(r.Etat, E::APoser);
  EXPECT_EQ(r.Duree, 5u);
  EXPECT_EQ(r.NumeroClasse, ClasseVide);
  EXPECT_EQ(r.NumeroProfesseur, ProfVide);
  EXPECT_EQ(r.VoeuEleve, TypeVoeuRencontre::Souhaite);
  EXPECT_EQ(r.VoeuProfesseur, TypeVoeuRencontre::Souhaite);
  EXPECT_TRUE(bool(r.EstExtraite) && bool(r.EstIndispensable) && !bool(r.CreationManuelle));
  // Before loading the default teacher is a teacher like another; a loaded base forbids it.
  EXPECT_NE(Rencontre(Eleve1, ProfVide), 0u);
  Rencontres->ApresChargement();
  SallesProfs->ApresChargement();
  EXPECT_THROW(Rencontre(Eleve2, ProfVide), EExceptionReferencementInvalide);
  EXPECT_NE(Rencontre(Eleve2, Prof1), 0u);
  TypeRelationSessionRencontreProfSalle ps = SallesProfs->NouvelArticle();
  EXPECT_EQ(ps.NumeroProfesseur, ProfVide);
  EXPECT_EQ(ps.NumeroSalle, SalleDefaut);
  ps.NumeroSessionRencontre = Session;
  EXPECT_THROW(SallesProfs->Creer(ps), EExceptionReferencementInvalide);
  ps.NumeroProfesseur = Prof1;
  const Cardinal salleProf1 = SallesProfs->Creer(ps);
  EXPECT_THROW(SallesProfs->Creer(ps), EExceptionCreationImpossible);
  ps.NumeroSalle = Salle;
  const Cardinal salleProf1Bis = SallesProfs->Creer(ps);
  EXPECT_EQ(SallesProfs->ListeParProfesseurSessionRencontre(Session, Prof1), (V{salleProf1, salleProf1Bis}));
  EXPECT_EQ(SallesProfs->ListeParSalle(Salle), V{salleProf1Bis});
  EXPECT_EQ(SallesProfs->ListeParSessionRencontre(Session), (V{salleProf1, salleProf1Bis}));
  EXPECT_EQ(SallesProfs->ListeParProfesseur(Prof2), V{});
}

TEST_F(RencontresTest, HeuresEnMinutes) {
  const Cardinal r = Rencontre(Eleve1, Prof1);
  const struct {
    Cardinal Place, Duree;
    bool Depasse;
  } cas[] = {{17 * 60 + 50, 10, false}, {17 * 60 + 55, 10, true}, {17 * 60, 60, false}, {17 * 60, 61, true},
             {0, 60, false},            {1439, 1, false},         {1439, 2, true}};
  for (const auto& c : cas) {
    Modifier(r, [&](TypeRencontre& m) {
      m.Place = c.Place;
      m.Duree = c.Duree;
    });
    EXPECT_EQ(Rencontres->DepasseLHeure(r), c.Depasse) << c.Place << "+" << c.Duree;
  }
  EXPECT_FALSE(Rencontres->DepasseLHeure(99));
  Modifier(r, [&](TypeRencontre& m) { m.Duree = 0xFFFFFFFFu; });  // no wrap past the top of the range
  EXPECT_TRUE(Rencontres->DepasseLHeure(r));

  // Inside [start, end] when placed or imposed; meetings to place or failed are never outside.
  const struct {
    E Etat;
    Cardinal Place, Duree, Debut, Fin;
    bool Hors;
  } plages[] = {{E::Pose, 1020, 10, 1020, 1030, false}, {E::Pose, 1019, 10, 1020, 1140, true},
                {E::Impose, 1135, 5, 1020, 1140, false}, {E::Impose, 1136, 5, 1020, 1140, true},
                {E::APoser, 1000, 10, 1020, 1140, false}, {E::EnEchec, 2000, 10, 1020, 1140, false}};
  for (const auto& p : plages) {
    Modifier(r, [&](TypeRencontre& m) {
      m.Etat = p.Etat;
      m.Place = p.Place;
      m.Duree = p.Duree;
    });
    EXPECT_EQ(Rencontres->EstPlaceeHorsPlage(r, p.Debut, p.Fin), p.Hors) << p.Place << " " << int(p.Etat);
  }
  EXPECT_FALSE(Rencontres->EstPlaceeHorsPlage(99, 0, 0));
  EXPECT_EQ(Rencontres->JourDeLaRencontre(r), EncodeDate(2027, 1, 12));
  EXPECT_THROW(Rencontres->JourDeLaRencontre(99), EExceptionArticleInexistant);
}

TEST_F(RencontresTest, ListesDeRencontres) {
  const Cardinal a = Rencontre(Eleve1, Prof2);
  const Cardinal b = Rencontre(Eleve1, Prof1);
  const Cardinal c = Rencontre(Eleve2, Prof1);
  const Cardinal d = Rencontre(Eleve1, Prof1);  // the same pair twice is allowed
  Modifier(a, [](TypeRencontre& m) { m.EstExtraite = false; });
  Modifier(b, [](TypeRencontre& m) {
    m.Etat = E::Pose;
    m.EstIndispensable = false;
  });
  Modifier(c, [](TypeRencontre& m) { m.NonUrgence = 7; });
  Modifier(d, [](TypeRencontre& m) { m.NonUrgence = 3; });
  EXPECT_EQ(Rencontres->ListeParSessionRencontre(Session), (V{b, d, c, a}));
  EXPECT_EQ(Rencontres->ListeParSessionEleveProfesseur(Session, Eleve1, Prof1), (V{b, d}));
  EXPECT_EQ(Rencontres->ListeParSessionEleveProfesseur(Session, Eleve1, 0), (V{b, d, a}));
  EXPECT_EQ(Rencontres->ListeParEleveSession(Eleve1, Session), (V{b, d, a}));
  EXPECT_EQ(Rencontres->ListeParEleve(Eleve2), V{c});
  EXPECT_EQ(Rencontres->ListeParProfesseur(Prof1), (V{b, d, c}));
  EXPECT_EQ(Rencontres->ListeParClasse(Classe), (V{a, b, c, d}));
  EXPECT_EQ(Rencontres->NombreIndispensables(), 3);

  // Attending guardians.
  auto presence = [&](Cardinal ARencontre) {
    TypeRelationRencontreResponsable p = Presences->NouvelArticle();
    p.NumeroRencontre = ARencontre;
    p.NumeroResponsable = Parent;
    return Presences->Creer(p);
  };
  const Cardinal pd = presence(d);
  const Cardinal pb = presence(b);
  const Cardinal pc = presence(c);
  EXPECT_THROW(presence(b), EExceptionCreationImpossible);
  EXPECT_EQ(Presences->ChercherParRencontreResponsable(b, Parent), pb);
  EXPECT_EQ(Presences->ListeParResponsable(Parent), (V{pb, pc, pd}));
  EXPECT_EQ(Presences->ListeParRencontre(d), V{pd});
  EXPECT_EQ(Presences->ResponsablesDeLaRencontre(d), V{Parent});
  EXPECT_EQ(Presences->RencontresDuResponsable(Parent), (V{b, c, d}));
  EXPECT_TRUE(Presences->EstResponsableDeLaRencontre(b, Parent));
  EXPECT_FALSE(Presences->EstResponsableDeLaRencontre(a, Parent));
  EXPECT_EQ(Presences->RencontresDuResponsablePourEleveSession(Parent, Eleve1, Session), (V{b, d}));
  EXPECT_EQ(Presences->RencontresDuResponsablePourEleveSession(Parent, Eleve1, 99), V{});
  EXPECT_THROW(Rencontres->Supprimer(d), EExceptionReferencementArticleSurSuppression);

  // Invited classes.
  TypeRelationClasseSessionRencontre i{};
  i.NumeroClasse = Classe;
  i.NumeroSession = Session;
  const Cardinal invitation = Invitations->Creer(i);
  EXPECT_THROW(Invitations->Creer(i), EExceptionCreationImpossible);
  EXPECT_TRUE(Invitations->ClasseDansSession(Classe, Session));
  EXPECT_FALSE(Invitations->ClasseDansSession(ClasseVide, Session));
  EXPECT_EQ(Invitations->ClassesDeLaSession(Session), V{Classe});
  EXPECT_EQ(Invitations->ListeParClasse(Classe), V{invitation});
  EXPECT_EQ(Invitations->ListeParSession(Session), V{invitation});
}

TEST_F(RencontresTest, MatieresDeLaRencontre) {
  auto matiere = [&](const String& ALibelle) {
    TypeMatiere m{};
    m.Libelle = ALibelle;
    return Matieres->Creer(m);
  };
  Matieres->SetNumeroMatiereVide(matiere(u""));
  const Cardinal maths = matiere(u"Maths");
  const Cardinal anglais = matiere(u"Anglais");
  const Cardinal histoire = matiere(u"Histoire");
  const Cardinal r = Rencontre(Eleve1, Prof1);
  auto sujet = [&](Cardinal AMatiere, Cardinal AUtilisateur) {
    TypeRelationRencontreMatiere s{};
    s.NumeroRencontre = r;
    s.NumeroMatiere = AMatiere;
    s.NumeroMatiereUtilisateur = AUtilisateur;
    return Sujets->Creer(s);
  };
  const Cardinal sMaths = sujet(maths, 0);
  EXPECT_THROW(sujet(maths, anglais), EExceptionCreationImpossible);  // a subject once per meeting
  const Cardinal sansMatiere1 = sujet(0, 0);
  const Cardinal sansMatiere2 = sujet(0, Matieres->NumeroMatiereVide());
  const Cardinal choisie = sujet(0, histoire);
  const Cardinal ignoree = sujet(anglais, Matieres->NumeroMatiereVide());
  EXPECT_EQ(Sujets->NumerosMatiereDeLaRencontre(r), (V{maths, anglais}));
  // The user's default subject hides the subject found.
  EXPECT_EQ(Sujets->MatieresDeLaRencontre(r, false), (V{maths, histoire}));
  EXPECT_EQ(Sujets->MatieresDeLaRencontre(r, true), (V{histoire, maths}));
  EXPECT_EQ(Sujets->RelationsSansMatiere(r), (V{sansMatiere1, sansMatiere2}));
  EXPECT_EQ(Sujets->ListeParRencontreMatiere(r, anglais), V{ignoree});
  EXPECT_EQ(Sujets->ListeParMatiereUtilisateur(histoire), V{choisie});
  EXPECT_EQ(Sujets->ListeParMatiere(maths), V{sMaths});
  EXPECT_EQ(Sujets->ListeParRencontre(r).size(), 5u);
}

TEST_F(RencontresTest, Disponibilites) {
  auto disponibilite = [&](GR AGenre, Cardinal AElement) {
    TypeDisponibiliteRencontre d{};
    d.NumeroSessionRencontre = Session;
    d.GenreElement = AGenre;
    d.NumeroElement = AElement;
    return Disponibilites->Creer(d);
  };
  // A teacher and a guardian of the same number.
  ASSERT_EQ(Parent, 1u);
  ASSERT_EQ(ProfVide, 1u);
  const Cardinal prof = disponibilite(GR::GR_Professeur, ProfVide);
  const Cardinal parent = disponibilite(GR::GR_Responsable, Parent);
  EXPECT_THROW(disponibilite(GR::GR_Professeur, ProfVide), EExceptionCreationImpossible);  // once per session
  EXPECT_THROW(disponibilite(GR::GR_Responsable, 42), EExceptionReferencementInvalide);
  const Cardinal aucun = disponibilite(GR::GR_Aucun, 42);  // no table: any number
  EXPECT_EQ(Disponibilites->ListeParElement(1), (V{prof, parent}));
  EXPECT_EQ(Disponibilites->ListeParSessionRencontre(Session), (V{aucun, prof, parent}));
  EXPECT_EQ(Disponibilites->ListeParGenreElementElement(Parent, GR::GR_Responsable), V{parent});
  EXPECT_EQ(Disponibilites->ChercherParSessionRencontreGenreElementElement(Session, GR::GR_Professeur, ProfVide), prof);
  EXPECT_EQ(Disponibilites->ChercherParSessionRencontreGenreElementElement(Session, GR::GR_Rencontre, 1), 0u);

  // Minute m is bit m mod 32 of set m div 32; minutes past the day are never unavailable.
  TypeIndisponibiliteRencontre minutes{};
  using namespace TableKel_DisponibiliteRencontre;
  for (Cardinal m : {0u, 31u, 32u, 1439u}) DefinirMinuteIndisponible(minutes, m, true);
  DefinirMinuteIndisponible(minutes, 1440, true);
  EXPECT_TRUE(minutes[0].Contains(0) && minutes[0].Contains(31) && minutes[1].Contains(0) && minutes[44].Contains(31));
  EXPECT_TRUE(EstMinuteIndisponible(minutes, 1439));
  EXPECT_FALSE(EstMinuteIndisponible(minutes, 1440) || EstMinuteIndisponible(minutes, 30));
  DefinirMinuteIndisponible(minutes, 31, false);
  EXPECT_FALSE(EstMinuteIndisponible(minutes, 31));
}

}  // namespace RencontresTest
}  // namespace ql
