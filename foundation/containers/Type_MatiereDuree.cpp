#include "foundation/containers/Type_MatiereDuree.h"

namespace ql {

void TListeMatiereDureeParRessource::AjouterUneMatiereAUneRessource(Cardinal ANumeroRessource,
                                                                    Cardinal ANumeroMatiere,
                                                                    const TypeDuree& ADuree) {
  auto& matieres = FListeRessources[ANumeroRessource];
  if (!matieres) matieres = std::make_unique<TDicMatiereDuree>();
  const auto [it, ajoute] = matieres->try_emplace(ANumeroMatiere, ADuree);
  if (!ajoute) it->second += ADuree;
}

void TListeMatiereDureeParRessource::Vider() { FListeRessources.clear(); }

TCardinalDynArray TListeMatiereDureeParRessource::NumerosRessource() const {
  TCardinalDynArray r(Integer(FListeRessources.size()));
  Integer i = 0;
  for (const auto& [numero, matieres] : FListeRessources) r[i++] = numero;
  return r;
}

TCardinalDynArray TListeMatiereDureeParRessource::NumerosMatieresDeRessource(
    Cardinal ANumeroRessource) const {
  const TDicMatiereDuree* matieres = Matieres(ANumeroRessource);
  if (!matieres) return {};
  TCardinalDynArray r(Integer(matieres->size()));
  Integer i = 0;
  for (const auto& [numero, duree] : *matieres) r[i++] = numero;
  return r;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessourceEtLaMatiere(
    Cardinal ANumeroRessource, Cardinal ANumeroMatiere) const {
  if (const TDicMatiereDuree* matieres = Matieres(ANumeroRessource)) {
    const auto it = matieres->find(ANumeroMatiere);
    if (it != matieres->end()) return it->second;
  }
  return DureeZero;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessource(Cardinal ANumeroRessource) const {
  TypeDuree total = DureeZero;
  if (const TDicMatiereDuree* matieres = Matieres(ANumeroRessource))
    for (const auto& [numero, duree] : *matieres) total += duree;
  return total;
}

Cardinal TListeMatiereDureeParRessource::MatiereMaxDureeDeRessource(
    Cardinal ANumeroRessource) const {
  Cardinal meilleure = 0;
  TypeDuree maximum = DureeZero;
  if (const TDicMatiereDuree* matieres = Matieres(ANumeroRessource))
    for (const auto& [numero, duree] : *matieres)
      if (duree > maximum) {
        meilleure = numero;
        maximum = duree;
      }
  return meilleure;
}

const TDicMatiereDuree* TListeMatiereDureeParRessource::Matieres(Cardinal ANumeroRessource) const {
  const auto it = FListeRessources.find(ANumeroRessource);
  return it == FListeRessources.end() ? nullptr : it->second.get();
}

}  // namespace ql
