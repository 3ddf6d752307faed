// The timetabling-product settings that bases before the family's common data model (major
// version below 20) stored in a block of their own ("TYM"): the grid, the 52-week calendar and
// the automatic-import settings. Read only; what it holds goes to today's parameter sets through
// the base's receiver of old values (grid, year, automatic tasks).
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TNetParametresTymAvantKelvra : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresTymAvantKelvra, TNetParametresBaseKelvra)

 public:
  explicit TNetParametresTymAvantKelvra(TNetBase* base);

  // The framing, then by the file's major version: the grid settings and grid part (below
  // 12), the calendar, one more grid value (below 12), the import settings, the grid duration
  // (below 12).
  void Lire(IFormatter* lecteur) override;
  // Never written.
  void Ecrire(IFormatter* ecrivain) override {}

  // The grid part alone: 88 raw bytes below 11; for 11, eight framed 32-bit values. Nothing
  // from 12 on.
  void LireGrille(IFormatter* lecteur);
  // 52 bytes, each between two section marks.
  void LireCalendrier(IFormatter* lecteur);
  // The automatic-import settings: a 360-byte record below 11, framed fields from 11 to 19,
  // nothing from 20 on.
  void LireLectureAuto(IFormatter* lecteur);

  // Week k (1..52) goes to the first week set when its byte is not 0, else to the second; the
  // sets become the year's domains 1 and 2.
  static void DonnerSemaines(IRecepteurParametresAnciens* recepteur, const Byte* semaines52);

 private:
  Integer Majeure() const;
  void Donner(TypeJeuParametres jeu, Integer place, const TValeurAncienne& valeur);
};

}  // namespace ql
