#include "screens/files/VerSauvegardeAutomatique.h"

#include <algorithm>
#include <memory>

#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "platform/rtl/BoucleEvenements.h"
#include "screens/files/VerGestionnaireFichier.h"

namespace ql {

namespace VerSauvegardeAutomatique {
namespace {

struct TEtat {
  std::unique_ptr<TMinuterie> Minuterie;
  bool Active = false;
  Word Numero = 2;
  // Set for the time of a tick: a tick that comes while the backup runs (a wait window lets
  // the loop turn) is skipped.
  bool TickEnCours = false;
  std::function<bool()> SaisieEnCours;
  std::function<void()> Ecriture;
};

TEtat& Etat() {
  static TEtat e;
  return e;
}

void EcrireSauvegardeBase0() {
  auto gestionnaire = TGestionnaireFichier::CreerDepuisApplication(String(), ListeNetBases::ObtenirNetBase(0), nullptr);
  gestionnaire->EnregistrerFichierSauvegarde(false, true);
}

}  // namespace

void DefinirSaisieEnCours(std::function<bool()> ASaisieEnCours) { Etat().SaisieEnCours = std::move(ASaisieEnCours); }
void DefinirEcritureSauvegarde(std::function<void()> AEcriture) { Etat().Ecriture = std::move(AEcriture); }

void Initialiser() {}
void Finaliser() {
  Etat().Minuterie.reset();
  Etat().SaisieEnCours = nullptr;
  Etat().Ecriture = nullptr;
}

}  // namespace VerSauvegardeAutomatique


TMinuterie& TGestionSauvegardeAuto::GetTimer() {
  auto& e = VerSauvegardeAutomatique::Etat();
  if (!e.Minuterie) {
    e.Minuterie = std::make_unique<TMinuterie>(VerSauvegardeAutomatique::IntervalleCreation, [] { Tick(); });
    e.Minuterie->SetActive(true);
  }
  return *e.Minuterie;
}

Cardinal TGestionSauvegardeAuto::IntervalleDepuisNumero(Word ANumero) {
  return (static_cast<Cardinal>(std::min(ANumero, VerSauvegardeAutomatique::NumeroDelaiMaximal)) + 1) * 300000u;
}

void TGestionSauvegardeAuto::InitialiserSauvegardeAutomatique() {
  VerSauvegardeAutomatique::Etat().Active = true;
  VerSauvegardeAutomatique::Etat().Numero = 2;
  GetTimer().SetActive(true);
  GetTimer().SetIntervalle(900000);
}

void TGestionSauvegardeAuto::AppliquerReglages() {
  TMinuterie& m = GetTimer();
  m.SetActive(VerSauvegardeAutomatique::Etat().Active);
  m.SetIntervalle(IntervalleDepuisNumero(VerSauvegardeAutomatique::Etat().Numero));
}

bool TGestionSauvegardeAuto::SauvegardeAutomatiqueActive() { return VerSauvegardeAutomatique::Etat().Active; }
void TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(bool AValeur) { VerSauvegardeAutomatique::Etat().Active = AValeur; }
Word TGestionSauvegardeAuto::NumeroDelaiSauvegarde() { return VerSauvegardeAutomatique::Etat().Numero; }
void TGestionSauvegardeAuto::SetNumeroDelaiSauvegarde(Word ANumero) {
  VerSauvegardeAutomatique::Etat().Numero = std::min(ANumero, VerSauvegardeAutomatique::NumeroDelaiMaximal);
}

void TGestionSauvegardeAuto::Tick() {
  auto& e = VerSauvegardeAutomatique::Etat();
  if (!e.Active || e.TickEnCours) return;
  if (!ListeNetBases::EstNetBaseChargee(0)) return;
  TNetBase* base = ListeNetBases::ObtenirNetBase(0);
  using namespace EtatsNetBase;
  if (!base || (base->GetOptions() & (Lecture | Ecriture | Creation | Conversion | Copie | EnregistrerSousEnCours)) != 0)
    return;
  if (e.SaisieEnCours && e.SaisieEnCours()) return;
  e.TickEnCours = true;
  struct TFin {
    ~TFin() { VerSauvegardeAutomatique::Etat().TickEnCours = false; }
  } fin;
  if (e.Ecriture)
    e.Ecriture();
  else
    VerSauvegardeAutomatique::EcrireSauvegardeBase0();
}

}  // namespace ql
