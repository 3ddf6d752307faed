// The links between assignments and the services whose pupils they grade, each with the grading
// periods it counts in: look-ups, the period checks that lock grade entry and the walk callbacks
// other rules use. Cursors are restored unless a routine exists to place one.
#pragma once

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
