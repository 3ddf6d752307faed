// Fuzz target of the XML documents and the option files: a document parsed from bytes, walked
// element by element, then read as an option tree, updated against itself and written back.
#include "foundation/Demarrage.h"
#include "foundation/stores/SauvegardeurXML.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/DocumentXml.h"

namespace fuzz_xml {

using namespace ql;

namespace {
void Parcourir(const TElementXml& element, int profondeur, std::size_t& vus) {
  if (profondeur > 64) return;
  for (TElementXml e = element.PremierElement(); e && vus < 100000; e = e.ElementSuivant()) {
    ++vus;
    e.Nom();
    e.Texte();
    e.Attribut(u"nom");
    e.Attribut(u"val");
    Parcourir(e, profondeur + 1, vus);
  }
}
}  // namespace

int Initialiser(int*, char***) {
  fuzz::Demarrer(&foundation::DeclarerUnites);
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  TDocumentXml document;
  try {
    document.ChargerOctets(fuzz::Octets(donnees, taille));
  } catch (Exception&) {
    return 0;
  }
  const TElementXml racine = document.Racine();
  if (!racine) return 0;
  std::size_t vus = 0;
  Parcourir(racine, 0, vus);
  TProprietes arbre;
  try {
    TSauvegardeurXML::LireXML(arbre, racine);
  } catch (Exception&) {
  }
  try {
    TProprietes autres;
    TSauvegardeurXML::MettreAJourXML(arbre, racine, &autres);
  } catch (Exception&) {
  }
  try {
    TDocumentXml copie;
    TSauvegardeurXML::EcrireXML(arbre, copie.CreerRacine(u"Options"));
    copie.EnOctets();
  } catch (Exception&) {
  }
  return 0;
}

}  // namespace fuzz_xml

QL_FUZZ_CIBLE(fuzz_xml)
