// Head offices: the registered seat that several companies may share, with its contact details,
// registration numbers and insurance.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCompagnieAssurance;
class TXiCoordonnees;
struct TypeCoordonnees;

struct TypeSiegeSocial {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroCoordonnees = 0;
  String NoSIRET;
  String NoURSSAF;
  Cardinal NumeroCompagnieAssurance = 0;
  String PoliceAssurance;
};
QL_RECORD(TypeSiegeSocial, Ident, Nom, NumeroCoordonnees, NoSIRET, NoURSSAF, NumeroCompagnieAssurance, PoliceAssurance)

class TXiSiegeSocial_Base : public TXiClientServeur<TypeSiegeSocial> {
  QL_CLASS(TXiSiegeSocial_Base, TXiClientServeur<TypeSiegeSocial>)

 public:
  TXiSiegeSocial_Base(TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees);
  void DeclarerReferences() override;
  // The contact details of head office N; a new record's defaults when N or its details are
  // missing.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees);

  // A head office is found by name on it (the first in index order).
  TIndexComparaison<TypeSiegeSocial>* IndexNom;  // N (Nom)

 protected:
  TXiCompagnieAssurance* FCompagniesAssurance;
  TXiCoordonnees* FCoordonnees;
  TIndexComparaison<TypeSiegeSocial>* IndexCompagnieAssurance;  // N (NumeroCompagnieAssurance)
  TIndexComparaison<TypeSiegeSocial>* IndexCoordonnees;         // N (NumeroCoordonnees)
};

class TXiSiegeSocial : public TXiSiegeSocial_Base {
  QL_CLASS(TXiSiegeSocial, TXiSiegeSocial_Base)

 public:
  using TXiSiegeSocial_Base::TXiSiegeSocial_Base;
};

}  // namespace ql
