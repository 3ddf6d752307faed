// The pupils' grades of the current base: walks over the grades of the current assignment or of
// a pupil, counts, whether the current pupil has a grade, a mark or a given code in the current
// assignment, and the dates of the assignments a pupil was graded in. The screens call them with
// the assignment and pupil cursors placed; every routine leaves the cursors it moves where it
// found them, unless it exists to move one.
#pragma once

#include "business/toolkit/Parcours.h"
#include "platform/rtl/DateTime.h"

namespace ql::VerNoteDEleve {

// Places the grade cursor on the pupil's grade in the assignment; false (cursor unchanged) when
// there is none.
bool ChercherNoteDEleve(Cardinal ANumeroDevoir, Cardinal ANumeroEleve);

// --- Walks (the last callback's answer; true stops) ---
// The current assignment's grades, in pupil order.
bool ParcourirNotesDuDevoirCourant(TRappelParcours ARappel, void* AData);
// The same with the grade's pupil current too.
bool ParcourirNotesEtElevesDuDevoirCourant(TRappelParcours ARappel, void* AData);
// A pupil's grades, in assignment order.
bool ParcourirNotesDeLEleve(Cardinal ANumeroEleve, TRappelParcours ARappel, void* AData);
bool ParcourirNotesDeLEleveCourant(TRappelParcours ARappel, void* AData);

// --- Counts (codes included) ---
Integer NombreNotesDuDevoirCourant();
Integer NombreNotesDuDevoir(Cardinal ANumeroDevoir);
// Over the distinct assignments of the current teacher's services.
Integer NombreNotesDuProfesseurCourant();
// Grades whose assignment's date lies in [ADateDebut, ADateFin]; with the bounds 0 and 2^63
// every grade counts, its assignment unread.
Integer NombreNotesDeLEleveEntreDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
Integer NombreNotesDeLEleveCourantEntreDates(TDateTime ADateDebut, TDateTime ADateFin);

// --- The current pupil in the current assignment, when it counts in the current period choice ---
bool EleveCourantANoteDansDevoirCourant();
// For the pupil's class at the assignment's date: a mark, not a code.
bool EleveCourantANoteChiffreeDansDevoirCourant();
bool EleveCourantAbsentAuDevoirCourant();
bool EleveCourantDispenseDuDevoirCourant();
bool EleveCourantNonNoteAuDevoirCourant();
bool EleveCourantInapteAuDevoirCourant();
bool EleveCourantNonRenduAuDevoirCourant();
// The pupil's class at the assignment's date must be AClasse (any class for 0).
bool EleveCourantANoteDansDevoirCourantPourClasse(const Cardinal& ANumeroClasse);

// --- Walk callbacks ---
bool DevoirCourantANotes(void* AData);
// The current grade's pupil was in the current class at its assignment's date.
bool NoteDEleveDeLaClasseCourante(void* AData);

// --- Dates of the assignments the current pupil was graded in ---
// The latest not after ADateLimite (0 when none); the earliest not before it (2^63 when none).
TDateTime DerniereDateDevoirNoteeDeLEleveCourant(TDateTime ADateLimite);
TDateTime PremiereDateDevoirNoteeDeLEleveCourant(TDateTime ADateLimite);
// Only the grades the pupil has through a service of the group (the class left out for the
// second, at the assignment's date).
TDateTime DerniereDateDevoirNoteeDeLEleveCourantDansGroupe(Cardinal ANumeroGroupe, TDateTime ADateLimite);
TDateTime DerniereDateDevoirNoteeDeLEleveCourantDansGroupeHorsClasse(Cardinal ANumeroGroupe, Cardinal ANumeroClasse,
                                                                      TDateTime ADateLimite);
TDateTime PremiereDateDevoirNoteeDeLEleveCourantDansGroupe(Cardinal ANumeroGroupe, TDateTime ADateLimite);

}  // namespace ql::VerNoteDEleve
