// Fuzz target of the school base file read through the school base's own base object: the input is
// the file, read with every table of the school (the format units where they exist, the other
// tables in their record description's form, as the tests store them).
#include <fstream>
#include <memory>

#include "formats/Demarrage.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/FileUtils.h"
#include "tests/database/BaseEcoleEssai.h"

namespace fuzz_base_ecole {

using namespace ql;

String Fichier() { return CheminDepuisSysteme(fuzz::DossierProcessus() + "/ecole.ver"); }

int Initialiser(int*, char***) {
  fuzz::Demarrer(&formats::DeclarerUnites);
  // Kept for the whole run: the tables without a format unit read in their record's form.
  static essai_base_ecole::TablesStockees stockees;
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  // Written plainly (the safe replacement's flush at each input would slow the target down).
  std::ofstream(CheminSysteme(Fichier()), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
  essai_base_ecole::BaseEcole base;
  try {
    IPtr<IResultat> resultat;
    base.Base->LireBase(Fichier(), {}, resultat, nullptr, 0, 0, nullptr);
  } catch (const std::exception&) {
    // A damaged file is refused with its message; the base stays empty.
  }
  return 0;
}

}  // namespace fuzz_base_ecole

QL_FUZZ_CIBLE(fuzz_base_ecole)
