#include "app/display/ContexteMAJArborescence.h"

#include "engine/base/ListeNetBases.h"

namespace ql {

bool TContexteMAJArborescence::BaseCouranteChargee() {
  return ListeNetBases::EstNetBaseChargee(ListeNetBases::BaseCourante());
}

}  // namespace ql
