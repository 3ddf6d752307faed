// Fuzz target of what the program reads from resource modules and its settings file: the input
// as a language module (a zip of resources) whose texts and pictures are looked up and decoded,
// as a picture file of a folder module, and as the user's settings file whose values are read.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "app/Demarrage.h"
#include "app/frame/OvRegistre.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "ui/vcl/Ressources.h"

namespace fuzz_ressources {

using namespace ql;

String Chemin(const char* nom) { return CheminDepuisSysteme(fuzz::DossierProcessus() + "/" + nom); }

// Written plainly, without the program's safe replacement: its flush to disk at each input
// would make the target a hundred times slower.
void EcrireFichier(const String& chemin, const std::uint8_t* donnees, std::size_t taille) {
  std::ofstream(CheminSysteme(chemin), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
}

int Initialiser(int*, char***) {
  fuzz::Demarrer(&app::DeclarerUnites);
  ForceDirectories(Chemin("dossier"));
  OvRegistre::DefinirFichiers(Chemin("Registre.ini"), Chemin("Machine.ini"));
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  // A language module.
  EcrireFichier(Chemin("module.zip"), donnees, taille);
  try {
    auto module = std::make_unique<TModuleRessourcesZip>(Chemin("module.zip"));
    module->Donnees(u"CHAINES");
    Ressources::DefinirModuleLangue(std::move(module));
    Ressources::Donnees(u"DRC");
    Ressources::ImageExiste(u"logo");
    Ressources::Image(u"logo");
  } catch (const Exception&) {
    // An unreadable module is refused with the zip layer's error.
  }
  Ressources::DefinirModuleLangue(nullptr);

  // A picture of a folder module.
  EcrireFichier(Chemin("dossier/brut.png"), donnees, taille);
  Ressources::DefinirModuleLangue(std::make_unique<TModuleRessourcesDossier>(IncludeTrailingPathDelimiter(Chemin("dossier"))));
  const QImage image = Ressources::Image(u"brut");
  if (image.isNull()) std::abort();  // a picture that cannot be read gives the placeholder
  Ressources::DefinirModuleLangue(nullptr);

  // The user's settings file.
  EcrireFichier(Chemin("Registre.ini"), donnees, taille);
  String valeur;
  std::vector<String> liste;
  for (const char16_t* chemin : {u"Software\\Orvalis", u"Software/Orvalis/Quillary", u""}) {
    OvRegistre::ClefExiste(OvRegistre::TypeRuche::Utilisateur, chemin);
    OvRegistre::LireTexte(OvRegistre::TypeRuche::Utilisateur, chemin, u"Nom", valeur);
    OvRegistre::LireListe(OvRegistre::TypeRuche::Utilisateur, chemin, u"Bases", liste);
  }
  return 0;
}

}  // namespace fuzz_ressources

QL_FUZZ_CIBLE(fuzz_ressources)
