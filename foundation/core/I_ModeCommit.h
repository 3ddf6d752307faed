// The application's commit-mode extension, consulted by the base files when they decide
// whether a change is recorded; this program's answers false.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct IModeCommit : virtual IInterface {
  QL_INTERFACE(IModeCommit, "{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}")
  virtual bool ModeCommit() = 0;
};

}  // namespace ql
