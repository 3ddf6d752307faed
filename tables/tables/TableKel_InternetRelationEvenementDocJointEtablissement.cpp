#include "tables/tables/TableKel_InternetRelationEvenementDocJointEtablissement.h"

#include "tables/tables/TableKel_DocJointEtablissement.h"
#include "tables/tables/TableKel_InternetEvenement.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiInternetRelationEvenementDocJointEtablissement_Base::TXiInternetRelationEvenementDocJointEtablissement_Base(
    TXiDocJointEtablissement* ADocuments, TXiInternetEvenement* AElements)
    : FDocuments(ADocuments), FElements(AElements) {
  IndexDocument = DeclarerIndex(false, {u"NumeroDocJointEtablissement", u"NumeroInternetEvenement"});
  IndexElementDocument = DeclarerIndex(false, {u"NumeroInternetEvenement", u"NumeroDocJointEtablissement"});
  IndexElement = DeclarerIndex(false, {u"NumeroInternetEvenement"});
}

void TXiInternetRelationEvenementDocJointEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetRelationEvenementDocJointEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroDocJointEtablissement", FDocuments, false);
  DeclarerReference(u"NumeroInternetEvenement", FElements, false);
}

std::vector<Cardinal> TXiInternetRelationEvenementDocJointEtablissement::ListeParDocJointEtablissement(Cardinal ADocument) {
  return ListePar(IndexDocument, &TypeInternetRelationEvenementDocJointEtablissement::NumeroDocJointEtablissement, ADocument);
}

std::vector<Cardinal> TXiInternetRelationEvenementDocJointEtablissement::ListeParInternetEvenement(Cardinal AElement) {
  return ListePar(IndexElement, &TypeInternetRelationEvenementDocJointEtablissement::NumeroInternetEvenement, AElement);
}

}  // namespace ql
