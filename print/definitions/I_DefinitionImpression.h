// The print-definition service: the one object through which the program reaches printing
// without knowing the print dialogs (special prints by name, the option set of each dialog, the
// common print options, whether a printer exists).
#pragma once

#include <vector>

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TObject;
class TOptionsImpressionCommun;
class TProprietes;

struct IDefinitionImpression : virtual IInterface {
  QL_INTERFACE(IDefinitionImpression, "{21DC3C27-800B-4C83-B8F7-6B8CA58AEEC0}")
  virtual String ComposerAdresse(const std::vector<String>& AIdentifiants) = 0;
  virtual std::vector<String> ScinderAdresse(const String& AAdresse) = 0;
  virtual bool PeutImprimerAffichageCourant() = 0;
  virtual bool ImprimerAffichageCourant() = 0;
  virtual bool DeclarerCle(const String& ACle) = 0;
  virtual bool Imprimer(const std::vector<String>& AIdentifiants, TObject* AAppelant) = 0;
  virtual bool ImprimerSpecial(const String& ANom, TObject* AAppelant) = 0;
  virtual void ReinitialiserOptions() = 0;
  // The option set of a declared key, kept by the service (nil for an unknown key); for an empty
  // key a new tree owned by the caller, holding a copy of every set.
  virtual TProprietes* GetProprietes(const String& ACle) = 0;
  virtual bool ImprimanteDisponible() = 0;
  virtual TOptionsImpressionCommun& GetOptionsCommunes() = 0;
};

}  // namespace ql
