// The printer the print engine prints on: one process-wide object in the class library's manner,
// over Qt's print support (the default printer, or a PDF file when an output file is set);
// replaceable, so that tests print on a recording device and nothing waits for a person.
#pragma once

#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"
#include "print/engine/OptionsImpression.h"
#include "ui/vcl/Geometrie.h"

class QPaintDevice;
class QPainter;

namespace ql {

// What the print changes of a printer and puts back afterwards.
struct TModeImprimante {
  String NomPeripherique;  // empty: nothing saved
  Integer NbCopies = 1;
  bool CopiesTriees = false;
  Integer Qualite = 0;
  Integer FormatPapier = 0;
  TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
};

class TImprimante : public TObject {
  QL_CLASS(TImprimante, TObject)

 public:
  // The printers that can be chosen (0: no printer at all).
  virtual Integer NombreImprimantes() = 0;
  virtual String NomPeripherique() = 0;
  // The device pages are laid out for; raises when there is no printer.
  virtual QPaintDevice* Peripherique() = 0;
  // Horizontal and vertical pixels per inch.
  virtual TSize Resolution() = 0;
  // The printable area and the whole sheet, in device pixels, in the current orientation; the
  // printable area's top-left corner on the sheet.
  virtual TSize TaillePageImprimable() = 0;
  virtual TSize TaillePhysique() = 0;
  virtual TPoint DecalagePhysique() = 0;
  virtual TPrinterOrientation Orientation() = 0;
  virtual void SetOrientation(TPrinterOrientation AOrientation) = 0;
  virtual TModeImprimante LireMode() = 0;
  virtual void EcrireMode(const TModeImprimante& AMode) = 0;
  // The printer's papers, by name with their code.
  virtual std::vector<TFormatPapier> FormatsPapier() = 0;
  virtual void SetTitre(const String& ATitre) = 0;
  virtual void BeginDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual void Abort() = 0;
  virtual bool Printing() = 0;
  // The painter of the document being printed (nil outside BeginDoc..EndDoc).
  virtual QPainter* Painter() = 0;
};

namespace Imprimante {
// The process-wide printer; Qt's when none was installed.
TImprimante& Printer();
// Installs a printer (nil: Qt's again) and gives back the previous one.
Possede<TImprimante> DefinirImprimante(Possede<TImprimante> AImprimante);
// Qt's printer printing into a PDF file instead of a printer (empty: the default printer).
Possede<TImprimante> CreerImprimanteQt(const String& ANomFichierPdf = String());
void Finaliser();
}  // namespace Imprimante

}  // namespace ql
