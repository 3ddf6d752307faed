// A table file object that describes its table as an SQL table and fills one row's values.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TStructureTable;
class TValeursStructure;

struct IGestionStructure : virtual IInterface {
  QL_INTERFACE(IGestionStructure, "{D3C39B7E-2FAF-490F-A76D-29348C0BE22B}")
  // Names the structure and adds its fields, key and indexes; true when declared.
  virtual bool DeclarerStructure(TStructureTable* AStructure) = 0;
  // Sets the fields found by name in AValeurs from the file record AArticle.
  virtual void RemplirValeurs(TValeursStructure* AValeurs, const void* AArticle) = 0;
};

}  // namespace ql
