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

 private:
  void LireAncien(IFormatter* lecteur);
  void LireDatesPeriodes(IFormatter* lecteur);
  void LireAnneeScolaire(IFormatter* lecteur);

  TParametresAnnee* FJeu;
};

}  // namespace ql
