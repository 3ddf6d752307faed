// The competence tables over the light teaching tables (EnseignementEssai.h), wired as the
// school base wires them. Nothing declares its references: a test declares those it checks.
#pragma once

#include "tables/tables/TableKel_AvisChefDEtablissement.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Competence.h"
#include "tables/tables/TableKel_ElementPilierDeCompetence.h"
#include "tables/tables/TableKel_Evaluation.h"
#include "tables/tables/TableKel_EvaluationHistorique.h"
#include "tables/tables/TableKel_InfosBrevetEleve.h"
#include "tables/tables/TableKel_NiveauDAcquisition.h"
#include "tables/tables/TableKel_Palier.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_ProfesseurHistorique.h"
#include "tables/tables/TableKel_RelationClassePilierDeCompetence.h"
#include "tables/tables/TableKel_RelationEleveCompetence.h"
#include "tables/tables/TableKel_RelationEleveElementPilier.h"
#include "tables/tables/TableKel_RelationElevePilierDeCompetence.h"
#include "tables/tables/TableKel_RelationEvaluationEleve.h"
#include "tables/tables/TableKel_RelationEvaluationSousItem.h"
#include "tables/tables/TableKel_RelationPalierPilierDeCompetence.h"
#include "tables/tables/TableKel_SousItem.h"
#include "tests/tables/EnseignementEssai.h"

namespace ql {

struct TCompetencesEssai : TEnseignementEssai {
  TCompetencesEssai() {
    Assoc.Declarer(TypeGenreIndividu::tGI_Personnel, Personnels.get());
    Assoc.Declarer(TypeGenreIndividu::tGI_Professeur, Professeurs.get());
    Assoc.Declarer(TypeGenreIndividu::tGI_ProfesseurHistorique, ProfesseursHistoriques.get());
    Assoc.Declarer(TypeGenreRessource::Professeur, Professeurs.get());
    Assoc.Declarer(TypeGenreRessource::Groupe, Groupes.get());
    Assoc.Declarer(TypeGenreRessource::Classe, Classes.get());
    Assoc.Declarer(TypeGenreEvaluation::tGE_Evaluation, Evaluations.get());
    Assoc.Declarer(TypeGenreEvaluation::tGE_EvaluationHistorique, EvaluationsHistoriques.get());
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             RelationsEleveCompetence.get(), Evaluations.get(), EvaluationsHistoriques.get(),
             RelationsEvaluationSousItem.get()})
      t->SetAssocGenres(&Assoc);
  }
  Cardinal AjouterPalier(const String& ACode, Integer AOrdre) {
    TypePalier p = Paliers->NouvelArticle();
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = AOrdre;
    return Paliers->Creer(p);
  }
  Cardinal AjouterPilier(const String& ACode, Integer AOrdre,
                         TypeOrigineCreationPilier AOrigine = TypeOrigineCreationPilier::OCPIL_Utilisateur) {
    TypePilierDeCompetence p = Piliers->NouvelArticle();
    p.Code = ACode;
    p.Ordre = AOrdre;
    p.OrigineCreation = AOrigine;
    return Piliers->Creer(p);
  }
  Cardinal AjouterElement(Cardinal APilier, Cardinal APalier, Integer AOrdre) {
    TypeElementPilierDeCompetence e = Elements->NouvelArticle();
    e.NumeroPilierDeCompetence = APilier;
    e.NumeroPalier = APalier;
    e.Ordre = AOrdre;
    return Elements->Creer(e);
  }
  Cardinal AjouterCompetence(Cardinal AElement, Integer AOrdre) {
    TypeCompetence c = Competences->NouvelArticle();
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = AOrdre;
    c.IdCompetence = TXiCompetence::NouvelIdCompetence();
    return Competences->Creer(c);
  }
  Cardinal AjouterNiveauDAcquisition(const String& ALibelle, Integer AOrdre) {
    TypeNiveauDAcquisition n = NiveauxDAcquisition->NouvelArticle();
    n.Libelle = ALibelle;
    n.Ordre = AOrdre;
    return NiveauxDAcquisition->Creer(n);
  }
  Cardinal AjouterRelationElevePilier(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService = 0,
                                      Cardinal ANiveau = 0, const String& AObservation = u"") {
    TypeRelationElevePilierDeCompetence r = RelationsElevePilier->NouvelArticle();
    r.NumeroEleve = AEleve;
    r.NumeroPilierDeCompetence = APilier;
    r.NumeroPalier = APalier;
    r.NumeroService = AService;
    r.NumeroNiveauDAcquisition = ANiveau;
    r.Observation = AObservation;
    return RelationsElevePilier->Creer(r);
  }

  Possede<TXiPalier> Paliers = CreerPossede<TXiPalier>();
  Possede<TXiElementPilierDeCompetence> Elements =
      CreerPossede<TXiElementPilierDeCompetence>(Paliers.get(), Piliers.get());
  Possede<TXiCompetence> Competences = CreerPossede<TXiCompetence>(Elements.get());
  Possede<TXiAvisChefDEtablissement> Avis = CreerPossede<TXiAvisChefDEtablissement>();
  Possede<TXiNiveauDAcquisition> NiveauxDAcquisition = CreerPossede<TXiNiveauDAcquisition>();
  Possede<TXiRelationElevePilierDeCompetence> RelationsElevePilier = CreerPossede<TXiRelationElevePilierDeCompetence>(
      Eleves.get(), NiveauxDAcquisition.get(), Paliers.get(), Piliers.get(), Services.get());
  Possede<TXiInfosBrevetEleve> InfosBrevet = CreerPossede<TXiInfosBrevetEleve>(
      Avis.get(), Eleves.get(), NiveauxDAcquisition.get(), Paliers.get(), RelationsElevePilier.get());
  Possede<TXiRelationClassePilierDeCompetence> RelationsClassePilier =
      CreerPossede<TXiRelationClassePilierDeCompetence>(Classes.get(), Paliers.get(), Piliers.get());
  Possede<TXiCivilite> Civilites = CreerPossede<TXiCivilite>();
  Possede<TXiPersonnel> Personnels =
      CreerPossede<TXiPersonnel>(nullptr, nullptr, Civilites.get(), nullptr, nullptr, nullptr, nullptr);
  Possede<TXiProfesseurHistorique> ProfesseursHistoriques = CreerPossede<TXiProfesseurHistorique>(Civilites.get());
  Possede<TXiRelationPalierPilierDeCompetence> RelationsPalierPilier =
      CreerPossede<TXiRelationPalierPilierDeCompetence>(Paliers.get(), Piliers.get());
  Possede<TXiSousItem> SousItems = CreerPossede<TXiSousItem>(Competences.get());
  Possede<TXiRelationEleveCompetence> RelationsEleveCompetence = CreerPossede<TXiRelationEleveCompetence>(
      Competences.get(), Eleves.get(), NiveauxDAcquisition.get(), Personnels.get(), Professeurs.get(),
      ProfesseursHistoriques.get(), RelationsElevePilier.get());
  Possede<TXiRelationEleveElementPilier> RelationsEleveElement = CreerPossede<TXiRelationEleveElementPilier>(
      Elements.get(), Eleves.get(), NiveauxDAcquisition.get(), RelationsElevePilier.get());
  Possede<TXiEvaluation> Evaluations = CreerPossede<TXiEvaluation>(Classes.get(), Groupes.get(), Matieres.get(),
                                                                   Personnels.get(), Professeurs.get(), Services.get());
  Possede<TXiEvaluationHistorique> EvaluationsHistoriques = CreerPossede<TXiEvaluationHistorique>(
      Matieres.get(), Niveaux.get(), Personnels.get(), Professeurs.get(), ProfesseursHistoriques.get());
  Possede<TXiRelationEvaluationSousItem> RelationsEvaluationSousItem = CreerPossede<TXiRelationEvaluationSousItem>(
      Competences.get(), Evaluations.get(), EvaluationsHistoriques.get(), SousItems.get());
  Possede<TXiRelationEvaluationEleve> RelationsEvaluationEleve = CreerPossede<TXiRelationEvaluationEleve>(
      Eleves.get(), NiveauxDAcquisition.get(), RelationsEvaluationSousItem.get());
};

}  // namespace ql
