// The print-definition mechanism: the declared property keys and their option sets, the common
// print options, addresses of identifiers and the printer check.
#pragma once

#include <utility>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"
#include "print/definitions/I_DefinitionImpression.h"

namespace ql {

class TDefinitionImpression : public TObjetInterfacable, public virtual IDefinitionImpression {
  QL_CLASS(TDefinitionImpression, TObjetInterfacable)

 public:
  TDefinitionImpression();
  ~TDefinitionImpression() override;
  void AfterConstruction() override;

  String ComposerAdresse(const std::vector<String>& AIdentifiants) override;
  std::vector<String> ScinderAdresse(const String& AAdresse) override;
  bool PeutImprimerAffichageCourant() override { return false; }
  bool ImprimerAffichageCourant() override { return false; }
  bool DeclarerCle(const String& ACle) override;
  bool Imprimer(const std::vector<String>& AIdentifiants, TObject* AAppelant) override;
  bool ImprimerSpecial(const String& ANom, TObject* AAppelant) override { return false; }
  void ReinitialiserOptions() override;
  TProprietes* GetProprietes(const String& ACle) override;
  bool ImprimanteDisponible() override;
  TOptionsImpressionCommun& GetOptionsCommunes() override { return *FOptionsCommunes; }

 protected:
  virtual void DeclarerCles() {}
  virtual TOptionsImpressionCommun* CreerOptionsCommunes();

 private:
  // Keys in declaration order, each with its option set once needed.
  std::vector<std::pair<String, Possede<TProprietes>>> FProprietes;
  Possede<TOptionsImpressionCommun> FOptionsCommunes;
};

}  // namespace ql
