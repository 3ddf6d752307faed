// What the year service and the period rules use of the class-period service (the service itself comes with its own subsystem).
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Interface.h"

namespace ql {

struct IServiceRelationPeriodeNotationClasse : virtual IInterface {
  QL_INTERFACE(IServiceRelationPeriodeNotationClasse, "{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}")
  virtual void ModifierDateClotureVS(Cardinal ANumeroRelation, TDateTime ADate) = 0;
  // The relation of the period and the class.
  virtual void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse, Cardinal& ANumeroCree) = 0;
};

}  // namespace ql
