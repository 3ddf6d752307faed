// The texts of a company that takes interns: its name, address, telephones, contact person,
// registration numbers, insurance, trades, professional domain and head office. A number that is
// 0 or designates no company gives the empty text (false for the accommodation flag). As a
// recipient of messages, a company is named by its contact person.
#pragma once

#include "engine/tables/BaseXi.h"
#include "queries/texts/I_RequetesVisuIndividuMessage.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {

class TXiCompagnieAssurance;
class TXiEntreprise;
class TXiRelationEntrepriseMetier;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuDomaineProfessionnel;
class TRequetesVisuMetier;
class TRequetesVisuSiegeSocial;
struct TypeCoordonnees;
struct TypeEntreprise;

class TRequetesVisuEntreprise : public TRequetesXi, public IRequetesVisuIndividuMessage {
  QL_CLASS(TRequetesVisuEntreprise, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesVisuEntreprise(TXiEntreprise* AEntreprises, TRequetesVisuSiegeSocial* AVisuSiegeSocial,
                          TXiCompagnieAssurance* ACompagnies, TRequetesVisuMetier* AVisuMetier,
                          TXiRelationEntrepriseMetier* ARelationsMetier,
                          TRequetesVisuDomaineProfessionnel* AVisuDomaine, TRequetesVisuCoordonnees* AVisuCoordonnees,
                          TRequetesVisuCivilite* AVisuCivilite)
      : FEntreprises(AEntreprises),
        FVisuSiegeSocial(AVisuSiegeSocial),
        FCompagnies(ACompagnies),
        FVisuMetier(AVisuMetier),
        FRelationsMetier(ARelationsMetier),
        FVisuDomaine(AVisuDomaine),
        FVisuCoordonnees(AVisuCoordonnees),
        FVisuCivilite(AVisuCivilite) {}

  String StrNomEntreprise(Cardinal AEntreprise) const;
  String StrNomEntreprise(const TypeEntreprise& AEntreprise) const;
  // The legal name, then ", " and the contact person with civility when the contact has a name.
  String StrNomEntrepriseEtResponsable(Cardinal AEntreprise) const;
  String StrNomEntrepriseEtResponsable(const TypeEntreprise& AEntreprise) const;

  String StrAdresse1(Cardinal AEntreprise) const;
  String StrAdresse2(Cardinal AEntreprise) const;
  String StrAdresse3(Cardinal AEntreprise) const;
  String StrAdresse4(Cardinal AEntreprise) const;
  String StrCodePostal(Cardinal AEntreprise) const;
  // The four address lines joined by one space each, empty lines included.
  String StrAdresseSurUneLigne(Cardinal AEntreprise) const;
  String StrVille(Cardinal AEntreprise) const;
  String StrVille(const TypeEntreprise& AEntreprise) const;
  String StrPays(Cardinal AEntreprise) const;
  String StrPays(const TypeEntreprise& AEntreprise) const;
  String StrEmail(Cardinal AEntreprise) const;
  String StrEmail(const TypeEntreprise& AEntreprise) const;
  // A company's address has no département of its own: always empty.
  String StrCodeDepartement(Cardinal AEntreprise) const;
  String StrTelephoneFixe(Cardinal AEntreprise, bool AFormate) const;
  String StrTelephoneFixe(const TypeEntreprise& AEntreprise, bool AFormate) const;
  String StrAutreTelephone(Cardinal AEntreprise, bool AFormate) const;
  String StrAutreTelephone(const TypeEntreprise& AEntreprise, bool AFormate) const;
  // 0 as stored, 1 in pairs, 2 in pairs after its prefix.
  String StrTelephonePortable(Cardinal AEntreprise, Byte AGenre) const;
  String StrTelephonePortable(const TypeEntreprise& AEntreprise, Byte AGenre) const;

  String StrDomaineProfessionnel(Cardinal AEntreprise) const;
  String StrDomaineProfessionnel(const TypeEntreprise& AEntreprise) const;
  // The company's trades in the order of its links, by ",".
  String StrMetiersDEntreprise(Cardinal AEntreprise) const;
  // Without ATelQuelSaisi, each CR LF pair becomes a space.
  String StrCommentaire(Cardinal AEntreprise, bool ATelQuelSaisi) const;
  String StrCommentaire(const TypeEntreprise& AEntreprise, bool ATelQuelSaisi) const;
  String StrSIRET(Cardinal AEntreprise) const;
  String StrSIRET(const TypeEntreprise& AEntreprise) const;
  String StrURSSAF(Cardinal AEntreprise) const;
  String StrURSSAF(const TypeEntreprise& AEntreprise) const;
  String StrAPE(Cardinal AEntreprise) const;
  String StrAPE(const TypeEntreprise& AEntreprise) const;
  String StrPoliceAssurance(Cardinal AEntreprise) const;
  String StrPoliceAssurance(const TypeEntreprise& AEntreprise) const;
  // Empty when the insurer is 0 or missing.
  String StrCompagnieAssurance(Cardinal AEntreprise) const;
  String StrCompagnieAssurance(const TypeEntreprise& AEntreprise) const;
  bool EstHebergement(Cardinal AEntreprise) const;
  bool EstHebergement(const TypeEntreprise& AEntreprise) const;

  // The contact person.
  String StrCiviliteResponsable(Cardinal AEntreprise) const;
  String StrCiviliteResponsable(const TypeEntreprise& AEntreprise) const;
  String StrNomEtPrenomSelonMode(const TypeEntreprise& AEntreprise, TypeModeNomEtPrenom AMode) const;
  String StrNomEtPrenomResponsable(Cardinal AEntreprise, TypeModeNomEtPrenom AMode) const;
  String StrNomResponsable(Cardinal AEntreprise) const;
  String StrNomResponsable(const TypeEntreprise& AEntreprise) const;
  String StrPrenomResponsable(Cardinal AEntreprise) const;
  String StrPrenomResponsable(const TypeEntreprise& AEntreprise) const;
  String StrEmailResponsable(Cardinal AEntreprise) const;
  String StrEmailResponsable(const TypeEntreprise& AEntreprise) const;
  // AFormate: "01 23 45 67 89" (an empty number stays empty).
  String StrTelephoneFixeResponsable(Cardinal AEntreprise, bool AFormate) const;
  String StrTelephoneFixeResponsable(const TypeEntreprise& AEntreprise, bool AFormate) const;
  String StrFaxResponsable(Cardinal AEntreprise, bool AFormate) const;
  String StrFaxResponsable(const TypeEntreprise& AEntreprise, bool AFormate) const;
  // In pairs after its prefix.
  String StrTelephonePortableResponsable(Cardinal AEntreprise) const;
  String StrTelephonePortableResponsable(const TypeEntreprise& AEntreprise) const;

  // The head office's texts; empty when the company has none.
  String StrNomSiegeSocial(Cardinal AEntreprise) const;
  String StrAdresse1SiegeSocial(Cardinal AEntreprise) const;
  String StrAdresse2SiegeSocial(Cardinal AEntreprise) const;
  String StrAdresse3SiegeSocial(Cardinal AEntreprise) const;
  String StrAdresse4SiegeSocial(Cardinal AEntreprise) const;
  String StrCodePostalSiegeSocial(Cardinal AEntreprise) const;
  String StrVilleSiegeSocial(Cardinal AEntreprise) const;
  String StrPaysSiegeSocial(Cardinal AEntreprise) const;
  String StrEmailSiegeSocial(Cardinal AEntreprise) const;
  String StrTelephoneFixeSiegeSocial(Cardinal AEntreprise, bool AFormate) const;
  String StrAutreTelephoneSiegeSocial(Cardinal AEntreprise, bool AFormate) const;
  String StrTelephonePortableSiegeSocial(Cardinal AEntreprise, Byte AGenre) const;
  String StrSIRETSiegeSocial(Cardinal AEntreprise) const;
  String StrURSSAFSiegeSocial(Cardinal AEntreprise) const;
  String StrCompagnieAssuranceSiegeSocial(Cardinal AEntreprise) const;
  String StrPoliceAssuranceSiegeSocial(Cardinal AEntreprise) const;

  // Messages: the company's contact person at the company's address.
  String CiviliteIndividuNumero(Cardinal ANumero) override { return StrCiviliteResponsable(ANumero); }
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
  TXiEntreprise* FEntreprises;
  TRequetesVisuSiegeSocial* FVisuSiegeSocial;
  TXiCompagnieAssurance* FCompagnies;
  TRequetesVisuMetier* FVisuMetier;
  TXiRelationEntrepriseMetier* FRelationsMetier;
  TRequetesVisuDomaineProfessionnel* FVisuDomaine;
  TRequetesVisuCoordonnees* FVisuCoordonnees;
  TRequetesVisuCivilite* FVisuCivilite;

  const TypeEntreprise* Entreprise(Cardinal AEntreprise) const;
  String ChampAdresse(Cardinal AEntreprise, String TypeCoordonnees::*AChamp) const;
  Cardinal SiegeSocial(Cardinal AEntreprise) const;
  // F applied to the company's record; empty for an unknown company.
  template <typename F>
  String SiExiste(Cardinal AEntreprise, F AFonction) const;
};

}  // namespace ql
