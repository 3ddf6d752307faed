// The subject, class and group names a course shows.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TParametresLibelle;
class TParametresGrille;
class TXiCours;
class TXiRelationCoursRessource;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TRequetesMatiere;

class TRequetesVisuCours : public TRequetesVisu {
  QL_CLASS(TRequetesVisuCours, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuCours(TParametresLibelle* AParametresLibelle, TParametresGrille* AParametresGrille, TXiCours* ACours,
                     TXiRelationCoursRessource* ARelationsCoursRessource, TRequetesVisuClasse* AVisuClasse,
                     TRequetesVisuGroupe* AVisuGroupe, TRequetesMatiere* ARequetesMatiere)
      : FParametresLibelle(AParametresLibelle),
        FParametresGrille(AParametresGrille),
        FCours(ACours),
        FRelationsCoursRessource(ARelationsCoursRessource),
        FVisuClasse(AVisuClasse),
        FVisuGroupe(AVisuGroupe),
        FRequetesMatiere(ARequetesMatiere) {}

  void StrMatiereDuCours(Cardinal ACours, String& ATexte) const;
  // The name of the course's lowest-numbered class (group).
  void StrClasseDuCours(Cardinal ACours, String& ATexte) const;
  void StrGroupeDuCours(Cardinal ACours, String& ATexte) const;
  // The class's name, else the group's.
  void StrClasseOuGroupeDuCours(Cardinal ACours, String& ATexte) const;

 private:
  TParametresLibelle* FParametresLibelle;
  TParametresGrille* FParametresGrille;
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TRequetesVisuClasse* FVisuClasse;
  TRequetesVisuGroupe* FVisuGroupe;
  TRequetesMatiere* FRequetesMatiere;
};

}  // namespace ql
