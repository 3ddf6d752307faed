#include "foundation/serialization/ProprietesPubliees.h"

#include <map>
#include <mutex>

namespace ql {

namespace ProprietesPubliees {
namespace {

struct Registre {
  std::mutex Verrou;
  std::map<TClass, std::span<const TInfoProprietePubliee>> Tables;
};

// Built on first use: registrations run during static initialisation in any order.
Registre& LeRegistre() {
  static Registre registre;
  return registre;
}

}  // namespace

bool Declarer(TClass classe, std::span<const TInfoProprietePubliee> proprietes) {
  if (!classe) return true;
  Registre& r = LeRegistre();
  const std::lock_guard<std::mutex> verrou(r.Verrou);
  r.Tables.emplace(classe, proprietes);
  return true;
}

std::span<const TInfoProprietePubliee> Propres(TClass classe) {
  Registre& r = LeRegistre();
  const std::lock_guard<std::mutex> verrou(r.Verrou);
  const auto it = r.Tables.find(classe);
  return it == r.Tables.end() ? std::span<const TInfoProprietePubliee>() : it->second;
}

std::vector<const TInfoProprietePubliee*> Toutes(TClass classe) {
  std::vector<TClass> lignee;
  for (TClass c = classe; c; c = c->Parent) lignee.push_back(c);
  std::vector<const TInfoProprietePubliee*> resultat;
  for (auto it = lignee.rbegin(); it != lignee.rend(); ++it) {
    for (const TInfoProprietePubliee& p : Propres(*it)) {
      bool dejaVue = false;
      for (const TInfoProprietePubliee*& q : resultat)
        if (q->Nom == p.Nom) {
          q = &p;
          dejaVue = true;
        }
      if (!dejaVue) resultat.push_back(&p);
    }
  }
  return resultat;
}

String TracerTexte(TProprietePubliee* propriete) {
  return propriete ? propriete->TracerTexte() : String(u"NULL");
}

}  // namespace ProprietesPubliees

TProprietePubliee* TInfoClasseProprietePubliee::CreerDepuisInfo(
    TClass classeParente, const TInfoProprietePubliee& info) const {
  const TClass classe = info.Type == TTypeKind::tkClass ? info.Classe : nullptr;
  return Creer(classeParente, S(info.Nom), S(info.NomDuType), info.Type, classe, info.Stockee);
}

TProprietePubliee::TProprietePubliee(TClass classeParente, const String& libelle,
                                     const String& nomDuType, TTypeKind type, TClass classe,
                                     bool stockee)
    : TObjetInterfacable(false),
      FClasseParente(classeParente),
      FLibelle(libelle),
      FNomDuType(UpperCase(nomDuType)),
      FType(type),
      FClasse(classe ? classe : TObject::ClassInfo()),
      FStockee(stockee) {}

TProprietePubliee::~TProprietePubliee() = default;

TCustomTracable* TProprietePubliee::ObjetTrace() {
  if (!FTrace) FTrace = CreerPossede<TCustomTracable>();
  return FTrace.get();
}

String TProprietePubliee::TracerValeur(TCustomTraceur* traceur) {
  if (!GetTracable()) return String();
  TCustomTraceur* t = traceur ? traceur : TTraceurParDefaut::Traceur();
  String resultat = t->TracerAttribut(u"Libelle", FLibelle);
  resultat += t->TracerAttribut(u"NomDuType", FNomDuType);
  resultat += t->TracerAttribut(u"Type", S(NomTypeKind(FType)));
  if (FType == TTypeKind::tkClass) resultat += t->TracerAttribut(u"Classe", FClasse->ClassName());
  return resultat;
}

String TProprietePubliee::TracerDetails(bool options, TCustomTraceur* traceur) { return String(); }

String TProprietePubliee::Tracer(bool options, TCustomTraceur* traceur) {
  if (!GetTracable()) return String();
  TCustomTraceur* t = traceur ? traceur : TTraceurParDefaut::Traceur();
  String resultat = t->TracerDebutParagraphe(u"classe", ClassName());
  t->SetIndentation(t->GetIndentation() + 1);
  resultat += TracerValeur(t);
  resultat += TracerDetails(options, t);
  t->SetIndentation(t->GetIndentation() - 1);
  resultat += t->TracerFinParagraphe(u"classe");
  return resultat;
}

String TProprietePubliee::TracerTexte() {
  return GetTracable() ? Tracer(false, nullptr) : String();
}

TListeProprietesPubliees::TListeProprietesPubliees(TClass classeParente,
                                                   TypeClasseProprietePubliee classeElements)
    : FClasseParente(classeParente),
      FClasseElements(classeElements ? classeElements
                                     : TProprietePubliee::ClasseProprietePubliee()) {
  if (!FClasseParente) return;
  try {
    Integer position = 0;
    for (const TInfoProprietePubliee* info : ProprietesPubliees::Toutes(FClasseParente)) {
      // Gaps up to the index are filled with empty descriptions.
      while (position < info->Index) {
        if (Count() <= position) AjouterProprieteVide();
        ++position;
      }
      if (Count() <= position) {
        FElements.reserve(FElements.size() + 1);
        FElements.push_back(FClasseElements->CreerDepuisInfo(FClasseParente, *info));
      }
      ++position;
    }
  } catch (...) {
    // The destructor does not run for a constructor that throws.
    if (FPossedeElements)
      for (TProprietePubliee* p : FElements) TObject::Free(p);
    throw;
  }
}

TListeProprietesPubliees::~TListeProprietesPubliees() {
  if (FPossedeElements)
    for (TProprietePubliee* p : FElements) TObject::Free(p);
}

Integer TListeProprietesPubliees::AjouterProprieteVide() {
  FElements.reserve(FElements.size() + 1);
  FElements.push_back(FClasseElements->Creer(FClasseParente, String(), String(),
                                             TTypeKind::tkUnknown, nullptr, false));
  return Count() - 1;
}

}  // namespace ql
