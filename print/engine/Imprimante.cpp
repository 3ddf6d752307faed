#include "print/engine/Imprimante.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include "print/engine/ImpressionUtil.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace ImprimanteQt {

// The system's paper numbers of the papers Qt knows by a Windows number.
class TImprimanteQt : public TImprimante {
  QL_CLASS(TImprimanteQt, TImprimante)

 public:
  explicit TImprimanteQt(const String& ANomFichierPdf) : FImprimante(QPrinter::HighResolution) {
    if (!ANomFichierPdf.empty()) {
      FImprimante.setOutputFormat(QPrinter::PdfFormat);
      FImprimante.setOutputFileName(PontQt::VersQString(ANomFichierPdf));
      FFichier = true;
    } else {
      const QString nom = QPrinterInfo::defaultPrinterName();
      if (!nom.isEmpty()) FImprimante.setPrinterName(nom);
    }
    FImprimante.setPageSize(QPageSize(QPageSize::A4));
  }

  Integer NombreImprimantes() override {
    return FFichier ? 1 : static_cast<Integer>(QPrinterInfo::availablePrinterNames().size());
  }
  String NomPeripherique() override {
    return FFichier ? PontQt::DepuisQString(FImprimante.outputFileName())
                    : PontQt::DepuisQString(FImprimante.printerName());
  }
  QPaintDevice* Peripherique() override {
    if (NombreImprimantes() == 0) throw EExceptionImpression(u"Aucune imprimante n'est disponible");
    return &FImprimante;
  }
  TSize Resolution() override { return {FImprimante.logicalDpiX(), FImprimante.logicalDpiY()}; }
  TSize TaillePageImprimable() override {
    const QRect r = FImprimante.pageLayout().paintRectPixels(FImprimante.resolution());
    return {r.width(), r.height()};
  }
  TSize TaillePhysique() override {
    const QRect r = FImprimante.pageLayout().fullRectPixels(FImprimante.resolution());
    return {r.width(), r.height()};
  }
  TPoint DecalagePhysique() override {
    const QRect r = FImprimante.pageLayout().paintRectPixels(FImprimante.resolution());
    return {r.left(), r.top()};
  }
  TPrinterOrientation Orientation() override {
    return FImprimante.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                           : TPrinterOrientation::poPortrait;
  }
  void SetOrientation(TPrinterOrientation AOrientation) override {
    FImprimante.setPageOrientation(AOrientation == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
  }
  TModeImprimante LireMode() override {
    TModeImprimante m;
    m.NomPeripherique = NomPeripherique();
    m.NbCopies = FImprimante.copyCount();
    m.CopiesTriees = FImprimante.collateCopies();
    m.Qualite = FQualite;
    m.FormatPapier = FImprimante.pageLayout().pageSize().windowsId();
    m.Orientation = Orientation();
    return m;
  }
  void EcrireMode(const TModeImprimante& AMode) override {
    FImprimante.setCopyCount(AMode.NbCopies > 0 ? AMode.NbCopies : 1);
    FImprimante.setCollateCopies(AMode.CopiesTriees);
    FQualite = AMode.Qualite;
    if (AMode.FormatPapier != 0) {
      const QPageSize::PageSizeId id = QPageSize::id(AMode.FormatPapier);
      if (id != QPageSize::Custom) FImprimante.setPageSize(QPageSize(id));
    }
    SetOrientation(AMode.Orientation);
  }
  std::vector<TFormatPapier> FormatsPapier() override {
    std::vector<TFormatPapier> r;
    QList<QPageSize> tailles;
    if (!FFichier) tailles = QPrinterInfo(FImprimante).supportedPageSizes();
    if (tailles.isEmpty())
      for (const auto id : {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
        tailles.append(QPageSize(id));
    for (const QPageSize& t : tailles)
      if (t.windowsId() != 0) r.push_back({PontQt::DepuisQString(t.name()).substr(0, 64), t.windowsId()});
    return r;
  }
  void SetTitre(const String& ATitre) override { FImprimante.setDocName(PontQt::VersQString(ATitre)); }
  void BeginDoc() override {
    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(&FImprimante)) {
      FPainter.reset();
      throw EExceptionImpressionMessage(u"L'impression n'a pas pu commencer sur " + NomPeripherique());
    }
  }
  void NewPage() override {
    if (!FImprimante.newPage()) throw EExceptionImpressionMessage(u"Nouvelle page refusée par l'imprimante");
  }
  void EndDoc() override {
    if (FPainter) FPainter->end();
    FPainter.reset();
  }
  void Abort() override {
    FImprimante.abort();
    if (FPainter && FPainter->isActive()) FPainter->end();
    FPainter.reset();
  }
  bool Printing() override { return FPainter && FPainter->isActive(); }
  QPainter* Painter() override { return FPainter.get(); }

 private:
  QPrinter FImprimante;
  std::unique_ptr<QPainter> FPainter;
  Integer FQualite = 0;
  bool FFichier = false;
};

Possede<TImprimante>& Courante() {
  static Possede<TImprimante> imprimante;
  return imprimante;
}

}  // namespace ImprimanteQt

namespace Imprimante {

TImprimante& Printer() {
  Possede<TImprimante>& i = ImprimanteQt::Courante();
  if (!i) i = CreerImprimanteQt();
  return *i;
}

Possede<TImprimante> DefinirImprimante(Possede<TImprimante> AImprimante) {
  Possede<TImprimante> ancienne = std::move(ImprimanteQt::Courante());
  ImprimanteQt::Courante() = std::move(AImprimante);
  return ancienne;
}

Possede<TImprimante> CreerImprimanteQt(const String& ANomFichierPdf) {
  return Possede<TImprimante>(Construire<ImprimanteQt::TImprimanteQt>(ANomFichierPdf));
}

void Finaliser() { ImprimanteQt::Courante().reset(); }

}  // namespace Imprimante

}  // namespace ql
