// The levels of a course, the levels and subjects of a teacher's courses, and the levels that
// have classes. Results ascend, each value once.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"
#include "foundation/values/Domaine.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"

namespace ql {

class TXiClasse;
class TXiGroupe;
class TXiNiveau;
class TRequetesGroupe;

class TRequetesNiveau : public TRequetesXi {
  QL_CLASS(TRequetesNiveau, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesNiveau(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                  TXiRelationCoursRessource* ARelationsCoursRessource, TRequetesGroupe* ARequetesGroupe)
      : FClasses(AClasses),
        FGroupes(AGroupes),
        FNiveaux(ANiveaux),
        FRelationsCoursRessource(ARelationsCoursRessource),
        FRequetesGroupe(ARequetesGroupe) {}

  // The levels of the course's classes and of its groups over the year.
  void ListeNiveauxDuCours(Cardinal ACours, std::vector<Cardinal>& ANiveaux);
  // Over the teacher's course relations that meet the weeks (or all weeks) and have a status of
  // AStatuts; a relation's subject is its own when it carries one, else its course's.
  void ListeNiveauxDesCoursDuProfesseurEnMatiere(Cardinal AProfesseur, Cardinal AMatiere,
                                                 std::vector<Cardinal>& ANiveaux, const TypeDomaine& ADomaine,
                                                 TypeEnsembleStatutsCours AStatuts, bool AToutesSemaines);
  void ListeNiveauxDesCoursDuProfesseur(Cardinal AProfesseur, TypeEnsembleStatutsCours AStatuts,
                                        std::vector<Cardinal>& ANiveaux, const TypeDomaine& ADomaine,
                                        bool AToutesSemaines);
  void ListeMatieresDesCoursDuProfesseurAuNiveau(Cardinal AProfesseur, Cardinal ANiveau,
                                                 std::vector<Cardinal>& AMatieres, const TypeDomaine& ADomaine,
                                                 TypeEnsembleStatutsCours AStatuts, bool AToutesSemaines);
  // In the order of the level table's listing.
  void ListeNiveauxAvecClasses(std::vector<Cardinal>& ANiveaux);

 private:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiNiveau* FNiveaux;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TRequetesGroupe* FRequetesGroupe;

  Cardinal MatiereDeLaRelation(Cardinal ARelation);
};

}  // namespace ql
