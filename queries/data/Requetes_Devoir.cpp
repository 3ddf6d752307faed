#include "queries/data/Requetes_Devoir.h"

#include <algorithm>

#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace Requetes_Devoir {
void Ordonner(std::vector<Cardinal>& AValeurs) {
  std::sort(AValeurs.begin(), AValeurs.end());
  AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
}
bool SeRencontrent(const std::vector<Cardinal>& A, const std::vector<Cardinal>& B) {
  for (Cardinal a : A)
    if (std::find(B.begin(), B.end(), a) != B.end()) return true;
  return false;
}
}  // namespace Requetes_Devoir

void TRequetesDevoir::Chercher(Cardinal AService, Byte AOptions, const std::vector<Cardinal>& AProfesseurs,
                               bool ARelations, std::vector<Cardinal>& AResultat, std::vector<Cardinal>& AVus) {
  using namespace Requetes_Devoir;
  TypeService service;
  FServices->LireVerifie(AService, service);
  // A loop of stored links is walked once.
  if (std::find(AVus.begin(), AVus.end(), AService) != AVus.end()) return;
  AVus.push_back(AService);
  if (service.NumeroClasse == 0) {
    for (Cardinal fils : FServices->ListeServicesFils(AService))
      Chercher(fils, AOptions, AProfesseurs, ARelations, AResultat, AVus);
    return;
  }
  const bool comptent =
      AProfesseurs.empty() || SeRencontrent(FServices->EnsembleProfesseursDuService(AService), AProfesseurs);
  if (comptent) {
    for (Cardinal n : FRelationsDevoirService->ListeParService(AService)) {
      const TypeRelationDevoirService* relation = OutilsTables::ContenuSiExiste(*FRelationsDevoirService, n);
      if (!relation) continue;
      if ((AOptions & SansPeriodesCloturees) &&
          (FRelationsPeriodeClasse->NoteCloturee(relation->NumeroPeriodeNotationPrincipale, service.NumeroClasse) ||
           FRelationsPeriodeClasse->NoteCloturee(relation->NumeroPeriodeNotationSecondaire, service.NumeroClasse)))
        continue;
      AResultat.push_back(ARelations ? n : relation->NumeroDevoir);
    }
  }
  if (!EstServiceMatiere(service)) return;
  if (AOptions & AvecSousServices)
    for (Cardinal s : FServices->ListeServicesSousMatiere(AService))
      Chercher(s, AOptions, AProfesseurs, ARelations, AResultat, AVus);
  if (AOptions & AvecServicesRattaches)
    for (Cardinal s : FServices->ListeParServiceRattachementGenreService(AService))
      Chercher(s, AOptions, AProfesseurs, ARelations, AResultat, AVus);
}

void TRequetesDevoir::Rechercher(Cardinal AService, Byte AOptions, const std::vector<Cardinal>& AProfesseurs,
                                 bool ARelations, std::vector<Cardinal>& AResultat) {
  AResultat.clear();
  std::vector<Cardinal> vus;
  Chercher(AService, AOptions, AProfesseurs, ARelations, AResultat, vus);
  Requetes_Devoir::Ordonner(AResultat);
}

void TRequetesDevoir::ListeDevoirsDuService(Cardinal AService, Byte AOptions, std::vector<Cardinal>& ADevoirs,
                                            const std::vector<Cardinal>& AProfesseurs) {
  Rechercher(AService, AOptions, AProfesseurs, false, ADevoirs);
}

void TRequetesDevoir::ListeRelationsDevoirServiceDuService(Cardinal AService, Byte AOptions,
                                                           std::vector<Cardinal>& ARelations,
                                                           const std::vector<Cardinal>& AProfesseurs) {
  Rechercher(AService, AOptions, AProfesseurs, true, ARelations);
}

void TRequetesDevoir::ListeDevoirsDeLaClasse(Cardinal AClasse, std::vector<Cardinal>& ADevoirs) {
  ADevoirs.clear();
  if (AClasse == 0) return;
  std::vector<Cardinal> devoirs;
  for (Cardinal s : FServices->ListeServicesDeClasse(AClasse, true)) {
    ListeDevoirsDuService(s, 0, devoirs);
    ADevoirs.insert(ADevoirs.end(), devoirs.begin(), devoirs.end());
  }
  Requetes_Devoir::Ordonner(ADevoirs);
}

void TRequetesDevoir::ListeDevoirsDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& ADevoirs) {
  ADevoirs.clear();
  if (AGroupe == 0) return;
  std::vector<Cardinal> devoirs;
  for (Cardinal s : FServices->SelectionParGroupe(AGroupe, true)) {
    ListeDevoirsDuService(s, 0, devoirs);
    ADevoirs.insert(ADevoirs.end(), devoirs.begin(), devoirs.end());
  }
  Requetes_Devoir::Ordonner(ADevoirs);
}

bool TRequetesDevoir::ServiceSansDevoir(Cardinal AService) {
  using namespace Requetes_Devoir;
  const Byte options =
      FServices->ListeServicesSousMatiere(AService).empty() ? 0 : Byte(AvecSousServices | AvecServicesRattaches);
  std::vector<Cardinal> devoirs;
  ListeDevoirsDuService(AService, options, devoirs);
  return devoirs.empty();
}

}  // namespace ql
