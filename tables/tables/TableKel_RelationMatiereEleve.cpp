#include "tables/tables/TableKel_RelationMatiereEleve.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Matiere.h"

namespace ql {
using namespace OutilsTables;
using TRME = TypeRelationMatiereEleve;

TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres)
    : FEleves(AEleves), FMatieres(AMatieres) {
  IndexAnneeEleveMatiere = DeclarerIndex(true, {u"GenreAnnee", u"NumeroEleve", u"NumeroMatiere"});
  IndexAnneeEleveOrdre = DeclarerIndex(true, {u"GenreAnnee", u"NumeroEleve", u"Ordre"});
  IndexAnneeMatiereEleve = DeclarerIndex(false, {u"GenreAnnee", u"NumeroMatiere", u"NumeroEleve"});
  IndexMatiereAnneeEleveOrdre = DeclarerIndex(false, {u"NumeroMatiere", u"GenreAnnee", u"NumeroEleve", u"Ordre"});
  IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
}

void TXiRelationMatiereEleve_Base::DeclarerReferences() {
  TXiClientServeur<TRME>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
}

void TXiRelationMatiereEleve_Base::ApresChargement() {
  TXiClientServeur<TRME>::ApresChargement();
  if (const Cardinal vide = FMatieres->NumeroMatiereVide()) InterdireValeur(u"NumeroMatiere", vide);
}

std::vector<Cardinal> TXiRelationMatiereEleve_Base::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleve, &TRME::NumeroEleve, AEleve);
}

Cardinal TXiRelationMatiereEleve::ChercherParGenreAnneeEleveMatiere(TypeGenreAnnee AGenreAnnee, Cardinal AEleve,
                                                                    Cardinal AMatiere) {
  return ChercherPar(IndexAnneeEleveMatiere, &TRME::GenreAnnee, AGenreAnnee, &TRME::NumeroEleve, AEleve,
                     &TRME::NumeroMatiere, AMatiere);
}

Cardinal TXiRelationMatiereEleve::ChercherParGenreAnneeEleveOrdre(TypeGenreAnnee AGenreAnnee, Cardinal AEleve,
                                                                  Cardinal AOrdre) {
  return ChercherPar(IndexAnneeEleveOrdre, &TRME::GenreAnnee, AGenreAnnee, &TRME::NumeroEleve, AEleve, &TRME::Ordre,
                     AOrdre);
}

std::vector<Cardinal> TXiRelationMatiereEleve::SelectionParGenreAnneeEleveOrdre(Cardinal AEleve,
                                                                                TypeGenreAnnee AGenreAnnee,
                                                                                Cardinal AOrdreMin) {
  // The walk starts at (year, pupil, lowest rank) and ends with the pupil's year.
  std::vector<Cardinal> numeros;
  const TRME cle = Cle<TRME>(&TRME::GenreAnnee, AGenreAnnee, &TRME::NumeroEleve, AEleve, &TRME::Ordre, AOrdreMin);
  TypeParcoursIndexT<TRME> parcours;
  IndexAnneeEleveOrdre->DebuterParcoursCle(parcours, cle, 3);
  while (IndexAnneeEleveOrdre->ParcoursSuivant(parcours)) {
    const TRME& r = parcours.FArticle->Contenu;
    if (r.NumeroEleve != AEleve || r.GenreAnnee != AGenreAnnee || r.Ordre < AOrdreMin) break;
    numeros.push_back(parcours.FNumero);
  }
  return numeros;
}

std::vector<Cardinal> TXiRelationMatiereEleve::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiereAnneeEleveOrdre, &TRME::NumeroMatiere, AMatiere);
}

}  // namespace ql
