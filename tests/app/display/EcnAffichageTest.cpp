// The table of current lists and the selection handlers: kinds checked against their range, the
// default save and restore of each kind's selection, handlers in order with duplicates.
#include <gtest/gtest.h>

#include <vector>

#include "app/display/EcnAffichage.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"

namespace ql {
namespace EcnAffichageTests {

TEST(EcnAffichage, GenresVerifies) {
  EXPECT_EQ(EcnAffichage::VerifierGenreListe(0), TypeGenreListe::GL_Aucune);
  EXPECT_EQ(EcnAffichage::VerifierGenreListe(10), TypeGenreListe::GL_Inspecteur);
  for (Byte b : {Byte(11), Byte(255)}) {
    try {
      EcnAffichage::VerifierGenreListe(b);
      ADD_FAILURE() << int(b);
    } catch (const ERangeError& e) {
      EXPECT_EQ(String(e.Message()), u"Valeur hors limites");
    }
  }
}

TypeEnsembleCardinal Ensemble(std::initializer_list<Cardinal> AValeurs) {
  TypeEnsembleCardinal e;
  for (Cardinal v : AValeurs) e.Ajouter(v);
  return e;
}

TEST(EcnAffichage, SauvegardeEtRestaurationParDefautDeChaqueGenre) {
  // Installed at start-up: every kind has both procedures, each on its own kind's entry.
  for (Byte g = 0; g < EcnAffichage::NombreGenresListe; ++g) {
    const TypeInfoListe& info = EcnAffichage::InfoListe(TypeGenreListe(g));
    ASSERT_NE(info.SauverSelection, nullptr) << int(g);
    ASSERT_NE(info.RestaurerSelection, nullptr) << int(g);
  }
  TypeInfoListe& eleves = EcnAffichage::InfoListe(TypeGenreListe::GL_Eleve);
  TypeInfoListe& classes = EcnAffichage::InfoListe(TypeGenreListe::GL_Classe);
  const TypeEnsembleCardinal avantEleves = eleves.Selection, avantClasses = classes.Selection;
  eleves.Selection = Ensemble({4, 9});
  classes.Selection = Ensemble({2});
  TypeEnsembleCardinal sauve;
  eleves.SauverSelection(sauve);
  EXPECT_TRUE(sauve.EgalTableau({4, 9}));
  eleves.Selection = Ensemble({1});
  eleves.RestaurerSelection(sauve);
  EXPECT_TRUE(eleves.Selection.EgalTableau({4, 9}));
  EXPECT_TRUE(classes.Selection.EgalTableau({2}));
  eleves.Selection = avantEleves;
  classes.Selection = avantClasses;
}

struct TRecepteur {
  std::vector<int>* Journal;
  int Marque;
  void Recevoir(Cardinal n) { Journal->push_back(Marque * 100 + int(n)); }
};

TEST(EcnAffichage, EvenementsDeSelection) {
  std::vector<int> journal;
  TRecepteur a{&journal, 1}, b{&journal, 2};
  const TSelElementEvent ea(&a, &TRecepteur::Recevoir), eb(&b, &TRecepteur::Recevoir);
  TSelElementEvents evenements;
  evenements.Add(ea);
  evenements.Add(eb);
  evenements.Add(ea);
  evenements.FireEvents(7);
  EXPECT_EQ(journal, (std::vector<int>{107, 207, 107}));
  EXPECT_EQ(evenements.IndexOf(eb), 1);
  // The first occurrence only.
  EXPECT_EQ(evenements.Remove(ea), 0);
  EXPECT_EQ(evenements.IndexOf(ea), 1);
  EXPECT_EQ(evenements.Remove(eb), 0);
  EXPECT_EQ(evenements.Remove(eb), -1);
  EXPECT_EQ(evenements.Count(), 1);
}

TEST(EcnAffichage, DateEnCleTriable) {
  String s;
  EcnAffichage::DateEnChaineAAAAMMJJ(s, EncodeDate(2026, 3, 7));
  EXPECT_EQ(s, u"20260307");
}

}  // namespace EcnAffichageTests
}  // namespace ql
