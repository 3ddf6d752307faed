// XML documents: load from a file or a text, walk and build elements, save as indented UTF-8.
//
// Parsing never reaches outside the text it is given: no external entity, no external DTD, no
// network access. Elements are light handles into their document; they stay valid as long as
// the document lives and the element is not removed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/String.h"

namespace ql {

// A document that cannot be read or saved, or a name that XML does not allow.
class EDocumentXml : public Exception { QL_EXCEPTION(EDocumentXml, Exception) };

class TElementXml {
 public:
  TElementXml() = default;

  bool EstNul() const { return FNoeud == nullptr; }
  explicit operator bool() const { return FNoeud != nullptr; }
  bool operator==(const TElementXml&) const = default;

  // Qualified name ("prefixe:nom" when the element has a prefix).
  String Nom() const;

  bool AAttribut(StringView nom) const;
  // Empty when the attribute is absent.
  String Attribut(StringView nom) const;
  // Characters XML 1.0 cannot hold (controls other than tab, line feed and carriage return;
  // U+FFFE, U+FFFF) are written as spaces, here and in DefinirTexte.
  void DefinirAttribut(StringView nom, StringView valeur);

  // The text of the element and of its descendants, as written (character and entity
  // references resolved); empty when the element has none.
  String Texte() const;
  // Replaces the element's content by one text node (an empty text leaves it empty).
  void DefinirTexte(StringView texte);

  // Appends a child element; raises EDocumentXml when the name is not an XML name.
  TElementXml AjouterElement(StringView nom);

  // Removes the element and its content from its document and frees it; the handle (and any
  // other handle to it or its content) must not be used afterwards.
  void Supprimer();

  // Child elements in document order (text, comments and instructions are skipped).
  TElementXml PremierElement() const;
  TElementXml ElementSuivant() const;
  std::vector<TElementXml> Elements() const;
  // The first child element of that name; null when there is none.
  TElementXml Element(StringView nom) const;

 private:
  friend class TDocumentXml;
  explicit TElementXml(void* noeud) : FNoeud(noeud) {}
  void* FNoeud = nullptr;
};

class TDocumentXml {
 public:
  // An empty document (no root element).
  TDocumentXml();
  ~TDocumentXml();
  TDocumentXml(TDocumentXml&& autre) noexcept;
  TDocumentXml& operator=(TDocumentXml&& autre) noexcept;
  TDocumentXml(const TDocumentXml&) = delete;
  TDocumentXml& operator=(const TDocumentXml&) = delete;

  // Each load replaces the whole document; on failure the document is left empty and
  // EDocumentXml carries the parser's message and line. A document whose DOCTYPE declares an
  // external entity is refused (its text would be missing: nothing outside is ever read).
  void ChargerFichier(const String& nomFichier);
  // Bytes whose encoding is that of their XML declaration (UTF-8 without one).
  void ChargerOctets(std::string_view octets);
  // A text already decoded: any encoding named by its declaration is ignored.
  void ChargerTexte(StringView texte);

  // The document in UTF-8 with its XML declaration, child elements indented.
  std::string EnOctets() const;
  // Written to a temporary file beside the target, flushed, then renamed over it, so that a
  // failed save leaves the previous file whole. Raises EDocumentXml on failure.
  void SauverFichier(const String& nomFichier) const;

  // Null when the document has no root element.
  TElementXml Racine() const;
  // Creates the root element, replacing any previous one with its content.
  TElementXml CreerRacine(StringView nom);

  // The elements an XPath 1.0 expression selects, in document order (other nodes are left out).
  // Raises EDocumentXml when the expression is not valid XPath. Expressions are the program's
  // own: never build one from outside text.
  std::vector<TElementXml> SelectionnerElements(StringView expression) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace ql
