#include "queries/FabriquesRequetes.h"

#include "database/base/BaseXiVer.h"
#include "formats/toolkit/GenerationLogins.h"
#include "queries/data/Requetes_AuthentifiantEleve.h"
#include "queries/data/Requetes_AuthentifiantInspecteur.h"
#include "queries/data/Requetes_AuthentifiantMaitreDeStage.h"
#include "queries/data/Requetes_AuthentifiantPersonnel.h"
#include "queries/data/Requetes_AuthentifiantProfesseur.h"
#include "queries/data/Requetes_AuthentifiantResponsable.h"
#include "queries/texts/RequetesVisuVer_CalculMoyenne.h"
#include "queries/texts/RequetesVisuVer_Classe.h"
#include "queries/texts/RequetesVisuVer_Cours.h"
#include "queries/texts/RequetesVisuVer_Groupe.h"
#include "queries/texts/RequetesVisuVer_InfosBrevetEleve.h"
#include "queries/texts/RequetesVisuVer_ServiceNotation.h"
#include "queries/texts/Requetes_Matiere.h"
#include "tables/display/RequetesVisuVer_Devoir.h"
#include "tables/display/RequetesVisu_Service.h"
#include "queries/texts/RequetesVisu_Authentifiant.h"
#include "queries/texts/RequetesVisu_Civilite.h"
#include "queries/texts/RequetesVisu_DomaineProfessionnel.h"
#include "queries/texts/RequetesVisu_Eleve.h"
#include "queries/texts/RequetesVisu_Etablissement.h"
#include "queries/texts/RequetesVisu_EtablissementBase.h"
#include "queries/texts/RequetesVisu_InspecteurPedagogique.h"
#include "queries/texts/RequetesVisu_Personnel.h"
#include "queries/texts/RequetesVisu_Professeur.h"
#include "queries/texts/RequetesVisu_ProfesseurHistorique.h"
#include "queries/texts/RequetesVisu_EleveHistorique.h"
#include "queries/texts/RequetesVisu_Entreprise.h"
#include "queries/texts/RequetesVisu_LienParente.h"
#include "queries/texts/RequetesVisu_MaitreDeStage.h"
#include "queries/texts/RequetesVisu_Metier.h"
#include "queries/texts/RequetesVisu_Profession.h"
#include "queries/texts/RequetesVisu_Regimes.h"
#include "queries/texts/RequetesVisu_RelationEleveResponsable.h"
#include "queries/texts/RequetesVisu_Responsable.h"
#include "queries/texts/RequetesVisu_SiegeSocial.h"
#include "queries/texts/RequetesVisu_Situation.h"
#include "queries/texts/RequetesVisu_Stage.h"
#include "queries/texts/RequetesVisu_Coordonnees.h"
#include "queries/texts/RequetesVisu_Departement.h"
#include "queries/texts/RequetesVisu_Pays.h"
#include "queries/texts/RequetesVisu_Ville.h"
#include "queries/texts/RequetesVisu_AuthentifiantMaitreDeStage.h"
#include "queries/texts/RequetesVisu_AuthentifiantResponsable.h"
#include "queries/data/RequetesVer_Eleve.h"
#include "queries/data/Requetes_CalculMoyenne.h"
#include "queries/data/RequetesCP_Message.h"
#include "queries/data/Requetes_Alternance.h"
#include "queries/data/Requetes_Coordonnees.h"
#include "queries/data/Requetes_StatsUtilisateurInternet.h"
#include "tables/tables/TableKel_LettreEnvoyee.h"
#include "tables/tables/TableKel_LettreType.h"
#include "tables/tables/TableKel_SMSType.h"
#include "queries/data/Requetes_Cours.h"
#include "queries/data/Requetes_CoursDeRessource.h"
#include "queries/data/Requetes_EtablissementBase.h"
#include "queries/data/Requetes_Ressource.h"
#include "queries/data/Requetes_Domaines.h"
#include "queries/data/RequetesVer_Groupe.h"
#include "queries/data/Requetes_Places.h"
#include "queries/data/Requetes_Classe.h"
#include "queries/data/Requetes_Coefficient.h"
#include "queries/data/Requetes_EquipePedagogique.h"
#include "queries/data/Requetes_Niveau.h"
#include "queries/data/Requetes_PartiesDeClasse.h"
#include "queries/data/Requetes_Devoir.h"
#include "queries/data/Requetes_ServiceNotation.h"
#include "queries/data/Requetes_SessionDeStage.h"
#include "queries/data/Requetes_Stage.h"

namespace ql::FabriquesRequetes {

namespace {

// The query object made, kept in its member of the base, then registered by the base.
template <typename T, typename... A>
TRequetesXi* Faire(T*& AMembre, A... AEntrees) {
  AMembre = Construire<T>(AEntrees...);
  return AMembre;
}
// The same for an object already made (a subclass of the member's class).
template <typename T>
TRequetesXi* Faire(T*& AMembre, T* AObjet) {
  AMembre = AObjet;
  return AMembre;
}

}  // namespace

void Initialiser() {
  // The constructor takes its inputs in its own order; the place names the same ones.
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesServiceNotation", [](TBaseXiVer& b) {
    return Faire(b.RequetesServiceNotation, b.XiClasse, b.ParametresBrevet, b.XiMetaMatiere,
                 b.XiRelationNiveauPeriodeNotation, b.XiRelationNiveauMetaMatiere, b.XiRelationProfMetaMatiere,
                 b.XiRelationPeriodeNotationClasse, b.XiRelationPeriodeNotationService, b.XiRelationEleveService,
                 b.XiMatiere, b.ParametresAnnee, b.RequetesGroupe, b.RequetesEleve, b.XiRelationDevoirService,
                 b.XiPeriodeNotation, b.XiService, b.XiDevoir);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesDevoir", [](TBaseXiVer& b) {
    return Faire(b.RequetesDevoir, b.XiDevoir, b.XiService, b.XiRelationDevoirService,
                 b.XiRelationPeriodeNotationClasse);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesCoefficient", [](TBaseXiVer& b) {
    return Faire(b.RequetesCoefficient, b.XiPeriodeNotation, b.XiService, b.XiCoefficientGeneral);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuServiceNotation", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuServiceNotation, b.XiService, b.XiMatiere, b.XiSousMatiere, b.RequetesVisuProfesseur);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuInfosBrevetEleve", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuInfosBrevetEleve, b.XiInfosBrevetEleve, b.XiAvisChefDEtablissement,
                 b.RequetesVisuServiceNotation);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesPartiesDeClasse", [](TBaseXiVer& b) {
    return Faire(b.RequetesPartiesDeClasse, b.XiRelationGroupeComposante, b.XiRelationCoursRessource, b.XiCours,
                 b.XiPartieDeClasse, b.RequetesCoursDeRessource);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesEquipePedagogique", [](TBaseXiVer& b) {
    return Faire(b.RequetesEquipePedagogique, b.XiProfesseur, b.XiClasse, b.XiPartieDeClasse,
                 b.XiRelationCoursRessource, b.XiRelationRessourceEleve, b.XiService, b.ParametresAnnee,
                 b.RequetesCours, b.RequetesEleve, b.RequetesRessource, b.RequetesCoursDeRessource);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuRegimes", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuRegimes, b.XiRegimeEleve, b.XiRegimeSortie);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuEleveHistorique", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuEleveHistorique, b.XiEleveHistorique);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuEleve", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuEleve, b.XiEleve, b.XiGroupe, b.XiMatiere, b.XiProvenance, b.XiRelationMatiereEleve,
                 b.RequetesEleve, b.RequetesCoordonnees, b.RequetesVisuCoordonnees, b.RequetesVisuVille,
                 b.RequetesVisuRegimes);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuInspecteurPedagogique", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuInspecteurPedagogique, b.XiInspecteurPedagogique, b.RequetesVisuCivilite,
                 b.RequetesVisuCoordonnees);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuPersonnel", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuPersonnel, b.XiAutorisationPersonnel, b.XiClasse, b.XiFonctionPersonnel, b.XiNiveau,
                 b.XiPersonnel, b.XiRelationPersonnelRessource, b.RequetesVisuCivilite, b.RequetesVisuCoordonnees);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuProfesseur", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuProfesseur, b.XiProfesseur, b.XiDiscipline, b.XiGrade, b.XiMatiere,
                 b.XiModaliteService, b.XiModaliteAffectation, b.RequetesEquipePedagogique,
                 b.RequetesVisuCoordonnees, b.RequetesVisuCivilite, b.RequetesVisuInspecteurPedagogique,
                 b.RequetesVisuVille);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuProfesseurHistorique", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuProfesseurHistorique, b.XiProfesseurHistorique, b.RequetesVisuCivilite);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuLienParente",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuLienParente, b.XiLienParente); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuProfession",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuProfession, b.XiProfession); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuSituation",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuSituation, b.XiSituation); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuRelationEleveResponsable", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuRelationEleveResponsable, b.XiRelationEleveResponsable);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuResponsable", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuResponsable, b.XiResponsable, b.RequetesVisuCivilite, b.RequetesVisuCoordonnees);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuEtablissement", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuEtablissement, b.XiEtablissement, b.RequetesEtablissement);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuEtablissementBase", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuEtablissementBase, b.XiEtablissementBase, b.XiEtablissement, b.RequetesEtablissement,
                 b.RequetesEtablissementBase, b.RequetesVisuEtablissement);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesSessionDeStage", [](TBaseXiVer& b) {
    return Faire(b.RequetesSessionDeStage, b.XiSessionDeStage, b.XiDatesSession, b.ParametresAnnee);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesStage", [](TBaseXiVer& b) {
    return Faire(b.RequetesStage, b.XiStage, b.XiSessionDeStage, b.XiRelationStageMaitreDeStage,
                 b.XiRelationStageProfesseur, b.XiDatesStage, b.RequetesEleve, b.RequetesPlaces,
                 b.XiRelationSessionDeStageRessource, b.ParametresAnnee);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuStage", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuStage, b.RequetesStage, b.XiEntreprise, b.XiFonctionEntreprise, b.XiMaitreDeStage,
                 b.XiSessionDeStage, b.XiStage);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuMetier",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuMetier, b.XiMetier); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuDomaineProfessionnel", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuDomaineProfessionnel, b.XiDomaineProfessionnel);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuSiegeSocial", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuSiegeSocial, b.XiSiegeSocial, b.RequetesVisuCoordonnees, b.XiCompagnieAssurance);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuEntreprise", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuEntreprise, b.XiEntreprise, b.RequetesVisuSiegeSocial, b.XiCompagnieAssurance,
                 b.RequetesVisuMetier, b.XiRelationEntrepriseMetier, b.RequetesVisuDomaineProfessionnel,
                 b.RequetesVisuCoordonnees, b.RequetesVisuCivilite);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuMaitreDeStage", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuMaitreDeStage, b.XiMaitreDeStage, b.RequetesVisuEntreprise, b.RequetesVisuCoordonnees,
                 b.RequetesVisuCivilite, b.RequetesVisuAuthentifiantMaitreDeStage);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesClasse", [](TBaseXiVer& b) {
    return Faire(b.RequetesClasse, b.ParametresAnnee, b.XiClasse, b.XiPeriodeNotation,
                 b.XiRelationNiveauPeriodeNotation, b.XiRelationPeriodeNotationClasse, b.RequetesPlaces);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesNiveau", [](TBaseXiVer& b) {
    return Faire(b.RequetesNiveau, b.XiClasse, b.XiGroupe, b.XiNiveau, b.XiRelationCoursRessource, b.RequetesGroupe);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesCoursDeRessource", [](TBaseXiVer& b) {
    return Faire(b.RequetesCoursDeRessource, b.XiRelationCoursRessource, b.XiRelationRessourceEleve,
                 b.XiRelationGroupeComposante, b.XiCours, b.XiMatiere, b.XiAlternance, b.XiSalle, b.XiRelationSalles,
                 b.XiPartieDeClasse, b.ParametresAnnee, b.RequetesPlaces, b.RequetesRessource, b.RequetesCours,
                 b.RequetesAlternance, b.RequetesDomaines);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesAlternance", [](TBaseXiVer& b) {
    return Faire(b.RequetesAlternance, b.XiAlternance, b.XiCalendrier, b.XiCours,
                 b.XiRelationAlternancePeriodeCalendrierCalendrier);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesRessource", [](TBaseXiVer& b) {
    return Faire(b.RequetesRessource, b.XiProfesseur, b.XiGroupe, b.XiClasse, b.XiPartieDeClasse, b.XiSalle,
                 b.XiRelationGroupeComposante, b.XiRelationPartiesDeClasse, b.XiRelationSalles,
                 &b.GetAssocParGenreValeurEtTable(), b.RequetesDomaines);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuCivilite",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuCivilite, b.XiCivilite); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuPays",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuPays, b.XiPays); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuDepartement",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuDepartement, b.XiDepartement); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuVille", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuVille, b.XiVille, b.XiDepartement);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuCoordonnees", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuCoordonnees, b.RequetesCoordonnees, b.RequetesVisuPays, b.RequetesVisuVille);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesStatsUtilisateurInternet", [](TBaseXiVer& b) {
    return Faire(b.RequetesStatsUtilisateurInternet, b.XiStatsUtilisateurInternet, b.ParametresAnnee);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesMessage", [](TBaseXiVer& b) {
    return Faire(b.RequetesMessage, b.XiFichierExterne, static_cast<TXiLettreTypeCP*>(b.XiLettreType),
                 static_cast<TXiLettreEnvoyeeCP*>(b.XiLettreEnvoyee), static_cast<TXiSMSTypeCP*>(b.XiSMSType));
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesCoordonnees", [](TBaseXiVer& b) {
    return Faire(b.RequetesCoordonnees, b.XiCoordonnees, b.XiVille, b.XiPays, b.XiDepartement);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesEtablissement", [](TBaseXiVer& b) {
    return Faire(b.RequetesEtablissement, b.XiEtablissement, b.XiCoordonnees, b.XiVille, b.XiPays, b.XiDepartement,
                 b.RequetesCoordonnees);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesEtablissementBase", [](TBaseXiVer& b) {
    return Faire(b.RequetesEtablissementBase, b.XiEtablissement, b.XiEtablissementBase, b.XiCoordonnees,
                 b.RequetesCoordonnees, b.RequetesEtablissement);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesMatiere", [](TBaseXiVer& b) {
    return Faire(b.RequetesMatiere, b.XiMatiere, b.XiMetaMatiere);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuClasse",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuClasse, b.XiClasse); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuGroupe",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuGroupe, b.XiGroupe); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuCours", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuCours, b.ParametresLibelle, b.ParametresGrille, b.XiCours, b.XiRelationCoursRessource,
                 b.RequetesVisuClasse, b.RequetesVisuGroupe, b.RequetesMatiere);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuService", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuService, b.XiService, b.XiMatiere, b.XiSousMatiere, b.XiClasse, b.XiGroupe);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuDevoir", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuDevoir, b.XiDevoir, b.RequetesVisuService);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesDomaines", [](TBaseXiVer& b) {
    return Faire(b.RequetesDomaines, b.XiCalendrier, b.XiPeriodeCalendrier,
                 b.XiRelationAlternancePeriodeCalendrierCalendrier, b.XiJourFerie, b.ParametresAnnee,
                 b.ParametresGrille, b.ParametresConfiguration);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesCours", [](TBaseXiVer& b) {
    return Faire(b.RequetesCours, b.XiAlternance, b.XiProfesseur, b.XiClasse, b.XiPartieDeClasse, b.XiSalle,
                 b.XiRelationAlternancePeriodeCalendrierCalendrier, b.XiCalendrier, b.XiRelationCoursRessource,
                 b.XiCours, b.XiMatiere, b.ParametresGrille, b.ParametresAnnee, b.RequetesAlternance,
                 b.RequetesDomaines, b.RequetesPlaces);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuCalculMoyenne",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuCalculMoyenne); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesCalculMoyenne", [](TBaseXiVer& b) {
    return Faire(b.RequetesCalculMoyenne, b.ParametresNotation);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesAuthentifiantEleve", [](TBaseXiVer& b) {
    return Faire(b.RequetesAuthentifiantEleve, b.XiAuthentifiant, b.XiEleve);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesAuthentifiantInspecteur", [](TBaseXiVer& b) {
    return Faire(b.RequetesAuthentifiantInspecteur, b.XiAuthentifiant, b.XiInspecteurPedagogique);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesAuthentifiantMaitreDeStage", [](TBaseXiVer& b) {
    return Faire(b.RequetesAuthentifiantMaitreDeStage, b.XiAuthentifiant, b.XiMaitreDeStage);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesAuthentifiantPersonnel", [](TBaseXiVer& b) {
    return Faire(b.RequetesAuthentifiantPersonnel, b.XiAuthentifiant, b.XiPersonnel);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesAuthentifiantProfesseur", [](TBaseXiVer& b) {
    return Faire(b.RequetesAuthentifiantProfesseur, b.XiAuthentifiant, b.XiProfesseur);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesAuthentifiantResponsable", [](TBaseXiVer& b) {
    return Faire(b.RequetesAuthentifiantResponsable, b.XiAuthentifiant, b.XiResponsable);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuAuthentifiant",
                                      [](TBaseXiVer& b) { return Faire(b.RequetesVisuAuthentifiant); });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuAuthentifiantMaitreDeStage", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuAuthentifiantMaitreDeStage, b.RequetesAuthentifiantMaitreDeStage);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesVisuAuthentifiantResponsable", [](TBaseXiVer& b) {
    return Faire(b.RequetesVisuAuthentifiantResponsable, b.RequetesAuthentifiantResponsable);
  });
  TBaseXiVer::DefinirFabriqueRequetes(u"TRequetesPlaces", [](TBaseXiVer& b) {
    return Faire(b.RequetesPlaces, b.XiJourFerie, b.ParametresGrille, b.ParametresAnnee, b.ParametresLibelle);
  });
  TBaseXiVer::DefinirFabriqueRequetesEleve([](const TypeEntreesRequetesEleve& e, TRequetesEleve*& ARequetes) {
    return Faire(ARequetes, static_cast<TRequetesEleve*>(Construire<TRequetesEleveVer>(
                                e.RelationsRessourceEleve, e.RelationsGroupeComposante, e.Classes, e.Eleves,
                                e.PartiesDeClasse, e.Groupes, e.EtablissementsBase, e.RelationsPersonnelRessource,
                                e.ParametresAnnee, e.RequetesPartiesDeClasse)));
  });
  TBaseXiVer::DefinirFabriqueRequetesGroupe([](const TypeEntreesRequetesGroupe& e, TRequetesGroupe*& ARequetes) {
    return Faire(ARequetes, static_cast<TRequetesGroupe*>(Construire<TRequetesGroupeVer>(
                                e.ParametresAnnee, e.Classes, e.Groupes, e.Niveaux, e.PartiesDeClasse,
                                e.RelationsGroupeComposante, e.RelationsPersonnelRessource, e.RequetesEleve)));
  });
  // The login rules the table formats apply to the guardians of older bases.
  GenerationLogins::Definir(
      {[](TBaseXi& ATables, const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre) {
         auto* base = dynamic_cast<TBaseXiVer*>(&ATables);
         if (!base || !base->RequetesAuthentifiantResponsable)
           return GenerationLogins::LoginDejaUtiliseParDefaut(ATables, ALogin, AGenre);
         return base->RequetesAuthentifiantResponsable->LoginDejaUtilise(ALogin, AGenre, 0);
       },
       [](TBaseXi& ATables, const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre) {
         String login;
         if (auto* base = dynamic_cast<TBaseXiVer*>(&ATables); base && base->RequetesAuthentifiantResponsable)
           base->RequetesAuthentifiantResponsable->GenererLogin(ANom, APrenom, AGenre, 0, login);
         return login;
       }});
}

void Finaliser() {
  GenerationLogins::Definir({});
  TBaseXiVer::OublierFabriquesRequetes();
}

}  // namespace ql::FabriquesRequetes
