// The bookkeeping of the lists' commands in the edit and extraction menus.
#include <gtest/gtest.h>

#include <map>

#include "app/display/VerGestionMenuContextuelListe.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/vcl/Menus.h"

namespace ql {
namespace GestionMenuContextuelListeTests {

using namespace VerGestionMenuContextuelListe;

std::vector<String> Libelles(const TMenuItem& m) {
  std::vector<String> l;
  for (Integer i = 0; i < m.Count(); ++i) l.push_back(m.Items(i)->Caption);
  return l;
}

// An action list: its name and how many commands it has.
struct TListeActions : TObject {
  TListeActions(String n, Integer c) : Nom(std::move(n)), Nombre(c) {}
  String Nom;
  Integer Nombre;
};

class GestionMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Char* c : {u"Copier", u"Coller"}) Ajouter(editer, c);
    Ajouter(extraire, u"Tout extraire");
    TVoisins v;
    v.MenusParDefaut = [this](TMenuItem*& e, TMenuItem*& x) {
      if (!FormeMenus) return false;
      e = &editer;
      x = &extraire;
      return true;
    };
    v.ConstruireMenu = [](TObject* l, TMenuItem* m, bool avecSeparateurs) {
      auto* liste = static_cast<TListeActions*>(l);
      Integer n = 0;
      if (avecSeparateurs) ++n, Ajouter(*m, u"-");
      for (Integer i = 1; i <= liste->Nombre; ++i, ++n) Ajouter(*m, liste->Nom + IntToStr(i));
      return n;
    };
    v.AjouterAuMenuContextuel = [this](TObject*, const TMenuContextuelItemPartage& i) { Contextuel.push_back(i.Commande); };
    DefinirVoisins(std::move(v));
    gestionnaire = IPtr<IGestionMenuContextuelListe>(Construire<TGestionnaireMenuContextuelListe>());
    gestionnaire->ReinitialiserCibles();
  }
  void TearDown() override { DefinirVoisins({}); }
  static void Ajouter(TMenuItem& m, const String& c) {
    auto* i = Construire<TOvMenuItem>();
    i->Caption = c;
    m.Add(i);
  }
  TGestionnaireMenuContextuelListe& G() { return *dynamic_cast<TGestionnaireMenuContextuelListe*>(gestionnaire.get()); }

  bool FormeMenus = true;
  TMenuItem editer;
  TMenuItem extraire;
  std::vector<String> Contextuel;
  IPtr<IGestionMenuContextuelListe> gestionnaire;
};

TEST_F(GestionMenus, InsertionAvecEtSansTitrePuisRetrait) {
  TListeActions eleves(u"Élève", 2);
  TListeActions classes(u"Classe", 1);
  gestionnaire->AjouterActionsEditer(u"Élèves", &eleves);
  EXPECT_EQ(Libelles(editer), (std::vector<String>{u"Copier", u"Coller", u"-", u"Élèves", u"Élève1", u"Élève2"}));
  gestionnaire->AjouterActionsEditer(String(), &classes);
  // Without a title the builder adds its own separator after the manager's.
  EXPECT_EQ(Libelles(editer).size(), 9u);
  gestionnaire->AjouterActionsExtraire(String(), &classes);
  ASSERT_EQ(G().InsertionsListes().size(), 3u);
  const auto [debut, fin] = G().InsertionsListes().equal_range(&eleves);
  ASSERT_NE(debut, fin);
  EXPECT_EQ(debut->second.FIndiceDepart, 2);
  EXPECT_EQ(debut->second.FNombreItems, 4);
  gestionnaire->RetirerActions();
  EXPECT_EQ(Libelles(editer), (std::vector<String>{u"Copier", u"Coller"}));
  EXPECT_EQ(Libelles(extraire), (std::vector<String>{u"Tout extraire"}));
  EXPECT_TRUE(G().InsertionsListes().empty());
}

TEST_F(GestionMenus, RetraitDesCopiesDecaleLesInsertions) {
  TMenuItem autreEditer;
  Ajouter(autreEditer, u"A");
  Ajouter(autreEditer, u"B");
  TListeActions liste(u"L", 1);
  // Copied items before a list's insertion.
  gestionnaire->CopierMenus(&autreEditer, nullptr, nullptr, nullptr);
  gestionnaire->AjouterActionsEditer(String(), &liste);
  EXPECT_EQ(G().InsertionsListes().begin()->second.FIndiceDepart, 4);
  gestionnaire->SetCibles(&autreEditer, nullptr);
  gestionnaire->RetirerActions();
  // Targets elsewhere: only the copies went; the insertion moved down by two.
  EXPECT_EQ(Libelles(editer), (std::vector<String>{u"Copier", u"Coller", u"-", u"-", u"L1"}));
  EXPECT_EQ(G().InsertionsListes().begin()->second.FIndiceDepart, 2);
  gestionnaire->ReinitialiserCibles();
  gestionnaire->RetirerActions();
  EXPECT_EQ(Libelles(editer), (std::vector<String>{u"Copier", u"Coller"}));
}

TEST_F(GestionMenus, CiblesCopieesEtTransfert) {
  TMenuItem cibleEditer;
  TMenuItem cibleExtraire;
  gestionnaire->SetCibles(&cibleEditer, &cibleExtraire);
  TListeActions liste(u"L", 2);
  gestionnaire->AjouterActionsEditer(u"Titre", &liste);
  // Not the default menus: nothing recorded.
  EXPECT_TRUE(G().InsertionsListes().empty());
  gestionnaire->CopierCibles();
  EXPECT_EQ(Libelles(editer), (std::vector<String>{u"Copier", u"Coller", u"-", u"Titre", u"L1", u"L2"}));
  EXPECT_EQ(G().MenusCopies().size(), 1u);

  gestionnaire->ReinitialiserCibles();
  gestionnaire->RetirerActions();
  EXPECT_EQ(Libelles(editer).size(), 2u);
  gestionnaire->AjouterActionsExtraire(u"X", &liste);
  TMenuItem versEditer;
  TMenuItem versExtraire;
  gestionnaire->TransfererActions(&versEditer, &versExtraire);
  EXPECT_EQ(Libelles(versExtraire), (std::vector<String>{u"-", u"X", u"L1", u"L2"}));
  EXPECT_EQ(Libelles(extraire), (std::vector<String>{u"Tout extraire"}));
  EXPECT_TRUE(versEditer.Count() == 0);
  EXPECT_TRUE(G().InsertionsListes().empty());
}

TEST_F(GestionMenus, CommandesPartageesParGroupe) {
  FormeMenus = false;
  gestionnaire->AjouterGroupes({2}, nullptr);
  EXPECT_TRUE(Contextuel.empty());
  FormeMenus = true;
  gestionnaire->AjouterGroupes({2}, nullptr);
  EXPECT_EQ(Contextuel, (std::vector<String>{u"CmdSupprimerSelection", u"CmdToutSelectionner"}));
  Contextuel.clear();
  gestionnaire->AjouterGroupes({1, 3}, nullptr);
  EXPECT_EQ(Contextuel.size(), 4u);
}

TEST(GestionMenusItems, CopieEtSuppressionBornees) {
  TMenuItem source;
  for (const Char* c : {u"a", u"b", u"c"}) {
    auto* i = Construire<TOvMenuItem>();
    i->Caption = c;
    source.Add(i);
  }
  auto* sous = Construire<TMenuItem>();
  sous->Caption = u"s";
  source.Items(1)->Add(sous);
  TMenuItem dest;
  EXPECT_EQ(CopierItems(&source, 1, 10, &dest), 2);
  EXPECT_EQ(Libelles(dest), (std::vector<String>{u"b", u"c"}));
  EXPECT_EQ(dest.Items(0)->Items(0)->Caption, u"s");
  EXPECT_NE(dynamic_cast<TOvMenuItem*>(dest.Items(0)), nullptr);
  EXPECT_EQ(CopierItems(&source, 3, 1, &dest), 0);
  EXPECT_EQ(CopierItems(&source, 0, 0, &dest), 0);
  SupprimerItems(&source, -1, 2);
  SupprimerItems(&source, 3, 2);
  SupprimerItems(&source, 0, 0);
  EXPECT_EQ(source.Count(), 3);
  SupprimerItems(&source, 1, 5);
  EXPECT_EQ(Libelles(source), std::vector<String>{u"a"});
  EXPECT_EQ(source.Extraire(4), nullptr);
}

}  // namespace GestionMenuContextuelListeTests
}  // namespace ql
