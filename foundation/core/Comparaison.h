// Objects that know how to compare themselves with another object.
#pragma once

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

struct IComparable : virtual IInterface {
  QL_INTERFACE(IComparable, "{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}")
  // -1, 0 or 1; mode 1 asks for the descending order.
  virtual Integer CompareTo(TObject* autre, Integer mode) = 0;
};

class TCustomComparable : public TObjetInterfacable, public virtual IComparable {
  QL_CLASS(TCustomComparable, TObjetInterfacable)

 public:
  using TObjetInterfacable::TObjetInterfacable;

  Integer CompareTo(TObject* autre, Integer mode) override = 0;

  // Asks the first object that answers IComparable (the second one's answer reversed); without
  // one, the addresses compared as unsigned numbers, reversed in mode 1.
  static Integer Comparer(TObject* objet1, TObject* objet2, Integer mode);
};

}  // namespace ql
