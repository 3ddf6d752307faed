#include "tables/tables/TableKel_RelationProgressionProfesseur.h"

#include <algorithm>

#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Progression.h"

namespace ql {
using namespace OutilsTables;
using TRPP = TypeRelationProgressionProfesseur;

TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base(TXiProfesseur* AProfesseurs,
                                                                             TXiProgression* AProgressions)
    : FProfesseurs(AProfesseurs), FProgressions(AProgressions) {
  IndexProgressionProfesseur = DeclarerIndex(true, {u"NumeroProgression", u"NumeroProfesseur"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiRelationProgressionProfesseur_Base::DeclarerReferences() {
  TXiClientServeur<TRPP>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
  DeclarerReference(u"NumeroProgression", FProgressions, false);
}

void TXiRelationProgressionProfesseur_Base::ApresChargement() {
  TXiClientServeur<TRPP>::ApresChargement();
  if (const Cardinal vide = FProfesseurs->NumeroProfesseurVide()) InterdireValeur(u"NumeroProfesseur", vide);
}

std::vector<Cardinal> TXiRelationProgressionProfesseur_Base::ArticlesParProfesseur(Cardinal AProfesseur) {
  std::vector<Cardinal> progressions;
  for (Cardinal n : ListePar(IndexProfesseur, &TRPP::NumeroProfesseur, AProfesseur))
    progressions.push_back(Champ(*this, n, &TRPP::NumeroProgression));
  return progressions;
}

bool TXiRelationProgressionProfesseur_Base::EstProgressionDeProfesseur(Cardinal AProgression, Cardinal AProfesseur) {
  return AProgression != 0 && AProfesseur != 0 &&
         ChercherPar(IndexProgressionProfesseur, &TRPP::NumeroProgression, AProgression, &TRPP::NumeroProfesseur,
                     AProfesseur) != 0;
}

std::vector<Cardinal> TXiRelationProgressionProfesseur_Base::ProgressionsDeProfesseur(Cardinal AProfesseur) {
  std::vector<Cardinal> progressions;
  for (Cardinal p : FProgressions->ListeParTitre())
    if (EstProgressionDeProfesseur(p, AProfesseur)) progressions.push_back(p);
  return progressions;
}

std::vector<Cardinal> TXiRelationProgressionProfesseur_Base::ProgressionsDeProfesseurParNiveauMatiere(
    Cardinal AProfesseur, Cardinal ANiveau, Cardinal AMatiere) {
  const std::vector<Cardinal> niveauMatiere = FProgressions->ListeParNiveauMatiere(ANiveau, AMatiere);
  std::vector<Cardinal> progressions;
  for (Cardinal p : ProgressionsDeProfesseur(AProfesseur))
    if (std::find(niveauMatiere.begin(), niveauMatiere.end(), p) != niveauMatiere.end()) progressions.push_back(p);
  return progressions;
}

std::vector<Cardinal> TXiRelationProgressionProfesseur::ListeParProgression(Cardinal AProgression) {
  return ListePar(IndexProgressionProfesseur, &TRPP::NumeroProgression, AProgression);
}

std::vector<Cardinal> TXiRelationProgressionProfesseur::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TRPP::NumeroProfesseur, AProfesseur);
}

std::vector<Cardinal> TXiRelationProgressionProfesseur::ArticlesParProgression(Cardinal AProgression) {
  std::vector<Cardinal> professeurs;
  for (Cardinal n : ListeParProgression(AProgression)) professeurs.push_back(Champ(*this, n, &TRPP::NumeroProfesseur));
  return professeurs;
}

}  // namespace ql
