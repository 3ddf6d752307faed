// The block "PTA" of the parameter file: the exports, the timetable product's backups and
// archivings (both kinds), the base's backup and archiving, the platform exports, the timetable
// import and the identity-service export. Bases before data version 16 (raw export records) are
// not read by this block.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresTachesAuto;

class TNetParametresTachesAuto : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresTachesAuto, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"PTA";
  TNetParametresTachesAuto(TNetBase* base, TParametresTachesAuto* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  TParametresTachesAuto* FJeu;
};

}  // namespace ql
