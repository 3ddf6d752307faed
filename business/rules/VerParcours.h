// The school base of an open base, and the walks over the current base: a walk visits the records
// of a relation, places the cursor of the visited table (and of the related one) on each record in
// turn and calls the callback, which reads the current records from the cursors. Every walk leaves
// the cursors it moved where it found them, also when a callback raises, and stops at the first
// callback that answers true (answering it). The list of what to visit is taken before the first
// call, so a callback may change or delete records, or walk the same tables itself.
#pragma once

#include "business/toolkit/Parcours.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TBaseXiVer;

namespace VerParcours {

// The school base of open base A_IBase; nil when none is open there. A base of another kind
// raises EInvalidCast.
TBaseXiVer* GetBaseXiKel(Integer A_IBase);
// The calendar year of the date.
Word AnneeDeLaDate(TDateTime ADate);
// The calendar year of the date.
Word AnneeDeLaDate(TDateTime ADate);
// The current base's (the base number the list of open bases holds as current).
TBaseXiVer* BaseCourante();

// The overlap rule of dated relations: both ends inclusive.
inline bool Chevauche(TDateTime ADebutRelation, TDateTime AFinRelation, TDateTime ADebut, TDateTime AFin) {
  return ADebutRelation.Valeur <= AFin.Valeur && AFinRelation.Valeur >= ADebut.Valeur;
}

bool ParcourirEleves(TRappelParcours ARappel, void* AData);
// Pupils of the current group or class (AGenre Groupe or Classe; any other kind: false, nothing
// moved) over the period. AOrdreRelations: one call per overlapping relation in relation order
// (end date, pupil); else each pupil once, in ascending record number.
bool ParcourirElevesDeRessource(TRappelParcours ARappel, void* AData, TypeGenreRessource AGenre, TDateTime ADateDebut,
                                TDateTime ADateFin, bool AOrdreRelations);
bool ParcourirElevesDuGroupe(TRappelParcours ARappel, void* AData, bool AOrdreRelations, TDateTime ADateDebut,
                             TDateTime ADateFin);
bool ParcourirElevesDeLaClasse(TRappelParcours ARappel, void* AData, bool AOrdreRelations, TDateTime ADateDebut,
                               TDateTime ADateFin);
// Pupils of the current teaching service: of its group (only those also in its class over the
// period when it has one), else of its class; each once.
bool ParcourirElevesDuService(TRappelParcours ARappel, void* AData, TDateTime ADateDebut, TDateTime ADateFin);
// Groups (classes) of pupil AEleve over the period, same two modes (relation order: end date,
// resource).
bool ParcourirGroupesDeRessourceEleve(Cardinal AEleve, TRappelParcours ARappel, void* AData, bool AOrdreRelations,
                                      TDateTime ADateDebut, TDateTime ADateFin);
bool ParcourirGroupesDeLEleve(TRappelParcours ARappel, void* AData, bool AOrdreRelations, TDateTime ADateDebut,
                              TDateTime ADateFin);
bool ParcourirClassesDeLEleve(Cardinal AEleve, TRappelParcours ARappel, void* AData, bool AOrdreRelations,
                              TDateTime ADateDebut, TDateTime ADateFin);
// Every class of the current level, whatever the callbacks answer; the last callback's answer.
bool ParcourirClassesDuNiveau(TRappelParcours ARappel, void* AData);
// Classes whose first, then second, principal teacher is the teacher.
bool ParcourirClassesDuProfesseur(Cardinal AProfesseur, TRappelParcours ARappel, void* AData);
bool ParcourirClassesDuProfesseurCourant(TRappelParcours ARappel, void* AData);
// Services of the class: those without group, and with AAvecGroupes also the class-and-group ones.
bool ParcourirServicesDeLaClasseNumero(Cardinal AClasse, TRappelParcours ARappel, void* AData, bool AAvecGroupes);
bool ParcourirServicesDeLaClasse(TRappelParcours ARappel, void* AData, bool AAvecGroupes);
// Services of the current group, any class.
bool ParcourirServicesDuGroupe(TRappelParcours ARappel, void* AData);

// The distinct pupils of the current class (group) over the period, in the order of the pupils'
// names (name, first name, date of birth).
bool ParcourirElevesDeLaClasseParNom(TRappelParcours ARappel, void* AData, TDateTime ADateDebut, TDateTime ADateFin);
bool ParcourirElevesDuGroupeParNom(TRappelParcours ARappel, void* AData, TDateTime ADateDebut, TDateTime ADateFin);
// The classes of the pupils of the current group over the period, in ascending number.
bool ParcourirClassesDesElevesDuGroupe(TRappelParcours ARappel, void* AData, TDateTime ADateDebut, TDateTime ADateFin);
// Services of the current pupil over the period: for each of his class memberships, the class's
// own services, then the services of his groups for that class over the days spent in it; each
// once, ascending. With ASansHistoireDesArts and the diploma option that hides it, the services
// of the art-history meta-subject are left out.
bool ParcourirServicesDeLEleve(TRappelParcours ARappel, void* AData, bool ASansHistoireDesArts, TDateTime ADateDebut,
                               TDateTime ADateFin);
bool ParcourirServicesDeLEleveNumero(TRappelParcours ARappel, void* AData, Cardinal AEleve, TDateTime ADateDebut,
                                     TDateTime ADateFin);
// Sub-subject services of the current subject service (false at once for a sub-subject service).
bool ParcourirServicesSousMatiere(TRappelParcours ARappel, void* AData);
// Services whose parent is the current service, of its kind (itself excepted).
bool ParcourirServicesFils(TRappelParcours ARappel, void* AData);
// Subject services attached to the current service.
bool ParcourirServicesRattaches(TRappelParcours ARappel, void* AData);
// Services whose subject (own, or of their sub-subject) is the current subject.
bool ParcourirServicesDeLaMatiere(TRappelParcours ARappel, void* AData);
// The same for a subject given by number; always false.
bool ParcourirServicesDeLaMatiereNumero(Cardinal AMatiere, TRappelParcours ARappel, void* AData);
bool ParcourirServicesDuDevoir(TRappelParcours ARappel, void* AData);
// Teachers of the current course; courses of the current teacher.
bool ParcourirProfesseursDuCours(TRappelParcours ARappel, void* AData);
bool ParcourirCoursDuProfesseur(TRappelParcours ARappel, void* AData);

// The class of the pupil whose membership ends latest within the school year (the first of equal
// ends); 0 when none.
Cardinal DerniereClasseDeLEleveDansLAnnee(Cardinal AEleve);

}  // namespace VerParcours
}  // namespace ql
