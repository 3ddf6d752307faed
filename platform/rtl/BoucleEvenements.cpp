#include "platform/rtl/BoucleEvenements.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

namespace ql {

namespace {

struct TBouclesVivantes {
  std::mutex Verrou;
  std::set<const TBoucleEvenements*> Boucles;
};
// Never destroyed: loops with static storage may end after any other static.
TBouclesVivantes& BouclesVivantes() {
  static auto* b = new TBouclesVivantes;
  return *b;
}

TBoucleEvenements*& BoucleInstallee() {
  static TBoucleEvenements* b = nullptr;
  return b;
}

TBoucleEvenementsManuelle& BoucleParDefaut() {
  static auto* b = new TBoucleEvenementsManuelle;
  return *b;
}

struct TTraitementInactif {
  TIdentifiantBoucle Identifiant;
  TActionBoucle Action;
};
std::vector<TTraitementInactif>& TraitementsInactifs() {
  static auto* t = new std::vector<TTraitementInactif>;
  return *t;
}

bool TraitementInactifPresent(TIdentifiantBoucle identifiant) {
  const auto& t = TraitementsInactifs();
  return std::any_of(t.begin(), t.end(),
                     [&](const TTraitementInactif& e) { return e.Identifiant == identifiant; });
}

}  // namespace

// ---- TBoucleEvenements ----

TBoucleEvenements::TBoucleEvenements() {
  auto& b = BouclesVivantes();
  std::lock_guard verrou(b.Verrou);
  b.Boucles.insert(this);
}

TBoucleEvenements::~TBoucleEvenements() {
  auto& b = BouclesVivantes();
  {
    std::lock_guard verrou(b.Verrou);
    b.Boucles.erase(this);
  }
  if (BoucleInstallee() == this) BoucleInstallee() = nullptr;
}

bool TBoucleEvenements::EstVivante(const TBoucleEvenements* boucle) {
  auto& b = BouclesVivantes();
  std::lock_guard verrou(b.Verrou);
  return boucle && b.Boucles.count(boucle) != 0;
}

// ---- TBoucleEvenementsManuelle ----

TDateTime TBoucleEvenementsManuelle::Maintenant() {
  if (!FHeureFixee) return Now();
  return TDateTime(FHeureFixe.Valeur + static_cast<double>(FTempsMs) / MSecsPerDay);
}

TIdentifiantBoucle TBoucleEvenementsManuelle::InstallerMinuterie(Cardinal intervalleMs,
                                                                 TActionBoucle action) {
  TMinuterieInstallee m;
  m.Identifiant = BoucleEvenements::NouvelIdentifiant();
  m.Intervalle = std::max<Cardinal>(intervalleMs, 1);
  m.Echeance = FTempsMs + m.Intervalle;
  m.Action = std::move(action);
  FMinuteries.push_back(std::move(m));
  return FMinuteries.back().Identifiant;
}

void TBoucleEvenementsManuelle::RetirerMinuterie(TIdentifiantBoucle identifiant) {
  std::erase_if(FMinuteries,
                [&](const TMinuterieInstallee& m) { return m.Identifiant == identifiant; });
}

void TBoucleEvenementsManuelle::DefinirHeure(TDateTime heure) {
  FHeureFixee = true;
  FHeureFixe = TDateTime(heure.Valeur - static_cast<double>(FTempsMs) / MSecsPerDay);
}

void TBoucleEvenementsManuelle::Avancer(Int64 millisecondes) {
  const Int64 cible = FTempsMs + std::max<Int64>(millisecondes, 0);
  for (;;) {
    auto suivante = std::min_element(
        FMinuteries.begin(), FMinuteries.end(),
        [](const TMinuterieInstallee& a, const TMinuterieInstallee& b) {
          return a.Echeance < b.Echeance;
        });
    if (suivante == FMinuteries.end() || suivante->Echeance > cible) break;
    FTempsMs = std::max(FTempsMs, suivante->Echeance);
    // Rescheduled before it runs: the action may remove the timer, install others or restart
    // it, all of which change the list under our feet.
    suivante->Echeance += suivante->Intervalle;
    const TActionBoucle action = suivante->Action;
    if (action) action();
  }
  FTempsMs = cible;
}

void TBoucleEvenementsManuelle::Inactivite() { BoucleEvenements::ExecuterTraitementsInactifs(); }

std::vector<Cardinal> TBoucleEvenementsManuelle::Intervalles() const {
  std::vector<Cardinal> r;
  for (const auto& m : FMinuteries) r.push_back(m.Intervalle);
  return r;
}

Int64 TBoucleEvenementsManuelle::DelaiProchainDeclenchement() const {
  Int64 delai = -1;
  for (const auto& m : FMinuteries)
    if (delai < 0 || m.Echeance - FTempsMs < delai) delai = m.Echeance - FTempsMs;
  return delai;
}

// ---- TMinuterie ----

TMinuterie::TMinuterie(Cardinal intervalleMs, TActionBoucle action)
    : FIntervalle(intervalleMs), FAction(std::move(action)) {}

TMinuterie::~TMinuterie() { Retirer(); }

void TMinuterie::SetIntervalle(Cardinal intervalleMs) {
  FIntervalle = intervalleMs;
  if (FActive) {
    Retirer();
    Installer();
  }
}

void TMinuterie::SetActive(bool active) {
  if (active == FActive) return;
  FActive = active;
  if (active)
    Installer();
  else
    Retirer();
}

void TMinuterie::Installer() {
  if (FIntervalle == 0) return;
  FBoucle = &BoucleEvenements::Courante();
  // The action is read at each tick, so that SetAction applies to an installed timer; the
  // timer outlives none of its ticks since its destructor removes it.
  FIdentifiant = FBoucle->InstallerMinuterie(FIntervalle, [this] {
    if (FAction) {
      const TActionBoucle action = FAction;
      action();
    }
  });
}

void TMinuterie::Retirer() {
  if (FIdentifiant != 0 && TBoucleEvenements::EstVivante(FBoucle))
    FBoucle->RetirerMinuterie(FIdentifiant);
  FIdentifiant = 0;
  FBoucle = nullptr;
}

// ---- BoucleEvenements ----

namespace BoucleEvenements {

TBoucleEvenements& Courante() {
  TBoucleEvenements* b = BoucleInstallee();
  return b ? *b : BoucleParDefaut();
}

TBoucleEvenements* Definir(TBoucleEvenements* boucle) {
  TBoucleEvenements* precedente = BoucleInstallee();
  BoucleInstallee() = boucle;
  return precedente;
}

TDateTime Maintenant() { return Courante().Maintenant(); }

TIdentifiantBoucle NouvelIdentifiant() {
  static std::atomic<TIdentifiantBoucle> dernier{0};
  return ++dernier;
}

TIdentifiantBoucle AjouterTraitementInactif(TActionBoucle action) {
  const TIdentifiantBoucle id = NouvelIdentifiant();
  TraitementsInactifs().push_back({id, std::move(action)});
  return id;
}

void RetirerTraitementInactif(TIdentifiantBoucle identifiant) {
  std::erase_if(TraitementsInactifs(),
                [&](const TTraitementInactif& t) { return t.Identifiant == identifiant; });
}

void ExecuterTraitementsInactifs() {
  // A copy: handlers may add or remove handlers while they run.
  const std::vector<TTraitementInactif> copie = TraitementsInactifs();
  for (const auto& t : copie)
    if (t.Action && TraitementInactifPresent(t.Identifiant)) t.Action();
}

}  // namespace BoucleEvenements
}  // namespace ql
