#include "queries/texts/RequetesVisuVer_Cours.h"

#include "queries/texts/RequetesVisuVer_Classe.h"
#include "queries/texts/RequetesVisuVer_Groupe.h"
#include "queries/texts/Requetes_Matiere.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TRequetesVisuCours::StrMatiereDuCours(Cardinal ACours, String& ATexte) const {
  ATexte.clear();
  const Cardinal matiere = OutilsTables::Champ(*FCours, ACours, &TypeCours::NumeroMatiere);
  if (matiere != 0) FRequetesMatiere->StrLibelleMatiere(matiere, ATexte);
}

void TRequetesVisuCours::StrClasseDuCours(Cardinal ACours, String& ATexte) const {
  ATexte.clear();
  if (ACours == 0) return;
  FVisuClasse->StrNomDeClasse(FRelationsCoursRessource->PremiereClasseDuCours(ACours), ATexte);
}

void TRequetesVisuCours::StrGroupeDuCours(Cardinal ACours, String& ATexte) const {
  ATexte.clear();
  if (ACours == 0) return;
  FVisuGroupe->StrNomDeGroupe(FRelationsCoursRessource->PremierGroupeDuCours(ACours), ATexte);
}

void TRequetesVisuCours::StrClasseOuGroupeDuCours(Cardinal ACours, String& ATexte) const {
  StrClasseDuCours(ACours, ATexte);
  if (ATexte.empty()) StrGroupeDuCours(ACours, ATexte);
}

}  // namespace ql
