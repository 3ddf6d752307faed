// Ready-made appreciations and their families, orientation opinions, and trend signs.
#include "tables/tables/TableKel_AppreciationGenerique.h"

#include <gtest/gtest.h>

#include "tables/tables/TableKel_AvisOrientation.h"
#include "tables/tables/TableKel_FamilleGenerique.h"
#include "tables/types/Type_Evolution.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {
namespace TableKel_AppreciationGeneriqueTest {

using GF = TypeGenreFamilleGenerique;

class AppreciationGeneriqueTest : public ::testing::Test, public TEnseignementEssai {
 protected:
  AppreciationGeneriqueTest() {
    Familles->DeclarerReferences();
    Textes->DeclarerReferences();
    Prof = AjouterProfesseur(u"Martin");
  }
  Cardinal AjouterFamille(GF AGenre, const String& ALibelle, Cardinal AProfesseur = 0) {
    TypeFamilleGenerique f = Familles->NouvelArticle();
    f.Genre = AGenre;
    f.Libelle = ALibelle;
    f.NumeroProfesseur = AProfesseur;
    return Familles->Creer(f);
  }
  Cardinal AjouterTexte(Cardinal AFamille, const String& ALibelle, Cardinal AProfesseur = 0) {
    TypeAppreciationGenerique t = Textes->NouvelArticle();
    t.NumeroFamilleGenerique = AFamille;
    t.Libelle = ALibelle;
    t.NumeroProfesseur = AProfesseur;
    return Textes->Creer(t);
  }

  Possede<TXiFamilleGenerique> Familles = CreerPossede<TXiFamilleGenerique>(Professeurs.get());
  Possede<TXiAppreciationGenerique> Textes = CreerPossede<TXiAppreciationGenerique>(Familles.get(), Professeurs.get());
  Cardinal Prof = 0;
};

TEST_F(AppreciationGeneriqueTest, ListesParFamilleEtProfesseur) {
  const Cardinal famille = AjouterFamille(GF::Comportement, u"Travail");
  const Cardinal b = AjouterTexte(famille, u"Bon travail", Prof);
  const Cardinal a = AjouterTexte(famille, u"Assez bien", Prof);
  const Cardinal commun = AjouterTexte(famille, u"Ensemble correct");
  EXPECT_THROW(AjouterTexte(famille, u"Bon travail", Prof), EExceptionCreationImpossible);
  EXPECT_THROW(AjouterTexte(0, u"Sans famille"), EExceptionReferencementInvalide);
  EXPECT_EQ(Textes->ListeParFamilleGeneriqueProfesseur(famille, Prof, false), (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(Textes->ListeParFamilleGeneriqueProfesseur(famille, Prof, true), (std::vector<Cardinal>{a, b, commun}));
  EXPECT_EQ(Textes->ListeParFamilleGeneriqueProfesseur(famille, 0, true), std::vector<Cardinal>{commun});
  EXPECT_EQ(Textes->ListeParFamilleGenerique(famille), (std::vector<Cardinal>{commun, a, b}));
  EXPECT_EQ(Textes->ListeParProfesseur(Prof), (std::vector<Cardinal>{b, a}));
  EXPECT_EQ(Textes->ChercherParFamilleGeneriqueProfesseurLibelle(famille, Prof, u"Assez bien"), a);
  EXPECT_EQ(Familles->ListeParProfesseur(0), std::vector<Cardinal>{famille});
  // A family with texts stays.
  EXPECT_THROW(Familles->Supprimer(famille), EExceptionReferencementArticleSurSuppression);
}

TEST_F(AppreciationGeneriqueTest, SelectionTolerante) {
  const Cardinal famille = AjouterFamille(GF::Globale, u"Général");
  const Cardinal eleve = AjouterTexte(famille, u"Eleve serieux", Prof);
  struct Cas {
    const char16_t* Texte;
    bool Tolerant;
    Cardinal Professeur, Attendu;
  };
  for (const Cas& cas : {Cas{u"Eleve serieux", false, Prof, eleve}, Cas{u"Élève sérieux", false, Prof, 0},
                         Cas{u"Élève sérieux", true, Prof, eleve}, Cas{u"ELEVE SERIEUX", true, Prof, eleve},
                         Cas{u"Élève sérieux", true, 0, 0}, Cas{u"Eleve", true, Prof, 0}})
    EXPECT_EQ(Textes->SelectionParFamilleGeneriqueProfesseurLibelle(famille, cas.Professeur, cas.Texte, cas.Tolerant),
              cas.Attendu)
        << StringToUtf8(cas.Texte);
}

TEST_F(AppreciationGeneriqueTest, LongueursMaximalesParGenres) {
  EXPECT_EQ(Textes->LongueurMaxBulletinProfesseur(), 0u);
  const Cardinal conseil = AjouterFamille(GF::Conseil, u"Conseils");
  const Cardinal cpe = AjouterFamille(GF::CPE, u"CPE");
  const Cardinal annuelle = AjouterFamille(GF::FG_Annuelle, u"Année");
  AjouterTexte(conseil, u"Révisez");
  AjouterTexte(conseil, u"Travaillez régulièrement");
  AjouterTexte(cpe, u"Assidu");
  AjouterTexte(annuelle, u"Avis favorable");
  struct Cas {
    Cardinal (TXiAppreciationGenerique::*Operation)();
    Cardinal Attendu;
  };
  for (const Cas& cas : {Cas{&TXiAppreciationGenerique::LongueurMaxBulletinProfesseur, 24},
                         Cas{&TXiAppreciationGenerique::LongueurMaxBulletinGenerale, 0},
                         Cas{&TXiAppreciationGenerique::LongueurMaxBulletinCPE, 6},
                         Cas{&TXiAppreciationGenerique::LongueurMaxBilanAnnuelGenerale, 14}})
    EXPECT_EQ((Textes.get()->*cas.Operation)(), cas.Attendu);
  // A text whose family is missing counts nowhere.
  TypeAppreciationGenerique orphelin{};
  orphelin.Ident = 999;
  orphelin.NumeroFamilleGenerique = 999;
  orphelin.Libelle = u"Un texte bien plus long que tous les autres";
  ASSERT_NE(Textes->AjouterArticle(orphelin), 0u);  // unchecked, as a damaged base could hold it
  EXPECT_EQ(Textes->LongueurMaxParGenres(TypeEnsembleGenreFamilleGenerique{GF::Conseil, GF::CPE}), 24u);
}

TEST(AvisOrientation, LibelleUnique) {
  TXiAvisOrientation avis;
  TypeAvisOrientation a = avis.NouvelArticle();
  a.Libelle = u"Favorable";
  avis.Creer(a);
  a.Ident = 0;
  EXPECT_THROW(avis.Creer(a), EExceptionCreationImpossible);
}

TEST(Type_Evolution, Signes) {
  struct Cas {
    const char16_t* Signe;
    TypeEvolution Evolution;
  };
  for (const Cas& cas : {Cas{u"+", TypeEvolution::Hausse}, Cas{u"=", TypeEvolution::sTable},
                         Cas{u"-", TypeEvolution::Baisse}, Cas{u"", TypeEvolution::Vide}, Cas{u" +", TypeEvolution::Vide},
                         Cas{u"++", TypeEvolution::Vide}, Cas{u"x", TypeEvolution::Vide}})
    EXPECT_EQ(EvolutionDepuisSigne(cas.Signe), cas.Evolution) << StringToUtf8(cas.Signe);
  EXPECT_EQ(SigneDeEvolution(TypeEvolution::Vide), u"");
  for (TypeEvolution e : {TypeEvolution::Hausse, TypeEvolution::sTable, TypeEvolution::Baisse})
    EXPECT_EQ(EvolutionDepuisSigne(SigneDeEvolution(e)), e);
}

}  // namespace TableKel_AppreciationGeneriqueTest
}  // namespace ql
