// The block "EXP": OptionExportMMNonCalculees (a cardinal), OptionExportMMFacultative.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresExportNotanet;

class TNetParametresExportNotanet : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresExportNotanet, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"EXP";
  TNetParametresExportNotanet(TNetBase* base, TParametresExportNotanet* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresExportNotanet* FJeu;
};

}  // namespace ql
