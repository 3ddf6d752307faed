// The texts of an internship tutor: civility and names, telephones and e-mail of the tutor's own
// contact details, the postal address of the tutor's company (where a tutor's mail goes), and the
// tutor's logins and password. A number that is 0 or designates no tutor gives the empty text.
#pragma once

#include "engine/tables/BaseXi.h"
#include "queries/texts/I_RequetesVisuIndividuMessage.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {

class TXiMaitreDeStage;
class TRequetesVisuAuthentifiantMaitreDeStage;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuEntreprise;
struct TypeMaitreDeStage;

class TRequetesVisuMaitreDeStage : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  QL_CLASS(TRequetesVisuMaitreDeStage, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuMaitreDeStage(TXiMaitreDeStage* AMaitres, TRequetesVisuEntreprise* AVisuEntreprise,
                             TRequetesVisuCoordonnees* AVisuCoordonnees, TRequetesVisuCivilite* AVisuCivilite,
                             TRequetesVisuAuthentifiantMaitreDeStage* AVisuAuthentifiant)
      : FMaitres(AMaitres),
        FVisuEntreprise(AVisuEntreprise),
        FVisuCoordonnees(AVisuCoordonnees),
        FVisuCivilite(AVisuCivilite),
        FVisuAuthentifiant(AVisuAuthentifiant) {}

  String StrCiviliteDeMaitreDeStage(Cardinal AMaitre) const;
  String StrNomEtPrenomSelonMode(const TypeMaitreDeStage& AMaitre, TypeModeNomEtPrenom AMode) const;
  String StrNomEtPrenomDeMaitreDeStage(Cardinal AMaitre, TypeModeNomEtPrenom AMode) const;

  // The postal address is the company's, whatever the tutor's own details hold.
  String StrAdresse1(Cardinal AMaitre) const;
  String StrAdresse2(Cardinal AMaitre) const;
  String StrAdresse3(Cardinal AMaitre) const;
  String StrAdresse4(Cardinal AMaitre) const;
  String StrCodePostal(Cardinal AMaitre) const;
  String StrVille(Cardinal AMaitre) const;
  String StrPays(Cardinal AMaitre) const;
  // Always empty, as the company's.
  String StrCodeDepartement(Cardinal AMaitre) const;

  // The tutor's own details.
  String StrEmail(Cardinal AMaitre) const;
  String StrTelephoneFixe(Cardinal AMaitre, bool AFormate) const;
  // AFormate: in pairs, never after the prefix.
  String StrTelephonePortable(Cardinal AMaitre, bool AFormate) const;
  String StrAutreTelephone(const TypeMaitreDeStage& AMaitre, bool AFormate) const;

  // The logins in clear; the password as shown ("*****" when hidden).
  String StrLoginDeMaitreDeStage(Cardinal AMaitre) const;
  String StrLoginENTDeMaitreDeStage(Cardinal AMaitre) const;
  String StrLoginCASDeMaitreDeStage(Cardinal AMaitre) const;
  String StrMotDePasseDeMaitreDeStage(Cardinal AMaitre) const;

  // Messages.
  String CiviliteIndividuNumero(Cardinal ANumero) override { return StrCiviliteDeMaitreDeStage(ANumero); }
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
  TXiMaitreDeStage* FMaitres;
  TRequetesVisuEntreprise* FVisuEntreprise;
  TRequetesVisuCoordonnees* FVisuCoordonnees;
  TRequetesVisuCivilite* FVisuCivilite;
  TRequetesVisuAuthentifiantMaitreDeStage* FVisuAuthentifiant;

  const TypeMaitreDeStage* Maitre(Cardinal AMaitre) const;
  // The tutor's company and own contact details; 0 for an unknown tutor.
  Cardinal EntrepriseDe(Cardinal AMaitre) const;
  Cardinal CoordonneesDe(Cardinal AMaitre) const;
};

}  // namespace ql
