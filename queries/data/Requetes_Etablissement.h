// Establishments: their contact details, and the establishment of a national number, or of a
// name in a town.
#pragma once

#include <vector>

#include "queries/data/Requetes_Coordonnees.h"

namespace ql {

class TXiEtablissement;
struct TypeCoordonnees;

struct TypeCoordonneesEtablissement {
  String Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  Cardinal NumeroVille = 0, NumeroDepartement = 0, NumeroPays = 0;
  String TelSecretariat, TelScolarite, Fax, SiteInternet, EMail;
};

struct TypeInfosTelephoneEtablissement {
  String TelSecretariat, TelScolarite, Fax;
};

class TRequetesEtablissement : public TRequetesXi {
  QL_CLASS(TRequetesEtablissement, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesEtablissement(TXiEtablissement* AEtablissements, TXiCoordonnees* ACoordonnees, TXiVille* AVilles,
                         TXiPays* APays, TXiDepartement* ADepartements, TRequetesCoordonnees* ARequetesCoordonnees)
      : FEtablissements(AEtablissements),
        FCoordonnees(ACoordonnees),
        FVilles(AVilles),
        FPays(APays),
        FDepartements(ADepartements),
        FRequetesCoordonnees(ARequetesCoordonnees) {}

  static void CopierCoordonnees(const TypeCoordonnees& ASource, TypeCoordonneesEtablissement& AResultat);
  void GetCoordonneesEtablissementParDefaut(TypeCoordonneesEtablissement& AResultat) const;
  void GetCoordonneesEtablissement(Cardinal AEtablissement, TypeCoordonneesEtablissement& AResultat) const;
  void GetInfosAdresse(Cardinal AEtablissement, TypeInfosAdresse& AInfos) const;
  void GetInfosTelephone(Cardinal AEtablissement, TypeInfosTelephoneEtablissement& AInfos) const;
  void GetInfosWeb(Cardinal AEtablissement, TypeInfosWeb& AInfos) const;
  // In table order.
  void GetEtablissementsDeLaVille(Cardinal AVille, std::vector<Cardinal>& AEtablissements) const;
  Integer NombreEtablissementsDeLaVille(Cardinal AVille) const;
  // By national number when one is given (the name and town are then not looked at); else the
  // first of that name whose town is the label, ignoring case; else 0.
  Cardinal ChercherEtablissement(const String& ANumeroRNE, const String& ANom, const String& AVille) const;
  Cardinal ChercherEtablissementParVille(const String& ANumeroRNE, const String& ANom, Cardinal AVille) const;

 private:
  TXiEtablissement* FEtablissements;
  TXiCoordonnees* FCoordonnees;
  TXiVille* FVilles;
  TXiPays* FPays;
  TXiDepartement* FDepartements;
  TRequetesCoordonnees* FRequetesCoordonnees;

  Cardinal CoordonneesDe(Cardinal AEtablissement) const;
};

}  // namespace ql
