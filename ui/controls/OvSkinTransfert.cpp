#include "ui/controls/OvSkinTransfert.h"

#include <algorithm>

namespace ql {

namespace OvSkinTransfert {

namespace {
Cardinal ElementDeRang(const TypeEnsembleCardinal& AEnsemble, Cardinal ARang) {
  return ARang >= 1 && Integer(ARang) <= AEnsemble.Count() ? AEnsemble.GetItem(Integer(ARang) - 1) : 0;
}
}  // namespace

void TTransfertElements::Vider() {
  ElementsOrigine.Vider();
  ElementsDestination.clear();
  SelectionOrigine.Vider();
  SelectionDestination.Vider();
}

bool TTransfertElements::AjouterElement(Cardinal AElement, bool ADestination) {
  if (!ADestination) return ElementsOrigine.Ajouter(AElement);
  if (std::find(ElementsDestination.begin(), ElementsDestination.end(), AElement) != ElementsDestination.end())
    return false;
  ElementsDestination.push_back(AElement);
  return true;
}

void TTransfertElements::TransfererVersDestination(bool ATout) {
  if (ATout && ElementsOrigine.Count() == 0) return;
  std::vector<Cardinal> demandes, acceptes, refuses;
  if (ATout)
    for (Cardinal e : ElementsOrigine) demandes.push_back(e);
  else
    for (Cardinal r : SelectionOrigine)
      if (const Cardinal e = ElementDeRang(ElementsOrigine, r)) demandes.push_back(e);
  for (Cardinal e : demandes) (Accepte(e) ? acceptes : refuses).push_back(e);
  const bool autorise = !SurRequeteTransfert || SurRequeteTransfert(Cardinal(demandes.size()), Cardinal(acceptes.size()));
  if (autorise) {
    SelectionDestination.Vider();
    std::sort(acceptes.begin(), acceptes.end());
    for (Cardinal e : acceptes) {
      ElementsOrigine.Supprimer(e);
      ElementsDestination.push_back(e);
    }
    if (SurPassageVersDestination) SurPassageVersDestination(acceptes);
    SelectionOrigine.Vider();
    for (Cardinal e : refuses) {
      Integer p = 0;
      if (ElementsOrigine.Chercher(e, p)) SelectionOrigine.Ajouter(Cardinal(p + 1));
    }
  }
  if (OnListeChange) OnListeChange();
  // Only what did reach the destination is selected there (nothing after a refused transfer).
  for (std::size_t i = 0; i < ElementsDestination.size(); ++i)
    if (autorise && std::find(acceptes.begin(), acceptes.end(), ElementsDestination[i]) != acceptes.end())
      SelectionDestination.Ajouter(Cardinal(i + 1));
}

void TTransfertElements::TransfererVersOrigine(bool ATout) {
  std::vector<Cardinal> demandes, acceptes;
  if (ATout)
    demandes = ElementsDestination;
  else
    for (Cardinal r : SelectionDestination)
      if (r >= 1 && r <= ElementsDestination.size()) demandes.push_back(ElementsDestination[r - 1]);
  if (BtnEnleverAutorise)
    for (Cardinal e : demandes)
      if (Accepte(e)) acceptes.push_back(e);
  const bool autorise = BtnEnleverAutorise && (!SurRequeteTransfert ||
                                               SurRequeteTransfert(Cardinal(demandes.size()), Cardinal(acceptes.size())));
  if (autorise) {
    SelectionOrigine.Vider();
    SelectionDestination.Vider();
    for (Cardinal e : acceptes) {
      ElementsDestination.erase(std::find(ElementsDestination.begin(), ElementsDestination.end(), e));
      ElementsOrigine.Ajouter(e);
    }
    for (Cardinal e : acceptes) {
      Integer p = 0;
      if (ElementsOrigine.Chercher(e, p)) SelectionOrigine.Ajouter(Cardinal(p + 1));
    }
    if (SurPassageVersOrigine) SurPassageVersOrigine(acceptes);
  }
  if (OnListeChange) OnListeChange();
}

void TTransfertElements::Monter() {
  if (SelectionDestination.Count() != 1) return;
  const Cardinal r = SelectionDestination.GetItem(0);
  if (r <= 1 || r > ElementsDestination.size()) return;
  std::swap(ElementsDestination[r - 1], ElementsDestination[r - 2]);
  SelectionDestination.Vider();
  SelectionDestination.Ajouter(r - 1);
  if (OnClicUp) OnClicUp(ElementsDestination[r - 2], ElementsDestination[r - 1]);
  if (OnListeChange) OnListeChange();
}

void TTransfertElements::Descendre() {
  if (SelectionDestination.Count() != 1) return;
  const Cardinal r = SelectionDestination.GetItem(0);
  if (r < 1 || r >= ElementsDestination.size()) return;
  std::swap(ElementsDestination[r - 1], ElementsDestination[r]);
  SelectionDestination.Vider();
  SelectionDestination.Ajouter(r + 1);
  if (OnClicDown) OnClicDown(ElementsDestination[r - 1], ElementsDestination[r]);
  if (OnListeChange) OnListeChange();
}

TBoutons TTransfertElements::Boutons() const {
  TBoutons b;
  for (Cardinal r : SelectionOrigine) {
    const Cardinal e = ElementDeRang(ElementsOrigine, r);
    if (e == 0) break;
    if (Accepte(e)) {
      b.Ajouter = true;
      break;
    }
  }
  if (BtnEnleverAutorise)
    for (Cardinal r : SelectionDestination) {
      if (r < 1 || r > ElementsDestination.size()) break;
      if (Accepte(ElementsDestination[r - 1])) {
        b.Enlever = true;
        break;
      }
    }
  for (Cardinal e : ElementsOrigine)
    if (Accepte(e)) {
      b.Tous = true;
      break;
    }
  b.Aucun = BtnEnleverAutorise &&
            std::any_of(ElementsDestination.begin(), ElementsDestination.end(), [&](Cardinal e) { return Accepte(e); });
  if (SelectionDestination.Count() == 1) {
    const Cardinal r = SelectionDestination.GetItem(0);
    b.Haut = r > 1;
    b.Bas = r < ElementsDestination.size();
  }
  return b;
}

}  // namespace OvSkinTransfert

}  // namespace ql
