// The import tools' hook on the base: its only working operation purges the orphan records.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceGestionImportation : virtual IInterface {
  QL_INTERFACE(IServiceGestionImportation, "{F764C7A0-82EE-4289-987B-AED3574039E4}")
  // Nothing: the base has no integrity checker to hold.
  virtual void VerouillerLeVerificateur() = 0;
  virtual void DeverouillerLeVerificateur() = 0;
  // Every record that nothing references, in the tables whose records live only while referenced.
  virtual void SupprimerLesArticlesOrphelins() = 0;
};

const TDescriptionInterface& DescriptionInterface(const IServiceGestionImportation*);
// The service registered in the registry (see GetService).
IPtr<IServiceGestionImportation> GetServiceGestionImportation(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
