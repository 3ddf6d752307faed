#include "queries/texts/RequetesVisu_Stage.h"

#include "platform/rtl/SysUtils.h"
#include "queries/data/Requetes_Stage.h"
#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_FonctionEntreprise.h"
#include "tables/tables/TableKel_MaitreDeStage.h"
#include "tables/tables/TableKel_Stage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuStage::StrFonctionEntreprise(Cardinal AFonction) const {
  return OutilsTables::Champ(*FFonctions, AFonction, &TypeFonctionEntreprise::Nom);
}

String TRequetesVisuStage::StrFonctionResponsableEntreprise(Cardinal AEntreprise) const {
  const TypeEntreprise* e = OutilsTables::ContenuSiExiste(*FEntreprises, AEntreprise);
  return e ? StrFonctionEntreprise(e->NumeroFonctionResponsable) : String();
}

String TRequetesVisuStage::StrFonctionMaitreDeStage(Cardinal AMaitre) const {
  const TypeMaitreDeStage* m = OutilsTables::ContenuSiExiste(*FMaitres, AMaitre);
  return m ? StrFonctionEntreprise(m->NumeroFonctionEntreprise) : String();
}

String TRequetesVisuStage::StrRemplissageSessionDeStage(Cardinal ASession) const {
  const Integer concernes = FRequetesStage->NombreElevesDeLaSession(ASession);
  if (concernes <= 0) return {};
  const Integer stages = Integer(FStages->ListeParSessionDeStage(ASession).size());
  return IntToStr(stages) + u"/" + IntToStr(concernes);
}

}  // namespace ql
