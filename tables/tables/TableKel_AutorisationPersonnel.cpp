#include "tables/tables/TableKel_AutorisationPersonnel.h"

namespace ql {
using namespace OutilsTables;
using TAP = TypeAutorisationPersonnel;

TXiAutorisationPersonnel_Base::TXiAutorisationPersonnel_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TAP&)>(this, &TXiAutorisationPersonnel_Base::FiltreOrigineCreation));
}

void TXiAutorisationPersonnel::InitialiserArticle(TAP& AContenu) {
  TXiAutorisationPersonnel_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationAutorisationPersonnel::OCAPe_Utilisateur;
  for (TypeRubriqueAutorisation& rubrique : AContenu.Autorisations.Valeurs) {
    rubrique.SaisieAutorisee = true;
    rubrique.AutAbsence = {};
    rubrique.AutVieEtablissement = {};
    rubrique.AutCompetence = {};
  }
  TypeRubriqueAutorisation& application = AContenu.Autorisations[TypeModeConnectionPersonnel::MCP_Verdane];
  application.AutAbsence.AutoriserSaisie_Absence = true;
  application.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  application.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  application.AutVieEtablissement.ConsulterActualites = true;
  TypeRubriqueAutorisation& web = AContenu.Autorisations[TypeModeConnectionPersonnel::MCP_Net];
  web.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  web.AutVieEtablissement.ConsulterActualites = true;
}

TypeModeIndexation TXiAutorisationPersonnel::FiltreOrigineCreation(const TAP& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation,
                                 Integer(TypeOrigineCreationAutorisationPersonnel::OCAPe_Pre_Profil1));
}

Cardinal TXiAutorisationPersonnel::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TAP::Libelle, ALibelle);
}

Cardinal TXiAutorisationPersonnel::ChercherProfilPredefini() {
  return ChercherPar(IndexOrigine, &TAP::OrigineCreation, TypeOrigineCreationAutorisationPersonnel::OCAPe_Pre_Profil1);
}

void TXiAutorisationPersonnel::ProtegerProfil(Cardinal ANumero) {
  TypeEnsembleCardinal proteges = EtatPropre().Proteges;
  proteges.Ajouter(ANumero);
  ModifierEtat(&TypeEtatAutorisationPersonnel::Proteges, proteges);
}

}  // namespace ql
