// Exemptions, meal absences and half-board checks.
#include <gtest/gtest.h>

#include "tests/tables/VieScolaireEssai.h"

namespace ql {
namespace DispensesEtRepasTest {

using E = TypeEtatAbsenceRepas;
using R = TypeGenreRepasEleve;
using V = std::vector<Cardinal>;

class DispensesEtRepasTest : public ::testing::Test, public TVieScolaireEssai {
 protected:
  DispensesEtRepasTest() {
    Alice = AjouterEleve(u"Alice");
    Bruno = AjouterEleve(u"Bruno");
    Sport = AjouterMatiere(u"EPS");
    Dessin = AjouterMatiere(u"ARTS");
  }
  Cardinal Dispense(Cardinal AEleve, Cardinal AMatiere, Double ADebut, Double AFin) {
    TypeDispense d = Dispenses->NouvelArticle();
    d.NumeroEleve = AEleve;
    d.NumeroMatiere = AMatiere;
    d.DateDebut = TDateTime(ADebut);
    d.DateFin = TDateTime(AFin);
    d.Commentaire = u"Certificat";
    return Dispenses->Creer(d);
  }
  Cardinal AbsenceRepas(Cardinal AEleve, Double ADate, TypeSetEtatAbsenceRepas AMidi, TypeSetEtatAbsenceRepas ASoir) {
    TypeAbsenceRepas a = AbsencesRepas->NouvelArticle();
    a.NumeroEleve = AEleve;
    a.DateRepas = TDateTime(ADate);
    a.GenreAbsenceRepas = {AMidi, ASoir};
    return AbsencesRepas->Creer(a);
  }

  Cardinal Alice = 0, Bruno = 0, Sport = 0, Dessin = 0;
};

TEST_F(DispensesEtRepasTest, Dispenses) {
  const Cardinal d1 = Dispense(Alice, Sport, 20, 30);
  const Cardinal d2 = Dispense(Alice, Sport, 40, 50);  // the same subject, other dates
  const Cardinal d3 = Dispense(Alice, Dessin, 10, 12);
  Dispense(Bruno, Sport, 20, 30);
  EXPECT_THROW(Dispense(Alice, Sport, 20, 30), EExceptionCreationImpossible);
  EXPECT_THROW(Dispense(Alice, 0, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(Dispense(0, Sport, 1, 2), EExceptionReferencementInvalide);
  // By subject, first day, last day.
  const V attendu = Sport < Dessin ? V{d1, d2, d3} : V{d3, d1, d2};
  EXPECT_EQ(Dispenses->ListeParEleve(Alice), attendu);
  EXPECT_EQ(Dispenses->ListeParMatiere(Dessin), V{d3});
  EXPECT_EQ(Dispenses->CommentaireDispense(d1), u"Certificat");
  EXPECT_EQ(Dispenses->CommentaireDispense(99), u"");
  EXPECT_THROW(Matieres->Supprimer(Dessin), EExceptionReferencementArticleSurSuppression);
}

TEST_F(DispensesEtRepasTest, AbsencesRepasEtatsEtDates) {
  const TypeAbsenceRepas defaut = AbsencesRepas->NouvelArticle();
  EXPECT_TRUE(defaut.GenreAbsenceRepas[0].Empty() && defaut.GenreAbsenceRepas[1].Empty());
  EXPECT_FALSE(defaut.Reglee || defaut.EnvoyerLettre || defaut.EnvoyerSMS);
  const Cardinal midi = AbsenceRepas(Alice, 100, {E::EAR_Prevue}, {});
  const Cardinal soir = AbsenceRepas(Alice, 102, {}, {E::EAR_Prevue, E::EAR_Validee});
  const Cardinal effective = AbsenceRepas(Alice, 103, {E::EAR_Effective, E::EAR_Validee}, {E::EAR_Effective});
  const Cardinal avecHeure = AbsenceRepas(Alice, 104.5, {E::EAR_Prevue}, {});
  const Cardinal avant = AbsenceRepas(Alice, 90, {E::EAR_Prevue}, {});
  AbsenceRepas(Bruno, 100, {E::EAR_Prevue}, {});
  EXPECT_THROW(AbsenceRepas(Alice, 100, {}, {}), EExceptionCreationImpossible);
  EXPECT_THROW(AbsenceRepas(0, 1, {}, {}), EExceptionReferencementInvalide);
  EXPECT_EQ(AbsencesRepas->ChercherParEleveDateRepas(Alice, TDateTime(100)), midi);
  EXPECT_EQ(AbsencesRepas->ChercherParEleveDateRepas(Alice, TDateTime(104)), 0u);  // stored with a time
  EXPECT_EQ(AbsencesRepas->ListeParEleve(Alice), (V{avant, midi, soir, effective, avecHeure}));
  EXPECT_EQ(AbsencesRepas->ListeParDateRepas(TDateTime(100)).size(), 2u);
  EXPECT_TRUE(AbsencesRepas->EstAbsencePrevue(Alice, R::RepasMidi, TDateTime(100)));
  EXPECT_FALSE(AbsencesRepas->EstAbsencePrevue(Alice, R::RepasSoir, TDateTime(100)));
  EXPECT_FALSE(AbsencesRepas->EstAbsencePrevue(Alice, R::RepasMidi, TDateTime(101)));
  EXPECT_TRUE(AbsencesRepas->EstAbsenceValidee(soir) && AbsencesRepas->EstAbsenceValidee(effective));
  EXPECT_FALSE(AbsencesRepas->EstAbsenceValidee(midi) || AbsencesRepas->EstAbsenceValidee(99));
  EXPECT_TRUE(AbsencesRepas->MidiPrevu(midi) && AbsencesRepas->SoirPrevu(soir));
  EXPECT_FALSE(AbsencesRepas->SoirPrevu(midi) || AbsencesRepas->MidiPrevu(soir) || AbsencesRepas->MidiPrevu(99));
  // From the date itself on; an absence only effective or validated is left out.
  V liste{42};
  AbsencesRepas->ListeAbsencesPrevuesDepuis(Alice, TDateTime(100), liste);
  EXPECT_EQ(liste, (V{midi, soir, avecHeure}));
  AbsencesRepas->ListeAbsencesPrevuesDepuisPourRepas(Alice, R::RepasSoir, TDateTime(100), liste);
  EXPECT_EQ(liste, V{soir});
  AbsencesRepas->ListeAbsencesPrevuesDepuisPourRepas(Alice, R::RepasMidi, TDateTime(101), liste);
  EXPECT_EQ(liste, V{avecHeure});
  AbsencesRepas->ListeAbsencesPrevuesDepuis(Bruno, TDateTime(101), liste);
  EXPECT_EQ(liste, V{});
  // A meal value read from outside the enumeration answers no, never past the two meals.
  EXPECT_FALSE(AbsencesRepas->EstAbsencePrevue(Alice, R(2), TDateTime(100)));
  AbsencesRepas->ListeAbsencesPrevuesDepuisPourRepas(Alice, R(2), TDateTime(0), liste);
  EXPECT_EQ(liste, V{});
}

TEST_F(DispensesEtRepasTest, ModelesDesAbsencesRepas) {
  const Cardinal lettre = AjouterLettreType(u"Cantine");
  const Cardinal sms = AjouterSMSType(u"Cantine");
  TypeAbsenceRepas a = AbsencesRepas->NouvelArticle();
  a.NumeroEleve = Alice;
  a.NumeroLettreType = lettre;
  a.NumeroSMSType = sms;
  const Cardinal n = AbsencesRepas->Creer(a);
  EXPECT_EQ(AbsencesRepas->ListeParLettreType(lettre), V{n});
  EXPECT_EQ(AbsencesRepas->ListeParSMSType(sms), V{n});
  EXPECT_THROW(LettresTypes->Supprimer(lettre), EExceptionReferencementArticleSurSuppression);
  a.NumeroLettreType = 55;
  EXPECT_THROW(AbsencesRepas->Modifier(n, a), EExceptionReferencementInvalide);
}

TEST_F(DispensesEtRepasTest, ControlesDemiPension) {
  TypeControleDemiPension c = Controles->NouvelArticle();
  c.Date = TDateTime(200);
  c.Verrouille = {true, false};
  c.NombreInscrits = {0, 0};
  const Cardinal vide = Controles->Creer(c);
  c.Date = TDateTime(201);
  c.Verrouille = {false, false};
  c.NombreRepasAPreparer = {0, 12};
  const Cardinal soir = Controles->Creer(c);
  c.Date = TDateTime(202);
  c.NombreRepasAPreparer = {0, 0};
  c.NombreInscrits = {30, 0};
  const Cardinal midi = Controles->Creer(c);
  EXPECT_THROW(Controles->Creer(c), EExceptionCreationImpossible);
  EXPECT_EQ(Controles->ChercherParDate(TDateTime(201)), soir);
  EXPECT_EQ(Controles->ChercherParDate(TDateTime(201.5)), 0u);
  EXPECT_TRUE(Controles->EstVerrouille(R::RepasMidi, TDateTime(200)));
  EXPECT_FALSE(Controles->EstVerrouille(R::RepasSoir, TDateTime(200)));
  EXPECT_FALSE(Controles->EstVerrouille(R::RepasMidi, TDateTime(300)));
  const struct {
    R Repas;
    Double Date;
    Cardinal Numero;
    bool Saisi;
  } cas[] = {{R::RepasMidi, 200, vide, false}, {R::RepasSoir, 201, soir, true},  {R::RepasMidi, 201, soir, false},
             {R::RepasMidi, 202, midi, true},  {R::RepasSoir, 202, midi, false}, {R::RepasMidi, 300, 0, false}};
  for (const auto& k : cas) {
    Cardinal numero = 99;
    EXPECT_EQ(Controles->ControleSaisi(k.Repas, numero, TDateTime(k.Date)), k.Saisi) << k.Date;
    EXPECT_EQ(numero, k.Numero) << k.Date;
  }
  Cardinal numero = 0;
  EXPECT_FALSE(Controles->ControleSaisi(R(2), numero, TDateTime(202)) ||
               Controles->EstVerrouille(R(2), TDateTime(200)));
  EXPECT_EQ(numero, midi);
}

}  // namespace DispensesEtRepasTest
}  // namespace ql
