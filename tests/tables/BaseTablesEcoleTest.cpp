// Every school table in one base: each constructor declares its indexes (a misspelt field
// raises there), DeclarerReferences declares exactly the references listed below (a misspelt
// field would silently declare nothing), and each table creates a record from its defaults.
// Each new table issue adds its tables to CreerTables and to the expected references.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "engine/tables/BaseXi.h"
#include "tables/ParametresKel_Annee.h"
#include "tables/ParametresKel_Contact.h"
#include "tables/ParametresKel_Grille.h"
#include "tables/ParametresKel_Notation.h"
#include "tables/ParametresKel_Previsionnel.h"
#include "tables/ParametresKel_Ressources.h"
#include "tables/TableCP_VeraDud.h"
#include "tables/TableKel_Authentifiant.h"
#include "tables/TableKel_AutorisationPersonnel.h"
#include "tables/TableKel_AutorisationProfesseur.h"
#include "tables/TableKel_Calendrier.h"
#include "tables/TableKel_Civilite.h"
#include "tables/TableKel_Classe.h"
#include "tables/TableKel_CompagnieAssurance.h"
#include "tables/TableKel_ContraintesClasse.h"
#include "tables/TableKel_ContraintesProfesseur.h"
#include "tables/TableKel_Contrat.h"
#include "tables/TableKel_Coordonnees.h"
#include "tables/TableKel_CoordonneesMemoire.h"
#include "tables/TableKel_CopieGroupeUtilisateur.h"
#include "tables/TableKel_CopieUtilisateur.h"
#include "tables/TableKel_Departement.h"
#include "tables/TableKel_Discipline.h"
#include "tables/TableKel_DisciplineGEP.h"
#include "tables/TableKel_DivisionGEP.h"
#include "tables/TableKel_DossierMedical.h"
#include "tables/TableKel_Eleve.h"
#include "tables/TableKel_EleveGEP.h"
#include "tables/TableKel_Entete.h"
#include "tables/TableKel_Etablissement.h"
#include "tables/TableKel_EtablissementBase.h"
#include "tables/TableKel_ExamenScolaire.h"
#include "tables/TableKel_Filiere.h"
#include "tables/TableKel_FonctionPersonnel.h"
#include "tables/TableKel_FonctionProf.h"
#include "tables/TableKel_GenreEtablissement.h"
#include "tables/TableKel_Grade.h"
#include "tables/TableKel_Groupe.h"
#include "tables/TableKel_GroupeGEP.h"
#include "tables/TableKel_InspecteurPedagogique.h"
#include "tables/TableKel_MaquetteReleve.h"
#include "tables/TableKel_Matiere.h"
#include "tables/TableKel_MEF.h"
#include "tables/TableKel_MEFGEP.h"
#include "tables/TableKel_MEFStat4GEP.h"
#include "tables/TableKel_MetaMatiere.h"
#include "tables/TableKel_ModaliteAffectation.h"
#include "tables/TableKel_ModaliteService.h"
#include "tables/TableKel_MotifDeSortie.h"
#include "tables/TableKel_NatureSupport.h"
#include "tables/TableKel_Niveau.h"
#include "tables/TableKel_PartieDeClasse.h"
#include "tables/TableKel_Partition.h"
#include "tables/TableKel_Pays.h"
#include "tables/TableKel_Personnel.h"
#include "tables/TableKel_PilierDeCompetence.h"
#include "tables/TableKel_Professeur.h"
#include "tables/TableKel_ProfesseurGEP.h"
#include "tables/TableKel_Provenance.h"
#include "tables/TableKel_RegimeEleve.h"
#include "tables/TableKel_RegimeSortie.h"
#include "tables/TableKel_RelationGroupeComposante.h"
#include "tables/TableKel_RelationPersonnelRessource.h"
#include "tables/TableKel_RelationRessourceEleve.h"
#include "tables/TableKel_Statut.h"
#include "tables/TableKel_StatutEleve.h"
#include "tables/TableKel_Ville.h"
#include "tables/TableKel_Zone.h"
// Courses and their reference lists.
#include "tables/TableKel_Alternance.h"
#include "tables/TableKel_Cours.h"
#include "tables/TableKel_LibelleCours.h"
#include "tables/TableKel_Modalite.h"
#include "tables/TableKel_ModaliteGEP.h"
#include "tables/TableKel_Ponderation.h"
#include "tables/TableKel_Site.h"
// Teaching and assessment.
#include "tables/TableKel_Bulletin.h"
#include "tables/TableKel_SousMatiere.h"
#include "tables/TableKel_SurMatiere.h"
#include "tables/TableKel_PeriodeNotation.h"
#include "tables/TableKel_RelationNiveauPeriodeNotation.h"
#include "tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/TableKel_PoleDisciplinaire.h"
#include "tables/TableKel_RelationEleveResponsable.h"
#include "tables/TableKel_RelationCoursRessource.h"
#include "tables/TableKel_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/TableKel_PrioriteRessourceGroupeDeSalles.h"
#include "tables/TableKel_RelationCours.h"
#include "tables/TableKel_RelationCoursEtiquette.h"
#include "tables/TableKel_RelationPartiesDeClasse.h"
#include "tables/TableKel_RelationSalles.h"
#include "tables/TableKel_Salle.h"
#include "tables/TableKel_SalleGEP.h"
#include "tables/TableKel_TrajetSite.h"
#include "tables/TableKel_LienParente.h"
#include "tables/TableKel_Profession.h"
#include "tables/TableKel_RelationProfessionSituation.h"
#include "tables/TableKel_Responsable.h"
#include "tables/TableKel_Situation.h"
#include "tables/TableKel_Disponibilite.h"
#include "tables/TableKel_EtiquetteCours.h"
#include "tables/TableKel_JourFerie.h"
#include "tables/TableKel_ModificationRessource.h"
#include "tables/TableKel_PeriodeCalendrier.h"
#include "tables/TableCP_FichierExterne.h"
#include "tables/TableKel_DomaineProfessionnel.h"
#include "tables/TableKel_Entreprise.h"
// Competences.
#include "tables/TableKel_AvisChefDEtablissement.h"
#include "tables/TableKel_Competence.h"
#include "tables/TableKel_ElementPilierDeCompetence.h"
#include "tables/TableKel_NiveauDAcquisition.h"
#include "tables/TableKel_Evaluation.h"
#include "tables/TableKel_EvaluationHistorique.h"
#include "tables/TableKel_InfosBrevetEleve.h"
#include "tables/TableKel_RelationEvaluationEleve.h"
#include "tables/TableKel_RelationEvaluationSousItem.h"
#include "tables/TableKel_ProfesseurHistorique.h"
#include "tables/TableKel_RelationEleveCompetence.h"
#include "tables/TableKel_RelationEleveElementPilier.h"
#include "tables/TableKel_RelationPalierPilierDeCompetence.h"
#include "tables/TableKel_SousItem.h"
#include "tables/TableKel_Palier.h"
#include "tables/TableKel_RelationClassePilierDeCompetence.h"
#include "tables/TableKel_RelationElevePilierDeCompetence.h"
#include "tables/TableKel_FonctionEntreprise.h"
#include "tables/TableKel_Metier.h"
#include "tables/TableKel_RelationEntrepriseMetier.h"
#include "tables/TableKel_SiegeSocial.h"
#include "tables/TableKel_ContrainteMatiereClasse.h"
#include "tables/TableKel_PrefsOptim.h"
#include "tables/TableKel_RelationAssouplissementMatiereRessource.h"
#include "tables/TableKel_RelationProfNiveau.h"
#include "tables/TableKel_RelationProfPoleDisciplinaire.h"
#include "tables/TableKel_RelationProfsIncompatibles.h"
#include "tables/TableKel_RelationRemplacantMatiere.h"
#include "tables/TableKel_AppreciationGenerique.h"
#include "tables/TableKel_AvisOrientation.h"
#include "tables/TableKel_FamilleGenerique.h"
#include "tables/TableKel_RelationPeriodeNotationService.h"
#include "tables/TableKel_Service.h"
#include "tables/TableKel_Devoir.h"
#include "tables/TableKel_Appreciation.h"
#include "tables/TableKel_AppreciationAnnuelle.h"
#include "tables/TableKel_NoteDEleve.h"
#include "tables/TableKel_RelationDevoirService.h"
#include "tables/TableKel_JeuCoefficient.h"
#include "tables/TableKel_Simulation.h"
#include "tables/TableKel_CoefficientGeneral.h"
#include "tables/TableKel_LettreType.h"
#include "tables/TableKel_SMSType.h"
// Class councils and parent-teacher meetings.
#include "tables/TableKel_ConseilDeClasse.h"
#include "tables/TableKel_ConvocationConseil.h"
#include "tables/TableKel_CoursGenantSession.h"
#include "tables/TableKel_DisponibiliteRencontre.h"
#include "tables/TableKel_HoraireSession.h"
#include "tables/TableKel_IndisponibiliteConseil.h"
#include "tables/TableKel_IndisponibiliteParticipantConseil.h"
#include "tables/TableKel_RelationClasseSessionRencontre.h"
#include "tables/TableKel_RelationRencontreMatiere.h"
#include "tables/TableKel_RelationRencontreResponsable.h"
#include "tables/TableKel_RelationSessionRencontreProfSalle.h"
#include "tables/TableKel_Rencontre.h"
#include "tables/TableKel_SessionConseil.h"
#include "tables/TableKel_SessionRencontre.h"
#include "tables/TableKel_MailType.h"
#include "tables/TableKel_Mention.h"
#include "tables/TableKel_Nature.h"
#include "tables/TableKel_NoteExamen.h"
#include "tables/TableKel_SMSEnvoye.h"
#include "tables/TableKel_SaisiePrecision.h"
#include "tables/TableKel_RelationViolationCours.h"
#include "tables/TableKel_RelationClasseMatiere.h"
#include "tables/TableKel_RelationClasseSimulation.h"
#include "tables/TableKel_RelationEleveJeuCoefficient.h"
#include "tables/TableKel_RelationExamenScolaireMetaMatiere.h"
#include "tables/TableKel_RelationMetaMatiereEleve.h"
#include "tables/TableKel_RelationPeriodeNotationEleve.h"
#include "tables/TableKel_RelationProfMatiere.h"
#include "tables/TableKel_RelationTravailAFaireEleve.h"
#include "tables/TableKel_Violation.h"
#include "tables/TableKel_Sequence.h"
#include "tables/TableKel_SequenceAbsence.h"
#include "tables/TableKel_SequenceGrille.h"
#include "tables/TableKel_CahierDeTexte.h"
#include "tables/TableKel_CategorieCahierDeTexte.h"
#include "tables/TableKel_ContenuDeCours.h"
#include "tables/TableKel_DocumentJoint.h"
#include "tables/TableKel_DossierProgression.h"
#include "tables/TableKel_ModeleTravailAFaire.h"
#include "tables/TableKel_Progression.h"
#include "tables/TableKel_RelationCahierDeTexteElement.h"
#include "tables/TableKel_RelationDocumentJointTAF.h"
#include "tables/TableKel_RelationDossierProgression.h"
#include "tables/TableKel_RelationDossierProgressionElement.h"
#include "tables/TableKel_RelationProgressionProfesseur.h"
#include "tables/TableKel_TravailAFaire.h"
#include "tables/TableKel_VisaCahierDeTexte.h"
#include "tables/TableKel_RelationEleveService.h"
#include "tables/TableKel_RelationNiveauMetaMatiere.h"
#include "tables/TableKel_RelationProfMetaMatiere.h"
#include "tables/TableKel_RelationEleveSousItem.h"
#include "tables/TableKel_AbsenceRessource.h"
#include "tables/TableKel_AnnulationCours.h"
#include "tables/TableKel_ControleDemiPension.h"
#include "tables/TableKel_Dispense.h"
#include "tables/TableKel_Media.h"
#include "tables/TableKel_MotifAbsenceRessource.h"
#include "tables/TableKel_RelationAbsenceRessourceProf.h"
#include "tables/TableKel_RelationCoursSubstitut.h"
#include "tables/TableKel_ActeurDossier.h"
#include "tables/TableKel_Dossier.h"
#include "tables/TableKel_ElementDossier.h"
#include "tables/TableKel_CommentaireOrientation.h"
#include "tables/TableKel_ModeleOrientation.h"
#include "tables/TableKel_Orientation.h"
#include "tables/TableKel_OrientationEleve.h"
#include "tables/TableKel_RelationOrientationEtablissement.h"
#include "tables/TableKel_RelationOrientationNiveau.h"
#include "tables/TableKel_RelationSpecialiteEtablissement.h"
#include "tables/TableKel_RelationSpecialiteOption.h"
#include "tables/TableKel_SecteurDActivite.h"
#include "tables/TableKel_Specialite.h"
#include "tables/TableKel_LieuDossier.h"
#include "tables/TableKel_ObjetDossier.h"
#include "tables/TableKel_ReportPunition.h"
#include "tables/TableKel_AbsenceEleve.h"
#include "tables/TableKel_AbsenceInternat.h"
#include "tables/TableKel_AbsenceRepas.h"
#include "tables/TableKel_Communication.h"
#include "tables/TableKel_LettreEnvoyee.h"
#include "tables/TableKel_MotifAbsenceEleve.h"
#include "tables/TableKel_MotifRetard.h"
#include "tables/TableKel_NaturePunition.h"
#include "tables/TableKel_NatureSanction.h"
#include "tables/TableKel_ProgrammationPunition.h"
#include "tables/TableKel_Punition.h"
#include "tables/TableKel_Retard.h"
#include "tables/TableKel_Sanction.h"
#include "tables/TableKel_SuiviAbsenceRetard.h"
// Internships, rights precisions, families and web publication.
#include "tables/TableKel_DatesSession.h"
#include "tables/TableKel_DatesStage.h"
#include "tables/TableKel_Famille.h"
#include "tables/TableKel_MaitreDeStage.h"
#include "tables/TableKel_OffreDeStage.h"
#include "tables/TableKel_PrecisionDroit.h"
#include "tables/TableKel_Publication.h"
#include "tables/TableKel_PublicationSurInternet.h"
#include "tables/TableKel_RelationFamille.h"
#include "tables/TableKel_RelationSessionDeStageRessource.h"
#include "tables/TableKel_RelationStageMaitreDeStage.h"
#include "tables/TableKel_RelationStageProfesseur.h"
#include "tables/TableKel_SessionDeStage.h"
#include "tables/TableKel_SousFamille.h"
#include "tables/TableKel_Stage.h"
#include "tables/TableKel_StatsPageInternet.h"
#include "tables/TableKel_StatsUtilisateurInternet.h"
#include "tables/TableKel_SujetDeStage.h"
#include "tables/TableKel_SuiviStage.h"
#include "tables/TableKel_TypeDeStage.h"
// Forecast.
#include "tables/TableKel_AlignementMatierePrevisionnel.h"
#include "tables/TableKel_AlignementPrevisionnel.h"
#include "tables/TableKel_ClassePrev.h"
#include "tables/TableKel_CoursPrevisionnel.h"
#include "tables/TableKel_ProfesseurPrevisionnel.h"
#include "tables/TableKel_RelationClasseMEF.h"
#include "tables/TableKel_RelationClassePrevMEF.h"
#include "tables/TableKel_RelationDisciplineStructurePRV.h"
#include "tables/TableKel_RelationMatiereMEF.h"
#include "tables/TableKel_RelationRelationsMatiereMEF.h"
#include "tables/TableKel_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/TableKel_RelationStructureMatiereMEF.h"
#include "tables/TableKel_RelationProfesseurPrevisionnel.h"
#include "tables/TableKel_RelationServicesPrevisionnels.h"
#include "tables/TableKel_RelationStructureServiceClassePrev.h"
#include "tables/TableKel_ServicePrevisionnel.h"
#include "tables/TableKel_StructureClassePrev.h"
#include "tables/TableKel_StructurePRV.h"

// National import, history, correspondences, log, reports, activities, options and inspectors.
#include "tables/TableCP_RapportDImport.h"
#include "tables/TableKel_AHE.h"
#include "tables/TableKel_AlternanceGEP.h"
#include "tables/TableKel_AnneePrecedente.h"
#include "tables/TableKel_BasesProfesseurs.h"
#include "tables/TableKel_ClasseHistorique.h"
#include "tables/TableKel_ConstanteGEP.h"
#include "tables/TableKel_Correspondance.h"
#include "tables/TableKel_CorrespondanceENT.h"
#include "tables/TableKel_EleveHistorique.h"
#include "tables/TableKel_Historique.h"
#include "tables/TableKel_InformationBase.h"
#include "tables/TableKel_MatiereGEP.h"
#include "tables/TableKel_RelationCoursServiceGEP.h"
#include "tables/TableKel_RelationDivisionMEFGEP.h"
#include "tables/TableKel_RelationEleveGEPResponsableGEP.h"
#include "tables/TableKel_RelationGroupeDivisionGEP.h"
#include "tables/TableKel_RelationGroupeEleveGEP.h"
#include "tables/TableKel_RelationInspecteurDiscipline.h"
#include "tables/TableKel_RelationMatiereEleveGEP.h"
#include "tables/TableKel_RelationMatiereMEFGEP.h"
#include "tables/TableKel_RelationMatiereMatiereGEP.h"
#include "tables/TableKel_RelationOptionEtablissement.h"
#include "tables/TableKel_RelationProfAHE.h"
#include "tables/TableKel_RelationProfesseurProfesseurGEP.h"
#include "tables/TableKel_ResponsableGEP.h"
#include "tables/TableKel_ServiceGEP.h"
// Web news, events, documents, menus and questionnaires.
#include "tables/TableKel_DocJointEtablissement.h"
#include "tables/TableKel_InternetAliment.h"
#include "tables/TableKel_InternetCategorie.h"
#include "tables/TableKel_InternetEnumere.h"
#include "tables/TableKel_InternetEvenement.h"
#include "tables/TableKel_InternetInfosDiverses.h"
#include "tables/TableKel_InternetListeReponse.h"
#include "tables/TableKel_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/TableKel_InternetRelationActualitePublic.h"
#include "tables/TableKel_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/TableKel_InternetRelationEvenementPublic.h"
#include "tables/TableKel_InternetRelationRepasAliment.h"
#include "tables/TableKel_InternetRepas.h"
#include "tables/TableKel_InternetReponseQuest.h"
#include "tables/TableKel_RelationMatiereEleve.h"
#include "tables/TableKel_Option.h"
#include "tables/TableKel_AbsenceFormatGEP.h"
#include "tables/TableKel_ActeMedical.h"
#include "tables/TableKel_ECTSEleve.h"
#include "tables/TableKel_InfoMedicale.h"
#include "tables/TableKel_InfosDemandeRemplacement.h"
#include "tables/TableKel_LV1.h"
#include "tables/TableKel_RelationEtablissementLV1.h"
#include "tables/TableKel_SymptomeMedical.h"
#include "tables/TableKel_PassageInfirmerie.h"
#include "tables/TableKel_RelationDossierInfoMedical.h"

namespace ql {
namespace BaseTablesEcoleTest {

class TBaseTablesEcoleEssai : public TBaseXi {
  QL_CLASS(TBaseTablesEcoleEssai, TBaseXi)

 public:
  TBaseTablesEcoleEssai() : TBaseXi(1) {}

  void CreerParametres() override {
    ParametresContact = Construire<TParametresContact>();
    AjouterParametres(ParametresContact);
    ParametresContact->InitialiserParDefaut();
    ParametresPrevisionnel = Construire<TParametresPrevisionnel>();
    AjouterParametres(ParametresPrevisionnel);
    ParametresPrevisionnel->InitialiserParDefaut();
    ParametresGrille = Construire<TParametresGrille>();
    AjouterParametres(ParametresGrille);
    ParametresGrille->InitialiserParDefaut();
    // Built on the grid; their defaults read the clock and the holidays file, so they keep the
    // values they are built with here.
    ParametresAnnee = Construire<TParametresAnnee>(ParametresGrille);
    AjouterParametres(ParametresAnnee);
    ParametresNotation = Construire<TParametresNotation>();
    AjouterParametres(ParametresNotation);
    ParametresRessources = Construire<TParametresRessources>();
    AjouterParametres(ParametresRessources);
    ParametresRessources->InitialiserParDefaut();
  }

  void CreerTables() override {
    auto* calendriers = Ajouter<TXiCalendrier>();
    auto* contraintesClasse = Ajouter<TXiContraintesClasse>(ParametresGrille);
    auto* contrats = Ajouter<TXiContrat>();
    auto* entetes = Ajouter<TXiEntete>();
    auto* departements = Ajouter<TXiDepartement>();
    auto* pays = Ajouter<TXiPays>();
    auto* villes = Ajouter<TXiVille>(departements);
    auto* coordonnees = Ajouter<TXiCoordonnees>(ParametresContact, departements, pays, villes);
    auto* genres = Ajouter<TXiGenreEtablissement>();
    auto* zones = Ajouter<TXiZone>();
    auto* etablissements = Ajouter<TXiEtablissement>(coordonnees, genres, zones);
    auto* etablissementsBase = Ajouter<TXiEtablissementBase>(entetes, etablissements);
    auto* disciplines = Ajouter<TXiDisciplineGEP>();
    auto* professeurs = Ajouter<TXiProfesseurGEP>(disciplines, etablissementsBase);
    auto* divisions = Ajouter<TXiDivisionGEP>(contrats, etablissementsBase, professeurs);
    auto* autorisations = Ajouter<TXiAutorisationProfesseur>();
    auto* authentifiants = Ajouter<TXiAuthentifiant>();
    auto* veraDud = Ajouter<TXiVeraDud>();
    // Reference tables of people, structure and pupils.
    auto* filieres = Ajouter<TXiFiliere>();
    auto* maquettes = Ajouter<TXiMaquetteReleve>(entetes);
    auto* niveaux = Ajouter<TXiNiveau>();
    auto* civilites = Ajouter<TXiCivilite>();
    auto* disciplinesEcole = Ajouter<TXiDiscipline>(disciplines);
    auto* fonctions = Ajouter<TXiFonctionProf>();
    auto* grades = Ajouter<TXiGrade>();
    auto* inspecteurs = Ajouter<TXiInspecteurPedagogique>(authentifiants, civilites, coordonnees);
    auto* piliers = Ajouter<TXiPilierDeCompetence>();
    auto* modalitesAffectation = Ajouter<TXiModaliteAffectation>();
    auto* modalitesService = Ajouter<TXiModaliteService>();
    auto* natures = Ajouter<TXiNatureSupport>();
    auto* statuts = Ajouter<TXiStatut>();
    auto* metaMatieres = Ajouter<TXiMetaMatiere>(piliers);
    auto* matieres = Ajouter<TXiMatiere>(ParametresPrevisionnel, disciplinesEcole, metaMatieres);
    auto* examens = Ajouter<TXiExamenScolaire>();
    auto* assurances = Ajouter<TXiCompagnieAssurance>();
    auto* dossiersMedicaux = Ajouter<TXiDossierMedical>();
    auto* motifs = Ajouter<TXiMotifDeSortie>();
    auto* provenances = Ajouter<TXiProvenance>();
    auto* statutsEleve = Ajouter<TXiStatutEleve>();
    auto* regimesEleve = Ajouter<TXiRegimeEleve>();
    auto* regimesSortie = Ajouter<TXiRegimeSortie>();
    auto* coordonneesMemoire = Ajouter<TXiCoordonneesMemoire>(departements, pays, villes);
    auto* mefStat4 = Ajouter<TXiMEFStat4GEP>();
    auto* mefGEP = Ajouter<TXiMEFGEP>(mefStat4);
    auto* mef = Ajouter<TXiMEF>(ParametresPrevisionnel, mefGEP, niveaux);
    auto* elevesGEP = Ajouter<TXiEleveGEP>(coordonneesMemoire, divisions, etablissements, etablissementsBase, mefGEP,
                                           motifs, pays, provenances, regimesEleve, regimesSortie, statutsEleve, villes);
    auto* contraintesProfesseur = Ajouter<TXiContraintesProfesseur>(ParametresGrille);
    auto* professeursEcole = Ajouter<TXiProfesseur>(
        ParametresRessources, authentifiants, autorisations, civilites, contraintesProfesseur, coordonnees,
        disciplinesEcole, etablissements, fonctions, grades, inspecteurs, veraDud, matieres, modalitesAffectation,
        modalitesService, natures, statuts, villes);
    auto* classes = Ajouter<TXiClasse>(ParametresAnnee, ParametresGrille, ParametresNotation, calendriers,
                                       contraintesClasse, divisions, etablissementsBase, examens, filieres, maquettes,
                                       niveaux, professeursEcole);
    // Groups and class parts.
    auto* groupesGEP = Ajouter<TXiGroupeGEP>(contrats, etablissementsBase);
    auto* groupes = Ajouter<TXiGroupe>(ParametresNotation, contrats, groupesGEP, niveaux);
    auto* partitions = Ajouter<TXiPartition>(classes);
    auto* parties = Ajouter<TXiPartieDeClasse>(classes, divisions, matieres, partitions);
    Ajouter<TXiRelationGroupeComposante>(classes, groupes, parties);
    // Pupils.
    auto* eleves = Ajouter<TXiEleve>(authentifiants, civilites, assurances, coordonnees, divisions,
                                     dossiersMedicaux, elevesGEP, etablissements, etablissementsBase, examens,
                                     veraDud, mef, motifs, pays, provenances, regimesEleve, regimesSortie,
                                     statutsEleve, villes);
    Ajouter<TXiRelationRessourceEleve>(classes, eleves, groupes, parties);
    // Staff references.
    auto* autorisationsPersonnel = Ajouter<TXiAutorisationPersonnel>();
    auto* fonctionsPersonnel = Ajouter<TXiFonctionPersonnel>();
    auto* copiesGroupe = Ajouter<TXiCopieGroupeUtilisateur>();
    auto* copiesUtilisateur = Ajouter<TXiCopieUtilisateur>(copiesGroupe);
    // Staff.
    auto* personnels = Ajouter<TXiPersonnel>(authentifiants, autorisationsPersonnel, civilites, coordonnees,
                                             copiesUtilisateur, fonctionsPersonnel, veraDud);
    Ajouter<TXiRelationPersonnelRessource>(classes, groupes, parties, personnels);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreGenerationAutomatiquePartie::GAPMatiere, matieres);
      AAssoc.Declarer(TypeGenreRessource::Professeur, professeursEcole);
      AAssoc.Declarer(TypeGenreRessource::Groupe, groupes);
      AAssoc.Declarer(TypeGenreRessource::Classe, classes);
      AAssoc.Declarer(TypeGenreRessource::PartieDivision, parties);
    });
    // Courses and their reference lists.
    auto* alternances = Ajouter<TXiAlternance>();
    auto* libellesCours = Ajouter<TXiLibelleCours>();
    auto* modalitesGEP = Ajouter<TXiModaliteGEP>();
    auto* modalites = Ajouter<TXiModalite>(modalitesGEP);
    auto* ponderations = Ajouter<TXiPonderation>();
    auto* sites = Ajouter<TXiSite>();
    auto* cours = Ajouter<TXiCours>(alternances, calendriers, libellesCours, matieres, modalites, ponderations, sites);
    // Teaching and assessment.
    auto* sousMatieres = Ajouter<TXiSousMatiere>(matieres);
    auto* surMatieres = Ajouter<TXiSurMatiere>();
    auto* bulletins = Ajouter<TXiBulletin>(entetes);
    auto* periodes = Ajouter<TXiPeriodeNotation>(ParametresAnnee);
    Ajouter<TXiRelationNiveauPeriodeNotation>(niveaux, periodes);
    Ajouter<TXiRelationPeriodeNotationClasse>(bulletins, classes, periodes);
    auto* familles = Ajouter<TXiFamilleGenerique>(professeursEcole);
    Ajouter<TXiAppreciationGenerique>(familles, professeursEcole);
    Ajouter<TXiAvisOrientation>();
    // Teacher relations.
    Ajouter<TXiRelationProfsIncompatibles>(professeursEcole);
    Ajouter<TXiRelationRemplacantMatiere>(matieres, professeursEcole);
    Ajouter<TXiRelationProfNiveau>(niveaux, professeursEcole);
    auto* poles = Ajouter<TXiPoleDisciplinaire>(professeursEcole);
    Ajouter<TXiRelationProfPoleDisciplinaire>(poles, professeursEcole);
    // Timetable constraints and preferences.
    auto* contraintesMatiereClasse = Ajouter<TXiContrainteMatiereClasse>(classes, matieres);
    Ajouter<TXiPrefsOptim>(classes, professeursEcole);
    Ajouter<TXiRelationAssouplissementMatiereRessource>(classes, matieres);
    // Companies.
    auto* domaines = Ajouter<TXiDomaineProfessionnel>();
    auto* fonctionsEntreprise = Ajouter<TXiFonctionEntreprise>();
    auto* sieges = Ajouter<TXiSiegeSocial>(assurances, coordonnees);
    auto* entreprises =
        Ajouter<TXiEntreprise>(civilites, assurances, coordonnees, domaines, fonctionsEntreprise, sieges);
    auto* metiers = Ajouter<TXiMetier>();
    Ajouter<TXiRelationEntrepriseMetier>(entreprises, metiers);
    // Teaching services.
    auto* services = Ajouter<TXiService>(&ConfigurationServices, classes, groupes, matieres, professeursEcole,
                                         sousMatieres, surMatieres);
    auto* servicesPeriodes = Ajouter<TXiRelationPeriodeNotationService>(periodes, services);
    auto* devoirs = Ajouter<TXiDevoir>(services);
    Ajouter<TXiRelationDevoirService>(devoirs, periodes, services);
    Ajouter<TXiNoteDEleve>(devoirs, eleves);
    Ajouter<TXiAppreciation>(classes, eleves, periodes, services);
    Ajouter<TXiAppreciationAnnuelle>(eleves, metaMatieres, niveaux, services);
    auto* fichiersExternes = Ajouter<TXiFichierExterne>();
    // Rooms and sites.
    auto* sallesGEP = Ajouter<TXiSalleGEP>();
    auto* salles = Ajouter<TXiSalle>(sallesGEP, sites);
    Ajouter<TXiRelationSalles>(salles);
    Ajouter<TXiPrioriteRessourceGroupeDeSalles>(classes, groupes, parties, professeursEcole, salles);
    Ajouter<TXiTrajetSite>(sites);
    auto* relationsCoursRessource = Ajouter<TXiRelationCoursRessource>(alternances, classes, cours, groupes, matieres, parties, ponderations,
                                       professeursEcole, salles);
    // Calendar periods, availabilities, course labels and links.
    Ajouter<TXiJourFerie>();
    auto* periodesCalendrier = Ajouter<TXiPeriodeCalendrier>();
    Ajouter<TXiRelationAlternancePeriodeCalendrierCalendrier>(alternances, calendriers, periodesCalendrier);
    Ajouter<TXiDisponibilite>(classes, cours, professeursEcole, salles);
    auto* etiquettes = Ajouter<TXiEtiquetteCours>();
    Ajouter<TXiRelationPartiesDeClasse>(parties);
    Ajouter<TXiRelationCours>(cours);
    Ajouter<TXiRelationCoursEtiquette>(cours, etiquettes);
    // Guardians.
    auto* professions = Ajouter<TXiProfession>();
    auto* situations = Ajouter<TXiSituation>();
    Ajouter<TXiRelationProfessionSituation>(professions, situations);
    auto* responsables =
        Ajouter<TXiResponsable>(authentifiants, civilites, coordonnees, veraDud, professions, situations);
    auto* liensParente = Ajouter<TXiLienParente>();
    Ajouter<TXiRelationEleveResponsable>(eleves, liensParente, responsables);
    // Dated changes of the resources' timetables.
    Ajouter<TXiModificationRessource>(classes, eleves, groupes, parties, personnels, professeursEcole, responsables,
                                      salles);
    // Coefficient sets, simulations and general coefficients.
    auto* jeuxCoefficient = Ajouter<TXiJeuCoefficient>(classes, periodes);
    auto* simulations = Ajouter<TXiSimulation>(professeursEcole);
    Ajouter<TXiCoefficientGeneral>(classes, jeuxCoefficient, matieres, periodes, simulations);
    // Letter and SMS templates; the kinds of person messages name.
    auto* lettresTypes = Ajouter<TXiLettreType>(entetes, fichiersExternes);
    auto* smsTypes = Ajouter<TXiSMSType>();
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreIndividuMessage::GIM_Professeur, professeursEcole);
      AAssoc.Declarer(TypeGenreIndividuMessage::GIM_Responsable, responsables);
      AAssoc.Declarer(TypeGenreIndividuMessage::GIM_Eleve, eleves);
      AAssoc.Declarer(TypeGenreIndividuMessage::GIM_Personnel, personnels);
      AAssoc.Declarer(TypeGenreIndividuMessage::GIM_IPR, inspecteurs);
      AAssoc.Declarer(TypeGenreIndividuMessage::GIM_RespEntreprise, entreprises);
    });
    // Competence levels, elements, competences, opinions and acquisition levels.
    auto* paliers = Ajouter<TXiPalier>();
    auto* elementsPilier = Ajouter<TXiElementPilierDeCompetence>(paliers, piliers);
    auto* competences = Ajouter<TXiCompetence>(elementsPilier);
    auto* avisChef = Ajouter<TXiAvisChefDEtablissement>();
    auto* niveauxAcquisition = Ajouter<TXiNiveauDAcquisition>();
    // Homework book and progressions.
    auto* categoriesCDT = Ajouter<TXiCategorieCahierDeTexte>();
    auto* contenus = Ajouter<TXiContenuDeCours>(categoriesCDT);
    auto* travaux = Ajouter<TXiTravailAFaire>();
    Ajouter<TXiModeleTravailAFaire>(professeursEcole);
    auto* documents = Ajouter<TXiDocumentJoint>(fichiersExternes, professeursEcole);
    auto* cahiers = Ajouter<TXiCahierDeTexte>(cours);
    auto* progressions = Ajouter<TXiProgression>(matieres, niveaux);
    auto* dossiers = Ajouter<TXiDossierProgression>(progressions);
    Ajouter<TXiRelationDossierProgression>(dossiers);
    auto* elementsDossiers = Ajouter<TXiRelationDossierProgressionElement>(contenus, dossiers, travaux);
    Ajouter<TXiRelationCahierDeTexteElement>(cahiers, contenus, elementsDossiers, travaux);
    Ajouter<TXiVisaCahierDeTexte>(cahiers, inspecteurs, personnels);
    Ajouter<TXiRelationDocumentJointTAF>(contenus, documents, travaux);
    Ajouter<TXiRelationProgressionProfesseur>(professeursEcole, progressions);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreElementCDT::tGECDT_ContenuDeCours, contenus);
      AAssoc.Declarer(TypeGenreElementCDT::tGECDT_TravailAFaire, travaux);
      AAssoc.Declarer(TypeGenreIndividu::tGI_Inspecteur, inspecteurs);
      AAssoc.Declarer(TypeGenreIndividu::tGI_Personnel, personnels);
      AAssoc.Declarer(TypeGenreIndividu::tGI_Professeur, professeursEcole);
    });
    // Pupils of services, meta-subjects of levels and teachers.
    Ajouter<TXiRelationNiveauMetaMatiere>(metaMatieres, niveaux);
    Ajouter<TXiRelationEleveService>(eleves, servicesPeriodes);
    Ajouter<TXiRelationProfMetaMatiere>(metaMatieres, niveaux, professeursEcole);
    // Pupils' and classes' competence validations and diploma information.
    auto* relationsElevePilier =
        Ajouter<TXiRelationElevePilierDeCompetence>(eleves, niveauxAcquisition, paliers, piliers, services);
    Ajouter<TXiInfosBrevetEleve>(avisChef, eleves, niveauxAcquisition, paliers, relationsElevePilier);
    Ajouter<TXiRelationClassePilierDeCompetence>(classes, paliers, piliers);
    // Competence relations, sub-items and teachers of earlier years.
    Ajouter<TXiRelationPalierPilierDeCompetence>(paliers, piliers);
    auto* sousItems = Ajouter<TXiSousItem>(competences);
    auto* professeursHistoriques = Ajouter<TXiProfesseurHistorique>(civilites);
    Ajouter<TXiRelationEleveCompetence>(competences, eleves, niveauxAcquisition, personnels, professeursEcole,
                                        professeursHistoriques, relationsElevePilier);
    Ajouter<TXiRelationEleveElementPilier>(elementsPilier, eleves, niveauxAcquisition, relationsElevePilier);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreIndividu::tGI_ProfesseurHistorique, professeursHistoriques);
    });
    // Pupils' results on sub-items.
    Ajouter<TXiRelationEleveSousItem>(eleves, niveauxAcquisition, personnels, professeursEcole, professeursHistoriques,
                                      relationsElevePilier, sousItems);
    // Staff absences, course cancellations and substitutions.
    auto* motifsAbsenceRessource = Ajouter<TXiMotifAbsenceRessource>();
    auto* absencesRessource = Ajouter<TXiAbsenceRessource>(classes, motifsAbsenceRessource, parties, professeursEcole);
    auto* annulations = Ajouter<TXiAnnulationCours>(absencesRessource, cours);
    Ajouter<TXiRelationCoursSubstitut>(cours);
    Ajouter<TXiRelationAbsenceRessourceProf>(absencesRessource, professeursEcole);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeCauseAnnulationCours::cacAbsence, absencesRessource);
    });
    // School life.
    Ajouter<TXiControleDemiPension>();
    auto* dispenses = Ajouter<TXiDispense>(eleves, matieres);
    auto* medias = Ajouter<TXiMedia>();
    auto* acteursDossier = Ajouter<TXiActeurDossier>();
    auto* lieuxDossier = Ajouter<TXiLieuDossier>();
    auto* objetsDossier = Ajouter<TXiObjetDossier>();
    auto* dossiersVS =
        Ajouter<TXiDossier>(acteursDossier, eleves, lieuxDossier, objetsDossier, personnels, professeursEcole);
    auto* reportsPunition = Ajouter<TXiReportPunition>(lieuxDossier, personnels, professeursEcole);
    auto* motifsAbsence = Ajouter<TXiMotifAbsenceEleve>(lettresTypes, smsTypes);
    auto* absencesEleve = Ajouter<TXiAbsenceEleve>(eleves, lettresTypes, motifsAbsence, professeursEcole, smsTypes);
    auto* absencesRepas = Ajouter<TXiAbsenceRepas>(eleves, lettresTypes, smsTypes);
    auto* motifsRetard = Ajouter<TXiMotifRetard>(lettresTypes, smsTypes);
    auto* retards = Ajouter<TXiRetard>(eleves, lettresTypes, motifsRetard, professeursEcole, smsTypes);
    auto* absencesInternat = Ajouter<TXiAbsenceInternat>(eleves, lettresTypes, motifsAbsence, smsTypes);
    Ajouter<TXiSuiviAbsenceRetard>(absencesEleve, absencesInternat, absencesRepas, lettresTypes, medias, personnels,
                                   retards, smsTypes);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreAbsenceRetard::GAR_Absence, absencesEleve);
      AAssoc.Declarer(TypeGenreAbsenceRetard::GAR_Retard, retards);
      AAssoc.Declarer(TypeGenreAbsenceRetard::GAR_AbsenceRepas, absencesRepas);
      AAssoc.Declarer(TypeGenreAbsenceRetard::GAR_AbsenceInternat, absencesInternat);
    });
    auto* naturesPunition = Ajouter<TXiNaturePunition>(lettresTypes, smsTypes);
    auto* punitions = Ajouter<TXiPunition>(eleves, lettresTypes, matieres, naturesPunition, objetsDossier, personnels,
                                           professeursEcole, smsTypes);
    Ajouter<TXiProgrammationPunition>(lieuxDossier, personnels, professeursEcole, punitions, reportsPunition);
    auto* naturesSanction = Ajouter<TXiNatureSanction>(lettresTypes, smsTypes);
    auto* sanctions =
        Ajouter<TXiSanction>(eleves, lettresTypes, naturesSanction, objetsDossier, personnels, smsTypes);
    auto* lettresEnvoyees = Ajouter<TXiLettreEnvoyee>(entetes, fichiersExternes, lettresTypes);
    auto* communications = Ajouter<TXiCommunication>(eleves, lettresEnvoyees, medias, personnels, smsTypes);
    // Forecast: alignments, classes, services, courses, teachers and structures.
    auto* alignementsPrev = Ajouter<TXiAlignementPrevisionnel>(matieres);
    auto* alignementsMatierePrev = Ajouter<TXiAlignementMatierePrevisionnel>(alignementsPrev, matieres);
    auto* classesPrev = Ajouter<TXiClassePrev>(niveaux);
    auto* servicesPrev =
        Ajouter<TXiServicePrevisionnel>(alignementsMatierePrev, classesPrev, disciplinesEcole, matieres, ponderations);
    Ajouter<TXiCoursPrevisionnel>(alignementsPrev, niveaux, servicesPrev);
    auto* professeursPrev = Ajouter<TXiProfesseurPrevisionnel>(alignementsMatierePrev, disciplinesEcole, professeursEcole);
    Ajouter<TXiRelationProfesseurPrevisionnel>(professeursPrev);
    Ajouter<TXiRelationServicesPrevisionnels>(servicesPrev);
    auto* structuresPRV = Ajouter<TXiStructurePRV>(disciplinesEcole, matieres, niveaux, ponderations);
    auto* structuresClassePrev = Ajouter<TXiStructureClassePrev>(disciplinesEcole);
    Ajouter<TXiRelationStructureServiceClassePrev>(servicesPrev, structuresClassePrev);
    Ajouter<TXiRelationDisciplineStructurePRV>(disciplinesEcole, structuresPRV);
    // Forecast links to the national formations.
    Ajouter<TXiRelationClassePrevMEF>(classesPrev, mef);
    auto* relationsMatiereMEF =
        Ajouter<TXiRelationMatiereMEF>(ParametresPrevisionnel, disciplinesEcole, matieres, mef, ponderations);
    Ajouter<TXiRelationRelationsMatiereMEF>(relationsMatiereMEF);
    Ajouter<TXiRelationServicePrevisionnelMatiereMEF>(relationsMatiereMEF, servicesPrev);
    Ajouter<TXiRelationStructureMatiereMEF>(relationsMatiereMEF, structuresPRV);
    Ajouter<TXiRelationClasseMEF>(classes, mef);
    // National import: subjects, services, groups and divisions, guardians and links.
    auto* matieresGEP = Ajouter<TXiMatiereGEP>(etablissementsBase);
    auto* servicesGEP =
        Ajouter<TXiServiceGEP>(disciplines, etablissementsBase, groupesGEP, matieresGEP, modalitesGEP, professeurs);
    Ajouter<TXiRelationCoursServiceGEP>(cours, servicesGEP);
    Ajouter<TXiRelationGroupeDivisionGEP>(divisions, groupesGEP);
    Ajouter<TXiRelationDivisionMEFGEP>(divisions, mefGEP);
    Ajouter<TXiRelationMatiereMEFGEP>(matieresGEP, mefGEP);
    Ajouter<TXiRelationMatiereMatiereGEP>(matieres, matieresGEP);
    auto* responsablesGEP = Ajouter<TXiResponsableGEP>(civilites, pays, professions, situations);
    Ajouter<TXiRelationEleveGEPResponsableGEP>(elevesGEP, liensParente, responsablesGEP);
    Ajouter<TXiRelationMatiereEleveGEP>(elevesGEP, matieresGEP);
    Ajouter<TXiRelationGroupeEleveGEP>(elevesGEP, groupesGEP);
    Ajouter<TXiRelationProfesseurProfesseurGEP>(professeursEcole, professeurs);
    Ajouter<TXiAlternanceGEP>();
    Ajouter<TXiConstanteGEP>();
    // History of pupils and classes, earlier years and teachers' grade files.
    auto* elevesHistorique = Ajouter<TXiEleveHistorique>();
    auto* classesHistorique = Ajouter<TXiClasseHistorique>(niveaux);
    Ajouter<TXiHistorique>(classes, classesHistorique, eleves, elevesHistorique, etablissements, matieres,
                           metaMatieres, niveaux, professeursEcole, professeursHistoriques);
    Ajouter<TXiAnneePrecedente>();
    Ajouter<TXiBasesProfesseurs>(professeursEcole);
    // Correspondences, the base's log and import reports.
    Ajouter<TXiCorrespondance>(classes, groupes, matieres, professeursEcole);
    Ajouter<TXiCorrespondanceENT>();
    Ajouter<TXiInformationBase>();
    Ajouter<TXiRapportDImport>(fichiersExternes);
    // Activities outside teaching, options of establishments (the specialties' options are
    // another group's table: none yet) and inspectors' disciplines.
    auto* ahe = Ajouter<TXiAHE>();
    Ajouter<TXiRelationProfAHE>(ahe, professeursEcole);
    Ajouter<TXiRelationInspecteurDiscipline>(disciplinesEcole, inspecteurs);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreGroupeServiceGEP::EstUneDivisionGEP, divisions);
      AAssoc.Declarer(TypeGenreGroupeServiceGEP::EstUnGroupeGEP, groupesGEP);
      AAssoc.Declarer(TypeGenreRelationRessourceGEP::tgr_ClassePartie, divisions);
      AAssoc.Declarer(TypeGenreRelationRessourceGEP::tgr_GroupeComposante, groupesGEP);
      AAssoc.Declarer(TypeGenreEleveHistorique::EH_Eleve, eleves);
      AAssoc.Declarer(TypeGenreEleveHistorique::EH_EleveHistorique, elevesHistorique);
      AAssoc.Declarer(TypeGenreProfesseurHistorique::PH_Professeur, professeursEcole);
      AAssoc.Declarer(TypeGenreProfesseurHistorique::PH_ProfesseurHistorique, professeursHistoriques);
      AAssoc.Declarer(TypeGenreClasseHistorique::CH_Classe, classes);
      AAssoc.Declarer(TypeGenreClasseHistorique::CH_ClasseHistorique, classesHistorique);
      AAssoc.Declarer(TypeCorrespondanceRessourceTym::MatiereTym, matieres);
      AAssoc.Declarer(TypeCorrespondanceRessourceTym::ProfTym, professeursEcole);
      AAssoc.Declarer(TypeCorrespondanceRessourceTym::ClasseTym, classes);
      AAssoc.Declarer(TypeCorrespondanceRessourceTym::GroupeTym, groupes);
    });
    // Competence evaluations.
    auto* evaluations =
        Ajouter<TXiEvaluation>(classes, groupes, matieres, personnels, professeursEcole, services);
    auto* evaluationsHistoriques =
        Ajouter<TXiEvaluationHistorique>(matieres, niveaux, personnels, professeursEcole, professeursHistoriques);
    auto* itemsEvaluation =
        Ajouter<TXiRelationEvaluationSousItem>(competences, evaluations, evaluationsHistoriques, sousItems);
    Ajouter<TXiRelationEvaluationEleve>(eleves, niveauxAcquisition, itemsEvaluation);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreEvaluation::tGE_Evaluation, evaluations);
      AAssoc.Declarer(TypeGenreEvaluation::tGE_EvaluationHistorique, evaluationsHistoriques);
    });
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreService::GS_Matiere, matieres);
      AAssoc.Declarer(TypeGenreService::GS_SousMatiere, sousMatieres);
      AAssoc.Declarer(TypeGenreRessource::Salle, salles);
      AAssoc.Declarer(TypeGenreArticleDispo::GA_Professeur, professeursEcole);
      AAssoc.Declarer(TypeGenreArticleDispo::GA_Classe, classes);
      AAssoc.Declarer(TypeGenreArticleDispo::GA_Salle, salles);
      AAssoc.Declarer(TypeGenreArticleDispo::GA_Cours, cours);
      AAssoc.Declarer(TypeGenreRessourceEx::ProfesseurEx, professeursEcole);
      AAssoc.Declarer(TypeGenreRessourceEx::GroupeEx, groupes);
      AAssoc.Declarer(TypeGenreRessourceEx::ClasseEx, classes);
      AAssoc.Declarer(TypeGenreRessourceEx::PartieEx, parties);
      AAssoc.Declarer(TypeGenreRessourceEx::SalleEx, salles);
      AAssoc.Declarer(TypeGenreRessourceEx::ResponsableEx, responsables);
      AAssoc.Declarer(TypeGenreRessourceEx::EleveEx, eleves);
      AAssoc.Declarer(TypeGenreRessourceEx::PersonnelEx, personnels);
    });
    // Class councils.
    auto* sessionsConseil = Ajouter<TXiSessionConseil>(ParametresAnnee, ParametresGrille, periodes);
    auto* conseils = Ajouter<TXiConseilDeClasse>(cours, sessionsConseil);
    Ajouter<TXiConvocationConseil>(conseils, eleves, personnels, responsables);
    Ajouter<TXiHoraireSession>(sessionsConseil);
    Ajouter<TXiCoursGenantSession>(cours, sessionsConseil);
    Ajouter<TXiIndisponibiliteParticipantConseil>(eleves, personnels, professeursEcole, responsables, sessionsConseil);
    Ajouter<TXiIndisponibiliteConseil>(conseils);
    // Parent-teacher meetings.
    auto* sessionsRencontre = Ajouter<TXiSessionRencontre>(ParametresAnnee, periodesCalendrier);
    auto* rencontres = Ajouter<TXiRencontre>(classes, eleves, professeursEcole, sessionsRencontre);
    Ajouter<TXiRelationRencontreResponsable>(rencontres, responsables);
    Ajouter<TXiRelationClasseSessionRencontre>(classes, sessionsRencontre);
    Ajouter<TXiRelationRencontreMatiere>(matieres, rencontres);
    Ajouter<TXiRelationSessionRencontreProfSalle>(professeursEcole, salles, sessionsRencontre);
    Ajouter<TXiDisponibiliteRencontre>(professeursEcole, rencontres, responsables, sessionsRencontre);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreConvocationConseil::GCC_President, personnels);
      AAssoc.Declarer(TypeGenreConvocationConseil::GCC_Eleve, eleves);
      AAssoc.Declarer(TypeGenreConvocationConseil::GCC_Responsable, responsables);
      AAssoc.Declarer(TypeGenreConvocationConseil::GCC_AutrePersonnel, personnels);
      AAssoc.Declarer(TypeParticipantConseil::PC_Professeur, professeursEcole);
      AAssoc.Declarer(TypeParticipantConseil::PC_Eleve, eleves);
      AAssoc.Declarer(TypeParticipantConseil::PC_Responsable, responsables);
      AAssoc.Declarer(TypeParticipantConseil::PC_Personnel, personnels);
      AAssoc.Declarer(TypeGenreRencontre::GR_Session, sessionsRencontre);
      AAssoc.Declarer(TypeGenreRencontre::GR_Professeur, professeursEcole);
      AAssoc.Declarer(TypeGenreRencontre::GR_Responsable, responsables);
      AAssoc.Declarer(TypeGenreRencontre::GR_Rencontre, rencontres);
    });
    // E-mail templates, mentions, natures and exam marks.
    Ajouter<TXiMailType>();
    auto* mentions = Ajouter<TXiMention>();
    auto* naturesOrientation = Ajouter<TXiNature>();
    Ajouter<TXiNoteExamen>(eleves, metaMatieres, periodes);
    // Precision entries, sequences and SMS sent.
    Ajouter<TXiSaisiePrecision>(alternances, matieres, partitions, ponderations, relationsCoursRessource);
    Ajouter<TXiSequence>();
    Ajouter<TXiSequenceAbsence>();
    Ajouter<TXiSequenceGrille>();
    Ajouter<TXiSMSEnvoye>(smsTypes);
    // Internships (the follow-up's letter and SMS templates, file places and objects are not
    // built yet).
    // Internships.
    auto* sujetsStage = Ajouter<TXiSujetDeStage>();
    auto* typesStage = Ajouter<TXiTypeDeStage>();
    auto* offres = Ajouter<TXiOffreDeStage>(entreprises, sujetsStage, typesStage);
    auto* sessionsStage = Ajouter<TXiSessionDeStage>(typesStage);
    Ajouter<TXiRelationSessionDeStageRessource>(classes, groupes, sessionsStage);
    auto* stages = Ajouter<TXiStage>(eleves, entreprises, offres, sessionsStage, sujetsStage);
    Ajouter<TXiDatesStage>(stages);
    auto* maitres = Ajouter<TXiMaitreDeStage>(authentifiants, civilites, coordonnees, entreprises, fonctionsEntreprise);
    Ajouter<TXiRelationStageMaitreDeStage>(maitres, stages);
    Ajouter<TXiRelationStageProfesseur>(professeursEcole, stages);
    Ajouter<TXiSuiviStage>(lettresTypes, lieuxDossier, maitres, objetsDossier, smsTypes, stages);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreIndividuMessage::GIM_MaitreDeStage, maitres);
    });
    // Rights precisions and internship-session dates.
    Ajouter<TXiPrecisionDroit>(autorisations, copiesGroupe, copiesUtilisateur, cours, professeursEcole, salles);
    Ajouter<TXiDatesSession>(sessionsStage);
    // Families.
    auto* famillesEntites = Ajouter<TXiFamille>();
    auto* sousFamilles = Ajouter<TXiSousFamille>(famillesEntites);
    Ajouter<TXiRelationFamille>(classes, cours, eleves, famillesEntites, groupes, matieres, professeursEcole, salles,
                                sousFamilles);
    // Web publication settings, timetable publications and statistics.
    Ajouter<TXiPublicationSurInternet>();
    Ajouter<TXiPublication>(calendriers, classes, eleves, groupes, parties, personnels, professeursEcole, responsables,
                            salles);
    Ajouter<TXiStatsPageInternet>();
    Ajouter<TXiStatsUtilisateurInternet>(eleves, inspecteurs, maitres, personnels, professeursEcole, responsables);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenrePrecisionDroitPour::GPDP_GroupeUtilisateur, copiesGroupe);
      AAssoc.Declarer(TypeGenrePrecisionDroitPour::GPDP_Utilisateur, copiesUtilisateur);
      AAssoc.Declarer(TypeGenrePrecisionDroitPour::GPDP_ProfilProfesseur, autorisations);
      AAssoc.Declarer(TypeGenrePrecisionDroitPour::GPDP_Professeur, professeursEcole);
      AAssoc.Declarer(TypeGenrePrecisionDroitSur::GPDS_Cours, cours);
      AAssoc.Declarer(TypeGenrePrecisionDroitSur::GPDS_Salle, salles);
      AAssoc.Declarer(TypeGenreFamille::FAM_Classe, classes);
      AAssoc.Declarer(TypeGenreFamille::FAM_Eleve, eleves);
      AAssoc.Declarer(TypeGenreFamille::FAM_Matiere, matieres);
      AAssoc.Declarer(TypeGenreFamille::FAM_Professeur, professeursEcole);
      AAssoc.Declarer(TypeGenreFamille::FAM_Groupe, groupes);
      AAssoc.Declarer(TypeGenreFamille::FAM_Salle, salles);
      AAssoc.Declarer(TypeGenreFamille::FAM_Cours, cours);
      AAssoc.Declarer(TypeGenreEspace::Espace_Professeur, professeursEcole);
      AAssoc.Declarer(TypeGenreEspace::Espace_Parent, responsables);
      AAssoc.Declarer(TypeGenreEspace::Espace_Eleve, eleves);
      AAssoc.Declarer(TypeGenreEspace::Espace_Entreprise, maitres);
      AAssoc.Declarer(TypeGenreEspace::Espace_Academie, inspecteurs);
      AAssoc.Declarer(TypeGenreEspace::Espace_Etablissement, personnels);
    });
    // Web news, events, categories and establishment documents.
    auto* documentsEtablissement = Ajouter<TXiDocJointEtablissement>(fichiersExternes);
    auto* categories = Ajouter<TXiInternetCategorie>(fichiersExternes);
    auto* enumeres = Ajouter<TXiInternetEnumere>();
    auto* evenements = Ajouter<TXiInternetEvenement>(inspecteurs, personnels, professeursEcole);
    auto* actualites = Ajouter<TXiInternetInfosDiverses>(categories, enumeres, personnels, professeursEcole);
    Ajouter<TXiInternetRelationActualiteDocJointEtablissement>(documentsEtablissement, actualites);
    Ajouter<TXiInternetRelationActualitePublic>(classes, eleves, groupes, inspecteurs, actualites, maitres, personnels,
                                                professeursEcole, responsables);
    Ajouter<TXiInternetRelationEvenementDocJointEtablissement>(documentsEtablissement, evenements);
    Ajouter<TXiInternetRelationEvenementPublic>(classes, groupes, inspecteurs, evenements, personnels,
                                                professeursEcole);
    // Web menus and questionnaires.
    auto* repas = Ajouter<TXiInternetRepas>();
    auto* aliments = Ajouter<TXiInternetAliment>();
    Ajouter<TXiInternetRelationRepasAliment>(aliments, repas);
    Ajouter<TXiInternetListeReponse>(enumeres);
    Ajouter<TXiInternetReponseQuest>(eleves, actualites);
    // The former teachers' table (history) is not built yet.
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreInternetPublic::InternetPublic_Classe, classes);
      AAssoc.Declarer(TypeGenreInternetPublic::InternetPublic_Groupe, groupes);
      AAssoc.Declarer(TypeGenreInternetPublic::InternetPublic_Professeur, professeursEcole);
      AAssoc.Declarer(TypeGenreInternetPublic::InternetPublic_Parent, responsables);
      AAssoc.Declarer(TypeGenreInternetPublic::InternetPublic_Eleve, eleves);
      AAssoc.Declarer(TypeGenreInternetPublic::InternetPublic_MaitreDeStage, maitres);
      AAssoc.Declarer(TypeGenreInternetPublic::InternetPublic_Inspecteur, inspecteurs);
      AAssoc.Declarer(TypeGenreInternetPublic::InternetPublic_Personnel, personnels);
      AAssoc.Declarer(TypeGenreIndividu::tGI_Inspecteur, inspecteurs);
      AAssoc.Declarer(TypeGenreIndividu::tGI_Personnel, personnels);
      AAssoc.Declarer(TypeGenreIndividu::tGI_Professeur, professeursEcole);
    });
    // Pupils' options, national-format absences and medical acts.
    Ajouter<TXiRelationMatiereEleve>(eleves, matieres);
    auto* options = Ajouter<TXiOption>();
    Ajouter<TXiAbsenceFormatGEP>(eleves, motifsAbsence, motifsRetard);
    auto* actesMedicaux = Ajouter<TXiActeMedical>();
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreAbsence::T_Absence, motifsAbsence);
      AAssoc.Declarer(TypeGenreAbsence::T_Retard, motifsRetard);
    });
    // Dossier elements.
    Ajouter<TXiElementDossier>(absencesEleve, communications, dispenses, dossiersVS, punitions, retards, sanctions);
    Genres.push_back([=](TAssocParGenreValeurEtTable& AAssoc) {
      AAssoc.Declarer(TypeGenreElementDossier::GE_Absence, absencesEleve);
      AAssoc.Declarer(TypeGenreElementDossier::GE_Retard, retards);
      AAssoc.Declarer(TypeGenreElementDossier::GE_Dispense, dispenses);
      AAssoc.Declarer(TypeGenreElementDossier::GE_Punition, punitions);
      AAssoc.Declarer(TypeGenreElementDossier::GE_Sanction, sanctions);
      AAssoc.Declarer(TypeGenreElementDossier::GE_Communication, communications);
    });
    // Orientation (the options records are not built yet).
    auto* orientations = Ajouter<TXiOrientation>();
    auto* secteursDActivite = Ajouter<TXiSecteurDActivite>();
    auto* specialites = Ajouter<TXiSpecialite>(orientations, secteursDActivite);
    Ajouter<TXiOrientationEleve>(eleves, etablissements, options, orientations, specialites, zones);
    Ajouter<TXiCommentaireOrientation>();
    Ajouter<TXiModeleOrientation>();
    Ajouter<TXiRelationOrientationEtablissement>(etablissements, orientations);
    Ajouter<TXiRelationOrientationNiveau>(naturesOrientation, niveaux, orientations);
    auto* specialitesOptions = Ajouter<TXiRelationSpecialiteOption>(options, specialites);
    Ajouter<TXiRelationOptionEtablissement>(etablissements, specialitesOptions);
    Ajouter<TXiRelationSpecialiteEtablissement>(etablissements, specialites);
    // ECTS credits, medical information, replacement requests and first languages.
    Ajouter<TXiECTSEleve>(eleves, servicesPeriodes);
    auto* infosMedicales = Ajouter<TXiInfoMedicale>();
    Ajouter<TXiInfosDemandeRemplacement>(annulations, lettresEnvoyees, professeursEcole);
    auto* lv1 = Ajouter<TXiLV1>();
    Ajouter<TXiRelationEtablissementLV1>(etablissements, lv1);
    // The infirmary.
    auto* symptomes = Ajouter<TXiSymptomeMedical>();
    Ajouter<TXiPassageInfirmerie>(actesMedicaux, eleves, symptomes);
    Ajouter<TXiRelationDossierInfoMedical>(dossiersMedicaux, infosMedicales);
    // Timetable violations and the courses involved.
    auto* violations = Ajouter<TXiViolation>(classes, contraintesMatiereClasse, parties, professeursEcole, salles);
    Ajouter<TXiRelationViolationCours>(cours, violations);
    // Class, pupil, teacher and exam relations.
    Ajouter<TXiRelationClasseMatiere>(classes, matieres);
    Ajouter<TXiRelationClasseSimulation>(classes, simulations);
    Ajouter<TXiRelationEleveJeuCoefficient>(eleves, jeuxCoefficient, periodes);
    Ajouter<TXiRelationExamenScolaireMetaMatiere>(examens, metaMatieres);
    Ajouter<TXiRelationMetaMatiereEleve>(eleves, matieres, metaMatieres);
    Ajouter<TXiRelationPeriodeNotationEleve>(eleves, mentions, periodes);
    Ajouter<TXiRelationProfMatiere>(matieres, professeursEcole);
    Ajouter<TXiRelationTravailAFaireEleve>(eleves, travaux);
  }

  // The school base's association of kinds and tables, as far as the tables exist.
  void AssocierGenresEtTables() override {
    for (const auto& declarer : Genres) declarer(GetAssocParGenreValeurEtTable());
  }

  TParametresContact* ParametresContact = nullptr;
  TParametresPrevisionnel* ParametresPrevisionnel = nullptr;
  TParametresGrille* ParametresGrille = nullptr;
  TParametresAnnee* ParametresAnnee = nullptr;
  TParametresNotation* ParametresNotation = nullptr;
  TParametresRessources* ParametresRessources = nullptr;
  std::vector<std::function<void(TAssocParGenreValeurEtTable&)>> Genres;
  // The configuration's default service layout (the set itself belongs to the database).
  struct : IParametresServiceParDefaut {
    TypeAffichageServiceParDefaut AffichageServiceParDefaut() const override { return {}; }
  } ConfigurationServices;

 private:
  template <typename X, typename... A>
  X* Ajouter(A... AArguments) {
    X* table = Construire<X>(AArguments...);
    AjouterTable(table);
    return table;
  }
};

// The referencing fields of each table, in declaration order.
const std::map<String, std::vector<String>>& ReferencesAttendues() {
  static const std::map<String, std::vector<String>> r{
      {u"TXiCalendrier", {}},
      {u"TXiContraintesClasse", {}},
      {u"TXiContrat", {}},
      {u"TXiEntete", {}},
      {u"TXiDepartement", {}},
      {u"TXiPays", {}},
      {u"TXiVille", {u"NumeroDepartement"}},
      {u"TXiCoordonnees", {u"NumeroDepartement", u"NumeroPays", u"NumeroVille"}},
      {u"TXiGenreEtablissement", {}},
      {u"TXiZone", {}},
      {u"TXiEtablissement", {u"NumeroCoordonnees", u"NumeroGenreEtablissement", u"NumeroZone"}},
      {u"TXiEtablissementBase", {u"NumeroEnteteParDefaut", u"NumeroEtablissement"}},
      {u"TXiDisciplineGEP", {}},
      {u"TXiProfesseurGEP", {u"NumeroDiscipline", u"NumeroEtablissementBase"}},
      {u"TXiDivisionGEP", {u"NumeroContrat", u"NumeroEtablissementBase", u"NumeroProfPrincipal"}},
      {u"TXiAutorisationProfesseur", {}},
      {u"TXiAuthentifiant", {}},
      {u"TXiVeraDud", {}},
      {u"TXiFiliere", {}},
      {u"TXiMaquetteReleve", {u"NumeroEntete"}},
      {u"TXiNiveau", {}},
      {u"TXiCivilite", {}},
      {u"TXiDiscipline", {u"NumeroDisciplineGEP"}},
      {u"TXiFonctionProf", {}},
      {u"TXiGrade", {}},
      {u"TXiInspecteurPedagogique",
       {u"NumeroAuthentifiant", u"NumeroAuthentifiantCAS", u"NumeroAuthentifiantENT", u"NumeroCivilite",
        u"NumeroCoordonnees"}},
      {u"TXiPilierDeCompetence", {}},
      {u"TXiModaliteAffectation", {}},
      {u"TXiModaliteService", {}},
      {u"TXiNatureSupport", {}},
      {u"TXiStatut", {}},
      {u"TXiMetaMatiere", {u"NumeroPilierDeCompetence"}},
      {u"TXiMatiere", {u"NumeroDiscipline", u"NumeroMetaMatiere"}},
      {u"TXiExamenScolaire", {}},
      {u"TXiCompagnieAssurance", {}},
      {u"TXiDossierMedical", {}},
      {u"TXiMotifDeSortie", {}},
      {u"TXiProvenance", {}},
      {u"TXiStatutEleve", {}},
      {u"TXiRegimeEleve", {}},
      {u"TXiRegimeSortie", {}},
      {u"TXiCoordonneesMemoire", {u"NumeroDepartement", u"NumeroPays", u"NumeroVille"}},
      {u"TXiMEFStat4GEP", {}},
      {u"TXiMEFGEP", {u"NumeroMEFStat4"}},
      {u"TXiMEF", {u"NumeroMEFGEP", u"NumeroNiveau"}},
      {u"TXiEleveGEP",
       {u"NumeroCoordonneesMemoire", u"NumeroDivision", u"InfoAnneePrecedente.NumeroEtablissement",
        u"NumeroEtablissementBase", u"InfoAnneeEnCours.NumeroMEFGEP", u"InfoAnneePrecedente.NumeroMEFGEP",
        u"NumeroMotifDeSortie", u"InfoNaissance.NumeroPaysNaissance", u"InfoNaissance.NumeroPaysNat",
        u"NumeroProvenance", u"InfoAnneeEnCours.NumeroRegimeEleve", u"InfoAnneeEnCours.NumeroRegimeSortie",
        u"InfoAnneeEnCours.NumeroStatutEleve", u"InfoNaissance.NumeroVilleNaissance"}},
      {u"TXiContraintesProfesseur", {}},
      {u"TXiProfesseur",
       {u"NumeroAuthentifiant", u"NumeroAuthentifiantCAS", u"NumeroAuthentifiantENT", u"NumeroAuthentifiantQuillary",
        u"NumeroAutorisation", u"NumeroCivilite", u"NumeroContraintes", u"NumeroCoordonnees", u"NumeroDiscipline",
        u"NumeroDisciplineRecrut", u"NumeroEtablissementVS", u"NumeroFonctionProf", u"NumeroGrade",
        u"NumeroInspecteur", u"NumeroVeraDud", u"NumeroMatierePref", u"NumeroModaliteAffectation",
        u"NumeroModaliteService", u"NumeroNatureSupport", u"NumeroStatut", u"NumeroVilleNaissance"}},
      {u"TXiClasse",
       {u"NumeroCalendrier", u"NumeroContraintes", u"NumeroDivisionGEP", u"NumeroEtablissementBase",
        u"NumeroExamenScolaire", u"NumeroFiliere", u"NumeroMaquetteReleve", u"NumeroNiveau", u"NumeroProfPrincipal",
        u"NumeroProfPrincipal2"}},
      {u"TXiGroupeGEP", {u"NumeroContrat", u"NumeroEtablissementBase"}},
      {u"TXiGroupe", {u"NumeroContrat", u"NumeroGroupeGEP", u"NumeroNiveau"}},
      {u"TXiPartition", {u"NumeroClasse"}},
      {u"TXiPartieDeClasse", {u"NumeroClasse", u"NumeroDivisionGEP", u"NumeroPartition", u"ValeurGeneration"}},
      {u"TXiRelationGroupeComposante", {u"NumeroGroupe", u"NumeroComposante"}},
      {u"TXiAlternance", {}},
      {u"TXiLibelleCours", {}},
      {u"TXiModaliteGEP", {}},
      {u"TXiModalite", {u"NumeroModaliteGEP"}},
      {u"TXiPonderation", {}},
      {u"TXiSite", {}},
      {u"TXiCours",
       {u"NumeroAlternance", u"NumeroCalendrier", u"NumeroCoursPere", u"NumeroLibelle", u"NumeroMatiere",
        u"NumeroModalite", u"NumeroPonderation", u"NumeroSite"}},
      {u"TXiSousMatiere", {u"NumeroMatiereMere"}},
      {u"TXiSurMatiere", {}},
      {u"TXiBulletin", {u"NumeroEntete"}},
      {u"TXiPeriodeNotation", {}},
      {u"TXiRelationNiveauPeriodeNotation", {u"NumeroNiveau", u"NumeroPeriodeNotation"}},
      {u"TXiRelationPeriodeNotationClasse", {u"NumeroBulletin", u"NumeroClasse", u"NumeroPeriodeNotation"}},
      {u"TXiRelationProfsIncompatibles", {u"NumeroProf1", u"NumeroProf2"}},
      {u"TXiRelationRemplacantMatiere", {u"NumeroMatiere", u"NumeroRemplacant"}},
      {u"TXiRelationProfNiveau", {u"NumeroNiveau", u"NumeroProf"}},
      {u"TXiPoleDisciplinaire", {u"NumeroCoordinateur"}},
      {u"TXiRelationProfPoleDisciplinaire", {u"NumeroPole", u"NumeroProf"}},
      {u"TXiContrainteMatiereClasse", {u"NumeroClasse", u"NumeroMatiere1", u"NumeroMatiere2"}},
      {u"TXiPrefsOptim", {u"NumeroRessource"}},
      {u"TXiRelationAssouplissementMatiereRessource", {u"NumeroMatiere", u"NumeroRessource"}},
      {u"TXiDomaineProfessionnel", {}},
      {u"TXiFonctionEntreprise", {}},
      {u"TXiSiegeSocial", {u"NumeroCompagnieAssurance", u"NumeroCoordonnees"}},
      {u"TXiEntreprise",
       {u"NumeroCiviliteResponsable", u"NumeroCompagnieAssurance", u"NumeroCoordonnees", u"NumeroDomaineProfessionnel",
        u"NumeroFonctionResponsable", u"NumeroSiegeSocial"}},
      {u"TXiMetier", {}},
      {u"TXiRelationEntrepriseMetier", {u"NumeroEntreprise", u"NumeroMetier"}},
      {u"TXiFamilleGenerique", {u"NumeroProfesseur"}},
      {u"TXiAppreciationGenerique", {u"NumeroFamilleGenerique", u"NumeroProfesseur"}},
      {u"TXiAvisOrientation", {}},
      {u"TXiService",
       {u"NumeroClasse", u"NumeroGroupe", u"NumeroProfesseur", u"IdentServicePere", u"IdentServiceRattachement",
        u"NumeroSurMatiere", u"NumeroMatiere"}},
      {u"TXiRelationPeriodeNotationService", {u"NumeroPeriodeNotation", u"NumeroService"}},
      {u"TXiDevoir", {u"NumeroService"}},
      {u"TXiRelationDevoirService",
       {u"NumeroDevoir", u"NumeroPeriodeNotationPrincipale", u"NumeroPeriodeNotationSecondaire", u"NumeroService"}},
      {u"TXiNoteDEleve", {u"NumeroDevoir", u"NumeroEleve"}},
      {u"TXiAppreciation", {u"NumeroClasse", u"NumeroEleve", u"NumeroPeriodeNotation", u"NumeroService"}},
      {u"TXiAppreciationAnnuelle", {u"NumeroEleve", u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroService"}},
      {u"TXiEleve",
       {u"NumeroAuthentifiant", u"NumeroAuthentifiantCAS", u"NumeroAuthentifiantENT", u"NumeroCivilite",
        u"NumeroCompagnieAssurance", u"NumeroCoordonnees", u"NumeroDossierMedical", u"NumeroEleveGEP",
        u"NumeroDernierEtablissement", u"ScolaritePrecedente.NumeroEtablissement", u"NumeroDefautEtablissementBase",
        u"NumeroExamenScolaire", u"NumeroVeraDud", u"ScolariteActive.NumeroMEF", u"ScolaritePrecedente.NumeroMEF",
        u"NumeroMotifDeSortie", u"InfoNaissance.NumeroPaysNaissance", u"InfoNaissance.NumeroPaysNat",
        u"NumeroProvenance", u"ScolariteActive.NumeroRegimeEleve", u"ScolariteActive.NumeroRegimeSortie",
        u"ScolariteActive.NumeroStatutEleve", u"ScolaritePrecedente.NumeroStatutEleve",
        u"InfoNaissance.NumeroVilleNaissance"}},
      {u"TXiRelationRessourceEleve", {u"NumeroEleve", u"NumeroRessource"}},
      {u"TXiAutorisationPersonnel", {}},
      {u"TXiFonctionPersonnel", {}},
      {u"TXiCopieGroupeUtilisateur", {}},
      {u"TXiCopieUtilisateur", {u"NumeroCopieGroupe"}},
      {u"TXiPersonnel",
       {u"NumeroAuthentifiant", u"NumeroAuthentifiantENT", u"NumeroAuthentifiantCAS", u"NumeroAutorisation",
        u"NumeroCivilite", u"NumeroCoordonnees", u"NumeroCopieUtilisateur", u"NumeroFonction", u"NumeroVeraDud"}},
      {u"TXiRelationPersonnelRessource", {u"NumeroPersonnel", u"NumeroRessource"}},
      {u"TXiFichierExterne", {}},
      {u"TXiSalleGEP", {}},
      {u"TXiSalle", {u"NumeroSalleGEP", u"NumeroSite"}},
      {u"TXiRelationSalles", {u"NumeroGroupe", u"NumeroSalle"}},
      {u"TXiPrioriteRessourceGroupeDeSalles", {u"NumeroGroupeDeSalles", u"NumeroRessource"}},
      {u"TXiTrajetSite", {u"NumeroSiteA", u"NumeroSiteB"}},
      {u"TXiRelationCoursRessource",
       {u"NumeroAlternance", u"NumeroCours", u"NumeroMatiere", u"NumeroPonderation", u"NumeroRessource"}},
      {u"TXiJourFerie", {}},
      {u"TXiPeriodeCalendrier", {}},
      {u"TXiRelationAlternancePeriodeCalendrierCalendrier",
       {u"NumeroAlternance", u"NumeroCalendrier", u"NumeroPeriodeCalendrier"}},
      {u"TXiDisponibilite", {u"NumeroArticle"}},
      {u"TXiEtiquetteCours", {}},
      {u"TXiRelationPartiesDeClasse", {u"NumeroPartie1", u"NumeroPartie2"}},
      {u"TXiRelationCours", {u"NumeroCoursFils", u"NumeroCoursPere"}},
      {u"TXiRelationCoursEtiquette", {u"NumeroCours", u"NumeroEtiquetteCours"}},
      {u"TXiProfession", {}},
      {u"TXiSituation", {}},
      {u"TXiRelationProfessionSituation", {u"NumeroProfession", u"NumeroSituation"}},
      {u"TXiResponsable",
       {u"NumeroAuthentifiant", u"NumeroAuthentifiantCAS", u"NumeroAuthentifiantENT", u"NumeroCivilite",
        u"NumeroCoordonnees", u"NumeroVeraDud", u"NumeroProfession", u"NumeroSituation"}},
      {u"TXiLienParente", {}},
      {u"TXiRelationEleveResponsable", {u"NumeroEleve", u"NumeroLienParente", u"NumeroResponsable"}},
      {u"TXiModificationRessource", {u"NumeroRessource"}},
      {u"TXiJeuCoefficient", {u"NumeroClasse", u"NumeroPeriodeNotation"}},
      {u"TXiSimulation", {u"NumeroProfesseur"}},
      {u"TXiCoefficientGeneral",
       {u"NumeroClasse", u"NumeroJeuCoefficient", u"NumeroMatiere", u"NumeroPeriodeNotation", u"NumeroSimulation"}},
      {u"TXiLettreType", {u"NumeroEntete", u"NumeroFichierExterne", u"IdentLettreTypeSuivante"}},
      {u"TXiSMSType", {}},
      {u"TXiPalier", {}},
      {u"TXiElementPilierDeCompetence", {u"NumeroPalier", u"NumeroPilierDeCompetence"}},
      {u"TXiCompetence", {u"NumeroElementPilierDeCompetence"}},
      {u"TXiAvisChefDEtablissement", {}},
      {u"TXiNiveauDAcquisition", {}},
      {u"TXiSessionConseil", {u"NumeroPeriodeNotation"}},
      {u"TXiConseilDeClasse", {u"NumeroCours", u"NumeroSession"}},
      {u"TXiConvocationConseil", {u"NumeroConseil", u"NumeroConvoque"}},
      {u"TXiHoraireSession", {u"NumeroSession"}},
      {u"TXiCoursGenantSession", {u"NumeroCours", u"NumeroSession"}},
      {u"TXiIndisponibiliteParticipantConseil", {u"NumeroSession", u"NumeroParticipant"}},
      {u"TXiIndisponibiliteConseil", {u"NumeroConseil"}},
      {u"TXiSessionRencontre", {u"NumeroPeriodeCalendrier"}},
      {u"TXiRencontre", {u"NumeroClasse", u"NumeroEleve", u"NumeroProfesseur", u"NumeroSessionRencontre"}},
      {u"TXiRelationRencontreResponsable", {u"NumeroRencontre", u"NumeroResponsable"}},
      {u"TXiRelationClasseSessionRencontre", {u"NumeroClasse", u"NumeroSession"}},
      {u"TXiRelationRencontreMatiere", {u"NumeroMatiere", u"NumeroMatiereUtilisateur", u"NumeroRencontre"}},
      {u"TXiRelationSessionRencontreProfSalle", {u"NumeroProfesseur", u"NumeroSalle", u"NumeroSessionRencontre"}},
      {u"TXiDisponibiliteRencontre", {u"NumeroSessionRencontre", u"NumeroElement"}},
      {u"TXiMailType", {}},
      {u"TXiMention", {}},
      {u"TXiNature", {}},
      {u"TXiNoteExamen", {u"NumeroEleve", u"NumeroMetaMatiere", u"NumeroPeriodeNotation"}},
      {u"TXiSaisiePrecision",
       {u"NumeroAlternancePrecisee", u"NumeroMatierePrecisee", u"NumeroPartitionImposee",
        u"NumeroPonderationPrecisee", u"NumeroRelationCoursRessource"}},
      {u"TXiSequence", {}},
      {u"TXiSequenceAbsence", {}},
      {u"TXiSequenceGrille", {}},
      {u"TXiSMSEnvoye", {u"NumeroSMSType", u"NumeroDestinataire", u"NumeroCible"}},
      {u"TXiCategorieCahierDeTexte", {}},
      {u"TXiContenuDeCours", {u"NumeroCategorie"}},
      {u"TXiTravailAFaire", {}},
      {u"TXiModeleTravailAFaire", {u"NumeroProfesseur"}},
      {u"TXiDocumentJoint", {u"LienExterne.NumeroFichierExterne", u"NumeroProfesseur"}},
      {u"TXiCahierDeTexte", {u"NumeroCours"}},
      {u"TXiProgression", {u"NumeroMatiere", u"NumeroNiveau"}},
      {u"TXiDossierProgression", {u"NumeroProgression"}},
      {u"TXiRelationDossierProgression", {u"NumeroFils", u"NumeroPere"}},
      {u"TXiRelationDossierProgressionElement", {u"NumeroDossierProgression", u"NumeroElementCDT"}},
      {u"TXiRelationCahierDeTexteElement",
       {u"NumeroCahierDeTexte", u"NumeroRelationDossierProgressionElement", u"NumeroElementCDT"}},
      {u"TXiVisaCahierDeTexte", {u"NumeroCahierDeTexte", u"NumeroIndividu"}},
      {u"TXiRelationDocumentJointTAF", {u"NumeroDocumentJoint", u"NumeroElementCDT"}},
      {u"TXiRelationProgressionProfesseur", {u"NumeroProfesseur", u"NumeroProgression"}},
      {u"TXiRelationNiveauMetaMatiere", {u"NumeroMetaMatiere", u"NumeroNiveau"}},
      {u"TXiRelationEleveService", {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"}},
      {u"TXiRelationProfMetaMatiere", {u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroProfesseur"}},
      {u"TXiRelationEleveSousItem",
       {u"NumeroEleve", u"NumeroNiveauDAcquisition", u"NumeroRelationElevePilier", u"NumeroSousItem",
        u"NumeroIndividu"}},
      {u"TXiRelationElevePilierDeCompetence",
       {u"NumeroEleve", u"NumeroNiveauDAcquisition", u"NumeroPalier", u"NumeroPilierDeCompetence", u"NumeroService"}},
      {u"TXiInfosBrevetEleve",
       {u"NumeroAvisChefDEtablissement", u"NumeroEleve", u"NumeroNiveauDAcquisitionSocle", u"NumeroPalier",
        u"NumeroRelationElevePilier"}},
      {u"TXiRelationClassePilierDeCompetence", {u"NumeroClasse", u"NumeroPalier", u"NumeroPilierDeCompetence"}},
      {u"TXiRelationPalierPilierDeCompetence", {u"NumeroPalier", u"NumeroPilierDeCompetence"}},
      {u"TXiSousItem", {u"NumeroCompetence"}},
      {u"TXiProfesseurHistorique", {u"NumeroCivilite"}},
      {u"TXiRelationEleveCompetence",
       {u"NumeroCompetence", u"NumeroEleve", u"NumeroNiveauDAcquisition", u"NumeroRelationElevePilier",
        u"NumeroIndividu"}},
      {u"TXiRelationEleveElementPilier",
       {u"NumeroElementPilier", u"NumeroEleve", u"NumeroNiveauDAcquisition", u"NumeroRelationElevePilier"}},
      {u"TXiMotifAbsenceRessource", {}},
      {u"TXiAbsenceRessource", {u"NumeroMotif", u"NumeroRessource"}},
      {u"TXiAnnulationCours", {u"NumeroCours", u"NumeroCauseAnnulation"}},
      {u"TXiRelationCoursSubstitut", {u"NumeroCoursNormal", u"NumeroCoursSubstitut"}},
      {u"TXiRelationAbsenceRessourceProf", {u"NumeroAbsenceRessource", u"NumeroProf"}},
      {u"TXiControleDemiPension", {}},
      {u"TXiDispense", {u"NumeroEleve", u"NumeroMatiere"}},
      {u"TXiMedia", {}},
      {u"TXiActeurDossier", {}},
      {u"TXiLieuDossier", {}},
      {u"TXiObjetDossier", {}},
      {u"TXiDossier",
       {u"NumeroTemoin", u"NumeroVictime", u"NumeroEleve", u"NumeroLieuDossier", u"NumeroObjetDossier",
        u"NumeroPersonnel", u"NumeroProfesseur"}},
      {u"TXiReportPunition", {u"NumeroLieuDossier", u"NumeroPersonnelSurveillant", u"NumeroProfesseurSurveillant"}},
      {u"TXiMotifAbsenceEleve", {u"NumeroLettreType", u"NumeroSMSType"}},
      {u"TXiAbsenceEleve",
       {u"NumeroEleve", u"NumeroLettreType", u"NumeroLettreTypeEntreprise", u"NumeroMotif", u"NumeroProfesseur",
        u"NumeroSMSType"}},
      {u"TXiAbsenceRepas", {u"NumeroEleve", u"NumeroLettreType", u"NumeroSMSType"}},
      {u"TXiMotifRetard", {u"NumeroLettreType", u"NumeroSMSType"}},
      {u"TXiRetard",
       {u"NumeroEleve", u"NumeroLettreType", u"NumeroLettreTypeEntreprise", u"NumeroMotif", u"NumeroProfesseur",
        u"NumeroSMSType"}},
      {u"TXiAbsenceInternat", {u"NumeroEleve", u"NumeroLettreType", u"NumeroMotif", u"NumeroSMSType"}},
      {u"TXiSuiviAbsenceRetard",
       {u"NumeroLettreType", u"Envoi.NumeroMedia", u"Reponse.NumeroMedia", u"Envoi.NumeroPersonnel",
        u"Reponse.NumeroPersonnel", u"NumeroSMSType", u"NumeroElement"}},
      {u"TXiNaturePunition", {u"NumeroLettreType", u"NumeroSMSType"}},
      {u"TXiPunition",
       {u"NumeroEleve", u"NumeroLettreType", u"NumeroMatiere", u"NumeroNaturePunition", u"NumeroObjetDossier",
        u"NumeroPersonnelDemandeur", u"NumeroProfesseurDemandeur", u"NumeroSMSType"}},
      {u"TXiProgrammationPunition",
       {u"NumeroLieuDossier", u"NumeroPersonnelSurveillant", u"NumeroProfesseurSurveillant", u"NumeroPunition",
        u"NumeroReportPunition"}},
      {u"TXiNatureSanction", {u"NumeroLettreType", u"NumeroSMSType"}},
      {u"TXiSanction",
       {u"NumeroEleve", u"NumeroLettreType", u"NumeroNatureSanction", u"NumeroObjetDossier", u"NumeroPersonnel",
        u"NumeroSMSType"}},
      {u"TXiLettreEnvoyee",
       {u"NumeroEntete", u"NumeroFichierExterne", u"NumeroLettreType", u"NumeroDestinataire", u"NumeroCible"}},
      {u"TXiCommunication",
       {u"NumeroEleve", u"NumeroLettreEnvoyee", u"NumeroMedia", u"NumeroPersonnel", u"NumeroSMSType"}},
      {u"TXiSujetDeStage", {}},
      {u"TXiTypeDeStage", {}},
      {u"TXiOffreDeStage", {u"NumeroEntreprise", u"NumeroSujetDeStage", u"NumeroTypeDeStage"}},
      {u"TXiSessionDeStage", {u"NumeroTypeDeStage"}},
      {u"TXiRelationSessionDeStageRessource", {u"NumeroSessionDeStage", u"NumeroRessource"}},
      {u"TXiStage",
       {u"NumeroEleve", u"NumeroEntreprise", u"NumeroOffreDeStage", u"NumeroSessionDeStage", u"NumeroSujetDeStage"}},
      {u"TXiDatesStage", {u"NumeroStage"}},
      {u"TXiMaitreDeStage",
       {u"NumeroAuthentifiant", u"NumeroAuthentifiantCAS", u"NumeroAuthentifiantENT", u"NumeroCivilite",
        u"NumeroCoordonnees", u"NumeroEntreprise", u"NumeroFonctionEntreprise"}},
      {u"TXiRelationStageMaitreDeStage", {u"NumeroMaitreDeStage", u"NumeroStage"}},
      {u"TXiRelationStageProfesseur", {u"NumeroProfesseur", u"NumeroStage"}},
      {u"TXiSuiviStage",
       {u"NumeroLettreType", u"NumeroLieuDossier", u"NumeroMaitreDeStage", u"NumeroObjetDossier", u"NumeroSMSType",
        u"NumeroStage"}},
      {u"TXiPrecisionDroit", {u"Pour.NumeroPour", u"Sur.NumeroSur"}},
      {u"TXiDatesSession", {u"NumeroSession"}},
      {u"TXiFamille", {}},
      {u"TXiSousFamille", {u"NumeroFamille"}},
      {u"TXiRelationFamille", {u"NumeroFamille", u"NumeroSousFamille", u"NumeroElement"}},
      {u"TXiPublicationSurInternet", {u"IdentPere"}},
      {u"TXiPublication", {u"NumeroCalendrier", u"NumeroRessource"}},
      {u"TXiStatsPageInternet", {}},
      {u"TXiStatsUtilisateurInternet", {u"NumeroUtilisateur"}},
      {u"TXiAlignementPrevisionnel", {u"NumeroMatiere"}},
      {u"TXiAlignementMatierePrevisionnel", {u"NumeroAlignementPrev", u"NumeroMatiere"}},
      {u"TXiClassePrev", {u"NumeroNiveau"}},
      {u"TXiServicePrevisionnel",
       {u"NumeroAlignementMatiere", u"NumeroClassePrev", u"NumeroDiscipline", u"NumeroMatiere", u"NumeroPonderation",
        u"NumeroServicePere"}},
      {u"TXiCoursPrevisionnel", {u"NumeroAlignementPrev", u"NumeroNiveau", u"NumeroServicePrev"}},
      {u"TXiProfesseurPrevisionnel",
       {u"NumeroAlignementMatiere", u"NumeroDiscipline", u"NumeroProfPropose", u"NumeroProfSouhaite"}},
      {u"TXiRelationProfesseurPrevisionnel", {u"NumeroFils", u"NumeroPere"}},
      {u"TXiRelationServicesPrevisionnels", {u"NumeroServiceFils", u"NumeroServicePere"}},
      {u"TXiStructurePRV",
       {u"NumeroDiscipline", u"NumeroMatiere", u"NumeroSousMatiere", u"NumeroNiveau", u"NumeroPonderation"}},
      {u"TXiStructureClassePrev", {u"NumeroDiscipline"}},
      {u"TXiRelationStructureServiceClassePrev", {u"NumeroService", u"NumeroStructure"}},
      {u"TXiRelationDisciplineStructurePRV", {u"NumeroDiscipline", u"NumeroStructure"}},
      {u"TXiRelationClassePrevMEF", {u"NumeroClassePrev", u"NumeroMEF"}},
      {u"TXiRelationMatiereMEF",
       {u"NumeroDiscipline", u"NumeroMatiere", u"NumeroMEF", u"NumeroPonderation", u"NumeroRelationMere"}},
      {u"TXiRelationRelationsMatiereMEF", {u"NumeroRelationFille", u"NumeroRelationMere"}},
      {u"TXiRelationServicePrevisionnelMatiereMEF", {u"NumeroRelationMatiereMEF", u"NumeroServicePrev"}},
      {u"TXiRelationStructureMatiereMEF", {u"NumeroRelationMatiereMEF", u"NumeroStructure"}},
      {u"TXiRelationClasseMEF", {u"NumeroClasse", u"NumeroMEF"}},
      {u"TXiMatiereGEP", {u"NumeroEtablissementBase"}},
      {u"TXiServiceGEP",
       {u"NumeroDiscipline", u"NumeroEtablissement", u"NumeroMatiere", u"NumeroModalite", u"NumeroProfesseur",
        u"NumeroGroupe"}},
      {u"TXiRelationCoursServiceGEP", {u"NumeroCoursTym", u"NumeroServiceGEP"}},
      {u"TXiRelationGroupeDivisionGEP", {u"NumeroDivision", u"NumeroGroupe"}},
      {u"TXiRelationDivisionMEFGEP", {u"NumeroDivision", u"NumeroMEF"}},
      {u"TXiRelationMatiereMEFGEP", {u"NumeroMatiereGEP", u"NumeroMEFGEP"}},
      {u"TXiRelationMatiereMatiereGEP", {u"NumeroMatiere", u"NumeroMatiereGEP"}},
      {u"TXiResponsableGEP", {u"NumeroCivilite", u"NumeroPays", u"NumeroProfession", u"NumeroSituation"}},
      {u"TXiRelationEleveGEPResponsableGEP", {u"NumeroEleveGEP", u"NumeroLienParente", u"NumeroResponsableGEP"}},
      {u"TXiRelationMatiereEleveGEP", {u"NumeroEleveGEP", u"NumeroMatiereGEP"}},
      {u"TXiRelationGroupeEleveGEP", {u"NumeroEleveGEP", u"NumeroGroupeGEP"}},
      {u"TXiRelationProfesseurProfesseurGEP", {u"NumeroProfesseur", u"NumeroProfesseurGEP"}},
      {u"TXiAlternanceGEP", {}},
      {u"TXiConstanteGEP", {}},
      {u"TXiEleveHistorique", {}},
      {u"TXiClasseHistorique", {u"NumeroNiveau"}},
      {u"TXiHistorique",
       {u"NumeroEtablissement", u"IdentHistoriquePere", u"NumeroMatiere", u"NumeroMetaMatiere", u"NumeroNiveau",
        u"NumeroClasse", u"NumeroEleve", u"NumeroProfesseur"}},
      {u"TXiAnneePrecedente", {}},
      {u"TXiBasesProfesseurs", {u"NumeroProfesseur"}},
      {u"TXiCorrespondance", {u"IdentVER"}},
      {u"TXiCorrespondanceENT", {}},
      {u"TXiInformationBase", {}},
      {u"TXiRapportDImport", {u"NumeroFichierExterne"}},
      {u"TXiAHE", {}},
      {u"TXiRelationProfAHE", {u"NumeroAHE", u"NumeroProfesseur"}},
      {u"TXiRelationOptionEtablissement", {u"NumeroEtablissement", u"NumeroRelationSpecialiteOption"}},
      {u"TXiRelationInspecteurDiscipline", {u"NumeroDiscipline", u"NumeroInspecteur"}},
      {u"TXiEvaluation", {u"NumeroMatiere", u"NumeroService", u"NumeroRessource", u"NumeroIndividu"}},
      {u"TXiEvaluationHistorique", {u"NumeroMatiere", u"NumeroMatiereLVE", u"NumeroNiveau", u"NumeroIndividu"}},
      {u"TXiRelationEvaluationSousItem", {u"NumeroCompetence", u"NumeroSousItem", u"NumeroEvaluation"}},
      {u"TXiRelationEvaluationEleve", {u"NumeroEleve", u"NumeroNiveauDAcquisition", u"NumeroRelationEvaluationSousItem"}},
      {u"TXiDocJointEtablissement", {u"LienExterne.NumeroFichierExterne"}},
      {u"TXiInternetCategorie", {u"NumeroFichierExterne"}},
      {u"TXiInternetEnumere", {}},
      {u"TXiInternetEvenement", {u"NumeroIndividu"}},
      {u"TXiInternetInfosDiverses", {u"NumeroCategorie", u"NumeroEnumere", u"NumeroIndividu"}},
      {u"TXiInternetRelationActualiteDocJointEtablissement", {u"NumeroDocJointEtablissement", u"NumeroInternetActualite"}},
      {u"TXiInternetRelationActualitePublic", {u"NumeroInternetActualite", u"NumeroPublic"}},
      {u"TXiInternetRelationEvenementDocJointEtablissement", {u"NumeroDocJointEtablissement", u"NumeroInternetEvenement"}},
      {u"TXiInternetRelationEvenementPublic", {u"NumeroInternetEvenement", u"NumeroPublic"}},
      {u"TXiInternetRepas", {}},
      {u"TXiInternetAliment", {}},
      {u"TXiInternetRelationRepasAliment", {u"NumeroInternetAliment", u"NumeroInternetRepas"}},
      {u"TXiInternetListeReponse", {u"NumeroEnumere"}},
      {u"TXiInternetReponseQuest", {u"NumeroEleve", u"NumeroInternetInfosDiverses"}},
      {u"TXiRelationMatiereEleve", {u"NumeroEleve", u"NumeroMatiere"}},
      {u"TXiOption", {}},
      {u"TXiAbsenceFormatGEP", {u"NumeroEleve", u"NumeroMotif"}},
      {u"TXiActeMedical", {}},
      {u"TXiElementDossier", {u"NumeroDossier", u"NumeroElement"}},
      {u"TXiOrientation", {}},
      {u"TXiSecteurDActivite", {}},
      {u"TXiSpecialite", {u"NumeroOrientation", u"NumeroSecteurDActivite"}},
      {u"TXiOrientationEleve",
       {u"NumeroEleve", u"NumeroEtablissement", u"NumeroOption", u"NumeroOrientation", u"NumeroSpecialite",
        u"NumeroZone"}},
      {u"TXiCommentaireOrientation", {}},
      {u"TXiModeleOrientation", {}},
      {u"TXiRelationOrientationEtablissement", {u"NumeroEtablissement", u"NumeroOrientation"}},
      {u"TXiRelationOrientationNiveau", {u"NumeroNature", u"NumeroNiveau", u"NumeroOrientation"}},
      {u"TXiRelationSpecialiteOption", {u"NumeroOption", u"NumeroSpecialite"}},
      {u"TXiRelationSpecialiteEtablissement", {u"NumeroEtablissement", u"NumeroSpecialite"}},
      {u"TXiECTSEleve", {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"}},
      {u"TXiInfoMedicale", {}},
      {u"TXiInfosDemandeRemplacement", {u"NumeroAnnulation", u"NumeroLettreEnvoyee", u"NumeroProfesseur"}},
      {u"TXiLV1", {}},
      {u"TXiRelationEtablissementLV1", {u"NumeroEtablissement", u"NumeroLV1"}},
      {u"TXiSymptomeMedical", {}},
      {u"TXiPassageInfirmerie", {u"NumeroActeMedical", u"NumeroAccompagnateur", u"NumeroEleve", u"NumeroSymptomeMedical"}},
      {u"TXiRelationDossierInfoMedical", {u"NumeroDossierMedical", u"NumeroInfoMedicale"}},
      {u"TXiViolation", {u"FIdentite.FNumeroContrainteMatiere", u"FIdentite.FNumeroRessource"}},
      {u"TXiRelationViolationCours",
       {u"FContribution.FNumeroCompliceEsclave", u"FContribution.FNumeroPereDeCompliceEsclave", u"FNumeroCours",
        u"FNumeroCoursPere", u"FNumeroViolation"}},
      {u"TXiRelationClasseMatiere", {u"NumeroClasse", u"NumeroMatiere"}},
      {u"TXiRelationClasseSimulation", {u"NumeroClasse", u"NumeroSimulation"}},
      {u"TXiRelationEleveJeuCoefficient", {u"NumeroEleve", u"NumeroJeuCoefficient", u"NumeroPeriodeNotation"}},
      {u"TXiRelationExamenScolaireMetaMatiere", {u"NumeroExamenScolaire", u"NumeroMetaMatiere"}},
      {u"TXiRelationMetaMatiereEleve", {u"NumeroEleve", u"NumeroMatiere", u"NumeroMetaMatiere"}},
      {u"TXiRelationPeriodeNotationEleve", {u"NumeroEleve", u"NumeroMention", u"NumeroPeriodeNotation"}},
      {u"TXiRelationProfMatiere", {u"NumeroMatiere", u"NumeroProf"}},
      {u"TXiRelationTravailAFaireEleve", {u"NumeroEleve", u"NumeroTravailAFaire"}},
  };
  return r;
}

class BaseTablesEcoleTest : public ::testing::Test {
 protected:
  Possede<TBaseTablesEcoleEssai> Base{Construire<TBaseTablesEcoleEssai>()};
};

TEST_F(BaseTablesEcoleTest, ChaqueTableDeclareSesReferences) {
  ASSERT_EQ(std::size_t(Base->NombreTables()), ReferencesAttendues().size());
  for (Integer i = 0; i < Base->NombreTables(); ++i) {
    TXiClientServeur_* table = Base->GetTableParIndice(i);
    const auto attendu = ReferencesAttendues().find(table->ClassName());
    ASSERT_NE(attendu, ReferencesAttendues().end()) << StringToUtf8(table->ClassName());
    std::vector<String> declarees;
    for (const TReferencement* r : table->ReferencesDeclarees()) declarees.push_back(r->Champ()->FNomChamp);
    EXPECT_EQ(declarees, attendu->second) << StringToUtf8(table->ClassName());
  }
}

TEST_F(BaseTablesEcoleTest, ChaqueTableCreeUnArticleDepuisSesValeursParDefaut) {
  for (Integer i = 0; i < Base->NombreTables(); ++i) {
    TXiClientServeur_* table = Base->GetTableParIndice(i);
    void* contenu = table->AllouerBufferTmp();
    table->InitialiserContenu(contenu);
    // References that refuse 0 are not the point here: the defaults alone must make a record
    // (the checks stay suspended: resuming them would refuse those zeros).
    table->SuspendreVerifications(true);
    try {
      EXPECT_NE(table->Creer(contenu), 0u) << StringToUtf8(table->ClassName());
    } catch (const Exception& e) {
      ADD_FAILURE() << StringToUtf8(table->ClassName()) << ": " << StringToUtf8(e.Message());
    }
    table->LibererBufferTmp(contenu);
  }
}

}  // namespace BaseTablesEcoleTest
}  // namespace ql
