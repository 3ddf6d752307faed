// The school base assembled: the 22 parameter sets, the 323 tables in the catalogue's order, the
// references each table declares (a misspelt field would silently declare nothing) and where
// they lead, a record made from each table's defaults, the association of kinds and tables, the
// purge, the reset, the places of the query objects and the array of open bases.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "database/base/BaseXiVer.h"
#include "database/base/CatalogueTablesEcole.h"
#include "database/base/MajGlobalesTablesXiVerdane.h"
#include "database/parameters/ParametresKel_Site.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBaseVer.h"
#include "engine/tables/XiCS.h"
#include "platform/rtl/Exception.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_ActeMedical.h"
#include "tables/tables/TableKel_AnnulationCours.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_ContenuDeCours.h"
#include "tables/tables/TableKel_ContraintesClasse.h"
#include "tables/tables/TableKel_ContraintesProfesseur.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Disponibilite.h"
#include "tables/tables/TableKel_DossierMedical.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_InfoMedicale.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_RelationDossierInfoMedical.h"
#include "tables/tables/TableKel_Rencontre.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/tables/TableKel_TravailAFaire.h"
#include "tables/tables/TableKel_VisaCahierDeTexte.h"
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
namespace BaseTablesEcoleTest {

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
  Possede<TBaseXiVer> Base{Construire<TBaseXiVer>(1)};

  std::vector<String> ClassesDesTables() const {
    std::vector<String> classes;
    for (Integer i = 0; i < Base->NombreTables(); ++i) classes.push_back(Base->GetTableParIndice(i)->ClassName());
    return classes;
  }
  bool EstTableDeLaBase(const TXiClientServeur_* table) const {
    return table && Base->GetTable(table->ClassType()) == table;
  }
};

TEST_F(BaseTablesEcoleTest, LesTablesDansLOrdreDuCatalogue) {
  const std::vector<String> classes = ClassesDesTables();
  ASSERT_EQ(classes.size(), 323u);
  ASSERT_EQ(classes.size(), CatalogueTablesEcole::NombreTables);
  for (std::size_t i = 0; i < classes.size(); ++i)
    EXPECT_EQ(classes[i], u"TXi" + String(CatalogueTablesEcole::Tables[i].Nom)) << i;
  EXPECT_EQ(classes[0], u"TXiActeMedical");
  EXPECT_EQ(classes[31], u"TXiEntete");
  EXPECT_EQ(classes[32], u"TXiBulletin");  // right after its input
  EXPECT_EQ(classes[194], u"TXiEleve");
  EXPECT_EQ(classes[322], u"TXiVisaCahierDeTexte");
  EXPECT_EQ(std::set<String>(classes.begin(), classes.end()).size(), 323u);
  // The typed members are the registered tables.
  EXPECT_EQ(Base->GetTable<TXiEleve>(), Base->XiEleve);
  EXPECT_EQ(Base->GetTable<TXiActeMedical>(), Base->XiActeMedical);
  EXPECT_EQ(Base->GetTable<TXiBulletin>(), Base->XiBulletin);
  EXPECT_EQ(Base->GetTable<TXiVisaCahierDeTexte>(), Base->XiVisaCahierDeTexte);
  EXPECT_EQ(Base->GetTable<TXiCoordonnees>(), Base->XiCoordonnees);
  // The 22 sets, each with its member.
  ASSERT_EQ(Base->NombreParametres(), 22);
  EXPECT_EQ(static_cast<TParametresBase*>(Base->ParametresGrille), Base->GetParametresParIndice(6));
  EXPECT_EQ(static_cast<TParametresBase*>(Base->ParametresTachesAuto), Base->GetParametresParIndice(21));
  // No query layer: no query object.
  EXPECT_EQ(Base->NombreRequetes(), 0);
}

// Each table's inputs, as the catalogue gives them, are parameter sets of the base or tables made
// before it (a table is given its inputs when it is made).
TEST_F(BaseTablesEcoleTest, LesEntreesDUneTableExistentAvantElle) {
  std::set<String> parametres;
  for (Integer i = 0; i < Base->NombreParametres(); ++i)
    parametres.insert(Base->GetParametresParIndice(i)->ClassName());
  std::set<String> faites;
  for (const TypeTableCatalogue& t : CatalogueTablesEcole::Tables) {
    SCOPED_TRACE(StringToUtf8(String(t.Nom)));
    const String entrees = t.Entrees;
    std::size_t debut = 0;
    while (debut < entrees.size()) {
      std::size_t fin = entrees.find(u", ", debut);
      if (fin == String::npos) fin = entrees.size();
      const String membre = entrees.substr(debut, fin - debut);
      debut = fin + 2;
      if (membre.starts_with(u"Parametres"))
        EXPECT_TRUE(parametres.count(u"T" + membre)) << StringToUtf8(membre);
      else if (membre.starts_with(u"Xi"))
        EXPECT_TRUE(faites.count(membre.substr(2))) << StringToUtf8(membre);
      else
        ADD_FAILURE() << "entrée inconnue " << StringToUtf8(membre);
    }
    EXPECT_TRUE(faites.insert(t.Nom).second);
  }
  EXPECT_EQ(faites.size(), 323u);
}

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

// Every reference leads to tables of this base: a plain one to its table, one by kind to at least
// one table (the values left empty are not checked).
TEST_F(BaseTablesEcoleTest, ChaqueReferenceAboutitAUneTableDeLaBase) {
  for (Integer i = 0; i < Base->NombreTables(); ++i) {
    TXiClientServeur_* table = Base->GetTableParIndice(i);
    for (const TReferencement* r : table->ReferencesDeclarees()) {
      SCOPED_TRACE(StringToUtf8(table->ClassName() + u"." + r->Champ()->FNomChamp));
      Integer destinations = 0;
      for (const TXiClientServeur_* destination : r->TablesDestination()) {
        if (!destination) continue;
        ++destinations;
        EXPECT_TRUE(EstTableDeLaBase(destination)) << StringToUtf8(destination->ClassName());
      }
      EXPECT_GT(destinations, 0);
    }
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

TEST_F(BaseTablesEcoleTest, LesGenresEtLeursTables) {
  struct Cas {
    PTypeInfo Genre;
    Integer Valeur;
    const char16_t* Classe;
  };
  // The catalogue's kinds, each expected to lead to its table of this base.
  const Cas cas[] = {
#define QL_GENRE_TABLE_ECOLE(TypeGenre, Valeur, Nom) {TypeInfoOf<TypeGenre>(), Integer(TypeGenre::Valeur), u"TXi" #Nom},
#include "database/base/CatalogueTablesEcole.def"
  };
  const TAssocParGenreValeurEtTable& assoc = Base->GetAssocParGenreValeurEtTable();
  for (const Cas& c : cas) {
    SCOPED_TRACE(StringToUtf8(String(c.Classe)));
    const TXiClientServeur_* table = assoc.TableDuGenre(c.Genre, c.Valeur);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ClassName(), String(c.Classe));
    EXPECT_TRUE(EstTableDeLaBase(table));
  }
  // Values no table stands for, and a kind never declared.
  EXPECT_EQ(assoc.TableDuGenre(TypeGenreFamille::FAM_Aucun), nullptr);
  EXPECT_EQ(assoc.TableDuGenre(TypeGenreRencontre::GR_Aucun), nullptr);
  EXPECT_EQ(assoc.TableDuGenre(TypeGenreIndividu::tGI_Administratif), nullptr);
  EXPECT_EQ(assoc.TableDuGenre(TypeGenreRessourceEx::InvalideEx), nullptr);
  EXPECT_EQ(assoc.TableDuGenre(TypeGenreEspace::Espace_Commun), nullptr);
  EXPECT_EQ(assoc.TableDuGenre(TypeGenreEspace::Mobile_Eleve), nullptr);
  EXPECT_EQ(assoc.TableDuGenre(TypeCauseAnnulationCours::cacManuelle), nullptr);
  // The seven getters.
  EXPECT_EQ(Base->GetTableDeGenreRessource(TypeGenreRessource::PartieDivision),
            static_cast<TXiClientServeur_*>(Base->XiPartieDeClasse));
  EXPECT_EQ(Base->GetTableDeGenreArticleDispo(TypeGenreArticleDispo::GA_Cours), static_cast<TXiClientServeur_*>(Base->XiCours));
  EXPECT_EQ(Base->GetTableDeGenreRessourceEx(TypeGenreRessourceEx::PersonnelEx),
            static_cast<TXiClientServeur_*>(Base->XiPersonnel));
  EXPECT_EQ(Base->GetTableDeGenreRessourceEx(TypeGenreRessourceEx::InvalideEx), nullptr);
  EXPECT_EQ(Base->GetTableDeGenreFamille(TypeGenreFamille::FAM_Aucun), nullptr);
  EXPECT_EQ(Base->GetTableDeGenreFamille(TypeGenreFamille::FAM_Salle), static_cast<TXiClientServeur_*>(Base->XiSalle));
  EXPECT_EQ(Base->GetTableDeParticipantConseil(TypeParticipantConseil::PC_Responsable),
            static_cast<TXiClientServeur_*>(Base->XiResponsable));
  EXPECT_EQ(Base->GetTableDeGenreConvocationConseil(TypeGenreConvocationConseil::GCC_AutrePersonnel),
            static_cast<TXiClientServeur_*>(Base->XiPersonnel));
  EXPECT_EQ(Base->GetTableDeGenreRencontre(TypeGenreRencontre::GR_Aucun), nullptr);
  EXPECT_EQ(Base->GetTableDeGenreRencontre(TypeGenreRencontre::GR_Rencontre),
            static_cast<TXiClientServeur_*>(Base->XiRencontre));
  // One element per value of the enumeration, the empty ones included.
  EXPECT_EQ(assoc.TablesDeGenre(TypeInfoOf<TypeGenreRencontre>()).size(), 5u);
  // A value declared again keeps the last table.
  Base->GetAssocParGenreValeurEtTable().Declarer(TypeGenreRessource::Salle, Base->XiClasse);
  EXPECT_EQ(Base->GetTableDeGenreRessource(TypeGenreRessource::Salle), static_cast<TXiClientServeur_*>(Base->XiClasse));
}

// Makes one record of `table` from its defaults, changed by `remplir`; the table then accepts
// the zeros of the references the test leaves empty.
template <typename T, typename X>
Cardinal CreerArticle(X* table, const std::function<void(T&)>& remplir = {}) {
  T contenu = table->NouvelArticle();
  if (remplir) remplir(contenu);
  table->SuspendreVerifications(true);
  return table->Creer(&contenu);
}

TEST_F(BaseTablesEcoleTest, LaPurgeSupprimeCeQueRienNeReference) {
  const std::vector<TClass> attendu = {TXiCoordonnees::ClassInfo(),    TXiAuthentifiant::ClassInfo(),
                                       TXiContraintesProfesseur::ClassInfo(), TXiContraintesClasse::ClassInfo(),
                                       TXiContenuDeCours::ClassInfo(),  TXiTravailAFaire::ClassInfo()};
  EXPECT_EQ(Base->ClassesAPurger(), attendu);

  const Cardinal coordonneesSeules = CreerArticle<TypeCoordonnees>(Base->XiCoordonnees);
  const Cardinal coordonneesDEleve = CreerArticle<TypeCoordonnees>(Base->XiCoordonnees);
  const Cardinal dossierSeul = CreerArticle<TypeDossierMedical>(Base->XiDossierMedical);
  const Cardinal dossierDEleve = CreerArticle<TypeDossierMedical>(Base->XiDossierMedical);
  const Cardinal info = CreerArticle<TypeInfoMedicale>(Base->XiInfoMedicale);
  const Cardinal lienSeul = CreerArticle<TypeRelationDossierInfoMedical>(
      Base->XiRelationDossierInfoMedical, [&](TypeRelationDossierInfoMedical& r) {
        r.NumeroDossierMedical = dossierSeul;
        r.NumeroInfoMedicale = info;
      });
  const Cardinal lienDEleve = CreerArticle<TypeRelationDossierInfoMedical>(
      Base->XiRelationDossierInfoMedical, [&](TypeRelationDossierInfoMedical& r) {
        r.NumeroDossierMedical = dossierDEleve;
        r.NumeroInfoMedicale = info;
      });
  CreerArticle<TypeEleve>(Base->XiEleve, [&](TypeEleve& e) {
    e.NumeroCoordonnees = coordonneesDEleve;
    e.NumeroDossierMedical = dossierDEleve;
  });
  ASSERT_NE(lienSeul, 0u);

  Base->Purger();
  EXPECT_FALSE(Base->XiCoordonnees->ArticleExiste(coordonneesSeules));
  EXPECT_TRUE(Base->XiCoordonnees->ArticleExiste(coordonneesDEleve));
  EXPECT_FALSE(Base->XiDossierMedical->ArticleExiste(dossierSeul));
  EXPECT_FALSE(Base->XiRelationDossierInfoMedical->ArticleExiste(lienSeul));
  EXPECT_TRUE(Base->XiDossierMedical->ArticleExiste(dossierDEleve));
  EXPECT_TRUE(Base->XiRelationDossierInfoMedical->ArticleExiste(lienDEleve));
  EXPECT_TRUE(Base->XiInfoMedicale->ArticleExiste(info));
}

TEST_F(BaseTablesEcoleTest, LaRemiseAZeroRendLaGrilleParDefaut) {
  Base->ParametresGrille->SetSequencesParJour(4);
  Base->ParametresSite->SetPositionPause(2, 3);
  Base->ViderTables();
  Base->Reinitialiser();
  // The default grid: 2 places per sequence, 10 sequences a day: 20 places.
  EXPECT_EQ(Base->ParametresGrille->SequencesParJour(), 10u);
  EXPECT_EQ(Base->ParametresSite->GetPositionPause(2), 10u);
  EXPECT_EQ(Base->ParametresSite->GetPositionPause(3), 19u);
}

// The query layer's hook: each place made by its maker, in order.
class TRequetesEssai : public TRequetesXi {
  QL_CLASS(TRequetesEssai, TRequetesXi)

 public:
  explicit TRequetesEssai(String classe) : Classe(std::move(classe)) {}
  String Classe;
};

class RequetesDeLaBase : public ::testing::Test {
 protected:
  void TearDown() override { TBaseXiVer::OublierFabriquesRequetes(); }

  static std::vector<const TypeEmplacementRequetes*> Emplacements() {
    std::vector<const TypeEmplacementRequetes*> tous;
    for (const auto* liste : {&TBaseXiVer::EmplacementsRequetes(), &TBaseXiVer::EmplacementsRequetesVisu(),
                              &TBaseXiVer::EmplacementsRequetesVisuVer()})
      for (const TypeEmplacementRequetes& e : *liste) tous.push_back(&e);
    return tous;
  }
};

TEST_F(RequetesDeLaBase, LesPlacesEtLeursEntreesExistentAvantElles) {
  EXPECT_EQ(TBaseXiVer::EmplacementsRequetes().size(), 72u);
  EXPECT_EQ(TBaseXiVer::EmplacementsRequetesVisu().size(), 45u);
  EXPECT_EQ(TBaseXiVer::EmplacementsRequetesVisuVer().size(), 10u);
  Possede<TBaseXiVer> base(Construire<TBaseXiVer>(0));
  std::set<String> tables, parametres;
  for (Integer i = 0; i < base->NombreTables(); ++i) tables.insert(base->GetTableParIndice(i)->ClassName());
  for (Integer i = 0; i < base->NombreParametres(); ++i)
    parametres.insert(base->GetParametresParIndice(i)->ClassName());
  const std::set<String> fournies = {u"NumeroBase", u"AssocParGenreValeurEtTable", u"ListeTables",
                                     u"CompteursIdentBaseDOrigine", u"ListesArticlesSupprimes"};
  std::set<String> faites;
  for (const TypeEmplacementRequetes* e : Emplacements()) {
    SCOPED_TRACE(StringToUtf8(String(e->Classe)));
    for (const char16_t* entree : e->Entrees) {
      const String nom = entree;
      if (nom.starts_with(u"TRequetes")) {
        EXPECT_TRUE(faites.count(nom)) << StringToUtf8(nom);
      } else if (nom.starts_with(u"TParametres")) {
        EXPECT_TRUE(parametres.count(nom)) << StringToUtf8(nom);
      } else if (!fournies.count(nom)) {
        EXPECT_TRUE(tables.count(u"TXi" + nom)) << StringToUtf8(nom);
      }
    }
    EXPECT_TRUE(faites.insert(e->Classe).second);
    // The pupil and group queries stand for the edition's.
    if (String(e->Classe) == u"TRequetesEleveVer") faites.insert(u"TRequetesEleve");
    if (String(e->Classe) == u"TRequetesGroupeVer") faites.insert(u"TRequetesGroupe");
  }
  EXPECT_EQ(faites.size(), 127u + 2u);
}

TEST_F(RequetesDeLaBase, LesFabriquesInstalleesFontChaquePlaceDansLOrdre) {
  for (const TypeEmplacementRequetes* e : Emplacements()) {
    const String classe = e->Classe;
    TBaseXiVer::DefinirFabriqueRequetes(classe, [classe](TBaseXiVer&) { return Construire<TRequetesEssai>(classe); });
  }
  TypeEntreesRequetesEleve eleve{};
  TypeEntreesRequetesGroupe groupe{};
  TBaseXiVer::DefinirFabriqueRequetesEleve([&](const TypeEntreesRequetesEleve& entrees, TRequetesEleve*&) {
    eleve = entrees;
    return Construire<TRequetesEssai>(u"TRequetesEleveVer");
  });
  TBaseXiVer::DefinirFabriqueRequetesGroupe([&](const TypeEntreesRequetesGroupe& entrees, TRequetesGroupe*&) {
    groupe = entrees;
    return Construire<TRequetesEssai>(u"TRequetesGroupeVer");
  });
  Possede<TBaseXiVer> base(Construire<TBaseXiVer>(0));
  const auto emplacements = Emplacements();
  ASSERT_EQ(base->NombreRequetes(), 127);
  for (Integer i = 0; i < base->NombreRequetes(); ++i)
    EXPECT_EQ(static_cast<TRequetesEssai*>(base->GetRequetesParIndice(i))->Classe, String(emplacements[i]->Classe));
  // The pupil and group queries received their inputs in their constructors' order.
  EXPECT_EQ(eleve.RelationsRessourceEleve, base->XiRelationRessourceEleve);
  EXPECT_EQ(eleve.Eleves, base->XiEleve);
  EXPECT_EQ(eleve.EtablissementsBase, base->XiEtablissementBase);
  EXPECT_EQ(eleve.ParametresAnnee, base->ParametresAnnee);
  EXPECT_EQ(groupe.Niveaux, base->XiNiveau);
  EXPECT_EQ(groupe.RelationsPersonnelRessource, base->XiRelationPersonnelRessource);
  EXPECT_EQ(groupe.ParametresAnnee, base->ParametresAnnee);

  // A maker removed leaves its place empty.
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesAlternance", {});
  Possede<TBaseXiVer> sansAlternance(Construire<TBaseXiVer>(0));
  EXPECT_EQ(sansAlternance->NombreRequetes(), 126);
}

// A tables object that is not a school base's.
class TBaseXiAutre : public TBaseXiKel {
  QL_CLASS(TBaseXiAutre, TBaseXiKel)

 public:
  TBaseXiAutre() : TBaseXiKel(0) {}
  void CreerTables() override {}
};

TEST(BasesOuvertes, LaBaseCouranteEtLesBasesParNumero) {
  EXPECT_EQ(GetBaseCourante(), nullptr);  // no base open
  for (Integer numero : {-1, 0, 3, 4, 1000}) EXPECT_EQ(GetBaseDIndice(numero), nullptr);

  Possede<TBaseXiVer> base(Construire<TBaseXiVer>(2));
  Possede<TBaseXiAutre> autre(Construire<TBaseXiAutre>());
  IPtr<IMajGlobalesTablesXi> maj(Construire<TMajGlobalesTablesXiVerdane>());
  maj->MettreAJour(2, base.get());
  maj->MettreAJour(3, autre.get());
  maj->MettreAJour(7, base.get());  // outside the array: nothing
  EXPECT_EQ(GetBaseDIndice(2), base.get());
  EXPECT_EQ(GetBaseDIndice(3), nullptr);
  EXPECT_EQ(GetBaseCourante(), nullptr);
  ListeNetBases::ChangerBaseCourante(2);
  EXPECT_EQ(GetBaseCourante(), base.get());
  ListeNetBases::ChangerBaseCourante(9);
  EXPECT_EQ(GetBaseCourante(), nullptr);
  ListeNetBases::ChangerBaseCourante(0);
  maj->MettreAJour(2, nullptr);
  EXPECT_EQ(GetBaseDIndice(2), nullptr);
}

// The product's base object takes only a school base's tables object, which it recognises
// through the class chain (the engine cannot see the class).
TEST(BasesOuvertes, LObjetBaseDuProduitNePrendQueLesTablesDUneBaseScolaire) {
  Possede<TBaseXiVer> ecole(Construire<TBaseXiVer>(0));
  Possede<TBaseXiAutre> autre(Construire<TBaseXiAutre>());
  Possede<TNetBaseVer> base(Construire<TNetBaseVer>(0, nullptr, nullptr, nullptr, nullptr, 0, ecole.get()));
  EXPECT_EQ(base->GetBaseXiVer(), static_cast<TBaseXi*>(ecole.get()));
  EXPECT_THROW(base->SetBaseXi(autre.get()), EInvalidCast);
  EXPECT_EQ(base->GetBaseXiVer(), static_cast<TBaseXi*>(ecole.get()));
  EXPECT_THROW(Construire<TNetBaseVer>(0, nullptr, nullptr, nullptr, nullptr, 0, autre.get()), EInvalidCast);
  base.reset();
}

}  // namespace BaseTablesEcoleTest
}  // namespace ql
