#include "tables/tables/TableKel_ElementPilierDeCompetence.h"

#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Palier.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"

namespace ql {
using namespace OutilsTables;
using TElem = TypeElementPilierDeCompetence;

TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base(TXiPalier* APaliers,
                                                                     TXiPilierDeCompetence* APiliers)
    : FPaliers(APaliers), FPiliers(APiliers) {
  IndexPilierPalierOrdre = DeclarerIndex(true, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"Ordre"});
  IndexPilier = DeclarerIndex(false, {u"NumeroPilierDeCompetence"});
  IndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
}

void TXiElementPilierDeCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TElem>::DeclarerReferences();
  DeclarerReference(u"NumeroPalier", FPaliers, false);
  DeclarerReference(u"NumeroPilierDeCompetence", FPiliers, false);
}

Cardinal TXiElementPilierDeCompetence_Base::ChercherParPilierDeCompetencePalierOrdre(Cardinal APilier,
                                                                                    Cardinal APalier, Integer AOrdre) {
  return ChercherPar(IndexPilierPalierOrdre, &TElem::NumeroPilierDeCompetence, APilier, &TElem::NumeroPalier, APalier,
                     &TElem::Ordre, AOrdre);
}

std::vector<Cardinal> TXiElementPilierDeCompetence_Base::ListeParPilierDeCompetence(Cardinal APilier) {
  return ListePar(IndexPilier, &TElem::NumeroPilierDeCompetence, APilier);
}

bool TXiElementPilierDeCompetence::EstModifiable(Cardinal ANumero) {
  return FPiliers->EstModifiable(NumeroPilierDeCompetenceDe(ANumero));
}

bool TXiElementPilierDeCompetence::EstSupprimable(Cardinal ANumero) {
  return FPiliers->EstSupprimable(NumeroPilierDeCompetenceDe(ANumero));
}

std::vector<Cardinal> TXiElementPilierDeCompetence::ListeParPalier(Cardinal APalier) {
  return ListePar(IndexPalier, &TElem::NumeroPalier, APalier);
}

std::vector<Cardinal> TXiElementPilierDeCompetence::ListeElementsDePilierEtPalier(Cardinal APilier, Cardinal APalier) {
  return SelectionPar(
      IndexPilierPalierOrdre, [](Cardinal, const TElem& AElement) { return AElement.Ordre >= 0; },
      &TElem::NumeroPilierDeCompetence, APilier, &TElem::NumeroPalier, APalier);
}

Integer TXiElementPilierDeCompetence::OrdreMaxParPilierDeCompetencePalier(Cardinal APilier, Cardinal APalier) {
  const std::vector<Cardinal> elements = ListeElementsDePilierEtPalier(APilier, APalier);
  return elements.empty() ? 0 : OrdreDeElement(elements.back());
}

String TXiElementPilierDeCompetence::CodeNouvelElement(Cardinal APilier) const {
  return Champ(*FPiliers, APilier, &TypePilierDeCompetence::Code) + u"." + UIntToStr(UInt64(DernierIdent()) + 1);
}

}  // namespace ql
