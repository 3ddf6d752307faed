#include "engine/base/ServiceVerifiables.h"

#include <algorithm>

#include "foundation/core/DictionnaireExtensions.h"

namespace ql {

// ---- TStockageVerifiablesParThread ----

namespace {

std::atomic<std::uint64_t> ProchainNumeroSerie{1};

struct TCacheThread {
  std::uint64_t NumeroSerie = 0;
  TStockageInterfacesParThread::TListeInterfaces* Liste = nullptr;
};
thread_local TCacheThread CacheThread;

}  // namespace

TStockageVerifiablesParThread::TStockageVerifiablesParThread(TObject* AProprietaire)
    : TStockageInterfacesParThread(AProprietaire), FNumeroSerie(ProchainNumeroSerie++) {}

void TStockageVerifiablesParThread::BeforeDestruction() {
  FDestructionCommencee = true;
  TStockageInterfacesParThread::BeforeDestruction();
}

TStockageInterfacesParThread::TListeInterfaces& TStockageVerifiablesParThread::GetDonnees() {
  if (FDestructionCommencee) return TStockageInterfacesParThread::GetDonnees();
  if (CacheThread.NumeroSerie != FNumeroSerie || !CacheThread.Liste) {
    CacheThread.Liste = &TStockageInterfacesParThread::GetDonnees();
    CacheThread.NumeroSerie = FNumeroSerie;
  }
  return *CacheThread.Liste;
}

// ---- TServiceVerifiables ----

TServiceVerifiables::TServiceVerifiables(String ANom)
    : TServiceInterfaces(std::move(ANom)) {
  DefinirStockage(Construire<TStockageVerifiablesParThread>(this));
}

void TServiceVerifiables::Verifier(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  IPtr<IResultat> collecte;
  // A copy: an object may leave the service while it verifies itself.
  for (const IPtr<IInterface>& i : Interfaces()) {
    const IPtr<IVerifiable> verifiable = QueryAs<IVerifiable>(i.get());
    if (!verifiable) continue;
    IPtr<IErreur> erreur;
    verifiable->Verifier(TypeOptionsVerification{}, erreur);
    if (erreur) erreur->AjouterAuResultat(collecte, u"TServiceVerifiables.Verifier");
  }
  if (!collecte) return;
  AErreur = QueryAs<IErreur>(collecte.get());
  SignalerErreur(AErreur.get());
}

bool TServiceVerifiables::Ajouter(IInterface* AInterface) {
  if (!QueryAs<IVerifiable>(AInterface)) return false;
  return TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(IInterface* AInterface) {
  if (!QueryAs<IVerifiable>(AInterface)) return false;
  return TServiceInterfaces::Enlever(AInterface);
}

void TServiceVerifiables::SignalerErreur(IErreur* AErreur) {
  ServiceVerifiables::EvenementErreurVerification(ServiceVerifiables::GestionnaireEvenements()).Invoquer(AErreur);
}

// ---- TSingletonVerifiables ----

namespace {

std::mutex VerrouSingleton;
IPtr<IServiceOrvane> ServiceUnique;
TServiceVerifiables* ServiceObjet = nullptr;

}  // namespace

void TSingletonVerifiables::Initialiser() {
  std::lock_guard verrou(VerrouSingleton);
  if (ServiceUnique) return;
  auto* service = Construire<TServiceVerifiables>(u"TSingletonVerifiables");
  ServiceUnique = service;
  ServiceObjet = service;
  Enregistrer(service, TServicesApplication::PS_1, false);
  InscrireFinalisation<TSingletonVerifiables>();
}

void TSingletonVerifiables::Finaliser() {
  IPtr<IServiceOrvane> service;
  {
    std::lock_guard verrou(VerrouSingleton);
    service = std::move(ServiceUnique);
    ServiceUnique = nullptr;
    ServiceObjet = nullptr;
  }
  if (!service) return;
  Desenregistrer(service.get());
}

void TSingletonVerifiables::GetService(IPtr<IServiceOrvane>& AService) {
  Initialiser();
  std::lock_guard verrou(VerrouSingleton);
  AService = ServiceUnique;
}

TServiceVerifiables* TSingletonVerifiables::Service() {
  Initialiser();
  std::lock_guard verrou(VerrouSingleton);
  return ServiceObjet;
}

void TSingletonVerifiables::SetServiceActif(bool AActif) {
  IPtr<IServiceOrvane> service;
  GetService(service);
  service->SetServiceActif(AActif);
}

bool TSingletonVerifiables::GetServiceActif() {
  IPtr<IServiceOrvane> service;
  GetService(service);
  return service->GetServiceActif();
}

// ---- unit routines ----

namespace ServiceVerifiables {

namespace {
TMulticastEventsManager* GestionnaireInstalle = nullptr;
}  // namespace

TMulticastEventsManager& GestionnaireEvenements() {
  static TMulticastEventsManager gestionnaire;
  return GestionnaireInstalle ? *GestionnaireInstalle : gestionnaire;
}

void DefinirGestionnaireEvenements(TMulticastEventsManager* AGestionnaire) { GestionnaireInstalle = AGestionnaire; }

TMulticastEvent<TErreurVerificationEvent>& EvenementErreurVerification(TMulticastEventsManager& AGestionnaire) {
  return AGestionnaire.Event<TErreurVerificationEvent>();
}

void GetJournauxEvenements(IPtr<IJournauxEvenements>& AJournaux) {
  AJournaux = TSingletonDictionnaireExtensions::Extension<IJournauxEvenements>();
}

}  // namespace ServiceVerifiables

}  // namespace ql
