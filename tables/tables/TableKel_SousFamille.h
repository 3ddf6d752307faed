// Sub-families of a family; a name is unique within its family.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiFamille;

struct TypeSousFamille {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroFamille = 0;
};
QL_RECORD(TypeSousFamille, Ident, Nom, NumeroFamille)

class TXiSousFamille_Base : public TXiClientServeur<TypeSousFamille> {
  QL_CLASS(TXiSousFamille_Base, TXiClientServeur<TypeSousFamille>)

 public:
  explicit TXiSousFamille_Base(TXiFamille* AFamilles);
  void DeclarerReferences() override;

 protected:
  TXiFamille* FFamilles;
  TIndexComparaison<TypeSousFamille>* IndexFamilleNom;  // U (NumeroFamille, Nom)
};

class TXiSousFamille : public TXiSousFamille_Base {
  QL_CLASS(TXiSousFamille, TXiSousFamille_Base)

 public:
  using TXiSousFamille_Base::TXiSousFamille_Base;

  // By name.
  std::vector<Cardinal> ListeParFamille(Cardinal AFamille);
  // 0 when the sub-family does not exist.
  Cardinal NumeroFamilleDeSousFamille(Cardinal ASousFamille) const;
};

}  // namespace ql
