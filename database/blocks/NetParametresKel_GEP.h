// The block "PGEP": ConformiteMEFSDepuisGEP, NumeroServiceGEPAGenerer,
// BaseCreeeAPartirDePROECO, VersionImportGEP.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresGEP;

class TNetParametresGEP : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresGEP, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"PGEP";
  TNetParametresGEP(TNetBase* base, TParametresGEP* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresGEP* FJeu;
};

}  // namespace ql
