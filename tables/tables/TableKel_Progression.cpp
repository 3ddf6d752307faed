#include "tables/tables/TableKel_Progression.h"

#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {
using namespace OutilsTables;
using TProg = TypeProgression;

TXiProgression_Base::TXiProgression_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux)
    : FMatieres(AMatieres), FNiveaux(ANiveaux) {
  IndexTitre = DeclarerIndex(false, {u"Titre", u"NumeroNiveau", u"NumeroMatiere"});
  IndexNiveauMatiere = DeclarerIndex(false, {u"NumeroNiveau", u"NumeroMatiere"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiProgression_Base::DeclarerReferences() {
  TXiClientServeur<TProg>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
}

void TXiProgression_Base::ApresChargement() {
  TXiClientServeur<TProg>::ApresChargement();
  if (const Cardinal vide = FMatieres->NumeroMatiereVide()) InterdireValeur(u"NumeroMatiere", vide);
}

std::vector<Cardinal> TXiProgression::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TProg::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiProgression::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveauMatiere, &TProg::NumeroNiveau, ANiveau);
}

std::vector<Cardinal> TXiProgression::ListeParNiveauMatiere(Cardinal ANiveau, Cardinal AMatiere) {
  return ListePar(IndexNiveauMatiere, &TProg::NumeroNiveau, ANiveau, &TProg::NumeroMatiere, AMatiere);
}

}  // namespace ql
