// The forbidden-date operations that the month calendars and the date edit offer.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

#include <vector>

namespace ql {

// The days of the week as the calendars number them (Sunday first).
enum class TbsDaysOfWeek : Byte { Sun, Mon, Tue, Wed, Thu, Fri, Sat };
QL_ENUM(TbsDaysOfWeek, Sun, Mon, Tue, Wed, Thu, Fri, Sat)
using TbsDaysOfWeeks = SetOf<TbsDaysOfWeek, 0, 6>;

struct IGestionCalendrier : virtual IInterface {
  QL_INTERFACE(IGestionCalendrier, "{8ED1C7BE-EA83-47CD-B60F-952B7C235967}")
  // Adds the whole day; true when it was not forbidden yet.
  virtual bool AjouterDateInterdite(TDateTime ADate) = 0;
  // Every whole day from the day of ADebut to AFin.
  virtual void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) = 0;
  virtual void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) = 0;
  // Empties the forbidden dates, then adds those given.
  virtual void DefinirDatesInterdites(const std::vector<TDateTime>& ADates) = 0;
  // 0: no bound.
  virtual void SetDateMin(TDateTime ADate) = 0;
  virtual void SetDateMax(TDateTime ADate) = 0;
  virtual void AjouterJourInterdit(TbsDaysOfWeek AJour) = 0;
};

}  // namespace ql
