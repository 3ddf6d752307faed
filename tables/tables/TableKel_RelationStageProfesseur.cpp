#include "tables/tables/TableKel_RelationStageProfesseur.h"

#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Stage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRSP = TypeRelationStageProfesseur;

TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base(TXiProfesseur* AProfesseurs, TXiStage* AStages)
    : FProfesseurs(AProfesseurs), FStages(AStages) {
  IndexStageProfesseur = DeclarerIndex(true, {u"NumeroStage", u"NumeroProfesseur"});
  IndexStageOrdre = DeclarerIndex(false, {u"NumeroStage", u"OrdreHierarchique"});
  IndexProfesseurStage = DeclarerIndex(false, {u"NumeroProfesseur", u"NumeroStage"});
}

void TXiRelationStageProfesseur_Base::DeclarerReferences() {
  TXiClientServeur<TRSP>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReference(u"NumeroStage", FStages, false);
}

Cardinal TXiRelationStageProfesseur_Base::ChercherParStageProfesseur(Cardinal AStage, Cardinal AProfesseur) {
  return ChercherPar(IndexStageProfesseur, &TRSP::NumeroStage, AStage, &TRSP::NumeroProfesseur, AProfesseur);
}

bool TXiRelationStageProfesseur_Base::EstProfesseurDuStage(Cardinal AStage, Cardinal AProfesseur) {
  return ChercherParStageProfesseur(AStage, AProfesseur) != 0;
}

String TXiRelationStageProfesseur_Base::AppreciationDeStageEtProfesseur(Cardinal AStage, Cardinal AProfesseur) {
  return Champ(*this, ChercherParStageProfesseur(AStage, AProfesseur), &TRSP::Appreciation);
}

std::vector<Cardinal> TXiRelationStageProfesseur_Base::ListeParStage(Cardinal AStage) {
  return ListePar(IndexStageOrdre, &TRSP::NumeroStage, AStage);
}

std::vector<Cardinal> TXiRelationStageProfesseur_Base::ArticlesParStageBis(Cardinal AStage) {
  return ChampDesArticles(
      *this, ListePar(IndexStageProfesseur, &TRSP::NumeroStage, AStage), &TRSP::NumeroProfesseur);
}

std::vector<Cardinal> TXiRelationStageProfesseur_Base::ArticlesParStage(Cardinal AStage) {
  return ChampDesArticles(*this, ListeParStage(AStage), &TRSP::NumeroProfesseur);
}

std::vector<Cardinal> TXiRelationStageProfesseur_Base::ArticlesParProfesseur(Cardinal AProfesseur) {
  return ChampDesArticles(
      *this, ListePar(IndexProfesseurStage, &TRSP::NumeroProfesseur, AProfesseur), &TRSP::NumeroStage);
}

std::vector<Cardinal> TXiRelationStageProfesseur::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseurStage, &TRSP::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiRelationStageProfesseur::ListeProfesseursExtraitsAvecStage() {
  std::vector<Cardinal> professeurs;
  for (Cardinal p : FProfesseurs->ListeParEstExtrait())
    if (CompterPar(IndexProfesseurStage, &TRSP::NumeroProfesseur, p) > 0) professeurs.push_back(p);
  return professeurs;
}

std::vector<Cardinal> TXiRelationStageProfesseur::ListeProfesseursAvecStage() {
  std::vector<Cardinal> professeurs;
  for (Cardinal p : FProfesseurs->ListeNumerosArticles())
    if (FProfesseurs->EstProfesseurOrdinaire(p) && CompterPar(IndexProfesseurStage, &TRSP::NumeroProfesseur, p) > 0)
      professeurs.push_back(p);
  return professeurs;
}

Integer TXiRelationStageProfesseur::NombreProfesseursAvecStage() { return Integer(ListeProfesseursAvecStage().size()); }

}  // namespace ql
