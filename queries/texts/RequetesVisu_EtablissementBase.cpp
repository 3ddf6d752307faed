#include "queries/texts/RequetesVisu_EtablissementBase.h"

#include "queries/data/Requetes_EtablissementBase.h"
#include "tables/tables/TableKel_Etablissement.h"

namespace ql {

String TRequetesVisuEtablissementBase::StrNomEtablissementDeLaBase(Cardinal AEtablissementBase) const {
  if (AEtablissementBase == 0) return {};
  TypeEtablissement e;
  return FRequetesEtablissementBase->GetEtablissementDeLaBase(AEtablissementBase, e) ? e.Nom : String();
}

}  // namespace ql
