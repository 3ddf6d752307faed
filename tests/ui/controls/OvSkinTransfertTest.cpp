// The transfer control's rules: elements refused one by one stay selected on their side, a
// refused transfer moves nothing and selects nothing that is not in the destination, moves up
// and down report their pair, and the buttons follow what may move.
#include <gtest/gtest.h>

#include <vector>

#include "ui/controls/OvSkinTransfert.h"

namespace ql {
namespace OvSkinTransfertTests {

using OvSkinTransfert::TBoutons;
using OvSkinTransfert::TTransfertElements;

std::vector<Cardinal> Elements(const TypeEnsembleCardinal& e) {
  std::vector<Cardinal> r;
  for (Cardinal v : e) r.push_back(v);
  return r;
}

TTransfertElements Preparer() {
  TTransfertElements t;
  for (Cardinal e : {10u, 20u, 30u, 40u}) t.AjouterElement(e, false);
  t.AjouterElement(7, true);
  EXPECT_FALSE(t.AjouterElement(7, true));
  // 20 is fixed: it may never change sides.
  t.SurRequetePassage = [](Cardinal e) { return e != 20; };
  return t;
}

TEST(Transfert, LesElementsRefusesRestentSelectionnes) {
  TTransfertElements t = Preparer();
  std::vector<Cardinal> passes;
  int changements = 0;
  t.SurPassageVersDestination = [&](const std::vector<Cardinal>& e) { passes = e; };
  t.OnListeChange = [&] { ++changements; };
  t.SelectionOrigine.Ajouter(3);  // 30
  t.SelectionOrigine.Ajouter(2);  // 20, refused
  t.SelectionOrigine.Ajouter(1);  // 10
  EXPECT_TRUE(t.Boutons().Ajouter);
  t.TransfererVersDestination(false);
  EXPECT_EQ(passes, (std::vector<Cardinal>{10, 30}));
  EXPECT_EQ(t.ElementsDestination, (std::vector<Cardinal>{7, 10, 30}));
  EXPECT_EQ(Elements(t.ElementsOrigine), (std::vector<Cardinal>{20, 40}));
  EXPECT_EQ(Elements(t.SelectionOrigine), (std::vector<Cardinal>{1}));       // 20 still selected
  EXPECT_EQ(Elements(t.SelectionDestination), (std::vector<Cardinal>{2, 3}));  // 10 and 30
  EXPECT_EQ(changements, 1);
  // Only the fixed element selected: nothing may move.
  EXPECT_FALSE(t.Boutons().Ajouter);
}

TEST(Transfert, UnTransfertRefuseNeDeplaceRienNiNeSelectionneAilleurs) {
  TTransfertElements t = Preparer();
  t.SurRequeteTransfert = [](Cardinal ADemandes, Cardinal AAccordes) { return ADemandes == AAccordes; };
  t.SelectionDestination.Ajouter(1);
  t.SelectionOrigine.Ajouter(1);  // 10
  t.SelectionOrigine.Ajouter(2);  // 20, refused: the transfer is refused as a whole
  t.TransfererVersDestination(false);
  EXPECT_EQ(t.ElementsDestination, (std::vector<Cardinal>{7}));
  EXPECT_EQ(Elements(t.ElementsOrigine), (std::vector<Cardinal>{10, 20, 30, 40}));
  EXPECT_EQ(Elements(t.SelectionDestination), (std::vector<Cardinal>{1}));
  // Everything to the destination: the fixed element stays, the others go in increasing order.
  t.SurRequeteTransfert = nullptr;
  t.TransfererVersDestination(true);
  EXPECT_EQ(t.ElementsDestination, (std::vector<Cardinal>{7, 10, 30, 40}));
  // Back to the origin: nothing when removing is not allowed.
  t.BtnEnleverAutorise = false;
  t.SelectionDestination.Vider();
  t.SelectionDestination.Ajouter(2);
  EXPECT_FALSE(t.Boutons().Enlever);
  t.TransfererVersOrigine(false);
  EXPECT_EQ(t.ElementsDestination, (std::vector<Cardinal>{7, 10, 30, 40}));
  t.BtnEnleverAutorise = true;
  t.TransfererVersOrigine(false);
  EXPECT_EQ(t.ElementsDestination, (std::vector<Cardinal>{7, 30, 40}));
  EXPECT_EQ(Elements(t.ElementsOrigine), (std::vector<Cardinal>{10, 20}));
  EXPECT_EQ(Elements(t.SelectionOrigine), (std::vector<Cardinal>{1}));
}

TEST(Transfert, MonterEtDescendre) {
  TTransfertElements t = Preparer();
  for (Cardinal e : {8u, 9u}) t.AjouterElement(e, true);
  std::vector<Cardinal> haut, bas;
  t.OnClicUp = [&](Cardinal inf, Cardinal sup) { haut = {inf, sup}; };
  t.OnClicDown = [&](Cardinal inf, Cardinal sup) { bas = {inf, sup}; };
  t.SelectionDestination.Ajouter(1);
  EXPECT_EQ(t.Boutons(), (TBoutons{false, true, true, true, false, true}));
  t.Monter();  // first row: nothing
  EXPECT_TRUE(haut.empty());
  t.SelectionDestination.Vider();
  t.SelectionDestination.Ajouter(3);
  t.Monter();
  EXPECT_EQ(t.ElementsDestination, (std::vector<Cardinal>{7, 9, 8}));
  EXPECT_EQ(haut, (std::vector<Cardinal>{9, 8}));
  EXPECT_EQ(Elements(t.SelectionDestination), (std::vector<Cardinal>{2}));
  t.Descendre();
  EXPECT_EQ(t.ElementsDestination, (std::vector<Cardinal>{7, 8, 9}));
  EXPECT_EQ(bas, (std::vector<Cardinal>{8, 9}));
  EXPECT_FALSE(t.Boutons().Bas);
}

}  // namespace OvSkinTransfertTests
}  // namespace ql
