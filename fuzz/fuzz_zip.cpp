// Fuzz target of the zip reader: an archive in memory, its directory and every entry's bytes.
#include "foundation/Demarrage.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/Exception.h"
#include "platform/zip/Zipper.h"

using namespace ql;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Demarrer(&foundation::DeclarerUnites);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  try {
    TLecteurZip lecteur(std::vector<Byte>(donnees, donnees + taille));
    for (Integer i = 0; i < lecteur.Nombre(); ++i) {
      const TElementZip element = lecteur.Element(i);
      lecteur.Chercher(element.Nom);
      // An entry that claims more than a few megabytes is not inflated: the reader would only
      // be measured against the allocator's limit.
      if (element.Taille > (Int64(1) << 22)) continue;
      try {
        lecteur.Contenu(i);
      } catch (Exception&) {
      }
    }
  } catch (Exception&) {
  }
  return 0;
}
