#include "tables/tables/TableKel_InternetRelationActualiteDocJointEtablissement.h"

#include "tables/tables/TableKel_DocJointEtablissement.h"
#include "tables/tables/TableKel_InternetInfosDiverses.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiInternetRelationActualiteDocJointEtablissement_Base::TXiInternetRelationActualiteDocJointEtablissement_Base(
    TXiDocJointEtablissement* ADocuments, TXiInternetInfosDiverses* AElements)
    : FDocuments(ADocuments), FElements(AElements) {
  IndexDocument = DeclarerIndex(false, {u"NumeroDocJointEtablissement", u"NumeroInternetActualite"});
  IndexElementDocument = DeclarerIndex(false, {u"NumeroInternetActualite", u"NumeroDocJointEtablissement"});
  IndexElement = DeclarerIndex(false, {u"NumeroInternetActualite"});
}

void TXiInternetRelationActualiteDocJointEtablissement_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetRelationActualiteDocJointEtablissement>::DeclarerReferences();
  DeclarerReference(u"NumeroDocJointEtablissement", FDocuments, false);
  DeclarerReference(u"NumeroInternetActualite", FElements, false);
}

std::vector<Cardinal> TXiInternetRelationActualiteDocJointEtablissement::ListeParDocJointEtablissement(Cardinal ADocument) {
  return ListePar(IndexDocument, &TypeInternetRelationActualiteDocJointEtablissement::NumeroDocJointEtablissement, ADocument);
}

std::vector<Cardinal> TXiInternetRelationActualiteDocJointEtablissement::ListeParInternetActualite(Cardinal AElement) {
  return ListePar(IndexElement, &TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualite, AElement);
}

}  // namespace ql
