// The texts of the school's non-teaching staff: names, function, the levels and classes a staff
// member follows, authorisation profile, address, telephones and e-mail. A number that
// designates no staff member gives the empty text.
#pragma once

#include "engine/tables/BaseXi.h"
#include "queries/texts/I_RequetesVisuIndividuMessage.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {

class TXiAutorisationPersonnel;
class TXiClasse;
class TXiFonctionPersonnel;
class TXiNiveau;
class TXiPersonnel;
class TXiRelationPersonnelRessource;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
struct TypePersonnel;
struct TypeCoordonnees;

class TRequetesVisuPersonnel : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  QL_CLASS(TRequetesVisuPersonnel, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuPersonnel(TXiAutorisationPersonnel* AAutorisations, TXiClasse* AClasses,
                         TXiFonctionPersonnel* AFonctions, TXiNiveau* ANiveaux, TXiPersonnel* APersonnels,
                         TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                         TRequetesVisuCivilite* AVisuCivilite, TRequetesVisuCoordonnees* AVisuCoordonnees)
      : FAutorisations(AAutorisations),
        FClasses(AClasses),
        FFonctions(AFonctions),
        FNiveaux(ANiveaux),
        FPersonnels(APersonnels),
        FRelationsPersonnelRessource(ARelationsPersonnelRessource),
        FVisuCivilite(AVisuCivilite),
        FVisuCoordonnees(AVisuCoordonnees) {}

  String StrCiviliteDePersonnel(Cardinal APersonnel) const;
  String StrNomEtPrenomSelonMode(const TypePersonnel& APersonnel, TypeModeNomEtPrenom AMode) const;
  String StrNomEtPrenomDePersonnel(Cardinal APersonnel, TypeModeNomEtPrenom AMode) const;
  String StrNomDePersonnel(Cardinal APersonnel) const;
  String StrPrenomDePersonnel(Cardinal APersonnel) const;
  // The name, then " (" function ")" when the staff member has a function.
  String StrNomEtFonctionDePersonnel(Cardinal APersonnel, TypeModeNomEtPrenom AMode) const;
  String StrFonctionDePersonnel(Cardinal APersonnel) const;
  // The levels every class of which the staff member follows, then the other classes followed,
  // by ", ".
  String StrNiveauxEtClassesDePersonnel(Cardinal APersonnel) const;
  String StrProfilAutorisation(Cardinal APersonnel) const;
  String StrAdresse1(Cardinal APersonnel) const;
  String StrAdresse2(Cardinal APersonnel) const;
  String StrAdresse3(Cardinal APersonnel) const;
  String StrAdresse4(Cardinal APersonnel) const;
  String StrCodePostal(Cardinal APersonnel) const;
  String StrVille(Cardinal APersonnel) const;
  String StrCodeDepartement(Cardinal APersonnel) const;
  String StrPays(Cardinal APersonnel) const;
  String StrEmail(Cardinal APersonnel) const;
  String StrIndicatifTelPortable(Cardinal APersonnel) const;
  String StrTelephonePortable(Cardinal APersonnel, Byte AGenre) const;

  // Messages.
  String CiviliteIndividuNumero(Cardinal ANumero) override { return StrCiviliteDePersonnel(ANumero); }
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
  TXiAutorisationPersonnel* FAutorisations;
  TXiClasse* FClasses;
  TXiFonctionPersonnel* FFonctions;
  TXiNiveau* FNiveaux;
  TXiPersonnel* FPersonnels;
  TXiRelationPersonnelRessource* FRelationsPersonnelRessource;
  TRequetesVisuCivilite* FVisuCivilite;
  TRequetesVisuCoordonnees* FVisuCoordonnees;

  const TypePersonnel* Personnel(Cardinal APersonnel) const;
  String ChampAdresse(Cardinal APersonnel, String TypeCoordonnees::*AChamp) const;
  Cardinal Coordonnees(Cardinal APersonnel) const;
};

}  // namespace ql
