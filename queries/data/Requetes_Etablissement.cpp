#include "queries/data/Requetes_Etablissement.h"

#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_Ville.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TRequetesEtablissement::CopierCoordonnees(const TypeCoordonnees& ASource, TypeCoordonneesEtablissement& AResultat) {
  AResultat = TypeCoordonneesEtablissement();
  AResultat.Adresse1 = ASource.Adresse1;
  AResultat.Adresse2 = ASource.Adresse2;
  AResultat.Adresse3 = ASource.Adresse3;
  AResultat.Adresse4 = ASource.Adresse4;
  AResultat.CodePostal = ASource.CodePostal;
  AResultat.NumeroVille = ASource.NumeroVille;
  AResultat.NumeroDepartement = ASource.NumeroDepartement;
  AResultat.NumeroPays = ASource.NumeroPays;
  AResultat.TelSecretariat = ASource.TelephoneFixe;
  AResultat.TelScolarite = ASource.TelephonePortable.Numero;
  AResultat.Fax = ASource.AutreTelephone;
  AResultat.SiteInternet = ASource.SiteInternet;
  AResultat.EMail = ASource.Email;
}

Cardinal TRequetesEtablissement::CoordonneesDe(Cardinal AEtablissement) const {
  return OutilsTables::Champ(*FEtablissements, AEtablissement, &TypeEtablissement::NumeroCoordonnees);
}

void TRequetesEtablissement::GetCoordonneesEtablissementParDefaut(TypeCoordonneesEtablissement& AResultat) const {
  CopierCoordonnees(FCoordonnees->NouvelArticle(), AResultat);
}

void TRequetesEtablissement::GetCoordonneesEtablissement(Cardinal AEtablissement,
                                                         TypeCoordonneesEtablissement& AResultat) const {
  TypeCoordonnees c;
  const Cardinal numero = CoordonneesDe(AEtablissement);
  if (numero == 0 || !FCoordonnees->Lire(numero, c)) c = FCoordonnees->NouvelArticle();
  CopierCoordonnees(c, AResultat);
}

void TRequetesEtablissement::GetInfosAdresse(Cardinal AEtablissement, TypeInfosAdresse& AInfos) const {
  FRequetesCoordonnees->GetInfosAdresse(CoordonneesDe(AEtablissement), AInfos);
}

void TRequetesEtablissement::GetInfosTelephone(Cardinal AEtablissement, TypeInfosTelephoneEtablissement& AInfos) const {
  TypeCoordonneesEtablissement c;
  GetCoordonneesEtablissement(AEtablissement, c);
  AInfos = TypeInfosTelephoneEtablissement{c.TelSecretariat, c.TelScolarite, c.Fax};
}

void TRequetesEtablissement::GetInfosWeb(Cardinal AEtablissement, TypeInfosWeb& AInfos) const {
  FRequetesCoordonnees->GetInfosWeb(CoordonneesDe(AEtablissement), AInfos);
}

void TRequetesEtablissement::GetEtablissementsDeLaVille(Cardinal AVille, std::vector<Cardinal>& AEtablissements) const {
  AEtablissements.clear();
  TypeParcoursIndexT<TypeEtablissement> parcours;
  FEtablissements->DebuterParcours(parcours);
  while (FEtablissements->ParcoursSuivant(parcours)) {
    const Cardinal c = parcours.FArticle->Contenu.NumeroCoordonnees;
    if (OutilsTables::Champ(*FCoordonnees, c, &TypeCoordonnees::NumeroVille) == AVille && AVille != 0)
      AEtablissements.push_back(parcours.FNumero);
  }
}

Integer TRequetesEtablissement::NombreEtablissementsDeLaVille(Cardinal AVille) const {
  std::vector<Cardinal> etablissements;
  GetEtablissementsDeLaVille(AVille, etablissements);
  return Integer(etablissements.size());
}

Cardinal TRequetesEtablissement::ChercherEtablissement(const String& ANumeroRNE, const String& ANom,
                                                       const String& AVille) const {
  if (!ANumeroRNE.empty()) return FEtablissements->ChercherParRNE(ANumeroRNE);
  if (ANom.empty() || AVille.empty()) return 0;
  for (Cardinal e : FEtablissements->ListeParNom(ANom)) {
    TypeInfosAdresse adresse;
    GetInfosAdresse(e, adresse);
    if (AnsiSameText(adresse.Ville, AVille)) return e;
  }
  return 0;
}

Cardinal TRequetesEtablissement::ChercherEtablissementParVille(const String& ANumeroRNE, const String& ANom,
                                                               Cardinal AVille) const {
  return ChercherEtablissement(ANumeroRNE, ANom, OutilsTables::Champ(*FVilles, AVille, &TypeVille::Libelle));
}

}  // namespace ql
