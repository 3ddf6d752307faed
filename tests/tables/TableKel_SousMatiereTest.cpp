// Sub-subjects, super-subjects, and the weeks the automatic closing closes.
#include "tables/tables/TableKel_SousMatiere.h"

#include <gtest/gtest.h>

#include "foundation/values/Calendrier.h"
#include "platform/rtl/BoucleEvenements.h"
#include "tables/tables/TableKel_SurMatiere.h"
#include "tables/types/Type_GenreAffichageRessourceEleve.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace TableKel_SousMatiereTest {

class SousMatiereTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  SousMatiereTest() {
    SousMatieres->DeclarerReferences();
    Francais = AjouterMatiere(u"FRANC");
    Histoire = AjouterMatiere(u"HIST");
  }
  Cardinal Ajouter(Cardinal AMere, const String& ALibelle) {
    TypeSousMatiere s = SousMatieres->NouvelArticle();
    s.NumeroMatiereMere = AMere;
    s.Libelle = ALibelle;
    return SousMatieres->Creer(s);
  }

  Cardinal Francais = 0, Histoire = 0;
};

TEST_F(SousMatiereTest, UnLibelleParMatiereMere) {
  const Cardinal oral = Ajouter(Francais, u"Oral");
  const Cardinal ecrit = Ajouter(Francais, u"Écrit");
  const Cardinal oralHistoire = Ajouter(Histoire, u"Oral");
  EXPECT_THROW(Ajouter(Francais, u"Oral"), EExceptionCreationImpossible);
  EXPECT_THROW(Ajouter(0, u"Sans mère"), EExceptionReferencementInvalide);
  EXPECT_EQ(SousMatieres->ChercherParMatiereMereLibelle(Histoire, u"Oral"), oralHistoire);
  EXPECT_EQ(SousMatieres->ListeParMatiereMere(Francais), (std::vector<Cardinal>{ecrit, oral}));
  EXPECT_EQ(SousMatieres->NumeroMatiereMereDe(oral), Francais);
  EXPECT_EQ(SousMatieres->NumeroMatiereMereDe(0), 0u);
  EXPECT_EQ(SousMatieres->LibelleSousMatiere(ecrit), u"Écrit");
  EXPECT_EQ(SousMatieres->LibelleSousMatiere(99), u"");
}

TEST_F(SousMatiereTest, SelectionTolerante) {
  const Cardinal ecrit = Ajouter(Francais, u"Ecrit");
  const Cardinal ecritHistoire = Ajouter(Histoire, u"Écrit");
  struct Cas {
    Cardinal Mere;
    const char16_t* Libelle;
    bool Tolerant;
    Cardinal Attendu;
  };
  for (const Cas& cas : {Cas{Francais, u"Ecrit", false, ecrit}, Cas{Francais, u"écrit", false, 0},
                         Cas{Francais, u"écrit", true, ecrit}, Cas{Francais, u"  ÉCRIT ", true, ecrit},
                         Cas{Francais, u"Oral", true, 0}, Cas{Histoire, u"Ecrit", true, ecritHistoire}, Cas{Histoire, u"Ecrit", false, 0}}) {
    EXPECT_EQ(SousMatieres->SelectionParMatiereMereLibelle(cas.Mere, cas.Libelle, cas.Tolerant), cas.Attendu)
        << StringToUtf8(cas.Libelle) << " " << cas.Tolerant;
  }
}

TEST(SurMatiere, LibelleUnique) {
  TXiSurMatiere surMatieres;
  TypeSurMatiere s = surMatieres.NouvelArticle();
  s.Libelle = u"Sciences";
  surMatieres.Creer(s);
  s.Ident = 0;
  EXPECT_THROW(surMatieres.Creer(s), EExceptionCreationImpossible);
}

TEST(SemainesCloturees, SemainesAvantLaSemaineDuJour) {
  TBoucleEvenementsManuelle boucle;
  TBoucleEvenements* precedente = BoucleEvenements::Definir(&boucle);
  const TDateTime semaine1 = EncodeDate(2025, 9, 1);  // a Monday
  const TDateTime premier = EncodeDate(2025, 9, 2), dernier = EncodeDate(2026, 7, 3);
  struct Cas {
    TDateTime Aujourdhui;
    const char16_t* Attendu;
  };
  for (const Cas& cas : {Cas{EncodeDate(2025, 8, 20), u"[]"}, Cas{EncodeDate(2025, 9, 4), u"[]"},
                         Cas{EncodeDate(2025, 9, 17), u"[1..2]"}, Cas{EncodeDate(2026, 6, 22), u"[1..42]"},
                         Cas{EncodeDate(2026, 8, 25), u"[1..43]"}}) {
    boucle.DefinirHeure(TDateTime(cas.Aujourdhui.Valeur + 0.5));
    TypeSemainesCloturees s;
    s.Domaine.Inclure(50);
    s.ClotureAutomatique = 1;
    CalculerSemainesACloturer(s, semaine1, premier, dernier);
    EXPECT_EQ(s.Domaine.ToString(), cas.Attendu) << cas.Aujourdhui.Valeur;
    EXPECT_EQ(s.ClotureAutomatique, 1u);
  }
  BoucleEvenements::Definir(precedente);
  TypeSemainesCloturees s;
  s.Domaine.Inclure(3);
  s.ClotureAutomatique = 1;
  InitialiserSemainesCloturees(s);
  EXPECT_TRUE(s.Domaine.EstVide());
  EXPECT_EQ(s.ClotureAutomatique, 0u);
}

}  // namespace TableKel_SousMatiereTest
}  // namespace ql
