#include "queries/texts/RequetesVisuVer_InfosBrevetEleve.h"

#include "tables/tables/TableKel_AvisChefDEtablissement.h"
#include "tables/tables/TableKel_InfosBrevetEleve.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_OrigineCreationAvisChefDEtablissement.h"

namespace ql {

void TRequetesVisuInfosBrevetEleve::StrAvisChefDEtablissement(Cardinal AEleve, bool AAvecNonRempli,
                                                              String& ATexte) const {
  ATexte.clear();
  const TypeAvisChefDEtablissement* avis =
      AEleve != 0 ? OutilsTables::ContenuSiExiste(*FAvis, FInfosBrevet->NumeroAvisChefDEtablissementPalier3(AEleve))
                  : nullptr;
  if (avis)
    ATexte = avis->Libelle;
  else if (AAvecNonRempli)
    ATexte = String(Type_OrigineCreationAvisChefDEtablissement_RS_NonRempli);
}

void TRequetesVisuInfosBrevetEleve::StrEvaluationLangueRegionale(Cardinal AEleve, bool AAvecNonRempli,
                                                                 String& ATexte) const {
  StrEtatValidation(AEleve != 0 ? FInfosBrevet->EvaluationA2LangueRegionalePalier3(AEleve) : 0, AAvecNonRempli, ATexte);
}

void TRequetesVisuInfosBrevetEleve::StrEtatValidation(Cardinal AEtat, bool AAvecNonRempli, String& ATexte) {
  using namespace RequetesVisuVer_InfosBrevetEleve;
  switch (AEtat) {
    case 1: ATexte = String(RS_Valide); break;
    case 2: ATexte = String(RS_NonValide); break;
    case 3: ATexte = String(RS_Absent); break;
    default: ATexte = AAvecNonRempli ? String(RS_NonRempli) : String(); break;
  }
}

}  // namespace ql
