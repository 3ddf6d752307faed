// The block "NOT" of the parameter file: the grading defaults; from data version 12 the
// appreciation sizes (each between section marks), from 21 three display flags.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresNotation;

class TNetParametresNotation : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresNotation, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"NOT";
  TNetParametresNotation(TNetBase* base, TParametresNotation* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresNotation* FJeu;
};

}  // namespace ql
