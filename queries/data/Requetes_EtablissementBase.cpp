#include "queries/data/Requetes_EtablissementBase.h"

#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

Cardinal TRequetesEtablissementBase::EntreePrincipale() const {
  return FEtablissementsBase->ChercherParRang(TypeRangEtablissement::Et_Principal);
}

bool TRequetesEtablissementBase::GetEtablissementEtNumeroDeLaBase(Cardinal AEntree, Cardinal& ANumero,
                                                                  TypeEtablissement& AEtablissement) const {
  ANumero = OutilsTables::Champ(*FEtablissementsBase, AEntree, &TypeEtablissementBase::NumeroEtablissement);
  if (ANumero != 0 && FEtablissements->Lire(ANumero, AEtablissement)) return true;
  ANumero = 0;
  AEtablissement = TypeEtablissement();
  return false;
}

bool TRequetesEtablissementBase::GetEtablissementDeLaBase(Cardinal AEntree, TypeEtablissement& AEtablissement) const {
  Cardinal numero = 0;
  return GetEtablissementEtNumeroDeLaBase(AEntree, numero, AEtablissement);
}

Cardinal TRequetesEtablissementBase::GetNumeroEtablissementDeLaBase(Cardinal AEntree) const {
  Cardinal numero = 0;
  TypeEtablissement e;
  GetEtablissementEtNumeroDeLaBase(AEntree, numero, e);
  return numero;
}

void TRequetesEtablissementBase::GetCoordonneesEtablissementDeLaBase(Cardinal AEntree,
                                                                     TypeCoordonneesEtablissement& AResultat) const {
  AResultat = TypeCoordonneesEtablissement();
  const Cardinal e = GetNumeroEtablissementDeLaBase(AEntree);
  if (e != 0) FRequetesEtablissement->GetCoordonneesEtablissement(e, AResultat);
}

void TRequetesEtablissementBase::GetInfosAdresseEtablissement(Cardinal AEntree, TypeInfosAdresse& AInfos) const {
  AInfos = TypeInfosAdresse();
  const Cardinal e = GetNumeroEtablissementDeLaBase(AEntree);
  if (e != 0) FRequetesEtablissement->GetInfosAdresse(e, AInfos);
}

void TRequetesEtablissementBase::GetInfosTelephoneEtablissementDeLaBase(Cardinal AEntree,
                                                                        TypeInfosTelephoneEtablissement& AInfos) const {
  AInfos = TypeInfosTelephoneEtablissement();
  const Cardinal e = GetNumeroEtablissementDeLaBase(AEntree);
  if (e != 0) FRequetesEtablissement->GetInfosTelephone(e, AInfos);
}

void TRequetesEtablissementBase::GetInfosWebEtablissementDeLaBase(Cardinal AEntree, TypeInfosWeb& AInfos) const {
  AInfos = TypeInfosWeb();
  const Cardinal e = GetNumeroEtablissementDeLaBase(AEntree);
  if (e != 0) FRequetesEtablissement->GetInfosWeb(e, AInfos);
}

String TRequetesEtablissementBase::StrNumeroRNEDeLaBase(Cardinal AEntree) const {
  TypeEtablissement e;
  return GetEtablissementDeLaBase(AEntree, e) ? e.NumeroRNE : String();
}

String TRequetesEtablissementBase::StrNumeroRNEDuRang(TypeRangEtablissement ARang) const {
  if (ARang == TypeRangEtablissement::Et_Principal) return StrNumeroRNEDeLaBase(EntreePrincipale());
  // The rank index keeps only the principal entry unique; the base holds two entries at most.
  TypeParcoursIndexT<TypeEtablissementBase> parcours;
  FEtablissementsBase->DebuterParcours(parcours);
  while (FEtablissementsBase->ParcoursSuivant(parcours))
    if (parcours.FArticle->Contenu.Rang == ARang) return StrNumeroRNEDeLaBase(parcours.FNumero);
  return String();
}

String TRequetesEtablissementBase::StrNumeroRNE() const { return StrNumeroRNEDuRang(TypeRangEtablissement::Et_Principal); }

String TRequetesEtablissementBase::StrNomEtablissement() const {
  TypeEtablissement e;
  return GetEtablissementDeLaBase(EntreePrincipale(), e) ? e.Nom : String();
}

String TRequetesEtablissementBase::StrEMailEtablissement() const {
  TypeInfosWeb web;
  GetInfosWebEtablissementDeLaBase(EntreePrincipale(), web);
  return web.Email;
}

String TRequetesEtablissementBase::StrAcademie() const {
  TypeEtablissement e;
  return GetEtablissementDeLaBase(EntreePrincipale(), e) ? e.Academie : String();
}

}  // namespace ql
