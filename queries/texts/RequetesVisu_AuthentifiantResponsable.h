// The login and password texts of a guardian's records.
#pragma once

#include "queries/data/Requetes_AuthentifiantResponsable.h"
#include "queries/texts/RequetesVisu_Authentifiant.h"

namespace ql {

class TRequetesVisuAuthentifiantResponsable : public TRequetesVisuAuthentifiantDePersonne {
  QL_CLASS(TRequetesVisuAuthentifiantResponsable, TRequetesVisuAuthentifiantDePersonne)

 public:
  explicit TRequetesVisuAuthentifiantResponsable(TRequetesAuthentifiantResponsable* ARequetes)
      : TRequetesVisuAuthentifiantDePersonne(ARequetes) {}
};

}  // namespace ql
