// Durations summed per resource and per subject.
#pragma once

#include <memory>
#include <unordered_map>

#include "foundation/values/Duree.h"
#include "foundation/core/TypesUtiles.h"

namespace ql {

// Resource number -> owned map of subject number -> total duration. Removing a resource frees
// its subjects' map.
using TDicMatiereDuree = std::unordered_map<Cardinal, TypeDuree>;
using TDicRessourceMatiereDuree = std::unordered_map<Cardinal, std::unique_ptr<TDicMatiereDuree>>;

class TListeMatiereDureeParRessource : public TObject {
  QL_CLASS(TListeMatiereDureeParRessource, TObject)

 public:
  // Adds the duration to the subject's total of the resource.
  void AjouterUneMatiereAUneRessource(Cardinal ANumeroRessource, Cardinal ANumeroMatiere,
                                      const TypeDuree& ADuree);
  void Vider();

  // Numbers in the maps' enumeration order, which is not fixed.
  TCardinalDynArray NumerosRessource() const;
  TCardinalDynArray NumerosMatieresDeRessource(Cardinal ANumeroRessource) const;
  // The zero duration when absent.
  TypeDuree DureePourLaRessourceEtLaMatiere(Cardinal ANumeroRessource,
                                            Cardinal ANumeroMatiere) const;
  TypeDuree DureePourLaRessource(Cardinal ANumeroRessource) const;
  // The subject of strictly greatest total; 0 when no total is above zero. Ties go to the
  // subject met first in the map's order.
  Cardinal MatiereMaxDureeDeRessource(Cardinal ANumeroRessource) const;

 private:
  const TDicMatiereDuree* Matieres(Cardinal ANumeroRessource) const;

  TDicRessourceMatiereDuree FListeRessources;
};

}  // namespace ql
