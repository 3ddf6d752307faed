#include "tables/tables/TableKel_Personnel.h"

#include <algorithm>
#include <map>

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableCP_VeraDud.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_CopieUtilisateur.h"
#include "tables/tables/TableKel_FonctionPersonnel.h"

namespace ql {
using namespace OutilsTables;
using TPe = TypePersonnel;
using OPe = TypeOrigineCreationPersonnel;

TXiPersonnel_Base::TXiPersonnel_Base(TXiAuthentifiant* AAuthentifiants, TXiAutorisationPersonnel* AAutorisations,
                                     TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                                     TXiCopieUtilisateur* ACopiesUtilisateur, TXiFonctionPersonnel* AFonctions,
                                     TXiVeraDud* AVeraDud)
    : FAuthentifiants(AAuthentifiants),
      FAutorisations(AAutorisations),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FCopiesUtilisateur(ACopiesUtilisateur),
      FFonctions(AFonctions),
      FVeraDud(AVeraDud) {
  IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  IndexFonctionNom = DeclarerIndex(false, {u"NumeroFonction", u"Nom", u"Prenom"});
  IndexExtrait = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  IndexSanctionFonctionNom = DeclarerIndex(false, {u"!AutoriseSanction", u"NumeroFonction", u"Nom", u"Prenom"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TPe&)>(this, &TXiPersonnel_Base::FiltreOrigineCreation));
  IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  IndexAutorisation = DeclarerIndex(false, {u"NumeroAutorisation"});
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  IndexCopieUtilisateur = DeclarerIndex(false, {u"NumeroCopieUtilisateur"});
  IndexVeraDud = DeclarerIndex(false, {u"NumeroVeraDud"});
}

void TXiPersonnel_Base::DeclarerReferences() {
  TXiClientServeur<TPe>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAutorisation", FAutorisations, true);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroCopieUtilisateur", FCopiesUtilisateur, true);
  DeclarerReference(u"NumeroFonction", FFonctions, true);
  DeclarerReference(u"NumeroVeraDud", FVeraDud, true);
}

void TXiPersonnel::InitialiserArticle(TPe& AContenu) {
  TXiPersonnel_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OPe::OCPe_Utilisateur;
  AContenu.NumeroAutorisation = FAutorisations->NumeroAutorisationParDefaut();
  AContenu.DestinataireInfosGenerales = true;
  AContenu.EtatLienUtilisateur = TypeEtatLienUtilisateur::ELU_NonDetermine;
}

TypeModeIndexation TXiPersonnel::FiltreOrigineCreation(const TPe& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(OPe::OCPe_Expl_ConseilDiscipline));
}

Cardinal TXiPersonnel::ChercherParNomPrenom(const String& ANom, const String& APrenom) {
  return ChercherPar(IndexNomPrenom, &TPe::Nom, ANom, &TPe::Prenom, APrenom);
}

Cardinal TXiPersonnel::ChercherParNomPrenomEtendu(const String& ANom, const String& APrenom, bool ATolerant) {
  if (!ATolerant) return ChercherParNomPrenom(ANom, APrenom);
  // Compared as they stand, not trimmed.
  return ChercherParTexteTolerant(IndexNomPrenom, &TPe::Nom, ANom, &TPe::Prenom, APrenom, false);
}

Cardinal TXiPersonnel::ChercherParOrigineCreation(OPe AOrigine) {
  if (AOrigine == OPe::OCPe_Utilisateur) return 0;
  return ChercherPar(IndexOrigine, &TPe::OrigineCreation, AOrigine);
}

std::vector<Cardinal> TXiPersonnel::ListeParAuthentifiant(Cardinal AValeur) {
  return ListePar(IndexAuthentifiant, &TPe::NumeroAuthentifiant, AValeur);
}
std::vector<Cardinal> TXiPersonnel::ListeParAuthentifiantCAS(Cardinal AValeur) {
  return ListePar(IndexAuthentifiantCAS, &TPe::NumeroAuthentifiantCAS, AValeur);
}
std::vector<Cardinal> TXiPersonnel::ListeParAuthentifiantENT(Cardinal AValeur) {
  return ListePar(IndexAuthentifiantENT, &TPe::NumeroAuthentifiantENT, AValeur);
}
std::vector<Cardinal> TXiPersonnel::ListeParAutorisation(Cardinal AValeur) {
  return ListePar(IndexAutorisation, &TPe::NumeroAutorisation, AValeur);
}
std::vector<Cardinal> TXiPersonnel::ListeParCivilite(Cardinal AValeur) { return ListePar(IndexCivilite, &TPe::NumeroCivilite, AValeur); }
std::vector<Cardinal> TXiPersonnel::ListeParCoordonnees(Cardinal AValeur) {
  return ListePar(IndexCoordonnees, &TPe::NumeroCoordonnees, AValeur);
}
std::vector<Cardinal> TXiPersonnel::ListeParFonction(Cardinal AFonction) {
  return ListePar(IndexFonctionNom, &TPe::NumeroFonction, AFonction);
}

std::vector<Integer> TXiPersonnel::PositionsParGenreFonction(TypeGenreFonctionPersonnel AGenre) {
  // One walk of the name index gives each staff member's position and function.
  std::map<Cardinal, std::vector<Integer>> positionsParFonction;
  TypeParcoursIndexT<TPe> parcours;
  IndexNomPrenom->DebuterParcours(parcours);
  for (Integer position = 1; IndexNomPrenom->ParcoursSuivant(parcours); ++position)
    positionsParFonction[parcours.FArticle->Contenu.NumeroFonction].push_back(position);
  std::vector<Integer> positions;
  for (Cardinal fonction : FFonctions->ListeParGenreFonction(AGenre)) {
    const auto it = positionsParFonction.find(fonction);
    if (it != positionsParFonction.end()) positions.insert(positions.end(), it->second.begin(), it->second.end());
  }
  return positions;
}

std::vector<Cardinal> TXiPersonnel::ListeParVilleCoordonnees(Cardinal AVille) {
  std::vector<Cardinal> personnels;
  for (Cardinal n : ListeNumerosArticles())
    if (NumeroVilleCoordonnees(n) == AVille) personnels.push_back(n);
  std::sort(personnels.begin(), personnels.end());
  return personnels;
}

void TXiPersonnel::LireAutorisation(Cardinal ANumero, TypeAutorisationPersonnel& AAutorisation) const {
  const TypeAutorisationPersonnel* profil = ContenuSiExiste(*FAutorisations, NumeroAutorisation(ANumero));
  AAutorisation = profil ? *profil : TypeAutorisationPersonnel{};
}

Type_AutorisationModePersonnel::TypeAutorisationAbsence TXiPersonnel::DroitsAbsence(Cardinal ANumero) const {
  TypeAutorisationPersonnel profil;
  LireAutorisation(ANumero, profil);
  return profil.Autorisations[ModeConnectionPersonnelCourant()].AutAbsence;
}

bool TXiPersonnel::EstDestinataireInfosParents(Cardinal ANumero) const {
  const TPe* personnel = ContenuSiExiste(*this, ANumero);
  return personnel && bool(personnel->DestinataireInfosParent) &&
         FFonctions->PeutRecevoirEmailsParents(personnel->NumeroFonction);
}

bool TXiPersonnel::PeutRecevoirEmailsParents(Cardinal ANumero) const {
  const TPe* personnel = ContenuSiExiste(*this, ANumero);
  return personnel && FFonctions->PeutRecevoirEmailsParents(personnel->NumeroFonction);
}

void TXiPersonnel::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& AContenu) {
  const TPe* personnel = ContenuSiExiste(*this, ANumero);
  if (!personnel) throw EExceptionArticleInexistant(this, ANumero);
  FCoordonnees->LireOuNouvelArticle(personnel->NumeroCoordonnees, AContenu);
}

bool TXiPersonnel::ExisteEmailAutorise(const std::vector<Cardinal>& APersonnels, Integer AIndiceMax) const {
  // A highest index beyond the array stops at its end.
  const Integer dernier = std::min(AIndiceMax, Integer(APersonnels.size()) - 1);
  for (Integer i = 0; i <= dernier; ++i) {
    const TPe* personnel = ContenuSiExiste(*this, APersonnels[std::size_t(i)]);
    if (!personnel) continue;
    const TypeCoordonnees* c = ContenuSiExiste(*FCoordonnees, personnel->NumeroCoordonnees);
    if (c && bool(c->EmailAutorise) && !c->Email.empty()) return true;
  }
  return false;
}

void TXiPersonnel::LireAuthentifiant(Cardinal ANumero, TypeAuthentifiant& AAuthentifiant) {
  const TPe* personnel = ContenuSiExiste(*this, ANumero);
  if (!personnel) throw EExceptionArticleInexistant(this, ANumero);
  const TypeAuthentifiant* identite = ContenuSiExiste(*FAuthentifiants, personnel->NumeroAuthentifiant);
  AAuthentifiant = identite ? *identite : FAuthentifiants->NouvelArticle();
}

String TXiPersonnel::EmailVeraDud(Cardinal ANumero) const {
  return FVeraDud->LireEmail(Champ(*this, ANumero, &TPe::NumeroVeraDud));
}

Integer TXiPersonnel::EtatVeraDud(Cardinal ANumero) const {
  const TypeVeraDud* compte = ContenuSiExiste(*FVeraDud, Champ(*this, ANumero, &TPe::NumeroVeraDud));
  return compte ? Integer(compte->Etat) : 0;
}

void TXiPersonnel::LireMotDePasseVeraDud(Cardinal ANumero, TypeMotDePasseCrypte& AMotDePasse) const {
  AMotDePasse = TypeMotDePasseCrypte{};
  const TPe* personnel = ContenuSiExiste(*this, ANumero);
  if (personnel) FVeraDud->LireMotDePasse(personnel->NumeroVeraDud, AMotDePasse);
}

void TXiPersonnel::ModifierExtrait(Cardinal ANumero, bool AValeur) {
  const TPe* contenu = ContenuSiExiste(*this, ANumero);
  if (!contenu) return;
  TPe personnel = *contenu;
  personnel.EstExtrait = AValeur;
  RemplacerArticle(ANumero, personnel);
}

void TXiPersonnel::ExtraireTous() {
  for (Cardinal n : ListePar(IndexExtrait, &TPe::EstExtrait, ByteBool(false))) ModifierExtrait(n, true);
}

void TXiPersonnel::DefinirExtraction(const std::vector<Cardinal>& APersonnels, Integer AIndiceMax, bool ARemplacer) {
  TypeEnsembleCardinal ensemble;
  const Integer dernier = std::min(AIndiceMax, Integer(APersonnels.size()) - 1);
  for (Integer i = 0; i <= dernier; ++i) ensemble.Ajouter(APersonnels[std::size_t(i)]);
  for (Cardinal n : ListeNumerosArticles()) {
    const bool extrait = bool(Champ(*this, n, &TPe::EstExtrait));
    const bool dansEnsemble = ensemble.Contient(n);
    if (ARemplacer ? extrait != dansEnsemble : dansEnsemble && extrait) ModifierExtrait(n, !extrait);
  }
}

Cardinal TXiPersonnel::ChercherExtraitDepuisNom(const String& ANom) {
  TypeParcoursIndexT<TPe> parcours;
  IndexExtrait->DebuterParcoursCle(parcours, Cle<TPe>(&TPe::EstExtrait, ByteBool(true), &TPe::Nom, ANom), 2);
  if (IndexExtrait->ParcoursSuivant(parcours) && bool(parcours.FArticle->Contenu.EstExtrait)) return parcours.FNumero;
  // Past the extracted ones (they come first): the last of them.
  const std::vector<Cardinal> extraits = ListeExtraits();
  return extraits.empty() ? 0 : extraits.back();
}

}  // namespace ql
