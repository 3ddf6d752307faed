// The block "MON": the flag, the two passwords as stored (28 bytes each), the rights of both
// consultation modes, canary, the two extended records. Bases of the product before data
// version 20 hold the older layout (passwords and rights as raw records, no extended records).
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresMonoposte;
struct TypeDroitsEtendusModeConsultation;

class TNetParametresMonoposte : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresMonoposte, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"MON";
  TNetParametresMonoposte(TNetBase* base, TParametresMonoposte* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

  // One rights record (mode 0 or 1) in the block's fields, and the 24-byte form of the older
  // layouts; another index raises "Le Numero du mode n'existe pas".
  void LireDroits(IFormatter* lecteur, Integer mode);
  void EcrireDroits(IFormatter* ecrivain, Integer mode);
  void LireDroitsAnciens(IFormatter* lecteur, Integer mode);
  // The oldest layout: per mode (1, then 2), its password in the 16-byte form of older records
  // (a length byte and the scrambled text), then its 24-byte rights.
  void LireMotsDePasseEtDroits16(IFormatter* lecteur);
  // One extended record in the block's fields (also in the properties block of older bases of
  // the timetabling product).
  static TypeDroitsEtendusModeConsultation LireDroitsEtendus(IFormatter* lecteur);

 private:
  TParametresMonoposte* FJeu;
};

}  // namespace ql
