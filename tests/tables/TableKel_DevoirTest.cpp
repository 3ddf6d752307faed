// Assignments, their further services and the pupils' grades.
#include "tables/tables/TableKel_Devoir.h"

#include <gtest/gtest.h>

#include "platform/rtl/BoucleEvenements.h"
#include "tables/display/RequetesVisuVer_Devoir.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace TableKel_DevoirTest {

using GS = TypeGenreService;
using V = std::vector<Cardinal>;

class DevoirTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  DevoirTest() {
    Precedente = BoucleEvenements::Definir(&Boucle);
    Boucle.DefinirHeure(Midi);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{Devoirs.get(), Relations.get(), Notes.get()})
      t->DeclarerReferences();
    Maths = AjouterMatiere(u"MATHS");
    TypeSousMatiere oral{};
    oral.NumeroMatiereMere = Maths;
    oral.Libelle = u"Oral";
    Oral = SousMatieres->Creer(oral);
    P1 = AjouterProfesseur(u"Un");
    C1 = AjouterClasse(u"C1");
    C2 = AjouterClasse(u"C2");
    S1 = AjouterService(GS::GS_Matiere, Maths, C1, 0, P1);
    S1_Oral = AjouterService(GS::GS_SousMatiere, Oral, C1, 0, P1, S1);
    S2 = AjouterService(GS::GS_Matiere, Maths, C2, 0, P1);
  }
  ~DevoirTest() override { BoucleEvenements::Definir(Precedente); }
  Cardinal AjouterDevoir(Cardinal AService, TDateTime ADate, TDateTime ACreation = TDateTime(1.0)) {
    TypeDevoir d = Devoirs->NouvelArticle();
    d.NumeroService = AService;
    d.DateDevoir = ADate;
    d.DateCreation = ACreation;
    return Devoirs->Creer(d);
  }
  Cardinal Noter(Cardinal ADevoir, Cardinal AEleve, TypeNote ANote) {
    TypeNoteDEleve n = Notes->NouvelArticle();
    n.NumeroDevoir = ADevoir;
    n.NumeroEleve = AEleve;
    n.Note = ANote;
    return Notes->Creer(n);
  }
  static TDateTime J(Word M, Word D) { return EncodeDate(2026, M, D); }

  const TDateTime Midi = TDateTime(EncodeDate(2026, 1, 12).Valeur + 0.5);
  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
  Possede<TXiDevoir> Devoirs = CreerPossede<TXiDevoir>(Services.get());
  Possede<TXiRelationDevoirService> Relations =
      CreerPossede<TXiRelationDevoirService>(Devoirs.get(), Periodes.get(), Services.get());
  Possede<TXiNoteDEleve> Notes = CreerPossede<TXiNoteDEleve>(Devoirs.get(), Eleves.get());
  Cardinal Maths = 0, Oral = 0, P1 = 0, C1 = 0, C2 = 0, S1 = 0, S1_Oral = 0, S2 = 0;
};

TEST_F(DevoirTest, ValeursParDefautEtGUID) {
  const TypeDevoir a = Devoirs->NouvelArticle();
  const TypeDevoir b = Devoirs->NouvelArticle();
  EXPECT_EQ(a.Moyenne, 65534);
  EXPECT_TRUE(a.EstExtraitListe && a.EstExtraitPeriode);
  EXPECT_FALSE(a.ModificationClient || a.Verrouille);
  EXPECT_EQ(a.Coefficient, 0);
  EXPECT_FALSE(a.IdentifiantGUID.IsEmpty());
  EXPECT_NE(a.IdentifiantGUID, b.IdentifiantGUID);
  TypeDevoir d = a;
  d.NumeroService = S1;
  const Cardinal n = Devoirs->Creer(d);
  EXPECT_EQ(Devoirs->ChercherParGUID(a.IdentifiantGUID), n);
  d.Ident = 0;
  d.DateCreation = TDateTime(2.0);
  EXPECT_THROW(Devoirs->Creer(d), EExceptionCreationImpossible);  // same GUID
  TypeDevoir sansService = b;
  EXPECT_THROW(Devoirs->Creer(sansService), EExceptionReferencementInvalide);
}

TEST_F(DevoirTest, DateDeCreationRendueUnique) {
  // The clock stands still: each clash moves the moment 1 ms on, without waiting.
  const Cardinal premier = AjouterDevoir(S1, J(1, 5), Midi);
  const Double ms = 1.0 / 86400000;
  for (int i = 1; i <= 3; ++i) {
    TypeDevoir d = Devoirs->NouvelArticle();
    d.NumeroService = S1;
    d.DateCreation = Midi;
    Devoirs->RendreDateCreationUnique(d, 0);
    EXPECT_NEAR(d.DateCreation.Valeur, Midi.Valeur + i * ms, ms / 100);
    Devoirs->Creer(d);
  }
  // The record's own moment is no clash; another service may share it.
  TypeDevoir d;
  Devoirs->Lire(premier, d);
  Devoirs->RendreDateCreationUnique(d, premier);
  EXPECT_EQ(d.DateCreation, Midi);
  d = Devoirs->NouvelArticle();
  d.NumeroService = S2;
  d.DateCreation = Midi;
  Devoirs->RendreDateCreationUnique(d, 0);
  EXPECT_EQ(d.DateCreation, Midi);
  // A clock that has moved on gives its own moment.
  const TDateTime plusTard(Midi.Valeur + 0.25);
  Boucle.DefinirHeure(plusTard);
  d.NumeroService = S1;
  Devoirs->RendreDateCreationUnique(d, 0);
  EXPECT_EQ(d.DateCreation, plusTard);
  EXPECT_EQ(Devoirs->ChercherParDateCreationService(S1, Midi), premier);
  EXPECT_EQ(Devoirs->ChercherParDateCreationService(S2, Midi), 0u);
}

TEST_F(DevoirTest, DevoirsDUnService) {
  const Cardinal mars = AjouterDevoir(S1, J(3, 2), TDateTime(1.0));
  const Cardinal janvier = AjouterDevoir(S1, J(1, 8), TDateTime(2.0));
  const Cardinal marsBis = AjouterDevoir(S1, J(3, 2), TDateTime(3.0));
  EXPECT_EQ(Devoirs->ListeParService(S1), (V{janvier, mars, marsBis}));
  EXPECT_EQ(Devoirs->NombreDevoirsDuService(S1), 3);
  EXPECT_EQ(Devoirs->DateDevoir(janvier), J(1, 8));
  EXPECT_EQ(Devoirs->NumeroService(mars), S1);
  EXPECT_EQ(Devoirs->DateDevoir(999), TDateTime());
  EXPECT_TRUE(Devoirs->ServiceAvecDevoirs(S1));
  EXPECT_FALSE(Devoirs->ServiceAvecDevoirs(S1_Oral));
  EXPECT_FALSE(Devoirs->ServiceAvecDevoirs(S2));
  EXPECT_FALSE(Devoirs->ServiceAvecDevoirs(999));
  // A subject service without its own assignments has some through a sub-service.
  const Cardinal s3 = AjouterService(GS::GS_Matiere, Maths, C2, 0, AjouterProfesseur(u"Deux"));
  const Cardinal s3_oral = AjouterService(GS::GS_SousMatiere, Oral, C2, 0, P1, s3);
  AjouterDevoir(s3_oral, J(2, 2));
  EXPECT_TRUE(Devoirs->ServiceAvecDevoirs(s3));
  // A service with assignments stays.
  EXPECT_THROW(Services->Supprimer(S1), EExceptionReferencementArticleSurSuppression);
  TypeDevoir commente;
  Devoirs->Lire(mars, commente);
  commente.Commentaire = u" \t Contrôle de mars\r\n";
  Devoirs->Modifier(mars, commente);
  TRequetesVisuDevoir visu(Devoirs.get(), nullptr);
  EXPECT_EQ(visu.CommentaireDevoir(mars), u"Contrôle de mars");
  EXPECT_EQ(visu.CommentaireDevoir(999), u"");
}

TEST_F(DevoirTest, ServicesSupplementairesDUnDevoir) {
  CreerPeriodesPredefinies();
  const Cardinal t1 = Periodes->NumeroPeriodePredefinie(TypeGenrePeriodeNotation::pnTrimestre1);
  const Cardinal t2 = Periodes->NumeroPeriodePredefinie(TypeGenrePeriodeNotation::pnTrimestre2);
  EXPECT_EQ(Relations->NouvelArticle().NumeroPeriodeNotationPrincipale, t1);
  const Cardinal d1 = AjouterDevoir(S1, J(1, 5)), d2 = AjouterDevoir(S1, J(1, 6), TDateTime(2.0));
  auto relier = [&](Cardinal ADevoir, Cardinal AService, Cardinal ASecondaire) {
    TypeRelationDevoirService r = Relations->NouvelArticle();
    r.NumeroDevoir = ADevoir;
    r.NumeroService = AService;
    r.NumeroPeriodeNotationSecondaire = ASecondaire;
    return Relations->Creer(r);
  };
  const Cardinal a = relier(d1, S2, t2);
  const Cardinal b = relier(d1, S1, 0);
  const Cardinal c = relier(d2, S2, 0);
  EXPECT_THROW(relier(d1, S2, 0), EExceptionCreationImpossible);
  EXPECT_THROW(relier(0, S2, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(Relations->ChercherParDevoirService(d1, S2), a);
  EXPECT_EQ(Relations->ListeParDevoir(d1), (V{b, a}));
  EXPECT_EQ(Relations->ListeServicesDuDevoir(d1), (V{S1, S2}));
  EXPECT_EQ(Relations->PremierServiceDuDevoir(d1), S1);
  EXPECT_EQ(Relations->PremierServiceDuDevoir(999), 0u);
  EXPECT_EQ(Relations->ListeParService(S2), (V{c, a}));
  EXPECT_EQ(Relations->ListeParPeriodeNotationPrincipale(t1).size(), 3u);
  EXPECT_EQ(Relations->ListeParPeriodeNotationSecondaire(t2), V{a});
  TypeRelationDevoirService sansPeriode = Relations->NouvelArticle();
  sansPeriode.NumeroDevoir = d2;
  sansPeriode.NumeroService = S1;
  sansPeriode.NumeroPeriodeNotationPrincipale = 0;
  EXPECT_THROW(Relations->Creer(sansPeriode), EExceptionReferencementInvalide);
}

TEST_F(DevoirTest, NotesDesEleves) {
  const Cardinal e1 = AjouterEleve(u"Durand"), e2 = AjouterEleve(u"Petit");
  const Cardinal janvier = AjouterDevoir(S1, J(1, 8), TDateTime(1.0));
  const Cardinal fevrier = AjouterDevoir(S1, J(2, 9), TDateTime(2.0));
  const Cardinal mars = AjouterDevoir(S1, J(3, 9), TDateTime(3.0));
  const Cardinal avril = AjouterDevoir(S1, J(4, 6), TDateTime(4.0));
  const Cardinal n1 = Noter(janvier, e1, 12 << 8);
  const Cardinal n2 = Noter(fevrier, e1, NoteDispense);
  const Cardinal n3 = Noter(mars, e1, 15 << 8);
  const Cardinal n4 = Noter(avril, e1, NoteAbsent);
  const Cardinal n5 = Noter(janvier, e2, 9 << 8);
  EXPECT_THROW(Noter(janvier, e1, 3 << 8), EExceptionCreationImpossible);
  EXPECT_THROW(Noter(janvier, 0, 3 << 8), EExceptionReferencementInvalide);
  EXPECT_EQ(Notes->ChercherParDevoirEleve(janvier, e2), n5);
  EXPECT_EQ(Notes->ListeParDevoir(janvier), (V{n1, n5}));
  EXPECT_EQ(Notes->ListeParEleve(e1), (V{n1, n2, n3, n4}));
  EXPECT_EQ(Notes->ListeDevoirsDeEleve(e1), (V{janvier, fevrier, mars, avril}));
  struct Cas {
    const char* Nom;
    TDateTime Obtenu, Attendu;
  };
  for (const Cas& cas : {
           Cas{"jusqu'au 10 mars", Notes->DerniereDateDevoirJusquA(e1, J(3, 10)), J(3, 9)},
           Cas{"jusqu'au 9 mars", Notes->DerniereDateDevoirJusquA(e1, J(3, 9)), J(3, 9)},
           Cas{"avant tout", Notes->DerniereDateDevoirJusquA(e1, J(1, 1)), TDateTime()},
           Cas{"présent après (absent en avril)", Notes->DerniereDateDevoirPresentApres(e1, J(1, 31)), J(3, 9)},
           Cas{"présent après mars", Notes->DerniereDateDevoirPresentApres(e1, J(3, 9)), TDateTime()},
           Cas{"entre, bornes comprises", Notes->DerniereDateDevoirEntre(e1, J(1, 8), J(2, 9)), J(2, 9)},
           Cas{"entre, rien", Notes->DerniereDateDevoirEntre(e1, J(5, 1), J(6, 1)), TDateTime()},
           Cas{"autre élève", Notes->DerniereDateDevoirJusquA(e2, J(12, 31)), J(1, 8)},
       })
    EXPECT_EQ(cas.Obtenu, cas.Attendu) << cas.Nom;
  // Exempt (another special code) counts as present.
  TypeNoteDEleve note;
  Notes->Lire(n3, note);
  note.Note = NoteAbsent;
  Notes->Modifier(n3, note);
  EXPECT_EQ(Notes->DerniereDateDevoirPresentApres(e1, J(1, 31)), J(2, 9));
  EXPECT_EQ(Notes->SelectionParEleveDevoir(e1, J(2, 9), J(3, 9)), (V{n2, n3}));
  EXPECT_EQ(Notes->SelectionParEleveDevoir(e1, J(1, 1), J(12, 31)), (V{n1, n2, n3, n4}));
  EXPECT_TRUE(Notes->SelectionParEleveDevoir(e1, TDateTime(), TDateTime()).empty());
  EXPECT_TRUE(Notes->SelectionParEleveDevoir(e1, TDateTime(-1e6), TDateTime()).empty());
  // A last date not above 0 gives nothing, even for an assignment dated within the bounds.
  const Cardinal ancien = Noter(AjouterDevoir(S1, TDateTime(-3.0), TDateTime(5.0)), e2, 11 << 8);
  EXPECT_EQ(Notes->SelectionParEleveDevoir(e2, TDateTime(-10.0), TDateTime(1.0)), (V{ancien}));
  for (const Double derniere : {0.0, -1.0})
    EXPECT_TRUE(Notes->SelectionParEleveDevoir(e2, TDateTime(-10.0), TDateTime(derniere)).empty()) << derniere;
  // An assignment with grades stays.
  EXPECT_THROW(Devoirs->Supprimer(janvier), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableKel_DevoirTest
}  // namespace ql
