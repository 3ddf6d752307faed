// Weeks and hours of a course, and which class and group a course is for.
#pragma once

#include "engine/tables/BaseXi.h"
#include "foundation/values/Domaine.h"
#include "foundation/values/Duree.h"

namespace ql {

class TXiAlternance;
class TXiProfesseur;
class TXiClasse;
class TXiPartieDeClasse;
class TXiSalle;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiCalendrier;
class TXiRelationCoursRessource;
class TXiCours;
class TXiMatiere;
class TParametresGrille;
class TParametresAnnee;
class TRequetesAlternance;
class TRequetesDomaines;
class TRequetesPlaces;
struct TypeCours;

class TRequetesCours : public TRequetesXi {
  QL_CLASS(TRequetesCours, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesCours(TXiAlternance* AAlternances, TXiProfesseur* AProfesseurs, TXiClasse* AClasses,
                 TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
                 TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternance, TXiCalendrier* ACalendriers,
                 TXiRelationCoursRessource* ARelationsCoursRessource, TXiCours* ACours, TXiMatiere* AMatieres,
                 TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee,
                 TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ARequetesDomaines,
                 TRequetesPlaces* ARequetesPlaces);

  // The grid's place duration times the course's places.
  TypeDuree GetDureeDuCours(const TypeCours& ACours) const;
  // Zero for a missing course.
  TypeDuree GetDureeDuCoursParNumero(Cardinal ACours) const;
  // Open weeks of the weeks it is to be held on within the domain, halved (rounded up) unless it
  // is held every week.
  Integer NombreSemainesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) const;
  // A placed course: the open weeks it is placed on within the domain, not halved.
  Integer NombreSemainesEffectivesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) const;
  // A normal course meeting the domain that is also held on an open week outside it.
  bool CoursDebordeDuDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) const;
  bool EstCoursDeClasseEtGroupe(Cardinal ACours, Cardinal AClasse, Cardinal AGroupe) const;
  bool EstCoursDeMatiereClasseEtGroupe(Cardinal ACours, Cardinal AClasse, Cardinal AMatiere, Cardinal AGroupe) const;
  // A father course that keeps, over all weeks, a resource other than a group none of its child
  // courses has; false for any other course.
  bool CoursPereAvecRessourcesPropres(Cardinal ACours) const;

 private:
  TXiAlternance* FAlternances;
  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiSalle* FSalles;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelationsAlternance;
  TXiCalendrier* FCalendriers;
  TXiRelationCoursRessource* FRelationsCoursRessource;
  TXiCours* FCours;
  TXiMatiere* FMatieres;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TRequetesAlternance* FRequetesAlternance;
  TRequetesDomaines* FRequetesDomaines;
  TRequetesPlaces* FRequetesPlaces;
};

}  // namespace ql
