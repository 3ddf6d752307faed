#include "app/display/InterlocuteurLocal.h"

#include "engine/journal/OrdreReseau.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

TInterlocuteurLocal::TInterlocuteurLocal(Integer ANumero, TListeProxiesServicesInvocables* AProxies)
    : TInterlocuteur(ANumero, TComportementLocal::ClassInfo()), FProxies(AProxies) {}

void TInterlocuteurLocal::TraiterSynchrone(TObject* AOrdre, IInterface* AArgument,
                                           IPtr<IResultat>& AResultat) {
  auto* ordre = dynamic_cast<TOrdreReseau*>(AOrdre);
  if (!ordre) throw EInvalidCast(STranstypageIncorrect);
  ordre->TraiterLocalement(AResultat);
}

IPtr<IInterlocuteur> CreerInterlocuteurLocal(Integer ANumero,
                                             TListeProxiesServicesInvocables* AProxies) {
  return IPtr<IInterlocuteur>(Construire<TInterlocuteurLocal>(ANumero, AProxies));
}

}  // namespace ql
