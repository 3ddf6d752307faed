// The product family's print-definition service: printing is always allowed.
#pragma once

#include "print/definitions/I_DefinitionImpressionKel.h"
#include "print/definitions/ImplDefinitionImpression.h"

namespace ql {

class TDefinitionImpressionKel : public TDefinitionImpression, public virtual IDefinitionImpressionKel {
  QL_CLASS(TDefinitionImpressionKel, TDefinitionImpression)

 public:
  bool ImpressionAutorisee() override { return true; }
  // The base's answer when printing is allowed, else false.
  bool Imprimer(const std::vector<String>& AIdentifiants, TObject* AAppelant) override;
};

}  // namespace ql
