#include "foundation/stores/ServiceTachesPlanifiees.h"

#include <atomic>

#include "foundation/values/Erreur.h"
#include "foundation/stores/TachePlanifiee.h"

namespace ql {

namespace {
ITachePlanifiee* CommeTache(TObject* AObjet) { return dynamic_cast<ITachePlanifiee*>(AObjet); }
}  // namespace

// ---- TServiceTachesPlanifiees ----

bool TServiceTachesPlanifiees::Ajouter(TObject* AObjet) {
  return CommeTache(AObjet) && TServiceObjets::Ajouter(AObjet);
}

bool TServiceTachesPlanifiees::Enlever(TObject* AObjet) {
  return CommeTache(AObjet) && TServiceObjets::Enlever(AObjet);
}

void TServiceTachesPlanifiees::Executer(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  IPtr<IResultat> erreurs;
  const auto ajouter = [&](IErreur* e) {
    if (e) e->AjouterAuResultat(erreurs, u"Erreur de TServiceTachesPlanifiees");
  };
  // A copy: a task may come or go while another runs. One that has gone is skipped.
  const TStockageObjetsParThread::TListeObjets objets = Objets();
  for (TObject* objet : objets) {
    if (Chercher(objet) < 0) continue;
    ITachePlanifiee* tache = CommeTache(objet);
    if (!tache) {
      const IPtr<IErreur> e(Construire<TErreur>(u"Tâche n'implémentant pas ITachePlanifiee"));
      ajouter(e.get());
      continue;
    }
    const IPtr<ITachePlanifiee> tenue(tache);
    IPtr<IErreur> erreur;
    tenue->ExecuterSiNecessaire(erreur);
    ajouter(erreur.get());
  }
  if (erreurs) AErreur = QueryAs<IErreur>(erreurs);
}

// ---- TStockageTachesPlanifieesParThread ----

namespace {
std::uint64_t NouvelleGeneration() {
  static std::atomic<std::uint64_t> derniere{0};
  return ++derniere;
}
}  // namespace

TStockageTachesPlanifieesParThread::TStockageTachesPlanifieesParThread(TObject* AProprietaire)
    : TStockageObjetsParThread(AProprietaire), FGeneration(NouvelleGeneration()) {}

TStockageObjetsParThread::TListeObjets& TStockageTachesPlanifieesParThread::GetDonnees() {
  thread_local std::uint64_t generation = 0;
  thread_local TListeObjets* liste = nullptr;
  if (generation != FGeneration || !liste) {
    liste = &TStockageObjetsParThread::GetDonnees();
    generation = FGeneration;
  }
  return *liste;
}

// ---- TSingletonTachesPlanifiees ----

TServiceTachesPlanifiees::TServiceTachesPlanifiees(String ANom)
    : TServiceObjets(std::move(ANom), nullptr) {
  FStockage = Construire<TStockageTachesPlanifieesParThread>(this);
}

namespace ServiceTachesPlanifiees {
namespace {
TInstanceService<TServiceTachesPlanifiees>& Instance() {
  static TInstanceService<TServiceTachesPlanifiees> instance;
  return instance;
}
}  // namespace
}  // namespace ServiceTachesPlanifiees

TServiceTachesPlanifiees* TSingletonTachesPlanifiees::GetService(bool ACreer) {
  return ServiceTachesPlanifiees::Instance().Obtenir(
      ACreer,
      [] {
        InscrireFinalisation<TSingletonTachesPlanifiees>();
        return Construire<TServiceTachesPlanifiees>(u"TSingletonTachesPlanifiees");
      },
      TServicesApplication::PS_2, true);
}

void TSingletonTachesPlanifiees::Finaliser() { ServiceTachesPlanifiees::Instance().Liberer(); }

}  // namespace ql
