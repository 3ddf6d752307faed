// A list window whose content is a skinned list: the inner list control, for those (column
// window, printable lists) that work on the control itself.
#pragma once

#include "app/display/OvCompositionAffichage.h"

namespace ql {

class TTymStringList;

struct IComposantListe : virtual IAffichageListe {
  QL_INTERFACE(IComposantListe, "{3B0D8C52-7E41-4F6A-9C15-2A6E04D9B871}")
  virtual TTymStringList* GetListe() = 0;
};

}  // namespace ql
