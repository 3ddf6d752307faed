// What the year service uses of the dispensation service (the service itself comes with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct TypeDispense;

struct IServiceDispense : virtual IInterface {
  QL_INTERFACE(IServiceDispense, "{F4D155C6-3590-4A31-8CA8-BC0234170410}")
  virtual void Modifier(Cardinal ANumeroDispense, const TypeDispense& ADispense) = 0;
  virtual void Supprimer(Cardinal ANumeroDispense) = 0;
};

}  // namespace ql
