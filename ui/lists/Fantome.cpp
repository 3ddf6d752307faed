#include "ui/lists/Fantome.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "ui/lists/EcritureCellules.h"
#include "ui/vcl/Curseurs.h"
#include "ui/vcl/Ressources.h"

namespace ql {

namespace Fantome {

namespace {

TRect ZoneParDefaut(TPoint P, bool AMoniteur) {
  QScreen* ecran = QGuiApplication::screenAt(QPoint(P.X, P.Y));
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  if (!ecran) return Rect(0, 0, 1024, 768);
  const QRect r = AMoniteur ? ecran->geometry() : ecran->virtualGeometry();
  return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

TZoneEcran& Zone() {
  static TZoneEcran z = &ZoneParDefaut;
  return z;
}

}  // namespace

TZoneEcran DefinirZoneEcran(TZoneEcran AZone) {
  const TZoneEcran avant = Zone();
  Zone() = AZone ? AZone : &ZoneParDefaut;
  return avant;
}

TPlacement Calculer(const TRect& Z, TPoint P, Integer ALargeurTexte, Integer H, bool AArrondi, bool AAvecPointe,
                    bool ASansCadre, bool AAjuster) {
  constexpr Integer m = 3;
  TPlacement r;
  const Integer q = H * 3 / 4;
  if (AArrondi) {
    if (AAvecPointe) P.Y += 5;
    const Integer W = ALargeurTexte + 26;
    r.Largeur = W;
    Integer gauche;
    if (P.X < Z.Left)
      gauche = Z.Left + m;
    else if (P.X <= Z.Right - W - m || AAjuster)
      gauche = P.X;
    else
      gauche = Z.Right - W - m;
    Integer haut;
    if (ASansCadre)
      haut = P.Y < Z.Top ? Z.Top + m : (P.Y > Z.Bottom - H - m ? Z.Bottom - H - m : P.Y);
    else
      haut = P.Y < Z.Top ? Z.Top + q : (P.Y > Z.Bottom - H - q ? Z.Bottom - H - q : P.Y - q);
    if (AAjuster) {
      if (gauche + W > Z.Right - m) {
        r.PointeADroite = true;
        gauche -= W;
      }
      gauche = std::max(gauche, Z.Left + m);
      haut = std::min(haut, Z.Bottom - m - H);
      haut = std::max(haut, Z.Top + m);
    }
    r.Position = TPoint{gauche, haut};
    return r;
  }
  const Integer W = ALargeurTexte + 10;
  r.Largeur = W;
  Integer gauche = P.X + m;
  if (P.X < Z.Left)
    gauche = Z.Left + m;
  else if (P.X > Z.Right - W - m)
    gauche = Z.Right - W - m;
  Integer haut;
  if (ASansCadre)
    haut = P.Y < Z.Top ? Z.Top + m : (P.Y > Z.Bottom - H - m ? Z.Bottom - H - m : P.Y + m);
  else
    haut = P.Y < Z.Top ? Z.Top + q : (P.Y > Z.Bottom - H - q ? Z.Bottom - H - q : P.Y - q);
  if (AAjuster) {
    gauche = std::clamp(gauche, Z.Left + m, std::max(Z.Left + m, Z.Right - W - m));
    haut = std::clamp(haut, Z.Top + m, std::max(Z.Top + m, Z.Bottom - H - m));
  }
  r.Position = TPoint{gauche, haut};
  return r;
}

}  // namespace Fantome

namespace FantomeDetail {

class TWidgetFantome : public QWidget {
 public:
  TFantome* Fantome = nullptr;
  TWidgetFantome() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!Fantome) return;
    QPainter p(this);
    TCanvas c(&p);
    Fantome->FormPaint(c);
  }
  void resizeEvent(QResizeEvent*) override {
    if (Fantome) Fantome->FormResize();
  }
};

}  // namespace FantomeDetail

TFantome::TFantome(TComposant* AOwner) : TControle(AOwner, std::make_unique<FantomeDetail::TWidgetFantome>()) {
  static_cast<FantomeDetail::TWidgetFantome*>(Widget())->Fantome = this;
  Police.Name = u"Arial";
  Police.SetHeight(-13);
  SetBounds(0, 0, 132, 23);
  FormCreate();
}

TFantome::~TFantome() {
  if (auto* w = dynamic_cast<FantomeDetail::TWidgetFantome*>(Widget())) w->Fantome = nullptr;
}

void TFantome::FormCreate() {
  Arrondi = false;
  PointeADroite = false;
  RegionAReconstruire = true;
}

void TFantome::FormResize() {
  if (Arrondi) RegionAReconstruire = true;
}

Integer TFantome::Rayon(Integer ALargeur, Integer AHauteur) {
  return ALargeur < 16 || AHauteur < 16 ? std::min(ALargeur, AHauteur) : 16;
}

TRegionArrondie TFantome::Region() const {
  const Integer W = Width(), H = Height();
  const Integer r = Rayon(W, H);
  if (!AvecPointe) return RegionArrondie::RectangleArrondi(Rect(0, 0, W + 1, H + 1), r);
  if (!PointeADroite) {
    TRegionArrondie g = RegionArrondie::RectangleArrondi(Rect(5, 0, W + 1, H - 4), r);
    g.Triangles.push_back({TPoint{5, H - 13}, TPoint{0, H}, TPoint{13, H - 5}});
    return g;
  }
  TRegionArrondie g = RegionArrondie::RectangleArrondi(Rect(0, 0, W - 4, H - 4), r);
  g.Triangles.push_back({TPoint{W - 5, H - 13}, TPoint{W, H}, TPoint{W - 13, H - 5}});
  return g;
}

void TFantome::FormPaint(TCanvas& c) {
  c.Font = Police;
  c.Brush.Color = Color;
  c.Brush.Style = TBrushStyle::bsSolid;
  const TRect client = Rect(0, 0, Width(), Height());
  c.FillRect(client);
  auto uneLigne = [&] {
    Cardinal flags = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    if (Width() >= c.TextWidth(Caption) + 2) flags |= DT_CENTER;
    c.Brush.Style = TBrushStyle::bsClear;
    EcrireTexteDansRect(c, client, Caption, static_cast<Integer>(flags));
    c.Brush.Style = TBrushStyle::bsSolid;
    if (!SansCadre) {
      c.Brush.Color = Police.Color;
      c.FrameRect(client);
      c.Brush.Color = Color;
    }
  };
  if (Arrondi) {
    if (AvecPointe) {
      TRect mesure = client;
      c.DrawText(Caption, mesure, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
      const Integer w = mesure.Right + 6, h = mesure.Bottom;
      if (Width() != w + 21 || Height() != h + 9) {
        const TRect b = BoundsRect();
        const Integer gauche = PointeADroite ? b.Right - (w + 21) : b.Left;
        const Integer haut = AncreEnBas ? b.Bottom - (h + 9) : b.Top;
        SetBounds(gauche, haut, w + 21, h + 9);
        RegionAReconstruire = true;
      }
      TRect texte = Rect(0, 0, w, h);
      texte.Left += PointeADroite ? 11 : 16;
      texte.Right += PointeADroite ? 11 : 16;
      texte.Top += 1;
      texte.Bottom += 1;
      c.Brush.Style = TBrushStyle::bsClear;
      c.DrawText(Caption, texte, DT_WORDBREAK | DT_VCENTER | DT_NOPREFIX);
      c.Brush.Style = TBrushStyle::bsSolid;
    } else {
      uneLigne();
    }
    const TRegionArrondie region = Region();
    if (RegionAReconstruire) {
      Widget()->setMask(RegionArrondie::VersQRegion(region));
      RegionAReconstruire = false;
    }
    const TColor brosse = c.Brush.Color;
    RegionArrondie::Encadrer(c, region, clBlack, 1);
    c.Brush.Color = brosse;
    return;
  }
  if (AvecPointe) {
    TRect mesure = client;
    c.DrawText(Caption, mesure, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    const Integer W = mesure.Right + 6, H = mesure.Bottom + 4;
    if (Width() != W || Height() != H) SetBounds(BoundsRect().Left, BoundsRect().Top, W, H);
    TRect texte = Rect(3, 1, W, H);
    c.Brush.Style = TBrushStyle::bsClear;
    c.DrawText(Caption, texte, DT_WORDBREAK | DT_NOPREFIX);
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Police.Color;
    c.FrameRect(Rect(0, 0, W, H));
    c.Brush.Color = Color;
    return;
  }
  uneLigne();
}

void TFantome::Show() {
  Widget()->show();
  Widget()->update();
}

void TFantome::Hide() { Widget()->hide(); }

void TFantome::BringToFront() { Widget()->raise(); }

Integer LargeurTexteMultiligne(const TCanvas* ACanvas, StringView ATexte) {
  if (!ACanvas) return 0;
  Integer largeur = 0;
  std::size_t debut = 0;
  while (debut <= ATexte.size()) {
    std::size_t fin = ATexte.find(u"\r\n", debut);
    if (fin == StringView::npos) fin = ATexte.size();
    largeur = std::max(largeur, ACanvas->TextWidth(ATexte.substr(debut, fin - debut)));
    if (fin == ATexte.size()) break;
    debut = fin + 2;
  }
  return largeur;
}

void CreerFantomeSelection(TFantome*& AFantome, Integer ATop, Integer ABottom, bool AArrondi, const TFont& AFont) {
  AFantome = Construire<TFantome>(nullptr);
  AFantome->Caption = u"Sélection";
  AFantome->Color = AArrondi ? clWhite : clYellow;
  AFantome->AvecPointe = false;
  AFantome->SansCadre = false;
  AFantome->SetBounds(0, 0, AFantome->Width(), ATop - ABottom);
  AFantome->Police = AFont;
  AFantome->Police.Color = clBlack;
  AFantome->Arrondi = AArrondi;
}

void PlacerFantome(TFantome* AFantome, TPoint APoint, bool AAjuster) {
  if (!AFantome) return;
  const TRect zone = Fantome::Zone()(APoint, AFantome->Arrondi);
  TCanvas c(nullptr);
  c.Font = AFantome->Police;
  const Integer texte = AFantome->Arrondi ? LargeurTexteMultiligne(&c, AFantome->Caption) : c.TextWidth(AFantome->Caption);
  const Fantome::TPlacement p = Fantome::Calculer(zone, APoint, texte, AFantome->Height(), AFantome->Arrondi,
                                                  AFantome->AvecPointe, AFantome->SansCadre, AAjuster);
  if (AFantome->Arrondi && AAjuster) AFantome->PointeADroite = p.PointeADroite;
  AFantome->SetBounds(p.Position.X, p.Position.Y, p.Largeur, AFantome->Height());
}

void PlacerEtColorerFantome(TFantome* AFantome, TPoint AEcran, TPoint ADansListe, Integer AHauteurListe,
                            Integer ALargeurListe) {
  if (!AFantome) return;
  PlacerFantome(AFantome, AEcran, false);
  const bool dedans = Rect(0, 0, ALargeurListe, AHauteurListe).Contient(ADansListe);
  AFantome->Color = dedans ? clYellow : clRed;
  AFantome->Police.Color = dedans ? clBlack : clWhite;
  AFantome->Widget()->update();
}

void LibererFantome(TFantome*& AFantome) {
  if (!AFantome) return;
  AFantome->Hide();
  TObject::Free(AFantome);
  AFantome = nullptr;
}

namespace CurseursProgramme {

namespace {
constexpr const char16_t* Noms[NombreCurseurs] = {
    u"CurseurDoubleClic", u"CurseurClicDroit", u"CurseurFlecheAvecPoigneeVersLeBas",
    u"CurseurFlecheAvecPoigneeVersLeHaut", u"CurseurFlecheAvecPoigneeDoubleVerticale",
    u"CurseurFlecheAvecPoigneeVersLaDroite", u"CurseurFlecheAvecPoigneeVersLaGauche",
    u"CurseurFlecheAvecPoigneeDoubleHorizontale", u"CurDeplacerFichier", u"CurRangerFichier",
    u"CurDetruireFichier", u"CurseurAbsence", u"CurseurRetard", u"CurseurEclusion", u"CurseurSensInterdit",
    u"CurseurPinceau", u"CurseurPinceauBleu", u"CurseurPinceauMagenta", u"CurseurPinceauViolet",
    u"CurseurPinceauBleuClair", u"CurseurPinceauOrange", u"CurseurPinceauRouge", u"CurseurPinceauVert",
    u"CurseurCliclong", u"CurseurMainOuverte", u"CurseurCreationCours", u"CurseurInfirmerie", u"CurseurClic",
    u"CurseurPinceauGris", u"CurseurAssistantActive", u"CurseurPeriodeCloturee", u"CurseurPinceauBlanc",
    u"CurseurCtrl+Clic", u"CurseurInclureDans", u"CurseurDeplacerIci"};
}  // namespace

String NomRessource(Integer AIndex) {
  if (AIndex < 1 || AIndex > NombreCurseurs) return String();
  return String(Noms[AIndex - 1]);
}

Integer Installer() {
  Integer n = 0;
  for (Integer i = 1; i <= NombreCurseurs; ++i) {
    const String nom = NomRessource(i);  // the bundle adds ".png"
    if (!Ressources::ImageExiste(nom)) continue;
    const QImage image = Ressources::Image(nom);
    if (Curseurs::Ajouter(i, QCursor(QPixmap::fromImage(image)))) ++n;
  }
  return n;
}

}  // namespace CurseursProgramme

}  // namespace ql
