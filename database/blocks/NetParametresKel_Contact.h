// The block "CTCT" of the parameter file: the telephone prefix.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresContact;

class TNetParametresContact : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresContact, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"CTCT";
  TNetParametresContact(TNetBase* base, TParametresContact* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresContact* FJeu;
};

}  // namespace ql
