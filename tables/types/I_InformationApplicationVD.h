// The application-information service as the tables see it, and the edition's extension of it.
// The application frame registers the implementation in the extension registry; the base's log
// reads the running application's kind, version, product and title through it.
#pragma once

#include "foundation/containers/Type_InformationBase.h"
#include "foundation/core/Type_Version.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"
#include "tables/types/Type_ProduitOrvalis.h"

namespace ql {

// The application-information service: what makes the program this edition (its kind, version,
// names, product, edition, year and language), as every layer asks for it.
struct IInformationApplication : virtual IInterface {
  QL_INTERFACE(IInformationApplication, "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}")
  virtual TypeInfoBaseTypeApplication GetTypeApplication() = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual String GetNomApplication() = 0;
  virtual String GetTitreApplication() = 0;
  virtual String GetNomApplicationAvecAnnee() = 0;
  virtual void LibelleVersion(const TypeVersion& AVersion, Integer ANombre, String& ATexte,
                              const String& AExtra) = 0;
  // The product identifier ("VERDANE" for this edition).
  virtual String GetNomProduit() = 0;
  virtual String GetEdition() = 0;
  virtual String GetAnnee() = 0;
  virtual String GetCodeLangue() = 0;
  virtual TypeProduitOrvalis GetProduit() = 0;
};

// The edition's product labels: the year from detail level 1, the other version numbers after
// " - " from detail level 2.
struct IInformationApplicationVD : virtual IInformationApplication {
  QL_INTERFACE(IInformationApplicationVD, "{A3501A7B-BC06-41E6-AFD8-C06756BEDA5F}")
  virtual void LibelleProduit(const TypeVersion& AVersion, bool AAvecBlanc, String& ATexte,
                              bool AAvecBalise, Integer ANombre) = 0;
  // The same for the running version.
  virtual void LibelleProduitCourant(Integer ANombre, bool AAvecBalise, bool AAvecBlanc,
                                     String& ATexte) = 0;
  // The year of a version (major number + 1998; 21 gives "2011").
  virtual void AnneeVersion(const TypeVersion& AVersion, String& ATexte) = 0;
};

namespace I_InformationApplicationVD {

// The application-information service; nil when none is registered.
IPtr<IInformationApplication> GetInformationApplication();
// The edition's interface registered under its own GUID; nil when none is registered; raises
// EIntfCastError when the registered extension does not implement it.
IPtr<IInformationApplicationVD> GetExtensionInformationApplication();

}  // namespace I_InformationApplicationVD
}  // namespace ql
