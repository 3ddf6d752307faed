// The rich-text frame: a rich-text editor (the toolkit's text editor over a document read from
// RTF) with two skinned scroll bars, sized to the page of its document; read-only in viewing
// mode, editable in design mode.
#pragma once

#include <memory>
#include <string>

#include "platform/rtl/SetOf.h"
#include "ui/dialogs/OvFrame.h"

class QTextDocument;
class QEvent;
class QTextEdit;

namespace ql {

class TOvbsSkinScrollBar;

namespace LecteurRTF {
struct TDocumentRTF;
}

enum class TOvModeEditeur : Byte { OvMVisualisation, OvMConception };
enum class TOvTypeEditeur : Byte { OvAucun, OvBoite, OvInformation, OvConfirmation, OvAide };

// The page of a rich-text document: sizes and margins in twips.
struct TTextHeader {
  Integer PageWidth = 0;
  Integer PageHeight = 0;
  Integer LeftMargin = 0, RightMargin = 0, TopMargin = 0, BottomMargin = 0;
  bool operator==(const TTextHeader&) const = default;
};

namespace OvSkinCadreEditeur {
inline constexpr Integer EpaisseurBarre = 18;

Integer PixelsEnTwips(Integer APixels, Integer APpi);
Integer TwipsEnPixels(Integer ATwips, Integer APpi);

// The scroll bars for a frame of that size over a document of that height (pixels).
struct TEtatBarres {
  bool Verticale = false, Horizontale = false;
  Integer LargeurEditeur = 0, HauteurEditeur = 0;
  Integer HauteurBarreV = 0, PageV = 0, MaxV = 0;
  Integer LargeurBarreH = 0, PageH = 0, MaxH = 0;
};
TEtatBarres CalculerBarres(Integer ALargeurCadre, Integer AHauteurCadre, Integer AHauteurDocument);

// The RTF text into the toolkit's document (raises ERTFInvalide for malformed RTF).
void RemplirDocument(const LecteurRTF::TDocumentRTF& ASource, QTextDocument& ADocument);
void ChargerRTF(std::string_view ARTF, QTextDocument& ADocument);
// The document written back as RTF (paragraphs, alignment, bold, italic, underline, strike-out,
// sizes, fonts, colours, tables), 7-bit with \uN escapes.
std::string EcrireRTF(const QTextDocument& ADocument);

// What the user may do with the document's objects (its pictures): all of it in design mode,
// nothing in viewing mode.
enum class TOptionObjet : Byte { ooDeplacement, ooRedimLargeur, ooRedimHauteur, ooGarderProportions, ooSelection, ooSuppression };
using TOptionsObjets = SetOf<TOptionObjet, 0, 5>;
TOptionsObjets OptionsObjets(TOvModeEditeur AMode);
// The size of an object whose bottom-right corner is dragged by (ADx, ADy): each side only
// when it may change, at least 1; keeping the proportions the height follows the width.
TSize TailleRedimensionnee(TSize AOrigine, Integer ADx, Integer ADy, TOptionsObjets AOptions);

// The folder of the RTF sheet files (a setting; by default "RTF" beside the program).
String DossierFichiersRTF();
void DefinirDossierFichiersRTF(const String& ADossier);
}  // namespace OvSkinCadreEditeur

class TOvSkinCadreEditeur : public TOvFrame {
  QL_CLASS(TOvSkinCadreEditeur, TOvFrame)

 public:
  explicit TOvSkinCadreEditeur(TComposant* AOwner);
  ~TOvSkinCadreEditeur() override;

  TOvModeEditeur Mode() const { return FMode; }
  void SetMode(TOvModeEditeur AMode);
  const String& FichierRTF() const { return FFichierRTF; }
  // The sheet file "<name>.rtf" of the RTF folder; a missing or unreadable one empties the name.
  void SetFichierRTF(const String& ANom);
  TOvTypeEditeur TypeEditeur() const { return FType; }
  void SetTypeEditeur(TOvTypeEditeur AType) { FType = AType; }

  TTextHeader Header() const { return FHeader; }
  // The editor takes the page, then the frame fits to it.
  void SetHeader(const TTextHeader& AHeader);
  // The contents as RTF: what was given while nothing was edited, else the document written back.
  std::string Contenu() const;
  // Raises ERTFInvalide for malformed RTF (the frame is then left empty).
  void SetContenu(const std::string& ARTF);

  // Not written with its form (the translation editor's own frame).
  bool Heberge = false;

  QTextEdit* Editeur() const { return FEditeur; }
  TOvbsSkinScrollBar* ScrollBarHor() const { return FScrollBarHor; }
  TOvbsSkinScrollBar* ScrollBarVert() const { return FScrollBarVert; }
  // The document's height at the editor's width, in pixels.
  Integer HauteurDocument() const;

  // Frame fitted to the page, then laid out (on every resize too).
  void AjusterALaPage();
  void Disposer();
  void MettreAJourBarres();
  // Opens a link that holds "http:" with the desktop (no form gives it to the editor).
  static void OuvrirLien(StringView ALien);
  // The place in the editor's viewport of the picture at that position of the document (empty
  // when there is none).
  TRect RectObjet(Integer APosition) const;
  // The picture under a point of the viewport: its position, -1 when none.
  Integer ObjetEn(Integer X, Integer Y) const;

 private:
  struct TFiltre;
  struct TFiltreObjets;
  // The mouse over the viewport, for the objects (true: the event is taken).
  bool SourisObjets(QEvent* AEvenement);
  void ChangementCurseur();
  void BarreVerticaleChangee();
  void BarreHorizontaleChangee();
  QTextEdit* FEditeur = nullptr;  // owned by the frame's widget
  TOvbsSkinScrollBar* FScrollBarHor = nullptr;
  TOvbsSkinScrollBar* FScrollBarVert = nullptr;
  std::unique_ptr<TFiltre> FFiltre;
  std::unique_ptr<TFiltreObjets> FFiltreObjets;
  // A picture being resized by its corner: its position (-1: none), size and the press.
  Integer FObjetRedimensionne = -1;
  TSize FTailleOrigine;
  TPoint FPointOrigine;
  TOvModeEditeur FMode = TOvModeEditeur::OvMVisualisation;
  TOvTypeEditeur FType = TOvTypeEditeur::OvAucun;
  String FFichierRTF;
  TTextHeader FHeader;
  std::string FContenu;
  Integer FDerniereHauteur = 1;
  bool FDansBarreV = false, FDansBarreH = false, FDansDisposition = false;
};

}  // namespace ql
