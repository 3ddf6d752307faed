#include "queries/texts/RequetesVisuVer_Groupe.h"

#include "tables/tables/TableKel_Groupe.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TRequetesVisuGroupe::StrNomDeGroupe(Cardinal AGroupe, String& ATexte) const {
  ATexte = OutilsTables::Champ(*FGroupes, AGroupe, &TypeGroupe::NomVERDANE);
}

void TRequetesVisuGroupe::StrNomDeGroupeDeLArticle(const TypeGroupe& AGroupe, String& ATexte) {
  ATexte = AGroupe.NomVERDANE;
}

}  // namespace ql
