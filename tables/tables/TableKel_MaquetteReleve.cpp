#include "tables/tables/TableKel_MaquetteReleve.h"

#include "tables/tables/TableKel_Entete.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiMaquetteReleve_Base::TXiMaquetteReleve_Base(TXiEntete* AEntetes) : FEntetes(AEntetes) {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode({u"OrigineCreation"},
                                            Delegate<TypeModeIndexation(const TypeMaquetteReleve&)>(
                                                this, &TXiMaquetteReleve_Base::FiltreOrigineCreation));
  IndexEntete = DeclarerIndex(false, {u"NumeroEntete"});
}

void TXiMaquetteReleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeMaquetteReleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEntete", FEntetes, false);
}

std::vector<Cardinal> TXiMaquetteReleve_Base::ListeParEntete(Cardinal AEntete) {
  return ListePar(IndexEntete, &TypeMaquetteReleve::NumeroEntete, AEntete);
}

void TXiMaquetteReleve::InitialiserArticle(TypeMaquetteReleve& AContenu) {
  using namespace TableKel_MaquetteReleve;
  TXiMaquetteReleve_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
  AContenu.TitreReleve = String(RS_TitreReleve);
  AContenu.AfficherEnteteEtablissement = true;
  AContenu.NomEntete = String(RS_NomEntete);
  for (ByteBool* b : {&AContenu.AfficherNaissance, &AContenu.AfficherEffectif, &AContenu.AfficherCommentaire,
                      &AContenu.AfficherCoefficients, &AContenu.AfficherAbsence, &AContenu.AfficherRetard,
                      &AContenu.OrientationPortrait})
    *b = true;
  AContenu.AfficherDestinataire = TypeAffichageDestinataire::AD_AfficherAdresse;
  AContenu.AfficherSignature = false;
  AContenu.AfficherNomCoSignataire = false;
  AContenu.AfficherCoSignature = false;
  AContenu.NomSignataire = String(RS_NomSignataire);
  AContenu.NomCoSignataire = String(RS_NomCoSignataire);
  for (TypeEsthetiqueReleve& e : AContenu.EsthetiqueReleve.Valeurs) e = TypeEsthetiqueReleve{false, 0xFFFFFF};
  AContenu.NumeroEntete = FEntetes->NumeroEntetePrincipale();
}

TypeModeIndexation TXiMaquetteReleve::FiltreOrigineCreation(const TypeMaquetteReleve& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard));
}

bool TXiMaquetteReleve::EstMaquetteUtilisateur(Cardinal ANumero) const {
  const TypeMaquetteReleve* maquette = ContenuSiExiste(*this, ANumero);
  return maquette && maquette->OrigineCreation == TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur;
}

Cardinal TXiMaquetteReleve::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TypeMaquetteReleve::Libelle, ALibelle);
}

Cardinal TXiMaquetteReleve::ChercherParOrigineCreation(TypeOrigineCreationMaquetteReleve AOrigine) {
  return ChercherPar(IndexOrigine, &TypeMaquetteReleve::OrigineCreation, AOrigine);
}

bool TXiMaquetteReleve::GetAfficherAppreciations(Cardinal ANumero) const {
  return bool(Champ(*this, ANumero, &TypeMaquetteReleve::AfficherAppreciations));
}

bool TXiMaquetteReleve::GetAfficherAppreciationPiedDeReleve(Cardinal ANumero) const {
  return bool(Champ(*this, ANumero, &TypeMaquetteReleve::AfficherAppreciationPiedDeReleve));
}

bool TXiMaquetteReleve::EstLibelleStandard(StringView ALibelle) { return AnsiSameText(Trim(ALibelle), u"Standard"); }

}  // namespace ql
