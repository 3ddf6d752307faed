// The tree of the teaching services of the current base: moving the service cursor to related
// services, the attachment of a service, the grading kinds a service reaches and the teachers of
// its family, walks and counts. A damaged or converted base may hold cycles in the parent or
// attachment links: every walk along them keeps the set of services met and never goes round.
#pragma once

#include <vector>

#include "business/toolkit/Parcours.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/types/Type_GenreNotation.h"

namespace ql::VerService {

// --- Navigation (the cursor stays where the routine leaves it) ---
// True without moving when the current service has no attachment; false, back on the start, when
// the service attached to no longer exists.
bool AccederAuServiceDeRattachement();
// A sub-subject class part of a group service: to the subject-level class part of the same class
// (no move when there is none, nor for any other service).
void AccederAuServiceMatiere();
bool AccederAuServiceDeRattachementEffectif();

// --- Attachment and kind (cursor restored) ---
// Whether the current service is attached (read on its subject-level service; a group service is
// when one of its class parts is). AIdent receives the identifier attached to when known.
bool EstRattache(Cardinal* AIdent = nullptr);
Cardinal IdentServiceDeRattachementEffectif();
Cardinal NumeroServiceDeRattachementEffectif();
Integer NombreDeServicesRattachesAuServiceCourant();
Integer NombreDeServicesFilsRattaches();
bool ServiceCourantEstServicePrincipal();
bool ServiceCourantEstFacultatif();
// The grading kinds of the classes the service reaches (its class, the services attached to a
// class subject service, the class parts of a group service); empty for 0.
TypeEnsembleGenreNotation EnsembleGenresNotationDuService(Cardinal ANumeroService);

// Whether the current service is graded in the current period choice: any choice but a
// predefined period; for a predefined period, a class of the period's rhythm (its own, an
// attached service's for a class subject service, a class part's for a group service).
bool ServiceCourantCompatibleAvecLaPeriodeCourante();

// --- Counts ---
Integer NombreDeServicesDeLaMatiereCourante();
// Every service of the current group, class parts included.
Integer NombreDeServicesDuGroupeCourant();
Integer NombreDeServicesDeLaClasseCourante(bool AAvecServicesDeGroupes);

// --- Sub-services ---
Integer NombreDeSousServicesDuService(Cardinal ANumeroService);
std::vector<Cardinal> GetTableauSousServicesDuService(Cardinal ANumeroService);

// --- Walks (the last callback's answer; true stops) ---
bool PourChaqueService(TRappelParcours ARappel, void* AData);
bool PourChaqueServiceFils(TRappelParcours ARappel, void* AData);
bool PourChaqueServiceDuGroupeCourant(TRappelParcours ARappel, void* AData);

// --- Teachers ---
// The current service's teacher, or for a subject-level service one of its sub-subject services',
// or for a subject-level service without group one of the services attached to it (through the
// attachments, each service once).
bool ProfesseurEnseigneDansLeServiceOuSesSousServices(Cardinal ANumeroProfesseur);
// The teacher is the current service's or one of its co-teachers.
bool ProfesseurEnseigneDansLeServiceCourant(Cardinal ANumeroProfesseur);
bool ProfesseurEnseigneDansLeService(Cardinal ANumeroProfesseur, Cardinal ANumeroService);
bool ServiceCourantEstEnCoEnseignement();
// A co-taught service: the first teacher (ascending number) of its sub-subject services other
// than its own; 0 otherwise.
Cardinal PremierCoEnseignantDuServiceCourant();
Integer NombreDeProfesseursDesSousServices();
Integer NombreDeSousServicesDuProfesseur(Cardinal ANumeroProfesseur);
// A subject-level service: its teacher (with AAvecProfesseurDuService) and, co-taught, its
// sub-subject services' teachers (its own left out without AAvecProfesseurDuService); a
// sub-subject service: its teacher. AVider empties the set first.
void GetEnsembleProfesseursDuServiceCourant(TypeEnsembleCardinal& AEnsemble, bool AAvecProfesseurDuService, bool AVider);
std::vector<Cardinal> GetTableauProfesseursDuService(Cardinal ANumeroService, bool AAvecProfesseurDuService);
// Every service's teacher (the first non-zero one met, in creation order) is the same.
bool TousLesServicesOntLeMemeProfesseur();

// --- Walk callbacks, on the current service ---
bool AjouterServiceCourantALaListe(void* AListe);        // std::vector<Cardinal>
bool AjouterProfesseurDuServiceCourant(void* AEnsemble);  // TypeEnsembleCardinal
bool ProfesseurDuServiceCourantEst(void* AProfesseur);    // const Cardinal

}  // namespace ql::VerService
