// The functions of company people and the filling of an internship session.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TRequetesStage;
class TXiEntreprise;
class TXiFonctionEntreprise;
class TXiMaitreDeStage;
class TXiSessionDeStage;
class TXiStage;

class TRequetesVisuStage : public TRequetesVisu {
  QL_CLASS(TRequetesVisuStage, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuStage(TRequetesStage* ARequetesStage, TXiEntreprise* AEntreprises, TXiFonctionEntreprise* AFonctions,
                     TXiMaitreDeStage* AMaitres, TXiSessionDeStage* ASessions, TXiStage* AStages)
      : FRequetesStage(ARequetesStage),
        FEntreprises(AEntreprises),
        FFonctions(AFonctions),
        FMaitres(AMaitres),
        FSessions(ASessions),
        FStages(AStages) {}

  String StrFonctionEntreprise(Cardinal AFonction) const;
  String StrFonctionResponsableEntreprise(Cardinal AEntreprise) const;
  String StrFonctionMaitreDeStage(Cardinal AMaitre) const;
  // "internships/pupils concerned" ("12/25"); empty when no pupil is concerned.
  String StrRemplissageSessionDeStage(Cardinal ASession) const;

 private:
  TRequetesStage* FRequetesStage;
  TXiEntreprise* FEntreprises;
  TXiFonctionEntreprise* FFonctions;
  TXiMaitreDeStage* FMaitres;
  TXiSessionDeStage* FSessions;
  TXiStage* FStages;
};

}  // namespace ql
