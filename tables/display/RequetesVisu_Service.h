// The display query of services: the subject label a report line shows for a service.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiService;
class TXiSousMatiere;

class TRequetesVisuService : public TRequetesVisu {
  QL_CLASS(TRequetesVisuService, TRequetesVisu)

 public:
  TRequetesVisuService(TXiService* AServices, TXiMatiere* AMatieres, TXiSousMatiere* ASousMatieres,
                       TXiClasse* AClasses, TXiGroupe* AGroupes)
      : FServices(AServices), FMatieres(AMatieres), FSousMatieres(ASousMatieres), FClasses(AClasses), FGroupes(AGroupes) {}

  // Empty for a missing service; the label of its subject, or of its sub-subject, which must
  // exist (EExceptionArticleInexistant).
  String LibelleMatiere(Cardinal AService) const;

 private:
  TXiService* FServices;
  TXiMatiere* FMatieres;
  TXiSousMatiere* FSousMatieres;
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
};

}  // namespace ql
