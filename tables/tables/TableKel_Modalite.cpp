#include "tables/tables/TableKel_Modalite.h"

#include <algorithm>

#include "tables/tables/TableKel_ModaliteGEP.h"

namespace ql {
using namespace OutilsTables;
using OModal = TypeOrigineCreationModalite;

TXiModalite_Base::TXiModalite_Base(TXiModaliteGEP* AModalitesGEP) : FModalitesGEP(AModalitesGEP) {
  IndexCode = DeclarerIndex(true, {u"Code"});
  IndexModaliteGEP = DeclarerIndex(false, {u"NumeroModaliteGEP"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TypeModalite&)>(this, &TXiModalite_Base::FiltreOrigineCreation));
}

void TXiModalite_Base::DeclarerReferences() {
  TXiClientServeur<TypeModalite>::DeclarerReferences();
  DeclarerReference(u"NumeroModaliteGEP", FModalitesGEP, true);
}

void TXiModalite::InitialiserArticle(TypeModalite& AContenu) {
  TXiModalite_Base::InitialiserArticle(AContenu);
  AContenu.NumeroModaliteGEP = 0;
}

TypeModeIndexation TXiModalite::FiltreOrigineCreation(const TypeModalite& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(OModal::OCMod_Pre_CG));
}

Cardinal TXiModalite::LireParCode(const String& ACode) { return ChercherPar(IndexCode, &TypeModalite::Code, ACode); }

std::vector<Cardinal> TXiModalite::ListeParModaliteGEP(Cardinal AModaliteGEP) {
  return ListePar(IndexModaliteGEP, &TypeModalite::NumeroModaliteGEP, AModaliteGEP);
}

Cardinal TXiModalite::ChercherParOrigineCreation(OModal AOrigine) {
  TypeModalite cle{};
  cle.OrigineCreation = AOrigine;
  if (FiltreOrigineCreation(cle) != TypeModeIndexation::modeUnique) return 0;
  return ChercherPar(IndexOrigine, &TypeModalite::OrigineCreation, AOrigine);
}

void TXiModalite::FixerModalitePredefinie(OModal AOrigine, Cardinal ANumero) {
  auto modalites = EtatPropre().ModalitesPredefinies;
  const auto i = std::size_t(AOrigine);
  if (i == 0 || i >= modalites.size()) throw ERangeError(SValeurHorsLimites);
  modalites[i] = ANumero;
  ModifierEtat(&TypeEtatModalite::ModalitesPredefinies, modalites);
}

Cardinal TXiModalite::NumeroModalitePredefinie(OModal AOrigine) const {
  const auto i = std::size_t(AOrigine);
  return i < EtatPropre().ModalitesPredefinies.size() ? EtatPropre().ModalitesPredefinies[i] : 0;
}

bool TXiModalite::EstRemembree(Cardinal ANumero) const {
  const auto& m = EtatPropre().ModalitesPredefinies;
  return ANumero != 0 && std::find(m.begin() + 1, m.end(), ANumero) != m.end();
}

}  // namespace ql
