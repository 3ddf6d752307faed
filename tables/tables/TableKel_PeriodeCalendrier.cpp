#include "tables/tables/TableKel_PeriodeCalendrier.h"

namespace ql {
using namespace OutilsTables;
using TPC = TypePeriodeCalendrier;
using OrigineCreationPC = TypeOrigineCreationPeriodeCalendrier;

TXiPeriodeCalendrier_Base::TXiPeriodeCalendrier_Base() {
  IndexDomaineLibelle = DeclarerIndex(true, {u"DomainePeriode", u"Libelle"});
  IndexDomaine = DeclarerIndex(false, {u"DomainePeriode"});
  IndexLibelle = DeclarerIndex(false, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TPC&)>(this, &TXiPeriodeCalendrier_Base::FiltreOrigineCreation));
}

void TXiPeriodeCalendrier::InitialiserArticle(TPC& AContenu) {
  TXiPeriodeCalendrier_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OrigineCreationPC::OCPC_Utilisateur;
  AContenu.Couleur = CouleurFoncee;
  AContenu.EstCloturee = false;
}

TypeModeIndexation TXiPeriodeCalendrier::FiltreOrigineCreation(const TPC& AContenu) {
  switch (AContenu.OrigineCreation) {
    case OrigineCreationPC::OCPC_Pre_AnneeComplete:
      return TypeModeIndexation::modeUnique;
    case OrigineCreationPC::OCPC_Expl_Trimestriel:
    case OrigineCreationPC::OCPC_Expl_Semestriel:
    case OrigineCreationPC::OCPC_Expl_Hebdo:
      return TypeModeIndexation::modeNonUnique;
    default:
      return TypeModeIndexation::modeNonIndexe;
  }
}

Cardinal TXiPeriodeCalendrier::ChercherParDomainePeriodeLibelle(const TypeDomaine& ADomaine, const String& ALibelle) {
  return ChercherPar(IndexDomaineLibelle, &TPC::DomainePeriode, ADomaine, &TPC::Libelle, ALibelle);
}

Cardinal TXiPeriodeCalendrier::ChercherParOrigineCreation(OrigineCreationPC AOrigine) {
  return ChercherPar(IndexOrigine, &TPC::OrigineCreation, AOrigine);
}

TypeDomaine TXiPeriodeCalendrier::DomaineDesPeriodes(const std::vector<Cardinal>& APeriodes) const {
  TypeDomaine domaine;
  for (Cardinal periode : APeriodes) {
    const TPC* contenu = ContenuSiExiste(*this, periode);
    if (!contenu) throw EExceptionArticleInexistant(this, periode);
    domaine += contenu->DomainePeriode;
  }
  return domaine;
}

}  // namespace ql
