#include "tables/tables/TableKel_AutorisationProfesseur.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

namespace TableKel_AutorisationProfesseur {

// The rights a new profile has both in the teacher mode and on the web space.
void DroitsCommuns(TypeAutorisationModeEnseignant& ADroits) {
  ADroits.SaisieNotes = true;
  ADroits.AccesAssistantSaisie = true;
  ADroits.AccesNotesEtDevoirs = true;
  ADroits.ModifierFicheService = true;
  ADroits.AutCahierDeTexte.SaisieCahierDeTexte = true;
  ADroits.AutCahierDeTexte.JoindreDocument = true;
  ADroits.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  TypeAutorisationCompetence& c = ADroits.AutCompetence;
  for (ByteBool* saisie : {&c.SaisirCompetences, &c.SaisirPilier1, &c.SaisirNiveauA2, &c.SaisirPilier3,
                           &c.SaisirPilier4, &c.SaisirPilier5, &c.SaisirPilier6, &c.SaisirPilier7,
                           &c.SaisirPilierPerso, &c.SaisirEvaluations})
    *saisie = true;
}

}  // namespace TableKel_AutorisationProfesseur

TXiAutorisationProfesseur_Base::TXiAutorisationProfesseur_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TypeAutorisationProfesseur&)>(this, &TXiAutorisationProfesseur_Base::FiltreOrigineCreation));
}

bool TXiAutorisationProfesseur::EstModifiable(Cardinal ANumero) {
  const TypeAutorisationProfesseur* profil = ContenuSiExiste(*this, ANumero);
  return profil && profil->OrigineCreation == TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
}

void TXiAutorisationProfesseur::InitialiserArticle(TypeAutorisationProfesseur& AContenu) {
  TXiAutorisationProfesseur_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;

  TypeAutorisationQuillary& q = AContenu.AutQuillary;
  q.SaisieNotes = true;
  q.CreationSousService = true;
  q.AccesAssistantSaisie = true;
  q.AccesCorrecteurOrthographique = true;

  TypeAutorisationModeEnseignant& e = AContenu.AutModeEnseignant;
  TableKel_AutorisationProfesseur::DroitsCommuns(e);
  e.CreationSousService = true;
  e.AccesPhotoEleve = true;
  e.AccesCorrecteurOrthographique = true;
  e.AutProfPrincipal.ModifPhotoEleve = true;

  TableKel_AutorisationProfesseur::DroitsCommuns(AContenu.AutInternet);

  AContenu.DeconnexionAuto = true;
  AContenu.DelaiDeconnexion = 1800;
}

TypeModeIndexation TXiAutorisationProfesseur::FiltreOrigineCreation(const TypeAutorisationProfesseur& AContenu) {
  return AContenu.OrigineCreation == TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1 || AContenu.OrigineCreation == TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil2
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

Cardinal TXiAutorisationProfesseur::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TypeAutorisationProfesseur::Libelle, ALibelle);
}

Cardinal TXiAutorisationProfesseur::ChercherParOrigineCreation(TypeOrigineCreationAutorisationProfesseur AOrigine) {
  const TypeAutorisationProfesseur cle = Cle<TypeAutorisationProfesseur>(&TypeAutorisationProfesseur::OrigineCreation, AOrigine);
  if (FiltreOrigineCreation(cle) == TypeModeIndexation::modeNonIndexe) return 0;
  return IndexOrigine->ChercherPremier(cle, 1);
}

void TXiAutorisationProfesseur::SaisiesPiliersInterdites(std::span<ByteBool, 9> ASaisies) {
  for (ByteBool& s : ASaisies) s = false;
}

}  // namespace ql
