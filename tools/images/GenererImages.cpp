// Draws the program's own pictures (cursors, message icons, gauge, sort cursor, assistant strip,
// wait-window logo) and writes them as PNG files into the folder given on the command line:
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

#include <cstdio>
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
      // Four 18 x 18 images; the assistant box uses number 3.
      {"MonsieurFiche", 72, 18,
       [](QPainter& p) {
         Mascotte(p, 0, Qt::transparent, Blanc);
         Mascotte(p, 18, QColor(0xd8, 0xe8, 0xf8), Blanc);
         Mascotte(p, 36, QColor(0xa8, 0xc8, 0xe8), QColor(0xf0, 0xf0, 0xf0));
         Mascotte(p, 54, QColor(0xfc, 0xe4, 0x77), Blanc);
       }},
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
  return ok ? 0 : 1;
}
