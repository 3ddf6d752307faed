// The times shown at the start or end of the places of a council session's grid.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"
#include "tables/types/Type_PositionPlage.h"

namespace ql {

class TXiSessionConseil;

struct TypeHoraireSession {
  Cardinal Ident = 0;
  Cardinal NumeroSession = 0;
  Cardinal PlaceDansJour = 0;
  TypePositionPlage PositionPlage{};
  TDateTime Horaire;
  TBooleanArraySortie AffichageHeure;
};
QL_RECORD(TypeHoraireSession, Ident, NumeroSession, PlaceDansJour, PositionPlage, Horaire, AffichageHeure)

class TXiHoraireSession_Base : public TXiClientServeur<TypeHoraireSession> {
  QL_CLASS(TXiHoraireSession_Base, TXiClientServeur<TypeHoraireSession>)

 public:
  explicit TXiHoraireSession_Base(TXiSessionConseil* ASessions);
  void DeclarerReferences() override;

 protected:
  TXiSessionConseil* FSessions;
  TIndexComparaison<TypeHoraireSession>* IndexSessionPlace;  // U (NumeroSession, PlaceDansJour, PositionPlage)
};

class TXiHoraireSession : public TXiHoraireSession_Base {
  QL_CLASS(TXiHoraireSession, TXiHoraireSession_Base)

 public:
  using TXiHoraireSession_Base::TXiHoraireSession_Base;

  // Shown on screen and on paper.
  void InitialiserArticle(TypeHoraireSession& AContenu) override;

  // By place, the start before the end.
  std::vector<Cardinal> ListeParSession(Cardinal ASession);
};

}  // namespace ql
