// The bookkeeping of the lists' commands in the edit and extraction menus.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/display/VerGestionMenuContextuelListe.h"
#include "ui/controls/MenuContextuel.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/Menus.h"

namespace ql {
namespace GestionMenuContextuelListeTests {

using namespace VerGestionMenuContextuelListe;

std::vector<String> Libelles(const TMenuItem& m) {
  std::vector<String> l;
  for (Integer i = 0; i < m.Count(); ++i) l.push_back(m.Items(i)->Caption);
  return l;
}

// An action list of a list: Nombre commands named Nom1, Nom2...
struct TListeActions : TActionList {
  TListeActions(const String& nom, Integer nombre) : TActionList(nullptr) {
    for (Integer i = 1; i <= nombre; ++i) {
      auto* a = Construire<TAction>(this);
      a->SetCaption(nom + IntToStr(i));
      a->OnExecute = [this, i](TObject*) { Executees.push_back(i); };
    }
  }
  TAction* Action(Integer i) const { return dynamic_cast<TAction*>(Actions(i)); }
  std::vector<Integer> Executees;
};

// The menus form: its two menus and shared commands, built by the test.
struct TFicheMenusTest {
  TFicheMenusTest() {
    for (TAction** a : {&Affecter, &Supprimer, &ToutSelectionner, &ToutExtraire, &ExtraireSelection, &Enlever}) {
      *a = Construire<TAction>(&Commandes);
      (*a)->OnExecute = [this, a](TObject*) { Executee = *a; };
    }
    Supprimer->SetCaption(u"Supprimer la sélection");
    ToutSelectionner->SetCaption(u"Tout sélectionner");
    Fiche = {&Editer1, &MenuExtraction, Affecter, Supprimer, ToutSelectionner,
             ToutExtraire, ExtraireSelection, Enlever, &Images};
  }
  TMenuItem Editer1;
  TMenuItem MenuExtraction;
  TActionList Commandes{nullptr};
  TImageList Images{nullptr, 16, 16};
  TAction *Affecter, *Supprimer, *ToutSelectionner, *ToutExtraire, *ExtraireSelection, *Enlever;
  TAction* Executee = nullptr;
  TMenusFiche Fiche;
};

class GestionMenus : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Char* c : {u"Copier", u"Coller"}) Ajouter(editer, c);
    Ajouter(extraire, u"Tout extraire");
    DefinirFicheMenus([this]() -> const TMenusFiche* { return FormeMenus ? &fiche.Fiche : nullptr; });
    gestionnaire = IPtr<IGestionMenuContextuelListe>(Construire<TGestionnaireMenuContextuelListe>());
    gestionnaire->ReinitialiserCibles();
  }
  void TearDown() override { DefinirFicheMenus({}); }
  static void Ajouter(TMenuItem& m, const String& c) {
    auto* i = Construire<TOvMenuItem>();
    i->Caption = c;
    m.Add(i);
  }
  TGestionnaireMenuContextuelListe& G() { return *dynamic_cast<TGestionnaireMenuContextuelListe*>(gestionnaire.get()); }

  bool FormeMenus = true;
  TFicheMenusTest fiche;
  TMenuItem& editer = fiche.Editer1;
  TMenuItem& extraire = fiche.MenuExtraction;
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

TEST_F(GestionMenus, ItemsInseresSuiventLesActionsDeLaListe) {
  TListeActions liste(u"L", 2);
  gestionnaire->AjouterActionsEditer(u"Titre", &liste);
  ASSERT_EQ(editer.Count(), 6);
  TMenuItem* premier = editer.Items(4);
  TMenuItem* second = editer.Items(5);
  EXPECT_EQ(premier->Action(), liste.Action(0));
  liste.Action(0)->SetCaption(u"Renommée");
  liste.Action(0)->SetEnabled(false);
  liste.Action(1)->SetChecked(true);
  EXPECT_EQ(premier->Caption, u"Renommée");
  EXPECT_FALSE(premier->Enabled);
  EXPECT_TRUE(second->Checked);
  second->Click();
  EXPECT_EQ(liste.Executees, std::vector<Integer>{2});
  // A disabled action does not run from its item.
  premier->Click();
  EXPECT_EQ(liste.Executees, std::vector<Integer>{2});

  // Moved into other menus, the items still run the list's actions.
  TMenuItem versEditer;
  TMenuItem versExtraire;
  gestionnaire->TransfererActions(&versEditer, &versExtraire);
  ASSERT_EQ(versEditer.Count(), 4);
  EXPECT_EQ(versEditer.Items(3)->Action(), liste.Action(1));
  versEditer.Items(3)->Click();
  EXPECT_EQ(liste.Executees, (std::vector<Integer>{2, 2}));
  liste.Action(1)->SetCaption(u"Suivie");
  EXPECT_EQ(versEditer.Items(3)->Caption, u"Suivie");
}

TEST_F(GestionMenus, CategoriesEnSousMenus) {
  TListeActions liste(u"A", 4);
  liste.Action(0)->Category = u"Notes/Export";
  liste.Action(1)->Category = u"Notes";
  liste.Action(2)->Category = u"Notes/Export";
  TMenuItem menu;
  // Separator, sub-menu "Notes", then the action without category.
  EXPECT_EQ(ConstruireMenu(&liste, &menu, true), 3);
  EXPECT_EQ(Libelles(menu), (std::vector<String>{u"-", u"Notes", u"A4"}));
  const TMenuItem* notes = menu.Items(1);
  EXPECT_EQ(Libelles(*notes), (std::vector<String>{u"Export", u"A2"}));
  EXPECT_EQ(Libelles(*notes->Items(0)), (std::vector<String>{u"A1", u"A3"}));
  EXPECT_EQ(notes->Items(0)->Items(1)->Action(), liste.Action(2));
  EXPECT_EQ(ConstruireMenu(nullptr, &menu, true), 0);
  EXPECT_EQ(menu.Count(), 3);
}

TEST_F(GestionMenus, CommandesPartageesParGroupe) {
  TOvPopupMenu popup(nullptr);
  auto* contextuel = Construire<TMenuContextuel>(&popup);
  const IPtr<IInterface> reference(contextuel);
  // No menus form yet: nothing built, nothing added.
  FormeMenus = false;
  gestionnaire->AjouterGroupes({2}, contextuel);
  EXPECT_EQ(G().ItemsPartages(), nullptr);
  EXPECT_EQ(contextuel->Entrees().Count(), 0);

  FormeMenus = true;
  gestionnaire->AjouterGroupes({2}, contextuel);
  ASSERT_NE(G().ItemsPartages(), nullptr);
  EXPECT_EQ(G().ItemsPartages()->Count(), 6);
  ASSERT_EQ(contextuel->Entrees().Count(), 2);
  const TMenuContextuelItem* e = contextuel->Entrees().Items(0);
  EXPECT_EQ(e->FMenuItem->Action(), fiche.Supprimer);
  EXPECT_EQ(e->FImageInd, 9);
  EXPECT_EQ(e->FImageEna, -1);
  EXPECT_EQ(contextuel->Entrees().Items(1)->FMenuItem->Action(), fiche.ToutSelectionner);
  EXPECT_EQ(contextuel->Entrees().ImageList, &fiche.Images);

  // The popup shows the commands and its items run them.
  contextuel->Remplir();
  ASSERT_EQ(popup.Items()->Count(), 2);
  EXPECT_EQ(popup.Items()->Items(0)->Caption, u"Supprimer la sélection");
  popup.Items()->Items(1)->Click();
  EXPECT_EQ(fiche.Executee, fiche.ToutSelectionner);

  TOvPopupMenu autre(nullptr);
  auto* contextuel2 = Construire<TMenuContextuel>(&autre);
  const IPtr<IInterface> reference2(contextuel2);
  gestionnaire->AjouterGroupes({1, 3}, contextuel2);
  ASSERT_EQ(contextuel2->Entrees().Count(), 4);
  EXPECT_EQ(contextuel2->Entrees().Items(3)->FMenuItem->Action(), fiche.Enlever);
}

TEST_F(GestionMenus, CommandeAbsenteDeLaFicheSansEntree) {
  fiche.Fiche.CmdAffecterExamenScolaire = nullptr;
  TOvPopupMenu popup(nullptr);
  auto* contextuel = Construire<TMenuContextuel>(&popup);
  const IPtr<IInterface> reference(contextuel);
  gestionnaire->AjouterGroupes({1, 2}, contextuel);
  EXPECT_EQ(G().ItemsPartages()->Count(), 5);
  ASSERT_EQ(contextuel->Entrees().Count(), 2);
  EXPECT_EQ(contextuel->Entrees().Items(0)->FMenuItem->Action(), fiche.Supprimer);
}

TEST_F(GestionMenus, CopieGardeLActionEtLaMetAJour) {
  TListeActions liste(u"C", 1);
  bool misAJour = false;
  liste.Action(0)->OnUpdate = [&misAJour](TObject*) { misAJour = true; };
  TMenuItem source;
  auto* item = Construire<TOvMenuItem>();
  item->SetAction(liste.Action(0));
  source.Add(item);
  gestionnaire->CopierMenus(nullptr, &source, nullptr, nullptr);
  ASSERT_EQ(extraire.Count(), 2);
  EXPECT_EQ(extraire.Items(1)->Action(), liste.Action(0));
  EXPECT_TRUE(misAJour);
  extraire.Items(1)->Click();
  EXPECT_EQ(liste.Executees, std::vector<Integer>{1});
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

namespace ql {
namespace GestionMenuContextuelListeTests {

TEST_F(GestionMenus, CommandeQuiRetireLesActionsDeSaListe) {
  TListeActions liste(u"Cmd", 2);
  int executions = 0;
  // The list's command closes the list: its commands leave the menu while one of them runs.
  liste.Action(0)->OnExecute = [&](TObject*) {
    ++executions;
    gestionnaire->RetirerActions();
  };
  gestionnaire->AjouterActionsEditer(String(), &liste);
  ASSERT_EQ(editer.Count(), 2 + 2 + 2);  // the manager's separator, the builder's, the commands
  editer.Items(4)->Click();
  EXPECT_EQ(executions, 1);
  EXPECT_EQ(Libelles(editer), (std::vector<String>{u"Copier", u"Coller"}));
}

}  // namespace GestionMenuContextuelListeTests
}  // namespace ql
