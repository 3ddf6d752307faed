// The block "PID": each picture as a Cardinal byte count then its stream (0: no picture).
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresIdentite;

class TNetParametresIdentite : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresIdentite, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"PID";
  TNetParametresIdentite(TNetBase* base, TParametresIdentite* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresIdentite* FJeu;
};

}  // namespace ql
