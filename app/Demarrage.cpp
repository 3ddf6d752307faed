#include "app/Demarrage.h"

#include "app/display/EcnAffichage.h"
#include "app/frame/ApplicationOrvane.h"
#include "app/frame/ObjRegistre.h"
#include "app/frame/ServiceNTOrvane.h"
#include "app/infra/HooksTraduction.h"
#include "platform/rtl/Units.h"
#include "services/Demarrage.h"
#include "ui/Demarrage.h"

namespace ql::app {

void DeclarerUnites() {
  ql::services::DeclarerUnites();
  ql::ui::DeclarerUnites();
  DeclarerUnite({"ApplicationOrvane", nullptr, &ApplicationOrvane::Finaliser});
  DeclarerUnite({"HooksTraduction", &HooksTraduction::Initialiser, &HooksTraduction::Finaliser});
  DeclarerUnite({"ObjRegistre", nullptr, &ObjRegistre::Finaliser});
  DeclarerUnite({"ServiceNTOrvane", nullptr, &ServiceNTOrvane::Finaliser});
  DeclarerUnite({"EcnAffichage", &EcnAffichage::Initialiser, &EcnAffichage::Finaliser});
}

}  // namespace ql::app
