// The assignments of the current base: their closed grading, texts and extraction flags, the
// walks over the assignments of a class, a group, a teacher or the whole base, counts, statistics
// over the marks of the current assignment and the earliest and latest assignment dates. Every
// routine leaves the cursors it moves where it found them, unless it exists to move one.
#pragma once

#include <array>
#include <vector>

#include "business/toolkit/Parcours.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_Note.h"

namespace ql {

class TDevoir {
 public:
  // One of the assignment's service relations is in a period whose marks are closed for its
  // service (main or secondary period).
  static bool NotationClotureePourLeDevoirNumero(Cardinal ANumero);
  static bool DevoirNumeroModifieDansQuillary(Cardinal ANumero);
  // The assignments counted in the active period, in the table's order.
  static std::vector<Cardinal> ListeDevoirsDeLaPeriodeActive();
  static bool LieAuUnServiceFilsDuServiceNumero(Cardinal ANumeroDevoir, Cardinal ANumeroService);
  // "/20"; empty for a number that designates nothing.
  static String StrBareme(Cardinal ANumero);
  // "dd/mm/yy à hh:nn" when a creation day is recorded; else empty.
  static String StrDateCreation(Cardinal ANumero);
};

namespace VerDevoir {

// The starting value of a search for the earliest date: 2^63.
inline constexpr Double TresGrandeDate = 9.223372036854775808E18;

// Positions the assignment cursor; false (cursor unchanged) when no assignment bears it.
bool ChercherDevoirParIdent(Cardinal AIdent);

// Callback of a service walk (ANumeroDevoir: a Cardinal): links the assignment to the current
// service unless a relation of the two exists; when it is linked to a child of the service, the
// service becomes its main service instead; else a relation in the current period of the
// grading rhythm of the service's class. Never stops the walk.
bool RattacherDevoirAuServiceCourant(void* ANumeroDevoir);
// Clears the current assignment's "modified in the grade file" mark through the service.
void AnnulerModificationClientDevoirCourant();

// Callback of the assignment walk (AAnnulerModificationClient: a bool): an assignment keeps its
// main service when that service exists and one of its related services does; else the first
// related service (its group service for a class part) becomes its main service, and one with no
// related service left is deleted. Then it is linked to its main service, or, for a service
// without class, to each of its class parts; with the flag, its grade-file change mark is cleared.
bool ReparerServicesDuDevoirCourant(void* AAnnulerModificationClient);
bool ReparerServicesDesDevoirs(bool AAnnulerModificationClient);

// Adds a graded assignment's mean and deviations, weighted by its coefficient, and the
// coefficient, to the totals of its teacher - meta-subject - level relation (written straight
// into the table); nothing for an assignment without mean or relation.
void CumulerDevoirDansRelationProfMetaMatiere(Cardinal ANumeroDevoir);
// The same for every assignment of each of the teacher's services (each assignment once).
void CumulerDevoirsDuProfesseur(Cardinal ANumeroProfesseur);

// --- Extraction flags, written straight into the table (no service) ---
bool ExtraireDevoirCourantDansListe(bool AExtraire);
bool ExtraireDevoirCourantDansPeriode(bool AExtraire);
bool ExtraireDevoirCourant(void* AData);          // walk callback; never stops
bool RetirerDevoirCourantDeLaListe(void* AData);  // walk callback; never stops
// Whether the current assignment counts in the current period choice, through its services.
bool ActualiserExtractionPeriodeDevoirCourant(void* AData);
bool ActualiserExtractionPeriodeDesDevoirs();

// --- The current assignment ---
bool DevoirCourantVerrouilleOuClos();
bool DevoirCourantModifieDansQuillary();
String StrBaremeDevoirCourant();
String StrDateCreationDevoirCourant();
// Statistics over the current assignment's grades (each at coefficient 1, the default scale).
TypeNote NoteMaximaleDuDevoirCourant();
TypeNote NoteMinimaleDuDevoirCourant();
TypeNote NoteMedianeDuDevoirCourant();

// --- Walks (each assignment once, ascending; the last callback's answer, true stops) ---
// Every service of the current class and of its groups; AAvecSousServices: with the
// sub-subject services of the subject-level services.
bool ParcourirDevoirsDesServicesDeLaClasseCourante(TRappelParcours ARappel, void* AData, bool AAvecSousServices);
bool ParcourirDevoirsDesServicesDuGroupeCourant(TRappelParcours ARappel, void* AData);
bool ParcourirDevoirsDuProfesseurCourant(TRappelParcours ARappel, void* AData);
// Every assignment, in the table's order.
bool ParcourirDevoirs(TRappelParcours ARappel, void* AData);
// The assignments counted in the active period, extracted ones of the list first.
bool ParcourirDevoirsDeLaPeriode(TRappelParcours ARappel, void* AData);

// --- Counts ---
Integer NombreDevoirsDuProfesseurCourant();
Integer NombreDevoirsDuProfesseur(Cardinal ANumeroProfesseur);
bool DevoirDuProfesseurCourant(Cardinal ANumeroDevoir);
// The owner may change any assignment; another connected teacher those of his services.
bool DevoirCourantModifiableParLUtilisateur();
// The connected teacher is a principal teacher of one of the classes of the current assignment's
// services (ascending class numbers).
bool UtilisateurEstProfPrincipalDuDevoirCourant();

// --- Dates ---
// The latest assignment date not after ADateLimite among the assignments of the class's (the
// group's) services; 0 when none.
TDateTime DerniereDateDevoirDeLaClasse(Cardinal ANumeroClasse, TDateTime ADateLimite);
TDateTime DerniereDateDevoirDuGroupe(Cardinal ANumeroGroupe, TDateTime ADateLimite);
// The earliest date of all assignments (TresGrandeDate when none); the latest (0 when none).
TDateTime PremiereDateDevoir();
TDateTime DerniereDateDevoir();

// Splits (service, main period, secondary period) triplets into the three lists the assignment
// service takes; ACount is bounded by the triplets given.
void RepartirTriplets(const std::vector<std::array<Cardinal, 3>>& ATriplets, std::size_t ACount,
                      std::vector<Cardinal>& AListe1, std::vector<Cardinal>& AListe2, std::vector<Cardinal>& AListe3);

}  // namespace VerDevoir

}  // namespace ql
