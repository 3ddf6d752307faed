// Draws the program's own pictures (cursors, message icons, gauge, sort cursor, assistant strip,
// wait-window logo, the skin's named pictures, the buttons' six-state strips, the list's creation
// marks, the red padlock and the application's icon) and writes them as PNG files into the folder
// given on the command line:
//   quillary_images <folder>      (the committed copy is app/ressources/images)
// Every picture is drawn from shapes only (no font), so the output is the same on every machine.
// Every cursor is 32 x 32 with its hot spot in the middle (16, 16), where the program's cursor set
// puts it.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <functional>
#include <utility>
#include <vector>

namespace GenererImages {

using Dessin = std::function<void(QPainter&)>;

const QColor Noir(0x20, 0x20, 0x20);
const QColor Blanc(Qt::white);

QImage Peindre(int w, int h, const Dessin& dessin) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  dessin(p);
  p.end();
  return image;
}

// A shape filled with a colour and outlined in white then black, readable on any background.
void Forme(QPainter& p, const QPainterPath& chemin, const QColor& fond) {
  p.setPen(QPen(Blanc, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(chemin);
  p.setPen(QPen(Noir, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fond);
  p.drawPath(chemin);
}

void Polygone(QPainter& p, const QPolygonF& points, const QColor& fond) {
  QPainterPath c;
  c.addPolygon(points);
  c.closeSubpath();
  Forme(p, c, fond);
}

// The pointer arrow, its tip on the hot spot (16, 16).
void Fleche(QPainter& p) {
  Polygone(p, {{16, 16}, {16, 29}, {19, 26}, {21.5, 31}, {23.5, 30}, {21, 25}, {25, 25}}, Blanc);
}

// A small mouse at the top right; bouton 0 left, 1 right.
void Souris(QPainter& p, int bouton) {
  QPainterPath corps;
  corps.addRoundedRect(QRectF(22, 2, 8, 12), 4, 4);
  Forme(p, corps, Blanc);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x21, 0x6e, 0xd8));
  p.drawRect(QRectF(bouton == 0 ? 23 : 26.5, 3.5, 2.5, 4));
  p.setPen(QPen(Noir, 1));
  p.drawLine(QPointF(22.5, 8), QPointF(29.5, 8));
}

// A round badge at the top left of the arrow.
void Pastille(QPainter& p, const QColor& fond) {
  QPainterPath c;
  c.addEllipse(QRectF(3, 3, 12, 12));
  Forme(p, c, fond);
}

void Document(QPainter& p, qreal x, qreal y) {
  Polygone(p, {{x, y}, {x + 7, y}, {x + 10, y + 3}, {x + 10, y + 13}, {x, y + 13}}, Blanc);
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  for (int i = 0; i < 3; ++i) p.drawLine(QPointF(x + 2, y + 5 + 2.5 * i), QPointF(x + 8, y + 5 + 2.5 * i));
}

// A straight arrow from a to b with a head at b.
void Trait(QPainter& p, QPointF a, QPointF b, const QColor& couleur = Noir) {
  const QLineF l(b, a);
  QLineF c1 = l, c2 = l;
  c1.setLength(5);
  c2.setLength(5);
  c1.setAngle(l.angle() + 35);
  c2.setAngle(l.angle() - 35);
  QPainterPath c;
  c.moveTo(a);
  c.lineTo(b);
  c.moveTo(c1.p2());
  c.lineTo(b);
  c.lineTo(c2.p2());
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Blanc, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(c);
  p.setPen(QPen(couleur, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(c);
}

// A splitter handle through the centre, with arrows going away from it.
void Poignee(QPainter& p, bool verticale, bool avant, bool arriere) {
  QPainterPath barre;
  if (verticale)
    barre.addRect(QRectF(14.5, 4, 3, 24));
  else
    barre.addRect(QRectF(4, 14.5, 24, 3));
  Forme(p, barre, QColor(0x60, 0x60, 0x60));
  const QPointF m(16, 16);
  if (verticale) {
    if (avant) Trait(p, m + QPointF(3, 0), QPointF(29, 16));
    if (arriere) Trait(p, m - QPointF(3, 0), QPointF(3, 16));
  } else {
    if (avant) Trait(p, m + QPointF(0, 3), QPointF(16, 29));
    if (arriere) Trait(p, m - QPointF(0, 3), QPointF(16, 3));
  }
}

void Croix(QPainter& p, QRectF r, const QColor& couleur, qreal epaisseur) {
  p.setPen(QPen(couleur, epaisseur, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(r.topLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomLeft());
}

// A brush whose tip is the hot spot, its handle going up and right.
void Pinceau(QPainter& p, const QColor& couleur) {
  Polygone(p, {{20, 9}, {28, 1}, {31, 4}, {23, 12}}, QColor(0xb0, 0x7a, 0x3c));
  QPainterPath poils;
  poils.moveTo(16, 16);
  poils.cubicTo(16, 13, 17, 10, 19, 8);
  poils.lineTo(24, 13);
  poils.cubicTo(22, 15, 19, 16, 16, 16);
  poils.closeSubpath();
  Forme(p, poils, couleur);
}

void Horloge(QPainter& p, QRectF r, const QColor& fond) {
  QPainterPath c;
  c.addEllipse(r);
  Forme(p, c, fond);
  p.setPen(QPen(Noir, 1.3, Qt::SolidLine, Qt::RoundCap));
  const QPointF m = r.center();
  p.drawLine(m, m - QPointF(0, r.height() * 0.33));
  p.drawLine(m, m + QPointF(r.width() * 0.28, 0));
}

void Cadenas(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Blanc, 4));
  p.drawArc(QRectF(5, 2, 8, 9), 0, 180 * 16);
  p.setPen(QPen(Noir, 1.8));
  p.drawArc(QRectF(5, 2, 8, 9), 0, 180 * 16);
  QPainterPath corps;
  corps.addRoundedRect(QRectF(3, 7, 12, 9), 1.5, 1.5);
  Forme(p, corps, QColor(0xe0, 0xa8, 0x20));
}

// A cross of half-side r, outlined in white.
void Plus(QPainter& p, QPointF m, qreal r, const QColor& couleur, qreal epaisseur = 2.2) {
  for (const auto& [c, e] : {std::pair{Blanc, epaisseur + 2.3}, std::pair{couleur, epaisseur}}) {
    p.setPen(QPen(c, e, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(m - QPointF(r, 0), m + QPointF(r, 0));
    p.drawLine(m - QPointF(0, r), m + QPointF(0, r));
  }
}

void MainOuverte(QPainter& p) {
  QPainterPath main;
  main.addRoundedRect(QRectF(9, 14, 14, 13), 5, 5);
  for (int i = 0; i < 4; ++i) main.addRoundedRect(QRectF(9 + 3.6 * i, 5 + (i == 0 || i == 3 ? 3 : 0), 3.2, 13), 1.6, 1.6);
  main.addRoundedRect(QRectF(3, 15, 10, 3.4), 1.7, 1.7);
  main.setFillRule(Qt::WindingFill);
  Forme(p, main.simplified(), QColor(0xf6, 0xd6, 0xb0));
}

// The question mark of the confirmation icon and of the assistant, drawn with strokes.
void PointInterrogation(QPainter& p, QPointF m, qreal t, const QColor& couleur) {
  QPainterPath c;
  c.moveTo(m + QPointF(-0.35 * t, -0.3 * t));
  c.cubicTo(m + QPointF(-0.35 * t, -0.75 * t), m + QPointF(0.4 * t, -0.75 * t), m + QPointF(0.38 * t, -0.3 * t));
  c.cubicTo(m + QPointF(0.36 * t, 0), m + QPointF(0, 0), m + QPointF(0, 0.22 * t));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(couleur, 0.2 * t, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(c);
  p.setPen(Qt::NoPen);
  p.setBrush(couleur);
  p.drawEllipse(m + QPointF(0, 0.52 * t), 0.12 * t, 0.12 * t);
}

std::vector<std::pair<const char*, Dessin>> Curseurs() {
  auto pinceau = [](QColor c) { return [c](QPainter& p) { Pinceau(p, c); }; };
  return {
      {"CurseurDoubleClic",
       [](QPainter& p) {
         Fleche(p);
         Souris(p, 0);
         p.setPen(QPen(QColor(0x21, 0x6e, 0xd8), 1.4));
         p.drawArc(QRectF(14, 0, 8, 8), 90 * 16, 90 * 16);
         p.drawArc(QRectF(11, -3, 14, 14), 90 * 16, 90 * 16);
       }},
      {"CurseurClicDroit", [](QPainter& p) { Fleche(p); Souris(p, 1); }},
      {"CurseurFlecheAvecPoigneeVersLeBas", [](QPainter& p) { Poignee(p, false, true, false); }},
      {"CurseurFlecheAvecPoigneeVersLeHaut", [](QPainter& p) { Poignee(p, false, false, true); }},
      {"CurseurFlecheAvecPoigneeDoubleVerticale", [](QPainter& p) { Poignee(p, false, true, true); }},
      {"CurseurFlecheAvecPoigneeVersLaDroite", [](QPainter& p) { Poignee(p, true, true, false); }},
      {"CurseurFlecheAvecPoigneeVersLaGauche", [](QPainter& p) { Poignee(p, true, false, true); }},
      {"CurseurFlecheAvecPoigneeDoubleHorizontale", [](QPainter& p) { Poignee(p, true, true, true); }},
      {"CurDeplacerFichier",
       [](QPainter& p) {
         Fleche(p);
         Document(p, 2, 2);
         Trait(p, QPointF(14, 6), QPointF(22, 6), QColor(0x21, 0x6e, 0xd8));
       }},
      {"CurRangerFichier",
       [](QPainter& p) {
         Fleche(p);
         Polygone(p, {{1, 5}, {6, 5}, {8, 7}, {15, 7}, {15, 15}, {1, 15}}, QColor(0xf0, 0xc0, 0x40));
         Trait(p, QPointF(22, 1), QPointF(12, 9), QColor(0x21, 0x6e, 0xd8));
       }},
      {"CurDetruireFichier",
       [](QPainter& p) {
         Fleche(p);
         Document(p, 2, 2);
         Croix(p, QRectF(18, 2, 8, 8), QColor(0xd0, 0x20, 0x20), 2.4);
       }},
      {"CurseurAbsence",
       [](QPainter& p) {
         Fleche(p);
         Pastille(p, QColor(0xd0, 0x20, 0x20));
         Croix(p, QRectF(6.5, 6.5, 5, 5), Blanc, 1.8);
       }},
      {"CurseurRetard", [](QPainter& p) { Fleche(p); Horloge(p, QRectF(3, 3, 12, 12), QColor(0xf5, 0xa0, 0x30)); }},
      {"CurseurEclusion",
       [](QPainter& p) {
         Fleche(p);
         QPainterPath porte;
         porte.addRect(QRectF(4, 2, 9, 13));
         Forme(p, porte, QColor(0x8a, 0x4b, 0xb8));
         Trait(p, QPointF(8, 9), QPointF(1, 9), Noir);
       }},
      {"CurseurSensInterdit",
       [](QPainter& p) {
         QPainterPath disque;
         disque.addEllipse(QPointF(16, 16), 11, 11);
         Forme(p, disque, QColor(0xd0, 0x20, 0x20));
         p.setPen(Qt::NoPen);
         p.setBrush(Blanc);
         p.drawRect(QRectF(9, 14, 14, 4));
       }},
      {"CurseurPinceau", pinceau(Noir)},
      {"CurseurPinceauBleu", pinceau(QColor(0x20, 0x40, 0xe0))},
      {"CurseurPinceauMagenta", pinceau(QColor(0xe0, 0x20, 0xc0))},
      {"CurseurPinceauViolet", pinceau(QColor(0x80, 0x30, 0xb0))},
      {"CurseurPinceauBleuClair", pinceau(QColor(0x60, 0xc0, 0xf0))},
      {"CurseurPinceauOrange", pinceau(QColor(0xf5, 0x8c, 0x20))},
      {"CurseurPinceauRouge", pinceau(QColor(0xe0, 0x20, 0x20))},
      {"CurseurPinceauVert", pinceau(QColor(0x20, 0xa8, 0x40))},
      {"CurseurCliclong",
       [](QPainter& p) {
         Fleche(p);
         Souris(p, 0);
         Horloge(p, QRectF(3, 3, 11, 11), Blanc);
       }},
      {"CurseurMainOuverte", MainOuverte},
      {"CurseurCreationCours",
       [](QPainter& p) {
         Plus(p, QPointF(16, 16), 10, Noir, 1);
         QPainterPath cours;
         cours.addRect(QRectF(20, 20, 10, 8));
         Forme(p, cours, QColor(0x9c, 0xd0, 0xf0));
         Plus(p, QPointF(25, 24), 2.5, QColor(0x20, 0x90, 0x30));
       }},
      {"CurseurInfirmerie",
       [](QPainter& p) {
         Fleche(p);
         Pastille(p, Blanc);
         Plus(p, QPointF(9, 9), 3.5, QColor(0xd0, 0x20, 0x20));
       }},
      {"CurseurClic", [](QPainter& p) { Fleche(p); Souris(p, 0); }},
      {"CurseurPinceauGris", pinceau(QColor(0x90, 0x90, 0x90))},
      {"CurseurAssistantActive",
       [](QPainter& p) {
         Fleche(p);
         Pastille(p, QColor(0xfc, 0xe4, 0x77));
         PointInterrogation(p, QPointF(9, 9.5), 9, Noir);
       }},
      {"CurseurPeriodeCloturee", [](QPainter& p) { Fleche(p); Cadenas(p); }},
      {"CurseurPinceauBlanc", pinceau(Blanc)},
      {"CurseurCtrl+Clic",
       [](QPainter& p) {
         Fleche(p);
         Souris(p, 0);
         Plus(p, QPointF(8, 8), 4, QColor(0x20, 0x90, 0x30));
       }},
      {"CurseurInclureDans",
       [](QPainter& p) {
         Fleche(p);
         QPainterPath boite;
         boite.moveTo(2, 6);
         boite.lineTo(2, 15);
         boite.lineTo(14, 15);
         boite.lineTo(14, 6);
         p.setBrush(Qt::NoBrush);
         p.setPen(QPen(Blanc, 4));
         p.drawPath(boite);
         p.setPen(QPen(Noir, 2));
         p.drawPath(boite);
         Trait(p, QPointF(8, 0), QPointF(8, 11), QColor(0x21, 0x6e, 0xd8));
       }},
      {"CurseurDeplacerIci",
       [](QPainter& p) {
         const QPointF m(16, 16);
         Trait(p, m, m + QPointF(0, -12));
         Trait(p, m, m + QPointF(0, 12));
         Trait(p, m, m + QPointF(-12, 0));
         Trait(p, m, m + QPointF(12, 0));
       }},
  };
}

struct Image {
  const char* Nom;
  int Largeur, Hauteur;
  Dessin Dessiner;
  // The colour kept in the fully transparent pixels, for the controls that copy the picture into
  // a bitmap without its alpha: the title band's colour, or the sort cursor's transparency colour.
  QColor Fond = QColor();
};

QImage AvecFond(QImage image, const QColor& fond) {
  if (!fond.isValid()) return image;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 0) image.setPixel(x, y, fond.rgb() & 0x00FFFFFFu);
  return image;
}

void IconeMessage(QPainter& p, const QColor& fond) {
  QPainterPath disque;
  disque.addEllipse(QRectF(1, 1, 16, 16));
  p.setPen(QPen(fond.darker(130), 1));
  p.setBrush(fond);
  p.drawPath(disque);
}

// The help mascot: a sheet with a smiling face; its four states are a plain, a lit, a pressed and
// the assistant's (number 3, on yellow).
void Mascotte(QPainter& p, qreal x, const QColor& fond, const QColor& feuille) {
  if (fond.alpha() != 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(fond);
    p.drawRoundedRect(QRectF(x + 0.5, 0.5, 17, 17), 3, 3);
  }
  QPainterPath c;
  c.moveTo(x + 4, 2);
  c.lineTo(x + 11, 2);
  c.lineTo(x + 14, 5);
  c.lineTo(x + 14, 16);
  c.lineTo(x + 4, 16);
  c.closeSubpath();
  p.setPen(QPen(Noir, 1));
  p.setBrush(feuille);
  p.drawPath(c);
  p.setBrush(Noir);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(x + 7, 8), 1, 1);
  p.drawEllipse(QPointF(x + 11, 8), 1, 1);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Noir, 1.1, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(x + 6, 8.5, 6, 4.5), 200 * 16, 140 * 16);
}

std::vector<Image> Images() {
  return {
      // Above a list's column titles: a 13-pixel band, the cursor 2 pixels lower; recoloured to the
      // skin (its dominant colour replaced).
      {"TriCurseur", 11, 11,
       [](QPainter& p) {
         // Pixel-exact (no partial alpha): the cursor's bitmap keeps no alpha, only its silver
         // transparency colour. A downward triangle, six rows, outlined.
         p.setRenderHint(QPainter::Antialiasing, false);
         const int haut = 3;
         for (int r = 0; r < 6; ++r) {
           p.setPen(QColor(0x40, 0x70, 0xb0));
           p.drawLine(r, haut + r, 10 - r, haut + r);
           p.setPen(QColor(0x30, 0x30, 0x30));
           if (r == 0) p.drawLine(0, haut, 10, haut);
           p.drawPoint(r, haut + r);
           p.drawPoint(10 - r, haut + r);
         }
       },
       QColor(192, 192, 192)},  // the sort cursor's transparency colour (silver)
      // The title bands' icons, 18 x 18.
      {"MessageInformationIcone", 18, 18,
       [](QPainter& p) {
         IconeMessage(p, QColor(0x2f, 0x7d, 0x32));
         p.setPen(Qt::NoPen);
         p.setBrush(Blanc);
         p.drawEllipse(QPointF(9, 5.3), 1.4, 1.4);
         p.drawRoundedRect(QRectF(7.8, 7.8, 2.4, 6.6), 0.8, 0.8);
       },
       QColor(153, 204, 153)},
      {"MessageConfirmationIcone", 18, 18,
       [](QPainter& p) {
         IconeMessage(p, QColor(0xb0, 0x3a, 0x2e));
         PointInterrogation(p, QPointF(9, 8.6), 11, Blanc);
       },
       QColor(204, 153, 153)},
      // One square of the infinite gauge: gauge height 16 = picture + 4; a single dominant colour
      // that the gauge replaces with its own.
      {"ImageJaugeInfinie", 12, 12,
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(0x33, 0xcc, 0x33));
         p.drawRoundedRect(QRectF(0, 0, 12, 12), 2.5, 2.5);
       }},
      // The wait window's logo: a square as high as the 80-pixel client area (stretched there).
      {"LogoOrvaneFairePatienter", 80, 80,
       [](QPainter& p) {
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(0x1f, 0x5f, 0x8b));
         p.drawRoundedRect(QRectF(4, 4, 72, 72), 14, 14);
         // A quill over an open book.
         QPainterPath livre;
         livre.moveTo(14, 56);
         livre.cubicTo(24, 51, 33, 51, 40, 56);
         livre.cubicTo(47, 51, 56, 51, 66, 56);
         livre.lineTo(66, 64);
         livre.cubicTo(56, 59, 47, 59, 40, 64);
         livre.cubicTo(33, 59, 24, 59, 14, 64);
         livre.closeSubpath();
         p.setBrush(QColor(0xf2, 0xf2, 0xea));
         p.drawPath(livre);
         p.setPen(QPen(QColor(0x1f, 0x5f, 0x8b), 1.2));
         p.drawLine(QPointF(40, 56), QPointF(40, 64));
         QPainterPath plume;
         plume.moveTo(30, 52);
         plume.cubicTo(34, 36, 46, 20, 62, 12);
         plume.cubicTo(58, 28, 48, 42, 30, 52);
         plume.closeSubpath();
         p.setPen(Qt::NoPen);
         p.setBrush(QColor(0xf5, 0xb8, 0x3d));
         p.drawPath(plume);
         p.setPen(QPen(QColor(0x8a, 0x5a, 0x10), 1.4, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(29, 54), QPointF(54, 22));
       }},
  };
}

// ---- The skin's pictures, the buttons' strips and the other named pictures ----
// Drawn in the olive colour set, the set the skin data take as their reference and recolour from
// (each other colour takes the hue of the set shown); pixel-exact, with no partial alpha: bitmaps
// keep no alpha, only their transparency colour (magenta for the skin and the flat image buttons,
// whose PNGs are also drawn over magenta; silver for the list's creation marks).

namespace Olive {
const QColor Light(0xFE, 0xFF, 0xE5);
const QColor Legere(0xF1, 0xF2, 0xC2);
const QColor Claire(0xD6, 0xD9, 0x8D);
const QColor Moyen1(0xC9, 0xCC, 0x66);
const QColor Moyen2(0xAF, 0xB3, 0x3E);
const QColor Foncee(0x89, 0x8C, 0x1C);
const QColor Sombre(0x63, 0x66, 0x0A);
}  // namespace Olive

const QColor Magenta(255, 0, 255);
const QColor Argent(192, 192, 192);
const QColor Gris(0x80, 0x80, 0x80);

// Every pixel either opaque or fully transparent carrying the transparency colour.
QImage Net(QImage image, const QColor& cle) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      image.setPixel(x, y, qAlpha(c) >= 128 ? (c | 0xFF000000u) : (cle.rgb() & 0x00FFFFFFu));
    }
  return image;
}

// Aliased painting: small pictures stay sharp once their alpha is cut.
QImage PeindreNet(int w, int h, const Dessin& dessin, qreal echelle = 1) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.scale(echelle, echelle);
  dessin(p);
  p.end();
  return image;
}

// A rectangle of w x h pixels, filled and framed (Qt frames one pixel wider than the rectangle).
void Cadre(QPainter& p, int x, int y, int w, int h, const QColor& fond, const QColor& bord) {
  p.setPen(bord.isValid() ? QPen(bord, 1) : QPen(Qt::NoPen));
  p.setBrush(fond.isValid() ? QBrush(fond) : QBrush(Qt::NoBrush));
  if (bord.isValid())
    p.drawRect(x, y, w - 1, h - 1);
  else
    p.drawRect(x, y, w, h);
}

void Rond(QPainter& p, int x, int y, int d, const QColor& fond, const QColor& bord) {
  p.setPen(bord.isValid() ? QPen(bord, 1) : QPen(Qt::NoPen));
  p.setBrush(fond.isValid() ? QBrush(fond) : QBrush(Qt::NoBrush));
  p.drawEllipse(x, y, d - 1, d - 1);
}

void Segment(QPainter& p, QPointF a, QPointF b, const QColor& c, qreal e = 1) {
  p.setPen(QPen(c, e, Qt::SolidLine, e > 1 ? Qt::RoundCap : Qt::SquareCap));
  p.drawLine(a, b);
}

// A rounded rectangle, filled and framed.
void Arrondi(QPainter& p, const QRectF& r, qreal rayon, const QColor& fond, const QColor& bord) {
  QPainterPath chemin;
  chemin.addRoundedRect(r, rayon, rayon);
  p.setPen(QPen(bord, 1));
  p.setBrush(fond);
  p.drawPath(chemin);
}

void Plein(QPainter& p, const QPolygonF& points, const QColor& fond, const QColor& bord = QColor()) {
  p.setPen(bord.isValid() ? QPen(bord, 1) : QPen(Qt::NoPen));
  p.setBrush(fond);
  p.drawPolygon(points);
}

// Glyphs, in an 18 x 18 square.
void GCroix(QPainter& p) {
  Segment(p, {5, 5}, {12, 12}, Olive::Sombre, 2.6);
  Segment(p, {12, 5}, {5, 12}, Olive::Sombre, 2.6);
}
void GEngrenage(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Olive::Sombre);
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(9, 9);
    p.rotate(45 * i);
    p.drawRect(QRectF(-1.5, -7.5, 3, 4));
    p.restore();
  }
  Rond(p, 3, 3, 13, Olive::Moyen2, Olive::Sombre);
  Rond(p, 7, 7, 5, Olive::Light, Olive::Sombre);
}
void GPhoto(QPainter& p) {
  Cadre(p, 6, 3, 6, 3, Olive::Sombre, QColor());
  Cadre(p, 2, 5, 15, 10, Olive::Moyen2, Olive::Sombre);
  Rond(p, 6, 6, 8, Olive::Light, Olive::Sombre);
  Rond(p, 8, 8, 4, Olive::Sombre, QColor());
  Cadre(p, 13, 7, 2, 1, Blanc, QColor());
}
void GPersonne(QPainter& p, int x, int y, const QColor& fond) {
  Rond(p, x + 2, y, 6, fond, Olive::Sombre);
  QPainterPath buste;
  buste.moveTo(x, y + 12);
  buste.lineTo(x, y + 10);
  buste.cubicTo(x, y + 6, x + 10, y + 6, x + 10, y + 10);
  buste.lineTo(x + 10, y + 12);
  buste.closeSubpath();
  p.setPen(QPen(Olive::Sombre, 1));
  p.setBrush(fond);
  p.drawPath(buste);
}
void GContact(QPainter& p) {
  GPersonne(p, 7, 3, Olive::Moyen1);
  GPersonne(p, 1, 5, Olive::Light);
}
void GPunaise(QPainter& p) {
  Segment(p, {6, 12}, {2, 16}, Olive::Sombre, 1.6);
  Plein(p, {{3, 9}, {9, 15}, {11, 13}, {5, 7}}, Olive::Moyen2, Olive::Sombre);
  Plein(p, {{7, 8}, {10, 11}, {13, 8}, {10, 5}}, Olive::Moyen1, Olive::Sombre);
  Rond(p, 9, 1, 8, Olive::Foncee, Olive::Sombre);
}
void GBulle(QPainter& p) {
  QPainterPath b;
  b.addRoundedRect(QRectF(1.5, 2.5, 15, 10), 3, 3);
  QPainterPath queue;
  queue.addPolygon(QPolygonF{{4, 11}, {4, 16}, {9, 11}});
  p.setPen(QPen(Olive::Sombre, 1));
  p.setBrush(Olive::Light);
  p.drawPath(b.united(queue));
  for (int i = 0; i < 3; ++i) Cadre(p, 5 + 4 * i, 7, 2, 2, Olive::Sombre, QColor());
}
void GPleinEcran(QPainter& p) {
  Cadre(p, 5, 5, 8, 8, Olive::Claire, Olive::Foncee);
  for (const auto& [c, d] : {std::pair{QPointF(2, 2), QPointF(1, 1)}, std::pair{QPointF(15, 2), QPointF(-1, 1)},
                             std::pair{QPointF(2, 15), QPointF(1, -1)}, std::pair{QPointF(15, 15), QPointF(-1, -1)}}) {
    Plein(p, {c, c + QPointF(4 * d.x(), 0), c + QPointF(0, 4 * d.y())}, Olive::Sombre, Olive::Sombre);
  }
}
void GFenetre(QPainter& p, int x, int y, int w, int h) {
  Cadre(p, x, y, w, h, Blanc, Olive::Sombre);
  Cadre(p, x, y, w, 3, Olive::Foncee, QColor());
}
void GMaximiser(QPainter& p) { GFenetre(p, 3, 3, 12, 12); }
void GRestaurer(QPainter& p) {
  GFenetre(p, 6, 2, 10, 9);
  GFenetre(p, 2, 7, 10, 9);
}
void GHorloge(QPainter& p, int x, int y, int d) {
  Rond(p, x, y, d, Olive::Light, Olive::Sombre);
  const QPointF m(x + (d - 1) / 2.0, y + (d - 1) / 2.0);
  Segment(p, m, m - QPointF(0, d * 0.32), Olive::Sombre);
  Segment(p, m, m + QPointF(d * 0.28, 0), Olive::Sombre);
}
void GFlecheBas(QPainter& p, int x, int y, int h, const QColor& c) {
  Segment(p, {qreal(x), qreal(y)}, {qreal(x), qreal(y + h - 3)}, c);
  Plein(p, {{qreal(x - 2), qreal(y + h - 3)}, {qreal(x + 2), qreal(y + h - 3)}, {qreal(x), qreal(y + h - 1)}}, c, c);
}
void GOrdreChronologique(QPainter& p) {
  GHorloge(p, 1, 1, 11);
  GFlecheBas(p, 14, 4, 12, Olive::Sombre);
}
void GFeuille(QPainter& p, int x, int y, int w, int h, const QColor& fond = Blanc) {
  Plein(p, {{qreal(x), qreal(y)}, {qreal(x + w - 4), qreal(y)}, {qreal(x + w - 1), qreal(y + 3)},
            {qreal(x + w - 1), qreal(y + h - 1)}, {qreal(x), qreal(y + h - 1)}},
        fond, Olive::Sombre);
}
void GLignes(QPainter& p, int x, int y, int w, int n, int pas = 2, const QColor& c = Olive::Moyen2) {
  for (int i = 0; i < n; ++i) Segment(p, {qreal(x), qreal(y + pas * i)}, {qreal(x + w - 1), qreal(y + pas * i)}, c);
}
void GCoche(QPainter& p, QPointF o, qreal t, const QColor& c, qreal e = 2) {
  p.setPen(QPen(c, e, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF{o + QPointF(0, t * 0.5), o + QPointF(t * 0.35, t * 0.85), o + QPointF(t, 0)});
}
void GRecapAbs(QPainter& p) {
  GFeuille(p, 3, 1, 12, 16);
  GLignes(p, 5, 5, 8, 5);
  Cadre(p, 9, 10, 7, 7, Olive::Foncee, Olive::Sombre);
  Segment(p, {10, 11}, {14, 15}, Blanc);
  Segment(p, {14, 11}, {10, 15}, Blanc);
}
void GGrille(QPainter& p) {
  Cadre(p, 1, 2, 16, 14, Blanc, Olive::Sombre);
  Cadre(p, 2, 3, 14, 3, Olive::Foncee, QColor());
  for (int x : {6, 11}) Segment(p, {qreal(x), 3}, {qreal(x), 14}, Olive::Moyen2);
  for (int y : {9, 12}) Segment(p, {2, qreal(y)}, {15, qreal(y)}, Olive::Moyen2);
  Cadre(p, 7, 7, 4, 2, Olive::Moyen1, QColor());
  Cadre(p, 2, 10, 4, 2, Olive::Claire, QColor());
  Cadre(p, 12, 13, 4, 2, Olive::Moyen1, QColor());
}
void GTriangle(QPainter& p, bool droite, const QColor& c = Olive::Sombre) {
  if (droite)
    Plein(p, {{6, 3}, {13, 9}, {6, 15}}, Olive::Moyen1, c);
  else
    Plein(p, {{12, 3}, {5, 9}, {12, 15}}, Olive::Moyen1, c);
}
void GVieScolaire(QPainter& p) {
  GHorloge(p, 1, 3, 12);
  Cadre(p, 14, 2, 3, 9, Olive::Sombre, QColor());
  Cadre(p, 14, 13, 3, 3, Olive::Sombre, QColor());
}
void GFiche(QPainter& p) {
  Cadre(p, 1, 3, 16, 12, Blanc, Olive::Sombre);
  Rond(p, 3, 5, 5, Olive::Moyen1, Olive::Sombre);
  Cadre(p, 3, 10, 5, 3, Olive::Moyen1, QColor());
  GLignes(p, 10, 6, 5, 4, 2, Olive::Foncee);
}
void GDoubleFleche(QPainter& p, bool horizontale, const QColor& c = Olive::Sombre) {
  p.save();
  if (!horizontale) {
    p.translate(18, 0);
    p.rotate(90);
  }
  Segment(p, {3, 6}, {14, 6}, c, 2);
  Plein(p, {{12, 2}, {16, 6}, {12, 10}}, c, c);
  Segment(p, {4, 12}, {14, 12}, c, 2);
  Plein(p, {{6, 8}, {2, 12}, {6, 16}}, c, c);
  p.restore();
}
void GCorrecteur(QPainter& p) {
  GFeuille(p, 2, 1, 11, 15);
  GLignes(p, 4, 4, 7, 4, 3);
  p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 1));
  p.drawPolyline(QPolygonF{{4, 14}, {5, 13}, {6, 14}, {7, 13}, {8, 14}, {9, 13}, {10, 14}});
  GCoche(p, {9, 8}, 8, Olive::Sombre, 2.2);
}
// The main window's toolbar.
void GDossier(QPainter& p, bool ouvert) {
  Plein(p, {{1, 4}, {6, 4}, {8, 6}, {15, 6}, {15, 15}, {1, 15}}, Olive::Moyen2, Olive::Sombre);
  if (ouvert)
    Plein(p, {{4, 9}, {17, 9}, {14, 15}, {1, 15}}, Olive::Claire, Olive::Sombre);
  else
    Cadre(p, 1, 8, 15, 8, Olive::Claire, Olive::Sombre);
}
void GRouvrir(QPainter& p) {
  GDossier(p, true);
  Plein(p, {{10, 1}, {17, 1}, {13.5, 5}}, Olive::Sombre, Olive::Sombre);
}
void GRechercher(QPainter& p) {
  GFeuille(p, 1, 1, 11, 15);
  GLignes(p, 3, 4, 6, 3, 3);
  Segment(p, {12, 12}, {16, 16}, Olive::Sombre, 2.6);
  Rond(p, 6, 6, 8, Olive::Light, Olive::Sombre);
}
void GDisquette(QPainter& p) {
  Plein(p, {{1, 1}, {14, 1}, {16, 3}, {16, 16}, {1, 16}}, Olive::Moyen1, Olive::Sombre);
  Cadre(p, 4, 1, 9, 6, Olive::Light, Olive::Sombre);
  Cadre(p, 10, 2, 2, 4, Olive::Sombre, QColor());
  Cadre(p, 3, 10, 11, 6, Blanc, Olive::Sombre);
}
void GImprimante(QPainter& p) {
  GFeuille(p, 4, 1, 10, 7);
  Cadre(p, 1, 7, 16, 7, Olive::Moyen1, Olive::Sombre);
  Cadre(p, 4, 11, 10, 6, Blanc, Olive::Sombre);
  Cadre(p, 13, 9, 2, 1, Olive::Sombre, QColor());
}
void GEnveloppe(QPainter& p, int y) {
  Cadre(p, 1, y, 16, 11, Blanc, Olive::Sombre);
  p.setPen(QPen(Olive::Sombre, 1));
  p.drawPolyline(QPolygonF{{1.5, y + 0.5}, {9, y + 6.5}, {16.5, y + 0.5}});
}
void GEmail(QPainter& p) {
  GEnveloppe(p, 2);
  Rond(p, 10, 9, 8, Olive::Moyen1, Olive::Sombre);
  Rond(p, 12, 11, 4, Olive::Light, Olive::Sombre);
}
void GCourrier(QPainter& p) {
  GFeuille(p, 5, 1, 10, 10);
  GLignes(p, 7, 4, 5, 2, 2);
  GEnveloppe(p, 6);
}
void GEtiquette(QPainter& p) {
  Plein(p, {{1, 9}, {8, 2}, {16, 2}, {16, 10}, {9, 17}}, Olive::Claire, Olive::Sombre);
  Rond(p, 11, 4, 4, Blanc, Olive::Sombre);
  GLignes(p, 6, 10, 4, 2, 2, Olive::Foncee);
}
void GTelephone(QPainter& p) {
  Arrondi(p, QRectF(4.5, 0.5, 9, 17), 2, Olive::Moyen2, Olive::Sombre);
  Cadre(p, 6, 3, 6, 7, Olive::Light, Olive::Sombre);
  for (int i = 0; i < 3; ++i) Cadre(p, 6 + 2 * i, 12, 1, 1, Olive::Sombre, QColor());
  Cadre(p, 8, 15, 2, 1, Olive::Sombre, QColor());
}
void GConseilDeClasse(QPainter& p) {
  Cadre(p, 1, 12, 16, 4, Olive::Foncee, Olive::Sombre);
  GPersonne(p, 7, 1, Olive::Moyen1);
  GPersonne(p, 1, 3, Olive::Light);
}
void GFixerFiche(QPainter& p) {
  GFenetre(p, 1, 5, 11, 11);
  Segment(p, {9, 8}, {15, 2}, Olive::Sombre, 2);
  Plein(p, {{10, 2}, {16, 2}, {16, 8}}, Olive::Sombre, Olive::Sombre);
}
// Course blocks: a whole class ("promo") as a wide bar, a tutorial group as a small square.
void GCours(QPainter& p, bool promoHaut, bool promoBas) {
  auto rangee = [&p](int y, bool promo) {
    if (promo) {
      Cadre(p, 2, y, 14, 6, Olive::Moyen1, Olive::Sombre);
    } else {
      Cadre(p, 2, y, 6, 6, Olive::Light, Olive::Sombre);
      Cadre(p, 10, y, 6, 6, Olive::Light, Olive::Sombre);
    }
  };
  rangee(2, promoHaut);
  rangee(10, promoBas);
}
void GHistogramme(QPainter& p) {
  Segment(p, {1, 16}, {16, 16}, Olive::Sombre);
  const int h[4] = {6, 11, 8, 13};
  for (int i = 0; i < 4; ++i) Cadre(p, 2 + 4 * i, 16 - h[i], 3, h[i], Olive::Moyen2, Olive::Sombre);
}
void GAraignee(QPainter& p) {
  QPolygonF grille, profil;
  const qreal r[5] = {7, 5, 6.5, 4, 6};
  for (int i = 0; i < 5; ++i) {
    const qreal a = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / 5;
    grille << QPointF(9 + 7.5 * std::cos(a), 9.5 + 7.5 * std::sin(a));
    profil << QPointF(9 + r[i] * std::cos(a), 9.5 + r[i] * std::sin(a));
  }
  Plein(p, grille, Olive::Light, Olive::Moyen2);
  for (const QPointF& s : grille) Segment(p, {9, 9.5}, s, Olive::Claire);
  Plein(p, profil, Olive::Moyen1, Olive::Sombre);
}
void GEcart(QPainter& p) {
  Segment(p, {1, 9}, {16, 9}, Olive::Sombre);
  const int h[4] = {-6, 4, -3, 6};
  for (int i = 0; i < 4; ++i) {
    const int y = h[i] < 0 ? 9 + h[i] : 10, hh = h[i] < 0 ? -h[i] : h[i];
    Cadre(p, 2 + 4 * i, y, 3, hh, h[i] < 0 ? Olive::Moyen2 : Olive::Claire, Olive::Sombre);
  }
}
void GEvolution(QPainter& p) {
  Segment(p, {1, 1}, {1, 16}, Olive::Sombre);
  Segment(p, {1, 16}, {16, 16}, Olive::Sombre);
  p.setPen(QPen(Olive::Foncee, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF{{3, 13}, {7, 8}, {10, 10}, {15, 3}});
}
void GPlus(QPainter& p, QPointF m, qreal r, const QColor& c, qreal e = 2) {
  Segment(p, m - QPointF(r, 0), m + QPointF(r, 0), c, e);
  Segment(p, m - QPointF(0, r), m + QPointF(0, r), c, e);
}
void GRondPlus(QPainter& p, bool plus) {
  Rond(p, 2, 2, 14, Olive::Moyen1, Olive::Sombre);
  Segment(p, {5, 8.5}, {12, 8.5}, Blanc, 2);
  if (plus) Segment(p, {8.5, 5}, {8.5, 12}, Blanc, 2);
}
void GPliage(QPainter& p) {
  GFeuille(p, 2, 1, 13, 16);
  for (int y : {4, 9}) Plein(p, {{5, qreal(y + 4)}, {8.5, qreal(y)}, {12, qreal(y + 4)}}, Olive::Foncee, Olive::Sombre);
}
void GBascule(QPainter& p) {
  GHorloge(p, 1, 1, 9);
  Cadre(p, 9, 9, 8, 8, Olive::Moyen1, Olive::Sombre);
  for (int i = 0; i < 2; ++i) Cadre(p, 11 + 3 * i, 11, 1, 4, Olive::Sombre, QColor());
  Segment(p, {3, 12}, {3, 15}, Olive::Sombre);
  Segment(p, {3, 15}, {6, 15}, Olive::Sombre);
  Segment(p, {12, 3}, {15, 3}, Olive::Sombre);
  Segment(p, {15, 3}, {15, 6}, Olive::Sombre);
}
void GColonnes(QPainter& p, bool reduites) {
  Cadre(p, 7, 2, 4, 14, Olive::Moyen1, Olive::Sombre);
  const QColor c = Olive::Sombre;
  if (reduites) {
    Plein(p, {{1, 6}, {5, 9}, {1, 12}}, c, c);
    Plein(p, {{16, 6}, {12, 9}, {16, 12}}, c, c);
  } else {
    Plein(p, {{5, 6}, {1, 9}, {5, 12}}, c, c);
    Plein(p, {{12, 6}, {16, 9}, {12, 12}}, c, c);
  }
}
void GEtoile(QPainter& p, QPointF m, qreal r, const QColor& fond) {
  QPolygonF e;
  for (int i = 0; i < 10; ++i) {
    const qreal a = -std::numbers::pi / 2 + std::numbers::pi * i / 5, rr = i % 2 ? r * 0.45 : r;
    e << m + QPointF(rr * std::cos(a), rr * std::sin(a));
  }
  Plein(p, e, fond, Olive::Sombre);
}
void GValidationAuto(QPainter& p) {
  GCoche(p, {2, 5}, 11, Olive::Sombre, 2.6);
  GEtoile(p, {13.5, 4.5}, 4.5, Olive::Moyen1);
}
void GLoupe(QPainter& p, bool plus) {
  Segment(p, {11, 11}, {16, 16}, Olive::Sombre, 3);
  Rond(p, 1, 1, 12, Olive::Light, Olive::Sombre);
  Segment(p, {4, 6.5}, {9, 6.5}, Olive::Sombre, 1.6);
  if (plus) Segment(p, {6.5, 4}, {6.5, 9}, Olive::Sombre, 1.6);
}
void GLivres(QPainter& p) {
  Cadre(p, 2, 12, 14, 4, Olive::Moyen2, Olive::Sombre);
  Cadre(p, 3, 8, 12, 4, Olive::Claire, Olive::Sombre);
  Cadre(p, 4, 4, 11, 4, Olive::Foncee, Olive::Sombre);
  Cadre(p, 3, 1, 12, 3, Olive::Light, Olive::Sombre);
}
void GOrientation(QPainter& p) {
  Cadre(p, 8, 2, 2, 15, Olive::Sombre, QColor());
  Plein(p, {{2, 3}, {12, 3}, {15, 5.5}, {12, 8}, {2, 8}}, Olive::Moyen1, Olive::Sombre);
  Plein(p, {{16, 9}, {6, 9}, {3, 11.5}, {6, 14}, {16, 14}}, Olive::Light, Olive::Sombre);
}
void GIntervertirColonnes(QPainter& p) {
  Cadre(p, 2, 6, 5, 11, Olive::Moyen1, Olive::Sombre);
  Cadre(p, 11, 6, 5, 11, Olive::Light, Olive::Sombre);
  p.setPen(QPen(Olive::Sombre, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(4, 1, 10, 8), 20 * 16, 140 * 16);
  Plein(p, {{12, 2}, {15, 5}, {11, 6}}, Olive::Sombre, Olive::Sombre);
}
void GIntervertirLigne(QPainter& p, bool versLeBas) {
  Cadre(p, 1, versLeBas ? 2 : 11, 11, 5, Olive::Moyen1, Olive::Sombre);
  Cadre(p, 1, versLeBas ? 11 : 2, 11, 5, Olive::Light, Olive::Sombre);
  if (versLeBas) {
    Segment(p, {14, 2}, {14, 12}, Olive::Sombre, 1.6);
    Plein(p, {{11, 12}, {17, 12}, {14, 16}}, Olive::Sombre, Olive::Sombre);
  } else {
    Segment(p, {14, 16}, {14, 6}, Olive::Sombre, 1.6);
    Plein(p, {{11, 6}, {17, 6}, {14, 2}}, Olive::Sombre, Olive::Sombre);
  }
}
void GSymbole(QPainter& p) {
  Cadre(p, 1, 1, 16, 16, Blanc, Olive::Sombre);
  // An omega drawn with strokes.
  QPainterPath o;
  o.moveTo(4, 14);
  o.lineTo(6.5, 14);
  o.cubicTo(3, 11, 3.5, 4, 9, 4);
  o.cubicTo(14.5, 4, 15, 11, 11.5, 14);
  o.lineTo(14, 14);
  p.setPen(QPen(Olive::Sombre, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawPath(o);
}
void GCalendrier(QPainter& p, int x, int y, int w, int h) {
  Cadre(p, x, y, w, h, Blanc, Olive::Sombre);
  Cadre(p, x, y, w, 4, Olive::Foncee, QColor());
  for (int i = 0; i < 2; ++i) Cadre(p, x + 3 + i * (w - 7), y - 1, 1, 3, Olive::Sombre, QColor());
}
void GJournee(QPainter& p, bool enlever) {
  GCalendrier(p, 1, 2, 16, 15);
  if (enlever) {
    Segment(p, {5, 11}, {12, 11}, QColor(0xD0, 0x20, 0x20), 2.4);
  } else {
    Cadre(p, 3, 7, 12, 8, Olive::Moyen1, QColor());
    Segment(p, {5, 8.5}, {12, 13.5}, Olive::Sombre, 1.6);
    Segment(p, {12, 8.5}, {5, 13.5}, Olive::Sombre, 1.6);
  }
}
void GTroisPoints(QPainter& p) {
  for (int i = 0; i < 3; ++i) Cadre(p, 3 + 5 * i, 11, 3, 3, Olive::Sombre, QColor());
}
void GCrayon(QPainter& p) {
  Plein(p, {{3, 12}, {12, 3}, {15, 6}, {6, 15}}, Olive::Moyen1, Olive::Sombre);
  Plein(p, {{3, 12}, {6, 15}, {2, 16}}, Olive::Light, Olive::Sombre);
  Segment(p, {10, 5}, {13, 8}, Olive::Sombre);
}
void GFamilles(QPainter& p) {
  Cadre(p, 1, 2, 6, 6, Olive::Moyen1, Olive::Sombre);
  Cadre(p, 8, 2, 6, 6, Olive::Light, Olive::Sombre);
  Cadre(p, 1, 9, 6, 6, Olive::Foncee, Olive::Sombre);
  Cadre(p, 8, 9, 6, 6, Olive::Claire, Olive::Sombre);
  Plein(p, {{14, 12}, {18, 12}, {16, 15}}, Olive::Sombre, Olive::Sombre);
}
void GPoubelle(QPainter& p) {
  Cadre(p, 7, 1, 4, 2, QColor(), Olive::Sombre);
  Cadre(p, 2, 3, 14, 2, Olive::Foncee, Olive::Sombre);
  Plein(p, {{4, 5}, {14, 5}, {13, 16}, {5, 16}}, Olive::Light, Olive::Sombre);
  for (int x : {7, 9, 11}) Segment(p, {qreal(x), 7}, {qreal(x), 14}, Olive::Moyen2);
}
void GDuplication(QPainter& p) {
  GFeuille(p, 2, 1, 10, 12, Olive::Light);
  GFeuille(p, 6, 5, 10, 12);
  GLignes(p, 8, 9, 6, 3, 2);
}
void GPeriode(QPainter& p) {
  GCalendrier(p, 1, 2, 16, 15);
  Cadre(p, 3, 8, 12, 3, Olive::Moyen1, QColor());
  Segment(p, {3, 7}, {3, 11}, Olive::Sombre);
  Segment(p, {14, 7}, {14, 11}, Olive::Sombre);
  GLignes(p, 3, 13, 12, 2, 2, Olive::Claire);
}
void GRessources(QPainter& p) {
  Rond(p, 1, 6, 7, Olive::Light, Olive::Sombre);
  Rond(p, 10, 6, 7, Olive::Moyen1, Olive::Sombre);
  Rond(p, 5, 1, 8, Olive::Claire, Olive::Sombre);
  Rond(p, 5, 10, 8, Olive::Foncee, Olive::Sombre);
}
void GActualiser(QPainter& p) {
  p.setPen(QPen(Olive::Sombre, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(3, 3, 12, 12), 100 * 16, 260 * 16);
  Plein(p, {{6, 0}, {11, 3.5}, {6, 7}}, Olive::Sombre, Olive::Sombre);
}
void GInfos(QPainter& p, qreal echelle) {
  p.save();
  p.scale(echelle, echelle);
  Rond(p, 1, 1, 16, Olive::Foncee, Olive::Sombre);
  Cadre(p, 8, 4, 2, 2, Blanc, QColor());
  Cadre(p, 8, 7, 2, 7, Blanc, QColor());
  Cadre(p, 7, 7, 1, 1, Blanc, QColor());
  Cadre(p, 7, 13, 4, 1, Blanc, QColor());
  p.restore();
}
void GFaceVide(QPainter& p) {
  Arrondi(p, QRectF(1, 1, 15, 15), 3, Olive::Light, Olive::Moyen2);
}
void GMultiSelection(QPainter& p) {
  for (int i = 0; i < 3; ++i) Cadre(p, 1, 2 + 5 * i, 11, 4, i == 1 ? Olive::Moyen1 : Olive::Claire, Olive::Sombre);
  p.save();
  p.translate(5, 0);
  p.scale(0.75, 0.75);
  GCrayon(p);
  p.restore();
}
void GAgrandir(QPainter& p) {
  Cadre(p, 1, 1, 16, 16, Olive::Light, Olive::Moyen2);
  Segment(p, {5, 13}, {13, 5}, Olive::Sombre, 1.6);
  Plein(p, {{9, 4}, {14, 4}, {14, 9}}, Olive::Sombre, Olive::Sombre);
  Plein(p, {{4, 9}, {4, 14}, {9, 14}}, Olive::Sombre, Olive::Sombre);
}
// A page for printing: n pupil sheets, side by side along its width (horizontale) or its height.
void GPage(QPainter& p, bool portrait, int n, bool horizontale) {
  const int w = portrait ? 12 : 16, h = portrait ? 16 : 12, x = (18 - w) / 2, y = (18 - h) / 2;
  Cadre(p, x, y, w, h, Blanc, Olive::Sombre);
  int colonnes = 1, rangees = 1;
  if (n == 4) colonnes = rangees = 2;
  else if (n == 6) (horizontale ? colonnes : rangees) = 3, (horizontale ? rangees : colonnes) = 2;
  else (horizontale ? colonnes : rangees) = n;
  const int iw = w - 2, ih = h - 2;
  for (int c = 0; c < colonnes; ++c)
    for (int r = 0; r < rangees; ++r) {
      const int x0 = x + 1 + iw * c / colonnes, x1 = x + 1 + iw * (c + 1) / colonnes;
      const int y0 = y + 1 + ih * r / rangees, y1 = y + 1 + ih * (r + 1) / rangees;
      Cadre(p, x0 + (c ? 1 : 0), y0 + (r ? 1 : 0), x1 - x0 - (c ? 1 : 0), y1 - y0 - (r ? 1 : 0),
            (c + r) % 2 ? Olive::Claire : Olive::Moyen1, QColor());
    }
}
void GRotation(QPainter& p, bool horaire) {
  p.save();
  if (!horaire) {
    p.translate(18, 0);
    p.scale(-1, 1);
  }
  p.setPen(QPen(Olive::Sombre, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(3, 4, 12, 12), 0, 270 * 16);
  Plein(p, {{11, 0}, {11, 8}, {16, 4}}, Olive::Sombre, Olive::Sombre);
  p.restore();
}
void GAlignement(QPainter& p, int aligne) {  // 0 left, 1 centre, 2 right
  const int l[5] = {14, 10, 14, 8, 12};
  for (int i = 0; i < 5; ++i) {
    const int x = aligne == 0 ? 2 : aligne == 2 ? 16 - l[i] : 2 + (14 - l[i]) / 2;
    Cadre(p, x, 2 + 3 * i, l[i], 2, Olive::Sombre, QColor());
  }
}
void GCle(QPainter& p) {
  Rond(p, 1, 1, 8, Olive::Moyen1, Olive::Sombre);
  Rond(p, 3, 3, 3, Blanc, QColor());
  Segment(p, {7, 7}, {15, 15}, Olive::Sombre, 2);
  Segment(p, {12, 12}, {14, 10}, Olive::Sombre, 2);
  Segment(p, {14, 14}, {16, 12}, Olive::Sombre, 2);
}
void GDeployerListe(QPainter& p) {
  for (int i = 0; i < 3; ++i) Cadre(p, 5, 2 + 5 * i, 11, 4, Olive::Light, Olive::Sombre);
  Plein(p, {{1, 3}, {4, 3}, {2.5, 6}}, Olive::Sombre, Olive::Sombre);
  Segment(p, {2, 6}, {2, 14}, Olive::Sombre);
  Segment(p, {2, 9}, {4, 9}, Olive::Sombre);
  Segment(p, {2, 14}, {4, 14}, Olive::Sombre);
}
void GFlecheListe(QPainter& p, bool haut) {
  if (haut)
    Plein(p, {{9, 3}, {16, 11}, {12, 11}, {12, 15}, {6, 15}, {6, 11}, {2, 11}}, Olive::Moyen1, Olive::Sombre);
  else
    Plein(p, {{9, 15}, {16, 7}, {12, 7}, {12, 3}, {6, 3}, {6, 7}, {2, 7}}, Olive::Moyen1, Olive::Sombre);
}
void GCumul(QPainter& p, const QColor& fond) { Cadre(p, 2, 2, 14, 14, fond, Olive::Sombre); }
void GSansCumul(QPainter& p) {
  Cadre(p, 2, 2, 14, 14, Blanc, Olive::Sombre);
  Segment(p, {4, 13}, {13, 4}, Olive::Sombre, 1.6);
}

// The six states of a flat image button, side by side, t x t each: normal, disabled, pressed,
// down, hot, down and hot; the glyph is drawn in an 18 x 18 square and scaled to t.
void FaceEtat(QPainter& p, int etat, int t) {
  struct TFace {
    QColor Fond, Bord;
  };
  static const TFace faces[6] = {{}, {}, {Olive::Claire, Olive::Foncee}, {Olive::Moyen1, Olive::Sombre},
                                 {Olive::Legere, Olive::Moyen2}, {Olive::Claire, Olive::Sombre}};
  const TFace& f = faces[etat];
  if (f.Fond.isValid()) Cadre(p, 0, 0, t, t, f.Fond, f.Bord);
}

QImage Grise(QImage image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (qAlpha(c) == 0) continue;
      const int g = 0x90 + qGray(c) * 0x50 / 0xFF;
      image.setPixel(x, y, qRgba(g, g, g, qAlpha(c)));
    }
  return image;
}

QImage Bande6(int t, const Dessin& glyphe) {
  QImage bande(6 * t, t, QImage::Format_ARGB32);
  bande.fill(Qt::transparent);
  QPainter p(&bande);
  for (int etat = 0; etat < 6; ++etat) {
    const bool enfonce = etat == 2 || etat == 3 || etat == 5;
    QImage image = PeindreNet(t, t, [&](QPainter& q) {
      FaceEtat(q, etat, t);
      q.save();
      if (enfonce) q.translate(1, 1);
      q.scale(t / 18.0, t / 18.0);
      glyphe(q);
      q.restore();
    });
    if (etat == 1) image = Grise(image);
    p.drawImage(etat * t, 0, image);
  }
  p.end();
  return Net(bande, Magenta);
}

// The help mascot's six states; the fourth (down) is the assistant's, on the assistant box's
// yellow, drawn to the edges so that nothing of it is transparent.
QImage MonsieurFiche() {
  QImage bande(6 * 18, 18, QImage::Format_ARGB32);
  bande.fill(Qt::transparent);
  QPainter p(&bande);
  p.setRenderHint(QPainter::Antialiasing);
  Mascotte(p, 0, Qt::transparent, Blanc);
  Mascotte(p, 18, Qt::transparent, QColor(0xe0, 0xe0, 0xe0));
  Mascotte(p, 36, QColor(0xa8, 0xc8, 0xe8), QColor(0xf0, 0xf0, 0xf0));
  p.fillRect(54, 0, 18, 18, QColor(252, 228, 119));
  Mascotte(p, 54, QColor(252, 228, 119), Blanc);
  Mascotte(p, 72, QColor(0xd8, 0xe8, 0xf8), Blanc);
  Mascotte(p, 90, QColor(0xfc, 0xe4, 0x77), Blanc);
  p.end();
  QImage grise = Grise(bande.copy(18, 0, 18, 18));
  QPainter q(&bande);
  q.setCompositionMode(QPainter::CompositionMode_Source);
  q.drawImage(18, 0, grise);
  q.end();
  return Net(bande, Magenta);
}

struct ImageNommee {
  const char* Nom;
  QImage Image;
};

// The strips of the title bands' and screens' buttons (18 x 18 images) and of the lists' side
// buttons (15 x 15 images).
std::vector<ImageNommee> Boutons() {
  const auto b18 = [](const char* nom, const Dessin& g) { return ImageNommee{nom, Bande6(18, g)}; };
  const auto b15 = [](const char* nom, const Dessin& g) { return ImageNommee{nom, Bande6(15, g)}; };
  std::vector<ImageNommee> r = {
      {"MonsieurFiche", MonsieurFiche()},
      b18("CroixPourFermetureFenetre", GCroix),
      b18("OutilsPourBandeauTitre", GEngrenage),
      b18("PhotoPourBandeauTitre", GPhoto),
      b18("ContactPourBandeauTitre", GContact),
      b18("PunaisePourBandeauTitre", GPunaise),
      b18("AssistantSaisieAppreciation", GBulle),
      b18("PleinEcranPourBandeauTitre", GPleinEcran),
      b18("FenetreTailleMaximiser", GMaximiser),
      b18("FenetreTaillePersonnalisee", GRestaurer),
      b18("OrdreChronologiquePourBandeauTitre", GOrdreChronologique),
      b18("RecapAbsPourBandeauTitre", GRecapAbs),
      b18("TymPourBandeauTitre", GGrille),
      b18("PassageAuPrecedentPourBandeau", [](QPainter& p) { GTriangle(p, false); }),
      b18("PassageAuSuivantPourBandeau", [](QPainter& p) { GTriangle(p, true); }),
      b18("PassageAuPrecedent", [](QPainter& p) { GTriangle(p, false, Olive::Foncee); }),
      b18("PassageAuSuivant", [](QPainter& p) { GTriangle(p, true, Olive::Foncee); }),
      b18("VSPourBandeauTitre", GVieScolaire),
      b18("FichePourBandeauTitre", GFiche),
      b18("PermuterPourBandeau", [](QPainter& p) { GDoubleFleche(p, true); }),
      b18("CorrecteurPourBandeau", GCorrecteur),
      // The main window's toolbar: 22 x 22 in the 23-pixel band, the spelling button 18 x 18.
      {"SystemeOuvrir", Bande6(22, [](QPainter& p) { GDossier(p, false); })},
      {"SystemeRouvrir", Bande6(22, GRouvrir)},
      {"SystemeRechercher", Bande6(22, GRechercher)},
      {"SystemeEnregistrer", Bande6(22, GDisquette)},
      {"SystemeImprimer", Bande6(22, GImprimante)},
      {"SystemeEnvoiEmail", Bande6(22, GEmail)},
      {"SystemeEnvoiCourrier", Bande6(22, GCourrier)},
      {"SystemeEnvoiEtiquette", Bande6(22, GEtiquette)},
      {"SystemeEnvoiSMS", Bande6(22, GTelephone)},
      b18("SystemeCorrecteur", GCorrecteur),
      {"SystemeConseilDeClasse", Bande6(22, GConseilDeClasse)},
      b18("AfficherBandeauFiche", GFixerFiche),
      b18("AfficherCoursPromo+TD", [](QPainter& p) { GCours(p, true, false); }),
      b18("AfficherCoursTD+Promo", [](QPainter& p) { GCours(p, false, true); }),
      b18("AfficherCoursTD+TD", [](QPainter& p) { GCours(p, false, false); }),
      b18("GrapheHistogramme", GHistogramme),
      b18("GrapheAraignee", GAraignee),
      b18("GrapheEcart", GEcart),
      b18("GrapheEvolution", GEvolution),
      b18("GrapheAjout", [](QPainter& p) { GPlus(p, {8.5, 8.5}, 6, Olive::Sombre, 3); }),
      b18("GrapheRetrait", [](QPainter& p) { Segment(p, {2.5, 8.5}, {14.5, 8.5}, Olive::Sombre, 3); }),
      b18("AfficherOuvrirFermerFiche", GPliage),
      b18("BasculeDureeNbExcluTemporaire", GBascule),
      b18("ReductionColonneReduit", [](QPainter& p) { GColonnes(p, true); }),
      b18("ReductionColonneTout", [](QPainter& p) { GColonnes(p, false); }),
      b18("CompetencesValidationAuto", GValidationAuto),
      b18("Loupe+", [](QPainter& p) { GLoupe(p, true); }),
      b18("Loupe-", [](QPainter& p) { GLoupe(p, false); }),
      b18("ChargeTravail", GLivres),
      b18("OrientationTotal", GOrientation),
      b18("IntervertirColonne", GIntervertirColonnes),
      b18("IntervertirLigneDerriere", [](QPainter& p) { GIntervertirLigne(p, true); }),
      b18("IntervertirLigneDevant", [](QPainter& p) { GIntervertirLigne(p, false); }),
      b18("InsererSymbole", GSymbole),
      b18("BtnSaisieAbsenceJournee", [](QPainter& p) { GJournee(p, false); }),
      b18("BtnSaisieAbsenceEnleverJournee", [](QPainter& p) { GJournee(p, true); }),
      b18("Btn3Points", GTroisPoints),
      b18("crayon", GCrayon),
      b18("choixFamille", GFamilles),
      b18("Poubelle", GPoubelle),
      b18("Duplication", GDuplication),
      b18("BtnPeriodeSkine", GPeriode),
      b18("AutresRessources", GRessources),
      b18("ActualiserCalcul", GActualiser),
      b18("+Ajout6Etats", [](QPainter& p) { GRondPlus(p, true); }),
      b18("BtnVide", GFaceVide),
      b18("ModifEnMultiSelection", GMultiSelection),
      b18("AgrandissementFicheCours", GAgrandir),
      b18("Rotation+90", [](QPainter& p) { GRotation(p, true); }),
      b18("Rotation-90", [](QPainter& p) { GRotation(p, false); }),
      b18("TexteFerGauche", [](QPainter& p) { GAlignement(p, 0); }),
      b18("TexteCentre", [](QPainter& p) { GAlignement(p, 1); }),
      b18("TexteFerDroite", [](QPainter& p) { GAlignement(p, 2); }),
      {"Btn3PointsPetit", Bande6(14, GTroisPoints)},
      b15("ClefPourListe", GCle),
      b15("CrayonPourListe", GCrayon),
      b15("PoubellePourListe", GPoubelle),
      b15("DeployerPourListe", GDeployerListe),
      b15("BtnListeVide", GFaceVide),
      b15("CumulLight", [](QPainter& p) { GCumul(p, Olive::Light); }),
      b15("CumulClair", [](QPainter& p) { GCumul(p, Olive::Claire); }),
      b15("CumulMoyen", [](QPainter& p) { GCumul(p, Olive::Moyen1); }),
      b15("CumulFonce", [](QPainter& p) { GCumul(p, Olive::Foncee); }),
      b15("CumulSombre", [](QPainter& p) { GCumul(p, Olive::Sombre); }),
      b15("CumulSans", GSansCumul),
      b15("FlecheVersLeHautPourListe", [](QPainter& p) { GFlecheListe(p, true); }),
      b15("FlecheVersLeBasPourListe", [](QPainter& p) { GFlecheListe(p, false); }),
  };
  const struct {
    const char* Nom;
    bool Portrait;
    int Nombre;
    bool Horizontale;
  } pages[] = {{"Impportrait1Tym", true, 1, false},          {"Impportrait2TymHorizontal", true, 2, true},
               {"Impportrait2TymVertical", true, 2, false},  {"Impportrait3TymHorizontal", true, 3, true},
               {"Impportrait3TymVertical", true, 3, false},  {"Impportrait4Tym", true, 4, false},
               {"Impportrait6TymHorizontal", true, 6, true}, {"Impportrait6TymVertical", true, 6, false},
               {"ImpPaysage1Tym", false, 1, false},          {"ImpPaysage2TymHorizontal", false, 2, true},
               {"ImpPaysage2TymVertical", false, 2, false},  {"ImpPaysage3TymHorizontal", false, 3, true},
               {"ImpPaysage3TymVertical", false, 3, false},  {"ImpPaysage4Tym", false, 4, false},
               {"ImpPaysage6TymHorizontal", false, 6, true}, {"ImpPaysage6TymVertical", false, 6, false}};
  for (const auto& g : pages)
    r.push_back(b18(g.Nom, [g](QPainter& p) { GPage(p, g.Portrait, g.Nombre, g.Horizontale); }));
  return r;
}

// Pictures of one image: drawn in list cells, trees and check boxes, or shown as they are.
std::vector<ImageNommee> ImagesSimples() {
  const auto net = [](const char* nom, int w, int h, const Dessin& d, qreal echelle = 1) {
    return ImageNommee{nom, Net(PeindreNet(w, h, d, echelle), Magenta)};
  };
  // The row's fold mark, 7 x 7, centred in a 17-pixel row (5 from its top) before the text 10 in.
  const auto pli = [](QPainter& p, bool ouvert) {
    if (ouvert)
      Plein(p, {{0, 1}, {6, 1}, {3, 5}}, Olive::Sombre, Olive::Sombre);
    else
      Plein(p, {{1, 0}, {5, 3}, {1, 6}}, Olive::Sombre, Olive::Sombre);
  };
  // As the program's own check boxes draw them: an 11 x 11 square, a 7 x 7 mark.
  const auto boite = [](QPainter& p, const QColor& fond, const QColor& bord, bool cochee) {
    Cadre(p, 0, 0, 11, 11, fond, bord);
    if (cochee) Cadre(p, 2, 2, 7, 7, Olive::Sombre, QColor());
  };
  const auto arbre = [](QPainter& p, int genre) {
    switch (genre) {
      case 0:  // closed folder
        Plein(p, {{1, 3}, {6, 3}, {7, 5}, {15, 5}, {15, 14}, {1, 14}}, Olive::Moyen1, Olive::Sombre);
        break;
      case 1:  // open folder
        Plein(p, {{1, 3}, {6, 3}, {7, 5}, {13, 5}, {13, 7}, {1, 7}}, Olive::Claire, Olive::Sombre);
        Plein(p, {{1, 14}, {3, 7}, {15, 7}, {13, 14}}, Olive::Moyen1, Olive::Sombre);
        break;
      case 2:  // document
        GFeuille(p, 3, 1, 11, 14);
        GLignes(p, 5, 5, 7, 4, 2);
        break;
      case 3:  // work: a sheet with a pencil
        GFeuille(p, 1, 1, 10, 14);
        GLignes(p, 3, 5, 6, 4, 2);
        Plein(p, {{8, 12}, {13, 7}, {15, 9}, {10, 14}}, Olive::Moyen1, Olive::Sombre);
        Plein(p, {{8, 12}, {10, 14}, {7, 15}}, Olive::Light, Olive::Sombre);
        break;
      case 4:  // lesson: an open book
        Plein(p, {{1, 3}, {7, 4}, {7, 14}, {1, 13}}, Blanc, Olive::Sombre);
        Plein(p, {{14, 3}, {8, 4}, {8, 14}, {14, 13}}, Blanc, Olive::Sombre);
        GLignes(p, 2, 6, 4, 3, 2);
        GLignes(p, 10, 6, 3, 3, 2);
        break;
      default:  // homework: a sheet with a tick
        GFeuille(p, 2, 1, 11, 14, Olive::Light);
        GCoche(p, {4, 5}, 7, Olive::Sombre, 2);
        break;
    }
  };
  return {
      net("DeployerDetailLigne", 7, 7, [](QPainter& p) {
        Cadre(p, 0, 0, 7, 7, Blanc, Olive::Sombre);
        Segment(p, {2, 3}, {4, 3}, Olive::Sombre);
        Segment(p, {3, 2}, {3, 4}, Olive::Sombre);
      }),
      net("DeployerDetailLigneOuvert", 7, 7, [pli](QPainter& p) { pli(p, true); }),
      net("DeployerDetailLigneFerme", 7, 7, [pli](QPainter& p) { pli(p, false); }),
      net("BoiteNonCocheeActive", 11, 11, [boite](QPainter& p) { boite(p, Blanc, Olive::Sombre, false); }),
      net("BoiteCocheeActive", 11, 11, [boite](QPainter& p) { boite(p, Blanc, Olive::Sombre, true); }),
      net("BoiteNonCocheeInactive", 11, 11, [boite](QPainter& p) { boite(p, QColor(0xE8, 0xE8, 0xE8), Gris, false); }),
      net("ArbreDossierFerme", 16, 16, [arbre](QPainter& p) { arbre(p, 0); }),
      net("ArbreDossierOuvert", 16, 16, [arbre](QPainter& p) { arbre(p, 1); }),
      net("ArbreDocument", 16, 16, [arbre](QPainter& p) { arbre(p, 2); }),
      net("ArbreTravail", 16, 16, [arbre](QPainter& p) { arbre(p, 3); }),
      net("ArbreLecon", 16, 16, [arbre](QPainter& p) { arbre(p, 4); }),
      net("ArbreDevoir", 16, 16, [arbre](QPainter& p) { arbre(p, 5); }),
      net("+AjoutItem", 16, 16, [](QPainter& p) { GRondPlus(p, true); }, 16 / 18.0),
      net("+Ajout1Etat", 16, 16, [](QPainter& p) { GRondPlus(p, true); }, 16 / 18.0),
      net("+RetraitItem", 16, 16, [](QPainter& p) { GRondPlus(p, false); }, 16 / 18.0),
      net("+AjoutItemSelection", 16, 16,
          [](QPainter& p) {
            p.setPen(QPen(Olive::Sombre, 1, Qt::DotLine));
            p.setBrush(Olive::Light);
            p.drawRect(0, 0, 17, 17);
            GRondPlus(p, true);
          },
          16 / 18.0),
      net("crayon1Etat", 16, 16, GCrayon, 16 / 18.0),
      net("Infos", 16, 16, [](QPainter& p) { GInfos(p, 16 / 18.0); }),
      // In place of a missing photo: the photo box is 78 x 100.
      {"PortraitSilhouette", Net(Peindre(78, 100,
                                         [](QPainter& p) {
                                           p.fillRect(0, 0, 78, 100, Olive::Light);
                                           p.setPen(Qt::NoPen);
                                           p.setBrush(Olive::Claire);
                                           p.drawEllipse(QRectF(24, 16, 30, 36));
                                           QPainterPath buste;
                                           buste.moveTo(6, 100);
                                           buste.cubicTo(6, 66, 26, 58, 39, 58);
                                           buste.cubicTo(52, 58, 72, 66, 72, 100);
                                           buste.closeSubpath();
                                           p.drawPath(buste);
                                           p.setPen(QPen(Olive::Moyen2, 1));
                                           p.setBrush(Qt::NoBrush);
                                           p.drawRect(QRectF(0.5, 0.5, 77, 99));
                                         }),
                                 Magenta)},
  };
}

// The list's creation-row marks: black on the list's silver transparency colour.
std::vector<ImageNommee> MarquesCreation() {
  const auto marque = [](const char* nom, int w, const Dessin& d) {
    return ImageNommee{nom, Net(PeindreNet(w, 9, d), Argent)};
  };
  return {
      marque("CREATIONGAUCHE", 6, [](QPainter& p) { Plein(p, {{5, 0}, {1, 4}, {5, 8}}, Noir, Noir); }),
      marque("CREATIONDROITE", 6, [](QPainter& p) { Plein(p, {{0, 0}, {4, 4}, {0, 8}}, Noir, Noir); }),
      marque("CREATIONPLUS", 9,
             [](QPainter& p) {
               Cadre(p, 3, 0, 3, 9, Noir, QColor());
               Cadre(p, 0, 3, 9, 3, Noir, QColor());
             }),
  };
}

// The locked assignment's red padlock, 16 x 16.
QImage VerrouRouge() {
  return Net(PeindreNet(16, 16,
                        [](QPainter& p) {
                          const QColor rouge(0xC8, 0x18, 0x18), sombre(0x70, 0x08, 0x08);
                          p.setPen(QPen(sombre, 2));
                          p.setBrush(Qt::NoBrush);
                          p.drawRoundedRect(QRectF(4, 1, 8, 10), 3.5, 3.5);
                          Cadre(p, 2, 7, 12, 9, rouge, sombre);
                          Cadre(p, 7, 10, 2, 3, Blanc, QColor());
                        }),
             Magenta);
}

// The application's icon: the wait logo's quill over its book, 64 x 64, with its alpha (the
// window system's icon keeps it).
QImage IconeApplication() {
  QImage logo(80, 80, QImage::Format_ARGB32);
  logo.fill(Qt::transparent);
  for (const Image& i : Images())
    if (QString::fromUtf8(i.Nom) == QStringLiteral("LogoOrvaneFairePatienter")) logo = Peindre(80, 80, i.Dessiner);
  return Peindre(64, 64, [&logo](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, 0, 64, 64), logo, QRectF(2, 2, 76, 76));
  });
}

bool Ecrire(const QDir& dossier, const char* nom, const QImage& image) {
  // Quality 0: the strongest compression (the pictures are committed).
  const QString fichier = dossier.filePath(QString::fromUtf8(nom) + QStringLiteral(".png"));
  if (image.save(fichier, "PNG", 0)) return true;
  std::fprintf(stderr, "cannot write %s\n", fichier.toUtf8().constData());
  return false;
}

}  // namespace GenererImages

int main(int argc, char** argv) {
  using namespace GenererImages;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QDir dossier(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(dossier.path())) {
    std::fprintf(stderr, "cannot create %s\n", argv[1]);
    return 1;
  }
  bool ok = true;
  for (const auto& [nom, dessin] : Curseurs()) ok = Ecrire(dossier, nom, Peindre(32, 32, dessin)) && ok;
  for (const Image& i : Images()) ok = Ecrire(dossier, i.Nom, AvecFond(Peindre(i.Largeur, i.Hauteur, i.Dessiner), i.Fond)) && ok;
  for (const auto& liste : {Boutons(), ImagesSimples(), MarquesCreation()})
    for (const ImageNommee& i : liste) ok = Ecrire(dossier, i.Nom, i.Image) && ok;
  ok = Ecrire(dossier, "VerrouRouge", VerrouRouge()) && ok;
  ok = Ecrire(dossier, "QUILLARY", IconeApplication()) && ok;
  return ok ? 0 : 1;
}
