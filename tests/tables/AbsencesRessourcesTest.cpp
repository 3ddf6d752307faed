// Resource absences and their motives, course cancellations, substitutions and the teachers
// attached to an absence: protections, references, place and week computations.
#include <gtest/gtest.h>

#include "tables/tables/TableKel_AbsenceRessource.h"
#include "tables/tables/TableKel_AnnulationCours.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_MotifAbsenceRessource.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_RelationAbsenceRessourceProf.h"
#include "tables/tables/TableKel_RelationCoursSubstitut.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace AbsencesRessourcesTest {

using GR = TypeGenreRessource;
using CAC = TypeCauseAnnulationCours;
using OCMAR = TypeOrigineCreationMotifAbsenceRessource;
using SM = TypeStatutMotif;
using V = std::vector<Cardinal>;

TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine d;
  for (Integer s : ASemaines) d.Inclure(s);
  return d;
}

class AbsencesRessourcesTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  AbsencesRessourcesTest() {
    Assoc.Declarer(GR::Professeur, Professeurs.get());
    Assoc.Declarer(GR::Groupe, Groupes.get());
    Assoc.Declarer(GR::Classe, Classes.get());
    Assoc.Declarer(GR::PartieDivision, Parties.get());
    Assoc.Declarer(CAC::cacAbsence, Absences.get());
    Absences->SetAssocGenres(&Assoc);
    Annulations->SetAssocGenres(&Assoc);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Absences.get(), Annulations.get(),
                                                                          Substitutions.get(), Accompagnants.get()})
      t->DeclarerReferences();
    Prof = AjouterProfesseur(u"Martin");
    Prof2 = AjouterProfesseur(u"Durand");
    C1 = AjouterClasse(u"6A");
    G1 = AjouterGroupe(u"Latin");
    Maladie = Motif(u"Maladie", {SM::Personnel, SM::SMAucun, SM::SMAucun, SM::SMAucun, SM::SMAucun});
    Sortie = Motif(u"Sortie", {SM::Accompagnateur, SM::SMAucun, SM::AbsEleve, SM::SMAucun, SM::SMAucun});
    for (Cardinal* c : {&Cours1, &Cours2, &Cours3}) *c = Cours->Creer(*std::make_unique<TypeCours>());
  }
  Cardinal Motif(const String& ALibelle, TypeStatutsMotif AStatuts, OCMAR AOrigine = OCMAR::OCMAR_Utilisateur) {
    TypeMotifAbsenceRessource m = Motifs->NouvelArticle();
    m.Libelle = ALibelle;
    m.StatutMotif = AStatuts;
    m.OrigineCreation = AOrigine;
    m.CouleurMotif = 255;
    return Motifs->Creer(m);
  }
  Cardinal Absence(GR AGenre, Cardinal ARessource, Cardinal AMotif, Cardinal ADebut, Cardinal AFin) {
    TypeAbsenceRessource a = Absences->NouvelArticle();
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.NumeroMotif = AMotif;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return Absences->Creer(a);
  }
  Cardinal Annulation(Cardinal ACours, CAC ACause, Cardinal ANumeroCause, const TypeDomaine& ADomaine) {
    TypeAnnulationCours a = Annulations->NouvelArticle();
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = ACause;
    a.NumeroCauseAnnulation = ANumeroCause;
    a.DomaineAnnulation = ADomaine;
    return Annulations->Creer(a);
  }
  Cardinal Substitution(Cardinal ANormal, Cardinal ASubstitut, const TypeDomaine& ADomaine) {
    TypeRelationCoursSubstitut r = Substitutions->NouvelArticle();
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = ADomaine;
    return Substitutions->Creer(r);
  }

  Possede<TXiPartieDeClasse> Parties = CreerPossede<TXiPartieDeClasse>(Classes.get(), nullptr, nullptr, nullptr);
  Possede<TXiCours> Cours = CreerPossede<TXiCours>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiMotifAbsenceRessource> Motifs = CreerPossede<TXiMotifAbsenceRessource>();
  Possede<TXiAbsenceRessource> Absences =
      CreerPossede<TXiAbsenceRessource>(Classes.get(), Motifs.get(), Parties.get(), Professeurs.get());
  Possede<TXiAnnulationCours> Annulations = CreerPossede<TXiAnnulationCours>(Absences.get(), Cours.get());
  Possede<TXiRelationCoursSubstitut> Substitutions = CreerPossede<TXiRelationCoursSubstitut>(Cours.get());
  Possede<TXiRelationAbsenceRessourceProf> Accompagnants =
      CreerPossede<TXiRelationAbsenceRessourceProf>(Absences.get(), Professeurs.get());
  Cardinal Prof = 0, Prof2 = 0, C1 = 0, G1 = 0, Maladie = 0, Sortie = 0, Cours1 = 0, Cours2 = 0, Cours3 = 0;
};

TEST_F(AbsencesRessourcesTest, MotifsPredefinis) {
  const Cardinal stage = Motif(u"Stage", {}, OCMAR::OCMAR_Pre_Stage);
  EXPECT_THROW(Motif(u"Stage 2", {}, OCMAR::OCMAR_Pre_Stage), EExceptionCreationImpossible);
  EXPECT_THROW(Motif(u"Maladie", {}), EExceptionCreationImpossible);
  Motifs->AffecterMotifPredefini(15, stage);
  EXPECT_EQ(Motifs->NumeroMotifPredefini(15), stage);
  EXPECT_EQ(Motifs->NumeroMotifPredefini(1), 0u);
  EXPECT_EQ(Motifs->NumeroMotifPredefini(16), 0u);
  EXPECT_THROW(Motifs->AffecterMotifPredefini(16, stage), ERangeError);
  EXPECT_TRUE(Motifs->EstMotifPredefini(stage));
  EXPECT_FALSE(Motifs->EstMotifPredefini(Maladie) || Motifs->EstMotifPredefini(99));
  // Deletion refused, modification accepted.
  EXPECT_FALSE(Motifs->EstSupprimable(stage));
  EXPECT_TRUE(Motifs->EstModifiable(stage) && Motifs->EstSupprimable(Maladie));
  TypeMotifAbsenceRessource m;
  Motifs->Lire(stage, m);
  m.Libelle = u"Stage en entreprise";
  EXPECT_TRUE(Motifs->Modifier(stage, m));
  // The numbers follow the transactions and go with Vider.
  Motifs->DebuterTransaction();
  Motifs->AffecterMotifPredefini(1, Maladie);
  EXPECT_EQ(Motifs->NumeroMotifPredefini(1), Maladie);
  Motifs->AnnulerTransaction();
  EXPECT_EQ(Motifs->NumeroMotifPredefini(1), 0u);
  EXPECT_EQ(Motifs->NumeroMotifPredefini(15), stage);
  Motifs->Vider();
  EXPECT_EQ(Motifs->NumeroMotifPredefini(15), 0u);
}

TEST_F(AbsencesRessourcesTest, StatutsCouleursEtLibelles) {
  EXPECT_EQ(Motifs->StatutMotif(Sortie, GR::Classe), SM::AbsEleve);
  EXPECT_EQ(Motifs->StatutMotif(99, GR::Classe), SM::SMAucun);
  EXPECT_EQ(Motifs->CouleurMotif(Sortie), 255);
  EXPECT_EQ(Motifs->CouleurMotif(99), 16777215);
  String texte;
  Motifs->LibelleMotif(Sortie, texte);
  EXPECT_EQ(texte, u"Sortie");
  Motifs->LibelleMotif(99, texte);
  EXPECT_EQ(texte, u"");
  const struct {
    Cardinal Motif;
    GR Genre;
    const char16_t* Libelle;
  } cas[] = {{Sortie, GR::Classe, u"Classe"},
             {Sortie, GR::Professeur, u"Accompagnateur"},
             {Maladie, GR::Professeur, u"Personnel"},
             {Maladie, GR::Salle, u"Aucun"},
             {99, GR::Classe, u"Aucun"}};
  for (const auto& c : cas) {
    Motifs->LibelleStatutMotif(c.Motif, c.Genre, texte);
    EXPECT_EQ(texte, c.Libelle);
  }
  EXPECT_EQ(LibelleStatutMotif(SM::Administratif), u"Administratif");
  EXPECT_THROW(LibelleStatutMotif(TypeStatutMotif(5)), ERangeError);
}

TEST_F(AbsencesRessourcesTest, AbsencesReferencesEtRessourcesReservees) {
  EXPECT_EQ(Absences->NouvelArticle().NumeroMotif, 0u);
  EXPECT_THROW(Absence(GR::Professeur, Prof, 0, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(Absence(GR::Classe, 99, Maladie, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(Absence(GR::Groupe, C1 + G1 + 50, Maladie, 1, 2), EExceptionReferencementInvalide);
  const Cardinal a = Absence(GR::Professeur, Prof, Maladie, 10, 20);
  EXPECT_THROW(Absence(GR::Professeur, Prof, Maladie, 10, 12), EExceptionCreationImpossible);
  Absence(GR::Professeur, Prof, Sortie, 10, 12);  // another motive, same first place
  EXPECT_THROW(Motifs->Supprimer(Maladie), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Professeurs->Supprimer(Prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Absences->ChercherParGenreRessourceRessourceMotifPlaceDebut(GR::Professeur, Prof, Maladie, 10), a);
  EXPECT_EQ(Absences->ChercherParGenreRessourceRessourceMotifPlaceDebut(GR::Professeur, Prof, Maladie, 11), 0u);
  // The reserved class, teacher and class part are refused once the base is loaded.
  TypeClasse c{};
  c.Nom = u"";
  const Cardinal classeVide = Classes->Creer(c);
  Classes->SetNumeroClasseVide(classeVide);
  const Cardinal profVide = AjouterProfesseur(u"");
  Professeurs->SetNumeroProfesseurVide(profVide);
  TypePartieDeClasse p{};
  const Cardinal partieVide = Parties->Creer(p);
  Parties->SetNumeroPartieVide(partieVide);
  EXPECT_NE(Absence(GR::Classe, classeVide, Maladie, 1, 2), 0u);  // before the load
  Absences->ApresChargement();
  EXPECT_THROW(Absence(GR::Classe, classeVide, Maladie, 3, 4), EExceptionReferencementInvalide);
  EXPECT_THROW(Absence(GR::Professeur, profVide, Maladie, 3, 4), EExceptionReferencementInvalide);
  EXPECT_THROW(Absence(GR::PartieDivision, partieVide, Maladie, 3, 4), EExceptionReferencementInvalide);
  EXPECT_NE(Absence(GR::Classe, C1, Maladie, 3, 4), 0u);
}

TEST_F(AbsencesRessourcesTest, ListesEtPlaces) {
  const Cardinal a = Absence(GR::Professeur, Prof, Maladie, 10, 20);
  const Cardinal b = Absence(GR::Professeur, Prof, Sortie, 5, 30);
  const Cardinal c = Absence(GR::Professeur, Prof, Maladie, 40, 41);
  const Cardinal d = Absence(GR::Classe, C1, Sortie, 7, 8);
  EXPECT_EQ(Absences->ListeParGenreRessourceRessource(Prof, GR::Professeur), (V{a, b, c}));     // by last place
  EXPECT_EQ(Absences->ListeParGenreRessourceRessourceBis(Prof, GR::Professeur), (V{b, a, c}));  // by first place
  EXPECT_EQ(Absences->ListeParGenreRessource(GR::Professeur), (V{b, a, c}));
  EXPECT_EQ(Absences->ListeParGenreRessource(GR::Salle), V{});
  EXPECT_EQ(Absences->ListeParMotif(Sortie), (V{b, d}));
  EXPECT_TRUE(Absences->CouvrePlaces(a, 10, 20));
  EXPECT_FALSE(Absences->CouvrePlaces(a, 9, 20) || Absences->CouvrePlaces(a, 10, 21));
  EXPECT_TRUE(Absences->ChevauchePlaces(a, 0, 10) && Absences->ChevauchePlaces(a, 20, 25));
  EXPECT_FALSE(Absences->ChevauchePlaces(a, 21, 25) || Absences->ChevauchePlaces(a, 0, 9));
  EXPECT_THROW(Absences->CouvrePlaces(99, 1, 2), EExceptionArticleInexistant);
  EXPECT_THROW(Absences->ChevauchePlaces(99, 1, 2), EExceptionArticleInexistant);
  EXPECT_TRUE(Absences->MemeMotif({a}) && Absences->MemeMotif({a, c}));
  EXPECT_FALSE(Absences->MemeMotif({}) || Absences->MemeMotif({a, b}));
  EXPECT_THROW(Absences->MemeMotif({a, 99}), EExceptionArticleInexistant);
  EXPECT_TRUE(Absences->EstAbsenceAvecAccompagnateur(d));
  EXPECT_FALSE(Absences->EstAbsenceAvecAccompagnateur(b) || Absences->EstAbsenceAvecAccompagnateur(99));
  Cardinal n = 42;
  EXPECT_TRUE(Absences->ListeParGenreRessourceRessourceTer(GR::Professeur, Prof, 15, n));
  EXPECT_EQ(n, a);  // the first by last place that holds place 15
  EXPECT_TRUE(Absences->ListeParGenreRessourceRessourceQuater(GR::Professeur, Prof, Sortie, 15, n));
  EXPECT_EQ(n, b);
  EXPECT_FALSE(Absences->ListeParGenreRessourceRessourceTer(GR::Professeur, Prof, 35, n));
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(Absences->ListeParGenreRessourceRessourceQuater(GR::Professeur, Prof, Maladie, 6, n));
}

TEST_F(AbsencesRessourcesTest, AnnulationsParAbsence) {
  const Cardinal absProf = Absence(GR::Professeur, Prof, Maladie, 10, 20);
  const Cardinal absProf2 = Absence(GR::Professeur, Prof2, Maladie, 10, 20);
  const Cardinal absClasse = Absence(GR::Classe, C1, Sortie, 10, 20);
  const Cardinal a1 = Annulation(Cours1, CAC::cacAbsence, absProf, Semaines({1, 2, 3}));
  const Cardinal a2 = Annulation(Cours1, CAC::cacAbsence, absClasse, Semaines({3, 4}));
  const Cardinal a3 = Annulation(Cours1, CAC::cacManuelle, 0, Semaines({5}));
  const Cardinal a4 = Annulation(Cours2, CAC::cacAbsence, absProf, Semaines({2}));
  const Cardinal a5 = Annulation(Cours2, CAC::cacAbsence, absProf2, Semaines({52}));
  EXPECT_THROW(Annulation(Cours1, CAC::cacAbsence, absProf, Semaines({9})), EExceptionCreationImpossible);
  EXPECT_THROW(Annulation(Cours1, CAC::cacAbsence, 99, Semaines({9})), EExceptionReferencementInvalide);
  EXPECT_THROW(Annulation(0, CAC::cacManuelle, 1, Semaines({9})), EExceptionReferencementInvalide);
  EXPECT_THROW(Absences->Supprimer(absProf), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Annulations->ChercherParCoursGenreCauseAnnulationCauseAnnulation(Cours1, CAC::cacAbsence, absClasse), a2);
  EXPECT_EQ(Annulations->ListeParCours(Cours1).size(), 3u);
  EXPECT_EQ(Annulations->ListeParGenreCauseAnnulationCauseAnnulation(absProf), (V{a1, a4}));
  EXPECT_EQ(Annulations->ListeParAbsenceRessource(absProf), (V{a1, a4}));

  TypeDomaine semaines;
  V liste;
  Annulations->AbsencesAnnulantCoursAvecDomaine(Cours1, Semaines({3, 4, 5}), {GR::Professeur, GR::Classe}, semaines,
                                                liste);
  EXPECT_EQ(liste, (V{absProf, absClasse}));
  EXPECT_EQ(semaines, Semaines({3, 4}));
  Annulations->AbsencesAnnulantCours(Cours1, Semaines({1}), {GR::Classe}, liste);
  EXPECT_EQ(liste, V{});
  Annulations->AbsencesRessourceAnnulantCours(Cours2, TypeDomaine::Plein(), GR::Professeur, Prof2, liste);
  EXPECT_EQ(liste, V{absProf2});
  Annulations->AbsencesRessourceAnnulantCours(Cours2, TypeDomaine::Plein(), GR::Professeur, 0, liste);
  EXPECT_EQ(liste, (V{absProf, absProf2}));
  Annulations->ListeParAbsencesDansDomaine(Semaines({2, 3}), GR::Professeur, 0, 0, liste);
  EXPECT_EQ(liste, (V{a1, a4}));
  Annulations->ListeParAbsencesDansDomaine(Semaines({2, 3}), GR::Professeur, Prof, Cours2, liste);
  EXPECT_EQ(liste, V{a4});
  Annulations->ListeDansDomaine(Semaines({3, 5}), liste);
  EXPECT_EQ(liste, (V{a1, a2, a3}));
  Annulations->ListeParCoursDansDomaine(Cours2, Semaines({52}), liste);
  EXPECT_EQ(liste, V{a5});
  EXPECT_TRUE(Annulations->EstAnnuleParAbsence(Cours1, Semaines({4}), absClasse));
  EXPECT_FALSE(Annulations->EstAnnuleParAbsence(Cours1, Semaines({5}), absClasse));
}

TEST_F(AbsencesRessourcesTest, SemainesUnADeCinquanteDeuxSeules) {
  Annulation(Cours1, CAC::cacManuelle, 1, Semaines({0, 1, 53}));
  Annulation(Cours1, CAC::cacTemporaire, 1, Semaines({7}));
  Annulation(Cours1, CAC::cacSubstitut, 1, Semaines({9}));
  TypeDomaine semaines = Semaines({30});
  Annulations->SelectionParCours(Cours1, {}, semaines);
  EXPECT_TRUE(semaines.EstVide());
  Annulations->SelectionParCours(Cours1, {CAC::cacManuelle, CAC::cacTemporaire}, semaines);
  EXPECT_EQ(semaines, Semaines({1, 7}));
  EXPECT_EQ(semaines.Bits() & ~MasqueSemainesDomaine, 0u);  // week 0 and week 53 not carried
  V liste;
  Annulations->ListeDansDomaine(Semaines({0, 53}), liste);
  EXPECT_EQ(liste, V{});
}

TEST_F(AbsencesRessourcesTest, Substitutions) {
  const Cardinal s12 = Substitution(Cours1, Cours2, Semaines({1, 2}));
  const Cardinal s13 = Substitution(Cours1, Cours3, Semaines({5}));
  const Cardinal s32 = Substitution(Cours3, Cours2, Semaines({8, 53}));
  EXPECT_THROW(Substitution(Cours1, Cours2, Semaines({9})), EExceptionCreationImpossible);
  EXPECT_THROW(Substitution(Cours1, 0, Semaines({9})), EExceptionReferencementInvalide);
  EXPECT_EQ(Substitutions->ListeParCoursNormal(Cours1), (V{s12, s13}));
  EXPECT_EQ(Substitutions->ListeParCoursSubstitut(Cours2), (V{s12, s32}));
  EXPECT_EQ(Substitutions->ChercherParCoursNormalCoursSubstitut(Cours3, Cours2), s32);
  EXPECT_EQ(Substitutions->ArticlesParCoursSubstitut(Cours2), (V{Cours1, Cours3}));
  EXPECT_EQ(Substitutions->LireParCoursSubstitut(Cours2), Cours1);
  EXPECT_EQ(Substitutions->LireParCoursSubstitut(Cours1), 0u);
  V liste;
  Substitutions->SelectionParCoursNormal(Cours1, Semaines({5, 6}), liste);
  EXPECT_EQ(liste, V{Cours3});
  TypeDomaine semaines;
  Substitutions->DomaineSubstitue(Cours1, semaines);
  EXPECT_EQ(semaines, Semaines({1, 2, 5}));
  Substitutions->SelectionParCoursSubstitut(Cours2, semaines);
  EXPECT_EQ(semaines, Semaines({1, 2}));
  Substitutions->SelectionParCoursSubstitut(Cours1, semaines);  // replaces nothing
  EXPECT_TRUE(semaines.EstVide());
  EXPECT_THROW(Cours->Supprimer(Cours3), EExceptionReferencementArticleSurSuppression);
}

TEST_F(AbsencesRessourcesTest, ProfesseursDUneAbsence) {
  const Cardinal absClasse = Absence(GR::Classe, C1, Sortie, 1, 2);
  const Cardinal absProf = Absence(GR::Professeur, Prof, Maladie, 1, 2);
  auto relier = [&](Cardinal AAbsence, Cardinal AProf) {
    TypeRelationAbsenceRessourceProf r{};
    r.NumeroAbsenceRessource = AAbsence;
    r.NumeroProf = AProf;
    return Accompagnants->Creer(r);
  };
  const Cardinal r2 = relier(absClasse, Prof2);
  const Cardinal r1 = relier(absClasse, Prof);
  const Cardinal r3 = relier(absProf, Prof2);
  EXPECT_THROW(relier(absClasse, Prof), EExceptionCreationImpossible);
  EXPECT_THROW(relier(absClasse, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(Accompagnants->ChercherParAbsenceRessourceProf(absClasse, Prof2), r2);
  const V parProf = Prof < Prof2 ? V{r1, r2} : V{r2, r1};
  EXPECT_EQ(Accompagnants->ListeParAbsenceRessource(absClasse), parProf);
  EXPECT_EQ(Accompagnants->ListeParProf(Prof2), (V{r2, r3}));
  V profs;
  Accompagnants->ListeProfesseursDeAbsence(absClasse, profs);
  EXPECT_EQ(profs, (Prof < Prof2 ? V{Prof, Prof2} : V{Prof2, Prof}));
  Accompagnants->ListeProfesseursDeAbsence(absProf, profs);  // a teacher's absence: none
  EXPECT_EQ(profs, V{});
  EXPECT_THROW(Accompagnants->ListeProfesseursDeAbsence(99, profs), EExceptionArticleInexistant);
}

}  // namespace AbsencesRessourcesTest
}  // namespace ql
