#include "tables/tables/TableKel_ExamenScolaire.h"

#include <algorithm>

namespace ql {
using namespace OutilsTables;
using OE = TypeOrigineCreationExamenScolaire;

TXiExamenScolaire_Base::TXiExamenScolaire_Base() {
  IndexLibelles = DeclarerIndex(true, {u"Abreviation", u"LibelleLong"});
  IndexOrigine = DeclarerIndexFiltreMethode({u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeExamenScolaire&)>(
                                                                      this, &TXiExamenScolaire_Base::FiltreOrigineCreation));
}

void TXiExamenScolaire::InitialiserArticle(TypeExamenScolaire& AContenu) {
  TXiExamenScolaire_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OE::OCES_Utilisateur;
}

TypeModeIndexation TXiExamenScolaire::FiltreOrigineCreation(const TypeExamenScolaire& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 20);
}

Cardinal TXiExamenScolaire::ChercherParLibelles(const String& AAbreviation, const String& ALibelleLong) {
  return ChercherPar(IndexLibelles, &TypeExamenScolaire::Abreviation, AAbreviation, &TypeExamenScolaire::LibelleLong,
                     ALibelleLong);
}

Cardinal TXiExamenScolaire::ChercherParOrigineCreation(OE AOrigine) {
  if (FiltreOriginePredefinie(AOrigine, 20) == TypeModeIndexation::modeNonIndexe) return 0;
  return ChercherPar(IndexOrigine, &TypeExamenScolaire::OrigineCreation, AOrigine);
}

bool TXiExamenScolaire::EstDOrigine(Cardinal ANumero, std::initializer_list<OE> AOrigines) const {
  const TypeExamenScolaire* examen = ContenuSiExiste(*this, ANumero);
  return examen && std::find(AOrigines.begin(), AOrigines.end(), examen->OrigineCreation) != AOrigines.end();
}

bool TXiExamenScolaire::EstBrevetGrecOuDecouverteProfessionnelle3h(Cardinal ANumero) const {
  return EstDOrigine(ANumero, {OE::OCES_Pre_BrevetSCLV2_GREC, OE::OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
                               OE::OCES_Pre_BrevetSCDPRO_GREC});
}

bool TXiExamenScolaire::EstBrevetSciencesPhysiques(Cardinal ANumero) const {
  return EstDOrigine(ANumero, {OE::OCES_Pre_BrevetSP_SCP, OE::OCES_Pre_BrevetSPDPRO_SCP});
}

bool TXiExamenScolaire::EstBrevetHistoireDesArts(Cardinal ANumero) const {
  return EstDOrigine(ANumero, {OE::OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, OE::OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS});
}

void TXiExamenScolaire::ProtegerExamen(Cardinal ANumero) {
  TypeEnsembleCardinal examens = EtatPropre().ExamensProteges;
  if (examens.Ajouter(ANumero)) ModifierEtat(&TypeEtatExamenScolaire::ExamensProteges, examens);
}

}  // namespace ql
