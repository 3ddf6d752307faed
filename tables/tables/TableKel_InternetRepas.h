// Meals of the canteen menus: one menu of a day, midday (the day itself) or evening (the day
// and 12:00), with its title and whether the web space shows it.
#pragma once

#include "engine/tables/Xi.h"
#include "platform/rtl/DateTime.h"

namespace ql {

struct TypeInternetRepas {
  Cardinal Ident = 0;
  TDateTime Date;
  String Nom;
  ByteBool Publie;
};
QL_RECORD(TypeInternetRepas, Ident, Date, Nom, Publie)

class TXiInternetRepas_Base : public TXiClientServeur<TypeInternetRepas> {
  QL_CLASS(TXiInternetRepas_Base, TXiClientServeur<TypeInternetRepas>)

 public:
  TXiInternetRepas_Base();

 protected:
  TIndexComparaison<TypeInternetRepas>* IndexDate;  // U (Date)
};

class TXiInternetRepas : public TXiInternetRepas_Base {
  QL_CLASS(TXiInternetRepas, TXiInternetRepas_Base)

 public:
  // The meal at exactly that date and time; 0 when none.
  Cardinal ChercherParDate(TDateTime ADate);
};

}  // namespace ql
