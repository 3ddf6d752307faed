// Grading periods, their predefined dates and registrations, and the level-period and
// class-period relations.
#include "tables/tables/TableKel_PeriodeNotation.h"

#include <gtest/gtest.h>

#include "tables/tables/TableKel_RelationNiveauPeriodeNotation.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/types/Type_PeriodeNotationOfficielle.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace TableKel_PeriodeNotationTest {

using OP = TypeOrigineCreationPeriodeNotation;
using GP = TypeGenrePeriodeNotation;
using PO = TypePeriodeNotationOfficielle;

class PeriodeNotationTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  PeriodeNotationTest() {
    Annee->SetPremiereEtDerniereDate(J(2025, 9, 1), J(2026, 7, 4), true);
    const TDateTime dates[] = {J(2025, 12, 1), J(2026, 3, 9), J(2026, 7, 3), J(2026, 2, 2), J(2026, 7, 2),
                               J(2026, 7, 1)};
    for (int k = 0; k < 6; ++k) Annee->SetDatePeriode(PO(k), dates[k]);
  }
  static TDateTime J(Word A, Word M, Word D) { return EncodeDate(A, M, D); }
  static TDateTime Veille(TDateTime D) { return TDateTime(D.Valeur - 1.0); }
  Cardinal P(GP AGenre) const { return Periodes->NumeroPeriodePredefinie(AGenre); }
};

TEST_F(PeriodeNotationTest, DatesDesPeriodesPredefiniesDepuisLAnnee) {
  CreerPeriodesPredefinies();
  struct Cas {
    GP Genre;
    TDateTime Debut, Fin;
  };
  for (const Cas& cas : {Cas{GP::pnTrimestre1, J(2025, 9, 1), Veille(J(2025, 12, 1))},
                         Cas{GP::pnTrimestre2, J(2025, 12, 1), Veille(J(2026, 3, 9))},
                         Cas{GP::pnTrimestre3, J(2026, 3, 9), J(2026, 7, 3)},
                         Cas{GP::pnSemestre1, J(2025, 9, 1), Veille(J(2026, 2, 2))},
                         Cas{GP::pnSemestre2, J(2026, 2, 2), J(2026, 7, 2)},
                         Cas{GP::pnAnnuelle, J(2025, 9, 1), J(2026, 7, 1)}}) {
    EXPECT_EQ(Periodes->DateDebut(P(cas.Genre)), cas.Debut) << int(cas.Genre);
    EXPECT_EQ(Periodes->DateFin(P(cas.Genre)), cas.Fin) << int(cas.Genre);
    EXPECT_EQ(Periodes->DateDebutPeriodePredefinie(Integer(cas.Genre) + 128), cas.Debut);
  }
  EXPECT_EQ(Periodes->DateDebutPeriodePredefinie(6), TDateTime());
  EXPECT_EQ(Periodes->DateFinPeriodePredefinie(7), TDateTime());
  // Stored dates of a predefined origin are not read; a user period's are.
  TypePeriodeNotation t2;
  Periodes->Lire(P(GP::pnTrimestre2), t2);
  EXPECT_EQ(t2.DateDebut, TDateTime());
  TypePeriodeNotation p = Periodes->NouvelArticle();
  p.Libelle = u"Stage";
  p.DateDebut = J(2026, 1, 5);
  p.DateFin = J(2026, 1, 30);
  const Cardinal stage = Periodes->Creer(p);
  EXPECT_EQ(Periodes->DateDebut(stage), J(2026, 1, 5));
  EXPECT_EQ(Periodes->DateFin(stage), J(2026, 1, 30));
  EXPECT_EQ(Periodes->DateFin(999), TDateTime());
  // The year parameters are read at each call.
  Annee->SetDatePeriode(PO::PremierTrimestre, J(2025, 12, 8));
  EXPECT_EQ(Periodes->DateDebut(P(GP::pnTrimestre2)), J(2025, 12, 8));
}

// Only a predefined period takes its kind from its information: a period of the user's that
// names a term is still the year.
TEST_F(PeriodeNotationTest, GenreSelonInfosDesSeulesPredefinies) {
  const Cardinal perso = AjouterPeriode(u"Perso", OP::OCPN_Utilisateur);
  TypePeriodeNotation p;
  Periodes->Lire(perso, p);
  p.InfosPeriodeNotation.GenreNotation = TypeGenreNotation::Trimestrielle;
  p.InfosPeriodeNotation.NotationTrimestrielle = TypeNotationTrimestrielle::Trimestre2;
  Periodes->Modifier(perso, p);
  EXPECT_EQ(Periodes->GenrePeriodeSelonInfos(perso), GP::pnAnnuelle);
}

TEST_F(PeriodeNotationTest, PeriodesPredefiniesEtGenres) {
  Cardinal n = 0;
  Periodes->PeriodeParDefaut(n);
  EXPECT_EQ(n, 0u);  // nothing registered yet
  CreerPeriodesPredefinies();
  const Cardinal bac = AjouterPeriode(u"Bac blanc", OP::OCPN_Expl_BacBlanc);
  const Cardinal perso = AjouterPeriode(u"Perso", OP::OCPN_Utilisateur);
  for (Cardinal entree : {Cardinal(0), P(GP::pnSemestre2), P(GP::pnTrimestre1)}) {
    n = entree;
    Periodes->PeriodeParDefaut(n);
    EXPECT_EQ(n, P(GP::pnTrimestre1));
  }
  n = perso;
  Periodes->PeriodeParDefaut(n);
  EXPECT_EQ(n, perso);
  for (Integer k = 0; k < 6; ++k) {
    EXPECT_EQ(Periodes->GenrePeriodePredefinie(P(GP(k))), GP(k));
    EXPECT_EQ(Periodes->GenrePeriodeSelonInfos(P(GP(k))), GP(k));
  }
  EXPECT_EQ(Periodes->GenrePeriodePredefinie(0), GP::pnUtilisateur);
  EXPECT_EQ(Periodes->GenrePeriodePredefinie(perso), GP::pnUtilisateur);
  EXPECT_EQ(Periodes->GenrePeriodeSelonInfos(0), GP::pnAnnuelle);
  EXPECT_EQ(Periodes->GenrePeriodeSelonInfos(perso), GP::pnAnnuelle);
  EXPECT_TRUE(Periodes->EstPeriodeUtilisateur(perso) && Periodes->EstPeriodeUtilisateur(bac));
  EXPECT_FALSE(Periodes->EstPeriodeUtilisateur(P(GP::pnAnnuelle)) || Periodes->EstPeriodeUtilisateur(999));
  struct Cas {
    TypeGenreNotation Genre;
    GP Premiere;
  };
  for (const Cas& cas : {Cas{TypeGenreNotation::Semestrielle, GP::pnSemestre1}, Cas{TypeGenreNotation::Annuelle, GP::pnAnnuelle},
                         Cas{TypeGenreNotation::Trimestrielle, GP::pnTrimestre1}, Cas{TypeGenreNotation::Multiple, GP::pnTrimestre1},
                         Cas{TypeGenreNotation::Aucun, GP::pnTrimestre1}})
    EXPECT_EQ(Periodes->PremierePeriodeDuGenreNotation(cas.Genre), P(cas.Premiere));
  EXPECT_EQ(Periodes->NumerosPeriodesPredefinies({GP::pnAnnuelle, GP::pnTrimestre2}),
            (std::vector<Cardinal>{P(GP::pnAnnuelle), P(GP::pnTrimestre2)}));
  EXPECT_EQ(Periodes->ListePeriodesNonPredefinies(), (std::vector<Cardinal>{bac, perso}));
  EXPECT_EQ(Periodes->ListePeriodesPredefiniesDuGenreNotation(TypeGenreNotation::Trimestrielle),
            (std::vector<Cardinal>{P(GP::pnTrimestre1), P(GP::pnTrimestre2), P(GP::pnTrimestre3)}));
  EXPECT_EQ(Periodes->GenreNotation(P(GP::pnSemestre2)), TypeGenreNotation::Semestrielle);
  EXPECT_EQ(Periodes->GenreNotation(999), TypeGenreNotation::Aucun);
  EXPECT_EQ(Periodes->LibellePeriode(bac), u"Bac blanc");
  EXPECT_EQ(Periodes->ChercherParLibelle(u"Perso"), perso);
  EXPECT_EQ(Periodes->ChercherParOrigineCreation(OP::OCPN_Expl_BacBlanc), bac);
}

TEST_F(PeriodeNotationTest, ProtectionsEtVider) {
  CreerPeriodesPredefinies();
  const Cardinal t1 = P(GP::pnTrimestre1);
  EXPECT_FALSE(Periodes->EstModifiable(t1) || Periodes->EstSupprimable(t1));
  EXPECT_THROW(AjouterPeriode(u"Trimestre 1", OP::OCPN_Utilisateur), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterPeriode(u"Autre", OP::OCPN_Pre_Trimestre1), EExceptionCreationImpossible);
  AjouterPeriode(u"Libre 1", OP::OCPN_Utilisateur);
  AjouterPeriode(u"Libre 2", OP::OCPN_Utilisateur);
  // A kind beyond the six is refused (the array has six entries); kinds are read modulo 128.
  EXPECT_THROW(Periodes->AffecterPeriodePredefinie(t1, 6), ERangeError);
  Periodes->AffecterPeriodePredefinie(t1, 128 + 5);
  EXPECT_EQ(Periodes->NumeroPeriodePredefinie(GP::pnAnnuelle), t1);
  // Registrations go back with a rolled-back transaction.
  const Cardinal libre = Periodes->ChercherParLibelle(u"Libre 1");
  Periodes->DebuterTransaction();
  Periodes->ProtegerPeriode(libre);
  Periodes->AffecterPeriodePredefinie(libre, 2);
  EXPECT_FALSE(Periodes->EstSupprimable(libre));
  Periodes->AnnulerTransaction();
  EXPECT_TRUE(Periodes->EstSupprimable(libre));
  EXPECT_NE(Periodes->NumeroPeriodePredefinie(GP::pnTrimestre3), libre);
  Periodes->Vider();
  EXPECT_TRUE(Periodes->EstModifiable(t1) && Periodes->EstSupprimable(t1));
  EXPECT_EQ(Periodes->NumeroPeriodePredefinie(GP::pnTrimestre1), t1);
}

TEST(TComparerPeriodeDeNotation, OctetParOctet) {
  struct Cas {
    Byte A[3], B[3];
    Integer Attendu;
  };
  for (const Cas& cas : {Cas{{1, 0, 0}, {1, 0, 0}, 0}, Cas{{1, 2, 0}, {1, 1, 1}, 1}, Cas{{0, 2, 1}, {1, 0, 0}, -1},
                         Cas{{2, 0, 0}, {2, 0, 1}, -1}, Cas{{0xFF, 0, 0}, {1, 0, 0}, 1}})
    EXPECT_EQ(TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(cas.A, cas.B), cas.Attendu);
  // The stored forms: three bytes, and two before version 11.
  const TypeNetPeriodeDeNotation net{2, 0, 1};
  EXPECT_EQ(std::memcmp(&net, "\x02\x00\x01", 3), 0);
}

TEST_F(PeriodeNotationTest, RelationsNiveauxPeriodes) {
  TXiRelationNiveauPeriodeNotation relations(Niveaux.get(), Periodes.get());
  relations.DeclarerReferences();
  const Cardinal sixieme = AjouterNiveau(u"6EME"), cinquieme = AjouterNiveau(u"5EME");
  const Cardinal brevet = AjouterPeriode(u"Brevet blanc", OP::OCPN_Expl_BrevetBlanc);
  const Cardinal autre = AjouterPeriode(u"Autre", OP::OCPN_Utilisateur);
  auto relier = [&](Cardinal ANiveau, Cardinal APeriode) {
    TypeRelationNiveauPeriodeNotation r = relations.NouvelArticle();
    r.NumeroNiveau = ANiveau;
    r.NumeroPeriodeNotation = APeriode;
    return relations.Creer(r);
  };
  const Cardinal r1 = relier(cinquieme, brevet);
  const Cardinal r2 = relier(sixieme, brevet);
  const Cardinal r3 = relier(sixieme, autre);
  EXPECT_THROW(relier(sixieme, brevet), EExceptionCreationImpossible);
  EXPECT_THROW(relier(sixieme, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(relations.ChercherParPeriodeNotationNiveau(brevet, sixieme), r2);
  EXPECT_EQ(relations.ListeParNiveau(sixieme), (std::vector<Cardinal>{r2, r3}));
  EXPECT_EQ(relations.ListeParPeriodeNotation(brevet), (std::vector<Cardinal>{r2, r1}));
  EXPECT_EQ(relations.ArticlesParPeriodeNotation(brevet), (std::vector<Cardinal>{sixieme, cinquieme}));
  EXPECT_EQ(relations.LibellesNiveauxParPeriodeNotation(brevet), u"6EME,5EME");
  EXPECT_EQ(relations.LibellesNiveauxParPeriodeNotation(999), u"");
  EXPECT_TRUE(relations.EstModifiable(r1) && relations.EstSupprimable(r1));
  EXPECT_FALSE(relations.EstModifiable(999) || relations.EstSupprimable(999));
  using ON = TypeOrigineCreationNiveau;
  using ORN = TypeOrigineCreationRelationNiveauperiodeNotation;
  struct Cas {
    ON Niveau;
    OP Periode;
    ORN Attendu;
  };
  for (const Cas& cas : {Cas{ON::OCN_Pre_3EME, OP::OCPN_Expl_BrevetBlanc, ORN::OCRNPN_Expl_3iemeBrevetBlanc},
                         Cas{ON::OCN_Pre_TERMINALE, OP::OCPN_Expl_BacBlanc, ORN::OCRNPN_Expl_TerminaleBacBlanc},
                         Cas{ON::OCN_Pre_3EME, OP::OCPN_Expl_BacBlanc, ORN::OCRNPN_Utilisateur},
                         Cas{ON::OCN_Utilisateur, OP::OCPN_Expl_BrevetBlanc, ORN::OCRNPN_Utilisateur}})
    EXPECT_EQ(TXiRelationNiveauPeriodeNotation::OrigineRelation(cas.Niveau, cas.Periode), cas.Attendu);
}

TEST_F(PeriodeNotationTest, RelationsClassesPeriodes) {
  TXiRelationPeriodeNotationClasse relations(Bulletins.get(), Classes.get(), Periodes.get());
  relations.DeclarerReferences();
  CreerPeriodesPredefinies();
  const Cardinal trimestrielle = AjouterClasse(u"6A");
  const Cardinal semestrielle = AjouterClasse(u"6B", TypeGenreNotation::Semestrielle);
  const Cardinal perso = AjouterPeriode(u"Perso", OP::OCPN_Utilisateur);
  // Until the standard report card is registered a new relation names none and is refused.
  TypeRelationPeriodeNotationClasse r = relations.NouvelArticle();
  EXPECT_EQ(r.NumeroBulletin, 0u);
  r.NumeroClasse = trimestrielle;
  EXPECT_THROW(relations.Creer(r), EExceptionReferencementInvalide);
  TypeBulletin b = Bulletins->NouvelArticle();
  b.Nom = u"Standard";
  const Cardinal standard = Bulletins->Creer(b);
  Bulletins->SetBulletinStandard(standard);
  r = relations.NouvelArticle();
  EXPECT_EQ(r.NumeroBulletin, standard);
  EXPECT_EQ(r.Coefficient, 256);
  EXPECT_EQ(r.Arrondi, TypeArrondi::PasDArrondi);
  EXPECT_TRUE(r.BulletinPublie && r.RelevePublie);
  auto relier = [&](Cardinal AClasse, Cardinal APeriode, bool ANotesCloturees = false) {
    TypeRelationPeriodeNotationClasse c = relations.NouvelArticle();
    c.NumeroClasse = AClasse;
    c.NumeroPeriodeNotation = APeriode;
    c.NoteCloturee = ANotesCloturees;
    return relations.Creer(c);
  };
  const Cardinal s1 = P(GP::pnSemestre1), t1 = P(GP::pnTrimestre1);
  const Cardinal a = relier(trimestrielle, s1, true);
  const Cardinal b1 = relier(trimestrielle, t1);
  relier(trimestrielle, perso);
  relier(semestrielle, s1);
  relier(semestrielle, 0);
  EXPECT_THROW(relier(trimestrielle, s1), EExceptionCreationImpossible);
  struct Cas {
    Cardinal Classe, Periode, Attendu;
  };
  for (const Cas& cas : {Cas{trimestrielle, s1, 0}, Cas{trimestrielle, t1, standard}, Cas{trimestrielle, perso, standard},
                         Cas{semestrielle, s1, standard}, Cas{semestrielle, t1, 0}, Cas{semestrielle, 0, standard}})
    EXPECT_EQ(relations.BulletinParClassePeriode(cas.Classe, cas.Periode), cas.Attendu) << cas.Classe << " " << cas.Periode;
  EXPECT_TRUE(relations.NoteCloturee(s1, trimestrielle));
  EXPECT_FALSE(relations.NoteCloturee(t1, trimestrielle) || relations.AppCloturee(s1, trimestrielle) ||
               relations.NoteCloturee(999, trimestrielle));
  EXPECT_EQ(relations.ChercherRelation(trimestrielle, t1), b1);
  EXPECT_EQ(relations.ListeParClasse(trimestrielle).size(), 3u);
  EXPECT_EQ(relations.ListeParPeriodeNotation(s1).front(), a);
  EXPECT_EQ(relations.ListeParBulletin(standard).size(), 5u);
  // A report card in use stays.
  EXPECT_THROW(Bulletins->Supprimer(standard), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableKel_PeriodeNotationTest
}  // namespace ql
