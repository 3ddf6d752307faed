#include "tables/tables/TableKel_RelationEleveCompetence.h"

#include "tables/tables/TableKel_Competence.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NiveauDAcquisition.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_ProfesseurHistorique.h"
#include "tables/tables/TableKel_RelationElevePilierDeCompetence.h"

namespace ql {
using namespace OutilsTables;
using TRelElComp = TypeRelationEleveCompetence;

TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base(
    TXiCompetence* ACompetences, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux, TXiPersonnel* APersonnels,
    TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques,
    TXiRelationElevePilierDeCompetence* ARelationsPilier)
    : FCompetences(ACompetences),
      FEleves(AEleves),
      FNiveaux(ANiveaux),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques),
      FRelationsPilier(ARelationsPilier) {
  IndexEleveCompetenceRelation =
      DeclarerIndex(true, {u"NumeroEleve", u"NumeroCompetence", u"NumeroRelationElevePilier"});
  IndexCompetenceEleve = DeclarerIndex(false, {u"NumeroCompetence", u"NumeroEleve"});
  IndexRelationEleveCompetence =
      DeclarerIndex(false, {u"NumeroRelationElevePilier", u"NumeroEleve", u"NumeroCompetence"});
  IndexNiveauDAcquisition = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
  IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
}

void TXiRelationEleveCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TRelElComp>::DeclarerReferences();
  DeclarerReference(u"NumeroCompetence", FCompetences, false);
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroNiveauDAcquisition", FNiveaux, true);
  DeclarerReference(u"NumeroRelationElevePilier", FRelationsPilier, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividu>(), false, true, u"GenreIndividu", u"NumeroIndividu");
}

Cardinal TXiRelationEleveCompetence_Base::ChercherRelation(Cardinal AEleve, Cardinal ACompetence,
                                                           Cardinal ARelationPilier) {
  return ChercherPar(IndexEleveCompetenceRelation, &TRelElComp::NumeroEleve, AEleve, &TRelElComp::NumeroCompetence,
                     ACompetence, &TRelElComp::NumeroRelationElevePilier, ARelationPilier);
}

void TXiRelationEleveCompetence::InitialiserArticle(TRelElComp& AContenu) {
  TXiRelationEleveCompetence_Base::InitialiserArticle(AContenu);
  AContenu.Importee = false;
  AContenu.GenreIndividu = TypeGenreIndividu::tGI_Administratif;
  AContenu.NumeroIndividu = 0;
}

std::vector<Cardinal> TXiRelationEleveCompetence::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveCompetenceRelation, &TRelElComp::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRelationEleveCompetence::ListeParCompetence(Cardinal ACompetence) {
  return ListePar(IndexCompetenceEleve, &TRelElComp::NumeroCompetence, ACompetence);
}

std::vector<Cardinal> TXiRelationEleveCompetence::ListeParRelationElevePilier(Cardinal ARelationPilier) {
  return ListePar(IndexRelationEleveCompetence, &TRelElComp::NumeroRelationElevePilier, ARelationPilier);
}

std::vector<Cardinal> TXiRelationEleveCompetence::ListeParNiveauDAcquisition(Cardinal ANiveau) {
  return ListePar(IndexNiveauDAcquisition, &TRelElComp::NumeroNiveauDAcquisition, ANiveau);
}

std::vector<Cardinal> TXiRelationEleveCompetence::ListeParGenreIndividuIndividu(Cardinal AIndividu,
                                                                                TypeGenreIndividu AGenre) {
  return ListePar(IndexIndividu, &TRelElComp::GenreIndividu, AGenre, &TRelElComp::NumeroIndividu, AIndividu);
}

void TXiRelationEleveCompetence::LireIndividu(Cardinal ANumero, TypeGenreIndividu& AGenre, Cardinal& AIndividu) const {
  const TRelElComp* relation = ContenuSiExiste(*this, ANumero);
  AGenre = relation ? relation->GenreIndividu : TypeGenreIndividu{};
  AIndividu = relation ? relation->NumeroIndividu : 0;
}

std::vector<Cardinal> TXiRelationEleveCompetence::ListeDeElevePilierPalierAuNiveau(Cardinal AEleve, Cardinal APilier,
                                                                                   Cardinal APalier, Cardinal AService,
                                                                                   Cardinal ANiveau) {
  std::vector<Cardinal> relations;
  const Cardinal validation = FRelationsPilier->ChercherRelation(AEleve, APilier, APalier, AService);
  if (validation == 0) return relations;
  for (Cardinal competence : FCompetences->ListeCompetencesDePilierEtPalier(APilier, APalier)) {
    const Cardinal n = ChercherRelation(AEleve, competence, validation);
    if (n != 0 && NumeroNiveauDAcquisition(n) == ANiveau) relations.push_back(n);
  }
  return relations;
}

}  // namespace ql
