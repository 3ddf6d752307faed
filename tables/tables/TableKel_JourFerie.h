// Bank-holiday periods: a first and a last day, and a label.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

struct TypeJourFerie {
  Cardinal Ident = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  String Libelle;
};
QL_RECORD(TypeJourFerie, Ident, DateDebut, DateFin, Libelle)

class TXiJourFerie_Base : public TXiClientServeur<TypeJourFerie> {
  QL_CLASS(TXiJourFerie_Base, TXiClientServeur<TypeJourFerie>)

 public:
  TXiJourFerie_Base() {
    IndexDateDebut = DeclarerIndex(true, {u"DateDebut"});
    IndexDateFin = DeclarerIndex(true, {u"DateFin"});
  }

 protected:
  TIndexComparaison<TypeJourFerie>* IndexDateDebut;  // U (DateDebut)
  TIndexComparaison<TypeJourFerie>* IndexDateFin;    // U (DateFin)
};

class TXiJourFerie : public TXiJourFerie_Base {
  QL_CLASS(TXiJourFerie, TXiJourFerie_Base)

 public:
  // The period of the first one ending on or after ADate, when it has begun by then (times
  // included); 0 otherwise.
  Cardinal ChercherPeriodeFeriee(TDateTime ADate);
  bool EstFerie(TDateTime ADate) { return ChercherPeriodeFeriee(ADate) != 0; }
};

}  // namespace ql
