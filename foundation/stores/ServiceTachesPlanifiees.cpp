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

namespace {
struct TInstanceTaches {
  Possede<TStockageTachesPlanifieesParThread> Stockage;
  IPtr<IServiceObjets> Service;
  TServiceTachesPlanifiees* Objet = nullptr;
};
TInstanceTaches& InstanceServiceTachesPlanifiees() {
  static TInstanceTaches instance;
  return instance;
}
}  // namespace

TServiceTachesPlanifiees* TSingletonTachesPlanifiees::GetService(bool ACreer) {
  auto& i = InstanceServiceTachesPlanifiees();
  if (!i.Objet && ACreer) {
    i.Stockage = CreerPossede<TStockageTachesPlanifieesParThread>(nullptr);
    i.Objet = Construire<TServiceTachesPlanifiees>(u"TSingletonTachesPlanifiees", i.Stockage.get());
    i.Service = i.Objet;
    Enregistrer(i.Service.get(), TServicesApplication::PS_2, true);
    // After the registry of services: finalised before it.
    InscrireFinalisation<TSingletonTachesPlanifiees>();
  }
  return i.Objet;
}

bool TSingletonTachesPlanifiees::Ajouter(TObject* AObjet) {
  return GetService(true)->Ajouter(AObjet);
}

bool TSingletonTachesPlanifiees::Enlever(TObject* AObjet) {
  TServiceTachesPlanifiees* s = GetService(false);
  return s && s->Enlever(AObjet);
}

Integer TSingletonTachesPlanifiees::Chercher(TObject* AObjet) {
  TServiceTachesPlanifiees* s = GetService(false);
  return s ? s->Chercher(AObjet) : -1;
}

void TSingletonTachesPlanifiees::Finaliser() {
  auto& i = InstanceServiceTachesPlanifiees();
  if (!i.Objet) return;
  Desenregistrer(i.Service.get());
  i.Objet = nullptr;
  i.Service = nullptr;
  i.Stockage.reset();
}

}  // namespace ql
