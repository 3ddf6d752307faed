#include "database/base/BaseXiKelParametres.h"

#include "database/parameters/ParametresKel_AbsenceEleve.h"
#include "database/parameters/ParametresKel_Brevet.h"
#include "database/parameters/ParametresKel_Calculateur.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_DEP.h"
#include "database/parameters/ParametresKel_ExportNotanet.h"
#include "database/parameters/ParametresKel_GEP.h"
#include "database/parameters/ParametresKel_Identite.h"
#include "database/parameters/ParametresKel_Impression.h"
#include "database/parameters/ParametresKel_Libelle.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "database/parameters/ParametresKel_Quillary.h"
#include "database/parameters/ParametresKel_Site.h"
#include "database/parameters/ParametresKel_Statistiques.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Contact.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/parameters/ParametresKel_Ressources.h"

namespace ql::BaseXiKelParametres {

namespace {

// Makes a set, keeps it in its member and registers it at once.
template <typename T, typename... A>
T* Creer(TBaseXiKel& tables, T*& membre, A... entrees) {
  membre = Construire<T>(entrees...);
  tables.AjouterParametres(membre);
  return membre;
}

template <typename T>
void Reinitialiser(T* jeu) {
  if (jeu) jeu->InitialiserParDefaut();
}

void InitialiserParDefaut(TBaseXiKel& tables) {
  InitialiserParametres(tables, TParametresGrille::ValeursInitialesGrille());
}

}  // namespace

void CreerParametres(TBaseXiKel& t) {
  Creer(t, t.ParametresAbsenceEleve);
  Creer(t, t.ParametresBrevet);
  Creer(t, t.ParametresContact);
  Creer(t, t.ParametresDEP);
  Creer(t, t.ParametresExportNotanet);
  Creer(t, t.ParametresGEP);
  TParametresGrille* grille = Creer(t, t.ParametresGrille);
  TParametresAnnee* annee = Creer(t, t.ParametresAnnee, grille);
  Creer(t, t.ParametresCalculateur, grille);
  Creer(t, t.ParametresConfiguration, annee);
  Creer(t, t.ParametresIdentite);
  Creer(t, t.ParametresImpression);
  Creer(t, t.ParametresLibelle, grille);
  Creer(t, t.ParametresMonoposte);
  Creer(t, t.ParametresNotation);
  Creer(t, t.ParametresPrevisionnel);
  Creer(t, t.ParametresQuillary);
  Creer(t, t.ParametresPropriete);
  Creer(t, t.ParametresRessources);
  Creer(t, t.ParametresSite);
  Creer(t, t.ParametresStatistiques);
  Creer(t, t.ParametresTachesAuto);
}

void InitialiserParametres(TBaseXiKel& t, const TypeValeursInitialesGrille& grille) {
  Reinitialiser(t.ParametresAbsenceEleve);
  if (t.ParametresGrille) t.ParametresGrille->InitialiserDepuisValeurs(grille);
  Reinitialiser(t.ParametresAnnee);
  Reinitialiser(t.ParametresBrevet);
  Reinitialiser(t.ParametresCalculateur);
  Reinitialiser(t.ParametresConfiguration);
  Reinitialiser(t.ParametresContact);
  Reinitialiser(t.ParametresDEP);
  Reinitialiser(t.ParametresExportNotanet);
  Reinitialiser(t.ParametresGEP);
  Reinitialiser(t.ParametresIdentite);
  Reinitialiser(t.ParametresImpression);
  Reinitialiser(t.ParametresLibelle);
  Reinitialiser(t.ParametresMonoposte);
  Reinitialiser(t.ParametresNotation);
  Reinitialiser(t.ParametresPrevisionnel);
  Reinitialiser(t.ParametresQuillary);
  Reinitialiser(t.ParametresPropriete);
  Reinitialiser(t.ParametresRessources);
  if (t.ParametresSite) t.ParametresSite->Initialiser(grille.PlacesParSequence * grille.SequencesParJour);
  Reinitialiser(t.ParametresStatistiques);
  Reinitialiser(t.ParametresTachesAuto);
}

void Initialiser() { TBaseXiKel::DefinirParametres(&CreerParametres, &InitialiserParDefaut); }

void Finaliser() { TBaseXiKel::DefinirParametres(nullptr, nullptr); }

}  // namespace ql::BaseXiKelParametres
