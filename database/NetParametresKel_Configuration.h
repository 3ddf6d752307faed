// The block "PCF" of the parameter file (current layout; a base before data version 21 has no
// B2I, ECTS and diploma-update flags).
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresConfiguration;

class TNetParametresConfiguration : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresConfiguration, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"PCF";
  TNetParametresConfiguration(TNetBase* base, TParametresConfiguration* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresConfiguration* FJeu;
};

}  // namespace ql
