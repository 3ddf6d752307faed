// The peer that runs orders in this process, registered under number 1.
#pragma once

#include "engine/journal/ComportementCS.h"
#include "engine/journal/Interlocuteur.h"

namespace ql {

class TListeProxiesServicesInvocables;

class TInterlocuteurLocal : public TInterlocuteur, public virtual IComportementSynchrone {
  QL_CLASS(TInterlocuteurLocal, TInterlocuteur)

 public:
  // The proxies registry is not owned.
  TInterlocuteurLocal(Integer ANumero, TListeProxiesServicesInvocables* AProxies);

  TListeProxiesServicesInvocables* Proxies() const { return FProxies; }
  // Runs the order at once in the calling thread and gives its result back.
  void TraiterSynchrone(TObject* AOrdre, IInterface* AArgument, IPtr<IResultat>& AResultat) override;

 private:
  TListeProxiesServicesInvocables* FProxies;
};

IPtr<IInterlocuteur> CreerInterlocuteurLocal(Integer ANumero,
                                             TListeProxiesServicesInvocables* AProxies);

}  // namespace ql
