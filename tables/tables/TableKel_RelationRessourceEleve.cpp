#include "tables/tables/TableKel_RelationRessourceEleve.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRRE = TypeRelationRessourceEleve;

TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base(TXiClasse* AClasses, TXiEleve* AEleves,
                                                               TXiGroupe* AGroupes, TXiPartieDeClasse* AParties)
    : FClasses(AClasses), FEleves(AEleves), FGroupes(AGroupes), FParties(AParties) {
  IndexRessourceEleveFin = DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource", u"NumeroEleve", u"DateFin"});
  IndexEleveRessourceFin = DeclarerIndex(false, {u"NumeroEleve", u"GenreRessource", u"NumeroRessource", u"DateFin"});
  IndexGenreEleve = DeclarerIndex(false, {u"GenreRessource", u"NumeroEleve"});
  IndexRessourceFinEleve = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"DateFin", u"NumeroEleve"});
  IndexEleveFinRessource = DeclarerIndex(false, {u"NumeroEleve", u"GenreRessource", u"DateFin", u"NumeroRessource"});
}

void TXiRelationRessourceEleve_Base::DeclarerReferences() {
  TXiClientServeur<TRRE>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, false, u"GenreRessource", u"NumeroRessource");
}

Cardinal TXiRelationRessourceEleve_Base::ChercherParGenreRessourceRessourceEleveDateFin(TypeGenreRessource AGenre,
                                                                                        Cardinal ARessource,
                                                                                        Cardinal AEleve,
                                                                                        TDateTime ADateFin) {
  return ChercherPar(IndexRessourceEleveFin, &TRRE::GenreRessource, AGenre, &TRRE::NumeroRessource, ARessource,
                     &TRRE::NumeroEleve, AEleve, &TRRE::DateFin, ADateFin);
}

void TXiRelationRessourceEleve::InitialiserArticle(TRRE& AContenu) {
  TXiRelationRessourceEleve_Base::InitialiserArticle(AContenu);
  AContenu.GenreRessource = TypeGenreRessource::Classe;
  AContenu.DateDebut = TDateTime(0);
  AContenu.DateFin = TDateTime(DateSansFin);
}

template <typename F>
void TXiRelationRessourceEleve::ParcourirDepuisDebut(TIndex* AIndex, const TRRE& ACle, TDateTime ADebut,
                                                     TDateTime AFin, F&& AGarder) {
  // The third key field is DateFin: the memberships that ended before the period are skipped.
  TRRE cle = ACle;
  cle.DateFin = ADebut;
  TypeParcoursIndexT<TRRE> parcours;
  AIndex->DebuterParcoursCle(parcours, cle, 3);
  while (AIndex->ParcoursSuivant(parcours)) {
    const TRRE& relation = parcours.FArticle->Contenu;
    if (AIndex->Comparer(&relation, &cle, 2) != 0) break;
    if (Chevauche(relation, ADebut, AFin)) AGarder(parcours.FNumero, relation);
  }
}

std::vector<Cardinal> TXiRelationRessourceEleve::ListeParGenreRessourceRessource(Cardinal ARessource,
                                                                                 TypeGenreRessource AGenre) {
  return ListePar(IndexRessourceFinEleve, &TRRE::GenreRessource, AGenre, &TRRE::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiRelationRessourceEleve::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveFinRessource, &TRRE::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRelationRessourceEleve::ListeParEleveGenreRessourceRessource(Cardinal AEleve,
                                                                                      TypeGenreRessource AGenre,
                                                                                      Cardinal ARessource) {
  return ListePar(IndexEleveRessourceFin, &TRRE::NumeroEleve, AEleve, &TRRE::GenreRessource, AGenre,
                  &TRRE::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiRelationRessourceEleve::ListeParGenreRessourceEleve(TypeGenreRessource AGenre,
                                                                             Cardinal AEleve) {
  return ListePar(IndexGenreEleve, &TRRE::GenreRessource, AGenre, &TRRE::NumeroEleve, AEleve);
}

Cardinal TXiRelationRessourceEleve::PremiereRelationParGenreRessourceEleve(TypeGenreRessource AGenre,
                                                                           Cardinal AEleve) {
  return ChercherPar(IndexGenreEleve, &TRRE::GenreRessource, AGenre, &TRRE::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRelationRessourceEleve::SelectionParEleveGenreRessource(Cardinal AEleve,
                                                                                 TypeGenreRessource AGenre,
                                                                                 TDateTime ADebut, TDateTime AFin) {
  std::vector<Cardinal> relations;
  ParcourirDepuisDebut(IndexEleveFinRessource, Cle<TRRE>(&TRRE::NumeroEleve, AEleve, &TRRE::GenreRessource, AGenre),
                       ADebut, AFin, [&](Cardinal ANumero, const TRRE&) { relations.push_back(ANumero); });
  return relations;
}

std::vector<Cardinal> TXiRelationRessourceEleve::ListeParEleveGenreRessourceSurPeriode(TypeGenreRessource AGenre,
                                                                                       Cardinal AEleve,
                                                                                       TDateTime ADebut,
                                                                                       TDateTime AFin) {
  return SelectionPar(
      IndexEleveFinRessource, [&](Cardinal, const TRRE& ARelation) { return Chevauche(ARelation, ADebut, AFin); },
      &TRRE::NumeroEleve, AEleve, &TRRE::GenreRessource, AGenre);
}

TypeEnsembleCardinal TXiRelationRessourceEleve::SelectionParEleveGenreRessourceDateFin(TypeGenreRessource AGenre,
                                                                                       Cardinal AEleve,
                                                                                       TDateTime ADebut,
                                                                                       TDateTime AFin) {
  TypeEnsembleCardinal ressources;
  ParcourirDepuisDebut(IndexEleveFinRessource, Cle<TRRE>(&TRRE::NumeroEleve, AEleve, &TRRE::GenreRessource, AGenre),
                       ADebut, AFin, [&](Cardinal, const TRRE& ARelation) { ressources.Ajouter(ARelation.NumeroRessource); });
  return ressources;
}

TypeEnsembleCardinal TXiRelationRessourceEleve::ElevesDeRessourceSurPeriode(Cardinal ARessource,
                                                                            TypeGenreRessource AGenre,
                                                                            TDateTime ADebut, TDateTime AFin) {
  TypeEnsembleCardinal eleves;
  ParcourirDepuisDebut(IndexRessourceFinEleve,
                       Cle<TRRE>(&TRRE::GenreRessource, AGenre, &TRRE::NumeroRessource, ARessource), ADebut, AFin,
                       [&](Cardinal, const TRRE& ARelation) { eleves.Ajouter(ARelation.NumeroEleve); });
  return eleves;
}

std::vector<Cardinal> TXiRelationRessourceEleve::ListeParGenreRessourceSurPeriode(TypeGenreRessource AGenre,
                                                                                  TDateTime ADebut, TDateTime AFin) {
  return SelectionPar(
      IndexRessourceFinEleve, [&](Cardinal, const TRRE& ARelation) { return Chevauche(ARelation, ADebut, AFin); },
      &TRRE::GenreRessource, AGenre);
}

std::vector<Cardinal> TXiRelationRessourceEleve::ListeParRessourceSurPeriode(TypeGenreRessource AGenre,
                                                                             Cardinal ARessource, TDateTime ADebut,
                                                                             TDateTime AFin) {
  return SelectionPar(
      IndexRessourceFinEleve, [&](Cardinal, const TRRE& ARelation) { return Chevauche(ARelation, ADebut, AFin); },
      &TRRE::GenreRessource, AGenre, &TRRE::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiRelationRessourceEleve::ListeRelationsSurPeriode(Cardinal AEleve, TypeGenreRessource AGenre,
                                                                          Cardinal ARessource, TDateTime ADebut,
                                                                          TDateTime AFin) {
  return SelectionPar(
      IndexEleveRessourceFin, [&](Cardinal, const TRRE& ARelation) { return Chevauche(ARelation, ADebut, AFin); },
      &TRRE::NumeroEleve, AEleve, &TRRE::GenreRessource, AGenre, &TRRE::NumeroRessource, ARessource);
}

Cardinal TXiRelationRessourceEleve::DerniereRelationSurPeriode(Cardinal AEleve, TypeGenreRessource AGenre,
                                                               Cardinal ARessource, TDateTime ADebut, TDateTime AFin) {
  const std::vector<Cardinal> relations = ListeRelationsSurPeriode(AEleve, AGenre, ARessource, ADebut, AFin);
  return relations.empty() ? 0 : relations.back();
}

bool TXiRelationRessourceEleve::ExisteRelationSurPeriode(Cardinal AEleve, TypeGenreRessource AGenre,
                                                         Cardinal ARessource, TDateTime ADebut, TDateTime AFin) {
  const TRRE cle = Cle<TRRE>(&TRRE::NumeroEleve, AEleve, &TRRE::GenreRessource, AGenre, &TRRE::NumeroRessource,
                             ARessource);
  TypeParcoursIndexT<TRRE> parcours;
  IndexEleveRessourceFin->DebuterParcoursCle(parcours, cle, 3);
  while (IndexEleveRessourceFin->ParcoursSuivant(parcours)) {
    const TRRE& relation = parcours.FArticle->Contenu;
    if (IndexEleveRessourceFin->Comparer(&relation, &cle, 3) != 0) break;
    if (Chevauche(relation, ADebut, AFin)) return true;
  }
  return false;
}

std::vector<Cardinal> TXiRelationRessourceEleve::SelectionParGenreRessource(TypeGenreRessource AGenre) {
  return SelectionPar(
      IndexRessourceEleveFin,
      [](Cardinal, const TRRE& ARelation) { return ARelation.DateDebut.Valeur > ARelation.DateFin.Valeur; },
      &TRRE::GenreRessource, AGenre);
}

}  // namespace ql
