// The tables object of a school base: the 22 parameter sets, the 323 tables of the catalogue
// (CatalogueTablesEcole.def, which gives their members here) in its order with each one's
// inputs, the association of kinds and tables, the purge of records that nothing references,
// and the places of the query objects, which the query layer fills through a hook. Every layer
// reaches the tables object of the current base through GetBaseCourante.
// Only forward declarations here: this header is included wherever the current base is read.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/tables/BaseXiKel.h"

namespace ql {

// The school tables (database/base/CatalogueTablesEcole.def).
#define QL_TABLE_ECOLE(Nom, ...) class TXi##Nom;
#include "database/base/CatalogueTablesEcole.def"

// The query objects: their classes come with the query layer.
class TRequetesAbsenceEleve;
class TRequetesAbsenceRepas;
class TRequetesAbsenceRessource;
class TRequetesAlternance;
class TRequetesAnnulationsCours;
class TRequetesAuthentifiantEleve;
class TRequetesAuthentifiantInspecteur;
class TRequetesAuthentifiantMaitreDeStage;
class TRequetesAuthentifiantPersonnel;
class TRequetesAuthentifiantProfesseur;
class TRequetesAuthentifiantResponsable;
class TRequetesAutorisation;
class TRequetesBulletin;
class TRequetesCacheOccupation;
class TRequetesCahierDeTexte;
class TRequetesCalculDisponibilite;
class TRequetesCalculMoyenne;
class TRequetesClasse;
class TRequetesCoefficient;
class TRequetesCompetence;
class TRequetesCompetenceEleve;
class TRequetesConseils;
class TRequetesContraintes;
class TRequetesContrat;
class TRequetesCoordonnees;
class TRequetesCours;
class TRequetesCoursDEleve;
class TRequetesCoursDeRessource;
class TRequetesDevoir;
class TRequetesDispense;
class TRequetesDisponibilite;
class TRequetesDomaines;
class TRequetesElementDossier;
class TRequetesEleve;
class TRequetesEmploiDuTempsVD;
class TRequetesEquipePedagogique;
class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesEtiquetteCours;
class TRequetesGAEV;
class TRequetesGroupe;
class TRequetesIndisponibiliteParticipantConseil;
class TRequetesMatiere;
class TRequetesMessage;
class TRequetesModificationRessource;
class TRequetesNiveau;
class TRequetesPartiesDeClasse;
class TRequetesPersonnel;
class TRequetesPhoto;
class TRequetesPlaces;
class TRequetesPrecisionDroit;
class TRequetesPrevisionnels;
class TRequetesPunition;
class TRequetesRegimeEleve;
class TRequetesRelationElevePilierDeCompetence;
class TRequetesRelationMatiereMEF;
class TRequetesRencontres;
class TRequetesRessource;
class TRequetesRetard;
class TRequetesSconet;
class TRequetesServiceGEP;
class TRequetesServiceNotation;
class TRequetesSessionDeStage;
class TRequetesSessionsConseil;
class TRequetesSousItem;
class TRequetesSousItemEleve;
class TRequetesStage;
class TRequetesStatsUtilisateurInternet;
class TRequetesStructuresGEP;
class TRequetesSubstituts;
class TRequetesSuiviAbsenceRetard;
class TRequetesSuppressionArticleQuillary;
class TRequetesVisuAbsenceEleve;
class TRequetesVisuAuthentifiant;
class TRequetesVisuAuthentifiantMaitreDeStage;
class TRequetesVisuAuthentifiantResponsable;
class TRequetesVisuCahierDeTexte;
class TRequetesVisuCalculMoyenne;
class TRequetesVisuCivilite;
class TRequetesVisuClasse;
class TRequetesVisuCommunication;
class TRequetesVisuCompetence;
class TRequetesVisuCoordonnees;
class TRequetesVisuCours;
class TRequetesVisuDepartement;
class TRequetesVisuDevoir;
class TRequetesVisuDomaineProfessionnel;
class TRequetesVisuElementDossier;
class TRequetesVisuEleve;
class TRequetesVisuEleveHistorique;
class TRequetesVisuEntreprise;
class TRequetesVisuEtablissement;
class TRequetesVisuEtablissementBase;
class TRequetesVisuEtiquetteCours;
class TRequetesVisuEvaluation;
class TRequetesVisuFamille;
class TRequetesVisuGroupe;
class TRequetesVisuGroupeGEP;
class TRequetesVisuInfosBrevetEleve;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuJour;
class TRequetesVisuLienParente;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuMetier;
class TRequetesVisuOption;
class TRequetesVisuPays;
class TRequetesVisuPersonnel;
class TRequetesVisuPlaces;
class TRequetesVisuPrecisionDroit;
class TRequetesVisuProfesseur;
class TRequetesVisuProfesseurHistorique;
class TRequetesVisuProfession;
class TRequetesVisuProfils;
class TRequetesVisuPublicationSurInternet;
class TRequetesVisuPunition;
class TRequetesVisuRegimes;
class TRequetesVisuRelationEleveResponsable;
class TRequetesVisuResponsable;
class TRequetesVisuRessource;
class TRequetesVisuRetard;
class TRequetesVisuSanction;
class TRequetesVisuService;
class TRequetesVisuServiceNotation;
class TRequetesVisuSiegeSocial;
class TRequetesVisuSituation;
class TRequetesVisuStage;
class TRequetesVisuVille;

struct TypeValeursInitialesGrille;
enum class TypeGenreArticleDispo : Byte;
enum class TypeGenreConvocationConseil : Byte;
enum class TypeGenreFamille : Byte;
enum class TypeGenreRencontre : Byte;
enum class TypeGenreRessource : Byte;
enum class TypeGenreRessourceEx : Byte;
enum class TypeParticipantConseil : Byte;

// One place in the order of the query objects: the class, its unit and what its constructor
// takes, in the constructor's order. An input is a table without its "TXi" prefix, a parameter
// set or query object by class, or what the base itself gives: "NumeroBase",
// "AssocParGenreValeurEtTable", "ListeTables", and the two collections of the edition's
// parameter set, "CompteursIdentBaseDOrigine" and "ListesArticlesSupprimes".
struct TypeEmplacementRequetes {
  const char16_t* Classe;
  const char16_t* Unite;
  std::vector<const char16_t*> Entrees;
};

// The ten inputs of the pupil queries, in their constructor's order.
struct TypeEntreesRequetesEleve {
  TXiRelationRessourceEleve* RelationsRessourceEleve;
  TXiRelationGroupeComposante* RelationsGroupeComposante;
  TXiClasse* Classes;
  TXiEleve* Eleves;
  TXiPartieDeClasse* PartiesDeClasse;
  TXiGroupe* Groupes;
  TXiEtablissementBase* EtablissementsBase;
  TXiRelationPersonnelRessource* RelationsPersonnelRessource;
  TParametresAnnee* ParametresAnnee;
  TRequetesPartiesDeClasse* RequetesPartiesDeClasse;
};

// The eight inputs of the group queries, in their constructor's order.
struct TypeEntreesRequetesGroupe {
  TParametresAnnee* ParametresAnnee;
  TXiClasse* Classes;
  TXiGroupe* Groupes;
  TXiNiveau* Niveaux;
  TXiPartieDeClasse* PartiesDeClasse;
  TXiRelationGroupeComposante* RelationsGroupeComposante;
  TXiRelationPersonnelRessource* RelationsPersonnelRessource;
  TRequetesEleve* RequetesEleve;
};

class TBaseXiVer : public TBaseXiKel {
  QL_CLASS(TBaseXiVer, TBaseXiKel)

 public:
  using TBaseXiKel::TBaseXiKel;

  // The 22 sets in the base's order (each registered at once).
  void CreerParametres() override;
  // The 323 tables in the catalogue's order, each registered at once; every table's inputs are
  // made before it.
  void CreerTables() override;
  void AssocierGenresEtTables() override;
  // Each place of EmplacementsRequetes in order, through the installed makers; the pupil and
  // group queries at their places through CreerRequetesEleve and CreerRequetesGroupe.
  void CreerRequetes() override;
  // The 45 display queries of EmplacementsRequetesVisu, then the edition's 10.
  void CreerRequetesVisu() override;
  // Contact details, logins, teacher and class constraints, course contents, work to do.
  std::vector<TClass> ClassesAPurger() override;
  // The inherited purge, then every medical file no pupil points to, with its links to medical
  // information first.
  void Purger() override;
  // The sets' defaults with the default grid definition.
  void Reinitialiser() override;
  // Every set back to its defaults, the grid from `grille`, the sites for its places per day.
  void InitialiserParametres(const TypeValeursInitialesGrille& grille);

  // Made by the installed maker of "TRequetesEleveVer" / "TRequetesGroupeVer", registered and
  // returned; nil without a maker.
  virtual TRequetesEleve* CreerRequetesEleve(TXiRelationRessourceEleve* relationsRessourceEleve,
                                             TXiRelationGroupeComposante* relationsGroupeComposante,
                                             TXiClasse* classes, TXiEleve* eleves,
                                             TXiPartieDeClasse* partiesDeClasse, TXiGroupe* groupes,
                                             TXiEtablissementBase* etablissementsBase,
                                             TXiRelationPersonnelRessource* relationsPersonnelRessource,
                                             TParametresAnnee* parametresAnnee,
                                             TRequetesPartiesDeClasse* requetesPartiesDeClasse);
  virtual TRequetesGroupe* CreerRequetesGroupe(TParametresAnnee* parametresAnnee, TXiClasse* classes,
                                               TXiGroupe* groupes, TXiNiveau* niveaux,
                                               TXiPartieDeClasse* partiesDeClasse,
                                               TXiRelationGroupeComposante* relationsGroupeComposante,
                                               TXiRelationPersonnelRessource* relationsPersonnelRessource,
                                               TRequetesEleve* requetesEleve);

  // The table of a kind, nil for a value no table stands for.
  TXiClientServeur_* GetTableDeGenreRessource(TypeGenreRessource genre) const;
  TXiClientServeur_* GetTableDeGenreArticleDispo(TypeGenreArticleDispo genre) const;
  TXiClientServeur_* GetTableDeGenreRessourceEx(TypeGenreRessourceEx genre) const;
  TXiClientServeur_* GetTableDeGenreFamille(TypeGenreFamille genre) const;
  TXiClientServeur_* GetTableDeParticipantConseil(TypeParticipantConseil genre) const;
  TXiClientServeur_* GetTableDeGenreConvocationConseil(TypeGenreConvocationConseil genre) const;
  TXiClientServeur_* GetTableDeGenreRencontre(TypeGenreRencontre genre) const;

  // The query layer's hook: the maker of one query class makes it from the base's members (the
  // inputs of its place), keeps it in its member and returns it; the base registers it. The
  // pupil and group makers take their inputs as given and put the typed object in `requetes`.
  using TFabriqueRequetes = std::function<TRequetesXi*(TBaseXiVer& base)>;
  using TFabriqueRequetesEleve =
      std::function<TRequetesXi*(const TypeEntreesRequetesEleve& entrees, TRequetesEleve*& requetes)>;
  using TFabriqueRequetesGroupe =
      std::function<TRequetesXi*(const TypeEntreesRequetesGroupe& entrees, TRequetesGroupe*& requetes)>;
  // An empty maker removes the class's.
  static void DefinirFabriqueRequetes(const String& classe, TFabriqueRequetes fabrique);
  static void DefinirFabriqueRequetesEleve(TFabriqueRequetesEleve fabrique);
  static void DefinirFabriqueRequetesGroupe(TFabriqueRequetesGroupe fabrique);
  static void OublierFabriquesRequetes();

  // The places, in creation order: 72 computation queries (the pupil and group queries among
  // them), 45 display queries, the edition's 10 display queries.
  static const std::vector<TypeEmplacementRequetes>& EmplacementsRequetes();
  static const std::vector<TypeEmplacementRequetes>& EmplacementsRequetesVisu();
  static const std::vector<TypeEmplacementRequetes>& EmplacementsRequetesVisuVer();

  // The tables, in the catalogue's order: XiActeMedical, ..., one member Xi<Nom> of class
  // TXi<Nom> per line of database/base/CatalogueTablesEcole.def.
#define QL_TABLE_ECOLE(Nom, ...) TXi##Nom* Xi##Nom = nullptr;
#include "database/base/CatalogueTablesEcole.def"

  // The computation queries, in creation order.
  TRequetesAlternance* RequetesAlternance = nullptr;
  TRequetesAuthentifiantEleve* RequetesAuthentifiantEleve = nullptr;
  TRequetesAuthentifiantInspecteur* RequetesAuthentifiantInspecteur = nullptr;
  TRequetesAuthentifiantMaitreDeStage* RequetesAuthentifiantMaitreDeStage = nullptr;
  TRequetesAuthentifiantPersonnel* RequetesAuthentifiantPersonnel = nullptr;
  TRequetesAuthentifiantProfesseur* RequetesAuthentifiantProfesseur = nullptr;
  TRequetesAuthentifiantResponsable* RequetesAuthentifiantResponsable = nullptr;
  TRequetesBulletin* RequetesBulletin = nullptr;
  TRequetesCalculMoyenne* RequetesCalculMoyenne = nullptr;
  TRequetesCoefficient* RequetesCoefficient = nullptr;
  TRequetesContraintes* RequetesContraintes = nullptr;
  TRequetesContrat* RequetesContrat = nullptr;
  TRequetesCoordonnees* RequetesCoordonnees = nullptr;
  TRequetesDevoir* RequetesDevoir = nullptr;
  TRequetesDomaines* RequetesDomaines = nullptr;
  TRequetesDisponibilite* RequetesDisponibilite = nullptr;
  TRequetesEtablissement* RequetesEtablissement = nullptr;
  TRequetesEtablissementBase* RequetesEtablissementBase = nullptr;
  TRequetesIndisponibiliteParticipantConseil* RequetesIndisponibiliteParticipantConseil = nullptr;
  TRequetesMatiere* RequetesMatiere = nullptr;
  TRequetesMessage* RequetesMessage = nullptr;
  TRequetesPhoto* RequetesPhoto = nullptr;
  TRequetesPlaces* RequetesPlaces = nullptr;
  TRequetesClasse* RequetesClasse = nullptr;
  TRequetesCours* RequetesCours = nullptr;
  TRequetesElementDossier* RequetesElementDossier = nullptr;
  TRequetesPrecisionDroit* RequetesPrecisionDroit = nullptr;
  TRequetesPrevisionnels* RequetesPrevisionnels = nullptr;
  TRequetesRelationElevePilierDeCompetence* RequetesRelationElevePilierDeCompetence = nullptr;
  TRequetesRelationMatiereMEF* RequetesRelationMatiereMEF = nullptr;
  TRequetesRencontres* RequetesRencontres = nullptr;
  TRequetesRessource* RequetesRessource = nullptr;
  TRequetesAbsenceRessource* RequetesAbsenceRessource = nullptr;
  TRequetesCacheOccupation* RequetesCacheOccupation = nullptr;
  TRequetesCoursDeRessource* RequetesCoursDeRessource = nullptr;
  TRequetesAnnulationsCours* RequetesAnnulationsCours = nullptr;
  TRequetesModificationRessource* RequetesModificationRessource = nullptr;
  TRequetesPartiesDeClasse* RequetesPartiesDeClasse = nullptr;
  TRequetesEleve* RequetesEleve = nullptr;
  TRequetesEquipePedagogique* RequetesEquipePedagogique = nullptr;
  TRequetesAutorisation* RequetesAutorisation = nullptr;
  TRequetesGroupe* RequetesGroupe = nullptr;
  TRequetesGAEV* RequetesGAEV = nullptr;
  TRequetesNiveau* RequetesNiveau = nullptr;
  TRequetesPersonnel* RequetesPersonnel = nullptr;
  TRequetesRegimeEleve* RequetesRegimeEleve = nullptr;
  TRequetesAbsenceRepas* RequetesAbsenceRepas = nullptr;
  TRequetesRetard* RequetesRetard = nullptr;
  TRequetesSconet* RequetesSconet = nullptr;
  TRequetesServiceGEP* RequetesServiceGEP = nullptr;
  TRequetesServiceNotation* RequetesServiceNotation = nullptr;
  TRequetesCompetence* RequetesCompetence = nullptr;
  TRequetesCompetenceEleve* RequetesCompetenceEleve = nullptr;
  TRequetesSessionDeStage* RequetesSessionDeStage = nullptr;
  TRequetesSessionsConseil* RequetesSessionsConseil = nullptr;
  TRequetesConseils* RequetesConseils = nullptr;
  TRequetesSousItem* RequetesSousItem = nullptr;
  TRequetesSousItemEleve* RequetesSousItemEleve = nullptr;
  TRequetesStage* RequetesStage = nullptr;
  TRequetesStatsUtilisateurInternet* RequetesStatsUtilisateurInternet = nullptr;
  TRequetesStructuresGEP* RequetesStructuresGEP = nullptr;
  TRequetesSubstituts* RequetesSubstituts = nullptr;
  TRequetesCahierDeTexte* RequetesCahierDeTexte = nullptr;
  TRequetesCalculDisponibilite* RequetesCalculDisponibilite = nullptr;
  TRequetesCoursDEleve* RequetesCoursDEleve = nullptr;
  TRequetesDispense* RequetesDispense = nullptr;
  TRequetesAbsenceEleve* RequetesAbsenceEleve = nullptr;
  TRequetesEmploiDuTempsVD* RequetesEmploiDuTempsVD = nullptr;
  TRequetesEtiquetteCours* RequetesEtiquetteCours = nullptr;
  TRequetesPunition* RequetesPunition = nullptr;
  TRequetesSuiviAbsenceRetard* RequetesSuiviAbsenceRetard = nullptr;
  TRequetesSuppressionArticleQuillary* RequetesSuppressionArticleQuillary = nullptr;

  // The display queries, in creation order.
  TRequetesVisuAbsenceEleve* RequetesVisuAbsenceEleve = nullptr;
  TRequetesVisuAuthentifiant* RequetesVisuAuthentifiant = nullptr;
  TRequetesVisuAuthentifiantMaitreDeStage* RequetesVisuAuthentifiantMaitreDeStage = nullptr;
  TRequetesVisuAuthentifiantResponsable* RequetesVisuAuthentifiantResponsable = nullptr;
  TRequetesVisuCivilite* RequetesVisuCivilite = nullptr;
  TRequetesVisuDepartement* RequetesVisuDepartement = nullptr;
  TRequetesVisuDomaineProfessionnel* RequetesVisuDomaineProfessionnel = nullptr;
  TRequetesVisuEleveHistorique* RequetesVisuEleveHistorique = nullptr;
  TRequetesVisuEtablissement* RequetesVisuEtablissement = nullptr;
  TRequetesVisuEtablissementBase* RequetesVisuEtablissementBase = nullptr;
  TRequetesVisuFamille* RequetesVisuFamille = nullptr;
  TRequetesVisuGroupeGEP* RequetesVisuGroupeGEP = nullptr;
  TRequetesVisuJour* RequetesVisuJour = nullptr;
  TRequetesVisuLienParente* RequetesVisuLienParente = nullptr;
  TRequetesVisuMetier* RequetesVisuMetier = nullptr;
  TRequetesVisuOption* RequetesVisuOption = nullptr;
  TRequetesVisuPays* RequetesVisuPays = nullptr;
  TRequetesVisuPlaces* RequetesVisuPlaces = nullptr;
  TRequetesVisuProfesseurHistorique* RequetesVisuProfesseurHistorique = nullptr;
  TRequetesVisuProfession* RequetesVisuProfession = nullptr;
  TRequetesVisuProfils* RequetesVisuProfils = nullptr;
  TRequetesVisuPublicationSurInternet* RequetesVisuPublicationSurInternet = nullptr;
  TRequetesVisuRegimes* RequetesVisuRegimes = nullptr;
  TRequetesVisuRelationEleveResponsable* RequetesVisuRelationEleveResponsable = nullptr;
  TRequetesVisuRetard* RequetesVisuRetard = nullptr;
  TRequetesVisuService* RequetesVisuService = nullptr;
  TRequetesVisuSituation* RequetesVisuSituation = nullptr;
  TRequetesVisuStage* RequetesVisuStage = nullptr;
  TRequetesVisuVille* RequetesVisuVille = nullptr;
  TRequetesVisuCoordonnees* RequetesVisuCoordonnees = nullptr;
  TRequetesVisuEleve* RequetesVisuEleve = nullptr;
  TRequetesVisuInspecteurPedagogique* RequetesVisuInspecteurPedagogique = nullptr;
  TRequetesVisuPersonnel* RequetesVisuPersonnel = nullptr;
  TRequetesVisuCommunication* RequetesVisuCommunication = nullptr;
  TRequetesVisuProfesseur* RequetesVisuProfesseur = nullptr;
  TRequetesVisuEtiquetteCours* RequetesVisuEtiquetteCours = nullptr;
  TRequetesVisuPrecisionDroit* RequetesVisuPrecisionDroit = nullptr;
  TRequetesVisuPunition* RequetesVisuPunition = nullptr;
  TRequetesVisuResponsable* RequetesVisuResponsable = nullptr;
  TRequetesVisuRessource* RequetesVisuRessource = nullptr;
  TRequetesVisuSanction* RequetesVisuSanction = nullptr;
  TRequetesVisuElementDossier* RequetesVisuElementDossier = nullptr;
  TRequetesVisuSiegeSocial* RequetesVisuSiegeSocial = nullptr;
  TRequetesVisuEntreprise* RequetesVisuEntreprise = nullptr;
  TRequetesVisuMaitreDeStage* RequetesVisuMaitreDeStage = nullptr;

  // The edition's display queries, in creation order.
  TRequetesVisuClasse* RequetesVisuClasse = nullptr;
  TRequetesVisuGroupe* RequetesVisuGroupe = nullptr;
  TRequetesVisuDevoir* RequetesVisuDevoir = nullptr;
  TRequetesVisuServiceNotation* RequetesVisuServiceNotation = nullptr;
  TRequetesVisuCompetence* RequetesVisuCompetence = nullptr;
  TRequetesVisuEvaluation* RequetesVisuEvaluation = nullptr;
  TRequetesVisuCahierDeTexte* RequetesVisuCahierDeTexte = nullptr;
  TRequetesVisuCours* RequetesVisuCours = nullptr;
  TRequetesVisuCalculMoyenne* RequetesVisuCalculMoyenne = nullptr;
  TRequetesVisuInfosBrevetEleve* RequetesVisuInfosBrevetEleve = nullptr;

 private:
  void CreerRequetesDe(const std::vector<TypeEmplacementRequetes>& emplacements);
};

namespace BaseXiVer {
// Room for four open bases, numbers 0 to 3.
constexpr Integer NombreBasesOuvertes = 4;
// The tables objects of the open bases by number, kept by TMajGlobalesTablesXiVerdane (nil where
// no school base is open).
std::span<TBaseXi*, NombreBasesOuvertes> BasesOuvertes();
}  // namespace BaseXiVer

// The tables object of the current base; nil when no base is open under the current number.
TBaseXiVer* GetBaseCourante();
// The tables object of base number `numero`; nil when none is open there or outside 0 to 3.
TBaseXiVer* GetBaseDIndice(Integer numero);

}  // namespace ql
