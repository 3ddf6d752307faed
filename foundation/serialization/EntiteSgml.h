// Tables of named character entities: the SGML base ("&quot;", "&amp;", "&lt;", "&gt;") and the
// XML one, which adds "&apos;". The HTML table derives from the base in EntiteHtml.
#pragma once

#include <unordered_map>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TEntitesSgml : public TObject {
  QL_CLASS(TEntitesSgml, TObject)

 public:
  TEntitesSgml();

  // Adds or replaces the pair in both directions. AEntite is the whole text, as "&amp;".
  void AjouterEntite(Cardinal ACode, const String& AEntite);
  // The code of an entity text (names are case-sensitive).
  bool CodeDeLEntite(const String& AEntite, Cardinal& ACode) const;
  // The entity of the character, else its numeric reference "&#233;".
  String EntiteDuCaractere(Char ACaractere) const;

  // Named entities become decimal references ("&amp;" gives "&#38;"); numeric references are
  // checked and kept. Raises EConvertError on an unterminated entity, an invalid numeric
  // reference (not an integer from 0 to 65535) or a name missing from the table.
  String RemplacerNomsEntitesParCodes(const String& AChaine) const;
  // Numeric references whose code has a name become that name; the others stay. Same checks
  // as above for unterminated entities and numeric references.
  String RemplacerCodesEntitesParNoms(const String& AChaine) const;

 protected:
  std::unordered_map<Cardinal, String> FDict;
  std::unordered_map<String, Cardinal> FRevDict;
};

class TEntitesXml : public TEntitesSgml {
  QL_CLASS(TEntitesXml, TEntitesSgml)

 public:
  TEntitesXml();
};

}  // namespace ql
