#include "tables/tables/TableKel_RelationDossierInfoMedical.h"

#include "tables/tables/TableKel_DossierMedical.h"
#include "tables/tables/TableKel_InfoMedicale.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRDIM = TypeRelationDossierInfoMedical;

TXiRelationDossierInfoMedical_Base::TXiRelationDossierInfoMedical_Base(TXiDossierMedical* ADossiers,
                                                                       TXiInfoMedicale* AInfos)
    : FDossiers(ADossiers), FInfos(AInfos) {
  IndexDossierInfo = DeclarerIndex(true, {u"NumeroDossierMedical", u"NumeroInfoMedicale"});
  IndexInfoDossier = DeclarerIndex(false, {u"NumeroInfoMedicale", u"NumeroDossierMedical"});
}

void TXiRelationDossierInfoMedical_Base::DeclarerReferences() {
  TXiClientServeur<TRDIM>::DeclarerReferences();
  DeclarerReference(u"NumeroDossierMedical", FDossiers, false);
  DeclarerReference(u"NumeroInfoMedicale", FInfos, false);
}

Cardinal TXiRelationDossierInfoMedical::ChercherParDossierMedicalInfoMedicale(Cardinal ADossier, Cardinal AInfo) {
  return ChercherPar(IndexDossierInfo, &TRDIM::NumeroDossierMedical, ADossier, &TRDIM::NumeroInfoMedicale, AInfo);
}

std::vector<Cardinal> TXiRelationDossierInfoMedical::ListeParDossierMedical(Cardinal ADossier) {
  return ListePar(IndexDossierInfo, &TRDIM::NumeroDossierMedical, ADossier);
}

std::vector<Cardinal> TXiRelationDossierInfoMedical::ListeParInfoMedicale(Cardinal AInfo) {
  return ListePar(IndexInfoDossier, &TRDIM::NumeroInfoMedicale, AInfo);
}

}  // namespace ql
