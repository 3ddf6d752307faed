// The tab-and-display strip as the display engine sees it.
#pragma once

#include "app/display/OvControleCollectionAffichage.h"

namespace ql {

class TOvControleOngletsEtAffichages : public TOvControleCollectionAffichage {};

}  // namespace ql
