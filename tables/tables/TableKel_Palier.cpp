#include "tables/tables/TableKel_Palier.h"

#include "platform/rtl/SysUtils.h"

namespace ql {
using namespace OutilsTables;

TXiPalier_Base::TXiPalier_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexCode = DeclarerIndex(true, {u"Code"});
  IndexOrdre = DeclarerIndex(true, {u"Ordre"});
  IndexIdLPC = DeclarerIndexFiltreMethode(
      {u"IdLPC"}, Delegate<TypeModeIndexation(const TypePalier&)>(this, &TXiPalier_Base::FiltreOrigineCreation));
}

TypeModeIndexation TXiPalier::FiltreOrigineCreation(const TypePalier& AContenu) {
  return AContenu.IdLPC.empty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

Cardinal TXiPalier::ChercherParCode(const String& ACode) { return ChercherPar(IndexCode, &TypePalier::Code, ACode); }

Cardinal TXiPalier::ChercherParOrdre(Integer AOrdre) { return ChercherPar(IndexOrdre, &TypePalier::Ordre, AOrdre); }

bool TXiPalier::EstPalierEditable(Cardinal ANumero) {
  if (!EstModifiable(ANumero)) return false;
  const TypePalier* palier = ContenuSiExiste(*this, ANumero);
  return !(palier->DepuisXML && palier->Code != TableKel_Palier::CodePP);
}

String TXiPalier::LibelleNouveauPalier() const { return u"Palier" + UIntToStr(UInt64(DernierIdent()) + 1); }

}  // namespace ql
