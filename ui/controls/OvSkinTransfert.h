// The two-list transfer control's rules, without a window: the origin set of elements not
// chosen, the destination list of the chosen ones in the user's order, the transfers between
// them (each element asked whether it may change sides, the whole transfer asked too), the moves
// up and down, and which buttons are enabled. Rows are numbered from 1 in each list.
#pragma once

#include <functional>
#include <vector>

#include "foundation/core/EnsembleCardinal.h"

namespace ql {

namespace OvSkinTransfert {

struct TBoutons {
  bool Ajouter = false, Enlever = false, Tous = false, Aucun = false, Haut = false, Bas = false;
  bool operator==(const TBoutons&) const = default;
};

class TTransfertElements {
 public:
  TypeEnsembleCardinal ElementsOrigine;
  std::vector<Cardinal> ElementsDestination;
  TypeEnsembleCardinal SelectionOrigine;      // rows of the origin list
  TypeEnsembleCardinal SelectionDestination;  // rows of the destination list
  bool BtnEnleverAutorise = true;

  std::function<bool(Cardinal AElement)> SurRequetePassage;
  std::function<bool(Cardinal ADemandes, Cardinal AAccordes)> SurRequeteTransfert;
  std::function<void(const std::vector<Cardinal>&)> SurPassageVersDestination, SurPassageVersOrigine;
  std::function<void()> OnListeChange;
  std::function<void(Cardinal ANouvelElementInf, Cardinal ANouvelElementSup)> OnClicUp, OnClicDown;

  void Vider();
  // Appended to the destination (once) or added to the origin set; true when added.
  bool AjouterElement(Cardinal AElement, bool ADestination);
  // The selected rows (every row with ATout) to the other side.
  void TransfererVersDestination(bool ATout);
  void TransfererVersOrigine(bool ATout);
  // The one selected destination row swaps places with its neighbour.
  void Monter();
  void Descendre();
  TBoutons Boutons() const;

 private:
  bool Accepte(Cardinal AElement) const { return !SurRequetePassage || SurRequetePassage(AElement); }
};

}  // namespace OvSkinTransfert

}  // namespace ql
