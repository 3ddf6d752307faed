// The kinds of timetable constraint that a placement can violate, as its diagnostics name them.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeDiagnostic : Byte {
  DiagAucun, DiagVoeuCours, DiagVoeuRessource, DiagRepartitionQuinzaine, DiagMaximumHoraireRessourceJourneeAB,
  DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB, DiagMaximumHoraireRessourceMatinOuSoirAB,
  DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ,
  DiagMaximumHoraireRessourceMatinOuSoirQ, DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee,
  DiagSuccessionMatiere, DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
  DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir, DiagMatieresIncompatiblesDeuxJours,
  DiagRecreation, DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinAB,
  DiagMaximumHoraireMatiereSoirAB, DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereJourneeQ,
  DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ,
  DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
  DiagIndisponibiliteSoupleCours, DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin,
  DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir, DiagSitesIncompatiblesHeureTransition,
  DiagSitesIncompatiblesDureeTrajet, DiagSitesIncompatiblesNbTransitions, DiagDemiPensionPasDeService,
  DiagDemiPensionMaximaDepasses, DiagIndisponibiliteCours, DiagChoixSemaineCours, DiagIndisponibiliteDureRessource,
  DiagPicOccupation, DiagOccupeCoursPrioritaire, DiagOccupe, DiagOrdreHebdo, DiagOccupeVerrouilleDure,
  DiagProblemeSurSalle, DiagPeriodeCloturee, DiagIndisponibiliteEtablissement, DiagHorsGrille,
  DiagJoursEcourtesGarantis, DiagAbsenceRessource, DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
  DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2,
  DiagJourFerie, DiagPresenceConseil, DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee,
  DiagChangementSemaineGAEV
};
QL_ENUM(TypeDiagnostic,
        DiagAucun, DiagVoeuCours, DiagVoeuRessource, DiagRepartitionQuinzaine, DiagMaximumHoraireRessourceJourneeAB,
        DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB,
        DiagMaximumHoraireRessourceMatinOuSoirAB, DiagMaximumHoraireRessourceJourneeQ,
        DiagMaximumHoraireRessourceMatinQ, DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ,
        DiagPlageHoraireGarantie, DiagDemiJourneeTravaillee, DiagSuccessionMatiere, DiagMatieresIncompatiblesJournee,
        DiagMatieresIncompatiblesMatin, DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir,
        DiagMatieresIncompatiblesDeuxJours, DiagRecreation, DiagMaximumHoraireMatiereJourneeAB,
        DiagMaximumHoraireMatiereMatinAB, DiagMaximumHoraireMatiereSoirAB, DiagMaximumHoraireMatiereMatinOuSoirAB,
        DiagMaximumHoraireMatiereJourneeQ, DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ,
        DiagMaximumHoraireMatiereMatinOuSoirQ, DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf,
        DiagIndisponibiliteSoupleSalle, DiagIndisponibiliteSoupleCours, DiagPoidsPedagogiquesJournee,
        DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesSoir, DiagPoidsPedagogiquesMatinOuSoir,
        DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
        DiagSitesIncompatiblesNbTransitions, DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
        DiagIndisponibiliteCours, DiagChoixSemaineCours, DiagIndisponibiliteDureRessource, DiagPicOccupation,
        DiagOccupeCoursPrioritaire, DiagOccupe, DiagOrdreHebdo, DiagOccupeVerrouilleDure, DiagProblemeSurSalle,
        DiagPeriodeCloturee, DiagIndisponibiliteEtablissement, DiagHorsGrille, DiagJoursEcourtesGarantis,
        DiagAbsenceRessource, DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
        DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2,
        DiagJourFerie, DiagPresenceConseil, DiagEnchainementImposeJournee, DiagEnchainementImposeDemiJournee,
        DiagChangementSemaineGAEV)
static_assert(TypeInfoTrait<TypeDiagnostic>::Nombre == 66);

}  // namespace ql
