// The label of a teaching service and the names of its teachers, as grade books and report
// cards show them.
#pragma once

#include "engine/tables/BaseXi.h"
#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql {

class TXiService;
class TXiMatiere;
class TXiSousMatiere;
class TRequetesVisuProfesseur;

class TRequetesVisuServiceNotation : public TRequetesVisu {
  QL_CLASS(TRequetesVisuServiceNotation, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuServiceNotation(TXiService* AServices, TXiMatiere* AMatieres, TXiSousMatiere* ASousMatieres,
                               TRequetesVisuProfesseur* AVisuProfesseur)
      : FServices(AServices), FMatieres(AMatieres), FSousMatieres(ASousMatieres), FVisuProfesseur(AVisuProfesseur) {}

  // The subject's (or the sub-subject's) label, trimmed; empty for 0 or a missing service.
  void StrLibelleServiceNotation(Cardinal AService, String& ATexte) const;
  // Its teachers (its own when asked, and those of its sub-subject services when co-taught) in
  // the name format, joined by the separator, trimmed.
  void StrProfesseursDuService(Cardinal AService, bool AAvecPropre, String& ATexte, StringView ASeparateur,
                               TypeModeNomEtPrenom AMode) const;
  // The label, the separator, then its teachers joined by "/"; trimmed.
  void StrServiceEtProfesseurs(Cardinal AService, StringView ASeparateur, String& ATexte,
                               TypeModeNomEtPrenom AMode) const;

 private:
  TXiService* FServices;
  TXiMatiere* FMatieres;
  TXiSousMatiere* FSousMatieres;
  TRequetesVisuProfesseur* FVisuProfesseur;
};

}  // namespace ql
