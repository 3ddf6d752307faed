// A printer for the tests: a device of 300 pixels per inch with an A4 sheet whose pages record
// what is drawn on them (texts with their place and font, rectangles), and the message boxes the
// print code shows, recorded and answered from a script.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "print/engine/Imprimante.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/PontQt.h"

namespace ql::essais_impression {

struct TTexteEnregistre {
  String Texte;
  QPointF Position;  // baseline start, in device pixels
  bool Gras = false;
  bool Souligne = false;
  int TaillePixels = 0;  // the font's pixel size as played back (-1: sized in points)
};

struct TPageEnregistree {
  std::vector<TTexteEnregistre> Textes;
  std::vector<QRectF> Rectangles;
  // The texts in drawing order.
  std::vector<String> ListeTextes() const {
    std::vector<String> r;
    for (const auto& t : Textes) r.push_back(t.Texte);
    return r;
  }
  const TTexteEnregistre* Trouver(StringView texte) const {
    for (const auto& t : Textes)
      if (t.Texte == texte) return &t;
    return nullptr;
  }
  int Compter(StringView texte) const {
    int n = 0;
    for (const auto& t : Textes) n += t.Texte == texte;
    return n;
  }
};

struct TDocumentEnregistre {
  String Titre;
  std::vector<TPageEnregistree> Pages;
};

class TMoteurEnregistreur : public QPaintEngine {
 public:
  explicit TMoteurEnregistreur(std::vector<TDocumentEnregistre>* ADocuments)
      : QPaintEngine(QPaintEngine::AllFeatures), FDocuments(ADocuments) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& etat) override {
    if (etat.state() & QPaintEngine::DirtyTransform) FTransformation = etat.transform();
    if (etat.state() & QPaintEngine::DirtyFont) FPolice = etat.font();
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    TTexteEnregistre t;
    t.Texte = PontQt::DepuisQString(item.text());
    t.Position = FTransformation.map(p);
    t.Gras = item.font().bold() || FPolice.bold();
    t.Souligne = item.font().underline() || FPolice.underline();
    t.TaillePixels = item.font().pixelSize();
    Page().Textes.push_back(t);
  }
  void drawRects(const QRectF* rects, int n) override {
    for (int i = 0; i < n; ++i) Page().Rectangles.push_back(FTransformation.mapRect(rects[i]));
  }
  void drawRects(const QRect* rects, int n) override {
    for (int i = 0; i < n; ++i) Page().Rectangles.push_back(FTransformation.mapRect(QRectF(rects[i])));
  }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  // Filled shapes may come as polygons or paths: their bounding rectangles are kept.
  void drawPolygon(const QPointF* points, int n, PolygonDrawMode) override {
    Page().Rectangles.push_back(FTransformation.map(QPolygonF(QList<QPointF>(points, points + n))).boundingRect());
  }
  void drawPolygon(const QPoint* points, int n, PolygonDrawMode) override {
    Page().Rectangles.push_back(FTransformation.map(QPolygonF(QPolygon(QList<QPoint>(points, points + n)))).boundingRect());
  }
  void drawPath(const QPainterPath& chemin) override {
    Page().Rectangles.push_back(FTransformation.map(chemin).boundingRect());
  }
  void drawLines(const QLineF*, int) override {}
  void drawLines(const QLine*, int) override {}

 private:
  TPageEnregistree& Page() { return FDocuments->back().Pages.back(); }
  std::vector<TDocumentEnregistre>* FDocuments;
  QTransform FTransformation;
  QFont FPolice;
};

class TPeripheriqueEnregistreur : public QPaintDevice {
 public:
  TPeripheriqueEnregistreur(std::vector<TDocumentEnregistre>* ADocuments, QSize ATaille)
      : FMoteur(ADocuments), FTaille(ATaille) {}
  ~TPeripheriqueEnregistreur() override = default;
  QPaintEngine* paintEngine() const override { return const_cast<TMoteurEnregistreur*>(&FMoteur); }
  void SetTaille(QSize ATaille) { FTaille = ATaille; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return FTaille.width();
      case PdmHeight: return FTaille.height();
      case PdmWidthMM: return FTaille.width() * 254 / 3000;
      case PdmHeightMM: return FTaille.height() * 254 / 3000;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 300;
      case PdmDepth: return 32;
      case PdmNumColors: return 0x7fffffff;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  TMoteurEnregistreur FMoteur;
  QSize FTaille;
};

// A4 at 300 pixels per inch: 2480 × 3508 pixels, a printable area 50 pixels in on each side.
class TImprimanteEnregistreuse : public TImprimante {
  QL_CLASS(TImprimanteEnregistreuse, TImprimante)

 public:
  TImprimanteEnregistreuse() : FPeripherique(&Documents, QSize(2380, 3408)) {}

  Integer NombreImprimantes() override { return Nombre; }
  String NomPeripherique() override { return u"Enregistreuse"; }
  QPaintDevice* Peripherique() override { return &FPeripherique; }
  TSize Resolution() override { return {300, 300}; }
  TSize TaillePageImprimable() override {
    const TSize p = TaillePhysique();
    return {p.cx - 100, p.cy - 100};
  }
  TSize TaillePhysique() override {
    return FMode.Orientation == TPrinterOrientation::poPortrait ? TSize{2480, 3508} : TSize{3508, 2480};
  }
  TPoint DecalagePhysique() override { return {50, 50}; }
  TPrinterOrientation Orientation() override { return FMode.Orientation; }
  void SetOrientation(TPrinterOrientation AOrientation) override { FMode.Orientation = AOrientation; }
  TModeImprimante LireMode() override {
    FMode.NomPeripherique = NomPeripherique();
    return FMode;
  }
  void EcrireMode(const TModeImprimante& AMode) override { FMode = AMode; }
  std::vector<TFormatPapier> FormatsPapier() override { return {{u"A4", 9}, {u"A3", 8}}; }
  void SetTitre(const String& ATitre) override { FTitre = ATitre; }
  void BeginDoc() override {
    Documents.push_back({FTitre, {TPageEnregistree()}});
    const TSize t = TaillePageImprimable();
    FPeripherique.SetTaille(QSize(t.cx, t.cy));
    FPainter = std::make_unique<QPainter>(&FPeripherique);
  }
  void NewPage() override { Documents.back().Pages.emplace_back(); }
  void EndDoc() override {
    FPainter->end();
    FPainter.reset();
  }
  void Abort() override {
    ++Abandons;
    if (FPainter) FPainter->end();
    FPainter.reset();
  }
  bool Printing() override { return FPainter != nullptr; }
  QPainter* Painter() override { return FPainter.get(); }

  Integer Nombre = 1;
  Integer Abandons = 0;
  std::vector<TDocumentEnregistre> Documents;
  TModeImprimante FMode;

 private:
  String FTitre;
  TPeripheriqueEnregistreur FPeripherique;
  std::unique_ptr<QPainter> FPainter;
};

// Installs a recording printer and records the message boxes while it lives.
class TImpressionEnregistree {
 public:
  TImpressionEnregistree() {
    auto* imprimante = Construire<TImprimanteEnregistreuse>();
    Imprimante = imprimante;
    FAncienne = ql::Imprimante::DefinirImprimante(Possede<TImprimante>(imprimante));
    FAncienneBoite = ProcAfficherBoiteMessage;
    ProcAfficherBoiteMessage = [this](bool, StringView texte, StringView titre, GenreBoiteMessage, BoutonsMessage,
                                      TControle*, bool) {
      Boites.push_back({String(titre), String(texte)});
      if (Reponses.empty()) return 6;
      const Integer r = Reponses.front();
      Reponses.pop_front();
      return r;
    };
  }
  ~TImpressionEnregistree() {
    ProcAfficherBoiteMessage = FAncienneBoite;
    ql::Imprimante::DefinirImprimante(std::move(FAncienne));
  }
  TImpressionEnregistree(const TImpressionEnregistree&) = delete;
  TImpressionEnregistree& operator=(const TImpressionEnregistree&) = delete;

  TImprimanteEnregistreuse* Imprimante;
  std::vector<std::pair<String, String>> Boites;  // title, text
  std::deque<Integer> Reponses;

 private:
  Possede<TImprimante> FAncienne;
  TProcAfficherBoiteMessage FAncienneBoite;
};

}  // namespace ql::essais_impression
