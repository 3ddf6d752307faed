// The login and password texts of an internship tutor's records.
#pragma once

#include "queries/texts/RequetesVisu_Authentifiant.h"

namespace ql {

class TRequetesAuthentifiantMaitreDeStage;

class TRequetesVisuAuthentifiantMaitreDeStage : public TRequetesVisuAuthentifiant {
  QL_CLASS(TRequetesVisuAuthentifiantMaitreDeStage, TRequetesVisuAuthentifiant)

 public:
  explicit TRequetesVisuAuthentifiantMaitreDeStage(TRequetesAuthentifiantMaitreDeStage* ARequetes) : FRequetes(ARequetes) {}

  // Kind 0 login (or "*****" when not shown), kind 0 password, kind 1 and kind 2 logins.
  String StrLoginDe(Cardinal APersonne, bool AAffiche);
  String StrMotDePasseDe(Cardinal APersonne);
  String StrLoginENTDe(Cardinal APersonne);
  String StrLoginCASDe(Cardinal APersonne);

 private:
  TRequetesAuthentifiantMaitreDeStage* FRequetes;
};

}  // namespace ql
