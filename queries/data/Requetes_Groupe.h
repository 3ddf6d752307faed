// Groups over dates: the classes of a group and the groups of a class (through their pupils, in
// the edition), the levels and grading rhythm of a group, staff linked to a group.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"
#include "foundation/values/Domaine.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_GenreNotation.h"

namespace ql {

class TParametresAnnee;
class TXiClasse;
class TXiGroupe;
class TXiNiveau;
class TXiPartieDeClasse;
class TXiRelationGroupeComposante;
class TXiRelationPersonnelRessource;
class TRequetesEleve;

// What the partition screens read of a group's partition: its kind and its parts.
struct TypeDescripteurPartition {
  Integer Genre = 0;
  std::vector<Cardinal> Parties;
};

class TRequetesGroupe : public TRequetesXi {
  QL_CLASS(TRequetesGroupe, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesGroupe(TParametresAnnee* AParametresAnnee, TXiClasse* AClasses, TXiGroupe* AGroupes, TXiNiveau* ANiveaux,
                  TXiPartieDeClasse* APartiesDeClasse, TXiRelationGroupeComposante* ARelationsGroupeComposante,
                  TXiRelationPersonnelRessource* ARelationsPersonnelRessource, TRequetesEleve* ARequetesEleve);

  virtual void GetClassesDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& AClasses, TDateTime ADebut,
                                  TDateTime AFin) = 0;
  virtual void GetGroupesDeLaClasse(Cardinal AClasse, std::vector<Cardinal>& AGroupes, TDateTime ADebut,
                                    TDateTime AFin) = 0;
  virtual void GetInfosPartition(bool& AEstPartition, bool& AGereParEleves, TypeDomaine& ADomaine,
                                 TypeDescripteurPartition& ADescripteur) = 0;
  virtual bool EstGereParLesEleves() = 0;

  void GetClassesDuGroupeSurLAnnee(Cardinal AGroupe, std::vector<Cardinal>& AClasses);
  void GetGroupesDeLaClasseSurLAnnee(Cardinal AClasse, std::vector<Cardinal>& AGroupes);
  // False when either is 0; else whether the group is among the class's groups over the year.
  bool GroupeEstDeLaClasse(Cardinal AGroupe, Cardinal AClasse);
  void GetNiveauxDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& ANiveaux, TDateTime ADebut, TDateTime AFin);
  void GetNiveauxDuGroupeSurLAnnee(Cardinal AGroupe, std::vector<Cardinal>& ANiveaux);
  // The level when the group's classes have exactly one, else 0.
  Cardinal GetNiveauDuGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin);
  Cardinal GetNiveauDuGroupeSurLAnnee(Cardinal AGroupe);
  // Aucun without class, the classes' common rhythm, else Multiple.
  TypeGenreNotation GetGenreNotationDuGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin);
  TypeGenreNotation GetGenreNotationDuGroupeSurLAnnee(Cardinal AGroupe);
  // A staff-resource relation links the staff member to one of the group's classes over the year.
  bool PersonnelEstLieAuGroupe(Cardinal APersonnel, Cardinal AGroupe);

 protected:
  TParametresAnnee* FParametresAnnee;
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiNiveau* FNiveaux;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiRelationGroupeComposante* FRelationsGroupeComposante;
  TXiRelationPersonnelRessource* FRelationsPersonnelRessource;
  TRequetesEleve* FRequetesEleve;

  TDateTime PremierJourAnnee() const;
  TDateTime DernierJourAnnee() const;
};

}  // namespace ql
