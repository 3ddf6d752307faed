// The places at which a class council cannot be held.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiConseilDeClasse;

struct TypeIndisponibiliteConseil {
  Cardinal Ident = 0;
  Cardinal NumeroConseil = 0;
  Cardinal PlaceDebut = 0;
  Cardinal PlaceFin = 0;
};
QL_RECORD(TypeIndisponibiliteConseil, Ident, NumeroConseil, PlaceDebut, PlaceFin)

class TXiIndisponibiliteConseil_Base : public TXiClientServeur<TypeIndisponibiliteConseil> {
  QL_CLASS(TXiIndisponibiliteConseil_Base, TXiClientServeur<TypeIndisponibiliteConseil>)

 public:
  explicit TXiIndisponibiliteConseil_Base(TXiConseilDeClasse* AConseils);
  void DeclarerReferences() override;

 protected:
  TXiConseilDeClasse* FConseils;
  TIndexComparaison<TypeIndisponibiliteConseil>* IndexConseilPlaceFin;  // N (NumeroConseil, PlaceFin)
};

class TXiIndisponibiliteConseil : public TXiIndisponibiliteConseil_Base {
  QL_CLASS(TXiIndisponibiliteConseil, TXiIndisponibiliteConseil_Base)

 public:
  using TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base;

  // By end place.
  std::vector<Cardinal> ListeParConseil(Cardinal AConseil);
  // In number order: the unavailabilities of the councils held in that course.
  std::vector<Cardinal> ListeParCoursDuConseil(Cardinal ACours);
};

}  // namespace ql
