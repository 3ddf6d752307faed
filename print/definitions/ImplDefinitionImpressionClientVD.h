// The program's own print-definition service: the property keys of its print dialogs and the
// special prints it starts by name; registered at start-up under both print-definition
// interfaces.
#pragma once

#include "print/definitions/ImplDefinitionImpressionKel.h"

namespace ql {

class TDefinitionImpressionClient : public TDefinitionImpressionKel {
  QL_CLASS(TDefinitionImpressionClient, TDefinitionImpressionKel)

 public:
  // "InfosCreationService" and "ImpressionCompteur" need a printer; any other name answers false.
  bool ImprimerSpecial(const String& ANom, TObject* AAppelant) override;

 protected:
  void DeclarerCles() override;
};

namespace ImplDefinitionImpressionClientVD {
// Registers one service in the extension registry under both interfaces; removes it.
void Initialiser();
void Finaliser();
}  // namespace ImplDefinitionImpressionClientVD

}  // namespace ql
