#include "app/infra/ChangementDeLangue.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "app/frame/ApplicationOrvane.h"
#include "app/infra/ClientHttp.h"
#include "app/infra/Traduction.h"
#include "app/infra/Type_UrlDecomposee.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/RemplacementFichier.h"
#include "platform/rtl/SysUtils.h"
#include "ui/vcl/Ressources.h"

namespace ql {

namespace ChangementDeLangue {
namespace {
struct TEtatLangue {
  String Dossier;
  bool ConfigLue = false;
  String Config;
  std::vector<IPtr<INotifiableChangementDeLangue>> Notifiables;
  Cardinal ProchainModule = ModuleProgramme + 1;
};
TEtatLangue& Etat() {
  static TEtatLangue e;
  return e;
}

String Dossier() {
  if (Etat().Dossier.empty())
    return IncludeTrailingPathDelimiter(ExtractFilePath(ApplicationOrvane::CheminExecutable()));
  return Etat().Dossier;
}

const String& Config() {
  auto& e = Etat();
  if (!e.ConfigLue) {
    e.ConfigLue = true;
    std::ifstream f(CheminSysteme(Dossier() + u"Config.lng"), std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    e.Config = CodePageToString(o.str(), CodePage::Windows1252);
  }
  return e.Config;
}

// The value of a line found after a line break only.
String ValeurApresSaut(const String& ANom) {
  const String cle = u"\r\n" + ANom + u"=";
  const String& c = Config();
  const std::size_t p = c.find(cle);
  if (p == String::npos) return {};
  const std::size_t debut = p + cle.size();
  const std::size_t fin = c.find(u"\r\n", debut);
  return c.substr(debut, fin == String::npos ? String::npos : fin - debut);
}

// The few locales the program knows by number; 0 is none.
void CodesLocale(Cardinal ALocale, String& ALangue, String& ALangueEtPays) {
  struct TLocale {
    Cardinal Numero;
    const Char* Langue;
    const Char* Pays;
  };
  static const TLocale locales[] = {{0x040C, u"fr", u"FR"}, {0x080C, u"fr", u"BE"},
                                    {0x100C, u"fr", u"CH"}, {0x0409, u"en", u"US"},
                                    {0x0809, u"en", u"GB"}, {0x0407, u"de", u"DE"},
                                    {0x0C0A, u"es", u"ES"}, {0x0410, u"it", u"IT"}};
  ALangue.clear();
  ALangueEtPays.clear();
  for (const auto& l : locales)
    if (l.Numero == ALocale) {
      ALangue = l.Langue;
      ALangueEtPays = ALangue + u"-" + l.Pays;
    }
}

String Md5Hexa(const std::string& AOctets) {
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(AOctets.data(), AOctets.size(), empreinte, &n, EVP_md5(), nullptr);
  static const char chiffres[] = "0123456789ABCDEF";
  String r;
  for (unsigned int i = 0; i < n; ++i) {
    r += static_cast<Char>(chiffres[empreinte[i] >> 4]);
    r += static_cast<Char>(chiffres[empreinte[i] & 15]);
  }
  return r;
}

bool Get(const TypeUrlDecomposee& AUrl, const String& AChemin, std::string& ACorps) {
  TClientHttp client(nullptr, AUrl.NomServeur, AUrl.PortIp);
  TRequeteHttp requete(&client, u"GET", AChemin, AUrl.Https);
  requete.Executer(std::string(), EnteteBasique(AUrl));
  ACorps = requete.Reponse();
  return requete.StatutReponse() == u"200";
}

void Tracer(const TTraceurLangue& ATraceur, const String& ALigne) {
  if (ATraceur) ATraceur(ALigne);
}
}  // namespace
}  // namespace ChangementDeLangue

void TChangementDeLangue::DefinirDossier(const String& ADossier) {
  auto& e = ChangementDeLangue::Etat();
  e.Dossier = ADossier.empty() ? String() : IncludeTrailingPathDelimiter(ADossier);
  e.ConfigLue = false;
  e.Config.clear();
}

String TChangementDeLangue::NomModulePourLaLocale(Cardinal ALocale, bool AAvecVerifPresenceDll) {
  using namespace ChangementDeLangue;
  const String& config = Config();
  if (config.empty()) return {};
  String langue, langueEtPays;
  CodesLocale(ALocale, langue, langueEtPays);
  const bool miseAJour = !ValeurApresSaut(u"CheminMiseAJour").empty();
  std::size_t pos = 0;
  while (pos < config.size()) {
    std::size_t fin = config.find(u"\r\n", pos);
    if (fin == String::npos) fin = config.size();
    const String ligne = config.substr(pos, fin - pos);
    pos = fin + 2;
    const std::size_t egal = ligne.find(u'=');
    if (egal == String::npos) continue;
    const String nom = ligne.substr(0, egal);
    if (nom.empty() || !(nom == langueEtPays || nom == langue || nom == u"Defaut")) continue;
    const String candidat = Dossier() + ligne.substr(egal + 1);
    if (!AAvecVerifPresenceDll || FileExists(candidat) || miseAJour) return candidat;
  }
  throw Exception(u"Fichier Config.lng incorrect");
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise() {
  return ChangementDeLangue::ValeurApresSaut(u"MenuChangementDeLangue") == u"Visible";
}

bool TChangementDeLangue::EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  if (!ANotifiable) return false;
  auto& liste = ChangementDeLangue::Etat().Notifiables;
  for (const auto& n : liste)
    if (MemeObjet(n.get(), ANotifiable)) return false;
  liste.emplace_back(ANotifiable);
  return true;
}

bool TChangementDeLangue::DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable) {
  auto& liste = ChangementDeLangue::Etat().Notifiables;
  for (auto it = liste.begin(); it != liste.end(); ++it)
    if (MemeObjet(it->get(), ANotifiable)) {
      liste.erase(it);
      return true;
    }
  return false;
}

bool TChangementDeLangue::MettreAJour(const String& ADossierWeb, const String& AFichier,
                                      const TTraceurLangue& ATraceur) {
  using namespace ChangementDeLangue;
  const String url = ADossierWeb + ExtractFileName(AFichier);
  Tracer(ATraceur, u"Mise à jour de " + AFichier + u" depuis " + url);
  bool aJour = false;
  try {
    const TypeUrlDecomposee u = DecomposerUrlOuErreur(url);
    if (FileExists(AFichier)) {
      std::ifstream f(CheminSysteme(AFichier), std::ios::binary);
      std::ostringstream o;
      o << f.rdbuf();
      std::string md5;
      const bool ok = Get(u, u.ParamUrl + u".md5", md5);
      const String attendu = CodePageToString(md5, CodePage::Windows1252);
      aJour = ok && attendu.size() == 32 && UpperCase(attendu) == Md5Hexa(o.str());
      Tracer(ATraceur, AFichier + (aJour ? u" MD5 OK, pas de MAJ" : u" MD5 invalide, mise à jour nécessaire"));
    }
    if (!aJour) {
      std::string corps;
      if (Get(u, u.ParamUrl, corps)) {
        // Written beside, then renamed: a failed write never leaves a truncated module.
        TRemplacementFichier remplacement(AFichier);
        remplacement.Ecrire(corps.data(), static_cast<Int64>(corps.size()));
        remplacement.Remplacer();
        aJour = remplacement.Remplace();
      }
    }
  } catch (const std::exception&) {
    aJour = false;
  }
  Tracer(ATraceur, aJour ? AFichier + u" est à jour" : u"Échec de la mise à jour de " + AFichier);
  return aJour;
}

bool TChangementDeLangue::ChargerModuleDeRessources(const String& AFichierRessources,
                                                    const TTraceurLangue& ATraceur) {
  using namespace ChangementDeLangue;
  const String dossierWeb = ValeurApresSaut(u"CheminMiseAJour");
  if (!dossierWeb.empty()) {
    try {
      MettreAJour(dossierWeb, AFichierRessources, ATraceur);
    } catch (...) {
    }
  }
  std::unique_ptr<TModuleRessources> module;
  try {
    module = std::make_unique<TModuleRessourcesZip>(AFichierRessources);
  } catch (const std::exception&) {
    return false;
  }
  const Cardinal numero = Etat().ProchainModule++;
  Traduction::EnregistrerModule(numero, module.get());
  const auto notifiables = Etat().Notifiables;
  for (const auto& n : notifiables)
    if (!n->PreparerChangementDeLangue(numero)) {
      Traduction::RetirerModule(numero);
      return false;
    }
  Ressources::DefinirModuleLangue(std::move(module));
  Traduction::EnregistrerModule(numero, Ressources::ModuleLangue());
  Traduction::DefinirModuleCourant(numero);
  for (const auto& n : notifiables) n->AppliquerChangementDeLangue(numero);
  return true;
}

bool TChangementDeLangue::ChargerModuleDeRessources(Cardinal ALocale,
                                                    const TTraceurLangue& ATraceur) {
  const String nom = NomModulePourLaLocale(ALocale, true);
  return !nom.empty() && ChargerModuleDeRessources(nom, ATraceur);
}

}  // namespace ql
