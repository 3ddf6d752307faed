#include "queries/texts/RequetesVisu_Etablissement.h"

#include "platform/rtl/SysUtils.h"
#include "queries/data/Requetes_Coordonnees.h"
#include "queries/data/Requetes_Etablissement.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

bool TRequetesVisuEtablissement::Adresse(Cardinal AEtablissement, TypeInfosAdresse& AInfos) const {
  AInfos = TypeInfosAdresse{};
  if (!FEtablissements->ArticleExiste(AEtablissement)) return false;
  FRequetesEtablissement->GetInfosAdresse(AEtablissement, AInfos);
  return true;
}

String TRequetesVisuEtablissement::StrNom(Cardinal AEtablissement) const {
  return OutilsTables::Champ(*FEtablissements, AEtablissement, &TypeEtablissement::Nom);
}

String TRequetesVisuEtablissement::StrNomEtDepartement(Cardinal AEtablissement) const {
  TypeInfosAdresse a;
  if (!Adresse(AEtablissement, a)) return {};
  String texte = StrNom(AEtablissement);
  if (!a.CodeDepartement.empty()) texte += u" (" + a.CodeDepartement + u")";
  return texte;
}

String TRequetesVisuEtablissement::StrDepartementNomEtVille(Cardinal AEtablissement) const {
  TypeInfosAdresse a;
  if (!Adresse(AEtablissement, a)) return {};
  String texte = a.CodeDepartement + u"-" + StrNom(AEtablissement);
  if (!a.Ville.empty()) texte += u" (" + a.Ville + u")";
  return texte;
}

String TRequetesVisuEtablissement::StrVille(Cardinal AEtablissement) const {
  TypeInfosAdresse a;
  return Adresse(AEtablissement, a) ? Trim(a.Ville) : String();
}

String TRequetesVisuEtablissement::StrVilleEtDepartement(Cardinal AEtablissement) const {
  TypeInfosAdresse a;
  return Adresse(AEtablissement, a) ? a.Ville + u"(" + a.CodeDepartement + u")" : String();
}

String TRequetesVisuEtablissement::StrEtablissement(Cardinal AEtablissement, bool AAvecNumeroRNE,
                                                    bool AAvecVille) const {
  const TypeEtablissement* e = OutilsTables::ContenuSiExiste(*FEtablissements, AEtablissement);
  if (!e) return {};
  String texte;
  if (AAvecNumeroRNE && !e->NumeroRNE.empty()) texte += e->NumeroRNE + u" - ";
  if (!e->Sigle.empty()) texte += e->Sigle + u" ";
  texte += e->Nom;
  if (AAvecVille) {
    TypeInfosAdresse a;
    Adresse(AEtablissement, a);
    if (!a.Ville.empty()) texte += u" - " + a.Ville;
  }
  return texte;
}

String TRequetesVisuEtablissement::StrSiteInternet(Cardinal AEtablissement) const {
  if (!FEtablissements->ArticleExiste(AEtablissement)) return {};
  TypeInfosWeb web;
  FRequetesEtablissement->GetInfosWeb(AEtablissement, web);
  return Trim(web.SiteInternet);
}

}  // namespace ql
