// The school-leaving statistics parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresDEP.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresDEP : public TServiceKelvra, public IServiceParametresDEP {
  QL_CLASS(TServiceParametresDEP, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierSeuilDEP(Double AValeurSeuilDEP) override;
  void ModifierNbDemiJourneesOuvrees(Integer AValeur) override;
  void ModifierJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;
};

}  // namespace ql
