// The links between assignments and the services whose pupils they grade, each with the grading
// periods it counts in: look-ups, the period checks that lock grade entry and the walk callbacks
// other rules use. Cursors are restored unless a routine exists to place one.
#pragma once

#include <vector>

#include "business/toolkit/Parcours.h"

namespace ql::VerRelationDevoirService {

// The relation of exactly that assignment and service; the relation cursor is left on it.
bool RelationDevoirServiceExiste(Cardinal ANumeroDevoir, Cardinal ANumeroService);
// Its main period; 0 when there is no such relation.
Cardinal PeriodePrincipaleDuDevoirPourLeService(Cardinal ANumeroDevoir, Cardinal ANumeroService);
// Places the service cursor on the first existing service of the current assignment's relations
// (relation order); the service cursor is not restored.
bool AccederAuServiceDuDevoirCourant();
// Places the relation cursor on the current assignment's relation whose service is of the class.
bool AccederALaRelationDuDevoirPourLaClasse(Cardinal ANumeroClasse);
// The current service is graded in every non-zero period of the current assignment's relations;
// false for an assignment without relation.
bool PeriodesDuDevoirCourantNoteesPourLeServiceCourant();
// For every relation of the assignment, the service is graded in its main and secondary periods.
bool PeriodesDuDevoirNoteesPourLeService(Cardinal ANumeroDevoir, Cardinal ANumeroService);
// The current service (a group service through its class parts, else through its sub-subject
// services, then the services attached to it) has a relation in the period under the period
// cursor, as main or secondary period.
bool ServiceCourantADesDevoirsSurLaPeriodeCourante();
bool ServiceADesDevoirsSurLaPeriode(Cardinal ANumeroPeriode, Cardinal ANumeroService);
// Some period where the service has assignments has its grades closed for it.
bool ServiceADesDevoirsSurUnePeriodeCloturee(Cardinal ANumeroService);
bool ServiceCourantADesDevoirsSurPeriodeCloturee();
// Every relation in the table's order (the list taken first); cursor restored.
bool PourChaqueRelation(TRappelParcours ARappel, void* AData);

// --- Walk callbacks on the relation under the cursor; AData: a TypeEnsembleCardinal ---
bool AjouterPeriodesDeLaRelationCourante(void* AData);
bool AjouterPeriodePrincipaleDeLaRelationCourante(void* AData);
bool AjouterPeriodeSecondaireDeLaRelationCourante(void* AData);
bool AjouterPeriodesNonNullesDeLaRelationCourante(void* AData);
bool AjouterIdentDeLaRelationCourante(void* AData);
bool RelationCouranteSurPeriodeCloturee(void* AData);

}  // namespace ql::VerRelationDevoirService

namespace ql::VerRelationDevoirService {

// The assignments of the current service, through its relations (by assignment number), each
// once unless AAvecDoublons (nested walks share the assignments met). A service without class
// walks its class parts instead; a subject-level service then its sub-subject services
// (AAvecSousServices) and the services attached to it (AAvecServicesRattaches), each service
// once. ASansPeriodesCloturees: not in a period whose marks are closed for the service's class;
// ADevoirSurLaPeriodeCourante: only those counted in the current period choice for that class;
// AProfesseurs (empty: all): the service's teacher, or its first co-teacher (for a sub-subject
// service its parent's), must be among them. The assignment and relation cursors stand on each
// visited pair, the service cursor on its service; every cursor is restored.
bool PourChaqueDevoirDuServiceCourantDesProfesseurs(TRappelParcours ARappel, void* AData, bool AAvecSousServices,
                                                    bool AAvecServicesRattaches, bool AAvecDoublons,
                                                    bool ASansPeriodesCloturees, bool ADevoirSurLaPeriodeCourante,
                                                    const std::vector<Cardinal>& AProfesseurs);
bool ServiceCourantAUnDevoir();

// Moves an assignment to the service: never a locked one or one in a closed period; another
// connected teacher than the owner must teach its service; the service must be graded in every
// period of the assignment. Its relations counted in the current period choice follow it (for a
// group service, to its class part of the class of the service each pointed to).
void DeplacerDevoirVersLeService(Cardinal ANumeroDevoir, Cardinal ANumeroService);
Integer NombreDeDevoirsDuServiceCourant(bool AAvecSousServices, bool AAvecServicesRattaches,
                                        bool ASansPeriodesCloturees, const std::vector<Cardinal>& AProfesseurs);
// The assignments of the current service counted in the current period choice in which the
// current pupil has, in this order: any grade; a mark; the codes absent, exempt, not graded,
// unfit, not handed in.
Integer NombreDeDevoirsNotesDuServiceCourant(bool AAvecSousServices, bool AAvecServicesRattaches);
Integer NombreDeDevoirsAvecNoteDuServiceCourant(bool AAvecSousServices, bool AAvecServicesRattaches);
Integer NombreDeDevoirsAbsentDuServiceCourant(bool AAvecSousServices, bool AAvecServicesRattaches);
Integer NombreDeDevoirsDispenseDuServiceCourant(bool AAvecSousServices, bool AAvecServicesRattaches);
Integer NombreDeDevoirsNonNoteDuServiceCourant(bool AAvecSousServices, bool AAvecServicesRattaches);
Integer NombreDeDevoirsInapteDuServiceCourant(bool AAvecSousServices, bool AAvecServicesRattaches);
Integer NombreDeDevoirsNonRenduDuServiceCourant(bool AAvecSousServices, bool AAvecServicesRattaches);

}  // namespace ql::VerRelationDevoirService
