#include "foundation/stores/TachePlanifiee.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/stores/ServiceTachesPlanifiees.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/Exception.h"

namespace ql {

namespace {
constexpr Double UneSeconde = 1.0 / SecsPerDay;

// The first occurrence after `AMaintenant` of a series starting at `ADepart`.
Double OccurrenceSuivante(Double ADepart, Double AMaintenant, Double APeriode) {
  return ADepart + (std::floor((AMaintenant - ADepart) / APeriode) + 1.0) * APeriode;
}
}  // namespace

namespace TachePlanifiee {
Cardinal IntervalleMinuterie(Double ADelaiJours) {
  constexpr Double Max = std::numeric_limits<Cardinal>::max();
  const Double ms = std::nearbyint(ADelaiJours * MSecsPerDay);
  // A delay beyond a timer's range makes it tick early; the task is then not due and the
  // tick reschedules it.
  // A timer of interval 0 would never tick: at least 1 ms.
  if (!(ms >= 1.0)) return 1;
  const Int64 delai = ms >= Max ? static_cast<Int64>(Max) : static_cast<Int64>(ms);
  const Int64 marge = std::min<Int64>(5 * (delai / 100), 60000);
  return static_cast<Cardinal>(std::min<Int64>(delai + marge, static_cast<Int64>(Max)));
}
}  // namespace TachePlanifiee

TCustomTachePlanifiee::TCustomTachePlanifiee(TMulticastEventsManager* AEvenements,
                                             bool AGereParService, bool ALiberationAutomatique)
    : TObjetInterfacable(ALiberationAutomatique),
      FEvenementsPossedes(AEvenements ? nullptr : std::make_unique<TMulticastEventsManager>()),
      FEvenements(AEvenements ? AEvenements : FEvenementsPossedes.get()),
      FGereParService(AGereParService) {
  if (FGereParService) {
    TSingletonTachesPlanifiees::Ajouter(this);
  } else {
    FMinuterie = std::make_unique<TMinuterie>(1000, [this] { SurMinuterie(); });
  }
}

TCustomTachePlanifiee::~TCustomTachePlanifiee() {
  FMinuterie.reset();
  if (FGereParService) TSingletonTachesPlanifiees::Enlever(this);
}

void TCustomTachePlanifiee::SurMinuterie() {
  // Held for the tick: a handler of the error event may let the task go.
  const IPtr<ITachePlanifiee> tenu(this);
  IPtr<IErreur> erreur;
  ExecuterSiNecessaire(erreur);
  ReprogrammerMinuterie();
  if (erreur) EvenementErreur().Invoquer(this, erreur.get());
}

void TCustomTachePlanifiee::ExecuterSiNecessaire(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (!FActif) return;
  FDateProchaine = std::max(FDateProchaine, FDateDebut);
  const Double maintenant = BoucleEvenements::Maintenant().Valeur;
  if (maintenant - FDateProchaine.Valeur <= TachePlanifiee::ToleranceEcheance) return;
  try {
    Executer(AErreur);
  } catch (Exception& e) {
    SurErreur(e);
  }
  if (!AvecRepetition()) {
    Desactiver();
  } else {
    // Missed occurrences (a computer asleep) run once: the next one is the first after now.
    FDateProchaine = TDateTime(OccurrenceSuivante(FDateProchaine.Valeur,
                                                  BoucleEvenements::Maintenant().Valeur,
                                                  FPeriode.Valeur()));
  }
}

void TCustomTachePlanifiee::SetDateDebut(TDateTime AValeur) {
  FDateDebut = AValeur;
  FDateProchaine = AValeur;
  // A start set after activation would otherwise leave the timer as it was (or stopped).
  if (FActif) ReprogrammerMinuterie();
}

void TCustomTachePlanifiee::SetActif(bool AValeur) {
  FActif = AValeur;
  if (AValeur)
    ReprogrammerMinuterie();
  else if (FMinuterie)
    FMinuterie->SetActive(false);
}

void TCustomTachePlanifiee::Desactiver() {
  FActif = false;
  if (FMinuterie) FMinuterie->SetActive(false);
}

void TCustomTachePlanifiee::SetExecutionImmediate(bool AValeur) {
  FExecutionImmediate = AValeur;
  if (!AValeur) return;
  SetActif(true);
  SetUneSeuleFois(true);
  SetDateDebut(BoucleEvenements::Maintenant());
}

void TCustomTachePlanifiee::SetUneSeuleFois(bool AValeur) {
  FUneSeuleFois = AValeur;
  if (!AValeur) return;
  FPeriode = DureeZero;
  SetActif(true);
}

bool TCustomTachePlanifiee::GetProchaineExecution(bool AAvecRepetition, TDateTime& ADate) {
  ADate = TDateTime();
  if (FGereParService || !FActif || FDateDebut.Valeur <= 0.0 || !FMinuterie ||
      !FMinuterie->Active())
    return false;
  Double date = std::max(FDateDebut, FDateProchaine).Valeur;
  const Double maintenant = BoucleEvenements::Maintenant().Valeur;
  if (AAvecRepetition && AvecRepetition() && date <= maintenant)
    date = OccurrenceSuivante(date, maintenant, FPeriode.Valeur());
  ADate = TDateTime(date);
  return true;
}

void TCustomTachePlanifiee::ReprogrammerMinuterie() {
  if (FGereParService || !FMinuterie || !FActif || FDateDebut.Valeur <= 0.0) return;
  Double delai = UneSeconde;
  if (AvecRepetition() && !FDateProchaine.EstVide()) {
    const Double maintenant = BoucleEvenements::Maintenant().Valeur;
    const Double occurrence = FDateDebut.Valeur >= maintenant
                                  ? FDateDebut.Valeur
                                  : OccurrenceSuivante(FDateDebut.Valeur, maintenant,
                                                       FPeriode.Valeur());
    delai = occurrence - maintenant;
    // Rounding may put the occurrence on now or a hair before it.
    if (delai <= 0.0) delai = UneSeconde;
  }
  FMinuterie->SetActive(false);
  FMinuterie->SetIntervalle(TachePlanifiee::IntervalleMinuterie(delai));
  FMinuterie->SetActive(true);
}

}  // namespace ql
