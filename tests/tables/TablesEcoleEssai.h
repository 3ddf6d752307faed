// The chain of tables that teachers, subjects, levels and classes are built on, wired as the
// school base wires them, for the tests of those tables and of the tables that refer to them.
// Nothing declares its references: a test declares those it checks.
#pragma once

#include "EtablissementsEssai.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/parameters/ParametresKel_Ressources.h"
#include "tables/tables/TableCP_VeraDud.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_ContraintesClasse.h"
#include "tables/tables/TableKel_ContraintesProfesseur.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_Filiere.h"
#include "tables/tables/TableKel_FonctionProf.h"
#include "tables/tables/TableKel_Grade.h"
#include "tables/tables/TableKel_InspecteurPedagogique.h"
#include "tables/tables/TableKel_MaquetteReleve.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_ModaliteAffectation.h"
#include "tables/tables/TableKel_ModaliteService.h"
#include "tables/tables/TableKel_NatureSupport.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Statut.h"

namespace ql::TablesEcoleEssai {

struct TTablesEcoleEssai : EtablissementsEssai::TEtablissementsEssai {
  TTablesEcoleEssai() {
    Contact->InitialiserParDefaut();
    Ressources->InitialiserParDefaut();
    Previsionnel->InitialiserParDefaut();
    Grille->InitialiserParDefaut();
    Annee->InitialiserParDefaut();
    Notation->InitialiserParDefaut();
  }

  Possede<TParametresRessources> Ressources = CreerPossede<TParametresRessources>();
  Possede<TParametresPrevisionnel> Previsionnel = CreerPossede<TParametresPrevisionnel>();
  Possede<TParametresGrille> Grille = CreerPossede<TParametresGrille>();
  Possede<TParametresAnnee> Annee = CreerPossede<TParametresAnnee>(Grille.get());
  Possede<TParametresNotation> Notation = CreerPossede<TParametresNotation>();
  Possede<TXiCalendrier> Calendriers = CreerPossede<TXiCalendrier>();
  Possede<TXiContraintesClasse> ContraintesClasse = CreerPossede<TXiContraintesClasse>(Grille.get());
  Possede<TXiExamenScolaire> Examens = CreerPossede<TXiExamenScolaire>();
  Possede<TXiFiliere> Filieres = CreerPossede<TXiFiliere>();
  Possede<TXiMaquetteReleve> Maquettes = CreerPossede<TXiMaquetteReleve>(Entetes.get());
  Possede<TXiNiveau> Niveaux = CreerPossede<TXiNiveau>();
  Possede<TXiAuthentifiant> Authentifiants = CreerPossede<TXiAuthentifiant>();
  Possede<TXiAutorisationProfesseur> Autorisations = CreerPossede<TXiAutorisationProfesseur>();
  Possede<TXiCivilite> Civilites = CreerPossede<TXiCivilite>();
  Possede<TXiContraintesProfesseur> ContraintesProfesseur = CreerPossede<TXiContraintesProfesseur>(Grille.get());
  Possede<TXiDiscipline> Disciplines = CreerPossede<TXiDiscipline>(DisciplinesGEP.get());
  Possede<TXiFonctionProf> Fonctions = CreerPossede<TXiFonctionProf>();
  Possede<TXiGrade> Grades = CreerPossede<TXiGrade>();
  Possede<TXiInspecteurPedagogique> Inspecteurs =
      CreerPossede<TXiInspecteurPedagogique>(Authentifiants.get(), Civilites.get(), Coordonnees.get());
  Possede<TXiVeraDud> VeraDud = CreerPossede<TXiVeraDud>();
  Possede<TXiPilierDeCompetence> Piliers = CreerPossede<TXiPilierDeCompetence>();
  Possede<TXiMetaMatiere> Metas = CreerPossede<TXiMetaMatiere>(Piliers.get());
  Possede<TXiMatiere> Matieres = CreerPossede<TXiMatiere>(Previsionnel.get(), Disciplines.get(), Metas.get());
  Possede<TXiModaliteAffectation> ModalitesAffectation = CreerPossede<TXiModaliteAffectation>();
  Possede<TXiModaliteService> ModalitesService = CreerPossede<TXiModaliteService>();
  Possede<TXiNatureSupport> Natures = CreerPossede<TXiNatureSupport>();
  Possede<TXiStatut> Statuts = CreerPossede<TXiStatut>();
  Possede<TXiProfesseur> Professeurs = CreerPossede<TXiProfesseur>(
      Ressources.get(), Authentifiants.get(), Autorisations.get(), Civilites.get(), ContraintesProfesseur.get(),
      Coordonnees.get(), Disciplines.get(), Etablissements.get(), Fonctions.get(), Grades.get(), Inspecteurs.get(),
      VeraDud.get(), Matieres.get(), ModalitesAffectation.get(), ModalitesService.get(), Natures.get(), Statuts.get(),
      Villes.get());
  Possede<TXiClasse> Classes = CreerPossede<TXiClasse>(
      Annee.get(), Grille.get(), Notation.get(), Calendriers.get(), ContraintesClasse.get(), DivisionsGEP.get(),
      EtablissementsBase.get(), Examens.get(), Filieres.get(), Maquettes.get(), Niveaux.get(), Professeurs.get());
};

}  // namespace ql::TablesEcoleEssai
