// The block "PID": each picture as a Cardinal byte count then its stream (0: no picture): the
// signature, the deputy's signature, the stamp. Bases before 20 hold the establishment's older
// header first (read; the header service that would create it is not there yet, which counts as
// its failure, ignored), and no signature for a base of the timetabling product; the two other
// pictures exist from 21.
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

  // The older header of the establishment, field by field; a product base before 12 carries the
  // contact set's telephone prefix in it.
  void LireEnteteAncienne(IFormatter* lecteur);

 private:
  void LireImage(IFormatter* lecteur, Integer image);

  TParametresIdentite* FJeu;
};

}  // namespace ql
