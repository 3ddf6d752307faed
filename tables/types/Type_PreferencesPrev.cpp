#include "tables/types/Type_PreferencesPrev.h"

namespace ql {

void PreferencesPrevParDefaut(TypePreferencesPrev& APreferences) {
  APreferences.CalculParClassePrev = false;
  APreferences.ColsMasquees = TypeOptionsColService();
  APreferences.DateRecup = TDateTime();
}

}  // namespace ql
