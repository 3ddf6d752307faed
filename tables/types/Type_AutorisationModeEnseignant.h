// A teacher's rights in the teacher mode of the school product and on the web space (packed:
// one byte per boolean, each 32-bit value right after its predecessor).
#pragma once

#include "platform/rtl/TypeInfo.h"
#include "tables/types/Type_AutorisationQuillary.h"

namespace ql {

#pragma pack(push, 1)
struct TypeAutorisationAbsence {
  ByteBool AccederToutesAbsences;
  ByteBool AccederAbsencesSemaineEnCours;
  Cardinal NbSemainesAvant;
  Cardinal NbSemainesApres;
  ByteBool AutoriserSaisie;
  Cardinal SaisieNbJoursAvant;
  ByteBool AccederStatistiqueParClasse;
  ByteBool SaisirAbsenceHorsDeSesCours;
  ByteBool SaisieAbsenceOuverte;
  ByteBool SaisieSimplifiee;
  ByteBool SaisieExclusion;
  ByteBool SaisieAutrePunition;
  ByteBool SaisieAbsenceDemiPension;
};

struct TypeAutorisationPunition {
  ByteBool AccesPunitions;
  ByteBool SaisiePunitions;
  ByteBool CreerMotif;
  ByteBool AccesStatsPunitions;
};

struct TypeAutorisationSanction {
  ByteBool AccesSanctions;
  ByteBool SaisieSanctions;
  ByteBool AccesStatsSanctions;
};

struct TypeAutorisationCahierDeTexte {
  ByteBool SaisieCahierDeTexte;
  ByteBool ToutConsulter;
  ByteBool JoindreDocument;
  Integer TailleMaxDocJoint;  // screens show it divided by 1000
};

struct TypeAutorisationNet {
  ByteBool AccesLoginEleve;
  ByteBool AccesActualites;
  ByteBool SaisirActualites;
  ByteBool SaisirFournituresScolaires;
};

struct TypeAutorisationCompetence {
  ByteBool SaisirCompetences;
  ByteBool SaisirPilier1;
  ByteBool SaisirNiveauA2;
  ByteBool SaisirPilier3;
  ByteBool SaisirPilier4;
  ByteBool SaisirPilier5;
  ByteBool SaisirPilier6;
  ByteBool SaisirPilier7;
  ByteBool SaisirPilierPerso;
  ByteBool CreerGrille;
  ByteBool ModifierGrille;
  ByteBool SaisirEvaluations;
  ByteBool ValiderItems;
  ByteBool ValiderCompetences;
  ByteBool AccesRecapitulatif;
  ByteBool AccesBilanClasse;
  ByteBool ValiderPalier;
  ByteBool AccesNonAttibue;
};

struct TypeAutorisationStage {
  ByteBool ConsulterStage;
  ByteBool LimiterConsultEleves;
  ByteBool LimiterConsultClasse;
  ByteBool SaisieStage;
  ByteBool LimiterSaisieEleves;
  ByteBool LimiterSaisieClasse;
  ByteBool AccesOffreDeStage;
  ByteBool SaisieOffreDeStage;
  ByteBool AccesSession;
  ByteBool SaisieSession;
  ByteBool AccesEntreprise;
  ByteBool SaisieEntreprise;
  ByteBool AccesMaitreDeStage;
  ByteBool SaisieMaitreDeStage;
  ByteBool SaisieSuivi;
  ByteBool PublipostageConvention;
  ByteBool ModifierConvention;
  ByteBool PublipostageAbsence;
};

struct TypeAutorisationModeEnseignant {
  ByteBool SaisieNotes;
  ByteBool CreationSousService;
  ByteBool AccesServiceAutreProfs;
  ByteBool MasquerAppreciation;
  ByteBool AccesOrientation;
  ByteBool AccesDossierEleve;
  ByteBool AccesStage;
  ByteBool AccesFicheInfirmerie;
  ByteBool AccesDossierVieScolaire;
  ByteBool CreerDossierVieScolaire;
  ByteBool ModifierDossierVieScolaire;
  ByteBool CreerMotifDossierVieScolaire;
  ByteBool AccesPhotoEleve;
  ByteBool AccesHistorique;
  ByteBool AccesToutBulletin;
  ByteBool AccesAgenda;
  ByteBool SaisieAgenda;
  ByteBool UniquementMesEvenements;
  ByteBool UniquementPublicDEvenements;
  ByteBool ModifToutEvenement;
  ByteBool AccesMenu;
  ByteBool AccesAssistantSaisie;
  ByteBool AccesCorrecteurOrthographique;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  ByteBool ImportQuillary;
  ByteBool DeciderReceptionMailParents;
  ByteBool AutoriserEnvoieMailEtablissement;
  ByteBool AutoriserTelechargementClient;
  TypeAutorisationNet AutNet;
  ByteBool AccesNotesEtDevoirs;
  ByteBool ModifierFicheService;
  ByteBool ModifCoefGeneral;
  ByteBool AccesTrombinoProf;
  ByteBool AccesEmploiDuTemps;
  ByteBool AccesFicheResponsables;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  ByteBool AccesExportICAL;
  ByteBool ModifierFicheProf;
  ByteBool AccesSimulation;
};
#pragma pack(pop)
static_assert(sizeof(TypeAutorisationAbsence) == 22 && sizeof(TypeAutorisationPunition) == 4 &&
              sizeof(TypeAutorisationSanction) == 3 && sizeof(TypeAutorisationCahierDeTexte) == 7 &&
              sizeof(TypeAutorisationNet) == 4 && sizeof(TypeAutorisationCompetence) == 18 &&
              sizeof(TypeAutorisationStage) == 18 && sizeof(TypeAutorisationModeEnseignant) == 119);

QL_RECORD(TypeAutorisationAbsence, AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
          NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant, AccederStatistiqueParClasse,
          SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte, SaisieSimplifiee, SaisieExclusion, SaisieAutrePunition,
          SaisieAbsenceDemiPension)
QL_RECORD(TypeAutorisationPunition, AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions)
QL_RECORD(TypeAutorisationSanction, AccesSanctions, SaisieSanctions, AccesStatsSanctions)
QL_RECORD(TypeAutorisationCahierDeTexte, SaisieCahierDeTexte, ToutConsulter, JoindreDocument, TailleMaxDocJoint)
QL_RECORD(TypeAutorisationNet, AccesLoginEleve, AccesActualites, SaisirActualites, SaisirFournituresScolaires)
QL_RECORD(TypeAutorisationCompetence, SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3, SaisirPilier4,
          SaisirPilier5, SaisirPilier6, SaisirPilier7, SaisirPilierPerso, CreerGrille, ModifierGrille,
          SaisirEvaluations, ValiderItems, ValiderCompetences, AccesRecapitulatif, AccesBilanClasse, ValiderPalier,
          AccesNonAttibue)
QL_RECORD(TypeAutorisationStage, ConsulterStage, LimiterConsultEleves, LimiterConsultClasse, SaisieStage,
          LimiterSaisieEleves, LimiterSaisieClasse, AccesOffreDeStage, SaisieOffreDeStage, AccesSession,
          SaisieSession, AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage, SaisieSuivi,
          PublipostageConvention, ModifierConvention, PublipostageAbsence)
QL_RECORD(TypeAutorisationModeEnseignant, SaisieNotes, CreationSousService, AccesServiceAutreProfs,
          MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
          AccesDossierVieScolaire, CreerDossierVieScolaire, ModifierDossierVieScolaire, CreerMotifDossierVieScolaire,
          AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, SaisieAgenda, UniquementMesEvenements,
          UniquementPublicDEvenements, ModifToutEvenement, AccesMenu, AccesAssistantSaisie,
          AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal,
          ImportQuillary, DeciderReceptionMailParents, AutoriserEnvoieMailEtablissement,
          AutoriserTelechargementClient, AutNet, AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral,
          AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence, AutStage, AccesExportICAL,
          ModifierFicheProf, AccesSimulation)

// --- Older stored forms (packed unless said otherwise) --------------------------------------

#pragma pack(push, 1)
// The first ten current fields.
struct TypeNetAutorisationAbsenceVERAvant12 {
  ByteBool AccederToutesAbsences;
  ByteBool AccederAbsencesSemaineEnCours;
  Cardinal NbSemainesAvant;
  Cardinal NbSemainesApres;
  ByteBool AutoriserSaisie;
  Cardinal SaisieNbJoursAvant;
  ByteBool AccederStatistiqueParClasse;
  ByteBool SaisirAbsenceHorsDeSesCours;
  ByteBool SaisieAbsenceOuverte;
  ByteBool SaisieSimplifiee;
};
using TypeNetAutorisationPunitionVERAvant12 = TypeAutorisationPunition;
using TypeNetAutorisationPunitionVERAvant11 = TypeAutorisationPunition;
using TypeNetAutorisationSanctionVERAvant12 = TypeAutorisationSanction;
using TypeNetAutorisationSanctionVERAvant11 = TypeAutorisationSanction;
using TypeNetAutorisationNetVERAvant12 = TypeAutorisationNet;
using TypeNetAutorisationNetVERAvant11 = TypeAutorisationNet;
using TypeNetAutorisationCahierDeTexteVERAvant12 = TypeAutorisationCahierDeTexte;

struct TypeNetAutorisationStageTYMAvant20 {
  ByteBool ConsulterStage, SaisieStage, AccesOffreDeStage, SaisieOffreDeStage, AccesSession, SaisieSession,
      AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage, SaisieSuivi,
      PublipostageConvention;
};
struct TypeNetAutorisationStageVERAvant20 {
  ByteBool ConsulterStage, LimiterConsultEleves, LimiterConsultClasse, SaisieStage, LimiterSaisieEleves,
      LimiterSaisieClasse, AccesOffreDeStage, SaisieOffreDeStage, AccesSession, SaisieSession, AccesEntreprise,
      SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage, SaisieSuivi, PublipostageConvention,
      PublipostageAbsence;
};
struct TypeNetAutorisationStageVERAvant12 {
  ByteBool ConsulterStage, SaisieStage, AccesOffreDeStage, SaisieOffreDeStage, AccesEntreprise, SaisieEntreprise,
      AccesMaitreDeStage, SaisieMaitreDeStage;
};
using TypeNetAutorisationStageVERAvant11 = TypeNetAutorisationStageVERAvant12;

struct TypeNetAutorisationCompetenceTYMAvant20 {
  ByteBool SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3, SaisirPilier4, SaisirPilier5,
      SaisirPilier6, SaisirPilier7, SaisirPilierPerso, SaisirGrille, SaisirSousItems;
};
struct TypeNetAutorisationCompetenceVERAvant12 {
  ByteBool SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3, SaisirPilier4, SaisirPilier5,
      SaisirPilier6, SaisirPilier7;
};

// The teacher-mode rights before version 21: no CreerMotifDossierVieScolaire, no calendar rights
// beyond AccesAgenda, no e-mail sending or client download, no AccesSimulation.
struct TypeNetAutorisationModeEnseignantAvant21 {
  ByteBool SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation,
      AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, CreerDossierVieScolaire,
      ModifierDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu,
      AccesAssistantSaisie, AccesCorrecteurOrthographique;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  ByteBool ImportQuillary, DeciderReceptionMailParents;
  TypeAutorisationNet AutNet;
  ByteBool AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps,
      AccesFicheResponsables;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  ByteBool AccesExportICAL, ModifierFicheProf;
};

// The fields common to the forms of versions 12 to 20, around their own sub-records.
template <typename Competence, typename Stage>
struct TypeNetAutorisationModeEnseignantAvant20 {
  ByteBool SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation,
      AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve,
      AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie,
      AccesCorrecteurOrthographique;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  ByteBool ImportQuillary, DeciderReceptionMailParents;
  TypeAutorisationNet AutNet;
  ByteBool AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps,
      AccesFicheResponsables;
  Competence AutCompetence;
  Stage AutStage;
  ByteBool AccesExportICAL, ModifierFicheProf;
};
using TypeNetAutorisationModeEnseignantTYMAvant20 =
    TypeNetAutorisationModeEnseignantAvant20<TypeNetAutorisationCompetenceTYMAvant20, TypeNetAutorisationStageTYMAvant20>;
using TypeNetAutorisationModeEnseignantVERAvant20 =
    TypeNetAutorisationModeEnseignantAvant20<TypeAutorisationCompetence, TypeNetAutorisationStageVERAvant20>;

struct TypeNetAutorisationModeEnseignantVERAvant12 {
  ByteBool SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation,
      AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve,
      AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie,
      AccesCorrecteurOrthographique;
  TypeNetAutorisationAbsenceVERAvant12 AutAbsence;
  TypeNetAutorisationPunitionVERAvant12 AutPunition;
  TypeNetAutorisationSanctionVERAvant12 AutSanction;
  TypeNetAutorisationCahierDeTexteVERAvant12 AutCahierDeTexte;
  TypeNetAutorisationProfPrincipalVERAvant12 AutProfPrincipal;
  ByteBool ImportQuillary, DeciderReceptionMailParents;
  TypeNetAutorisationNetVERAvant12 AutNet;
  ByteBool AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, SaisirB2i,
      AccesEmploiDuTemps, AccesFicheResponsables;
  TypeNetAutorisationCompetenceVERAvant12 AutCompetence;
  TypeNetAutorisationStageVERAvant12 AutStage;
  ByteBool AccesExportICAL;
};
#pragma pack(pop)

// Version 11 aligned its records.
struct TypeNetAutorisationAbsenceVERAvant11 {
  ByteBool AccederToutesAbsences;
  ByteBool AccederAbsencesSemaineEnCours;
  Cardinal NbSemainesAvant;
  Cardinal NbSemainesApres;
  ByteBool SaisirAbsenceDuJour;
  ByteBool AccederStatistiqueParClasse;
  ByteBool SaisirAbsenceHorsDeSesCours;
  ByteBool SaisieAbsenceOuverte;
};
struct TypeNetAutorisationCahierDeTexteVERAvant11 {
  ByteBool SaisieCahierDeTexte;
  ByteBool ToutConsulter;
  ByteBool JoindreDocument;
  Integer TailleMaxDocJoint;
};
struct TypeNetAutorisationModeEnseignantVERAvant11 {
  ByteBool SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation,
      AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve,
      AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie,
      AccesCorrecteurOrthographique;
  TypeNetAutorisationAbsenceVERAvant11 AutAbsence;
  TypeNetAutorisationPunitionVERAvant11 AutPunition;
  TypeNetAutorisationSanctionVERAvant11 AutSanction;
  TypeNetAutorisationCahierDeTexteVERAvant11 AutCahierDeTexte;
  TypeNetAutorisationProfPrincipalVERAvant11 AutProfPrincipal;
  ByteBool ImportQuillary, DeciderReceptionMailParents;
  TypeNetAutorisationNetVERAvant11 AutNet;
  ByteBool AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, SaisirB2i, SaisirNiveauA2,
      AccesEmploiDuTemps, AccesFicheResponsables;
  TypeNetAutorisationStageVERAvant11 AutStage;
};

static_assert(sizeof(TypeNetAutorisationAbsenceVERAvant12) == 19 && sizeof(TypeNetAutorisationAbsenceVERAvant11) == 16 &&
              sizeof(TypeNetAutorisationCahierDeTexteVERAvant11) == 8 &&
              sizeof(TypeNetAutorisationStageTYMAvant20) == 12 && sizeof(TypeNetAutorisationStageVERAvant20) == 17 &&
              sizeof(TypeNetAutorisationStageVERAvant12) == 8 && sizeof(TypeNetAutorisationCompetenceTYMAvant20) == 11 &&
              sizeof(TypeNetAutorisationCompetenceVERAvant12) == 8 &&
              sizeof(TypeNetAutorisationModeEnseignantAvant21) == 111 &&
              sizeof(TypeNetAutorisationModeEnseignantTYMAvant20) == 96 &&
              sizeof(TypeNetAutorisationModeEnseignantVERAvant20) == 108 &&
              sizeof(TypeNetAutorisationModeEnseignantVERAvant12) == 86 &&
              sizeof(TypeNetAutorisationModeEnseignantVERAvant11) == 80);

QL_RECORD(TypeNetAutorisationAbsenceVERAvant12, AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
          NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant, AccederStatistiqueParClasse,
          SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte, SaisieSimplifiee)
QL_RECORD(TypeNetAutorisationAbsenceVERAvant11, AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant,
          NbSemainesApres, SaisirAbsenceDuJour, AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours,
          SaisieAbsenceOuverte)
QL_RECORD(TypeNetAutorisationCahierDeTexteVERAvant11, SaisieCahierDeTexte, ToutConsulter, JoindreDocument,
          TailleMaxDocJoint)
QL_RECORD(TypeNetAutorisationStageTYMAvant20, ConsulterStage, SaisieStage, AccesOffreDeStage, SaisieOffreDeStage,
          AccesSession, SaisieSession, AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage,
          SaisieSuivi, PublipostageConvention)
QL_RECORD(TypeNetAutorisationStageVERAvant20, ConsulterStage, LimiterConsultEleves, LimiterConsultClasse, SaisieStage,
          LimiterSaisieEleves, LimiterSaisieClasse, AccesOffreDeStage, SaisieOffreDeStage, AccesSession,
          SaisieSession, AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage, SaisieSuivi,
          PublipostageConvention, PublipostageAbsence)
QL_RECORD(TypeNetAutorisationStageVERAvant12, ConsulterStage, SaisieStage, AccesOffreDeStage, SaisieOffreDeStage,
          AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage)
QL_RECORD(TypeNetAutorisationCompetenceTYMAvant20, SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3,
          SaisirPilier4, SaisirPilier5, SaisirPilier6, SaisirPilier7, SaisirPilierPerso, SaisirGrille,
          SaisirSousItems)
QL_RECORD(TypeNetAutorisationCompetenceVERAvant12, SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3,
          SaisirPilier4, SaisirPilier5, SaisirPilier6, SaisirPilier7)
QL_RECORD(TypeNetAutorisationModeEnseignantAvant21, SaisieNotes, CreationSousService, AccesServiceAutreProfs,
          MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
          AccesDossierVieScolaire, CreerDossierVieScolaire, ModifierDossierVieScolaire, AccesPhotoEleve,
          AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie,
          AccesCorrecteurOrthographique,
          AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportQuillary, DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf,
          AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence, AutStage, AccesExportICAL, ModifierFicheProf)
QL_RECORD(TypeNetAutorisationModeEnseignantTYMAvant20, SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportQuillary, DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs, ModifierFicheService,
          ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence, AutStage,
          AccesExportICAL, ModifierFicheProf)
QL_RECORD(TypeNetAutorisationModeEnseignantVERAvant20, SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportQuillary, DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs, ModifierFicheService,
          ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence, AutStage,
          AccesExportICAL, ModifierFicheProf)
QL_RECORD(TypeNetAutorisationModeEnseignantVERAvant12, SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportQuillary, DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs, ModifierFicheService,
          ModifCoefGeneral, AccesTrombinoProf, SaisirB2i, AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence,
          AutStage, AccesExportICAL)
QL_RECORD(TypeNetAutorisationModeEnseignantVERAvant11, SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportQuillary, DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs, ModifierFicheService,
          ModifCoefGeneral, AccesTrombinoProf, SaisirB2i, SaisirNiveauA2, AccesEmploiDuTemps, AccesFicheResponsables,
          AutStage)

namespace Type_AutorisationModeEnseignant {
void ConvertirAutorisationAbsenceVERAvant12(const TypeNetAutorisationAbsenceVERAvant12& AAncien,
                                            TypeAutorisationAbsence& ANouveau);
void ConvertirAutorisationAbsenceVERAvant11(const TypeNetAutorisationAbsenceVERAvant11& AAncien,
                                            TypeAutorisationAbsence& ANouveau);
void ConvertirAutorisationPunitionVERAvant12(const TypeNetAutorisationPunitionVERAvant12& AAncien,
                                             TypeAutorisationPunition& ANouveau);
void ConvertirAutorisationPunitionVERAvant11(const TypeNetAutorisationPunitionVERAvant11& AAncien,
                                             TypeAutorisationPunition& ANouveau);
void ConvertirAutorisationSanctionVERAvant12(const TypeNetAutorisationSanctionVERAvant12& AAncien,
                                             TypeAutorisationSanction& ANouveau);
void ConvertirAutorisationSanctionVERAvant11(const TypeNetAutorisationSanctionVERAvant11& AAncien,
                                             TypeAutorisationSanction& ANouveau);
void ConvertirAutorisationNetVERAvant12(const TypeNetAutorisationNetVERAvant12& AAncien, TypeAutorisationNet& ANouveau);
void ConvertirAutorisationNetVERAvant11(const TypeNetAutorisationNetVERAvant11& AAncien, TypeAutorisationNet& ANouveau);
void ConvertirAutorisationCahierDeTexteVERAvant12(const TypeNetAutorisationCahierDeTexteVERAvant12& AAncien,
                                                  TypeAutorisationCahierDeTexte& ANouveau);
void ConvertirAutorisationCahierDeTexteVERAvant11(const TypeNetAutorisationCahierDeTexteVERAvant11& AAncien,
                                                  TypeAutorisationCahierDeTexte& ANouveau);
void ConvertirAutorisationStageTYMAvant20(const TypeNetAutorisationStageTYMAvant20& AAncien,
                                          TypeAutorisationStage& ANouveau);
void ConvertirAutorisationStageVERAvant20(const TypeNetAutorisationStageVERAvant20& AAncien,
                                          TypeAutorisationStage& ANouveau);
void ConvertirAutorisationStageVERAvant12(const TypeNetAutorisationStageVERAvant12& AAncien,
                                          TypeAutorisationStage& ANouveau);
void ConvertirAutorisationStageVERAvant11(const TypeNetAutorisationStageVERAvant11& AAncien,
                                          TypeAutorisationStage& ANouveau);
void ConvertirAutorisationCompetenceTYMAvant20(const TypeNetAutorisationCompetenceTYMAvant20& AAncien,
                                               TypeAutorisationCompetence& ANouveau);
void ConvertirAutorisationCompetenceVERAvant12(const TypeNetAutorisationCompetenceVERAvant12& AAncien,
                                               TypeAutorisationCompetence& ANouveau);
// Each gives AccesExportICAL true and AccesSimulation false.
void ConvertirAutorisationModeEnseignantAvant21(const TypeNetAutorisationModeEnseignantAvant21& AAncien,
                                                TypeAutorisationModeEnseignant& ANouveau);
void ConvertirAutorisationModeEnseignantTYMAvant20(const TypeNetAutorisationModeEnseignantTYMAvant20& AAncien,
                                                   TypeAutorisationModeEnseignant& ANouveau);
void ConvertirAutorisationModeEnseignantVERAvant20(const TypeNetAutorisationModeEnseignantVERAvant20& AAncien,
                                                   TypeAutorisationModeEnseignant& ANouveau);
void ConvertirAutorisationModeEnseignantVERAvant12(const TypeNetAutorisationModeEnseignantVERAvant12& AAncien,
                                                   TypeAutorisationModeEnseignant& ANouveau);
void ConvertirAutorisationModeEnseignantVERAvant11(const TypeNetAutorisationModeEnseignantVERAvant11& AAncien,
                                                   TypeAutorisationModeEnseignant& ANouveau);
}  // namespace Type_AutorisationModeEnseignant

}  // namespace ql
