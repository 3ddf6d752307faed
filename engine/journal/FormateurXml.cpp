#include "engine/journal/FormateurXml.h"

#include <string>

#include "foundation/serialization/FSTraceInfoInvocation.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DocumentXml.h"

namespace ql {

namespace {

constexpr StringView RS_BalisesNonConcordantes =
    u"Des balises XML ouvrantes et fermantes ne concordent pas.";
constexpr StringView RS_XmlMalForme = u"XML mal formé";
constexpr StringView RS_TypeNoeudInattendu = u"Type de noeud inattendu";

String Echapper(const String& texte) {
  String r;
  r.reserve(texte.size());
  for (const Char c : texte) {
    switch (c) {
      case u'&': r += u"&amp;"; break;
      case u'<': r += u"&lt;"; break;
      case u'>': r += u"&gt;"; break;
      default: r += c;
    }
  }
  return r;
}

}  // namespace

TFormateurXml::TFormateurXml(String nom, TStream* flux)
    : TCustomFormateurTexte(TEncoding::UTF8(), nullptr,
                            u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>", false, flux,
                            true),
      FNom(std::move(nom)) {}

TFormateurXml::~TFormateurXml() = default;

Integer TFormateurXml::EcrireString(const String& valeur) { return EcrireTexte(Echapper(valeur)); }

Integer TFormateurXml::DebuterEcritureBloc(const String& nom) {
  const Integer r = EcrireTexte(u"<" + nom + u">");
  FBalisesOuvertes.push_back(nom);
  return r;
}

Integer TFormateurXml::TerminerEcritureBloc() {
  if (FBalisesOuvertes.empty()) throw Exception(String(RS_BalisesNonConcordantes));
  const String nom = FBalisesOuvertes.back();
  FBalisesOuvertes.pop_back();
  return EcrireTexte(u"</" + nom + u">");
}

void TFormateurXml::ChargerSiDebut() {
  TStream* flux = GetFlux();
  if (flux->GetPosition() != 0) return;
  std::string octets(static_cast<std::size_t>(flux->GetSize()), '\0');
  const Int64 lus = octets.empty() ? 0 : flux->Read(octets.data(), flux->GetSize());
  octets.resize(static_cast<std::size_t>(lus > 0 ? lus : 0));
  TDocumentXml document;
  try {
    document.ChargerOctets(octets);
  } catch (const EDocumentXml&) {
    throw Exception(String(RS_XmlMalForme));
  }
  FNoeuds.clear();
  FPosition = 0;
  // Elements and their texts in document order; only leaf elements carry a text, as this
  // formatter writes them.
  struct Parcours {
    std::vector<Noeud>& Noeuds;
    void Visiter(const TElementXml& element) {
      Noeuds.push_back({false, element.Nom()});
      const std::vector<TElementXml> enfants = element.Elements();
      if (enfants.empty()) {
        String texte = element.Texte();
        if (!texte.empty()) Noeuds.push_back({true, std::move(texte)});
      }
      for (const TElementXml& enfant : enfants) Visiter(enfant);
    }
  } parcours{FNoeuds};
  if (const TElementXml racine = document.Racine()) parcours.Visiter(racine);
}

Integer TFormateurXml::DebuterLectureBloc(const String& nom) {
  ChargerSiDebut();
  if (FPosition >= Integer(FNoeuds.size()) || FNoeuds[std::size_t(FPosition)].EstTexte ||
      FNoeuds[std::size_t(FPosition)].Valeur != nom)
    throw Exception(String(RS_TypeNoeudInattendu));
  ++FPosition;
  return 0;
}

Integer TFormateurXml::LireTexte(String& texte) {
  ChargerSiDebut();
  texte.clear();
  if (FPosition < Integer(FNoeuds.size()) && FNoeuds[std::size_t(FPosition)].EstTexte) {
    texte = FNoeuds[std::size_t(FPosition)].Valeur;
    ++FPosition;
  }
  return Integer(texte.size());
}

namespace FormateurXml {

void EcrireProxiesXml(const TListeProxiesServicesInvocables& proxies, TStream* flux,
                      Cardinal typeClient) {
  const IPtr<IFormatter> formateur(Construire<TFormateurXml>(u"Proxies", flux));
  formateur->DebuterEcritureBloc(u"Proxies");
  for (const IPtr<IProxyServiceInvocable>& proxy : proxies.TableauProxies(typeClient)) {
    formateur->DebuterEcritureBloc(u"Proxy");
    TFSTraceInfoInvocation::Format()->Serialiser(proxy.get(), formateur.get());
    formateur->TerminerEcritureBloc();
  }
  formateur->TerminerEcritureBloc();
}

}  // namespace FormateurXml

}  // namespace ql
