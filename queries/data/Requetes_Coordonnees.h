// Contact details as letters, printouts and identity screens read them: one contact record
// turned into flat address, telephone and web records (the table's default record standing for a
// missing one).
#pragma once

#include "engine/tables/BaseXi.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

class TXiCoordonnees;
class TXiVille;
class TXiPays;
class TXiDepartement;

struct TypeInfosAdresse {
  String Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  String Ville, Pays, CodeDepartement;
  Cardinal NumeroVille = 0, NumeroDepartement = 0, NumeroPays = 0;
  bool AdressePrivee = false, CourrierPapierAutorise = false;
};

struct TypeInfosTelephone {
  String TelephoneFixe, IndicatifTelPortable, NumeroTelPortable, AutreTelephone;
  bool SMSAutorise = false;
};

struct TypeInfosWeb {
  String Email, SiteInternet;
  bool EMailAutorise = false;
};

class TRequetesCoordonnees : public TRequetesXi {
  QL_CLASS(TRequetesCoordonnees, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesCoordonnees(TXiCoordonnees* ACoordonnees, TXiVille* AVilles, TXiPays* APays, TXiDepartement* ADepartements)
      : FCoordonnees(ACoordonnees), FVilles(AVilles), FPays(APays), FDepartements(ADepartements) {}

  // The department is the record's own, else its city's.
  void GetInfosAdresse(Cardinal ACoordonnees, TypeInfosAdresse& AInfos) const;
  void GetInfosTelephone(Cardinal ACoordonnees, TypeInfosTelephone& AInfos) const;
  void GetInfosWeb(Cardinal ACoordonnees, TypeInfosWeb& AInfos) const;

 private:
  TXiCoordonnees* FCoordonnees;
  TXiVille* FVilles;
  TXiPays* FPays;
  TXiDepartement* FDepartements;
};

}  // namespace ql
