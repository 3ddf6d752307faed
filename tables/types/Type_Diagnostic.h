// The kinds of timetable constraint a placed course can violate, and sets of them (66 values in
// a 72-bit set).
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeDiagnostic : Byte {
  DiagAucun, DiagVoeuCours, DiagVoeuRessource, DiagRepartitionQuinzaine,
  DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
  DiagMaximumHoraireRessourceSoirAB, DiagMaximumHoraireRessourceMatinOuSoirAB,
  DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
  DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ,
  DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee, DiagSuccessionMatiere,
  DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir,
  DiagMatieresIncompatiblesMatinOuSoir, DiagMatieresIncompatiblesDeuxJours, DiagRecreation,
  DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinAB,
  DiagMaximumHoraireMatiereSoirAB, DiagMaximumHoraireMatiereMatinOuSoirAB,
  DiagMaximumHoraireMatiereJourneeQ, DiagMaximumHoraireMatiereMatinQ,
  DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ,
  DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
  DiagIndisponibiliteSoupleCours, DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
  DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir,
  DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
  DiagSitesIncompatiblesNbTransitions, DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
  DiagIndisponibiliteCours, DiagChoixSemaineCours, DiagIndisponibiliteDureRessource,
  DiagPicOccupation, DiagOccupeCoursPrioritaire, DiagOccupe, DiagOrdreHebdo,
  DiagOccupeVerrouilleDure, DiagProblemeSurSalle, DiagPeriodeCloturee,
  DiagIndisponibiliteEtablissement, DiagHorsGrille, DiagJoursEcourtesGarantis,
  DiagAbsenceRessource, DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
  DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1,
  DiagRemplacementHorsPriorite2, DiagJourFerie, DiagPresenceConseil, DiagEnchainementImposeJournee,
  DiagEnchainementImposeDemiJournee, DiagChangementSemaineGAEV
};
QL_ENUM(TypeDiagnostic,
        DiagAucun, DiagVoeuCours, DiagVoeuRessource, DiagRepartitionQuinzaine,
        DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB,
        DiagMaximumHoraireRessourceSoirAB, DiagMaximumHoraireRessourceMatinOuSoirAB,
        DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
        DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ,
        DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee, DiagSuccessionMatiere,
        DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
        DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir,
        DiagMatieresIncompatiblesDeuxJours, DiagRecreation, DiagMaximumHoraireMatiereJourneeAB,
        DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB,
        DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereJourneeQ,
        DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ,
        DiagMaximumHoraireMatiereMatinOuSoirQ, DiagIndisponibiliteSoupleClasse,
        DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
        DiagIndisponibiliteSoupleCours, DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
        DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir,
        DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
        DiagSitesIncompatiblesNbTransitions, DiagDemiPensionPasDeService,
        DiagDemiPensionMaximaDepasses, DiagIndisponibiliteCours, DiagChoixSemaineCours,
        DiagIndisponibiliteDureRessource, DiagPicOccupation, DiagOccupeCoursPrioritaire,
        DiagOccupe, DiagOrdreHebdo, DiagOccupeVerrouilleDure, DiagProblemeSurSalle,
        DiagPeriodeCloturee, DiagIndisponibiliteEtablissement, DiagHorsGrille,
        DiagJoursEcourtesGarantis, DiagAbsenceRessource, DiagRemplacementHorsTrou,
        DiagRemplacementHorsJourneePresence, DiagRemplacementHorsDemiJourneePresence,
        DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2, DiagJourFerie,
        DiagPresenceConseil, DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee,
        DiagChangementSemaineGAEV)
static_assert(TypeInfoTrait<TypeDiagnostic>::Nombre == 66);
using TypeDiagnostics = SetOf<TypeDiagnostic, 0, 65>;

}  // namespace ql
