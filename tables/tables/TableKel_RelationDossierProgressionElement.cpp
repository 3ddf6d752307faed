#include "tables/tables/TableKel_RelationDossierProgressionElement.h"

#include "tables/tables/TableKel_ContenuDeCours.h"
#include "tables/tables/TableKel_DossierProgression.h"
#include "tables/tables/TableKel_TravailAFaire.h"

namespace ql {
using namespace OutilsTables;
using TRDPE = TypeRelationDossierProgressionElement;
using GECDT = TypeGenreElementCDT;

void TableKel_RelationDossierProgressionElement::DeclarerReferenceParGenreElementCDT(TXiClientServeur_* ATable,
                                                                                      const String& ANomChamp,
                                                                                      const String& ANomChampGenre,
                                                                                      bool ANullAutorise) {
  ATable->DeclarerReferenceParGenre(TypeInfoOf<GECDT>(), false, ANullAutorise, ANomChampGenre, ANomChamp);
}

TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base(TXiContenuDeCours* AContenus,
                                                                                     TXiDossierProgression* ADossiers,
                                                                                     TXiTravailAFaire* ATravaux)
    : FContenus(AContenus), FDossiers(ADossiers), FTravaux(ATravaux) {
  IndexDossierElement = DeclarerIndex(true, {u"NumeroDossierProgression", u"GenreElementCDT", u"NumeroElementCDT"});
  IndexDossierOrdre = DeclarerIndex(false, {u"NumeroDossierProgression", u"Ordre"});
  IndexElement = DeclarerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"});
}

void TXiRelationDossierProgressionElement_Base::DeclarerReferences() {
  TXiClientServeur<TRDPE>::DeclarerReferences();
  DeclarerReference(u"NumeroDossierProgression", FDossiers, false);
  TableKel_RelationDossierProgressionElement::DeclarerReferenceParGenreElementCDT(this, u"NumeroElementCDT",
                                                                                  u"GenreElementCDT", false);
}

std::vector<Cardinal> TXiRelationDossierProgressionElement_Base::ListeParDossierProgression(Cardinal ADossier) {
  return ListePar(IndexDossierOrdre, &TRDPE::NumeroDossierProgression, ADossier);
}

std::vector<Cardinal> TXiRelationDossierProgressionElement_Base::ListeParDossierProgressionAPartirDeOrdre(
    Cardinal ADossier, Integer AOrdre) {
  return SelectionPar(
      IndexDossierOrdre, [AOrdre](Cardinal, const TRDPE& ARelation) { return ARelation.Ordre >= AOrdre; },
      &TRDPE::NumeroDossierProgression, ADossier);
}

Integer TXiRelationDossierProgressionElement_Base::OrdreMaxParDossierProgression(Cardinal ADossier) {
  const std::vector<Cardinal> relations = ListeParDossierProgression(ADossier);
  return relations.empty() ? 0 : OrdreDeRelation(relations.back());
}

std::vector<Cardinal> TXiRelationDossierProgressionElement_Base::ElementsDeDossierProgression(Cardinal ADossier,
                                                                                            GECDT AGenre) {
  std::vector<Cardinal> elements;
  for (Cardinal n : ListeParDossierProgression(ADossier)) {
    const TRDPE* relation = ContenuSiExiste(*this, n);
    if (relation && relation->GenreElementCDT == AGenre) elements.push_back(relation->NumeroElementCDT);
  }
  return elements;
}

std::vector<Cardinal> TXiRelationDossierProgressionElement::ListeParGenreElementCDTElementCDT(Cardinal AElement,
                                                                                             GECDT AGenre) {
  return ListePar(IndexElement, &TRDPE::GenreElementCDT, AGenre, &TRDPE::NumeroElementCDT, AElement);
}

Cardinal TXiRelationDossierProgressionElement::ChercherParGenreElementCDTElementCDT(Cardinal AElement, GECDT AGenre) {
  return ChercherPar(IndexElement, &TRDPE::GenreElementCDT, AGenre, &TRDPE::NumeroElementCDT, AElement);
}

Cardinal TXiRelationDossierProgressionElement::DossierProgressionDeElement(Cardinal AElement, GECDT AGenre) {
  return NumeroDossierProgressionDeRelation(ChercherParGenreElementCDTElementCDT(AElement, AGenre));
}

}  // namespace ql
