#include "tables/tables/TableKel_Statut.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiStatut_Base::TXiStatut_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeStatut&)>(this, &TXiStatut_Base::FiltreOrigineCreation));
  IndexOrigineLibelle = DeclarerIndex(false, {u"!OrigineCreation", u"Libelle"});
  IndexOrigineStatut = DeclarerIndex(false, {u"!OrigineCreation", u"Statut"});
}

void TXiStatut::InitialiserArticle(TypeStatut& AContenu) {
  TXiStatut_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Utilisateur;
  AContenu.Statut = TypeStatutProfesseur::STP_Definitif;
}

TypeModeIndexation TXiStatut::FiltreOrigineCreation(const TypeStatut& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 2);
}

bool TXiStatut::EstStatutPredefini(Cardinal ANumero) const {
  return EstOriginePredefinie(*this, ANumero, &TypeStatut::OrigineCreation, 2);
}

Cardinal TXiStatut::ChercherParOrigineCreation(TypeOrigineCreationStatutProfesseur AOrigine) {
  if (FiltreOriginePredefinie(AOrigine, 2) == TypeModeIndexation::modeNonIndexe) return 0;
  return ChercherPar(IndexOrigine, &TypeStatut::OrigineCreation, AOrigine);
}

}  // namespace ql
