#include "tables/display/RequetesVisu_Service.h"

#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_SousMatiere.h"

namespace ql {

String TRequetesVisuService::LibelleMatiere(Cardinal AService) const {
  const TypeService* service = OutilsTables::ContenuSiExiste(*FServices, AService);
  if (!service) return String();
  if (EstServiceMatiere(*service)) {
    TypeMatiere matiere;
    FMatieres->LireVerifie(service->NumeroMatiere, matiere);
    return matiere.Libelle;
  }
  TypeSousMatiere sousMatiere;
  FSousMatieres->LireVerifie(service->NumeroMatiere, sousMatiere);
  return sousMatiere.Libelle;
}

}  // namespace ql
