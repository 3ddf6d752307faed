// Test doubles shared by the parameter-set tests of the school tables: a persistence that keeps
// every recorded order as a dictionary (so that it can be replayed into another set) and a
// publisher that keeps every notification's path.
#pragma once

#include <vector>

#include "foundation/values/DictionnaireParametres.h"
#include "foundation/values/ParametresBase.h"

namespace ql::ParametresEssai {

class TPersistanceEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
 public:
  struct Ordre {
    Integer Id = 0;
    std::vector<String> Noms;  // in the order the setter gave them
    Possede<TDictionnaireParametres> Valeurs{};
    // Orders compare by identifier and names.
    bool operator==(const Ordre& o) const { return Id == o.Id && Noms == o.Noms; }
  };

  TPersistanceEssai() : TObjetInterfacable(false) {}
  void DebuterModification() override { ++Debuts; }
  void EnregistrerModification(Integer AIdentifiant, const TableauParametres& AParametres, bool) override {
    Ordre o{AIdentifiant, {}, CreerPossede<TDictionnaireParametres>()};
    for (const IPtr<ICustomParametre>& p : AParametres) {
      o.Noms.push_back(p->GetNom());
      o.Valeurs->AddOrSetValue(p->GetNom(), p.get());
    }
    Ordres.push_back(std::move(o));
    Derniers = AParametres;
  }
  bool EnregistrementInutile() override { return Rejeu; }

  // Identifiers of the recorded orders, in order.
  std::vector<Integer> Identifiants() const {
    std::vector<Integer> ids;
    for (const Ordre& o : Ordres) ids.push_back(o.Id);
    return ids;
  }
  // Applies every recorded order to ACible with orders suppressed (as a base replays its journal).
  template <typename P>
  void Rejouer(P& ACible) const {
    for (const Ordre& o : Ordres) ACible.AppliquerParametre(o.Id, *o.Valeurs);
  }
  void Vider() {
    Ordres.clear();
    Debuts = 0;
  }

  Integer Debuts = 0;
  bool Rejeu = false;
  std::vector<Ordre> Ordres;
  TableauParametres Derniers;  // the values of the last order
};

class TPublisherEssai : public TPublisherParametresBase {
 public:
  TPublisherEssai() { AbonnerATout(TypeCallbackNotification(this, &TPublisherEssai::Recevoir)); }
  void Recevoir(TPublisher*, TypeCheminEvenement AChemin, void*) { Chemins.emplace_back(AChemin.begin(), AChemin.end()); }
  // The last part of each path (the parameter's name, or the operation when it has none).
  std::vector<String> Derniers() const {
    std::vector<String> r;
    for (const TypeChemin& c : Chemins) r.push_back(c.empty() ? String() : c.back());
    return r;
  }
  std::vector<TypeChemin> Chemins;
};

// A parameter set attached to a recording persistence and publisher.
template <typename P>
struct BancParametres {
  Possede<TPersistanceEssai> Persistance = CreerPossede<TPersistanceEssai>();
  TPublisherEssai Publisher;
  Possede<P> Parametres;

  template <typename... A>
  explicit BancParametres(A&&... AArguments) : Parametres(CreerPossede<P>(static_cast<A&&>(AArguments)...)) {
    Parametres->SetPersistance(Persistance.get());
    Parametres->SetPublisher(&Publisher);
  }
  ~BancParametres() { Parametres->SetPersistance(nullptr); }
  P* operator->() const { return Parametres.get(); }
};

}  // namespace ql::ParametresEssai
