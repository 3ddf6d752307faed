// The RTF reader of the help sheets: the subset the sheets and the rich-text frame use
// (paragraphs and their alignment and indents, bold, italic, underline and strike-out, font size
// and colour, the font and colour tables, \uN and \'hh escapes in windows-1252, line breaks and
// tabs, tables, the page size), read into a plain document that the frame turns into the
// toolkit's. Malformed RTF raises ERTFInvalide with a clear message; nothing recurses, every loop
// consumes input, so no input crashes or hangs the reader.
#pragma once

#include <string_view>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Graphics.h"
#include "platform/rtl/String.h"

namespace ql {

class ERTFInvalide : public Exception {
  QL_EXCEPTION(ERTFInvalide, Exception)
};

namespace LecteurRTF {

// Bounds the reader keeps to: beyond them the document is refused.
inline constexpr std::size_t ProfondeurMax = 1000;  // nested groups
inline constexpr int ChiffresMax = 10;              // digits of a control word's parameter
// Font sizes are kept within 1 to 1638 points, indents, spacings, cell edges and page sizes within
// 22 inches (31680 twips).

// No colour given: the text takes the document's default colour.
inline constexpr TColor CouleurAuto = 0x1FFFFFFF;

struct TFormatCaracteres {
  bool Gras = false;
  bool Italique = false;
  bool Souligne = false;
  bool Barre = false;
  Integer DemiPoints = 24;  // \fs: half points (12 points)
  Integer Police = -1;      // index in the font table, -1 none
  TColor Couleur = CouleurAuto;
  TColor Fond = CouleurAuto;
  bool operator==(const TFormatCaracteres&) const = default;
};

struct TSegment {
  String Texte;
  TFormatCaracteres Format;
};

enum class TAlignementRTF : Byte { Gauche, Droite, Centre, Justifie };

struct TParagraphe {
  std::vector<TSegment> Segments;
  TAlignementRTF Alignement = TAlignementRTF::Gauche;
  Integer RetraitGauche = 0, RetraitDroit = 0, RetraitPremiereLigne = 0;  // twips
  Integer EspaceAvant = 0, EspaceApres = 0;                               // twips
  String Texte() const;
};

struct TCelluleRTF {
  std::vector<TParagraphe> Paragraphes;
  Integer BordDroit = 0;  // twips from the row's left edge (\cellx), 0 when not given
};

struct TLigneRTF {
  std::vector<TCelluleRTF> Cellules;
};

// A paragraph, or a table of rows.
struct TBlocRTF {
  bool EstTableau = false;
  TParagraphe Paragraphe;
  std::vector<TLigneRTF> Lignes;
};

struct TPoliceRTF {
  Integer Numero = 0;  // \fN
  String Nom;
};

struct TDocumentRTF {
  std::vector<TPoliceRTF> Polices;
  // Index 0 is the automatic colour when the table begins with an empty entry.
  std::vector<TColor> Couleurs;
  std::vector<TBlocRTF> Blocs;
  Integer PoliceParDefaut = -1;  // \deffN: a font number
  Integer LargeurPage = 0, HauteurPage = 0;  // \paperw, \paperh in twips; 0 when not given
  // The name of a font number, empty when absent.
  String NomPolice(Integer ANumero) const;
  // The whole text, paragraphs and cells ended by line breaks.
  String TexteBrut() const;
};

// Reads an RTF text (bytes: 7-bit RTF, 8-bit characters read as windows-1252).
TDocumentRTF Lire(std::string_view AOctets);

}  // namespace LecteurRTF
}  // namespace ql
