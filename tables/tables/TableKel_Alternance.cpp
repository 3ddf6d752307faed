#include "tables/tables/TableKel_Alternance.h"

#include <algorithm>

namespace ql {
using namespace OutilsTables;
using TAltern = TypeAlternance;
using OAltern = TypeOrigineCreationAlternance;

TXiAlternance_Base::TXiAlternance_Base() {
  IndexCode = DeclarerIndex(true, {u"Code"});
  IndexNumerateurCode = DeclarerIndex(false, {u"Numerateur", u"Code"});
  IndexDomaineCode = DeclarerIndex(false, {u"DomaineAlternance", u"Code"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TAltern&)>(this, &TXiAlternance_Base::FiltreOrigineCreation));
}

void TXiAlternance::InitialiserArticle(TAltern& AContenu) {
  TXiAlternance_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OAltern::OCA_Utilisateur;
  AContenu.ChoixFrequence = TypeChoixFrequencePlace{TypeFrequencePlace::H};
  AContenu.DomaineAlternance = TypeDomaine::Vide();
}

TypeModeIndexation TXiAlternance::FiltreOrigineCreation(const TAltern& AContenu) {
  if (AContenu.OrigineCreation == OAltern::OCA_Expl_Hebdo) return TypeModeIndexation::modeNonUnique;
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(OAltern::OCA_PreSiSem_S2));
}

Cardinal TXiAlternance::ChercherParCode(const String& ACode) { return ChercherPar(IndexCode, &TAltern::Code, ACode); }

bool TXiAlternance::TrouverParCode(const String& ACode, Cardinal& ANumero) {
  ANumero = ChercherParCode(ACode);
  return ArticleExiste(ANumero);
}

Cardinal TXiAlternance::ChercherParOrigineCreation(OAltern AOrigine) {
  return ChercherPar(IndexOrigine, &TAltern::OrigineCreation, AOrigine);
}

bool TXiAlternance::TrouverParOrigineCreation(OAltern AOrigine, Cardinal& ANumero) {
  ANumero = ChercherParOrigineCreation(AOrigine);
  return ArticleExiste(ANumero);
}

Cardinal TXiAlternance::NumeroAlternancePredefinie(OAltern AOrigine) const {
  const auto i = std::size_t(AOrigine);
  return i < EtatPropre().AlternancesPredefinies.size() ? EtatPropre().AlternancesPredefinies[i] : 0;
}

void TXiAlternance::FixerAlternancePredefinie(OAltern AOrigine, Cardinal ANumero) {
  auto alternances = EtatPropre().AlternancesPredefinies;
  const auto i = std::size_t(AOrigine);
  if (i >= alternances.size()) throw ERangeError(SValeurHorsLimites);
  alternances[i] = ANumero;
  ModifierEtat(&TypeEtatAlternance::AlternancesPredefinies, alternances);
}

bool TXiAlternance::EstRemembree(Cardinal ANumero) const {
  const auto& a = EtatPropre().AlternancesPredefinies;
  return ANumero != 0 && std::find(a.begin(), a.end(), ANumero) != a.end();
}

}  // namespace ql
