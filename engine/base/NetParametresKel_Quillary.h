// The persistent block of the teachers' edition's own settings ("QUILLARY"), written last in the
// parameter file of a base of that edition.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TNetParametresQuillary : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresQuillary, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"QUILLARY";

  // `parametres`: the school base's set of the edition (not owned, may be nil).
  TNetParametresQuillary(TNetBase* base, TParametresBase* parametres)
      : TNetParametresBaseKelvra(base, parametres, String(Tag)) {}
};

}  // namespace ql
