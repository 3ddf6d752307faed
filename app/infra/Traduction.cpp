#include "app/infra/Traduction.h"

#include <map>
#include <thread>

#include "app/infra/ChangementDeLangue.h"
#include "app/infra/TableTraductions.h"
#include "foundation/serialization/EntiteSgml.h"
#include "foundation/serialization/FluxTexte.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "ui/vcl/Ressources.h"

#include <fstream>
#include <sstream>

namespace ql {

namespace Traduction {
namespace {
struct TEtatModules {
  std::map<Cardinal, const TModuleRessources*> Modules;
  Cardinal Courant = ModuleProgramme;
};
TEtatModules& EtatModules() {
  static TEtatModules e;
  return e;
}

String SansEntites(const String& t) {
  static const TEntitesXml table;
  try {
    return FluxTexte::RemplacerEntites(t, table, false);
  } catch (const std::exception&) {
    return t;  // a text with a stray "&" stays as written
  }
}
}  // namespace

void EnregistrerModule(Cardinal AModule, const TModuleRessources* ARessources) {
  EtatModules().Modules[AModule] = ARessources;
}
void RetirerModule(Cardinal AModule) { EtatModules().Modules.erase(AModule); }
const TModuleRessources* Module(Cardinal AModule) {
  if (AModule == ModuleProgramme) return Ressources::ModuleProgramme();
  const auto it = EtatModules().Modules.find(AModule);
  return it == EtatModules().Modules.end() ? nullptr : it->second;
}
Cardinal ModuleCourant() { return EtatModules().Courant; }
void DefinirModuleCourant(Cardinal AModule) { EtatModules().Courant = AModule; }

void LireChaines(const std::string& AChainesUtf8, TTableTraductions& ATable) {
  const String texte = Utf8ToString(AChainesUtf8);
  const String marqueur = u"cle=\"";
  std::size_t pos = 0;
  for (;;) {
    const std::size_t debut = texte.find(marqueur, pos);
    if (debut == String::npos) break;
    const std::size_t debutNom = debut + marqueur.size();
    const std::size_t finNom = texte.find(u"\">", debutNom);
    if (finNom == String::npos) break;
    const std::size_t debutTexte = finNom + 2;
    const std::size_t finTexte = texte.find(u"</chaine>", debutTexte);
    if (finTexte == String::npos) break;
    const String nom = SansEntites(texte.substr(debutNom, finNom - debutNom));
    const String valeur = SansEntites(FluxTexte::NormaliserSautsDeLigne(
        StringView(texte).substr(debutTexte, finTexte - debutTexte), TypeStyleSautDeLigne::sslCRLF));
    ATable.CreerTraduction(nom, 0, 0, valeur);
    pos = finTexte + 9;
  }
}

void JoindreDrc(const std::string& ADrc1252, Cardinal AModule, TTableTraductions& ATable) {
  const String texte = CodePageToString(ADrc1252, CodePage::Windows1252);
  std::size_t recherche = 0;  // the string table is searched forward from the last find
  std::size_t pos = 0;
  while (pos < texte.size()) {
    std::size_t fin = texte.find(u'\n', pos);
    if (fin == String::npos) fin = texte.size();
    String ligne = texte.substr(pos, fin - pos);
    pos = fin + 1;
    if (!ligne.empty() && ligne.back() == u'\r') ligne.pop_back();
    if (ligne.rfind(u"#define ", 0) != 0) continue;
    const String reste = ligne.substr(8);
    const std::size_t espace = reste.find(u' ');
    if (espace == String::npos) continue;
    const String nom = reste.substr(0, espace);
    const Integer numero = StrToIntDef(Trim(reste.substr(espace + 1, 5)), 0);
    if (TTraduction* t = ATable.ChercherTraduction(nom)) {
      if (t->FIdRessource != 0) throw Exception(u"Chaîne de ressource dupliquée " + nom);
      ATable.ModifierTraduction(t, numero, AModule);
      continue;
    }
    // Not translated: the program's own text, from the DRC string table.
    const String entree = u"\t" + nom + u",\t\"";
    const std::size_t e = texte.find(entree, recherche);
    if (e == String::npos) continue;
    String valeur;
    std::size_t i = e + entree.size();
    for (; i < texte.size() && texte[i] != u'"'; ++i) {
      if (texte[i] == u'\\' && i + 1 < texte.size()) {
        ++i;
        valeur += texte[i] == u'r' ? u'\r' : texte[i] == u'n' ? u'\n' : texte[i];
      } else {
        valeur += texte[i];
      }
    }
    recherche = i;
    valeur = FluxTexte::NormaliserSautsDeLigne(valeur, TypeStyleSautDeLigne::sslCRLF);
    if (!valeur.empty()) ATable.CreerTraduction(nom, numero, AModule, valeur);
  }
}

String ChaineRessource(const String& ACle, const String& ADefaut) {
  if (const auto d = TSingletonDictionnaireTraductions::GetDictionnaire()) {
    String t = d->TraductionParCle(ACle);
    if (!t.empty()) return t;
  }
  return ADefaut;
}
}  // namespace Traduction

TDictionnaireTraductions::TDictionnaireTraductions(Cardinal AModuleCourant, String AFichierDRC)
    : TObjetInterfacable(true), FModule(AModuleCourant), FFichierDRC(std::move(AFichierDRC)) {
  FTable = ConstruireTable(FModule);
  if (!FTable) FTable = std::make_unique<TTableTraductions>();
}

TDictionnaireTraductions::~TDictionnaireTraductions() = default;

std::unique_ptr<TTableTraductions> TDictionnaireTraductions::ConstruireTable(Cardinal AModule) {
  auto table = std::make_unique<TTableTraductions>();
  if (const TModuleRessources* m = Traduction::Module(AModule))
    if (const auto chaines = m->Donnees(u"CHAINES")) Traduction::LireChaines(*chaines, *table);
  if (AModule != FModule && table->NombreArticles() == 0) return nullptr;
  if (!FFichierDRC.empty()) {
    std::ifstream f(CheminSysteme(FFichierDRC), std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    Traduction::JoindreDrc(o.str(), ModuleProgramme, *table);
  }
  if (const TModuleRessources* p = Traduction::Module(ModuleProgramme))
    if (const auto drc = p->Donnees(u"DRC")) Traduction::JoindreDrc(*drc, ModuleProgramme, *table);
  return table;
}

bool TDictionnaireTraductions::PreparerChangementDeLangue(Cardinal AModule) {
  std::lock_guard verrou(FVerrou);
  auto table = ConstruireTable(AModule);
  if (!table || table->NombreArticles() == 0) return false;
  FTableEnAttente = std::move(table);
  FModuleEnAttente = AModule;
  return true;
}

void TDictionnaireTraductions::AppliquerChangementDeLangue(Cardinal AModule) {
  std::lock_guard verrou(FVerrou);
  if (!FTableEnAttente) return;
  FTable = std::move(FTableEnAttente);
  FModule = FModuleEnAttente;
}

String TDictionnaireTraductions::TraductionParCle(const String& ACle) {
  std::lock_guard verrou(FVerrou);
  const TTraduction* t = FTable->ChercherTraduction(ACle);
  return t ? t->FValeur : String();
}

String TDictionnaireTraductions::TraductionRessource(Integer AIdRessource, Cardinal AModule) {
  std::lock_guard verrou(FVerrou);
  const TTraduction* t = FTable->ChercherTraduction(AIdRessource, AModule);
  return t ? t->FValeur : String();
}

void TDictionnaireTraductions::PersonnaliserTraductions(
    const TPersonnalisationTraductions& APersonnalisation) {
  std::lock_guard verrou(FVerrou);
  if (APersonnalisation) FTable->PourChaque(APersonnalisation);
}

bool TDictionnaireTraductions::ModuleDeLangueCharge() {
  std::lock_guard verrou(FVerrou);
  if (FModule == ModuleProgramme) return false;
  const TTraduction* n = FTable->ChercherTraduction(65535, ModuleProgramme);
  const TTraduction* l = FTable->ChercherTraduction(u"ChangementDeLangue_RS_LocaleModuleDeRessources");
  return n && !n->FValeur.empty() && l && !l->FValeur.empty();
}

namespace Traduction {
namespace {
struct TEtatDictionnaire {
  IPtr<IDictionnaireTraductions> Dictionnaire;
  bool EnCreation = false;
  bool Finalise = false;
  std::thread::id ThreadPrincipal = std::this_thread::get_id();
};
TEtatDictionnaire& EtatDictionnaire() {
  static TEtatDictionnaire e;
  return e;
}
}  // namespace
}  // namespace Traduction

IPtr<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire() {
  auto& e = Traduction::EtatDictionnaire();
  if (e.Dictionnaire) return e.Dictionnaire;
  if (std::this_thread::get_id() != e.ThreadPrincipal || e.EnCreation) return nullptr;
  e.EnCreation = true;
  IPtr<IDictionnaireTraductions> d;
  try {
    d = IPtr<IDictionnaireTraductions>(
        Construire<TDictionnaireTraductions>(Traduction::ModuleCourant(), String()));
  } catch (...) {
    e.EnCreation = false;
    throw;
  }
  e.EnCreation = false;
  if (!e.Finalise) {
    e.Dictionnaire = d;
    TChangementDeLangue::EnregistrerNotifiable(d.get());
  }
  return d;
}

void TSingletonDictionnaireTraductions::Finaliser() {
  auto& e = Traduction::EtatDictionnaire();
  if (e.Dictionnaire) TChangementDeLangue::DesenregistrerNotifiable(e.Dictionnaire.get());
  e.Dictionnaire = nullptr;
  e.Finalise = true;
}

}  // namespace ql
