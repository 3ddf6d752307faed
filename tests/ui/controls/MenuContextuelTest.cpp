// Context menus rebuilt at each opening: order by group, rank and caption, separators, hidden
// entries, images of disabled entries, drop-down entries and copies of groups.
#include <gtest/gtest.h>

#include <vector>

#include "ui/controls/MenuContextuel.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/vcl/Actions.h"

namespace ql {
namespace {

struct TMenus {
  TOvPopupMenu Popup{nullptr};
  TMenuContextuel* Menu = Construire<TMenuContextuel>(&Popup);
  IPtr<IInterface> Reference{Menu};
  std::vector<Possede<TMenuItem>> Items;
  TMenuItem* Item(const char16_t* caption) {
    Items.emplace_back(Construire<TMenuItem>());
    Items.back()->Caption = caption;
    return Items.back().get();
  }
  std::vector<String> Captions() const {
    std::vector<String> v;
    for (Integer i = 0; i < Popup.Items()->Count(); ++i) v.push_back(Popup.Items()->Items(i)->Caption);
    return v;
  }
};

TEST(MenuContextuel, OrdreEtSeparateurs) {
  TMenus m;
  m.Menu->Ajouter(m.Item(u"Cinq"), 2, 5);
  m.Menu->Ajouter(m.Item(u"Un"), 1, 1);
  m.Menu->Ajouter(m.Item(u"Trois"), 2, 3);
  m.Menu->Ajouter(m.Item(u"beta"), 3, 1);
  m.Menu->Ajouter(m.Item(u"Alpha"), 3, 1);
  m.Menu->Remplir();
  EXPECT_EQ(m.Captions(), (std::vector<String>{u"Un", u"-", u"Trois", u"Cinq", u"-", u"Alpha", u"beta"}));
  // Rebuilt from scratch at each opening.
  m.Menu->Remplir();
  EXPECT_EQ(m.Captions().size(), 7u);
  // Rank 0 goes after the entries already there.
  m.Menu->Ajouter(m.Item(u"Z"), 9, 0);
  EXPECT_EQ(m.Menu->Entrees().Items(5)->FRang, 5u);
}

TEST(MenuContextuel, VisibiliteImagesEtCopie) {
  TMenus m;
  TMenuItem* parent = m.Item(u"Parent");
  parent->Enabled = false;
  TMenuItem* enfant = parent->Add(Construire<TMenuItem>());
  enfant->Caption = u"Enfant";
  TMenuItem* cache = m.Item(u"Caché");
  cache->Visible = false;
  TMenuItem* inactif = m.Item(u"Inactif");
  inactif->Enabled = false;
  TMenuItem* sansImage = m.Item(u"SansImage");
  sansImage->Enabled = false;
  TMenuItem* normal = m.Item(u"Normal");
  normal->ShortCutText = u"Ctrl+N";
  normal->Checked = true;
  int clics = 0;
  normal->OnClick = [&](TMenuItem*) { ++clics; };
  m.Menu->Entrees().Ajouter(enfant, 1, 1, u"", -1, -1);
  m.Menu->Entrees().Ajouter(cache, 1, 2, u"", -1, -1);
  m.Menu->Entrees().Ajouter(inactif, 1, 3, u"", 3, 7);
  m.Menu->Entrees().Ajouter(sansImage, 1, 4, u"", -1, 7);
  m.Menu->Entrees().Ajouter(normal, 1, 5, u"", -1, -1);
  TMenuContextuelItem* deroulant = m.Menu->Entrees().AjouterDeployable(u"Plus", 2, 1, -1, -1);
  deroulant->ListeSousMenus()->Ajouter(cache, 1, 1, u"", -1, -1);
  m.Menu->Remplir();
  TMenuItem* r = m.Popup.Items();
  EXPECT_FALSE(r->Items(0)->Visible);  // its parent is disabled
  EXPECT_FALSE(r->Items(1)->Visible);
  EXPECT_EQ(r->Items(2)->ImageIndex, 7);
  EXPECT_EQ(r->Items(3)->ImageIndex, -1);
  EXPECT_EQ(r->Items(4)->ShortCutText, u"");
  EXPECT_FALSE(r->Items(4)->Checked);
  r->Items(4)->Click();
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(r->Items(5)->Caption, u"-");
  EXPECT_EQ(r->Items(6)->Caption, u"Plus");
  EXPECT_FALSE(r->Items(6)->Visible);  // every sub-entry hidden
  // An entry running its action: the copy runs it (and is no title).
  TActionList liste(nullptr);
  auto* action = Construire<TAction>(&liste);
  action->SetCaption(u"Action");
  action->SetShortCut(ShortCut('A', TShiftState{TShiftStateItem::ssCtrl}));
  int executions = 0;
  action->OnExecute = [&](TObject*) { ++executions; };
  TMenuItem* avecAction = m.Item(u"");
  avecAction->SetAction(action);
  m.Menu->Entrees().Ajouter(avecAction, 3, 1, u"", -1, -1);
  m.Menu->Remplir();
  TMenuItem* copie = r->Items(r->Count() - 1);
  EXPECT_EQ(copie->Caption, u"Action");
  EXPECT_EQ(copie->ShortCutText, u"");
  EXPECT_FALSE(TStyleMenuDessine::EstTitre(copie));
  copie->Click();
  EXPECT_EQ(executions, 1);
  // A copy of chosen groups.
  TMenus autre;
  autre.Menu->CopierGroupes({2}, m.Menu->Entrees());
  ASSERT_EQ(autre.Menu->Entrees().Count(), 1);
  EXPECT_EQ(autre.Menu->Entrees().Items(0)->ListeSousMenus()->Count(), 1);
}

}  // namespace
}  // namespace ql
