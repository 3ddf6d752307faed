// Class councils: each held in a course of the timetable (one council per course) within a
// council session.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Graphics.h"

namespace ql {

class TXiCours;
class TXiSessionConseil;

struct TypeConseilDeClasse {
  Cardinal Ident = 0;
  Cardinal NumeroSession = 0;
  Cardinal NumeroCours = 0;
  TDateTime ClotureNotes;
  TColor CouleurConseil = 0;
  ByteBool EstExtrait;
};
QL_RECORD(TypeConseilDeClasse, Ident, NumeroSession, NumeroCours, ClotureNotes, CouleurConseil, EstExtrait)

class TXiConseilDeClasse_Base : public TXiClientServeur<TypeConseilDeClasse> {
  QL_CLASS(TXiConseilDeClasse_Base, TXiClientServeur<TypeConseilDeClasse>)

 public:
  TXiConseilDeClasse_Base(TXiCours* ACours, TXiSessionConseil* ASessions);
  void DeclarerReferences() override;

  // The council held in that course; 0 when none.
  Cardinal ChercherParCours(Cardinal ACours);

 protected:
  TXiCours* FCours;
  TXiSessionConseil* FSessions;
  using TIndex = TIndexComparaison<TypeConseilDeClasse>;
  TIndex* IndexSessionCours;    // N (NumeroSession, NumeroCours)
  TIndex* IndexCours;           // U (NumeroCours)
  TIndex* IndexSessionExtrait;  // N (NumeroSession, !EstExtrait)
};

class TXiConseilDeClasse : public TXiConseilDeClasse_Base {
  QL_CLASS(TXiConseilDeClasse, TXiConseilDeClasse_Base)

 public:
  using TXiConseilDeClasse_Base::TXiConseilDeClasse_Base;

  // The system colour of button faces.
  static constexpr TColor CouleurConseilParDefaut = TColor(0xFF00000F);

  // Extracted, in the button-face colour.
  void InitialiserArticle(TypeConseilDeClasse& AContenu) override;

  // The extracted councils first.
  std::vector<Cardinal> ListeParSession(Cardinal ASession);
  // 0 when the council does not exist.
  Cardinal NumeroCours(Cardinal AConseil) const;
};

}  // namespace ql
