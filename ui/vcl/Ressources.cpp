#include "ui/vcl/Ressources.h"

#include <QImage>

#include <fstream>
#include <map>
#include <sstream>

#include "platform/rtl/FileUtils.h"
#include "platform/zip/Zipper.h"

namespace ql {

std::optional<std::string> TModuleRessourcesDossier::Donnees(StringView nom) const {
  // Names are plain file names: a name that would leave the folder is no resource.
  if (nom.empty() || nom.find(u'/') != StringView::npos || nom == u"." || nom == u"..")
    return std::nullopt;
  String chemin = IncludeTrailingPathDelimiter(FDossier);
  chemin.append(nom);
  std::ifstream f(CheminSysteme(chemin), std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

struct TModuleRessourcesZip::TContenu {
  Possede<TLecteurZip> Lecteur;
};

// Entries are read when asked for, not at opening: a language module holds many pictures.
TModuleRessourcesZip::TModuleRessourcesZip(const String& fichier)
    : FFichier(fichier), FContenu(std::make_unique<TContenu>()) {
  FContenu->Lecteur = CreerPossede<TLecteurZip>(fichier);
}

TModuleRessourcesZip::~TModuleRessourcesZip() = default;

std::optional<std::string> TModuleRessourcesZip::Donnees(StringView nom) const {
  const Integer i = FContenu->Lecteur->Chercher(nom);
  if (i < 0) return std::nullopt;
  const std::vector<Byte> octets = FContenu->Lecteur->Contenu(i);
  return std::string(octets.begin(), octets.end());
}

namespace Ressources {

namespace {
struct TEtatRessources {
  std::unique_ptr<TModuleRessources> Programme;
  std::unique_ptr<TModuleRessources> Langue;
  std::map<String, QImage> Cache;
};
TEtatRessources& Etat() {
  static TEtatRessources etat;
  return etat;
}
}  // namespace

void DefinirModuleProgramme(std::unique_ptr<TModuleRessources> module) {
  Etat().Programme = std::move(module);
  Etat().Cache.clear();
}

void DefinirModuleLangue(std::unique_ptr<TModuleRessources> module) {
  Etat().Langue = std::move(module);
  Etat().Cache.clear();
}

const TModuleRessources* ModuleProgramme() { return Etat().Programme.get(); }
const TModuleRessources* ModuleLangue() { return Etat().Langue.get(); }

std::optional<std::string> Donnees(StringView nom) {
  if (Etat().Langue)
    if (auto d = Etat().Langue->Donnees(nom)) return d;
  return DonneesProgramme(nom);
}

std::optional<std::string> DonneesProgramme(StringView nom) {
  if (!Etat().Programme) return std::nullopt;
  return Etat().Programme->Donnees(nom);
}

QImage ImageDeRemplacement() {
  QImage i(2, 2, QImage::Format_ARGB32);
  i.fill(Qt::transparent);
  return i;
}

bool ImageExiste(StringView nom) {
  String fichier(nom);
  fichier += u".png";
  return Donnees(fichier).has_value();
}

QImage Image(StringView nom) {
  auto& cache = Etat().Cache;
  const String cle(nom);
  const auto it = cache.find(cle);
  if (it != cache.end()) return it->second;
  QImage image;
  if (const auto d = Donnees(cle + u".png"))
    image.loadFromData(reinterpret_cast<const uchar*>(d->data()), static_cast<int>(d->size()),
                       "PNG");
  if (image.isNull()) image = ImageDeRemplacement();
  cache.emplace(cle, image);
  return image;
}

void ViderCache() { Etat().Cache.clear(); }

}  // namespace Ressources
}  // namespace ql
