// Fuzz target of the language files: a language module's "CHAINES" text and the program's "DRC"
// text joined into one translation table (both halves of the input, cut at its first zero byte),
// and the same input as "Config.lng": the module chosen for a few locales and the menu's flag.
#include <fstream>
#include <string>

#include "app/Demarrage.h"
#include "app/infra/ChangementDeLangue.h"
#include "app/infra/TableTraductions.h"
#include "app/infra/Traduction.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"

namespace fuzz_langue {

using namespace ql;

int Initialiser(int*, char***) {
  fuzz::Demarrer(&app::DeclarerUnites);
  TChangementDeLangue::DefinirDossier(IncludeTrailingPathDelimiter(CheminDepuisSysteme(fuzz::DossierProcessus())));
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  const std::string entree(reinterpret_cast<const char*>(donnees), taille);
  const std::size_t zero = entree.find('\0');
  const std::string chaines = entree.substr(0, zero);
  const std::string drc = zero == std::string::npos ? std::string() : entree.substr(zero + 1);
  TTableTraductions table;
  Traduction::LireChaines(chaines, table);
  try {
    Traduction::JoindreDrc(drc, 2, table);
  } catch (const Exception&) {
    // "Chaîne de ressource dupliquée": the module is refused.
  }
  // Every text found by its number as by its name.
  table.PourChaque([&](TTraduction& t) {
    if (t.FIdRessource != 0 && !table.ChercherTraduction(t.FIdRessource, t.FModule)) std::abort();
    if (table.ChercherTraduction(t.FCle) != &t) std::abort();
  });

  // Written plainly (the safe replacement's flush at each input would slow the target down).
  std::ofstream(fuzz::DossierProcessus() + "/Config.lng", std::ios::binary | std::ios::trunc) << entree;
  // Setting the folder again forgets the file read before.
  TChangementDeLangue::DefinirDossier(IncludeTrailingPathDelimiter(CheminDepuisSysteme(fuzz::DossierProcessus())));
  for (const Cardinal locale : {0u, 1036u, 1033u, 2057u}) {
    try {
      TChangementDeLangue::NomModulePourLaLocale(locale, false);
    } catch (const Exception&) {
      // "Fichier Config.lng incorrect".
    }
  }
  TChangementDeLangue::MenuChangementDeLangueAutorise();
  return 0;
}

}  // namespace fuzz_langue

QL_FUZZ_CIBLE(fuzz_langue)
