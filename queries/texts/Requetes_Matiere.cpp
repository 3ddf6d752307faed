#include "queries/texts/Requetes_Matiere.h"

#include "tables/tables/TableKel_Matiere.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TRequetesMatiere::StrLibelleMatiere(Cardinal AMatiere, String& ATexte) const {
  ATexte = OutilsTables::Champ(*FMatieres, AMatiere, &TypeMatiere::Libelle);
}

Integer TRequetesMatiere::CouleurMatiere(Cardinal AMatiere) const { return FMatieres->CouleurMatiereAffichee(AMatiere); }

}  // namespace ql
