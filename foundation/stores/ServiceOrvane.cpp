#include "foundation/stores/ServiceOrvane.h"

#include <algorithm>
#include <array>

#include "platform/rtl/BoucleEvenements.h"

namespace ql {

// ---- TStockageObjetsParThread ----

TStockageObjetsParThread::TListeObjets& TStockageObjetsParThread::GetDonnees() {
  std::lock_guard verrou(FVerrou);
  auto& liste = FObjetsParThread[std::this_thread::get_id()];
  if (!liste) liste = std::make_unique<TListeObjets>();
  return *liste;
}

Integer TStockageObjetsParThread::NombreThreads() {
  std::lock_guard verrou(FVerrou);
  return static_cast<Integer>(FObjetsParThread.size());
}

namespace ServicesApplication {
TMulticastEventsManager& GestionnaireEvenements() {
  static TMulticastEventsManager gestionnaire;
  return gestionnaire;
}
TMulticastEvent<TActivationServiceEvent>& EvenementActivation() {
  return GestionnaireEvenements().Event<TActivationServiceEvent>();
}
TMulticastEvent<TErreurServiceEvent>& EvenementErreur() {
  return GestionnaireEvenements().Event<TErreurServiceEvent>();
}
}  // namespace ServicesApplication

// ---- TServiceOrvane ----

void TServiceOrvane::SetServiceActif(bool AValeur) {
  if (AValeur == FActif) return;
  FActif = AValeur;
  ServicesApplication::EvenementActivation().Invoquer(this);
}

TServiceOrvane::TServiceOrvane(String ANom, TStockageDonnees* AStockage)
    : TObjetInterfacable(true), FNom(std::move(ANom)), FStockage(AStockage) {}

TServiceOrvane::~TServiceOrvane() {
  FActif = false;
  if (FStockage && FStockage->Proprietaire() == this) TObject::Free(FStockage);
}

void TServiceOrvane::Invoquer(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  if (FInvocationEnCours) return;
  // Held: a service removed by its own work must outlive the invocation.
  const IPtr<IServiceOrvane> tenu(this);
  FInvocationEnCours = true;
  try {
    Executer(AErreur);
    if (AErreur) ServicesApplication::EvenementErreur().Invoquer(this, AErreur.get());
  } catch (...) {
    FInvocationEnCours = false;
    throw;
  }
  FInvocationEnCours = false;
  if (FInvoquerUneSeuleFois) SetServiceActif(false);
}

// ---- TServiceObjets ----

TServiceObjets::TServiceObjets(String ANom, TStockageObjetsParThread* AStockage)
    : TServiceOrvane(std::move(ANom), AStockage) {}

TStockageObjetsParThread::TListeObjets& TServiceObjets::Objets() {
  return static_cast<TStockageObjetsParThread*>(FStockage)->GetDonnees();
}

bool TServiceObjets::Ajouter(TObject* AObjet) {
  if (!AObjet || Chercher(AObjet) >= 0) return false;
  Objets().push_back(AObjet);
  return true;
}

bool TServiceObjets::Enlever(TObject* AObjet) {
  auto& objets = Objets();
  const auto it = std::find(objets.begin(), objets.end(), AObjet);
  if (it == objets.end()) return false;
  objets.erase(it);
  return true;
}

Integer TServiceObjets::Chercher(TObject* AObjet) {
  const auto& objets = Objets();
  const auto it = std::find(objets.begin(), objets.end(), AObjet);
  return it == objets.end() ? -1 : static_cast<Integer>(it - objets.begin());
}

// ---- TServicesApplication ----

namespace {

struct TListesServices {
  // At position kind x 3 + priority.
  std::array<std::vector<IPtr<IServiceOrvane>>, 6> Listes;
  TIdentifiantBoucle TraitementInactif = 0;
};

std::unique_ptr<TListesServices>& ListesServices() {
  static std::unique_ptr<TListesServices> listes;
  return listes;
}

TListesServices& CreerListes() {
  auto& l = ListesServices();
  if (!l) {
    l = std::make_unique<TListesServices>();
    l->TraitementInactif = BoucleEvenements::AjouterTraitementInactif([] {
      TServicesApplication::Invoquer(TServicesApplication::S_Defaut);
      TServicesApplication::Invoquer(TServicesApplication::S_OnIdle);
    });
    TClasseFinalisable::InscrireFinalisation<TServicesApplication>();
  }
  return *l;
}

}  // namespace

bool TServicesApplication::Ajouter(IServiceOrvane* AService, TypeGenreService AGenre,
                                   bool AActiver, TypePriorite APriorite) {
  if (!AService) return false;
  const IPtr<IServiceOrvane> tenu(AService);
  const bool nouveau = !Enlever(AService);
  CreerListes().Listes[AGenre * 3 + APriorite].push_back(tenu);
  if (AActiver) AService->SetServiceActif(true);
  return nouveau;
}

bool TServicesApplication::Enlever(IServiceOrvane* AService) {
  auto& l = ListesServices();
  if (!l) return false;
  for (auto& liste : l->Listes) {
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const IPtr<IServiceOrvane>& s) {
      return MemeObjet(s.get(), AService);
    });
    if (it != liste.end()) {
      // Released once out of the list: its destruction may come back here.
      const IPtr<IServiceOrvane> retire = *it;
      liste.erase(it);
      return true;
    }
  }
  return false;
}

void TServicesApplication::Invoquer(TypeGenreService AGenre) {
  for (Integer priorite = PS_1; priorite <= PS_3; ++priorite) {
    auto& l = ListesServices();
    if (!l) return;
    // A copy: a service may register or remove services while it runs.
    const auto services = l->Listes[AGenre * 3 + priorite];
    for (const auto& s : services) {
      if (!s->GetServiceActif()) continue;
      IPtr<IErreur> erreur;
      s->Invoquer(erreur);
    }
  }
}

void TServicesApplication::Arreter() {
  auto& l = ListesServices();
  if (!l) return;
  for (auto& liste : l->Listes)
    for (auto& s : liste) s->SetServiceActif(false);
}

void TServicesApplication::Finaliser() {
  auto l = std::move(ListesServices());
  if (!l) return;
  BoucleEvenements::RetirerTraitementInactif(l->TraitementInactif);
}

// ---- TSingletonServiceObjets ----

void TSingletonServiceObjets::Enregistrer(IServiceOrvane* AService,
                                          TServicesApplication::TypePriorite APriorite,
                                          bool AActiver) {
  TServicesApplication::Ajouter(AService, TServicesApplication::S_Defaut, AActiver, APriorite);
}

void TSingletonServiceObjets::Desenregistrer(IServiceOrvane* AService) {
  TServicesApplication::Enlever(AService);
}

}  // namespace ql
