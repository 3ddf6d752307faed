// Fuzz target of the zip reader: an archive in memory, its directory and every entry's bytes;
// then what could be read is written again by the program's writer and read back, which must
// give every entry under its stored name with the same bytes (a difference aborts: a finding).
#include <cstdlib>
#include <map>
#include <vector>

#include "foundation/Demarrage.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"
#include "platform/zip/Zipper.h"

namespace fuzz_zip {

using namespace ql;

namespace {

// The entries read, by stored name (a later entry of the same name replaces the earlier one, as
// the writer does).
using EntreesLues = std::map<String, std::vector<Byte>>;

EntreesLues LireArchive(const std::uint8_t* donnees, std::size_t taille) {
  EntreesLues lues;
  TLecteurZip lecteur(std::vector<Byte>(donnees, donnees + taille));
  for (Integer i = 0; i < lecteur.Nombre(); ++i) {
    const TElementZip element = lecteur.Element(i);
    lecteur.Chercher(element.Nom);
    // An entry that claims more than a few megabytes is not inflated: the reader would only
    // be measured against the allocator's limit.
    if (element.Taille > (Int64(1) << 22)) continue;
    try {
      lues[TZipper::NomStocke(element.Nom)] = lecteur.Contenu(i);
    } catch (Exception&) {
    }
  }
  return lues;
}

void EcrireEtRelire(const EntreesLues& lues) {
  TMemoryStream flux;
  try {
    TZipper zip;
    zip.SetStream(&flux);
    for (const auto& [nom, octets] : lues) zip.AjouterOctets(octets, nom, 0);
    zip.FermerArchive();
  } catch (Exception&) {
    return;  // a name the writer refuses (empty, a folder's) is not a fault of the reader
  }
  const auto* octets = static_cast<const Byte*>(flux.Memory());
  TLecteurZip relu(std::vector<Byte>(octets, octets + flux.GetSize()));
  if (relu.Nombre() != static_cast<Integer>(lues.size())) std::abort();
  for (const auto& [nom, contenu] : lues) {
    const Integer i = relu.Chercher(nom);
    if (i < 0 || relu.Contenu(i) != contenu) std::abort();
  }
}

}  // namespace

int Initialiser(int*, char***) {
  fuzz::Demarrer(&foundation::DeclarerUnites);
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  EntreesLues lues;
  try {
    lues = LireArchive(donnees, taille);
  } catch (Exception&) {
    return 0;
  }
  if (!lues.empty()) EcrireEtRelire(lues);
  return 0;
}

}  // namespace fuzz_zip

QL_FUZZ_CIBLE(fuzz_zip)
