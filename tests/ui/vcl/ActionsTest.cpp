// Actions, action lists and the links of controls and menu items: the properties a client still
// shares with its action follow it, a click runs it, the idle update reaches the actions of the
// clients on show, a menu updates its items' actions when it opens, and freeing either side
// first leaves nothing dangling.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>
#include <vector>

#include "platform/rtl/BoucleEvenements.h"
#include "qt/EnvironnementQt.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Menus.h"

namespace ActionsTest {
using namespace ql;

// A painted control inside a form, the form shown.
struct TFenetre {
  TFiche Fiche{nullptr};
  TCustomControl* Controle = Construire<TCustomControl>(&Fiche);
  TFenetre() {
    Controle->SetParent(&Fiche);
    Controle->SetBounds(0, 0, 80, 24);
    Fiche.SetBounds(0, 0, 200, 100);
    Fiche.Show();
  }
};

void Cliquer(TControle& AControle) {
  QMouseEvent appui(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(AControle.Widget(), &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(AControle.Widget(), &relache);
}

TEST(Actions, LeControleSuitSonAction) {
  TFenetre f;
  TActionList liste(nullptr);
  auto* a = Construire<TAction>(&liste);
  a->SetCaption(u"Imprimer");
  a->SetHint(u"Imprimer la fiche");
  a->SetEnabled(false);
  TCustomControl& c = *f.Controle;
  c.SetAction(a);
  EXPECT_EQ(c.Action(), a);
  EXPECT_EQ(c.Caption, u"Imprimer");
  EXPECT_EQ(c.Hint(), u"Imprimer la fiche");
  EXPECT_FALSE(c.Enabled());
  EXPECT_EQ(a->ClientCount(), 1);

  a->SetCaption(u"Imprimer...");
  a->SetEnabled(true);
  a->SetHint(u"Autre");
  a->SetVisible(false);
  EXPECT_EQ(c.Caption, u"Imprimer...");
  EXPECT_TRUE(c.Enabled());
  EXPECT_EQ(c.Hint(), u"Autre");
  EXPECT_FALSE(c.Visible());
  a->SetVisible(true);
  EXPECT_TRUE(c.Visible());

  // A property the control changed on its own no longer follows; the others still do.
  c.Caption = u"Le mien";
  a->SetCaption(u"Aperçu");
  a->SetEnabled(false);
  EXPECT_EQ(c.Caption, u"Le mien");
  EXPECT_FALSE(c.Enabled());

  // Unlinked: nothing follows.
  c.SetAction(nullptr);
  EXPECT_EQ(c.Action(), nullptr);
  EXPECT_EQ(a->ClientCount(), 0);
  a->SetEnabled(true);
  EXPECT_FALSE(c.Enabled());
}

TEST(Actions, LeClicExecuteLAction) {
  TFenetre f;
  TActionList liste(nullptr);
  auto* a = Construire<TAction>(&liste);
  std::vector<TObject*> composants;
  int executions = 0;
  a->OnExecute = [&](TObject* s) {
    EXPECT_EQ(s, a);
    composants.push_back(a->ActionComponent);
    ++executions;
  };
  TCustomControl& c = *f.Controle;
  c.SetAction(a);
  Cliquer(c);
  EXPECT_EQ(executions, 1);
  ASSERT_EQ(composants.size(), 1u);
  EXPECT_EQ(composants[0], &c);  // the client that ran it, meanwhile only
  EXPECT_EQ(a->ActionComponent, nullptr);

  // A disabled action does not run; its update runs first.
  a->SetEnabled(false);
  EXPECT_FALSE(a->Execute());
  a->SetEnabled(true);
  a->OnUpdate = [](TObject* s) { static_cast<TAction*>(s)->SetEnabled(false); };
  a->Execute();
  EXPECT_EQ(executions, 1);
  a->OnUpdate = nullptr;
  a->SetEnabled(true);

  // A handler of the control's own runs instead of the action.
  int propres = 0;
  c.OnClick = [&](TObject*) { ++propres; };
  Cliquer(c);
  EXPECT_EQ(propres, 1);
  EXPECT_EQ(executions, 1);

  // The list's OnExecute comes first and may keep the action's own handler from running.
  c.OnClick = nullptr;
  std::vector<TBasicAction*> parLaListe;
  bool traiter = true;
  liste.OnExecute = [&](TBasicAction* x, bool& Handled) {
    parLaListe.push_back(x);
    Handled = traiter;
  };
  Cliquer(c);
  EXPECT_EQ(parLaListe.size(), 1u);
  EXPECT_EQ(executions, 1);
  traiter = false;
  Cliquer(c);
  EXPECT_EQ(parLaListe.size(), 2u);
  EXPECT_EQ(executions, 2);
}

TEST(Actions, CochesGroupesEtAutoCheck) {
  TActionList liste(nullptr);
  auto* gras = Construire<TAction>(&liste);
  auto* italique = Construire<TAction>(&liste);
  auto* seul = Construire<TAction>(&liste);
  gras->SetGroupIndex(1);
  italique->SetGroupIndex(1);
  EXPECT_EQ(liste.ActionCount(), 3);
  EXPECT_EQ(italique->Index(), 1);
  gras->SetChecked(true);
  italique->SetChecked(true);
  EXPECT_FALSE(gras->Checked());
  EXPECT_TRUE(italique->Checked());
  seul->SetChecked(true);
  EXPECT_TRUE(italique->Checked());  // no group: untouched

  // AutoCheck toggles an action without group; a checked action of a group stays checked.
  for (TAction* a : {gras, italique, seul}) {
    a->AutoCheck = true;
    a->OnExecute = [](TObject*) {};
  }
  seul->Execute();
  EXPECT_FALSE(seul->Checked());
  seul->Execute();
  EXPECT_TRUE(seul->Checked());
  italique->Execute();
  EXPECT_TRUE(italique->Checked());
  gras->Execute();
  EXPECT_TRUE(gras->Checked());
  EXPECT_FALSE(italique->Checked());
}

TEST(Actions, MiseAJourAuRepos) {
  TFenetre f;
  TActionList liste(nullptr);
  auto* a = Construire<TAction>(&liste);
  auto* cachee = Construire<TAction>(&liste);
  int majA = 0, majCachee = 0;
  a->OnUpdate = [&](TObject*) {
    ++majA;
    a->SetCaption(u"Tour " + IntToStr(majA));
  };
  cachee->OnUpdate = [&](TObject*) { ++majCachee; };
  // Two clients of one action: one update per idle turn.
  auto* autre = Construire<TCustomControl>(&f.Fiche);
  autre->SetParent(&f.Fiche);
  f.Controle->SetAction(a);
  autre->SetAction(a);
  // A control hidden does not bring its action up to date.
  auto* invisible = Construire<TCustomControl>(&f.Fiche);
  invisible->SetParent(&f.Fiche);
  invisible->SetAction(cachee);
  invisible->SetVisible(false);

  BoucleEvenements::ExecuterTraitementsInactifs();
  EXPECT_EQ(majA, 1);
  EXPECT_EQ(majCachee, 0);
  EXPECT_EQ(f.Controle->Caption, u"Tour 1");
  EXPECT_EQ(autre->Caption, u"Tour 1");

  // The list's OnUpdate comes first; handled, the action's own does not run.
  int parLaListe = 0;
  liste.OnUpdate = [&](TBasicAction*, bool& Handled) {
    ++parLaListe;
    Handled = true;
  };
  BoucleEvenements::ExecuterTraitementsInactifs();
  EXPECT_EQ(parLaListe, 1);
  EXPECT_EQ(majA, 1);
  liste.OnUpdate = nullptr;

  // A form's action with no handler at all is disabled by its update; with OnExecute it stays
  // enabled.
  auto* sansRien = Construire<TAction>(&liste);
  auto* bouton = Construire<TCustomControl>(&f.Fiche);
  bouton->SetParent(&f.Fiche);
  bouton->SetAction(sansRien);
  BoucleEvenements::ExecuterTraitementsInactifs();
  EXPECT_FALSE(sansRien->Enabled());
  EXPECT_FALSE(bouton->Enabled());
  sansRien->OnExecute = [](TObject*) {};
  sansRien->SetEnabled(true);
  BoucleEvenements::ExecuterTraitementsInactifs();
  EXPECT_TRUE(bouton->Enabled());

  // The real loop updates when it goes idle.
  const int tours = majA;
  EXPECT_TRUE(essais::TraiterJusqua([&] { return majA > tours; }));
  EXPECT_EQ(f.Controle->Caption, u"Tour " + IntToStr(majA));

  f.Fiche.Hide();
  const int avant = majA;
  BoucleEvenements::ExecuterTraitementsInactifs();
  EXPECT_EQ(majA, avant);  // the form hidden: nothing on show
}

TEST(Actions, LiberationsDansLesDeuxSens) {
  TFenetre f;
  int executions = 0;
  {
    auto liste = CreerPossede<TActionList>(nullptr);
    auto* a = Construire<TAction>(liste.get());
    a->OnExecute = [&](TObject*) { ++executions; };
    f.Controle->SetAction(a);
    TMenuItem item;
    item.SetAction(a);
    EXPECT_EQ(a->ClientCount(), 2);
    liste = nullptr;  // frees its actions
    EXPECT_EQ(f.Controle->Action(), nullptr);
    EXPECT_EQ(item.Action(), nullptr);
    Cliquer(*f.Controle);
    item.Click();
    BoucleEvenements::ExecuterTraitementsInactifs();
    EXPECT_EQ(executions, 0);
  }
  // The client freed first: the action forgets its link.
  TActionList liste(nullptr);
  auto* a = Construire<TAction>(&liste);
  {
    TCustomControl c(nullptr);
    c.SetAction(a);
    auto item = CreerPossede<TMenuItem>();
    item->SetAction(a);
    EXPECT_EQ(a->ClientCount(), 2);
  }
  EXPECT_EQ(a->ClientCount(), 0);
  a->SetCaption(u"Encore");
  BoucleEvenements::ExecuterTraitementsInactifs();

  // An action handed to another list moves there; freed alone, it leaves its list.
  TActionList autre(nullptr);
  a->SetActionList(&autre);
  EXPECT_EQ(liste.ActionCount(), 0);
  EXPECT_EQ(autre.ActionCount(), 1);
  EXPECT_EQ(a->Owner(), &autre);
  TObject::Free(a);
  EXPECT_EQ(autre.ActionCount(), 0);

  // An action freed by its own handler, through the control's click.
  auto* ephemere = Construire<TAction>(&liste);
  ephemere->OnExecute = [&](TObject* s) { TObject::Free(s); };
  f.Controle->SetAction(ephemere);
  Cliquer(*f.Controle);
  EXPECT_EQ(f.Controle->Action(), nullptr);
  EXPECT_EQ(liste.ActionCount(), 0);
}

// A handler that frees the client that ran it (a window closed by its own button): the action
// lives on and keeps no pointer to the freed client.
TEST(Actions, ClientLibereParSonAction) {
  TActionList liste(nullptr);
  auto* a = Construire<TAction>(&liste);
  std::vector<TObject*> composants;
  TObject* client = nullptr;
  a->OnExecute = [&](TObject*) {
    composants.push_back(a->ActionComponent);
    TObject::Free(std::exchange(client, nullptr));
  };

  auto* item = Construire<TMenuItem>();
  client = item;
  item->SetAction(a);
  item->Click();
  EXPECT_EQ(client, nullptr);
  EXPECT_EQ(a->ActionComponent, nullptr);
  EXPECT_EQ(a->ClientCount(), 0);

  auto* c = Construire<TCustomControl>(nullptr);
  client = c;
  c->SetAction(a);
  c->Click();
  EXPECT_EQ(client, nullptr);
  EXPECT_EQ(a->ActionComponent, nullptr);
  EXPECT_EQ(a->ClientCount(), 0);
  ASSERT_EQ(composants.size(), 2u);
  EXPECT_EQ(composants[0], static_cast<TObject*>(item));
  EXPECT_EQ(composants[1], static_cast<TObject*>(c));
}

// The image list freed before the action list (a form frees its last made components first):
// the list forgets it and its actions simply have no picture.
TEST(Actions, ListeDImagesLibereeAvantLaListe) {
  TActionList liste(nullptr);
  auto images = CreerPossede<TImageList>(nullptr, 16, 16);
  auto image = Possede<TBitmap>(Construire<TBitmap>());
  image->SetSize(16, 16);
  images->Add(std::move(image));
  liste.Images = images.get();
  auto* a = Construire<TAction>(&liste);
  a->SetImageIndex(0);
  TBitmap dessin;
  EXPECT_TRUE(Actions::ImageDeLAction(a, 0, clFuchsia, dessin));
  images = nullptr;
  EXPECT_EQ(liste.Images, nullptr);
  EXPECT_FALSE(Actions::ImageDeLAction(a, 0, clFuchsia, dessin));
}

TEST(Actions, ItemDeMenuSuitSonAction) {
  TActionList liste(nullptr);
  auto* a = Construire<TAction>(&liste);
  a->SetCaption(u"&Enregistrer");
  a->SetImageIndex(2);
  a->SetShortCut(ShortCut('S', TShiftState{TShiftStateItem::ssCtrl}));
  a->SetChecked(true);
  int executions = 0;
  a->OnExecute = [&](TObject*) { ++executions; };
  TPopupMenu menu(nullptr);
  TMenuItem* item = menu.Items()->Add(Construire<TMenuItem>());
  item->SetAction(a);
  EXPECT_EQ(item->Caption, u"&Enregistrer");
  EXPECT_EQ(item->ImageIndex, 2);
  EXPECT_EQ(item->ShortCutText, u"Ctrl+S");
  EXPECT_TRUE(item->Checked);
  EXPECT_EQ(item->GetParentMenu(), &menu);

  a->SetCaption(u"Enregistrer sous");
  a->SetChecked(false);
  a->SetEnabled(false);
  a->SetImageIndex(4);
  a->SetShortCut(ShortCut(VK_DELETE, TShiftState{}));
  a->SetVisible(false);
  EXPECT_EQ(item->Caption, u"Enregistrer sous");
  EXPECT_FALSE(item->Checked);
  EXPECT_FALSE(item->Enabled);
  EXPECT_EQ(item->ImageIndex, 4);
  EXPECT_EQ(item->ShortCutText, u"Suppr");
  EXPECT_FALSE(item->Visible);
  a->SetVisible(true);
  a->SetEnabled(true);

  // The menu brings its items' actions up to date as it opens; the chosen item runs its action.
  a->OnUpdate = [&](TObject*) { a->SetCaption(u"À jour"); };
  String vu;
  const auto ancien = Menus::DefinirAffichage([&](TPopupMenu& m, Integer, Integer) {
    vu = m.Items()->Items(0)->Caption;
    return m.Items()->Items(0);
  });
  menu.Popup(10, 10);
  Menus::DefinirAffichage(ancien);
  EXPECT_EQ(vu, u"À jour");
  EXPECT_EQ(executions, 1);
  // Its own handler first.
  int propres = 0;
  item->OnClick = [&](TMenuItem*) { ++propres; };
  item->Click();
  EXPECT_EQ(propres, 1);
  EXPECT_EQ(executions, 1);
}

// An update that rebuilds the menu about to open (a list of recent files): the items it freed
// are not reached, the new ones are.
TEST(Actions, MenuReconstruitParUneMiseAJour) {
  TActionList liste(nullptr);
  auto* a = Construire<TAction>(&liste);
  auto* b = Construire<TAction>(&liste);
  auto* nouvelle = Construire<TAction>(&liste);
  TPopupMenu menu(nullptr);
  int majB = 0, majNouvelle = 0;
  b->OnUpdate = [&](TObject*) { ++majB; };
  nouvelle->OnUpdate = [&](TObject*) { ++majNouvelle; };
  a->OnUpdate = [&](TObject*) {
    menu.Items()->Clear();
    menu.Items()->Add(Construire<TMenuItem>())->SetAction(a);
    menu.Items()->Add(Construire<TMenuItem>())->SetAction(nouvelle);
  };
  menu.Items()->Add(Construire<TMenuItem>())->SetAction(a);
  menu.Items()->Add(Construire<TMenuItem>())->SetAction(b);
  menu.Items()->InitiateActions();
  EXPECT_EQ(menu.Items()->Count(), 2);
  EXPECT_EQ(majB, 0);
  EXPECT_EQ(majNouvelle, 1);
}

TEST(Actions, BarreDuMenuPrincipal) {
  TFiche fiche(nullptr);
  fiche.SetBounds(0, 0, 300, 100);
  TMainMenu menu(nullptr);
  TActionList liste(nullptr);
  auto* a = Construire<TAction>(&liste);
  a->SetCaption(u"Outils");
  a->OnExecute = [](TObject*) {};
  int majs = 0;
  a->OnUpdate = [&](TObject*) { ++majs; };
  TMenuItem* outils = menu.Items()->Add(Construire<TMenuItem>());
  outils->SetAction(a);
  QWidget* barre = menu.CreerBarre(fiche.Widget());
  // The bar hidden: no update; shown, its items' actions are brought up to date at idle.
  BoucleEvenements::ExecuterTraitementsInactifs();
  EXPECT_EQ(majs, 0);
  fiche.Show();
  ASSERT_TRUE(barre->isVisible());
  BoucleEvenements::ExecuterTraitementsInactifs();
  EXPECT_EQ(majs, 1);
  // A longer caption places the bar's items again (the bar's height set by them stays).
  const int hauteur = barre->height();
  a->SetCaption(u"Outils et options de la base");
  EXPECT_EQ(outils->Caption, u"Outils et options de la base");
  EXPECT_EQ(barre->height(), hauteur);
}

TEST(Actions, RaccourcisEtLeurTexte) {
  struct TCas {
    TShortCut Raccourci;
    const char16_t* Texte;
  };
  const TCas cas[] = {
      {ShortCut('S', TShiftState{TShiftStateItem::ssCtrl}), u"Ctrl+S"},
      {ShortCut('N', TShiftState{TShiftStateItem::ssCtrl, TShiftStateItem::ssShift}), u"Ctrl+Maj+N"},
      {ShortCut(0x71, TShiftState{}), u"F2"},
      {ShortCut(0x7B, TShiftState{TShiftStateItem::ssAlt}), u"Alt+F12"},
      {ShortCut(VK_DELETE, TShiftState{}), u"Suppr"},
      {ShortCut(VK_RETURN, TShiftState{TShiftStateItem::ssCtrl}), u"Ctrl+Entrée"},
      {ShortCut('5', TShiftState{}), u"5"},
      {0, u""},
      {0x00BA, u""},  // a key without a name here
  };
  for (const TCas& c : cas) EXPECT_EQ(ShortCutToText(c.Raccourci), String(c.Texte)) << c.Raccourci;
  Word touche = 0;
  TShiftState shift;
  ShortCutToKey(ShortCut('Z', TShiftState{TShiftStateItem::ssCtrl, TShiftStateItem::ssAlt}), touche, shift);
  EXPECT_EQ(touche, 'Z');
  EXPECT_TRUE(shift.Contains(TShiftStateItem::ssCtrl));
  EXPECT_TRUE(shift.Contains(TShiftStateItem::ssAlt));
  EXPECT_FALSE(shift.Contains(TShiftStateItem::ssShift));
  EXPECT_EQ(ShortCut(0x1234, TShiftState{}), 0);  // not a virtual-key code

  // The list runs the visible, enabled action of a short-cut.
  TActionList liste(nullptr);
  auto* a = Construire<TAction>(&liste);
  int executions = 0;
  a->OnExecute = [&](TObject*) { ++executions; };
  a->SetShortCut(ShortCut('P', TShiftState{TShiftStateItem::ssCtrl}));
  EXPECT_TRUE(liste.IsShortCut(ShortCut('P', TShiftState{TShiftStateItem::ssCtrl})));
  EXPECT_EQ(executions, 1);
  EXPECT_FALSE(liste.IsShortCut(ShortCut('P', TShiftState{})));
  a->OnUpdate = [&](TObject*) { a->SetEnabled(false); };
  EXPECT_FALSE(liste.IsShortCut(ShortCut('P', TShiftState{TShiftStateItem::ssCtrl})));
  a->OnUpdate = nullptr;
  a->SetEnabled(true);
  a->SetVisible(false);
  EXPECT_FALSE(liste.IsShortCut(ShortCut('P', TShiftState{TShiftStateItem::ssCtrl})));
  EXPECT_EQ(executions, 1);
}

TEST(Actions, RaccourcisDuneFiche) {
  // The list of a form takes the keys its controls leave unused.
  TFiche fiche(nullptr);
  auto* liste = Construire<TActionList>(&fiche);
  auto* a = Construire<TAction>(liste);
  auto* f5 = Construire<TAction>(liste);
  int executions = 0, actualisations = 0;
  a->OnExecute = [&](TObject*) { ++executions; };
  f5->OnExecute = [&](TObject*) { ++actualisations; };
  a->SetShortCut(ShortCut('S', TShiftState{TShiftStateItem::ssCtrl}));
  f5->SetShortCut(ShortCut(0x74, TShiftState{}));
  auto* c = Construire<TCustomControl>(&fiche);
  c->SetParent(&fiche);
  fiche.Show();
  auto envoyer = [&](int cle, Qt::KeyboardModifiers m) {
    QKeyEvent e(QEvent::KeyPress, cle, m);
    QApplication::sendEvent(c->Widget(), &e);
    return e.isAccepted();
  };
  EXPECT_TRUE(envoyer(Qt::Key_S, Qt::ControlModifier));
  EXPECT_EQ(executions, 1);
  envoyer(Qt::Key_S, Qt::NoModifier);
  EXPECT_EQ(executions, 1);
  envoyer(Qt::Key_F5, Qt::NoModifier);
  EXPECT_EQ(actualisations, 1);
  fiche.Hide();
}

}  // namespace ActionsTest
