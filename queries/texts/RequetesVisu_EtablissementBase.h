// The name of the establishment behind a base-establishment record.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiEtablissement;
class TXiEtablissementBase;
class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesVisuEtablissement;

class TRequetesVisuEtablissementBase : public TRequetesVisu {
  QL_CLASS(TRequetesVisuEtablissementBase, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuEtablissementBase(TXiEtablissementBase* AEtablissementsBase, TXiEtablissement* AEtablissements,
                                 TRequetesEtablissement* ARequetesEtablissement,
                                 TRequetesEtablissementBase* ARequetesEtablissementBase,
                                 TRequetesVisuEtablissement* AVisuEtablissement)
      : FEtablissementsBase(AEtablissementsBase),
        FEtablissements(AEtablissements),
        FRequetesEtablissement(ARequetesEtablissement),
        FRequetesEtablissementBase(ARequetesEtablissementBase),
        FVisuEtablissement(AVisuEtablissement) {}

  // Empty for 0 or a record that designates no establishment.
  String StrNomEtablissementDeLaBase(Cardinal AEtablissementBase) const;

 private:
  TXiEtablissementBase* FEtablissementsBase;
  TXiEtablissement* FEtablissements;
  TRequetesEtablissement* FRequetesEtablissement;
  TRequetesEtablissementBase* FRequetesEtablissementBase;
  TRequetesVisuEtablissement* FVisuEtablissement;
};

}  // namespace ql
