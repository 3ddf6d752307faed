// The level-period relations: the service's wrappers, then linking a period to the level of a
// class or a group picked by its rank in the class or group list, and whether a period applies to
// such a class or group (Word answers: 0 it applies, 1 it does not, 32767 only to some of the
// group's classes, or the group's pupils have no class). The group's date range is the current
// period choice's.
#pragma once

#include "business/toolkit/Parcours.h"
#include "platform/rtl/Types.h"

namespace ql::TraitementsKel_RelationNiveauPeriodeNotation {

inline constexpr Word PeriodeLieeEnPartie = 0x7FFF;

// The new relation becomes current.
bool CreerRelationNiveauPeriodeNotation(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau);
bool SupprimerRelationNiveauPeriodeNotation(Cardinal ANumeroRelationNiveauPeriodeNotation);

// Places the relation cursor on the pair (left there); false when there is none.
bool ChercherRelationNiveauPeriodeNotation(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau);
// The classes by name (the empty class aside) and the groups by name, from rank 1.
bool LierPeriodeAuNiveauDeLaClasse(Cardinal ARangClasse, Cardinal ANumeroPeriodeNotation);
bool LierPeriodeAuNiveauDuGroupe(Cardinal ARangGroupe, Cardinal ANumeroPeriodeNotation);
bool LierPeriodeAuNiveau(Cardinal ARangClasse, Cardinal ARangGroupe, Cardinal ANumeroPeriodeNotation);
Word PeriodeNonLieeALaClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
Word PeriodeNonLieeALaClasseDeRang(Cardinal ANumeroPeriodeNotation, Cardinal ARangClasse);
Word PeriodeNonLieeAuGroupeDeRang(Cardinal ANumeroPeriodeNotation, Cardinal ARangGroupe);
Word PeriodeCouranteNonLiee(Cardinal ARangClasse, Cardinal ARangGroupe);
Word PeriodeNonLiee(Cardinal ANumeroPeriodeNotation, Cardinal ARangClasse, Cardinal ARangGroupe);
bool ParcourirNiveauxDeLaPeriodeCourante(TRappelParcours ARappel, void* AData);
Integer NombreNiveauxDeLaPeriodeCourante();

}  // namespace ql::TraitementsKel_RelationNiveauPeriodeNotation
