// Timetable calendars: the models (by trimester, semester, week, custom) to which calendar
// periods, alternations, classes and courses refer, ordered by a unique rank.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/types/Type_ModeleCalendrier.h"

namespace ql {

struct TypeCalendrier {
  Cardinal Ident = 0;
  String Libelle;
  TypeModeleCalendrier ModeleCalendrier{};
  Cardinal Rang = 0;
};
QL_RECORD(TypeCalendrier, Ident, Libelle, ModeleCalendrier, Rang)

class TXiCalendrier_Base : public TXiClientServeur<TypeCalendrier> {
  QL_CLASS(TXiCalendrier_Base, TXiClientServeur<TypeCalendrier>)

 public:
  TXiCalendrier_Base();

 protected:
  TIndexComparaison<TypeCalendrier>* IndexModele;  // N (ModeleCalendrier, Libelle)
  TIndexComparaison<TypeCalendrier>* IndexRang;    // U (Rang)
};

class TXiCalendrier : public TXiCalendrier_Base {
  QL_CLASS(TXiCalendrier, TXiCalendrier_Base)

 public:
  // The calendar of that model when exactly one has it; 0 otherwise.
  Cardinal ChercherParModeleCalendrier(TypeModeleCalendrier AModele);
  bool ExisteCalendrier() const { return NombreArticles() > 0; }
  Cardinal PremierCalendrier() { return CalendrierDePosition(1); }
  Cardinal PremierCalendrierAutreQue(Cardinal ANumero);
  Cardinal RangCalendrier(Cardinal ANumero) const;
  // The K-th calendar (from 1) in rank order; 0 when there is none.
  Cardinal CalendrierDePosition(Integer AK) { return IndexRang->NumeroDeRang(AK); }
};

}  // namespace ql
