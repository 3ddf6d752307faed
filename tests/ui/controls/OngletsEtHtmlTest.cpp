// Skinned tabs (tab shape, colours, strip and display areas, sheets' borders, the visible-tab
// index) and the HTML viewer (no scroll bars, the parent's colour and font, nothing fetched).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <filesystem>
#include <string>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ui/CaptureControle.h"
#include "ui/controls/OvHtmlLite.h"
#include "ui/controls/OvPanelArrondi.h"
#include "ui/controls/OvbsSkinTabs.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/PontQt.h"

namespace OngletsEtHtmlTest {
using namespace ql;

TEST(OvbsSkinTabs, FormeDeLOnglet) {
  const TRegionArrondie f = OvbsSkinTabs::FormeOnglet(60, 20, 7);
  EXPECT_TRUE(f.Contient(0, 0));            // top-left square
  EXPECT_TRUE(f.Contient(0, 19));           // bottom-left square
  EXPECT_TRUE(f.Contient(59, 19));          // bottom-right square
  EXPECT_FALSE(f.Contient(59, 0));          // top-right rounded
  EXPECT_TRUE(f.Contient(52, 0));           // left of the corner
  EXPECT_TRUE(f.Contient(59, 10));          // under the corner
  EXPECT_FALSE(f.Contient(60, 10));
  // A tab no higher than the radius has no column under the ellipse.
  const TRegionArrondie bas = OvbsSkinTabs::FormeOnglet(40, 6, 7);
  EXPECT_TRUE(bas.Contient(0, 5));
  EXPECT_FALSE(bas.Contient(39, 0));
}

TEST(OvbsSkinTabs, CouleursEtStyles) {
  OvbsSkinTabs::TCouleursOnglets sans;
  using OvbsSkinTabs::CouleurOnglet;
  EXPECT_EQ(CouleurOnglet(sans, true, false, false), TColor(0xD2BDB6));
  EXPECT_EQ(CouleurOnglet(sans, false, false, true), clBtnFace);
  EXPECT_EQ(CouleurOnglet(sans, false, true, true), TColor(0xB59385));
  EXPECT_EQ(CouleurOnglet(sans, true, true, false), TColor(0xD2BDB6));
  OvbsSkinTabs::TCouleursOnglets avec;
  avec.AvecSkin = true;
  avec.Onglet = 0x111111;
  avec.Bordure = 0x222222;
  avec.TexteChaud = 1, avec.TexteNormal = 2, avec.TexteActif = 3, avec.TexteFocus = 4;
  avec.TexteDesactiveInactif = 5, avec.TexteDesactiveActif = 6;
  EXPECT_EQ(CouleurOnglet(avec, true, false, false), TColor(0x111111));
  EXPECT_EQ(CouleurOnglet(avec, false, true, true), TColor(0x222222));
  struct Cas {
    bool chaud, actif, focus, desactive;
    TColor couleur;
    bool gras;
  };
  for (const Cas& c : {Cas{true, false, false, false, 1, true}, Cas{true, false, false, true, 5, false},
                       Cas{false, true, true, true, 6, false}, Cas{false, false, true, false, 2, false},
                       Cas{false, true, true, false, 4, true}, Cas{true, true, false, false, 3, true}}) {
    TColor couleur = 0;
    bool gras = false;
    OvbsSkinTabs::StyleTexte(avec, c.chaud, c.actif, c.focus, c.desactive, couleur, gras);
    EXPECT_EQ(couleur, c.couleur);
    EXPECT_EQ(gras, c.gras);
  }
}

TEST(OvbsSkinTabs, BandeEtAffichage) {
  using OvbsSkinTabs::RectAffichage;
  using OvbsSkinTabs::RectBande;
  EXPECT_EQ(RectAffichage(TTabPosition::tpTop, 300, 200, 20, true), Rect(0, 20, 300, 200));
  EXPECT_EQ(RectAffichage(TTabPosition::tpTop, 300, 200, 20, false), Rect(0, 0, 300, 200));
  EXPECT_EQ(RectBande(TTabPosition::tpTop, 300, 200, Rect(0, 20, 300, 200)), Rect(0, 0, 300, 18));
  const TRect basse = RectAffichage(TTabPosition::tpBottom, 300, 200, 20, true);
  EXPECT_EQ(basse, Rect(0, 0, 300, 180));
  EXPECT_EQ(RectBande(TTabPosition::tpBottom, 300, 200, basse), Rect(0, 180, 300, 200));
  const auto onglets = OvbsSkinTabs::DisposerOnglets(TTabPosition::tpBottom, 300, 200, {50, 60}, 20);
  EXPECT_EQ(onglets[0], Rect(2, 180, 52, 200));
  EXPECT_EQ(onglets[1], Rect(52, 180, 112, 200));
  EXPECT_EQ(RectBande(TTabPosition::tpLeft, 300, 200, RectAffichage(TTabPosition::tpLeft, 300, 200, 20, true)),
            Rect(0, 0, 20, 200));
  EXPECT_EQ(RectBande(TTabPosition::tpRight, 300, 200, RectAffichage(TTabPosition::tpRight, 300, 200, 20, true)),
            Rect(280, 0, 300, 200));
  EXPECT_EQ(OvbsSkinTabs::DisposerOnglets(TTabPosition::tpLeft, 300, 200, {50}, 20)[0], Rect(0, 2, 20, 52));
  // Scrolled: the first shown tab starts the strip.
  EXPECT_EQ(OvbsSkinTabs::DisposerOnglets(TTabPosition::tpTop, 300, 200, {50, 60}, 20, 1)[1], Rect(2, 0, 62, 20));
  EXPECT_EQ(OvbsSkinTabs::PositionsCachees({50, 60, 70}, 300, 42), 0);
  EXPECT_EQ(OvbsSkinTabs::PositionsCachees({50, 60, 70}, 150, 42), 2);  // 72 fits in 108
  EXPECT_EQ(OvbsSkinTabs::PositionsCachees({50, 60, 70}, 180, 42), 1);  // 132 fits in 138
  EXPECT_EQ(OvbsSkinTabs::PositionsCachees({500}, 100, 42), 0);         // one tab: nothing to hide
  EXPECT_EQ(OvbsSkinTabs::RectPanneauFleches(TTabPosition::tpTop, 300, 200, 20, 40), Rect(258, 0, 300, 20));
  EXPECT_EQ(OvbsSkinTabs::RectPanneauFleches(TTabPosition::tpBottom, 300, 200, 20, 40), Rect(258, 180, 300, 200));
  EXPECT_EQ(OvArrondi::BordureDansArrondi(1, 2, 7), 4);
  EXPECT_EQ(OvArrondi::BordureDansArrondi(6, 2, 7), 6);
}

TEST(TOvbsSkinPageControl, PagesEtOngletsVisibles) {
  TOvbsSkinPageControl pc(nullptr);
  pc.SetBounds(0, 0, 320, 180);
  EXPECT_TRUE(pc.OvMode);
  EXPECT_EQ(pc.OvRayonCourbure(), 7);
  TOvbsSkinTabSheet p1(nullptr), p2(nullptr), p3(nullptr);
  p1.SetCaption(u"Général");
  p2.SetCaption(u"Options");
  p3.SetCaption(u"Impression");
  for (TOvbsSkinTabSheet* p : {&p1, &p2, &p3}) p->SetPageControl(&pc);
  EXPECT_EQ(pc.NombreOnglets(), 3);
  EXPECT_EQ(pc.ActivePage(), &p1);
  EXPECT_TRUE(p1.Visible());
  EXPECT_FALSE(p2.Visible());
  p2.SetTabVisible(false);
  EXPECT_EQ(pc.NombreOnglets(), 2);
  EXPECT_EQ(p3.TabIndex(), 1);
  EXPECT_EQ(p2.TabIndex(), -1);
  EXPECT_EQ(pc.TexteOnglet(1), u"Impression");
  int changements = 0;
  pc.OnChange = [&](TObject*) { ++changements; };
  pc.SetActivePage(&p3);
  EXPECT_EQ(pc.TabIndex(), 1);
  EXPECT_TRUE(p3.Visible());
  EXPECT_FALSE(p1.Visible());
  EXPECT_EQ(changements, 1);
  // A sheet's border never lets its content reach the outline.
  p1.SetBorderWidth(1);
  EXPECT_EQ(p1.BorderWidth(), 4);
  // A click on a tab selects it; a disabled page's tab cannot be chosen.
  const auto rects = pc.RectsOnglets();
  pc.MouseDown(TMouseButton::mbLeft, rects[0].Left + 3, rects[0].Top + 3);
  EXPECT_EQ(pc.ActivePage(), &p1);
  p3.SetEnabled(false);
  EXPECT_TRUE(pc.OngletDesactive(1));
  pc.MouseDown(TMouseButton::mbLeft, rects[1].Left + 3, rects[1].Top + 3);
  EXPECT_EQ(pc.ActivePage(), &p1);
  pc.MouseMove(rects[1].Left + 3, rects[1].Top + 3);
  EXPECT_EQ(pc.OngletChaud(), 1);
  pc.MouseMove(300, 150);
  EXPECT_EQ(pc.OngletChaud(), -1);
  pc.MouseMove(rects[1].Left + 3, rects[1].Top + 3);
  pc.SetTabIndex(0);  // setting the tab index forgets the hot tab
  EXPECT_EQ(pc.OngletChaud(), -1);
  pc.SetOngletChaud(1);
  pc.Widget()->show();
  essais::EnregistrerCapture(pc, "OvbsSkinPageControl");
  // With the skin's colours.
  TOvbsSkinData donnees(nullptr);
  donnees.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(JeuCouleursParDefaut));
  pc.SetOvSkinData(&donnees);
  const TJeuxCouleurs& j = OvConstantes::JeuCouleurs(JeuCouleursParDefaut);
  EXPECT_EQ(pc.Couleurs().Fond, j.CouleurLight);
  EXPECT_EQ(pc.Couleurs().Onglet, j.CouleurMoyen1);
  EXPECT_EQ(pc.Couleurs().TexteDesactiveActif, j.CouleurMoyen1);
  EXPECT_EQ(pc.Couleurs().TexteDesactiveInactif, j.CouleurFoncee);
  EXPECT_EQ(pc.Arrondi().GetCouleurBordure()->CouleurActive(), j.CouleurFoncee);
  essais::EnregistrerCapture(pc, "OvbsSkinPageControl_skin");
  p2.SetPageControl(nullptr);
  EXPECT_EQ(pc.PageCount(), 2);
}

TEST(OvbsSkinTabs, PoliceDesOnglets) {
  TFont controle;
  controle.Name = u"Courier";
  controle.Size = 8;
  controle.Style = TFontStyles{TFontStyle::fsItalic};
  TFont skin;
  skin.Name = u"Verdana";
  skin.SetHeight(-16);
  skin.Style = TFontStyles{TFontStyle::fsUnderline};
  // Without the skin font option: the control's font.
  EXPECT_EQ(OvbsSkinTabs::PoliceOnglets(controle, false, &skin), controle);
  // With it and no skin: Arial 12 pixels, normal.
  const TFont sansSkin = OvbsSkinTabs::PoliceOnglets(controle, true, nullptr);
  EXPECT_EQ(sansSkin.Name, u"Arial");
  EXPECT_EQ(sansSkin.Height(), -12);
  EXPECT_TRUE(sansSkin.Style.Empty());
  // With a skin: its tab font's name, style and height.
  const TFont avecSkin = OvbsSkinTabs::PoliceOnglets(controle, true, &skin);
  EXPECT_EQ(avecSkin.Name, u"Verdana");
  EXPECT_EQ(avecSkin.Height(), -16);
  EXPECT_EQ(avecSkin.Style, skin.Style);
  // A new skin: the font two pixels taller (in whole points), tabs 6 pixels taller than the
  // skin's font, the normal text colour.
  TFont f = controle;
  Integer hauteurOnglets = 20;
  OvbsSkinTabs::AppliquerPoliceSkin(skin, clNavy, f, hauteurOnglets);
  EXPECT_EQ(f.Height(), -19);  // 18 pixels are 13.5 points, kept as 14
  EXPECT_EQ(f.Color, clNavy);
  EXPECT_EQ(hauteurOnglets, 22);
}

TEST(TOvbsSkinPageControl, ImageClientEnMosaique) {
  TOvbsSkinPageControl pc(nullptr);
  pc.SetBounds(0, 0, 200, 120);
  TOvbsSkinTabSheet feuille(nullptr);
  feuille.SetCaption(u"Fond");
  feuille.SetPageControl(&pc);
  TOvbsSkinData donnees(nullptr);
  donnees.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(JeuCouleursParDefaut));
  // A 3 x 2 client picture of three colours.
  Possede<TBitmap> motif(Construire<TBitmap>());
  motif->SetSize(3, 2);
  const TColor couleurs[2][3] = {{clRed, clLime, clBlue}, {clYellow, clGray, clAqua}};
  for (Integer y = 0; y < 2; ++y)
    for (Integer x = 0; x < 3; ++x) motif->SetPixel(x, y, couleurs[y][x]);
  donnees.AjouterBitmap(u"fond", std::move(motif));
  ASSERT_NE(donnees.ImageClient(), nullptr);  // the name's case is ignored
  pc.SetOvSkinData(&donnees);
  // The skin's tab font, taken with the skin font option.
  EXPECT_EQ(pc.TabHeight, 6 - donnees.PoliceOnglets.Height());
  pc.Widget()->show();
  const QImage image = feuille.Widget()->grab().toImage();
  ASSERT_GT(image.width(), 10);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x)
      EXPECT_EQ(PontQt::DepuisQColor(image.pixelColor(x, y)), couleurs[y % 2][x % 3]) << x << ", " << y;
  const int dx = image.width() - 1, dy = image.height() - 1;
  EXPECT_EQ(PontQt::DepuisQColor(image.pixelColor(dx, dy)), couleurs[dy % 2][dx % 3]);
  essais::EnregistrerCapture(pc, "OvbsSkinPageControl_mosaique");
}

TEST(TOvbsSkinTabControl, OngletsEnBasEtSansOnglet) {
  TOvbsSkinTabControl tc(nullptr);
  tc.SetBounds(0, 0, 300, 120);
  tc.Widget()->show();
  essais::EnregistrerCapture(tc, "OvbsSkinTabControl_vide");
  EXPECT_EQ(tc.RectAffichageOnglets(), Rect(0, 0, 300, 120));
  tc.SetOvRayonCourbure(-4);
  EXPECT_EQ(tc.OvRayonCourbure(), 0);
  tc.SetOvRayonCourbure(7);
  tc.Tabs = {u"Lundi", u"Mardi", u"Mercredi"};
  tc.SetTabPosition(TTabPosition::tpBottom);
  tc.SetTabIndex(2);
  EXPECT_EQ(tc.RectAffichageOnglets(), Rect(0, 0, 300, 100));
  EXPECT_EQ(tc.RectsOnglets()[0].Bottom, 120);
  tc.SetTabIndex(7);  // out of range: unchanged
  EXPECT_EQ(tc.TabIndex(), 2);
  essais::EnregistrerCapture(tc, "OvbsSkinTabControl_bas");
  tc.OvMode = false;
  essais::EnregistrerCapture(tc, "OvbsSkinTabControl_sans_mode");
  tc.OvMode = true;
  // Too many tabs for the strip: arrows at the right edge scroll it.
  tc.SetTabs({u"Janvier", u"Février", u"Mars", u"Avril", u"Mai", u"Juin", u"Juillet"});
  ASSERT_NE(tc.Fleches(), nullptr);
  EXPECT_EQ(tc.PanneauFleches()->BoundsRect().Right, 300);
  EXPECT_EQ(tc.PanneauFleches()->BoundsRect().Bottom, 120);
  tc.Fleches()->SetPosition(2);
  EXPECT_EQ(tc.PremierOnglet(), 2);
  EXPECT_EQ(tc.RectsOnglets()[2].Left, 2);
  essais::EnregistrerCapture(tc, "OvbsSkinTabControl_fleches");
  tc.SetTabs({u"Lundi"});
  EXPECT_EQ(tc.Fleches(), nullptr);
  EXPECT_EQ(tc.PremierOnglet(), 0);
}

// A local port that counts the connections made to it.
class TEcouteur {
 public:
  TEcouteur() {
    FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(FSocket, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(FSocket, 4);
    socklen_t l = sizeof a;
    ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&a), &l);
    FPort = ntohs(a.sin_port);
    ::fcntl(FSocket, F_SETFL, O_NONBLOCK);
  }
  ~TEcouteur() { ::close(FSocket); }
  int Port() const { return FPort; }
  int Connexions() {
    int n = 0;
    for (int s; (s = ::accept(FSocket, nullptr, nullptr)) >= 0; ++n) ::close(s);
    return n;
  }

 private:
  int FSocket = -1;
  int FPort = 0;
};

// A real picture next to the page, named by absolute path, "file:" address or relative name, is
// never read: the page shows none of its red.
TEST(TOvhtmlLite, AucuneImageLocaleNEstLue) {
  const std::string dossier = ::testing::TempDir() + "html-local";
  std::filesystem::create_directories(dossier);
  const std::string chemin = dossier + "/rouge.png";
  QImage rouge(40, 40, QImage::Format_RGB32);
  rouge.fill(QColor(255, 0, 0));
  ASSERT_TRUE(rouge.save(QString::fromStdString(chemin), "PNG"));
  for (const std::string& source : {chemin, "file://" + chemin, std::string("rouge.png")}) {
    TOvhtmlLite h(nullptr);
    h.SetBounds(0, 0, 200, 120);
    auto* n = static_cast<QTextBrowser*>(h.Widget());
    n->document()->setBaseUrl(QUrl::fromLocalFile(QString::fromStdString(dossier + "/")));
    h.AfficherTexte(Utf8ToString("<html><body><p>Avant</p><img src='" + source + "'><p>Après</p></body></html>"));
    h.Widget()->show();
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    const QImage vue = h.Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int rouges = 0;
    for (int y = 0; y < vue.height(); ++y)
      for (int x = 0; x < vue.width(); ++x) rouges += vue.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_EQ(rouges, 0) << source;
    EXPECT_GE(h.RessourcesRefusees(), 1) << source;
  }
}

TEST(TOvhtmlLite, RienNEstCharge) {
  TEcouteur ecouteur;
  ASSERT_GT(ecouteur.Port(), 0);
  TOvhtmlLite h(nullptr);
  h.SetBounds(0, 0, 300, 120);
  const std::string url = "http://127.0.0.1:" + std::to_string(ecouteur.Port());
  const std::string html = "<html><head><link rel='stylesheet' href='" + url + "/s.css'><script>document.write('x')</script></head>"
                           "<body><p>Voir <a href='" + url + "/page'>la page</a>.</p><img src='" + url +
                           "/image.png'><img src='file:///etc/hostname'></body></html>";
  h.AfficherTexte(Utf8ToString(html));
  h.Widget()->show();
  for (int i = 0; i < 20; ++i) QApplication::processEvents();
  EXPECT_GE(h.RessourcesRefusees(), 2);  // the pictures were asked for and refused
  EXPECT_EQ(ecouteur.Connexions(), 0);
  EXPECT_EQ(h.TextePlat().find(u"x"), String::npos);  // the script is not run
  // A click on the link opens nothing.
  auto* n = static_cast<QTextBrowser*>(h.Widget());
  EXPECT_FALSE(n->openLinks());
  EXPECT_FALSE(n->openExternalLinks());
  const QUrl avant = n->source();
  emit n->anchorClicked(QUrl(QString::fromStdString(url + "/page")));
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  EXPECT_EQ(n->source(), avant);
  EXPECT_EQ(ecouteur.Connexions(), 0);
}

TEST(TOvhtmlLite, SansBarresAuxCouleursDuParent) {
  TOvPanelArrondi panneau(nullptr);
  panneau.Color = 0x80E0FF;
  panneau.SetBounds(0, 0, 320, 140);
  TFont police;
  police.Name = u"Arial";
  police.Size = 10;
  police.Color = 0x400000;
  panneau.SetFont(police);
  TOvhtmlLite h(nullptr);
  h.SetScrollBars(3);  // both
  EXPECT_FALSE(h.AvecBarresDefilement());
  h.SetParent(&panneau);
  h.CouleurParentChangee(panneau.Color);
  h.SetBounds(10, 10, 300, 120);
  EXPECT_EQ(h.FondParDefaut(), TColor(0x80E0FF));
  EXPECT_EQ(h.PoliceParDefaut().Size, 10);
  EXPECT_EQ(h.PoliceParDefaut().Color, TColor(0x400000));
  h.AfficherTexte(u"<p>La base sera <b>créée</b> dans le dossier choisi.</p><ul><li>classes</li><li>élèves</li></ul>");
  h.ParentColor = false;
  h.CouleurParentChangee(clWhite);
  EXPECT_EQ(h.FondParDefaut(), TColor(0x80E0FF));
  panneau.Widget()->show();
  essais::EnregistrerCapture(panneau, "OvhtmlLite");
}

}  // namespace OngletsEtHtmlTest
