// The contact parameters: the dialling prefix given to the mobile number of new contact details.
#pragma once

#include "foundation/values/ParametresBase.h"

namespace ql {

class TParametresContact : public TParametresBase {
  QL_CLASS(TParametresContact, TParametresBase)

 public:
  // The distribution country's prefix.
  void InitialiserParDefaut() override;
  // Order 0 sets the prefix from its unnamed value; other orders are ignored.
  void AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& AParametres) override;

  const String& GetIndicatifTelephonique() const { return FIndicatifTelephonique; }
  // Records order 0 with the text as its unnamed value.
  void SetIndicatifTelephonique(const String& AIndicatif);

 private:
  String FIndicatifTelephonique;
};

}  // namespace ql
