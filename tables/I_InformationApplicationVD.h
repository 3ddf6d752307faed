// The application-information service as the tables see it, and the edition's extension of it.
// The application frame registers the implementation in the extension registry; the base's log
// reads the running application's kind, version, product and title through it.
#pragma once

#include "foundation/core/Type_Version.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

struct IInformationApplication : virtual IInterface {
  QL_INTERFACE(IInformationApplication, "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}")
  // The application kind code (9 until the application sets it).
  virtual Byte GetTypeApplication() = 0;
  virtual void GetVersion(TypeVersion& AVersion) = 0;
  virtual String GetIDNomProduit() = 0;
};

struct IInformationApplicationVD : IInformationApplication {
  QL_INTERFACE(IInformationApplicationVD, "{A3501A7B-BC06-41E6-AFD8-C06756BEDA5F}")
  // The edition's product label of a version: the year from detail level 1, the other version
  // numbers after " - " from detail level 2.
  virtual void LibelleProduit(const TypeVersion& AVersion, bool AEspace, String& ALibelle, bool AAvecVS,
                              Integer ANiveauDetail) = 0;
  // The same for the running version.
  virtual void LibelleProduitVersionCourante(Integer ANiveauDetail, bool AAvecVS, String& ALibelle, bool AEspace) = 0;
  // The year of a version (major number + 1998).
  virtual void AnneeVersion(const TypeVersion& AVersion, String& AAnnee) = 0;
};

namespace I_InformationApplicationVD {

// The application-information service; nil when none is registered.
IPtr<IInformationApplication> GetInformationApplication();
// The edition's interface registered under its own GUID; nil when none is registered; raises
// EIntfCastError when the registered extension does not implement it.
IPtr<IInformationApplicationVD> GetExtensionInformationApplication();

}  // namespace I_InformationApplicationVD
}  // namespace ql
