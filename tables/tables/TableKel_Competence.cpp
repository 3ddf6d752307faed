#include "tables/tables/TableKel_Competence.h"

#include "engine/journal/OvFactoryGUID.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_ElementPilierDeCompetence.h"

namespace ql {
using namespace OutilsTables;
using TComp = TypeCompetence;

TXiCompetence_Base::TXiCompetence_Base(TXiElementPilierDeCompetence* AElements) : FElements(AElements) {
  IndexElementOrdre = DeclarerIndex(true, {u"NumeroElementPilierDeCompetence", u"Ordre"});
  IndexElementCode = DeclarerIndex(false, {u"NumeroElementPilierDeCompetence", u"CodeReference"});
  IndexIdCompetence = DeclarerIndex(true, {u"IdCompetence"});
  IndexIdLPC = DeclarerIndexFiltreMethode(
      {u"IdLPC"}, Delegate<TypeModeIndexation(const TComp&)>(this, &TXiCompetence_Base::FiltreOrigineCreation));
}

void TXiCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TComp>::DeclarerReferences();
  DeclarerReference(u"NumeroElementPilierDeCompetence", FElements, false);
}

std::vector<Cardinal> TXiCompetence_Base::ListeParElementPilierDeCompetence(Cardinal AElement) {
  return ListePar(IndexElementCode, &TComp::NumeroElementPilierDeCompetence, AElement);
}

Cardinal TXiCompetence_Base::ChercherParIdCompetence(const String& AId) {
  return ChercherPar(IndexIdCompetence, &TComp::IdCompetence, AId);
}

Cardinal TXiCompetence_Base::ChercherParIdLPC(const String& AId) {
  return AId.empty() ? 0 : ChercherPar(IndexIdLPC, &TComp::IdLPC, AId);
}

bool TXiCompetence::EstModifiable(Cardinal ANumero) { return FElements->EstModifiable(NumeroElementDe(ANumero)); }

bool TXiCompetence::EstSupprimable(Cardinal ANumero) { return FElements->EstSupprimable(NumeroElementDe(ANumero)); }

TypeModeIndexation TXiCompetence::FiltreOrigineCreation(const TComp& AContenu) {
  return AContenu.IdLPC.empty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

Cardinal TXiCompetence::ChercherParElementPilierDeCompetenceOrdre(Cardinal AElement, Integer AOrdre) {
  return ChercherPar(IndexElementOrdre, &TComp::NumeroElementPilierDeCompetence, AElement, &TComp::Ordre, AOrdre);
}

std::vector<Cardinal> TXiCompetence::ListeCompetencesDeElement(Cardinal AElement) {
  return ListePar(IndexElementOrdre, &TComp::NumeroElementPilierDeCompetence, AElement);
}

std::vector<Cardinal> TXiCompetence::ListeCompetencesDePilierEtPalier(Cardinal APilier, Cardinal APalier) {
  std::vector<Cardinal> competences;
  for (Cardinal element : FElements->ListeElementsDePilierEtPalier(APilier, APalier)) {
    const std::vector<Cardinal> deElement = ListeCompetencesDeElement(element);
    competences.insert(competences.end(), deElement.begin(), deElement.end());
  }
  return competences;
}

Integer TXiCompetence::OrdreMaxParElementPilierDeCompetence(Cardinal AElement) {
  const std::vector<Cardinal> competences = ListeCompetencesDeElement(AElement);
  return competences.empty() ? 0 : OrdreDeCompetence(competences.back());
}

Cardinal TXiCompetence::NumeroPilierDeCompetenceDe(Cardinal ANumero) const {
  return FElements->NumeroPilierDeCompetenceDe(NumeroElementDe(ANumero));
}

Cardinal TXiCompetence::NumeroPalierDe(Cardinal ANumero) const { return FElements->NumeroPalierDe(NumeroElementDe(ANumero)); }

String TXiCompetence::CodeNouvelleCompetence(Cardinal AElement) const {
  return FElements->CodeReferenceDe(AElement) + u"." + UIntToStr(UInt64(DernierIdent()) + 1);
}

String TXiCompetence::NouvelIdCompetence() { return TOvFactoryGUID::CreateGUID(); }

bool CompetencesDifferentes(const TComp& A, const TComp& B) {
  return A.Ident != B.Ident || A.NumeroElementPilierDeCompetence != B.NumeroElementPilierDeCompetence ||
         A.Ordre != B.Ordre || A.CodeReference != B.CodeReference || A.Libelle != B.Libelle ||
         A.IdCompetence != B.IdCompetence || A.IdLPC != B.IdLPC;
}

}  // namespace ql
