// The block "ANNEE" of the parameter file: the school year's days and weeks, the week domains and
// colours of the alternation, the end dates of the official grading periods, the grading dates
// and the year's label. Older bases: before 20 the block also carries the closing days and
// worked half-days of the statistics export (given to that set) and, for the product's own
// bases, week domains that are read and left; the product's bases before 12 hold an older layout
// that also gives the grid its worked days and free half-days.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TParametresAnnee;

class TNetParametresAnnee : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresAnnee, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"ANNEE";
  TNetParametresAnnee(TNetBase* base, TParametresAnnee* parametres);
  void Lire(IFormatter* lecteur) override;
  // The first and last days are written as whole days.
  void Ecrire(IFormatter* ecrivain) override;

  // Sections of the older layout, also read one by one by the older files' readers:
  // the school-year label (below 11 the 13-byte short string: for the product's bases only, or
  // for any base with `toutesBases`), the six period end dates, the worked days (given to the
  // grid), the free half-days as read (kept, not applied) and their conversion into the grid's
  // table by worked column (applied).
  void LireAnneeScolaire(IFormatter* lecteur, bool toutesBases = false);
  void LireDatesPeriodes(IFormatter* lecteur);
  void LireJoursOuvres(IFormatter* lecteur);
  void LireDemiJourneesLibres(IFormatter* lecteur);
  void AppliquerDemiJourneesLibres();

 private:
  void LireAncien(IFormatter* lecteur);

  TParametresAnnee* FJeu;
  // The free half-days read, per week day from Monday (morning, afternoon).
  bool FLibres[7][2] = {};
};

}  // namespace ql
