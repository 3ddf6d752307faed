// A teacher's rights in the teacher mode of the school product and on the web space (packed:
// one byte per boolean, each 32-bit value right after its predecessor).
#pragma once

#include "platform/rtl/TypeInfo.h"
#include "tables/Type_AutorisationQuillary.h"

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

}  // namespace ql
