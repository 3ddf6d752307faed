#include "tables/tables/TableKel_InformationBase.h"

#include "platform/rtl/BoucleEvenements.h"
#include "tables/types/I_InformationApplicationVD.h"
#include "tables/types/Type_ParametresCalculateur.h"

namespace ql {
using namespace OutilsTables;
using TIB = TypeInformationBase;

TXiInformationBase_Base::TXiInformationBase_Base() {
  IndexDate = DeclarerIndex(false, {u"!Date", u"Operation", u"ResultatOperation"});
}

void TXiInformationBase::InitialiserArticle(TIB& AContenu) {
  TXiInformationBase_Base::InitialiserArticle(AContenu);
  AContenu.ResultatOperation = TypeInfoBaseResultatOperation::IBR_Ok;
  TypeInfoBaseApplication& application = AContenu.ApplicationInfo;
  application.TypeAppli = TypeInfoBaseTypeApplication::IBTA_NonDefini;
  if (const IPtr<IInformationApplication> service = I_InformationApplicationVD::GetInformationApplication()) {
    Type_InformationBase::InfoBaseDepuisVersion(service->GetVersion(), application.Version);
    application.IDNomProduit = service->GetNomProduit();
    application.TypeAppli = Type_InformationBase::TypeApplicationDepuisOrdinal(Byte(service->GetTypeApplication()));
    IPtr<IInformationApplicationVD> edition;
    if (Supports<IInformationApplicationVD>(service.get(), edition))
      edition->LibelleProduitCourant(4, false, true, application.TitreApplication);
  }
  application.PaysDistribution =
      Type_InformationBase::PaysDistributionDepuisOrdinal(Byte(Type_ParametresCalculateur::PaysDeDistribution()));
  AContenu.BaseInfo = {};
  AContenu.Date = BoucleEvenements::Maintenant();
}

TDateTime TXiInformationBase::DatePremiereOperation() {
  const Integer n = IndexDate->NombreElements();
  return n == 0 ? TDateTime{} : Champ(*this, IndexDate->NumeroDeRang(n), &TIB::Date);
}

bool TXiInformationBase::EstOperationImportAuto(const TIB& AContenu) {
  return AContenu.Operation == TypeInfoBaseOperation::IBO_ImportTymAuto ||
         AContenu.Operation == TypeInfoBaseOperation::IBO_ImportZTAuto;
}

}  // namespace ql
