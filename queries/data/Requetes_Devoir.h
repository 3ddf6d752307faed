// The assignments of a teaching service, a class or a group, following the service tree
// (sub-subject services, attached services, the children of a group service), optionally
// without the assignments of closed periods.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiDevoir;
class TXiService;
class TXiRelationDevoirService;
class TXiRelationPeriodeNotationClasse;

namespace Requetes_Devoir {
// Options of the search, a byte of flags.
inline constexpr Byte AvecSousServices = 1;       // the sub-subject services of a subject service
inline constexpr Byte AvecServicesRattaches = 2;  // the services attached to a subject service
inline constexpr Byte SansPeriodesCloturees = 4;  // no assignment of a period whose marks are closed
}  // namespace Requetes_Devoir

class TRequetesDevoir : public TRequetesXi {
  QL_CLASS(TRequetesDevoir, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesDevoir(TXiDevoir* ADevoirs, TXiService* AServices, TXiRelationDevoirService* ARelationsDevoirService,
                  TXiRelationPeriodeNotationClasse* ARelationsPeriodeClasse)
      : FDevoirs(ADevoirs),
        FServices(AServices),
        FRelationsDevoirService(ARelationsDevoirService),
        FRelationsPeriodeClasse(ARelationsPeriodeClasse) {}

  // Ascending, each once. A number that is no service raises the table's missing-record
  // exception; an empty teacher filter filters nothing.
  void ListeDevoirsDuService(Cardinal AService, Byte AOptions, std::vector<Cardinal>& ADevoirs,
                             const std::vector<Cardinal>& AProfesseurs = {});
  // The same search answering assignment-service relations.
  void ListeRelationsDevoirServiceDuService(Cardinal AService, Byte AOptions, std::vector<Cardinal>& ARelations,
                                            const std::vector<Cardinal>& AProfesseurs = {});
  void ListeDevoirsDeLaClasse(Cardinal AClasse, std::vector<Cardinal>& ADevoirs);
  void ListeDevoirsDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& ADevoirs);
  bool ServiceSansDevoir(Cardinal AService);

 private:
  TXiDevoir* FDevoirs;
  TXiService* FServices;
  TXiRelationDevoirService* FRelationsDevoirService;
  TXiRelationPeriodeNotationClasse* FRelationsPeriodeClasse;

  void Chercher(Cardinal AService, Byte AOptions, const std::vector<Cardinal>& AProfesseurs, bool ARelations,
                std::vector<Cardinal>& AResultat, std::vector<Cardinal>& AVus);
  void Rechercher(Cardinal AService, Byte AOptions, const std::vector<Cardinal>& AProfesseurs, bool ARelations,
                  std::vector<Cardinal>& AResultat);
};

}  // namespace ql
