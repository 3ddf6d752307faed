// The column-customisation rules over the column model and a list control of the groups: a
// fixed column refused when it would change sides, the other one hidden in the model and the
// list at once, a move up swapping ranks and reordering the list, default widths restored
// without touching visibility.
#include <gtest/gtest.h>

#include <vector>

#include "business/display/InfosColonnes.h"
#include "screens/lists/FicheEditionDesListes.h"
#include "ui/lists/TymStringList.h"

namespace ql {
namespace FicheEditionDesListesTests {

using L = TypeEnumereListe;
using A = TypeAttributColonne;
using T = TypeGenreTailleColonne;
namespace FEL = FicheEditionDesListes;

class EditionDesListes : public ::testing::Test {
 protected:
  void SetUp() override {
    InfosColonnes::InitialiserPreferences();
    for (const Char* nom : {u"ColGroupeNom", u"ColGroupeClasse", u"ColGroupeEffectif", u"ColGroupeNotation"})
      liste.DeclarerColonne(nom, 50, TTymDrawCellProcObj(), TTymDrawCellProcObj(), TTymDrawCellProcObj(),
                            TTymEditCellProcObj(), u"");
  }
  void TearDown() override { InfosColonnes::InitialiserPreferences(); }
  static Cardinal Numero(const Char* ANom) {
    EXPECT_TRUE(InfosColonnes::AccederInfosColonne(L::ListeAffichageGroupe, ANom));
    return InfosColonnes::NumeroCourant();
  }
  static TypeInfosColonne Colonne(const Char* ANom) {
    Numero(ANom);
    return InfosColonnes::Courant();
  }
  std::vector<String> Affichees() const {
    std::vector<String> r;
    for (Integer p = 1; !liste.NomColonneAffichee(p).empty(); ++p) r.push_back(liste.NomColonneAffichee(p));
    return r;
  }

  TTymStringList liste{nullptr};
};

TEST_F(EditionDesListes, UneColonneFixeNeChangePasDeCote) {
  EXPECT_EQ(FEL::TitreListe(L::ListeAffichageGroupe), u"Liste des groupes");
  EXPECT_EQ(FEL::TitreListe(L::ListeImpressionGroupe), u"");
  EXPECT_EQ(FEL::NomColonneBidon(L::ListeAffichageGroupe), u"ColGroupeBidon");
  OvSkinTransfert::TTransfertElements t;
  t.SurRequetePassage = &FEL::PeutChangerDeCote;
  // The placeholder is forbidden: four columns offered, all shown, in rank order.
  EXPECT_EQ(FEL::InitialiserTransfert(t, L::ListeAffichageGroupe), 4);
  const Cardinal nom = Numero(u"ColGroupeNom"), classe = Numero(u"ColGroupeClasse"),
                 effectif = Numero(u"ColGroupeEffectif"), notation = Numero(u"ColGroupeNotation");
  EXPECT_EQ(t.ElementsDestination, (std::vector<Cardinal>{nom, classe, effectif, notation}));
  // The name and the head count asked to go: only the head count goes.
  t.SelectionDestination.Ajouter(1);
  t.SelectionDestination.Ajouter(3);
  t.OnListeChange = [&] { FEL::AppliquerChangementVisibilite(t, &liste); };
  t.TransfererVersOrigine(false);
  EXPECT_EQ(t.ElementsDestination, (std::vector<Cardinal>{nom, classe, notation}));
  EXPECT_FALSE(Colonne(u"ColGroupeEffectif").Attributs.Contains(A::ColVisible));
  EXPECT_TRUE(Colonne(u"ColGroupeNom").Attributs.Contains(A::ColVisible));
  EXPECT_EQ(Affichees(), (std::vector<String>{u"ColGroupeNom", u"ColGroupeClasse", u"ColGroupeNotation"}));
  // Offered again, the hidden column is on the origin side.
  EXPECT_EQ(FEL::InitialiserTransfert(t, L::ListeAffichageGroupe), 4);
  EXPECT_EQ(t.ElementsDestination, (std::vector<Cardinal>{nom, classe, notation}));
  EXPECT_TRUE(t.ElementsOrigine.Contient(effectif));
}

TEST_F(EditionDesListes, MonterEchangeLesRangsEtReordonneLaListe) {
  OvSkinTransfert::TTransfertElements t;
  FEL::InitialiserTransfert(t, L::ListeAffichageGroupe);
  t.OnClicUp = [&](Cardinal inf, Cardinal sup) {
    FEL::ClicUp(t, inf, sup);
    FEL::AppliquerColonnesListe(&liste, L::ListeAffichageGroupe, T::TailleCol1024X768);
  };
  t.SelectionDestination.Ajouter(4);  // the notation
  t.Monter();
  EXPECT_EQ(Colonne(u"ColGroupeNotation").Rang, 3u);
  EXPECT_EQ(Colonne(u"ColGroupeEffectif").Rang, 4u);
  EXPECT_EQ(Affichees(),
            (std::vector<String>{u"ColGroupeNom", u"ColGroupeClasse", u"ColGroupeNotation", u"ColGroupeEffectif"}));
  // The widths of the size class: the name's 1024 x 768 width is 90.
  EXPECT_EQ(liste.LargeurColonneNommee(u"ColGroupeNom"), 90);
}

TEST_F(EditionDesListes, LargeursParDefautSansToucherALaVisibilite) {
  ASSERT_TRUE(InfosColonnes::AccederInfosColonne(L::ListeAffichageGroupe, u"ColGroupeEffectif"));
  TypeInfosColonne c = InfosColonnes::Courant();
  c.Taille[std::size_t(T::TailleCol1280X1024)] = 999;
  c.Attributs.Exclude(A::ColVisible);
  InfosColonnes::EnregistrerInfosColonne(InfosColonnes::NumeroCourant(), c);
  FEL::LargeursParDefaut(&liste, L::ListeAffichageGroupe, T::TailleCol1280X1024);
  const TypeInfosColonne apres = Colonne(u"ColGroupeEffectif");
  EXPECT_EQ(apres.Taille[std::size_t(T::TailleCol1280X1024)], 60);
  EXPECT_FALSE(apres.Attributs.Contains(A::ColVisible));
  EXPECT_EQ(liste.LargeurColonneNommee(u"ColGroupeEffectif"), 60);
  // Heights of the transfer control by the number of columns offered.
  EXPECT_EQ(FEL::HauteurTransfert(9, 16, 1), 170);
  EXPECT_EQ(FEL::HauteurTransfert(12, 16, 1), 242);
  EXPECT_EQ(FEL::HauteurTransfert(20, 16, 1), 378);
}

}  // namespace FicheEditionDesListesTests
}  // namespace ql
