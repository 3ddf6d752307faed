#include "queries/data/Requetes_Coordonnees.h"

#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Ville.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace Requetes_Coordonnees {
namespace {
// The record, or the table's default record; true when it exists.
bool Lire(TXiCoordonnees& ATable, Cardinal ANumero, TypeCoordonnees& AContenu) {
  if (ANumero != 0 && ATable.Lire(ANumero, AContenu)) return true;
  AContenu = ATable.NouvelArticle();
  return false;
}
}  // namespace
}  // namespace Requetes_Coordonnees

void TRequetesCoordonnees::GetInfosAdresse(Cardinal ACoordonnees, TypeInfosAdresse& AInfos) const {
  AInfos = TypeInfosAdresse();
  TypeCoordonnees c;
  const bool existe = Requetes_Coordonnees::Lire(*FCoordonnees, ACoordonnees, c);
  Cardinal departement = 0;
  if (existe) {
    departement = c.NumeroDepartement;
    if (departement == 0 && FVilles->ArticleExiste(c.NumeroVille))
      departement = OutilsTables::Champ(*FVilles, c.NumeroVille, &TypeVille::NumeroDepartement);
  }
  AInfos.Adresse1 = c.Adresse1;
  AInfos.Adresse2 = c.Adresse2;
  AInfos.Adresse3 = c.Adresse3;
  AInfos.Adresse4 = c.Adresse4;
  AInfos.CodePostal = c.CodePostal;
  AInfos.Ville = OutilsTables::Champ(*FVilles, c.NumeroVille, &TypeVille::Libelle);
  AInfos.Pays = OutilsTables::Champ(*FPays, c.NumeroPays, &TypePays::Nom);
  AInfos.CodeDepartement = OutilsTables::Champ(*FDepartements, departement, &TypeDepartement::Code);
  AInfos.NumeroVille = c.NumeroVille;
  AInfos.NumeroDepartement = departement;
  AInfos.NumeroPays = c.NumeroPays;
  AInfos.AdressePrivee = bool(c.AdressePrivee);
  AInfos.CourrierPapierAutorise = bool(c.CourrierPapierAutorise);
}

void TRequetesCoordonnees::GetInfosTelephone(Cardinal ACoordonnees, TypeInfosTelephone& AInfos) const {
  AInfos = TypeInfosTelephone();
  TypeCoordonnees c;
  Requetes_Coordonnees::Lire(*FCoordonnees, ACoordonnees, c);
  AInfos.TelephoneFixe = c.TelephoneFixe;
  AInfos.IndicatifTelPortable = c.TelephonePortable.Indicatif;
  AInfos.NumeroTelPortable = c.TelephonePortable.Numero;
  AInfos.AutreTelephone = c.AutreTelephone;
  AInfos.SMSAutorise = bool(c.SMSAutorise);
}

void TRequetesCoordonnees::GetInfosWeb(Cardinal ACoordonnees, TypeInfosWeb& AInfos) const {
  AInfos = TypeInfosWeb();
  TypeCoordonnees c;
  Requetes_Coordonnees::Lire(*FCoordonnees, ACoordonnees, c);
  AInfos.Email = c.Email;
  AInfos.SiteInternet = c.SiteInternet;
  AInfos.EMailAutorise = bool(c.EmailAutorise);
}

}  // namespace ql
