#include "tables/tables/TableKel_MetaMatiere.h"

#include "tables/tables/TableKel_PilierDeCompetence.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiMetaMatiere_Base::TXiMetaMatiere_Base(TXiPilierDeCompetence* APiliers) : FPiliers(APiliers) {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrdreLibelle = DeclarerIndex(false, {u"Ordre", u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeMetaMatiere&)>(this, &TXiMetaMatiere_Base::FiltreOrigineCreation));
  IndexPilier = DeclarerIndex(false, {u"NumeroPilierDeCompetence"});
}

void TXiMetaMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeMetaMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroPilierDeCompetence", FPiliers, true);
}

Cardinal TXiMetaMatiere_Base::ChercherParOrigineCreation(TypeOrigineCreationMetaMatiere AOrigine) {
  if (AOrigine == TypeOrigineCreationMetaMatiere::OCMM_Utilisateur) return 0;
  return ChercherPar(IndexOrigine, &TypeMetaMatiere::OrigineCreation, AOrigine);
}

void TXiMetaMatiere::InitialiserArticle(TypeMetaMatiere& AContenu) {
  TXiMetaMatiere_Base::InitialiserArticle(AContenu);
  AContenu.Ordre = 0xFFFFFFFF;  // last
  AContenu.EstAffichee = true;
  AContenu.OrigineCreation = TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
  AContenu.CouleurMeta = 0x0000FFFF;  // yellow
}

TypeModeIndexation TXiMetaMatiere::FiltreOrigineCreation(const TypeMetaMatiere& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 30);
}

bool TXiMetaMatiere::EstMetaMatiereUtilisateur(Cardinal ANumero) const {
  const TypeMetaMatiere* meta = ContenuSiExiste(*this, ANumero);
  return meta && meta->OrigineCreation == TypeOrigineCreationMetaMatiere::OCMM_Utilisateur;
}

Cardinal TXiMetaMatiere::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TypeMetaMatiere::Libelle, ALibelle);
}

Cardinal TXiMetaMatiere::ChercherParLibelleEx(const String& ALibelle, bool ATolerant) {
  return ATolerant ? ChercherParTexteTolerant(IndexLibelle, &TypeMetaMatiere::Libelle, ALibelle) : ChercherParLibelle(ALibelle);
}

std::vector<Cardinal> TXiMetaMatiere::ListeParPilierDeCompetence(Cardinal APilier) {
  return ListePar(IndexPilier, &TypeMetaMatiere::NumeroPilierDeCompetence, APilier);
}

Cardinal TXiMetaMatiere::NumeroPilierDeCompetence(Cardinal ANumero) const {
  return Champ(*this, ANumero, &TypeMetaMatiere::NumeroPilierDeCompetence);
}

Integer TXiMetaMatiere::CouleurMeta(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeMetaMatiere::CouleurMeta, 0xFFFF); }

String TXiMetaMatiere::LibelleMetaMatiere(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeMetaMatiere::Libelle); }

bool TXiMetaMatiere::EstHistoireDesArts(Cardinal ANumero) const {
  const TypeMetaMatiere* meta = ContenuSiExiste(*this, ANumero);
  return meta && meta->OrigineCreation == TypeOrigineCreationMetaMatiere::OCMM_Pre_HistoireDesArts;
}

}  // namespace ql
