// The instantiator of the product's school bases: creates a school base's tables object and its
// base object for a base number, and gives every base it opens or creates the registry of its
// local services. The instantiators of the editions and of the auxiliary bases derive from it
// and make their own base objects; the registry step is theirs too.
#pragma once

#include "engine/base/InstanciateurBase.h"
#include "engine/journal/Interlocuteur.h"

namespace ql {

class TInstanciateurBaseVer : public TCustomInstanciateurBase {
  QL_CLASS(TInstanciateurBaseVer, TCustomInstanciateurBase)

 public:
  // Freed by its last release; the registry, when given, receives the published base.
  explicit TInstanciateurBaseVer(bool avecServices = true, IPtr<IInterlocuteur> registre = nullptr);

  // A TBaseXiVer of that number and the product's base object over it (parameter file of the
  // family, this instantiator as its steps).
  void Instancier(Integer numeroBase, TBaseXi*& tables, TNetBase*& base) override;
  // The base's registry of local services (see InstanciateurBaseVer::InstallerServicesLocaux).
  void EtapeOuverture(TNetBase* base) override;
  // The formats of a school base file.
  IPtr<IInterface> GetGestionnaireFichier() override;
  IPtr<IInterlocuteur> GetRegistre() override { return FRegistre; }

 private:
  IPtr<IInterlocuteur> FRegistre;
};

namespace InstanciateurBaseVer {
// Makes the registry of the base's local services over its school tables (every service of the
// base, TProxiesServicesLocauxVer) and gives it to the base, which owns it and frees the one it
// had. Nothing for a base without school tables, and nothing for a copy of another base: a copy
// keeps its source's number and its services would take the source's rollback folder.
void InstallerServicesLocaux(TNetBase* ABase);
}  // namespace InstanciateurBaseVer

}  // namespace ql
