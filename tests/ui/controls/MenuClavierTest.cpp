// The main menu as a person meets it: readable in the skin's colours and in the defaults (the
// caption pixels measured in the rendered pictures), measured in the font it is drawn in, and
// usable from the keyboard alone (Alt with a letter, F10, the arrows, Enter, Escape, the
// underlined letters).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "tests/ui/Contraste.h"
#include "ui/controls/OvMainMenu.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/vcl/Graphiques.h"

namespace ql {
namespace MenuClavierTests {

void Touche(QWidget* AWidget, int ATouche, Qt::KeyboardModifiers AModificateurs = Qt::NoModifier,
            const QString& ATexte = {}) {
  ASSERT_NE(AWidget, nullptr);
  QKeyEvent e(QEvent::KeyPress, ATouche, AModificateurs, ATexte);
  QApplication::sendEvent(AWidget, &e);
}

QWidget* Menu() { return QApplication::activePopupWidget(); }

// Runs the steps one after the other, each once the loop has turned (a menu opened by the step
// before runs its own loop).
void Enchainer(std::vector<std::function<void()>> AEtapes) {
  auto reste = std::make_shared<std::vector<std::function<void()>>>(std::move(AEtapes));
  // The step refers to itself weakly; each queued call holds it, so the chain is freed once it ends.
  auto suivante = std::make_shared<std::function<void()>>();
  const std::weak_ptr<std::function<void()>> faible = suivante;
  *suivante = [reste, faible] {
    if (reste->empty()) return;
    const auto etape = reste->front();
    reste->erase(reste->begin());
    if (const auto tenue = faible.lock()) QTimer::singleShot(0, [tenue] { (*tenue)(); });
    etape();
  };
  QTimer::singleShot(0, [suivante] { (*suivante)(); });
}

struct Fenetre {
  QWidget Hote;
  TOvMainMenu M{nullptr};
  std::vector<std::string> Lances;
  TMenuItem* Fichier;
  TMenuItem* Edition;
  TMenuItem* Aide;
  TMenuItem* Ajouter(TMenuItem* AParent, const char16_t* ACaption, const char* ANom) {
    auto* i = AParent->Add(Construire<TOvMenuItem>());
    i->Caption = ACaption;
    if (ANom) i->OnClick = [this, ANom](TMenuItem*) { Lances.emplace_back(ANom); };
    return i;
  }
  Fenetre() {
    Hote.resize(500, 300);
    Fichier = M.AjouterItem(Construire<TOvMenuItem>());
    Fichier->Caption = u"&Fichier";
    Ajouter(Fichier, u"&Ouvrir", "ouvrir");
    TOvMainMenu::CreerMenuItemSeparateur(Fichier);
    Ajouter(Fichier, u"&Enregistrer", "enregistrer");
    Ajouter(Fichier, u"&Grisé", "grise")->Enabled = false;
    TMenuItem* recents = Ajouter(Fichier, u"Ré&cents", nullptr);
    Ajouter(recents, u"Un", "un");
    Ajouter(recents, u"Deux", "deux");
    Edition = M.AjouterItem(Construire<TOvMenuItem>());
    Edition->Caption = u"É&dition";
    Ajouter(Edition, u"&Copier", "copier");
    Ajouter(Edition, u"C&oller", "coller");
    Aide = M.AjouterItem(Construire<TOvMenuItem>());
    Aide->Caption = u"&?";
    Aide->Enabled = false;
    Ajouter(Aide, u"A propos", "apropos");
    M.Loaded();
    QWidget* barre = M.CreerBarre(&Hote);
    barre->resize(500, barre->height());
    Hote.show();
  }
};

TEST(MenuAuClavier, AltLettreFlechesEntreeEchap) {
  Fenetre f;
  // Alt+F opens File with its first command current; down skips the separator; Enter runs it.
  QWidget* premier = nullptr;
  Enchainer({[&] {
               premier = Menu();
               Touche(Menu(), Qt::Key_Down);
             },
             [&] { Touche(Menu(), Qt::Key_Return); }});
  Touche(&f.Hote, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
  EXPECT_NE(premier, nullptr);
  EXPECT_EQ(f.Lances, (std::vector<std::string>{"enregistrer"}));
  EXPECT_FALSE(f.M.BoucleEnCours());
  EXPECT_EQ(Menu(), nullptr);

  // Up from the first command goes round to the last one: the sub-menu opens with the right arrow, its first command current; Escape closes it alone,
  // Escape again closes the menu; nothing ran.
  f.Lances.clear();
  QWidget* sousMenu = nullptr;
  QWidget* apresEchap = nullptr;
  Enchainer({[&] { Touche(Menu(), Qt::Key_Up); },
             [&] { Touche(Menu(), Qt::Key_Right); },
             [&] {
               sousMenu = Menu();
               Touche(Menu(), Qt::Key_Escape);
             },
             [&] {
               apresEchap = Menu();
               Touche(Menu(), Qt::Key_Escape);
             }});
  Touche(&f.Hote, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
  EXPECT_NE(sousMenu, nullptr);
  EXPECT_NE(apresEchap, sousMenu);  // back in File
  EXPECT_NE(apresEchap, nullptr);
  EXPECT_TRUE(f.Lances.empty());
  EXPECT_EQ(Menu(), nullptr);

  // The underlined letter of a sub-menu opens it (its first command current), Enter runs it.
  Enchainer({[&] { Touche(Menu(), Qt::Key_C, Qt::NoModifier, QStringLiteral("c")); },
             [&] { Touche(Menu(), Qt::Key_Return); }});
  Touche(&f.Hote, Qt::Key_F, Qt::AltModifier, QStringLiteral("f"));
  EXPECT_EQ(f.Lances, (std::vector<std::string>{"un"}));
}

TEST(MenuAuClavier, F10EtFlechesSurLaBarre) {
  Fenetre f;
  // F10 opens the first menu; right goes to the next menu of the bar, left back (round the
  // bar past the disabled "?"), and a command's letter runs it.
  QWidget* fichier = nullptr;
  QWidget* edition = nullptr;
  Enchainer({[&] {
               fichier = Menu();
               Touche(Menu(), Qt::Key_Right);
             },
             [&] {
               edition = Menu();
               Touche(Menu(), Qt::Key_Right);  // past "?": back to File
             },
             [&] { Touche(Menu(), Qt::Key_Left); },  // round to Edit
             [&] { Touche(Menu(), Qt::Key_O, Qt::NoModifier, QStringLiteral("o")); }});
  Touche(&f.Hote, Qt::Key_F10);
  EXPECT_NE(fichier, nullptr);
  EXPECT_NE(edition, nullptr);
  EXPECT_NE(edition, fichier);
  EXPECT_EQ(f.Lances, (std::vector<std::string>{"coller"}));

  // A letter no item of the bar has, Alt on a disabled menu and a Ctrl key open nothing.
  f.Lances.clear();
  Touche(&f.Hote, Qt::Key_Z, Qt::AltModifier, QStringLiteral("z"));
  Touche(&f.Hote, Qt::Key_Question, Qt::AltModifier, QStringLiteral("?"));
  Touche(&f.Hote, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("f"));
  EXPECT_FALSE(f.M.BoucleEnCours());
  EXPECT_EQ(Menu(), nullptr);
  EXPECT_TRUE(f.Lances.empty());

  // The accelerator of a caption.
  EXPECT_EQ(Menus::Accelerateur(u"&Fichier"), u'F');
  EXPECT_EQ(Menus::Accelerateur(u"É&dition"), u'D');
  EXPECT_EQ(Menus::Accelerateur(u"Tom && Jerry"), 0);
  EXPECT_EQ(Menus::Accelerateur(u"Tom && &jerry"), u'J');
  EXPECT_EQ(Menus::Accelerateur(u"Fin&"), 0);
}

// The drop-down and the bar in the program's default colours (white captions on white, the
// gradient running to black) and in light skins: every caption reads.
TEST(MenuLisible, CouleursParDefautEtSkins) {
  struct Cas {
    const char* Nom;
    TColor Fond, Fin, Texte;
    bool Degrade;
  };
  const Cas cas[] = {{"defaut", 0xFFFFFF, 0x000000, 0xFFFFFF, true},
                     {"clair", 0xFFFFFF, 0xF3EAE2, clMenuText, true},
                     {"sombre_plat", 0x303030, 0x303030, 0x404040, false}};
  for (const Cas& k : cas) {
    Fenetre f;
    f.M.Color = k.Fond;
    f.M.EndGradientColor = k.Fin;
    f.M.FontColor = k.Texte;
    f.M.Degrade = k.Degrade;
    f.M.DisposerBarre();
    QWidget* barre = f.M.Barre();
    const QImage imageBarre = barre->grab().toImage();
    // The bar's first caption, measured as it is drawn.
    TCanvas mesure(nullptr);
    Integer w = 0, h = 0;
    f.M.MesurerItem(f.Fichier, mesure, w, h);
    // Drawn from the left of its case, which starts 6 pixels into the room the bar gives it.
    essais::AttendreLisible(imageBarre, QRect(6, 3, w, h - 6), std::string(k.Nom) + " bar");

    // The drop-down: each enabled command's caption.
    QImage imageMenu;
    std::vector<std::pair<TMenuItem*, QRect>> legendes;
    Enchainer({[&] {
      QWidget* menu = Menu();
      ASSERT_NE(menu, nullptr);
      imageMenu = menu->grab().toImage();
      menu->close();
    }});
    f.M.OuvrirMenuDeroulant(f.Fichier);
    ASSERT_FALSE(imageMenu.isNull());
    Integer y = 0;
    for (Integer i = 0; i < f.Fichier->Count(); ++i) {
      TMenuItem* item = f.Fichier->Items(i);
      f.M.MesurerItem(item, mesure, w, h);
      const Integer haut = i == 0 ? y + 4 : y;
      if (!item->EstSeparateur()) {
        const Integer largeur = f.M.LargeurTexteItem(item, mesure, false);
        essais::AttendreLisible(imageMenu, QRect(f.M.BarWidth + 4, haut + 2, largeur, (y + h) - haut - 4),
                                std::string(k.Nom) + " " + StringToUtf8(item->Caption));
      }
      y += h;
    }
  }
}

// A caption is measured in the font it is drawn in: the bar's width holds the whole caption,
// and the drop-down is as wide as its longest caption needs.
TEST(MenuLisible, MesureEtDessinDansLaMemePolice) {
  TOvMainMenu m(nullptr);
  m.UseSystemFont = false;
  m.FontName = u"Arial";
  m.FontSize = 14;  // far from the canvas's own 8 points
  auto* fichier = m.AjouterItem(Construire<TOvMenuItem>());
  fichier->Caption = u"&Fichier";
  auto* long_ = fichier->Add(Construire<TOvMenuItem>());
  long_->Caption = u"&Ouvrir un fichier de notes ...";
  long_->OnClick = [](TMenuItem*) {};
  m.Loaded();
  TCanvas c(nullptr);
  c.Font.Name = u"Arial";
  c.Font.Size = 14;
  Integer w = 0, h = 0;
  m.MesurerItem(fichier, c, w, h);
  EXPECT_EQ(w, c.TextWidth(u"Fichier"));  // no room for the ampersand, the drawn font's width
  TCanvas autre(nullptr);  // whatever the measuring canvas's font
  m.MesurerItem(fichier, autre, w, h);
  EXPECT_EQ(w, c.TextWidth(u"Fichier"));
  m.MesurerItem(long_, autre, w, h);
  EXPECT_EQ(w, c.TextWidth(u"Ouvrir un fichier de notes ...") + m.BarWidth + 40);
}

}  // namespace MenuClavierTests
}  // namespace ql
