#include "tables/types/I_InformationApplicationVD.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql::I_InformationApplicationVD {

IPtr<IInformationApplication> GetInformationApplication() {
  return TSingletonDictionnaireExtensions::Extension<IInformationApplication>();
}

IPtr<IInformationApplicationVD> GetExtensionInformationApplication() {
  const IPtr<IInterface> extension = TSingletonDictionnaireExtensions::GetExtension(IInformationApplicationVD::IID);
  if (!extension) return {};
  IPtr<IInformationApplicationVD> resultat;
  if (!Supports<IInformationApplicationVD>(extension.get(), resultat)) throw EIntfCastError(SInterfaceNonSupportee);
  return resultat;
}

}  // namespace ql::I_InformationApplicationVD
