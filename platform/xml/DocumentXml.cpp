#include "platform/xml/DocumentXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/RemplacementFichier.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
namespace {

namespace fs = std::filesystem;

// Nothing outside the given text is ever fetched: no external DTD, no external entity, no
// network. Entities are not substituted either; libxml2's own limits bound what remains.
constexpr int kOptionsAnalyse = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA |
                                XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

xmlParserInputPtr RefuserEntiteExterne(const char*, const char*, xmlParserCtxtPtr) {
  return nullptr;
}

void InitialiserLibxml() {
  static std::once_flag fait;
  std::call_once(fait, [] {
    xmlInitParser();
    // Documents are always parsed from memory, so the loader is only ever asked for external
    // resources: refuse them all, whatever a later caller's options say.
    xmlSetExternalEntityLoader(&RefuserEntiteExterne);
  });
}

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

String DepuisXml(const xmlChar* s) {
  return s ? Utf8ToString(reinterpret_cast<const char*>(s)) : String();
}

// A string libxml2 allocated for us.
String PrendreXml(xmlChar* s) {
  String r = DepuisXml(s);
  if (s) xmlFree(s);
  return r;
}

xmlNodePtr Noeud(void* p) { return static_cast<xmlNodePtr>(p); }

std::string NomValide(StringView nom) {
  std::string n = StringToUtf8(nom);
  if (n.empty() || xmlValidateName(X(n), 0) != 0)
    throw EDocumentXml(u"Nom XML invalide : \"" + String(nom) + u"\"");
  return n;
}

xmlNodePtr ElementDepuis(xmlNodePtr n) {
  while (n && n->type != XML_ELEMENT_NODE) n = n->next;
  return n;
}

struct LibererContexte {
  void operator()(xmlParserCtxtPtr c) const { xmlFreeParserCtxt(c); }
};

String MessageSystemeDocumentXml(int erreur) { return Utf8ToString(std::strerror(erreur)); }

// XML 1.0 has no way to write these characters, even escaped: a file holding one is refused by
// every reader. Pasted text carries them (U+000B is a word processor's manual line break), so
// each one is written as a space.
bool CaractereInterditXml(Char c) {
  return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF;
}

std::string TexteEcrivible(StringView texte) {
  String propre(texte);
  for (Char& c : propre)
    if (CaractereInterditXml(c)) c = u' ';
  return StringToUtf8(propre);
}

// Entities are never fetched, so a document that declares an external one would read with the
// entity's text silently missing: such a document is refused whole.
void RefuserEntitesExternes(xmlDocPtr doc) {
  if (!doc || !doc->intSubset) return;
  for (xmlNodePtr n = doc->intSubset->children; n; n = n->next) {
    if (n->type != XML_ENTITY_DECL) continue;
    const auto* entite = reinterpret_cast<const xmlEntity*>(n);
    if (entite->etype == XML_EXTERNAL_GENERAL_PARSED_ENTITY ||
        entite->etype == XML_EXTERNAL_GENERAL_UNPARSED_ENTITY ||
        entite->etype == XML_EXTERNAL_PARAMETER_ENTITY)
      throw EDocumentXml(u"Document XML refusé : le DOCTYPE déclare l'entité externe \"" +
                         DepuisXml(entite->name) + u"\", qui ne sera jamais lue");
  }
}

}  // namespace

// ---- TElementXml ----

String TElementXml::Nom() const {
  const xmlNodePtr n = Noeud(FNoeud);
  if (!n) return String();
  String nom = DepuisXml(n->name);
  if (n->ns && n->ns->prefix) nom = DepuisXml(n->ns->prefix) + u":" + nom;
  return nom;
}

bool TElementXml::AAttribut(StringView nom) const {
  const xmlNodePtr n = Noeud(FNoeud);
  return n && xmlHasNsProp(n, X(StringToUtf8(nom)), nullptr) != nullptr;
}

String TElementXml::Attribut(StringView nom) const {
  const xmlNodePtr n = Noeud(FNoeud);
  if (!n) return String();
  return PrendreXml(xmlGetNoNsProp(n, X(StringToUtf8(nom))));
}

void TElementXml::DefinirAttribut(StringView nom, StringView valeur) {
  const xmlNodePtr n = Noeud(FNoeud);
  if (!n) return;
  // xmlSetProp keeps the value as it is; the writer escapes it.
  if (!xmlSetProp(n, X(NomValide(nom)), X(TexteEcrivible(valeur))))
    throw EOutOfMemory(SMemoireInsuffisante);
}

String TElementXml::Texte() const {
  const xmlNodePtr n = Noeud(FNoeud);
  return n ? PrendreXml(xmlNodeGetContent(n)) : String();
}

void TElementXml::DefinirTexte(StringView texte) {
  const xmlNodePtr n = Noeud(FNoeud);
  if (!n) return;
  xmlNodeSetContent(n, nullptr);  // frees the current children
  if (texte.empty()) return;
  const std::string octets = TexteEcrivible(texte);
  // A text node holds its content unescaped (xmlNodeSetContent would read "&" as a reference).
  xmlNodePtr t = xmlNewDocTextLen(n->doc, X(octets), static_cast<int>(octets.size()));
  if (!t || !xmlAddChild(n, t)) {
    xmlFreeNode(t);
    throw EOutOfMemory(SMemoireInsuffisante);
  }
}

TElementXml TElementXml::AjouterElement(StringView nom) {
  const xmlNodePtr n = Noeud(FNoeud);
  if (!n) return TElementXml();
  xmlNodePtr e = xmlNewChild(n, nullptr, X(NomValide(nom)), nullptr);
  if (!e) throw EOutOfMemory(SMemoireInsuffisante);
  return TElementXml(e);
}

void TElementXml::Supprimer() {
  const xmlNodePtr n = Noeud(FNoeud);
  if (!n) return;
  xmlUnlinkNode(n);
  xmlFreeNode(n);
  FNoeud = nullptr;
}

TElementXml TElementXml::PremierElement() const {
  const xmlNodePtr n = Noeud(FNoeud);
  return TElementXml(n ? ElementDepuis(n->children) : nullptr);
}

TElementXml TElementXml::ElementSuivant() const {
  const xmlNodePtr n = Noeud(FNoeud);
  return TElementXml(n ? ElementDepuis(n->next) : nullptr);
}

std::vector<TElementXml> TElementXml::Elements() const {
  std::vector<TElementXml> r;
  for (TElementXml e = PremierElement(); e; e = e.ElementSuivant()) r.push_back(e);
  return r;
}

TElementXml TElementXml::Element(StringView nom) const {
  for (TElementXml e = PremierElement(); e; e = e.ElementSuivant())
    if (e.Nom() == nom) return e;
  return TElementXml();
}

// ---- TDocumentXml ----

struct TDocumentXml::Impl {
  xmlDocPtr Doc = nullptr;

  Impl() { Nouveau(); }
  ~Impl() { xmlFreeDoc(Doc); }

  void Nouveau() {
    xmlFreeDoc(Doc);
    Doc = xmlNewDoc(X("1.0"));
    if (!Doc) throw EOutOfMemory(SMemoireInsuffisante);
  }

  void Analyser(std::string_view octets, const char* encodage) {
    Nouveau();
    if (octets.size() > static_cast<std::size_t>(INT_MAX))
      throw EDocumentXml(u"Document XML trop volumineux");
    std::unique_ptr<xmlParserCtxt, LibererContexte> contexte(xmlNewParserCtxt());
    if (!contexte) throw EOutOfMemory(SMemoireInsuffisante);
    xmlDocPtr lu = xmlCtxtReadMemory(contexte.get(), octets.data(), static_cast<int>(octets.size()),
                                     nullptr, encodage, kOptionsAnalyse);
    if (!lu || !contexte->wellFormed) {
      xmlFreeDoc(lu);
      const xmlError& e = contexte->lastError;
      String detail = Trim(DepuisXml(reinterpret_cast<const xmlChar*>(e.message)));
      if (detail.empty()) detail = u"document illisible";
      throw EDocumentXml(u"Document XML invalide (ligne " + Utf8ToString(std::to_string(e.line)) +
                         u") : " + detail);
    }
    try {
      RefuserEntitesExternes(lu);
    } catch (...) {
      xmlFreeDoc(lu);
      throw;
    }
    xmlFreeDoc(Doc);
    Doc = lu;
  }
};

TDocumentXml::TDocumentXml() : FImpl(std::make_unique<Impl>()) { InitialiserLibxml(); }
TDocumentXml::~TDocumentXml() = default;
TDocumentXml::TDocumentXml(TDocumentXml&&) noexcept = default;
TDocumentXml& TDocumentXml::operator=(TDocumentXml&&) noexcept = default;

void TDocumentXml::ChargerFichier(const String& nomFichier) {
  FImpl->Nouveau();
  std::ifstream f(fs::path(StringToUtf8(nomFichier)), std::ios::binary);
  if (!f) throw EDocumentXml(Format(SImpossibleOuvrirFichierCite, {nomFichier}));
  const std::string octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  if (f.bad()) throw EDocumentXml(u"Impossible de lire le fichier \"" + nomFichier + u"\"");
  FImpl->Analyser(octets, nullptr);
}

void TDocumentXml::ChargerOctets(std::string_view octets) { FImpl->Analyser(octets, nullptr); }

void TDocumentXml::ChargerTexte(StringView texte) {
  FImpl->Analyser(StringToUtf8(texte), "UTF-8");
}

std::string TDocumentXml::EnOctets() const {
  xmlBufferPtr tampon = xmlBufferCreate();
  if (!tampon) throw EOutOfMemory(SMemoireInsuffisante);
  xmlSaveCtxtPtr sortie = xmlSaveToBuffer(tampon, "UTF-8", XML_SAVE_FORMAT);
  if (!sortie) {
    xmlBufferFree(tampon);
    throw EOutOfMemory(SMemoireInsuffisante);
  }
  const long rc = xmlSaveDoc(sortie, FImpl->Doc);
  xmlSaveClose(sortie);
  std::string r(reinterpret_cast<const char*>(xmlBufferContent(tampon)),
                static_cast<std::size_t>(xmlBufferLength(tampon)));
  xmlBufferFree(tampon);
  if (rc < 0) throw EDocumentXml(u"Impossible d'écrire le document XML");
  return r;
}

void TDocumentXml::SauverFichier(const String& nomFichier) const {
  const std::string octets = EnOctets();
  // A hidden temporary file beside the target; the new file keeps the permissions of the one
  // it replaces. The folder's entry is put on disk as well as it can be.
  TOptionsRemplacement options;
  options.Debut = ExtractFilePath(nomFichier) + u"." + ExtractFileName(nomFichier) + u".";
  options.Fin.clear();
  TRemplacementFichier remplacement(nomFichier, options);
  remplacement.Ecrire(octets.data(), static_cast<Int64>(octets.size()));
  remplacement.Remplacer();
  if (!remplacement.Remplace())
    throw EDocumentXml(u"Impossible d'enregistrer le fichier \"" + nomFichier + u"\". " +
                       MessageSystemeDocumentXml(remplacement.Erreur()));
}

TElementXml TDocumentXml::Racine() const { return TElementXml(xmlDocGetRootElement(FImpl->Doc)); }

TElementXml TDocumentXml::CreerRacine(StringView nom) {
  xmlNodePtr racine = xmlNewDocNode(FImpl->Doc, nullptr, X(NomValide(nom)), nullptr);
  if (!racine) throw EOutOfMemory(SMemoireInsuffisante);
  if (xmlNodePtr ancienne = xmlDocSetRootElement(FImpl->Doc, racine)) {
    xmlUnlinkNode(ancienne);
    xmlFreeNode(ancienne);
  }
  return TElementXml(racine);
}

std::vector<TElementXml> TDocumentXml::SelectionnerElements(StringView expression) const {
  std::unique_ptr<xmlXPathContext, void (*)(xmlXPathContextPtr)> contexte(xmlXPathNewContext(FImpl->Doc),
                                                                         &xmlXPathFreeContext);
  if (!contexte) throw EOutOfMemory(SMemoireInsuffisante);
  const std::string texte = StringToUtf8(expression);
  std::unique_ptr<xmlXPathObject, void (*)(xmlXPathObjectPtr)> resultat(
      xmlXPathEvalExpression(X(texte), contexte.get()), &xmlXPathFreeObject);
  if (!resultat) throw EDocumentXml(u"Expression XPath invalide : " + String(expression));
  std::vector<TElementXml> elements;
  const xmlNodeSetPtr noeuds = resultat->type == XPATH_NODESET ? resultat->nodesetval : nullptr;
  if (noeuds)
    for (int i = 0; i < noeuds->nodeNr; ++i)
      if (noeuds->nodeTab[i] && noeuds->nodeTab[i]->type == XML_ELEMENT_NODE)
        elements.push_back(TElementXml(noeuds->nodeTab[i]));
  return elements;
}

}  // namespace ql
