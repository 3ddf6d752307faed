// GUID operations: new GUIDs for temporary file names and identifiers.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/Guid.h"

namespace ql {

class TOvFactoryGUID : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TOvFactoryGUID, TClasseNonInstanciable)

 public:
  // A new random GUID.
  static TGUID CreateTGUID();
  // A new GUID as "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (38 characters, upper case).
  static String CreateGUID();
  // A new GUID as 32 upper-case hexadecimal digits: its 16 bytes in memory order, high digit
  // first.
  static String CreateGUIDHexa();
  // The hexadecimal form of a given GUID.
  static String GUIDEnHexa(const TGUID& guid);
};

}  // namespace ql
