// The block "STAT": CompterTrousAutourDPProf, CompterTrousAutourDPClasse.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresStatistiques;

class TNetParametresStatistiques : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresStatistiques, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"STAT";
  TNetParametresStatistiques(TNetBase* base, TParametresStatistiques* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresStatistiques* FJeu;
};

}  // namespace ql
