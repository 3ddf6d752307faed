// The login and password texts of an internship tutor's records.
#pragma once

#include "queries/data/Requetes_AuthentifiantMaitreDeStage.h"
#include "queries/texts/RequetesVisu_Authentifiant.h"

namespace ql {

class TRequetesVisuAuthentifiantMaitreDeStage : public TRequetesVisuAuthentifiantDePersonne {
  QL_CLASS(TRequetesVisuAuthentifiantMaitreDeStage, TRequetesVisuAuthentifiantDePersonne)

 public:
  explicit TRequetesVisuAuthentifiantMaitreDeStage(TRequetesAuthentifiantMaitreDeStage* ARequetes)
      : TRequetesVisuAuthentifiantDePersonne(ARequetes) {}
};

}  // namespace ql
