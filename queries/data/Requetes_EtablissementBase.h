// The establishments of the base itself (the principal one and the secondary one): their record,
// contact details, name, national number, e-mail and academy.
#pragma once

#include "queries/data/Requetes_Etablissement.h"

namespace ql {

class TXiEtablissementBase;
struct TypeEtablissement;
enum class TypeRangEtablissement : Byte;

class TRequetesEtablissementBase : public TRequetesXi {
  QL_CLASS(TRequetesEtablissementBase, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesEtablissementBase(TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                             TXiCoordonnees* ACoordonnees, TRequetesCoordonnees* ARequetesCoordonnees,
                             TRequetesEtablissement* ARequetesEtablissement)
      : FEtablissements(AEtablissements),
        FEtablissementsBase(AEtablissementsBase),
        FCoordonnees(ACoordonnees),
        FRequetesCoordonnees(ARequetesCoordonnees),
        FRequetesEtablissement(ARequetesEtablissement) {}

  bool GetEtablissementDeLaBase(Cardinal AEntree, TypeEtablissement& AEtablissement) const;
  bool GetEtablissementEtNumeroDeLaBase(Cardinal AEntree, Cardinal& ANumero, TypeEtablissement& AEtablissement) const;
  Cardinal GetNumeroEtablissementDeLaBase(Cardinal AEntree) const;
  void GetCoordonneesEtablissementDeLaBase(Cardinal AEntree, TypeCoordonneesEtablissement& AResultat) const;
  void GetInfosAdresseEtablissement(Cardinal AEntree, TypeInfosAdresse& AInfos) const;
  void GetInfosTelephoneEtablissementDeLaBase(Cardinal AEntree, TypeInfosTelephoneEtablissement& AInfos) const;
  void GetInfosWebEtablissementDeLaBase(Cardinal AEntree, TypeInfosWeb& AInfos) const;
  String StrNumeroRNEDeLaBase(Cardinal AEntree) const;
  String StrNumeroRNEDuRang(TypeRangEtablissement ARang) const;
  String StrNumeroRNE() const;
  // Of the principal establishment.
  String StrNomEtablissement() const;
  String StrEMailEtablissement() const;
  String StrAcademie() const;

 private:
  TXiEtablissement* FEtablissements;
  TXiEtablissementBase* FEtablissementsBase;
  TXiCoordonnees* FCoordonnees;
  TRequetesCoordonnees* FRequetesCoordonnees;
  TRequetesEtablissement* FRequetesEtablissement;

  Cardinal EntreePrincipale() const;
};

}  // namespace ql
