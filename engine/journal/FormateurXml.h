// The XML text formatter: blocks become elements and every simple value the text content of
// its element. Used to dump the registry of service proxies as XML and to read such a dump back.
#pragma once

#include <vector>

#include "foundation/serialization/FormateurTexte.h"

namespace ql {

class TListeProxiesServicesInvocables;

class TFormateurXml : public TCustomFormateurTexte {
  QL_CLASS(TFormateurXml, TCustomFormateurTexte)

 public:
  // Over the stream (not owned), in UTF-8, the document starting with the byte-order mark and
  // the XML declaration. Frees itself on its last release.
  TFormateurXml(String nom, TStream* flux);
  ~TFormateurXml() override;

  // "&", "<" and ">" escaped; double quotes are left as they are.
  Integer EcrireString(const String& valeur) override;
  // "<" name ">", the name kept open.
  Integer DebuterEcritureBloc(const String& nom) override;
  // "</" name ">" of the last name opened; none open raises Exception
  // "Des balises XML ouvrantes et fermantes ne concordent pas.".
  Integer TerminerEcritureBloc() override;

  // Reading parses the whole stream on the first read made at its position 0 (Exception
  // "XML mal formé" when it does not parse); the reader then walks the elements and their texts
  // in document order.
  // The node there must be an element of that name (Exception "Type de noeud inattendu").
  Integer DebuterLectureBloc(const String& nom) override;
  // Nothing.
  Integer TerminerLectureBloc() override { return 0; }
  // The text there, moving on; anything else gives the empty text and stays.
  Integer LireTexte(String& texte) override;

  const String& GetNom() const { return FNom; }

 private:
  struct Noeud {
    bool EstTexte = false;
    String Valeur;  // the element's name, or the text
  };

  void ChargerSiDebut();

  String FNom;
  std::vector<String> FBalisesOuvertes;
  std::vector<Noeud> FNoeuds;
  Integer FPosition = 0;
};

namespace FormateurXml {
// The element "Proxies" holding one element "Proxy" per proxy of the registry for that client
// type (mask of client kinds), each holding the proxy's trace.
void EcrireProxiesXml(const TListeProxiesServicesInvocables& proxies, TStream* flux,
                      Cardinal typeClient);
}  // namespace FormateurXml

}  // namespace ql
