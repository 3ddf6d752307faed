// Whole texts read from and written to streams with their byte-order mark, line breaks, line
// wrapping, and the escaping of XML and HTML characters.
#pragma once

#include "platform/rtl/Streams.h"

namespace ql {

class TEntitesSgml;

// UTF-16 encodings, which a byte-order mark may announce. Lone surrogates are kept as they are;
// an odd last byte decodes as U+FFFD.
class TUnicodeEncoding : public TEncoding {
  QL_CLASS(TUnicodeEncoding, TEncoding)

 public:
  std::string GetBytes(StringView texte) const override;
  String GetString(std::string_view octets) const override;
};

class TBigEndianUnicodeEncoding : public TEncoding {
  QL_CLASS(TBigEndianUnicodeEncoding, TEncoding)

 public:
  std::string GetBytes(StringView texte) const override;
  String GetString(std::string_view octets) const override;
};

// Reading and writing of a whole text, shared by the text streams below.
//
// LireContenu reads the stream whole from position 0 and answers the bytes read (0 for an empty
// stream, whose text is empty). The byte-order mark of UTF-8, UTF-16 LE or UTF-16 BE chooses the
// encoding, else AEncodageParDefaut (null standing for the ANSI code page); the mark is not part
// of the text. AEncodageEffectif, when given, receives the encoding used (a process-wide
// instance: never freed by the caller).
//
// EcrireContenu empties the stream, then writes the encoding's byte-order mark (UTF-8 and
// UTF-16 have one, code pages none) and the encoded text; an empty text writes nothing at all.
// Answers the bytes written, mark included. Stream errors propagate.
class TFichierTexte : public TFileStream {
  QL_CLASS(TFichierTexte, TFileStream)

 public:
  using TFileStream::TFileStream;
  Int64 LireContenu(String& AContenu, const TEncoding* AEncodageParDefaut,
                    const TEncoding** AEncodageEffectif = nullptr);
  Int64 EcrireContenu(StringView AContenu, const TEncoding* AEncodage);
};

class TFluxMemoireTexte : public TMemoryStream {
  QL_CLASS(TFluxMemoireTexte, TMemoryStream)

 public:
  Int64 LireContenu(String& AContenu, const TEncoding* AEncodageParDefaut,
                    const TEncoding** AEncodageEffectif = nullptr);
  Int64 EcrireContenu(StringView AContenu, const TEncoding* AEncodage);
};

// Line-break styles and their texts: "\r\n", "\n", "\r".
enum class TypeStyleSautDeLigne : Byte { sslCRLF, sslLF, sslCR };

namespace FluxTexte {

// Process-wide UTF-16 encodings, little- and big-endian.
const TEncoding* EncodageUnicode();
const TEncoding* EncodageBigEndianUnicode();

// "&" → "&amp;", "<" → "&lt;", ">" → "&gt;", then, when asked, '"' → "&quot;".
String EchapperTexteXml(StringView ATexte, bool AVecGuillemets);
// Entities become their characters: named ones through the table (its errors propagate), then
// decimal references. With AGarderAscii, references to codes below 128 stay, as names when
// the table has one ("&lt;" stays "&lt;").
String RemplacerEntites(const String& AChaine, const TEntitesSgml& ATable, bool AGarderAscii);
// Every character that the encoding cannot represent becomes its entity.
String EncoderCaracteresHorsCodage(const String& ATexte, const TEncoding& AEncodage,
                                   const TEntitesSgml& ATable);
// Every "\r\n" becomes "<br>\r\n".
String SautsDeLigneEnBr(StringView ATexte);
// Every line break ("\r\n", lone "\r", lone "\n") becomes the style's.
String NormaliserSautsDeLigne(StringView ATexte, TypeStyleSautDeLigne AStyle);
String TexteSautDeLigne(TypeStyleSautDeLigne AStyle);
// Wraps the text at ALargeur characters: the separators already in the text are kept, and a
// longer line is cut after its last space at or before the width (at the width when it has
// none), ASeparateur being put at the cut. A width below 1 leaves the text as it is.
String CouperLignes(StringView ATexte, StringView ASeparateur, Integer ALargeur);
String CouperLignesStyle(StringView ATexte, Integer ALargeur, TypeStyleSautDeLigne AStyle);

}  // namespace FluxTexte

}  // namespace ql
