#include "database/base/BaseXiVer.h"

#include <map>

#include "database/base/BaseXiKelParametres.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_Quillary.h"
#include "engine/base/ListeNetBases.h"
#include "engine/tables/XiCS.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Contact.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/parameters/ParametresKel_Ressources.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableCP_RapportDImport.h"
#include "tables/tables/TableCP_VeraDud.h"
#include "tables/tables/TableKel_AHE.h"
#include "tables/tables/TableKel_AbsenceEleve.h"
#include "tables/tables/TableKel_AbsenceFormatGEP.h"
#include "tables/tables/TableKel_AbsenceInternat.h"
#include "tables/tables/TableKel_AbsenceRepas.h"
#include "tables/tables/TableKel_AbsenceRessource.h"
#include "tables/tables/TableKel_ActeMedical.h"
#include "tables/tables/TableKel_ActeurDossier.h"
#include "tables/tables/TableKel_AlignementMatierePrevisionnel.h"
#include "tables/tables/TableKel_AlignementPrevisionnel.h"
#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_AlternanceGEP.h"
#include "tables/tables/TableKel_AnneePrecedente.h"
#include "tables/tables/TableKel_AnnulationCours.h"
#include "tables/tables/TableKel_Appreciation.h"
#include "tables/tables/TableKel_AppreciationAnnuelle.h"
#include "tables/tables/TableKel_AppreciationGenerique.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_AutorisationPersonnel.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_AvisChefDEtablissement.h"
#include "tables/tables/TableKel_AvisOrientation.h"
#include "tables/tables/TableKel_BasesProfesseurs.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_CahierDeTexte.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_CategorieCahierDeTexte.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_ClasseHistorique.h"
#include "tables/tables/TableKel_ClassePrev.h"
#include "tables/tables/TableKel_CoefficientGeneral.h"
#include "tables/tables/TableKel_CommentaireOrientation.h"
#include "tables/tables/TableKel_Communication.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_Competence.h"
#include "tables/tables/TableKel_ConseilDeClasse.h"
#include "tables/tables/TableKel_ConstanteGEP.h"
#include "tables/tables/TableKel_ContenuDeCours.h"
#include "tables/tables/TableKel_ContrainteMatiereClasse.h"
#include "tables/tables/TableKel_ContraintesClasse.h"
#include "tables/tables/TableKel_ContraintesProfesseur.h"
#include "tables/tables/TableKel_Contrat.h"
#include "tables/tables/TableKel_ControleDemiPension.h"
#include "tables/tables/TableKel_ConvocationConseil.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_CoordonneesMemoire.h"
#include "tables/tables/TableKel_CopieGroupeUtilisateur.h"
#include "tables/tables/TableKel_CopieUtilisateur.h"
#include "tables/tables/TableKel_Correspondance.h"
#include "tables/tables/TableKel_CorrespondanceENT.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_CoursGenantSession.h"
#include "tables/tables/TableKel_CoursPrevisionnel.h"
#include "tables/tables/TableKel_DatesSession.h"
#include "tables/tables/TableKel_DatesStage.h"
#include "tables/tables/TableKel_Departement.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_DisciplineGEP.h"
#include "tables/tables/TableKel_Dispense.h"
#include "tables/tables/TableKel_Disponibilite.h"
#include "tables/tables/TableKel_DisponibiliteRencontre.h"
#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_DocJointEtablissement.h"
#include "tables/tables/TableKel_DocumentJoint.h"
#include "tables/tables/TableKel_DomaineProfessionnel.h"
#include "tables/tables/TableKel_Dossier.h"
#include "tables/tables/TableKel_DossierMedical.h"
#include "tables/tables/TableKel_DossierProgression.h"
#include "tables/tables/TableKel_ECTSEleve.h"
#include "tables/tables/TableKel_ElementDossier.h"
#include "tables/tables/TableKel_ElementPilierDeCompetence.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_EleveGEP.h"
#include "tables/tables/TableKel_EleveHistorique.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Entreprise.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_EtiquetteCours.h"
#include "tables/tables/TableKel_Evaluation.h"
#include "tables/tables/TableKel_EvaluationHistorique.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_Famille.h"
#include "tables/tables/TableKel_FamilleGenerique.h"
#include "tables/tables/TableKel_Filiere.h"
#include "tables/tables/TableKel_FonctionEntreprise.h"
#include "tables/tables/TableKel_FonctionPersonnel.h"
#include "tables/tables/TableKel_FonctionProf.h"
#include "tables/tables/TableKel_GenreEtablissement.h"
#include "tables/tables/TableKel_Grade.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_GroupeGEP.h"
#include "tables/tables/TableKel_Historique.h"
#include "tables/tables/TableKel_HoraireSession.h"
#include "tables/tables/TableKel_IndisponibiliteConseil.h"
#include "tables/tables/TableKel_IndisponibiliteParticipantConseil.h"
#include "tables/tables/TableKel_InfoMedicale.h"
#include "tables/tables/TableKel_InformationBase.h"
#include "tables/tables/TableKel_InfosBrevetEleve.h"
#include "tables/tables/TableKel_InfosDemandeRemplacement.h"
#include "tables/tables/TableKel_InspecteurPedagogique.h"
#include "tables/tables/TableKel_InternetAliment.h"
#include "tables/tables/TableKel_InternetCategorie.h"
#include "tables/tables/TableKel_InternetEnumere.h"
#include "tables/tables/TableKel_InternetEvenement.h"
#include "tables/tables/TableKel_InternetInfosDiverses.h"
#include "tables/tables/TableKel_InternetListeReponse.h"
#include "tables/tables/TableKel_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/tables/TableKel_InternetRelationActualitePublic.h"
#include "tables/tables/TableKel_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/tables/TableKel_InternetRelationEvenementPublic.h"
#include "tables/tables/TableKel_InternetRelationRepasAliment.h"
#include "tables/tables/TableKel_InternetRepas.h"
#include "tables/tables/TableKel_InternetReponseQuest.h"
#include "tables/tables/TableKel_JeuCoefficient.h"
#include "tables/tables/TableKel_JourFerie.h"
#include "tables/tables/TableKel_LV1.h"
#include "tables/tables/TableKel_LettreEnvoyee.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_LibelleCours.h"
#include "tables/tables/TableKel_LienParente.h"
#include "tables/tables/TableKel_LieuDossier.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_MEFStat4GEP.h"
#include "tables/tables/TableKel_MailType.h"
#include "tables/tables/TableKel_MaitreDeStage.h"
#include "tables/tables/TableKel_MaquetteReleve.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MatiereGEP.h"
#include "tables/tables/TableKel_Media.h"
#include "tables/tables/TableKel_Mention.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Metier.h"
#include "tables/tables/TableKel_Modalite.h"
#include "tables/tables/TableKel_ModaliteAffectation.h"
#include "tables/tables/TableKel_ModaliteGEP.h"
#include "tables/tables/TableKel_ModaliteService.h"
#include "tables/tables/TableKel_ModeleOrientation.h"
#include "tables/tables/TableKel_ModeleTravailAFaire.h"
#include "tables/tables/TableKel_ModificationRessource.h"
#include "tables/tables/TableKel_MotifAbsenceEleve.h"
#include "tables/tables/TableKel_MotifAbsenceRessource.h"
#include "tables/tables/TableKel_MotifDeSortie.h"
#include "tables/tables/TableKel_MotifRetard.h"
#include "tables/tables/TableKel_Nature.h"
#include "tables/tables/TableKel_NaturePunition.h"
#include "tables/tables/TableKel_NatureSanction.h"
#include "tables/tables/TableKel_NatureSupport.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_NiveauDAcquisition.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_NoteExamen.h"
#include "tables/tables/TableKel_ObjetDossier.h"
#include "tables/tables/TableKel_OffreDeStage.h"
#include "tables/tables/TableKel_Option.h"
#include "tables/tables/TableKel_Orientation.h"
#include "tables/tables/TableKel_OrientationEleve.h"
#include "tables/tables/TableKel_Palier.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Partition.h"
#include "tables/tables/TableKel_PassageInfirmerie.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_PeriodeCalendrier.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"
#include "tables/tables/TableKel_PoleDisciplinaire.h"
#include "tables/tables/TableKel_Ponderation.h"
#include "tables/tables/TableKel_PrecisionDroit.h"
#include "tables/tables/TableKel_PrefsOptim.h"
#include "tables/tables/TableKel_PrioriteRessourceGroupeDeSalles.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_ProfesseurGEP.h"
#include "tables/tables/TableKel_ProfesseurHistorique.h"
#include "tables/tables/TableKel_ProfesseurPrevisionnel.h"
#include "tables/tables/TableKel_Profession.h"
#include "tables/tables/TableKel_ProgrammationPunition.h"
#include "tables/tables/TableKel_Progression.h"
#include "tables/tables/TableKel_Provenance.h"
#include "tables/tables/TableKel_Publication.h"
#include "tables/tables/TableKel_PublicationSurInternet.h"
#include "tables/tables/TableKel_Punition.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_RelationAbsenceRessourceProf.h"
#include "tables/tables/TableKel_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/tables/TableKel_RelationAssouplissementMatiereRessource.h"
#include "tables/tables/TableKel_RelationCahierDeTexteElement.h"
#include "tables/tables/TableKel_RelationClasseMEF.h"
#include "tables/tables/TableKel_RelationClasseMatiere.h"
#include "tables/tables/TableKel_RelationClassePilierDeCompetence.h"
#include "tables/tables/TableKel_RelationClassePrevMEF.h"
#include "tables/tables/TableKel_RelationClasseSessionRencontre.h"
#include "tables/tables/TableKel_RelationClasseSimulation.h"
#include "tables/tables/TableKel_RelationCours.h"
#include "tables/tables/TableKel_RelationCoursEtiquette.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/tables/TableKel_RelationCoursServiceGEP.h"
#include "tables/tables/TableKel_RelationCoursSubstitut.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationDisciplineStructurePRV.h"
#include "tables/tables/TableKel_RelationDivisionMEFGEP.h"
#include "tables/tables/TableKel_RelationDocumentJointTAF.h"
#include "tables/tables/TableKel_RelationDossierInfoMedical.h"
#include "tables/tables/TableKel_RelationDossierProgression.h"
#include "tables/tables/TableKel_RelationDossierProgressionElement.h"
#include "tables/tables/TableKel_RelationEleveCompetence.h"
#include "tables/tables/TableKel_RelationEleveElementPilier.h"
#include "tables/tables/TableKel_RelationEleveGEPResponsableGEP.h"
#include "tables/tables/TableKel_RelationEleveJeuCoefficient.h"
#include "tables/tables/TableKel_RelationElevePilierDeCompetence.h"
#include "tables/tables/TableKel_RelationEleveResponsable.h"
#include "tables/tables/TableKel_RelationEleveService.h"
#include "tables/tables/TableKel_RelationEleveSousItem.h"
#include "tables/tables/TableKel_RelationEntrepriseMetier.h"
#include "tables/tables/TableKel_RelationEtablissementLV1.h"
#include "tables/tables/TableKel_RelationEvaluationEleve.h"
#include "tables/tables/TableKel_RelationEvaluationSousItem.h"
#include "tables/tables/TableKel_RelationExamenScolaireMetaMatiere.h"
#include "tables/tables/TableKel_RelationFamille.h"
#include "tables/tables/TableKel_RelationGroupeComposante.h"
#include "tables/tables/TableKel_RelationGroupeDivisionGEP.h"
#include "tables/tables/TableKel_RelationGroupeEleveGEP.h"
#include "tables/tables/TableKel_RelationInspecteurDiscipline.h"
#include "tables/tables/TableKel_RelationMatiereEleve.h"
#include "tables/tables/TableKel_RelationMatiereEleveGEP.h"
#include "tables/tables/TableKel_RelationMatiereMEF.h"
#include "tables/tables/TableKel_RelationMatiereMEFGEP.h"
#include "tables/tables/TableKel_RelationMatiereMatiereGEP.h"
#include "tables/tables/TableKel_RelationMetaMatiereEleve.h"
#include "tables/tables/TableKel_RelationNiveauMetaMatiere.h"
#include "tables/tables/TableKel_RelationNiveauPeriodeNotation.h"
#include "tables/tables/TableKel_RelationOptionEtablissement.h"
#include "tables/tables/TableKel_RelationOrientationEtablissement.h"
#include "tables/tables/TableKel_RelationOrientationNiveau.h"
#include "tables/tables/TableKel_RelationPalierPilierDeCompetence.h"
#include "tables/tables/TableKel_RelationPartiesDeClasse.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationPeriodeNotationEleve.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tables/tables/TableKel_RelationPersonnelRessource.h"
#include "tables/tables/TableKel_RelationProfAHE.h"
#include "tables/tables/TableKel_RelationProfMatiere.h"
#include "tables/tables/TableKel_RelationProfMetaMatiere.h"
#include "tables/tables/TableKel_RelationProfNiveau.h"
#include "tables/tables/TableKel_RelationProfPoleDisciplinaire.h"
#include "tables/tables/TableKel_RelationProfesseurPrevisionnel.h"
#include "tables/tables/TableKel_RelationProfesseurProfesseurGEP.h"
#include "tables/tables/TableKel_RelationProfessionSituation.h"
#include "tables/tables/TableKel_RelationProfsIncompatibles.h"
#include "tables/tables/TableKel_RelationProgressionProfesseur.h"
#include "tables/tables/TableKel_RelationRelationsMatiereMEF.h"
#include "tables/tables/TableKel_RelationRemplacantMatiere.h"
#include "tables/tables/TableKel_RelationRencontreMatiere.h"
#include "tables/tables/TableKel_RelationRencontreResponsable.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_RelationSalles.h"
#include "tables/tables/TableKel_RelationServicePrevisionnelMatiereMEF.h"
#include "tables/tables/TableKel_RelationServicesPrevisionnels.h"
#include "tables/tables/TableKel_RelationSessionDeStageRessource.h"
#include "tables/tables/TableKel_RelationSessionRencontreProfSalle.h"
#include "tables/tables/TableKel_RelationSpecialiteEtablissement.h"
#include "tables/tables/TableKel_RelationSpecialiteOption.h"
#include "tables/tables/TableKel_RelationStageMaitreDeStage.h"
#include "tables/tables/TableKel_RelationStageProfesseur.h"
#include "tables/tables/TableKel_RelationStructureMatiereMEF.h"
#include "tables/tables/TableKel_RelationStructureServiceClassePrev.h"
#include "tables/tables/TableKel_RelationTravailAFaireEleve.h"
#include "tables/tables/TableKel_RelationViolationCours.h"
#include "tables/tables/TableKel_Rencontre.h"
#include "tables/tables/TableKel_ReportPunition.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_ResponsableGEP.h"
#include "tables/tables/TableKel_Retard.h"
#include "tables/tables/TableKel_SMSEnvoye.h"
#include "tables/tables/TableKel_SMSType.h"
#include "tables/tables/TableKel_SaisiePrecision.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/tables/TableKel_SalleGEP.h"
#include "tables/tables/TableKel_Sanction.h"
#include "tables/tables/TableKel_SecteurDActivite.h"
#include "tables/tables/TableKel_Sequence.h"
#include "tables/tables/TableKel_SequenceAbsence.h"
#include "tables/tables/TableKel_SequenceGrille.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_ServiceGEP.h"
#include "tables/tables/TableKel_ServicePrevisionnel.h"
#include "tables/tables/TableKel_SessionConseil.h"
#include "tables/tables/TableKel_SessionDeStage.h"
#include "tables/tables/TableKel_SessionRencontre.h"
#include "tables/tables/TableKel_SiegeSocial.h"
#include "tables/tables/TableKel_Simulation.h"
#include "tables/tables/TableKel_Site.h"
#include "tables/tables/TableKel_Situation.h"
#include "tables/tables/TableKel_SousFamille.h"
#include "tables/tables/TableKel_SousItem.h"
#include "tables/tables/TableKel_SousMatiere.h"
#include "tables/tables/TableKel_Specialite.h"
#include "tables/tables/TableKel_Stage.h"
#include "tables/tables/TableKel_StatsPageInternet.h"
#include "tables/tables/TableKel_StatsUtilisateurInternet.h"
#include "tables/tables/TableKel_Statut.h"
#include "tables/tables/TableKel_StatutEleve.h"
#include "tables/tables/TableKel_StructureClassePrev.h"
#include "tables/tables/TableKel_StructurePRV.h"
#include "tables/tables/TableKel_SuiviAbsenceRetard.h"
#include "tables/tables/TableKel_SuiviStage.h"
#include "tables/tables/TableKel_SujetDeStage.h"
#include "tables/tables/TableKel_SurMatiere.h"
#include "tables/tables/TableKel_SymptomeMedical.h"
#include "tables/tables/TableKel_TrajetSite.h"
#include "tables/tables/TableKel_TravailAFaire.h"
#include "tables/tables/TableKel_TypeDeStage.h"
#include "tables/tables/TableKel_Ville.h"
#include "tables/tables/TableKel_Violation.h"
#include "tables/tables/TableKel_VisaCahierDeTexte.h"
#include "tables/tables/TableKel_Zone.h"
#include "tables/types/Type_CorrespondanceRessourceTym.h"
#include "tables/types/Type_GenreAbsence.h"
#include "tables/types/Type_GenreAbsenceRetard.h"
#include "tables/types/Type_GenreClasseHistorique.h"
#include "tables/types/Type_GenreClasseurEdition.h"
#include "tables/types/Type_GenreConvocationConseil.h"
#include "tables/types/Type_GenreElementCDT.h"
#include "tables/types/Type_GenreElementDossier.h"
#include "tables/types/Type_GenreEleveHistorique.h"
#include "tables/types/Type_GenreEspace.h"
#include "tables/types/Type_GenreEvaluation.h"
#include "tables/types/Type_GenreFamille.h"
#include "tables/types/Type_GenreGenerationAutomatiquePartie.h"
#include "tables/types/Type_GenreGroupeServiceGEP.h"
#include "tables/types/Type_GenreIndividu.h"
#include "tables/types/Type_GenreIndividuMessage.h"
#include "tables/types/Type_GenreProfesseurHistorique.h"
#include "tables/types/Type_GenreRelationRessourceGEP.h"
#include "tables/types/Type_GenreRencontre.h"
#include "tables/types/Type_GenreRessource.h"
#include "tables/types/Type_GenreRessourcePhoto.h"
#include "tables/types/Type_GenreService.h"
#include "tables/types/Type_InternetPublic.h"
#include "tables/types/Type_ParticipantConseil.h"
#include "tables/types/Type_PrecisionDroit.h"

namespace ql {

namespace BaseXiVer {

// Makes a table from its inputs, keeps it in its member and registers it at once.
template <typename T, typename... A>
void CreerTable(TBaseXiVer& base, T*& membre, A... entrees) {
  membre = Construire<T>(entrees...);
  base.AjouterTable(membre);
}

template <typename E>
TXiClientServeur_* TableDuGenre(const TBaseXiVer& base, E genre) {
  return base.GetAssocParGenreValeurEtTable().TableDuGenre(genre);
}

struct TypeFabriques {
  std::map<String, TBaseXiVer::TFabriqueRequetes> ParClasse;
  TBaseXiVer::TFabriqueRequetesEleve Eleve;
  TBaseXiVer::TFabriqueRequetesGroupe Groupe;
};

TypeFabriques& Fabriques() {
  static TypeFabriques fabriques;
  return fabriques;
}

const String ClasseRequetesEleve = u"TRequetesEleveVer";
const String ClasseRequetesGroupe = u"TRequetesGroupeVer";

}  // namespace BaseXiVer

void TBaseXiVer::CreerParametres() { BaseXiKelParametres::CreerParametres(*this); }

void TBaseXiVer::CreerTables() {
  using BaseXiVer::CreerTable;
#define QL_TABLE_ECOLE(Nom, Unite, ...) CreerTable(*this, Xi##Nom __VA_OPT__(, ) __VA_ARGS__);
#include "database/base/CatalogueTablesEcole.def"
}

void TBaseXiVer::AssocierGenresEtTables() {
  TBaseXiKel::AssocierGenresEtTables();
  TAssocParGenreValeurEtTable& a = GetAssocParGenreValeurEtTable();
#define QL_GENRE_TABLE_ECOLE(TypeGenre, Valeur, Nom) a.Declarer(TypeGenre::Valeur, Xi##Nom);
#include "database/base/CatalogueTablesEcole.def"
}

std::vector<TClass> TBaseXiVer::ClassesAPurger() {
  return {TXiCoordonnees::ClassInfo(),          TXiAuthentifiant::ClassInfo(), TXiContraintesProfesseur::ClassInfo(),
          TXiContraintesClasse::ClassInfo(),    TXiContenuDeCours::ClassInfo(), TXiTravailAFaire::ClassInfo()};
}

void TBaseXiVer::Purger() {
  TBaseXiKel::Purger();
  if (!XiDossierMedical || !XiEleve) return;
  for (Cardinal dossier : XiDossierMedical->ListeNumerosArticles()) {
    if (!XiEleve->ListeParDossierMedical(dossier).empty()) continue;
    if (XiRelationDossierInfoMedical)
      for (Cardinal relation : XiRelationDossierInfoMedical->ListeParDossierMedical(dossier))
        XiRelationDossierInfoMedical->Supprimer(relation);
    XiDossierMedical->Supprimer(dossier);
  }
}

void TBaseXiVer::Reinitialiser() {
  // Not TBaseXiKel's: that one runs the reset installed at start-up, which this one is.
  TBaseXi::Reinitialiser();
  InitialiserParametres(TParametresGrille::ValeursInitialesGrille());
}

void TBaseXiVer::InitialiserParametres(const TypeValeursInitialesGrille& grille) {
  BaseXiKelParametres::InitialiserParametres(*this, grille);
}

TXiClientServeur_* TBaseXiVer::GetTableDeGenreRessource(TypeGenreRessource genre) const {
  return BaseXiVer::TableDuGenre(*this, genre);
}
TXiClientServeur_* TBaseXiVer::GetTableDeGenreArticleDispo(TypeGenreArticleDispo genre) const {
  return BaseXiVer::TableDuGenre(*this, genre);
}
TXiClientServeur_* TBaseXiVer::GetTableDeGenreRessourceEx(TypeGenreRessourceEx genre) const {
  return BaseXiVer::TableDuGenre(*this, genre);
}
TXiClientServeur_* TBaseXiVer::GetTableDeGenreFamille(TypeGenreFamille genre) const {
  return BaseXiVer::TableDuGenre(*this, genre);
}
TXiClientServeur_* TBaseXiVer::GetTableDeParticipantConseil(TypeParticipantConseil genre) const {
  return BaseXiVer::TableDuGenre(*this, genre);
}
TXiClientServeur_* TBaseXiVer::GetTableDeGenreConvocationConseil(TypeGenreConvocationConseil genre) const {
  return BaseXiVer::TableDuGenre(*this, genre);
}
TXiClientServeur_* TBaseXiVer::GetTableDeGenreRencontre(TypeGenreRencontre genre) const {
  return BaseXiVer::TableDuGenre(*this, genre);
}

// ---- Query objects ----

void TBaseXiVer::DefinirFabriqueRequetes(const String& classe, TFabriqueRequetes fabrique) {
  if (fabrique)
    BaseXiVer::Fabriques().ParClasse[classe] = std::move(fabrique);
  else
    BaseXiVer::Fabriques().ParClasse.erase(classe);
}

void TBaseXiVer::DefinirFabriqueRequetesEleve(TFabriqueRequetesEleve fabrique) {
  BaseXiVer::Fabriques().Eleve = std::move(fabrique);
}

void TBaseXiVer::DefinirFabriqueRequetesGroupe(TFabriqueRequetesGroupe fabrique) {
  BaseXiVer::Fabriques().Groupe = std::move(fabrique);
}

void TBaseXiVer::OublierFabriquesRequetes() { BaseXiVer::Fabriques() = {}; }

void TBaseXiVer::CreerRequetesDe(const std::vector<TypeEmplacementRequetes>& emplacements) {
  for (const TypeEmplacementRequetes& emplacement : emplacements) {
    const String classe = emplacement.Classe;
    if (classe == BaseXiVer::ClasseRequetesEleve) {
      RequetesEleve = CreerRequetesEleve(XiRelationRessourceEleve, XiRelationGroupeComposante, XiClasse, XiEleve,
                                         XiPartieDeClasse, XiGroupe, XiEtablissementBase,
                                         XiRelationPersonnelRessource, ParametresAnnee, RequetesPartiesDeClasse);
      continue;
    }
    if (classe == BaseXiVer::ClasseRequetesGroupe) {
      RequetesGroupe = CreerRequetesGroupe(ParametresAnnee, XiClasse, XiGroupe, XiNiveau, XiPartieDeClasse,
                                           XiRelationGroupeComposante, XiRelationPersonnelRessource, RequetesEleve);
      continue;
    }
    const auto fabrique = BaseXiVer::Fabriques().ParClasse.find(classe);
    if (fabrique == BaseXiVer::Fabriques().ParClasse.end()) continue;
    AjouterRequetes(fabrique->second(*this));
  }
}

void TBaseXiVer::CreerRequetes() {
  TBaseXiKel::CreerRequetes();
  CreerRequetesDe(EmplacementsRequetes());
}

void TBaseXiVer::CreerRequetesVisu() {
  TBaseXiKel::CreerRequetesVisu();
  CreerRequetesDe(EmplacementsRequetesVisu());
  CreerRequetesDe(EmplacementsRequetesVisuVer());
}

TRequetesEleve* TBaseXiVer::CreerRequetesEleve(
    TXiRelationRessourceEleve* relationsRessourceEleve, TXiRelationGroupeComposante* relationsGroupeComposante,
    TXiClasse* classes, TXiEleve* eleves, TXiPartieDeClasse* partiesDeClasse, TXiGroupe* groupes,
    TXiEtablissementBase* etablissementsBase, TXiRelationPersonnelRessource* relationsPersonnelRessource,
    TParametresAnnee* parametresAnnee, TRequetesPartiesDeClasse* requetesPartiesDeClasse) {
  const auto& fabrique = BaseXiVer::Fabriques().Eleve;
  if (!fabrique) return nullptr;
  TRequetesEleve* requetes = nullptr;
  AjouterRequetes(fabrique({relationsRessourceEleve, relationsGroupeComposante, classes, eleves, partiesDeClasse,
                            groupes, etablissementsBase, relationsPersonnelRessource, parametresAnnee,
                            requetesPartiesDeClasse},
                           requetes));
  return requetes;
}

TRequetesGroupe* TBaseXiVer::CreerRequetesGroupe(TParametresAnnee* parametresAnnee, TXiClasse* classes,
                                                 TXiGroupe* groupes, TXiNiveau* niveaux,
                                                 TXiPartieDeClasse* partiesDeClasse,
                                                 TXiRelationGroupeComposante* relationsGroupeComposante,
                                                 TXiRelationPersonnelRessource* relationsPersonnelRessource,
                                                 TRequetesEleve* requetesEleve) {
  const auto& fabrique = BaseXiVer::Fabriques().Groupe;
  if (!fabrique) return nullptr;
  TRequetesGroupe* requetes = nullptr;
  AjouterRequetes(fabrique({parametresAnnee, classes, groupes, niveaux, partiesDeClasse, relationsGroupeComposante,
                            relationsPersonnelRessource, requetesEleve},
                           requetes));
  return requetes;
}

const std::vector<TypeEmplacementRequetes>& TBaseXiVer::EmplacementsRequetes() {
  static const std::vector<TypeEmplacementRequetes> emplacements{
      {u"TRequetesAlternance", u"Requetes_Alternance", {u"Alternance", u"Calendrier", u"Cours", u"RelationAlternancePeriodeCalendrierCalendrier"}},
      {u"TRequetesAuthentifiantEleve", u"Requetes_AuthentifiantEleve", {u"Authentifiant", u"Eleve"}},
      {u"TRequetesAuthentifiantInspecteur", u"Requetes_AuthentifiantInspecteur", {u"Authentifiant", u"InspecteurPedagogique"}},
      {u"TRequetesAuthentifiantMaitreDeStage", u"Requetes_AuthentifiantMaitreDeStage", {u"Authentifiant", u"MaitreDeStage"}},
      {u"TRequetesAuthentifiantPersonnel", u"Requetes_AuthentifiantPersonnel", {u"Authentifiant", u"Personnel"}},
      {u"TRequetesAuthentifiantProfesseur", u"Requetes_AuthentifiantProfesseur", {u"Authentifiant", u"Professeur"}},
      {u"TRequetesAuthentifiantResponsable", u"Requetes_AuthentifiantResponsable", {u"Authentifiant", u"Responsable"}},
      {u"TRequetesBulletin", u"Requetes_Bulletin", {u"Bulletin", u"PeriodeNotation"}},
      {u"TRequetesCalculMoyenne", u"Requetes_CalculMoyenne", {u"TParametresNotation"}},
      {u"TRequetesCoefficient", u"Requetes_Coefficient", {u"Service", u"PeriodeNotation", u"CoefficientGeneral"}},
      {u"TRequetesContraintes", u"Requetes_Contraintes", {u"Professeur", u"ContraintesProfesseur", u"Classe", u"ContraintesClasse", u"PartieDeClasse", u"Groupe", u"Salle"}},
      {u"TRequetesContrat", u"Requetes_Contrat", {u"Classe", u"Contrat", u"DivisionGEP", u"Groupe", u"RelationGroupeComposante"}},
      {u"TRequetesCoordonnees", u"Requetes_Coordonnees", {u"Coordonnees", u"Ville", u"Pays", u"Departement"}},
      {u"TRequetesDevoir", u"Requetes_Devoir", {u"Devoir", u"Service", u"RelationDevoirService", u"RelationPeriodeNotationClasse"}},
      {u"TRequetesDomaines", u"Requetes_Domaines", {u"Calendrier", u"PeriodeCalendrier", u"RelationAlternancePeriodeCalendrierCalendrier", u"JourFerie", u"TParametresAnnee", u"TParametresGrille", u"TParametresConfiguration"}},
      {u"TRequetesDisponibilite", u"Requetes_Disponibilite", {u"Professeur", u"Classe", u"Salle", u"Cours", u"Disponibilite", u"PartieDeClasse", u"RelationSalles", u"TParametresAnnee", u"TRequetesDomaines"}},
      {u"TRequetesEtablissement", u"Requetes_Etablissement", {u"Etablissement", u"Coordonnees", u"Ville", u"Pays", u"Departement", u"TRequetesCoordonnees"}},
      {u"TRequetesEtablissementBase", u"Requetes_EtablissementBase", {u"Etablissement", u"EtablissementBase", u"Coordonnees", u"TRequetesCoordonnees", u"TRequetesEtablissement"}},
      {u"TRequetesIndisponibiliteParticipantConseil", u"Requetes_IndisponibiliteParticipantConseil", {u"IndisponibiliteParticipantConseil"}},
      {u"TRequetesMatiere", u"Requetes_Matiere", {u"Matiere", u"MetaMatiere"}},
      {u"TRequetesMessage", u"RequetesCP_Message", {u"FichierExterne", u"LettreType", u"LettreEnvoyee", u"SMSType"}},
      {u"TRequetesPhoto", u"Requetes_Photo", {u"Professeur", u"Personnel", u"Eleve", u"NumeroBase"}},
      {u"TRequetesPlaces", u"Requetes_Places", {u"JourFerie", u"TParametresGrille", u"TParametresAnnee", u"TParametresLibelle"}},
      {u"TRequetesClasse", u"Requetes_Classe", {u"TParametresAnnee", u"Classe", u"PeriodeNotation", u"RelationNiveauPeriodeNotation", u"RelationPeriodeNotationClasse", u"TRequetesPlaces"}},
      {u"TRequetesCours", u"Requetes_Cours", {u"Alternance", u"Professeur", u"Classe", u"PartieDeClasse", u"Salle", u"RelationAlternancePeriodeCalendrierCalendrier", u"Calendrier", u"RelationCoursRessource", u"Cours", u"Matiere", u"TParametresGrille", u"TParametresAnnee", u"TRequetesAlternance", u"TRequetesDomaines", u"TRequetesPlaces"}},
      {u"TRequetesElementDossier", u"Requetes_ElementDossier", {u"ElementDossier", u"AbsenceEleve", u"Communication", u"Dispense", u"Punition", u"Retard", u"Sanction", u"TRequetesPlaces"}},
      {u"TRequetesPrecisionDroit", u"Requetes_PrecisionDroit", {u"PrecisionDroit", u"CopieUtilisateur", u"CopieGroupeUtilisateur", u"Professeur", u"AutorisationProfesseur", u"Cours", u"Salle"}},
      {u"TRequetesPrevisionnels", u"Requetes_Previsionnels", {u"CoursPrevisionnel", u"Ponderation", u"ServicePrevisionnel", u"ProfesseurPrevisionnel", u"RelationProfesseurPrevisionnel", u"AlignementMatierePrevisionnel", u"ClassePrev", u"RelationClassePrevMEF", u"RelationServicePrevisionnelMatiereMEF", u"RelationMatiereMEF", u"MEF", u"StructurePRV", u"Discipline", u"Professeur", u"Matiere", u"StructureClassePrev", u"RelationStructureServiceClassePrev", u"AlignementPrevisionnel", u"RelationStructureMatiereMEF", u"TParametresGrille"}},
      {u"TRequetesRelationElevePilierDeCompetence", u"Requetes_RelationElevePilierDeCompetence", {u"RelationElevePilierDeCompetence", u"ElementPilierDeCompetence", u"RelationEleveElementPilier", u"Competence", u"SousItem", u"RelationEvaluationSousItem", u"RelationEleveCompetence", u"RelationEleveSousItem", u"RelationPalierPilierDeCompetence"}},
      {u"TRequetesRelationMatiereMEF", u"Requetes_RelationMatiereMEF", {u"RelationMatiereMEF", u"RelationRelationsMatiereMEF", u"MEF", u"StructurePRV"}},
      {u"TRequetesRencontres", u"Requetes_Rencontres", {u"RelationEleveResponsable", u"Rencontre", u"SessionRencontre", u"RelationRencontreResponsable", u"PeriodeCalendrier"}},
      {u"TRequetesRessource", u"Requetes_Ressource", {u"Professeur", u"Groupe", u"Classe", u"PartieDeClasse", u"Salle", u"RelationGroupeComposante", u"RelationPartiesDeClasse", u"RelationSalles", u"AssocParGenreValeurEtTable", u"TRequetesDomaines"}},
      {u"TRequetesAbsenceRessource", u"Requetes_AbsenceRessource", {u"AbsenceRessource", u"MotifAbsenceRessource", u"TParametresGrille", u"TParametresAnnee", u"JourFerie", u"RelationAbsenceRessourceProf", u"TRequetesPlaces", u"TRequetesRessource"}},
      {u"TRequetesCacheOccupation", u"Requetes_CacheOccupation", {u"TParametresGrille", u"Professeur", u"Classe", u"PartieDeClasse", u"Salle", u"Cours", u"RelationCoursRessource", u"TRequetesDomaines", u"TRequetesRessource"}},
      {u"TRequetesCoursDeRessource", u"Requetes_CoursDeRessource", {u"RelationCoursRessource", u"RelationRessourceEleve", u"RelationGroupeComposante", u"Cours", u"Matiere", u"Alternance", u"Salle", u"RelationSalles", u"PartieDeClasse", u"TParametresAnnee", u"TRequetesPlaces", u"TRequetesRessource", u"TRequetesCours", u"TRequetesAlternance", u"TRequetesDomaines"}},
      {u"TRequetesAnnulationsCours", u"Requetes_AnnulationsCours", {u"AnnulationCours", u"Cours", u"RelationCoursSubstitut", u"RelationCoursRessource", u"AbsenceRessource", u"TRequetesCoursDeRessource", u"TRequetesPlaces", u"TRequetesAbsenceRessource"}},
      {u"TRequetesModificationRessource", u"Requetes_ModificationRessource", {u"ModificationRessource", u"RelationRessourceEleve", u"TRequetesRessource"}},
      {u"TRequetesPartiesDeClasse", u"Requetes_PartiesDeClasse", {u"RelationGroupeComposante", u"RelationCoursRessource", u"Cours", u"PartieDeClasse", u"TRequetesCoursDeRessource"}},
      {u"TRequetesEleveVer", u"RequetesVer_Eleve", {u"RelationRessourceEleve", u"RelationGroupeComposante", u"Classe", u"Eleve", u"PartieDeClasse", u"Groupe", u"EtablissementBase", u"RelationPersonnelRessource", u"TParametresAnnee", u"TRequetesPartiesDeClasse"}},
      {u"TRequetesEquipePedagogique", u"Requetes_EquipePedagogique", {u"Professeur", u"Classe", u"PartieDeClasse", u"RelationCoursRessource", u"RelationRessourceEleve", u"Service", u"TParametresAnnee", u"TRequetesCours", u"TRequetesEleve", u"TRequetesRessource", u"TRequetesCoursDeRessource"}},
      {u"TRequetesAutorisation", u"Requetes_Autorisation", {u"TParametresAnnee", u"AutorisationPersonnel", u"AutorisationProfesseur", u"Personnel", u"Professeur", u"Classe", u"PilierDeCompetence", u"Service", u"TRequetesEquipePedagogique"}},
      {u"TRequetesGroupeVer", u"RequetesVer_Groupe", {u"TParametresAnnee", u"Classe", u"Groupe", u"Niveau", u"PartieDeClasse", u"RelationGroupeComposante", u"RelationPersonnelRessource", u"TRequetesEleve"}},
      {u"TRequetesGAEV", u"Requetes_GAEV", {u"Cours", u"PartieDeClasse", u"RelationCoursRessource", u"RelationGroupeComposante", u"RelationPartiesDeClasse", u"TRequetesCours", u"TRequetesCoursDeRessource", u"TRequetesEleve", u"TRequetesGroupe", u"TRequetesPartiesDeClasse", u"TRequetesRessource"}},
      {u"TRequetesNiveau", u"Requetes_Niveau", {u"Classe", u"Groupe", u"Niveau", u"RelationCoursRessource", u"TRequetesGroupe"}},
      {u"TRequetesPersonnel", u"Requetes_Personnel", {u"TRequetesGroupe", u"Classe", u"Groupe", u"RelationPersonnelRessource"}},
      {u"TRequetesRegimeEleve", u"Requetes_RegimeEleve", {u"Classe", u"Eleve", u"RegimeEleve", u"TParametresGrille", u"TRequetesEleve"}},
      {u"TRequetesAbsenceRepas", u"Requetes_AbsenceRepas", {u"AbsenceRepas", u"ControleDemiPension", u"RegimeEleve", u"TParametresGrille", u"TParametresAnnee", u"TRequetesEleve", u"TRequetesPlaces", u"TRequetesRegimeEleve"}},
      {u"TRequetesRetard", u"Requetes_Retard", {u"Retard", u"TRequetesPlaces", u"TParametresGrille", u"TParametresAnnee"}},
      {u"TRequetesSconet", u"Requetes_Sconet", {u"Responsable", u"Eleve"}},
      {u"TRequetesServiceGEP", u"Requetes_ServiceGEP", {u"RelationCoursServiceGEP", u"ServiceGEP", u"GroupeGEP"}},
      {u"TRequetesServiceNotation", u"Requetes_ServiceNotation", {u"Classe", u"Devoir", u"Service", u"PeriodeNotation", u"RelationDevoirService", u"TRequetesEleve", u"TRequetesGroupe", u"TParametresAnnee", u"Matiere", u"RelationEleveService", u"RelationPeriodeNotationService", u"RelationPeriodeNotationClasse", u"RelationProfMetaMatiere", u"RelationNiveauMetaMatiere", u"RelationNiveauPeriodeNotation", u"MetaMatiere", u"TParametresBrevet"}},
      {u"TRequetesCompetence", u"Requetes_Competence", {u"Palier", u"PilierDeCompetence", u"RelationPalierPilierDeCompetence", u"Competence", u"SousItem", u"Classe", u"Niveau", u"TRequetesEleve", u"TRequetesGroupe", u"RelationClassePilierDeCompetence", u"RelationElevePilierDeCompetence", u"Evaluation", u"RelationEvaluationSousItem", u"EvaluationHistorique", u"RelationEvaluationEleve", u"Service", u"MetaMatiere", u"TRequetesAutorisation", u"InfosBrevetEleve", u"TRequetesServiceNotation", u"TRequetesEquipePedagogique", u"RelationPersonnelRessource"}},
      {u"TRequetesCompetenceEleve", u"Requetes_CompetenceEleve", {u"TParametresAnnee", u"NiveauDAcquisition", u"Palier", u"PilierDeCompetence", u"RelationPalierPilierDeCompetence", u"ElementPilierDeCompetence", u"Competence", u"SousItem", u"Matiere", u"Eleve", u"TRequetesEleve", u"RelationElevePilierDeCompetence", u"RelationEleveElementPilier", u"RelationEleveCompetence", u"RelationEleveSousItem", u"Evaluation", u"RelationEvaluationSousItem", u"RelationEvaluationEleve", u"RelationClassePilierDeCompetence", u"InfosBrevetEleve", u"Service", u"EvaluationHistorique", u"TRequetesServiceNotation"}},
      {u"TRequetesSessionDeStage", u"Requetes_SessionDeStage", {u"SessionDeStage", u"DatesSession", u"TParametresAnnee"}},
      {u"TRequetesSessionsConseil", u"Requetes_SessionsConseil", {u"SessionConseil", u"ConseilDeClasse", u"Cours", u"CoursGenantSession", u"RelationCoursRessource", u"TParametresGrille", u"TParametresAnnee", u"TRequetesPlaces", u"TRequetesCoursDeRessource"}},
      {u"TRequetesConseils", u"Requetes_Conseils", {u"ConseilDeClasse", u"SessionConseil", u"HoraireSession", u"Cours", u"Classe", u"RelationCoursRessource", u"ConvocationConseil", u"Personnel", u"TParametresGrille", u"TRequetesSessionsConseil"}},
      {u"TRequetesSousItem", u"Requetes_SousItem", {u"Palier", u"PilierDeCompetence", u"SousItem", u"ElementPilierDeCompetence", u"Competence"}},
      {u"TRequetesSousItemEleve", u"Requetes_SousItemEleve", {u"RelationEleveSousItem", u"SousItem", u"Competence", u"ElementPilierDeCompetence"}},
      {u"TRequetesStage", u"Requetes_Stage", {u"Stage", u"SessionDeStage", u"RelationStageMaitreDeStage", u"RelationStageProfesseur", u"DatesStage", u"TRequetesEleve", u"TRequetesPlaces", u"RelationSessionDeStageRessource", u"TParametresAnnee"}},
      {u"TRequetesStatsUtilisateurInternet", u"Requetes_StatsUtilisateurInternet", {u"StatsUtilisateurInternet", u"TParametresAnnee"}},
      {u"TRequetesStructuresGEP", u"Requetes_StructuresGEP", {u"DivisionGEP", u"RelationGroupeDivisionGEP", u"RelationGroupeEleveGEP", u"EleveGEP"}},
      {u"TRequetesSubstituts", u"Requetes_Substituts", {u"Cours", u"RelationCoursSubstitut", u"RelationCoursRessource", u"AnnulationCours", u"TRequetesRessource", u"TRequetesCoursDeRessource", u"TRequetesGroupe", u"TRequetesPlaces", u"TParametresAnnee", u"TRequetesSessionsConseil", u"TRequetesConseils"}},
      {u"TRequetesCahierDeTexte", u"Requetes_CahierDeTexte", {u"CahierDeTexte", u"ContenuDeCours", u"CategorieCahierDeTexte", u"TravailAFaire", u"RelationCahierDeTexteElement", u"DocumentJoint", u"RelationDocumentJointTAF", u"VisaCahierDeTexte", u"Cours", u"RelationCoursRessource", u"RelationDossierProgressionElement", u"Progression", u"DossierProgression", u"RelationDossierProgression", u"RelationProgressionProfesseur", u"TRequetesSubstituts", u"TRequetesPlaces", u"TParametresConfiguration"}},
      {u"TRequetesCalculDisponibilite", u"Requetes_CalculDisponibilite", {u"Disponibilite", u"Cours", u"RelationCoursRessource", u"Salle", u"RelationSalles", u"PartieDeClasse", u"TParametresAnnee", u"TParametresGrille", u"TRequetesSubstituts", u"TRequetesRessource", u"TRequetesCoursDeRessource"}},
      {u"TRequetesCoursDEleve", u"Requetes_CoursDEleve", {u"TParametresAnnee", u"TParametresGrille", u"Cours", u"RelationCoursRessource", u"RelationRessourceEleve", u"TRequetesCours", u"TRequetesCoursDeRessource", u"TRequetesEleve", u"TRequetesPlaces", u"TRequetesSubstituts"}},
      {u"TRequetesDispense", u"Requetes_Dispense", {u"Dispense", u"Cours", u"TParametresAnnee", u"TParametresGrille", u"TRequetesCoursDEleve", u"TRequetesPlaces", u"TRequetesSubstituts"}},
      {u"TRequetesAbsenceEleve", u"Requetes_AbsenceEleve", {u"AbsenceEleve", u"MotifAbsenceEleve", u"Cours", u"TParametresAbsenceEleve", u"TParametresGrille", u"TRequetesCoursDEleve", u"TRequetesPlaces", u"TRequetesDispense", u"TRequetesStage"}},
      {u"TRequetesEmploiDuTempsVD", u"Requetes_EmploiDuTempsVD", {u"Cours", u"RelationCoursRessource", u"Groupe", u"TParametresAnnee", u"TRequetesCoursDeRessource", u"TRequetesPlaces", u"TRequetesSubstituts"}},
      {u"TRequetesEtiquetteCours", u"Requetes_EtiquetteCours", {u"EtiquetteCours", u"Cours", u"TRequetesSubstituts"}},
      {u"TRequetesPunition", u"Requetes_Punition", {u"Punition", u"ProgrammationPunition", u"ReportPunition", u"Cours", u"TRequetesCoursDEleve", u"TRequetesPlaces"}},
      {u"TRequetesSuiviAbsenceRetard", u"Requetes_SuiviAbsenceRetard", {u"SuiviAbsenceRetard", u"AbsenceEleve", u"AbsenceRepas", u"AbsenceInternat", u"Retard", u"TRequetesEleve"}},
      {u"TRequetesSuppressionArticleQuillary", u"Requetes_SuppressionArticleQuillary", {u"ListeTables", u"CompteursIdentBaseDOrigine", u"ListesArticlesSupprimes"}},
  };
  return emplacements;
}

const std::vector<TypeEmplacementRequetes>& TBaseXiVer::EmplacementsRequetesVisu() {
  static const std::vector<TypeEmplacementRequetes> emplacements{
      {u"TRequetesVisuAbsenceEleve", u"RequetesVisu_AbsenceEleve", {u"TParametresAnnee", u"TParametresGrille", u"TRequetesAbsenceEleve", u"AbsenceEleve"}},
      {u"TRequetesVisuAuthentifiant", u"RequetesVisu_Authentifiant", {}},
      {u"TRequetesVisuAuthentifiantMaitreDeStage", u"RequetesVisu_AuthentifiantMaitreDeStage", {u"TRequetesAuthentifiantMaitreDeStage"}},
      {u"TRequetesVisuAuthentifiantResponsable", u"RequetesVisu_AuthentifiantResponsable", {u"TRequetesAuthentifiantResponsable"}},
      {u"TRequetesVisuCivilite", u"RequetesVisu_Civilite", {u"Civilite"}},
      {u"TRequetesVisuDepartement", u"RequetesVisu_Departement", {u"Departement"}},
      {u"TRequetesVisuDomaineProfessionnel", u"RequetesVisu_DomaineProfessionnel", {u"DomaineProfessionnel"}},
      {u"TRequetesVisuEleveHistorique", u"RequetesVisu_EleveHistorique", {u"EleveHistorique"}},
      {u"TRequetesVisuEtablissement", u"RequetesVisu_Etablissement", {u"Etablissement", u"TRequetesEtablissement"}},
      {u"TRequetesVisuEtablissementBase", u"RequetesVisu_EtablissementBase", {u"EtablissementBase", u"Etablissement", u"TRequetesEtablissement", u"TRequetesEtablissementBase", u"TRequetesVisuEtablissement"}},
      {u"TRequetesVisuFamille", u"RequetesVisu_Famille", {u"Famille", u"RelationFamille", u"SousFamille"}},
      {u"TRequetesVisuGroupeGEP", u"RequetesVisu_GroupeGEP", {u"GroupeGEP"}},
      {u"TRequetesVisuJour", u"RequetesVisu_Jour", {u"TParametresGrille"}},
      {u"TRequetesVisuLienParente", u"RequetesVisu_LienParente", {u"LienParente"}},
      {u"TRequetesVisuMetier", u"RequetesVisu_Metier", {u"Metier"}},
      {u"TRequetesVisuOption", u"RequetesVisu_Option", {u"Option"}},
      {u"TRequetesVisuPays", u"RequetesVisu_Pays", {u"Pays"}},
      {u"TRequetesVisuPlaces", u"RequetesVisu_Places", {u"TRequetesPlaces", u"TRequetesVisuJour", u"TParametresLibelle", u"TParametresGrille"}},
      {u"TRequetesVisuProfesseurHistorique", u"RequetesVisu_ProfesseurHistorique", {u"ProfesseurHistorique", u"TRequetesVisuCivilite"}},
      {u"TRequetesVisuProfession", u"RequetesVisu_Profession", {u"Profession"}},
      {u"TRequetesVisuProfils", u"RequetesVisu_Profils", {u"AutorisationProfesseur"}},
      {u"TRequetesVisuPublicationSurInternet", u"RequetesVisu_PublicationSurInternet", {}},
      {u"TRequetesVisuRegimes", u"RequetesVisu_Regimes", {u"RegimeEleve", u"RegimeSortie"}},
      {u"TRequetesVisuRelationEleveResponsable", u"RequetesVisu_RelationEleveResponsable", {u"RelationEleveResponsable"}},
      {u"TRequetesVisuRetard", u"RequetesVisu_Retard", {u"TParametresAnnee", u"TParametresGrille", u"Retard"}},
      {u"TRequetesVisuService", u"RequetesVisu_Service", {u"Service", u"Matiere", u"SousMatiere", u"Classe", u"Groupe"}},
      {u"TRequetesVisuSituation", u"RequetesVisu_Situation", {u"Situation"}},
      {u"TRequetesVisuStage", u"RequetesVisu_Stage", {u"TRequetesStage", u"Entreprise", u"FonctionEntreprise", u"MaitreDeStage", u"SessionDeStage", u"Stage"}},
      {u"TRequetesVisuVille", u"RequetesVisu_Ville", {u"Ville", u"Departement"}},
      {u"TRequetesVisuCoordonnees", u"RequetesVisu_Coordonnees", {u"TRequetesCoordonnees", u"TRequetesVisuPays", u"TRequetesVisuVille"}},
      {u"TRequetesVisuEleve", u"RequetesVisu_Eleve", {u"Eleve", u"Groupe", u"Matiere", u"Provenance", u"RelationMatiereEleve", u"TRequetesEleve", u"TRequetesCoordonnees", u"TRequetesVisuCoordonnees", u"TRequetesVisuVille", u"TRequetesVisuRegimes"}},
      {u"TRequetesVisuInspecteurPedagogique", u"RequetesVisu_InspecteurPedagogique", {u"InspecteurPedagogique", u"TRequetesVisuCivilite", u"TRequetesVisuCoordonnees"}},
      {u"TRequetesVisuPersonnel", u"RequetesVisu_Personnel", {u"AutorisationPersonnel", u"Classe", u"FonctionPersonnel", u"Niveau", u"Personnel", u"RelationPersonnelRessource", u"TRequetesVisuCivilite", u"TRequetesVisuCoordonnees"}},
      {u"TRequetesVisuCommunication", u"RequetesVisu_Communication", {u"TRequetesMessage", u"TRequetesVisuPersonnel", u"Communication", u"LettreEnvoyee", u"Media"}},
      {u"TRequetesVisuProfesseur", u"RequetesVisu_Professeur", {u"Professeur", u"Discipline", u"Grade", u"Matiere", u"ModaliteService", u"ModaliteAffectation", u"TRequetesEquipePedagogique", u"TRequetesVisuCoordonnees", u"TRequetesVisuCivilite", u"TRequetesVisuInspecteurPedagogique", u"TRequetesVisuVille"}},
      {u"TRequetesVisuEtiquetteCours", u"RequetesVisu_EtiquetteCours", {u"EtiquetteCours", u"Cours", u"AnnulationCours", u"AbsenceRessource", u"RelationCoursEtiquette", u"RelationCoursRessource", u"RelationCoursSubstitut", u"TRequetesSubstituts", u"TRequetesAbsenceRessource", u"TRequetesVisuProfesseur"}},
      {u"TRequetesVisuPrecisionDroit", u"RequetesVisu_PrecisionDroit", {u"PrecisionDroit", u"CopieUtilisateur", u"CopieGroupeUtilisateur", u"Professeur", u"AutorisationProfesseur", u"TRequetesVisuProfesseur"}},
      {u"TRequetesVisuPunition", u"RequetesVisu_Punition", {u"TParametresLibelle", u"TParametresGrille", u"TRequetesPunition", u"TRequetesVisuPersonnel", u"TRequetesVisuProfesseur", u"FonctionPersonnel", u"LieuDossier", u"NaturePunition", u"ProgrammationPunition", u"Punition"}},
      {u"TRequetesVisuResponsable", u"RequetesVisu_Responsable", {u"Responsable", u"TRequetesVisuCivilite", u"TRequetesVisuCoordonnees"}},
      {u"TRequetesVisuRessource", u"RequetesVisu_Ressource", {u"Classe", u"Groupe", u"Niveau", u"PartieDeClasse", u"Partition", u"Salle", u"TRequetesEleve", u"TRequetesRessource", u"TRequetesVisuProfesseur"}},
      {u"TRequetesVisuSanction", u"RequetesVisu_Sanction", {u"TRequetesVisuPersonnel", u"NatureSanction", u"Sanction"}},
      {u"TRequetesVisuElementDossier", u"RequetesVisu_ElementDossier", {u"TRequetesVisuAbsenceEleve", u"TRequetesVisuCommunication", u"TRequetesVisuPunition", u"TRequetesVisuRetard", u"TRequetesVisuSanction", u"Communication", u"Dispense", u"ElementDossier", u"Punition"}},
      {u"TRequetesVisuSiegeSocial", u"RequetesVisu_SiegeSocial", {u"SiegeSocial", u"TRequetesVisuCoordonnees", u"CompagnieAssurance"}},
      {u"TRequetesVisuEntreprise", u"RequetesVisu_Entreprise", {u"Entreprise", u"TRequetesVisuCivilite", u"TRequetesVisuCoordonnees", u"TRequetesVisuDomaineProfessionnel", u"RelationEntrepriseMetier", u"TRequetesVisuMetier", u"CompagnieAssurance", u"TRequetesVisuSiegeSocial"}},
      {u"TRequetesVisuMaitreDeStage", u"RequetesVisu_MaitreDeStage", {u"MaitreDeStage", u"TRequetesVisuAuthentifiantMaitreDeStage", u"TRequetesVisuCivilite", u"TRequetesVisuCoordonnees", u"TRequetesVisuEntreprise"}},
  };
  return emplacements;
}

const std::vector<TypeEmplacementRequetes>& TBaseXiVer::EmplacementsRequetesVisuVer() {
  static const std::vector<TypeEmplacementRequetes> emplacements{
      {u"TRequetesVisuClasse", u"RequetesVisuVer_Classe", {u"Classe"}},
      {u"TRequetesVisuGroupe", u"RequetesVisuVer_Groupe", {u"Groupe"}},
      {u"TRequetesVisuDevoir", u"RequetesVisuVer_Devoir", {u"Devoir", u"TRequetesVisuService"}},
      {u"TRequetesVisuServiceNotation", u"RequetesVisuVer_ServiceNotation", {u"Service", u"Matiere", u"SousMatiere", u"TRequetesVisuProfesseur"}},
      {u"TRequetesVisuCompetence", u"RequetesVisuVer_Competence", {u"TParametresBrevet", u"NiveauDAcquisition", u"Palier", u"PilierDeCompetence", u"RelationPalierPilierDeCompetence", u"ElementPilierDeCompetence", u"Competence", u"SousItem", u"RelationClassePilierDeCompetence", u"RelationElevePilierDeCompetence", u"RelationEleveElementPilier", u"RelationEleveCompetence", u"RelationRessourceEleve", u"Eleve", u"InfosBrevetEleve", u"TRequetesVisuServiceNotation"}},
      {u"TRequetesVisuEvaluation", u"RequetesVisuVer_Evaluation", {u"NiveauDAcquisition", u"Evaluation", u"EvaluationHistorique", u"RelationEvaluationEleve", u"Service", u"Professeur", u"Matiere", u"TRequetesVisuProfesseur", u"TRequetesVisuProfesseurHistorique", u"TRequetesVisuPersonnel", u"TRequetesVisuCompetence", u"TRequetesVisuClasse", u"TRequetesVisuGroupe", u"Niveau"}},
      {u"TRequetesVisuCahierDeTexte", u"RequetesVisu_CahierDeTexte", {u"CahierDeTexte", u"CategorieCahierDeTexte", u"ContenuDeCours", u"TravailAFaire", u"ModeleTravailAFaire", u"RelationCahierDeTexteElement", u"VisaCahierDeTexte", u"DocumentJoint", u"Progression", u"DossierProgression", u"Cours", u"Personnel", u"TRequetesPlaces", u"TRequetesVisuPersonnel", u"TRequetesVisuInspecteurPedagogique"}},
      {u"TRequetesVisuCours", u"RequetesVisuVer_Cours", {u"TParametresLibelle", u"TParametresGrille", u"Cours", u"RelationCoursRessource", u"TRequetesVisuClasse", u"TRequetesVisuGroupe", u"TRequetesMatiere"}},
      {u"TRequetesVisuCalculMoyenne", u"RequetesVisuVer_CalculMoyenne", {}},
      {u"TRequetesVisuInfosBrevetEleve", u"RequetesVisuVer_InfosBrevetEleve", {u"InfosBrevetEleve", u"AvisChefDEtablissement", u"TRequetesVisuServiceNotation"}},
  };
  return emplacements;
}

// ---- The open bases ----

std::span<TBaseXi*, BaseXiVer::NombreBasesOuvertes> BaseXiVer::BasesOuvertes() {
  static TBaseXi* bases[NombreBasesOuvertes] = {};
  return bases;
}

TBaseXiVer* GetBaseDIndice(Integer numero) {
  if (numero < 0 || numero >= BaseXiVer::NombreBasesOuvertes) return nullptr;
  return static_cast<TBaseXiVer*>(BaseXiVer::BasesOuvertes()[numero]);
}

TBaseXiVer* GetBaseCourante() { return GetBaseDIndice(ListeNetBases::BaseCourante()); }

}  // namespace ql
