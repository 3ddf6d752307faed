#include "queries/texts/RequetesVisu_Personnel.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "queries/texts/RequetesVisu_Civilite.h"
#include "queries/texts/RequetesVisu_Coordonnees.h"
#include "queries/toolkit/NomEtPrenom.h"
#include "tables/tables/TableKel_AutorisationPersonnel.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_FonctionPersonnel.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_RelationPersonnelRessource.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

const TypePersonnel* TRequetesVisuPersonnel::Personnel(Cardinal APersonnel) const {
  return OutilsTables::ContenuSiExiste(*FPersonnels, APersonnel);
}

Cardinal TRequetesVisuPersonnel::Coordonnees(Cardinal APersonnel) const {
  const TypePersonnel* p = Personnel(APersonnel);
  return p ? p->NumeroCoordonnees : 0;
}

String TRequetesVisuPersonnel::StrCiviliteDePersonnel(Cardinal APersonnel) const {
  const TypePersonnel* p = Personnel(APersonnel);
  return p ? FVisuCivilite->StrCivilite(p->NumeroCivilite) : String();
}

String TRequetesVisuPersonnel::StrNomEtPrenomSelonMode(const TypePersonnel& APersonnel, TypeModeNomEtPrenom AMode) const {
  return NomEtPrenom::Commun(Byte(AMode), APersonnel.Nom, APersonnel.Prenom,
                             Trim(FVisuCivilite->StrCivilite(APersonnel.NumeroCivilite)));
}

String TRequetesVisuPersonnel::StrNomEtPrenomDePersonnel(Cardinal APersonnel, TypeModeNomEtPrenom AMode) const {
  const TypePersonnel* p = Personnel(APersonnel);
  return p ? StrNomEtPrenomSelonMode(*p, AMode) : String();
}

String TRequetesVisuPersonnel::NomEtPrenomIndividuNumero(Cardinal ANumero, Byte AMode) {
  const TypePersonnel* p = Personnel(ANumero);
  return p ? NomEtPrenom::Commun(AMode, p->Nom, p->Prenom, Trim(FVisuCivilite->StrCivilite(p->NumeroCivilite)))
           : String();
}

String TRequetesVisuPersonnel::StrNomDePersonnel(Cardinal APersonnel) const {
  return StrNomEtPrenomDePersonnel(APersonnel, TypeModeNomEtPrenom::MNP_Nom);
}

String TRequetesVisuPersonnel::StrPrenomDePersonnel(Cardinal APersonnel) const {
  return StrNomEtPrenomDePersonnel(APersonnel, TypeModeNomEtPrenom::MNP_Prenom);
}

String TRequetesVisuPersonnel::StrFonctionDePersonnel(Cardinal APersonnel) const {
  const TypePersonnel* p = Personnel(APersonnel);
  return p ? OutilsTables::Champ(*FFonctions, p->NumeroFonction, &TypeFonctionPersonnel::Nom) : String();
}

String TRequetesVisuPersonnel::StrNomEtFonctionDePersonnel(Cardinal APersonnel, TypeModeNomEtPrenom AMode) const {
  String texte = StrNomEtPrenomDePersonnel(APersonnel, AMode);
  const TypePersonnel* p = Personnel(APersonnel);
  if (p && p->NumeroFonction != 0) texte += u" (" + StrFonctionDePersonnel(APersonnel) + u")";
  return texte;
}

String TRequetesVisuPersonnel::StrNiveauxEtClassesDePersonnel(Cardinal APersonnel) const {
  if (APersonnel == 0) return {};
  std::vector<Cardinal> niveaux = FRelationsPersonnelRessource->NiveauxCompletsDuPersonnel(APersonnel);
  std::vector<Cardinal> classes =
      FRelationsPersonnelRessource->ArticlesParPersonnelGenreRessource(APersonnel, TypeGenreRessource::Classe);
  std::sort(niveaux.begin(), niveaux.end());
  niveaux.erase(std::unique(niveaux.begin(), niveaux.end()), niveaux.end());
  std::sort(classes.begin(), classes.end());
  classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
  String texte;
  for (std::size_t i = 0; i < niveaux.size(); ++i) {
    const TypeNiveau* niveau = OutilsTables::ContenuSiExiste(*FNiveaux, niveaux[i]);
    if (!niveau) continue;
    texte += niveau->Libelle;
    if (i + 1 < niveaux.size()) texte += u", ";
  }
  for (Cardinal c : classes) {
    const TypeClasse* classe = OutilsTables::ContenuSiExiste(*FClasses, c);
    if (!classe || std::binary_search(niveaux.begin(), niveaux.end(), classe->NumeroNiveau)) continue;
    if (!texte.empty()) texte += u", ";
    texte += classe->Nom;
  }
  return texte;
}

String TRequetesVisuPersonnel::StrProfilAutorisation(Cardinal APersonnel) const {
  const TypePersonnel* p = Personnel(APersonnel);
  return p ? OutilsTables::Champ(*FAutorisations, p->NumeroAutorisation, &TypeAutorisationPersonnel::Libelle)
           : String();
}

String TRequetesVisuPersonnel::ChampAdresse(Cardinal APersonnel, String TypeCoordonnees::*AChamp) const {
  if (!Personnel(APersonnel)) return {};
  TypeCoordonnees c;
  FPersonnels->LireCoordonnees(APersonnel, c);
  return c.*AChamp;
}

String TRequetesVisuPersonnel::StrAdresse1(Cardinal APersonnel) const { return ChampAdresse(APersonnel, &TypeCoordonnees::Adresse1); }
String TRequetesVisuPersonnel::StrAdresse2(Cardinal APersonnel) const { return ChampAdresse(APersonnel, &TypeCoordonnees::Adresse2); }
String TRequetesVisuPersonnel::StrAdresse3(Cardinal APersonnel) const { return ChampAdresse(APersonnel, &TypeCoordonnees::Adresse3); }
String TRequetesVisuPersonnel::StrAdresse4(Cardinal APersonnel) const { return ChampAdresse(APersonnel, &TypeCoordonnees::Adresse4); }
String TRequetesVisuPersonnel::StrCodePostal(Cardinal APersonnel) const {
  return ChampAdresse(APersonnel, &TypeCoordonnees::CodePostal);
}
String TRequetesVisuPersonnel::StrVille(Cardinal APersonnel) const {
  return Personnel(APersonnel) ? FVisuCoordonnees->StrVille(Coordonnees(APersonnel)) : String();
}
String TRequetesVisuPersonnel::StrCodeDepartement(Cardinal APersonnel) const {
  return Personnel(APersonnel) ? FVisuCoordonnees->StrCodeDepartement(Coordonnees(APersonnel)) : String();
}
String TRequetesVisuPersonnel::StrPays(Cardinal APersonnel) const {
  return Personnel(APersonnel) ? FVisuCoordonnees->StrPays(Coordonnees(APersonnel)) : String();
}
String TRequetesVisuPersonnel::StrEmail(Cardinal APersonnel) const {
  return Personnel(APersonnel) ? FVisuCoordonnees->StrEmail(Coordonnees(APersonnel)) : String();
}
String TRequetesVisuPersonnel::StrIndicatifTelPortable(Cardinal APersonnel) const {
  return Personnel(APersonnel) ? FVisuCoordonnees->StrIndicatifTelPortable(Coordonnees(APersonnel)) : String();
}
String TRequetesVisuPersonnel::StrTelephonePortable(Cardinal APersonnel, Byte AGenre) const {
  return Personnel(APersonnel) ? FVisuCoordonnees->StrTelephonePortable(Coordonnees(APersonnel), AGenre) : String();
}

}  // namespace ql
