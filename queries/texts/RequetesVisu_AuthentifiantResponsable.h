// The login and password texts of a guardian's records.
#pragma once

#include "queries/texts/RequetesVisu_Authentifiant.h"

namespace ql {

class TRequetesAuthentifiantResponsable;

class TRequetesVisuAuthentifiantResponsable : public TRequetesVisuAuthentifiant {
  QL_CLASS(TRequetesVisuAuthentifiantResponsable, TRequetesVisuAuthentifiant)

 public:
  explicit TRequetesVisuAuthentifiantResponsable(TRequetesAuthentifiantResponsable* ARequetes) : FRequetes(ARequetes) {}

  // Kind 0 login (or "*****" when not shown), kind 0 password, kind 1 and kind 2 logins.
  String StrLoginDe(Cardinal APersonne, bool AAffiche);
  String StrMotDePasseDe(Cardinal APersonne);
  String StrLoginENTDe(Cardinal APersonne);
  String StrLoginCASDe(Cardinal APersonne);

 private:
  TRequetesAuthentifiantResponsable* FRequetes;
};

}  // namespace ql
