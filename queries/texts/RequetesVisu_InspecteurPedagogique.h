// The texts of the pedagogical inspectors: names, address, e-mail, and the pick list of
// inspectors. A number that designates no inspector gives the empty text.
#pragma once

#include "engine/tables/BaseXi.h"
#include "queries/texts/I_RequetesVisuIndividuMessage.h"
#include "queries/texts/RequetesVisu_Ville.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {

class TXiInspecteurPedagogique;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
struct TypeInspecteurPedagogique;
struct TypeCoordonnees;

class TRequetesVisuInspecteurPedagogique : public TRequetesVisu, public IRequetesVisuIndividuMessage {
  QL_CLASS(TRequetesVisuInspecteurPedagogique, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuInspecteurPedagogique(TXiInspecteurPedagogique* AInspecteurs, TRequetesVisuCivilite* AVisuCivilite,
                                     TRequetesVisuCoordonnees* AVisuCoordonnees)
      : FInspecteurs(AInspecteurs), FVisuCivilite(AVisuCivilite), FVisuCoordonnees(AVisuCoordonnees) {}

  String StrCiviliteDeLArticle(const TypeInspecteurPedagogique& AInspecteur) const;
  String StrCiviliteDInspecteur(Cardinal AInspecteur) const;
  String StrNomEtPrenomSelonMode(const TypeInspecteurPedagogique& AInspecteur, TypeModeNomEtPrenom AMode) const;
  String StrNomEtPrenomDInspecteur(Cardinal AInspecteur, TypeModeNomEtPrenom AMode) const;
  String StrAdresse1(Cardinal AInspecteur) const;
  String StrAdresse2(Cardinal AInspecteur) const;
  String StrAdresse3(Cardinal AInspecteur) const;
  String StrAdresse4(Cardinal AInspecteur) const;
  String StrCodePostal(Cardinal AInspecteur) const;
  String StrEmail(Cardinal AInspecteur) const;
  String StrVille(Cardinal AInspecteur) const;
  String StrCodeDepartement(Cardinal AInspecteur) const;
  String StrPays(Cardinal AInspecteur) const;
  // Adds every inspector (the list is not cleared) by name then first name, as civility, name
  // and first name, with its record number.
  void RemplirListeInspecteurs(TypeListeTextesNumeros& AListe) const;

  // Messages.
  String CiviliteIndividuNumero(Cardinal ANumero) override { return StrCiviliteDInspecteur(ANumero); }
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
  TXiInspecteurPedagogique* FInspecteurs;
  TRequetesVisuCivilite* FVisuCivilite;
  TRequetesVisuCoordonnees* FVisuCoordonnees;

  const TypeInspecteurPedagogique* Inspecteur(Cardinal AInspecteur) const;
  String ChampAdresse(Cardinal AInspecteur, String TypeCoordonnees::*AChamp) const;
  Cardinal Coordonnees(Cardinal AInspecteur) const;
};

}  // namespace ql
