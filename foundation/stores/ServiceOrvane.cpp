#include "foundation/stores/ServiceOrvane.h"

#include <algorithm>
#include <array>

#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

// ---- Thread identity ----

namespace ServiceOrvane {
namespace {
// The calling thread's mark, flagged as ended when the thread's storage goes at its exit.
struct TTenantMarque {
  std::shared_ptr<TMarqueThread> Marque = std::make_shared<TMarqueThread>();
  ~TTenantMarque() { Marque->Termine = true; }
};
TTenantMarque& TenantCourant() {
  thread_local TTenantMarque tenant;
  return tenant;
}
}  // namespace

std::shared_ptr<TMarqueThread> MarqueThreadCourant() { return TenantCourant().Marque; }
}  // namespace ServiceOrvane

bool TObjetDeThread::EstThreadCourant() const {
  return FHandleThread.get() == ServiceOrvane::TenantCourant().Marque.get();
}

// ---- TStockageParThread ----

TConteneurThread& TStockageParThread::GetConteneur() {
  const ServiceOrvane::TMarqueThread* marque = ServiceOrvane::TenantCourant().Marque.get();
  std::lock_guard verrou(FVerrou);
  for (TObjetDeThread& e : FObjetsParThread)
    if (e.FHandleThread.get() == marque) return *e.FObjet;
  std::unique_ptr<TConteneurThread> conteneur = CreerDonnees();
  FObjetsParThread.emplace_back(ServiceOrvane::MarqueThreadCourant(), std::move(conteneur));
  return *FObjetsParThread.back().FObjet;
}

Integer TStockageParThread::NombreThreads() {
  std::lock_guard verrou(FVerrou);
  return static_cast<Integer>(FObjetsParThread.size());
}

void TStockageParThread::Nettoyer() {
  TConteneurs termines;
  {
    std::lock_guard verrou(FVerrou);
    for (TObjetDeThread& e : FObjetsParThread)
      if (e.EstThreadTermine()) termines.push_back(std::move(e.FObjet));
    if (termines.empty()) return;
    std::erase_if(FObjetsParThread, [](const TObjetDeThread& e) { return !e.FObjet; });
  }
  LibererDonneesThreadsTermines(std::move(termines));
}

void TStockageParThread::LibererDonneesThreadsTermines(TConteneurs AObjets) {
  for (auto& o : AObjets) LibererDonnees(std::move(o), false, true);
}

void TStockageParThread::BeforeDestruction() {
  // Taken out under the lock, released after it: an object freed with its list may come back
  // to the storage.
  std::vector<TObjetDeThread> entrees;
  {
    std::lock_guard verrou(FVerrou);
    entrees.swap(FObjetsParThread);
  }
  for (TObjetDeThread& e : entrees)
    LibererDonnees(std::move(e.FObjet), e.EstThreadCourant(), e.EstThreadTermine());
  TStockageDonnees::BeforeDestruction();
}

// ---- TStockageObjetsParThread ----

namespace ServiceOrvane {
namespace {
struct TConteneurObjets : TConteneurThread {
  explicit TConteneurObjets(bool APossede) : PossedeObjets(APossede) {}
  ~TConteneurObjets() override {
    if (PossedeObjets)
      for (TObject* o : Liste) TObject::Free(o);
  }
  TStockageObjetsParThread::TListeObjets Liste;
  bool PossedeObjets;
};

struct TConteneurInterfaces : TConteneurThread {
  TListeInterfaces Liste;
};
}  // namespace
}  // namespace ServiceOrvane

std::unique_ptr<TConteneurThread> TStockageObjetsParThread::CreerDonnees() {
  return std::make_unique<ServiceOrvane::TConteneurObjets>(FOwnsObjects);
}

TStockageObjetsParThread::TListeObjets& TStockageObjetsParThread::GetDonnees() {
  return static_cast<ServiceOrvane::TConteneurObjets&>(GetConteneur()).Liste;
}

void TStockageObjetsParThread::LibererDonnees(std::unique_ptr<TConteneurThread> AObjet,
                                              bool AThreadCourant, bool AThreadTermine) {
  auto* liste = static_cast<ServiceOrvane::TConteneurObjets*>(AObjet.get());
  // The objects of a running thread still belong to it.
  if (liste && !AThreadCourant && !AThreadTermine) liste->PossedeObjets = false;
  AObjet.reset();
}

void TStockageObjetsParThread::LibererDonneesThreadsTermines(TConteneurs AObjets) {
  if (FOwnsObjects) {
    TListeObjets& mienne = GetDonnees();
    for (auto& o : AObjets) {
      auto* liste = static_cast<ServiceOrvane::TConteneurObjets*>(o.get());
      for (TObject* objet : liste->Liste)
        if (std::find(mienne.begin(), mienne.end(), objet) == mienne.end()) mienne.push_back(objet);
      liste->PossedeObjets = false;
    }
  }
  AObjets.clear();
}

// ---- TStockageInterfacesParThread ----

std::unique_ptr<TConteneurThread> TStockageInterfacesParThread::CreerDonnees() {
  return std::make_unique<ServiceOrvane::TConteneurInterfaces>();
}

TListeInterfaces& TStockageInterfacesParThread::GetDonnees() {
  return static_cast<ServiceOrvane::TConteneurInterfaces&>(GetConteneur()).Liste;
}

// ---- Events ----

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
  if (FActif.exchange(AValeur) == AValeur) return;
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
    if (FStockage) FStockage->Nettoyer();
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

// ---- TServiceInterfaces ----

TServiceInterfaces::TServiceInterfaces(String ANom, TStockageInterfacesParThread* AStockage)
    : TServiceOrvane(std::move(ANom), nullptr) {
  if (AStockage) {
    DefinirStockage(AStockage);
  } else {
    FStockageUnique = Construire<TStockageInterfaces>(this);
    FStockage = FStockageUnique;
  }
}

TServiceInterfaces::TServiceInterfaces(String ANom, TStockageInterfaces* AStockage)
    : TServiceOrvane(std::move(ANom), AStockage), FStockageUnique(AStockage) {
  if (!AStockage) {
    FStockageUnique = Construire<TStockageInterfaces>(this);
    FStockage = FStockageUnique;
  }
}

void TServiceInterfaces::DefinirStockage(TStockageInterfacesParThread* AStockage) {
  if (FStockage && FStockage != AStockage && FStockage->Proprietaire() == this)
    TObject::Free(FStockage);
  FStockage = AStockage;
  FStockageParThread = AStockage;
  FStockageUnique = nullptr;
}

TListeInterfaces& TServiceInterfaces::Liste() {
  return FStockageParThread ? FStockageParThread->GetDonnees() : FStockageUnique->GetDonnees();
}

Integer TServiceInterfaces::Chercher(IInterface* AInterface) {
  if (!AInterface) return -1;
  const auto& liste = Liste();
  const auto it = std::find_if(liste.begin(), liste.end(), [&](const IPtr<IInterface>& i) {
    return MemeObjet(i.get(), AInterface);
  });
  return it == liste.end() ? -1 : static_cast<Integer>(it - liste.begin());
}

bool TServiceInterfaces::Ajouter(IInterface* AInterface) {
  if (!AInterface || Chercher(AInterface) >= 0) return false;
  Liste().push_back(IPtr<IInterface>(AInterface));
  return true;
}

bool TServiceInterfaces::Enlever(IInterface* AInterface) {
  const Integer position = Chercher(AInterface);
  if (position < 0) return false;
  auto& liste = Liste();
  // Released once out of the list: its destruction may come back here.
  const IPtr<IInterface> retire = liste[std::size_t(position)];
  liste.erase(liste.begin() + position);
  return true;
}

TListeInterfaces TServiceInterfaces::Interfaces() { return Liste(); }

// ---- TServicesApplication ----

namespace ServiceOrvane {
namespace {

struct TListesServices {
  // At position kind x 3 + priority.
  std::array<std::vector<IPtr<IServiceOrvane>>, 6> Listes;
  TIdentifiantBoucle TraitementInactif = 0;
};

std::mutex& VerrouServices() {
  static std::mutex verrou;
  return verrou;
}

std::unique_ptr<TListesServices>& ListesServices() {
  static std::unique_ptr<TListesServices> listes;
  return listes;
}

// Under the registry's lock.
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

// Under the registry's lock; the service taken out goes to ARetire, released by the caller
// once the lock is free (its destruction may come back here).
bool RetirerService(IServiceOrvane* AService, IPtr<IServiceOrvane>& ARetire) {
  auto& l = ListesServices();
  if (!l) return false;
  for (auto& liste : l->Listes) {
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const IPtr<IServiceOrvane>& s) {
      return MemeObjet(s.get(), AService);
    });
    if (it != liste.end()) {
      ARetire = *it;
      liste.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace
}  // namespace ServiceOrvane

bool TServicesApplication::Ajouter(IServiceOrvane* AService, TypeGenreService AGenre,
                                   bool AActiver, TypePriorite APriorite) {
  if (!AService) return false;
  const IPtr<IServiceOrvane> tenu(AService);
  IPtr<IServiceOrvane> retire;
  bool nouveau;
  {
    std::lock_guard verrou(ServiceOrvane::VerrouServices());
    nouveau = !ServiceOrvane::RetirerService(AService, retire);
    ServiceOrvane::CreerListes().Listes[AGenre * 3 + APriorite].push_back(tenu);
  }
  if (AActiver) AService->SetServiceActif(true);
  return nouveau;
}

bool TServicesApplication::Enlever(IServiceOrvane* AService) {
  IPtr<IServiceOrvane> retire;
  std::unique_lock verrou(ServiceOrvane::VerrouServices());
  const bool trouve = ServiceOrvane::RetirerService(AService, retire);
  verrou.unlock();
  return trouve;
}

void TServicesApplication::Invoquer(TypeGenreService AGenre) {
  for (Integer priorite = PS_1; priorite <= PS_3; ++priorite) {
    // A copy: a service may register or remove services while it runs.
    std::vector<IPtr<IServiceOrvane>> services;
    {
      std::lock_guard verrou(ServiceOrvane::VerrouServices());
      const auto& l = ServiceOrvane::ListesServices();
      if (!l) return;
      services = l->Listes[AGenre * 3 + priorite];
    }
    for (const auto& s : services) {
      if (!s->GetServiceActif()) continue;
      IPtr<IErreur> erreur;
      s->Invoquer(erreur);
    }
  }
}

void TServicesApplication::Arreter() {
  std::vector<IPtr<IServiceOrvane>> services;
  {
    std::lock_guard verrou(ServiceOrvane::VerrouServices());
    const auto& l = ServiceOrvane::ListesServices();
    if (!l) return;
    for (const auto& liste : l->Listes) services.insert(services.end(), liste.begin(), liste.end());
  }
  for (const auto& s : services) s->SetServiceActif(false);
}

void TServicesApplication::Finaliser() {
  std::unique_ptr<ServiceOrvane::TListesServices> l;
  {
    std::lock_guard verrou(ServiceOrvane::VerrouServices());
    l = std::move(ServiceOrvane::ListesServices());
  }
  if (!l) return;
  BoucleEvenements::RetirerTraitementInactif(l->TraitementInactif);
}

// ---- TSingletonService ----

void TSingletonService::Enregistrer(IServiceOrvane* AService,
                                    TServicesApplication::TypePriorite APriorite, bool AActiver) {
  TServicesApplication::Ajouter(AService, TServicesApplication::S_Defaut, AActiver, APriorite);
}

void TSingletonService::Desenregistrer(IServiceOrvane* AService) {
  TServicesApplication::Enlever(AService);
}

}  // namespace ql
