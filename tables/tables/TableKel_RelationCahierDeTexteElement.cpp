#include "tables/tables/TableKel_RelationCahierDeTexteElement.h"

#include "tables/tables/TableKel_CahierDeTexte.h"
#include "tables/tables/TableKel_ContenuDeCours.h"
#include "tables/tables/TableKel_RelationDossierProgressionElement.h"
#include "tables/tables/TableKel_TravailAFaire.h"

namespace ql {
using namespace OutilsTables;
using TRCDTE = TypeRelationCahierDeTexteElement;
using GECDT = TypeGenreElementCDT;

TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base(
    TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus, TXiRelationDossierProgressionElement* AElementsDossiers,
    TXiTravailAFaire* ATravaux)
    : FCahiers(ACahiers), FContenus(AContenus), FElementsDossiers(AElementsDossiers), FTravaux(ATravaux) {
  IndexCahierElement = DeclarerIndex(true, {u"NumeroCahierDeTexte", u"GenreElementCDT", u"NumeroElementCDT"});
  IndexCahierOrdre = DeclarerIndex(false, {u"NumeroCahierDeTexte", u"GenreElementCDT", u"Ordre"});
  IndexElement = DeclarerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"});
  IndexElementDossier = DeclarerIndex(false, {u"NumeroRelationDossierProgressionElement"});
}

void TXiRelationCahierDeTexteElement_Base::DeclarerReferences() {
  TXiClientServeur<TRCDTE>::DeclarerReferences();
  DeclarerReference(u"NumeroCahierDeTexte", FCahiers, false);
  DeclarerReference(u"NumeroRelationDossierProgressionElement", FElementsDossiers, true);
  TableKel_RelationDossierProgressionElement::DeclarerReferenceParGenreElementCDT(this, u"NumeroElementCDT",
                                                                                  u"GenreElementCDT", false);
}

std::vector<Cardinal> TXiRelationCahierDeTexteElement_Base::ListeParCahierDeTexteGenreElementCDT(Cardinal ACahier,
                                                                                                GECDT AGenre) {
  return ListePar(IndexCahierOrdre, &TRCDTE::NumeroCahierDeTexte, ACahier, &TRCDTE::GenreElementCDT, AGenre);
}

std::vector<Cardinal> TXiRelationCahierDeTexteElement_Base::ListeElementsDeCahierDeTexte(Cardinal ACahier,
                                                                                        GECDT AGenre) {
  std::vector<Cardinal> elements;
  for (Cardinal n : ListeParCahierDeTexteGenreElementCDT(ACahier, AGenre))
    if (const Cardinal element = Champ(*this, n, &TRCDTE::NumeroElementCDT)) elements.push_back(element);
  return elements;
}

Cardinal TXiRelationCahierDeTexteElement::ChercherParCahierDeTexteGenreElementCDTElementCDT(Cardinal ACahier,
                                                                                          GECDT AGenre,
                                                                                          Cardinal AElement) {
  return ChercherPar(IndexCahierElement, &TRCDTE::NumeroCahierDeTexte, ACahier, &TRCDTE::GenreElementCDT, AGenre,
                     &TRCDTE::NumeroElementCDT, AElement);
}

std::vector<Cardinal> TXiRelationCahierDeTexteElement::ListeParCahierDeTexteBis(Cardinal ACahier) {
  return ListePar(IndexCahierOrdre, &TRCDTE::NumeroCahierDeTexte, ACahier);
}

Cardinal TXiRelationCahierDeTexteElement::PremierContenuDeCahierDeTexte(Cardinal ACahier) {
  const std::vector<Cardinal> contenus = ListeElementsDeCahierDeTexte(ACahier, GECDT::tGECDT_ContenuDeCours);
  return contenus.empty() ? 0 : contenus.front();
}

Integer TXiRelationCahierDeTexteElement::NombreElementsDeCahierDeTexte(Cardinal ACahier) {
  return CompterPar(IndexCahierElement, &TRCDTE::NumeroCahierDeTexte, ACahier);
}

Integer TXiRelationCahierDeTexteElement::OrdreMaxParCahierDeTexteGenreElement(Cardinal ACahier, GECDT AGenre) {
  const std::vector<Cardinal> relations = ListeParCahierDeTexteGenreElementCDT(ACahier, AGenre);
  return relations.empty() ? -1 : OrdreDeRelation(relations.back());
}

std::vector<Cardinal> TXiRelationCahierDeTexteElement::ListeParGenreElementCDTElementCDT(Cardinal AElement,
                                                                                        GECDT AGenre) {
  return ListePar(IndexElement, &TRCDTE::GenreElementCDT, AGenre, &TRCDTE::NumeroElementCDT, AElement);
}

Cardinal TXiRelationCahierDeTexteElement::CahierDeTexteDeElement(Cardinal AElement, GECDT AGenre) {
  return NumeroCahierDeTexteDeRelation(
      ChercherPar(IndexElement, &TRCDTE::GenreElementCDT, AGenre, &TRCDTE::NumeroElementCDT, AElement));
}

std::vector<Cardinal> TXiRelationCahierDeTexteElement::ListeParRelationDossierProgressionElement(
    Cardinal AElementDossier) {
  return ListePar(IndexElementDossier, &TRCDTE::NumeroRelationDossierProgressionElement, AElementDossier);
}

Cardinal TXiRelationCahierDeTexteElement::RelationDeCahierDeTexteEtDossierProgression(Cardinal ACahier,
                                                                                    Cardinal AElementDossier) {
  for (Cardinal n : ListeParCahierDeTexteBis(ACahier))
    if (NumeroRelationDossierProgressionElementDe(n) == AElementDossier) return n;
  return 0;
}

}  // namespace ql
