// The size classes (screen resolutions, others, export, print) a column width is kept for.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreTailleColonne : Byte {
  TailleCol640X480,
  TailleCol800X600,
  TailleCol1024X768,
  TailleCol1152X864,
  TailleCol1280X1024,
  TailleCol1600X1200,
  TailleColAutre1,
  TailleColAutre2,
  TailleColExp,
  TailleColImp
};
QL_ENUM(TypeGenreTailleColonne, TailleCol640X480, TailleCol800X600, TailleCol1024X768, TailleCol1152X864,
        TailleCol1280X1024, TailleCol1600X1200, TailleColAutre1, TailleColAutre2, TailleColExp, TailleColImp)

}  // namespace ql
