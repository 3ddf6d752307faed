// The letterhead table of the school base.
#pragma once

#include "tables/tables/TableCP_Entete.h"

namespace ql {

class TXiEntete : public TXiEnteteCP {
  QL_CLASS(TXiEntete, TXiEnteteCP)
};

}  // namespace ql
