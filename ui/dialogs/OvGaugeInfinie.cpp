#include "ui/dialogs/OvGaugeInfinie.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include "ui/graphics/BitmapChangeColor.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/UtilitairesCouleur.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/PontQt.h"
#include "ui/vcl/Ressources.h"

namespace ql {

namespace OvGaugeInfinie {
Integer PositionSuivante(Integer APosition, Integer ALargeurJauge, Integer ANbImage, Integer ACote) {
  const Integer p = APosition + 1;
  return p >= ALargeurJauge - 2 ? PositionDepart(ANbImage, ACote) : p;
}
}  // namespace OvGaugeInfinie

struct TOvGaugeInfinie::TAnimation {
  QTimer Minuterie;
  QElapsedTimer Horloge;
  qint64 DernierPas = 0;
};

TOvGaugeInfinie::TOvGaugeInfinie(TComposant* AOwner)
    : TCustomControl(AOwner), TArrondissableParObjet(this), FAnimation(std::make_unique<TAnimation>()) {
  SetBounds(0, 0, 100, 17);
  IArrondissable& a = *this;
  a.SetRayonCourbure(2);
  a.SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akHautGauche, TCoinsArrondisKind::akBasGauche,
                                    TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
  a.SetParentRayonCourbure(false);
  a.SetParentCoinsArrondis(false);
  a.SetBordure(false);
  FAnimation->Minuterie.setInterval(10);
  QObject::connect(&FAnimation->Minuterie, &QTimer::timeout, Widget(), [this] { Animer(); });
  // The picture drawn on the transparency colour.
  if (Ressources::ImageExiste(u"ImageJaugeInfinie")) {
    const QImage image = Ressources::Image(u"ImageJaugeInfinie");
    TBitmap b;
    b.SetSize(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        b.SetPixel(x, y, c.alpha() < 128 ? CouleurTransparente : PontQt::DepuisQColor(c));
      }
    SetPicture(&b);
  }
}

TOvGaugeInfinie::~TOvGaugeInfinie() {
  FAnimation->Minuterie.stop();
  QObject::disconnect(&FAnimation->Minuterie, nullptr, nullptr, nullptr);
}

void TOvGaugeInfinie::SetStartAuto(bool AValeur) {
  FStartAuto = AValeur;
  if (AValeur) Demarrer();
  else Arreter();
}

void TOvGaugeInfinie::SetNbImage(Integer AValeur) {
  FNbImage = std::max(AValeur, 0);
  if (FBande) ReconstruireBande();
}

void TOvGaugeInfinie::SetChangeCouleurPicture(bool AValeur) {
  FChangeCouleurPicture = AValeur;
  if (AValeur && FPicture && !FPicture->Empty()) {
    Recolorer(TUtilitairesCouleur::CouleurDominante(*FPicture));
    ReconstruireBande();
  }
}

void TOvGaugeInfinie::SetCouleur(TColor AValeur) {
  const TColor ancienne = FCouleur;
  FCouleur = AValeur;
  if (FChangeCouleurPicture && FPicture && !FPicture->Empty() && ancienne != AValeur) {
    Recolorer(TUtilitairesCouleur::CouleurDominante(*FPicture));
    ReconstruireBande();
  }
  Invalidate();
}

void TOvGaugeInfinie::Recolorer(TColor ADepuis) {
  TBitmapChangeColor moteur;
  moteur.SetTransparent(true);
  moteur.SetTransparentColor(CouleurTransparente);
  moteur.AjouterCouleursEnCorrespondance(ADepuis, FCouleur);
  moteur.ChangeImage(*FPicture);
}

void TOvGaugeInfinie::SetPicture(const TBitmap* AImage) {
  if (AImage && !AImage->Empty()) {
    FPicture = Possede<TBitmap>(Construire<TBitmap>());
    FPicture->Assign(AImage);
    const TRect r = BoundsRect();
    SetBounds(r.Left, r.Top, r.Width(), FPicture->Height() + 4);
    if (FChangeCouleurPicture) Recolorer(TUtilitairesCouleur::CouleurDominante(*FPicture));
    ReconstruireBande();
  } else {
    FPicture = nullptr;
    FBande = nullptr;
  }
}

void TOvGaugeInfinie::ReconstruireBande() {
  if (!FPicture || FPicture->Empty()) {
    FBande = nullptr;
    return;
  }
  const Integer l = FPicture->Width();
  FBande = Possede<TBitmap>(Construire<TBitmap>());
  FBande->SetSize(std::max(OvGaugeInfinie::LargeurBande(FNbImage, l), 0), FPicture->Height());
  for (Integer y = 0; y < FBande->Height(); ++y)
    for (Integer x = 0; x < FBande->Width(); ++x) FBande->SetPixel(x, y, CouleurTransparente);
  for (Integer i = 0; i < FNbImage; ++i)
    for (Integer y = 0; y < FPicture->Height(); ++y)
      for (Integer x = 0; x < l; ++x) FBande->SetPixel(i * (l + 2) + x, y, FPicture->Pixel(x, y));
  FBande->Transparent = true;
  FBande->TransparentColor = CouleurTransparente;
}

void TOvGaugeInfinie::Demarrer() {
  FCote = Height() - 4;
  if (!FEnMarche) FPosition = OvGaugeInfinie::PositionDepart(FNbImage, FCote);
  FEnMarche = true;
  FAnimation->Horloge.start();
  FAnimation->DernierPas = 0;
  FAnimation->Minuterie.start();
}

void TOvGaugeInfinie::Arreter() {
  FAnimation->Minuterie.stop();
  FEnMarche = false;
  FPosition = 2;
  Invalidate();
}

void TOvGaugeInfinie::Pas() {
  FPosition = OvGaugeInfinie::PositionSuivante(FPosition, Width(), FNbImage, FCote);
}

void TOvGaugeInfinie::Animer() {
  if (!FEnMarche) return;
  // One pixel every 10 ms, however long the loop was blocked (at most one lap).
  const qint64 maintenant = FAnimation->Horloge.elapsed();
  const qint64 pas = std::min<qint64>((maintenant - FAnimation->DernierPas) / 10, Width() + FNbImage * (FCote + 2));
  if (pas <= 0) return;
  FAnimation->DernierPas += pas * 10;
  for (qint64 i = 0; i < pas; ++i) Pas();
  if (Widget()->isVisible()) Widget()->repaint();
}

void TOvGaugeInfinie::ShowingChanged() {
  if (Widget()->isVisible() && FStartAuto && !FEnMarche) Demarrer();
}

void TOvGaugeInfinie::Paint() {
  if (FDansPeinture) return;
  FDansPeinture = true;
  try {
    TCanvas& c = *Canvas();
    const Integer W = Width(), H = Height();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = CouleurFond;
    c.Pen.Style = TPenStyle::psSolid;
    c.Pen.Color = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurMoyen2;
    c.Rectangle(ClientRect());
    for (const TRect& coin : {Rect(1, 1, 2, 2), Rect(1, H - 2, 2, H - 1), Rect(W - 2, 1, W - 1, 2),
                              Rect(W - 2, H - 2, W - 1, H - 1)}) {
      c.Brush.Color = c.Pen.Color;
      c.FillRect(coin);
    }
    if (FEnMarche && FCote > 0 && W > 4) {
      // The moving part, drawn off-screen and copied in one piece.
      TBitmap image;
      image.SetSize(W - 4, FCote);
      TCanvas& i = *image.Canvas();
      i.Brush.Style = TBrushStyle::bsSolid;
      i.Brush.Color = CouleurFond;
      i.FillRect(Rect(0, 0, W - 4, FCote));
      if (!FBande) {
        i.Brush.Color = FCouleur;
        i.Pen.Color = FCouleur;
        for (Integer n = 0; n < FNbImage; ++n) {
          const Integer x = n * (FCote + 2) + FPosition;
          if (QPainter* p = i.Painter()) {
            p->setRenderHint(QPainter::Antialiasing, false);
            p->setPen(PontQt::VersQColor(FCouleur));
            p->setBrush(PontQt::VersQColor(FCouleur));
            p->drawRoundedRect(QRect(x, 0, FCote + 1, FCote), 2.5, 2.5);
          }
        }
      } else {
        Graphiques::Dessiner(i, FPosition, 0, *FBande);
      }
      Graphiques::Dessiner(c, 2, 2, image);
    }
  } catch (...) {
    // Painting errors are dropped: the next step draws again.
  }
  FDansPeinture = false;
}

}  // namespace ql
