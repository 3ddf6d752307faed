// The block "LIBL" of the parameter file: week labels, the time and visibility of every hour
// label (their texts are rebuilt from the times) and the sequence labels. Bases of the product
// before data version 20 hold the hour labels as fixed records.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresLibelle;

class TNetParametresLibelle : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresLibelle, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"LIBL";
  TNetParametresLibelle(TNetBase* base, TParametresLibelle* parametres);
  void Lire(IFormatter* lecteur) override;
  void Ecrire(IFormatter* ecrivain) override;

 private:
  // The fixed hour records of older bases (24 or 32 bytes each) over a set reset to defaults.
  void LireEnregistrementsAnciens(IFormatter* lecteur, Integer taille);

  TParametresLibelle* FJeu;
};

}  // namespace ql
