// The import tools' hook: purges the records that nothing references.
#pragma once

#include "database/services/ServiceKel_GestionImportation.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceGestionImportation : public TServiceKelvra, public virtual IServiceGestionImportation {
  QL_CLASS(TServiceGestionImportation, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void VerouillerLeVerificateur() override {}
  void DeverouillerLeVerificateur() override {}
  void SupprimerLesArticlesOrphelins() override;

 protected:
  void EnregistrerProxies() override;
};

}  // namespace ql
