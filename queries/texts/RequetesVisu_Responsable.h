// The texts of pupils' guardians: civility, names (their first names as one field), address,
// mobile telephone and e-mail. A number that designates no guardian gives the empty text.
#pragma once

#include "engine/tables/BaseXi.h"
#include "queries/texts/I_RequetesVisuIndividuMessage.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {

class TXiResponsable;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
struct TypeResponsable;
struct TypeCoordonnees;

class TRequetesVisuResponsable : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  QL_CLASS(TRequetesVisuResponsable, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuResponsable(TXiResponsable* AResponsables, TRequetesVisuCivilite* AVisuCivilite,
                           TRequetesVisuCoordonnees* AVisuCoordonnees)
      : FResponsables(AResponsables), FVisuCivilite(AVisuCivilite), FVisuCoordonnees(AVisuCoordonnees) {}

  String StrCiviliteDeResponsable(Cardinal AResponsable) const;
  String StrNomEtPrenomSelonMode(const TypeResponsable& AResponsable, TypeModeNomEtPrenom AMode) const;
  String StrNomEtPrenomDeResponsable(Cardinal AResponsable, TypeModeNomEtPrenom AMode) const;
  String StrAdresse1(Cardinal AResponsable) const;
  String StrAdresse2(Cardinal AResponsable) const;
  String StrAdresse3(Cardinal AResponsable) const;
  String StrAdresse4(Cardinal AResponsable) const;
  String StrCodePostal(Cardinal AResponsable) const;
  String StrVille(Cardinal AResponsable) const;
  String StrCodeDepartement(Cardinal AResponsable) const;
  String StrPays(Cardinal AResponsable) const;
  String StrEmail(Cardinal AResponsable) const;
  String StrTelephonePortable(Cardinal AResponsable, Byte AGenre) const;

  // Messages.
  String CiviliteIndividuNumero(Cardinal ANumero) override { return StrCiviliteDeResponsable(ANumero); }
  String NomEtPrenomIndividuNumero(Cardinal ANumero, Byte AMode) override;
  String Adresse1IndividuNumero(Cardinal ANumero) override { return StrAdresse1(ANumero); }
  String Adresse2IndividuNumero(Cardinal ANumero) override { return StrAdresse2(ANumero); }
  String Adresse3IndividuNumero(Cardinal ANumero) override { return StrAdresse3(ANumero); }
  String Adresse4IndividuNumero(Cardinal ANumero) override { return StrAdresse4(ANumero); }
  String CodePostalIndividuNumero(Cardinal ANumero) override { return StrCodePostal(ANumero); }
  String VilleIndividuNumero(Cardinal ANumero) override { return StrVille(ANumero); }
  String DepartementIndividuNumero(Cardinal ANumero) override { return StrCodeDepartement(ANumero); }
  String PaysIndividuNumero(Cardinal ANumero) override { return StrPays(ANumero); }

 private:
  TXiResponsable* FResponsables;
  TRequetesVisuCivilite* FVisuCivilite;
  TRequetesVisuCoordonnees* FVisuCoordonnees;

  const TypeResponsable* Responsable(Cardinal AResponsable) const;
  Cardinal Coordonnees(Cardinal AResponsable) const;
  String ChampAdresse(Cardinal AResponsable, String TypeCoordonnees::*AChamp) const;
};

}  // namespace ql
