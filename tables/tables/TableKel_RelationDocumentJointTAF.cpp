#include "tables/tables/TableKel_RelationDocumentJointTAF.h"

#include <algorithm>

#include "tables/tables/TableKel_DocumentJoint.h"
#include "tables/tables/TableKel_RelationDossierProgressionElement.h"

namespace ql {
using namespace OutilsTables;
using TRDJ = TypeRelationDocumentJointTAF;
using GECDT = TypeGenreElementCDT;

TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base(TXiContenuDeCours* AContenus,
                                                                   TXiDocumentJoint* ADocuments,
                                                                   TXiTravailAFaire* ATravaux)
    : FContenus(AContenus), FDocuments(ADocuments), FTravaux(ATravaux) {
  IndexDocumentElement = DeclarerIndex(true, {u"NumeroDocumentJoint", u"GenreElementCDT", u"NumeroElementCDT"});
  IndexElement = DeclarerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"});
}

void TXiRelationDocumentJointTAF_Base::DeclarerReferences() {
  TXiClientServeur<TRDJ>::DeclarerReferences();
  DeclarerReference(u"NumeroDocumentJoint", FDocuments, false);
  TableKel_RelationDossierProgressionElement::DeclarerReferenceParGenreElementCDT(this, u"NumeroElementCDT",
                                                                                  u"GenreElementCDT", false);
}

std::vector<Cardinal> TXiRelationDocumentJointTAF::ListeParGenreElementCDTElementCDT(Cardinal AElement,
                                                                                     GECDT AGenre) {
  return ListePar(IndexElement, &TRDJ::GenreElementCDT, AGenre, &TRDJ::NumeroElementCDT, AElement);
}

std::vector<Cardinal> TXiRelationDocumentJointTAF::ListeParDocumentJoint(Cardinal ADocument) {
  return ListePar(IndexDocumentElement, &TRDJ::NumeroDocumentJoint, ADocument);
}

std::vector<Cardinal> TXiRelationDocumentJointTAF::DocumentsJointsDeElement(Cardinal AElement, GECDT AGenre) {
  std::vector<Cardinal> documents;
  for (Cardinal n : ListeParGenreElementCDTElementCDT(AElement, AGenre)) {
    const Cardinal document = Champ(*this, n, &TRDJ::NumeroDocumentJoint);
    if (document != 0 && std::find(documents.begin(), documents.end(), document) == documents.end())
      documents.push_back(document);
  }
  return documents;
}

}  // namespace ql
