#include "tables/tables/TableKel_Professeur.h"

#include <algorithm>

#include "tables/parameters/ParametresKel_Ressources.h"
#include "tables/tables/TableCP_VeraDud.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_ContraintesProfesseur.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_FonctionProf.h"
#include "tables/tables/TableKel_Grade.h"
#include "tables/tables/TableKel_InspecteurPedagogique.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_ModaliteAffectation.h"
#include "tables/tables/TableKel_ModaliteService.h"
#include "tables/tables/TableKel_NatureSupport.h"
#include "tables/tables/TableKel_Statut.h"
#include "tables/tables/TableKel_Ville.h"

namespace ql {
using namespace OutilsTables;
using TP = TypeProfesseur;

TXiProfesseur_Base::TXiProfesseur_Base(TParametresRessources* AParametresRessources, TXiAuthentifiant* AAuthentifiants,
                                       TXiAutorisationProfesseur* AAutorisations, TXiCivilite* ACivilites,
                                       TXiContraintesProfesseur* AContraintes, TXiCoordonnees* ACoordonnees,
                                       TXiDiscipline* ADisciplines, TXiEtablissement* AEtablissements,
                                       TXiFonctionProf* AFonctions, TXiGrade* AGrades,
                                       TXiInspecteurPedagogique* AInspecteurs, TXiVeraDud* AVeraDud,
                                       TXiMatiere* AMatieres, TXiModaliteAffectation* AModalitesAffectation,
                                       TXiModaliteService* AModalitesService, TXiNatureSupport* ANaturesSupport,
                                       TXiStatut* AStatuts, TXiVille* AVilles)
    : FParametresRessources(AParametresRessources),
      FAuthentifiants(AAuthentifiants),
      FAutorisations(AAutorisations),
      FCivilites(ACivilites),
      FContraintes(AContraintes),
      FCoordonnees(ACoordonnees),
      FDisciplines(ADisciplines),
      FEtablissements(AEtablissements),
      FFonctions(AFonctions),
      FGrades(AGrades),
      FInspecteurs(AInspecteurs),
      FVeraDud(AVeraDud),
      FMatieres(AMatieres),
      FModalitesAffectation(AModalitesAffectation),
      FModalitesService(AModalitesService),
      FNaturesSupport(ANaturesSupport),
      FStatuts(AStatuts),
      FVilles(AVilles) {
  IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
  IndexExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  IndexDureeRestante = DeclarerIndex(false, {u"DureeRestante"});
  IndexNom = DeclarerIndex(false, {u"Nom"});
  IndexNUMEN = DeclarerIndex(false, {u"NUMEN"});
  IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
  IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  IndexAuthentifiantQuillary = DeclarerIndex(false, {u"NumeroAuthentifiantQuillary"});
  IndexAutorisation = DeclarerIndex(false, {u"NumeroAutorisation"});
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  IndexContraintes = DeclarerIndex(false, {u"NumeroContraintes"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
  IndexDisciplineRecrut = DeclarerIndex(false, {u"NumeroDisciplineRecrut"});
  IndexEtablissementVS = DeclarerIndex(false, {u"NumeroEtablissementVS"});
  IndexFonctionProf = DeclarerIndex(false, {u"NumeroFonctionProf"});
  IndexGrade = DeclarerIndex(false, {u"NumeroGrade"});
  IndexInspecteur = DeclarerIndex(false, {u"NumeroInspecteur"});
  IndexVeraDud = DeclarerIndex(false, {u"NumeroVeraDud"});
  IndexMatierePref = DeclarerIndex(false, {u"NumeroMatierePref"});
  IndexModaliteAffectation = DeclarerIndex(false, {u"NumeroModaliteAffectation"});
  IndexModaliteService = DeclarerIndex(false, {u"NumeroModaliteService"});
  IndexNatureSupport = DeclarerIndex(false, {u"NumeroNatureSupport"});
  IndexStatut = DeclarerIndex(false, {u"NumeroStatut"});
  IndexVilleNaissance = DeclarerIndex(false, {u"NumeroVilleNaissance"});
}

void TXiProfesseur_Base::DeclarerReferences() {
  TXiClientServeur<TP>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantQuillary", FAuthentifiants, false);
  DeclarerReference(u"NumeroAutorisation", FAutorisations, false);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroContraintes", FContraintes, false);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroDisciplineRecrut", FDisciplines, true);
  DeclarerReference(u"NumeroEtablissementVS", FEtablissements, true);
  DeclarerReference(u"NumeroFonctionProf", FFonctions, true);
  DeclarerReference(u"NumeroGrade", FGrades, true);
  DeclarerReference(u"NumeroInspecteur", FInspecteurs, true);
  DeclarerReference(u"NumeroVeraDud", FVeraDud, true);
  DeclarerReference(u"NumeroMatierePref", FMatieres, false);
  DeclarerReference(u"NumeroModaliteAffectation", FModalitesAffectation, true);
  DeclarerReference(u"NumeroModaliteService", FModalitesService, true);
  DeclarerReference(u"NumeroNatureSupport", FNaturesSupport, true);
  DeclarerReference(u"NumeroStatut", FStatuts, false);
  DeclarerReference(u"NumeroVilleNaissance", FVilles, true);
}

void TXiProfesseur::InitialiserArticle(TP& AContenu) {
  TXiProfesseur_Base::InitialiserArticle(AContenu);
  AContenu.NombreDOccurences = 1;
  AContenu.QuotiteService = FParametresRessources->QuotiteProfesseurParDefaut();
  AContenu.MaxHeuresServices = TypeDuree::CreerDepuisValeur(1.0 / 24);  // one hour
  AContenu.NumeroStatut = FStatuts->NumeroStatutDefinitif();
  AContenu.NumeroMatierePref = FMatieres->NumeroMatiereVide();
  AContenu.NumeroAutorisation = FAutorisations->NumeroProfil1();
  AContenu.Support = TypeSupport::Principal;
  AContenu.DestinataireInfosGenerales = true;
}

Cardinal TXiProfesseur::ChercherParNomPrenom(const String& ANom, const String& APrenom) {
  return ChercherPar(IndexNomPrenom, &TP::Nom, ANom, &TP::Prenom, APrenom);
}

Cardinal TXiProfesseur::SelectionParNomPrenom(const String& ANom, const String& APrenom, bool ATolerant) {
  if (!ATolerant) return ChercherParNomPrenom(ANom, APrenom);
  // Compared as they stand, not trimmed.
  return ChercherParTexteTolerant(IndexNomPrenom, &TP::Nom, ANom, &TP::Prenom, APrenom, false);
}

Cardinal TXiProfesseur::NumeroAutorisation(Cardinal ANumero) {
  const TP* professeur = ContenuSiExiste(*this, ANumero);
  return professeur ? professeur->NumeroAutorisation : FAutorisations->NumeroProfil1();
}

void TXiProfesseur::LireAutorisation(Cardinal ANumero, TypeAutorisationProfesseur& AAutorisation) {
  const TP* professeur = ContenuSiExiste(*this, ANumero);
  // Lire gives the zeroed record for a missing profile.
  FAutorisations->Lire(professeur ? professeur->NumeroAutorisation : 0, AAutorisation);
}

TypeEtatVeraDud TXiProfesseur::EtatVeraDud(Cardinal ANumero) const {
  return FVeraDud->LireEtat(Champ(*this, ANumero, &TP::NumeroVeraDud));
}

String TXiProfesseur::EmailVeraDud(Cardinal ANumero) const { return FVeraDud->LireEmail(Champ(*this, ANumero, &TP::NumeroVeraDud)); }

void TXiProfesseur::LireMotDePasseVeraDud(Cardinal ANumero, TypeMotDePasseCrypte& AMotDePasse) const {
  AMotDePasse = TypeMotDePasseCrypte{};
  const TP* professeur = ContenuSiExiste(*this, ANumero);
  if (professeur) FVeraDud->LireMotDePasse(professeur->NumeroVeraDud, AMotDePasse);
}

void TXiProfesseur::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& AContenu) {
  const TP* professeur = ContenuSiExiste(*this, ANumero);
  FCoordonnees->LireOuNouvelArticle(professeur ? professeur->NumeroCoordonnees : 0, AContenu);
}

void TXiProfesseur::LireCoordonneesDeArticle(const TP& AProfesseur, TypeCoordonnees& AContenu) {
  FCoordonnees->LireOuNouvelArticle(AProfesseur.NumeroCoordonnees, AContenu);
}

std::vector<Cardinal> TXiProfesseur::ListeParAuthentifiant(Cardinal AValeur) {
  return ListePar(IndexAuthentifiant, &TP::NumeroAuthentifiant, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParAuthentifiantCAS(Cardinal AValeur) {
  return ListePar(IndexAuthentifiantCAS, &TP::NumeroAuthentifiantCAS, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParAuthentifiantENT(Cardinal AValeur) {
  return ListePar(IndexAuthentifiantENT, &TP::NumeroAuthentifiantENT, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParAuthentifiantQuillary(Cardinal AValeur) {
  return ListePar(IndexAuthentifiantQuillary, &TP::NumeroAuthentifiantQuillary, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParAutorisation(Cardinal AValeur) {
  return ListePar(IndexAutorisation, &TP::NumeroAutorisation, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParCivilite(Cardinal AValeur) { return ListePar(IndexCivilite, &TP::NumeroCivilite, AValeur); }
std::vector<Cardinal> TXiProfesseur::ListeParCoordonnees(Cardinal AValeur) {
  return ListePar(IndexCoordonnees, &TP::NumeroCoordonnees, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParDiscipline(Cardinal AValeur) {
  return ListePar(IndexDiscipline, &TP::NumeroDiscipline, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParDisciplineRecrut(Cardinal AValeur) {
  return ListePar(IndexDisciplineRecrut, &TP::NumeroDisciplineRecrut, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParFonctionProf(Cardinal AValeur) {
  return ListePar(IndexFonctionProf, &TP::NumeroFonctionProf, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParGrade(Cardinal AValeur) { return ListePar(IndexGrade, &TP::NumeroGrade, AValeur); }
std::vector<Cardinal> TXiProfesseur::ListeParInspecteur(Cardinal AValeur) {
  return ListePar(IndexInspecteur, &TP::NumeroInspecteur, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParMatierePref(Cardinal AValeur) {
  return ListePar(IndexMatierePref, &TP::NumeroMatierePref, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParModaliteAffectation(Cardinal AValeur) {
  return ListePar(IndexModaliteAffectation, &TP::NumeroModaliteAffectation, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParModaliteService(Cardinal AValeur) {
  return ListePar(IndexModaliteService, &TP::NumeroModaliteService, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParNatureSupport(Cardinal AValeur) {
  return ListePar(IndexNatureSupport, &TP::NumeroNatureSupport, AValeur);
}
std::vector<Cardinal> TXiProfesseur::ListeParStatut(Cardinal AValeur) { return ListePar(IndexStatut, &TP::NumeroStatut, AValeur); }
std::vector<Cardinal> TXiProfesseur::ListeParVilleNaissance(Cardinal AValeur) {
  return ListePar(IndexVilleNaissance, &TP::NumeroVilleNaissance, AValeur);
}

std::vector<Cardinal> TXiProfesseur::SansReserves(std::vector<Cardinal> ANumeros) const {
  std::erase_if(ANumeros, [this](Cardinal n) { return !EstProfesseurOrdinaire(n); });
  return ANumeros;
}

std::vector<Cardinal> TXiProfesseur::ListeProfesseursParNom() { return SansReserves(IndexNomPrenom->ListeNumeros()); }

std::vector<Cardinal> TXiProfesseur::ListeParEstExtrait() {
  std::vector<Cardinal> numeros = SansReserves(ListePar(IndexExtraitNomPrenom, &TP::EstExtrait, true));
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

Integer TXiProfesseur::NombreProfesseurs() const {
  return NombreArticles() - (NumeroProfesseurVide() != 0 ? 1 : 0) - (NumeroProfesseurNonDesigne() != 0 ? 1 : 0);
}

std::vector<Cardinal> TXiProfesseur::ListeParVilleCoordonnees(Cardinal AVille) {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ListeNumerosArticles())
    if (NumeroVilleCoordonnees(n) == AVille) numeros.push_back(n);
  return numeros;
}

std::vector<Cardinal> TXiProfesseur::ListeParPaysCoordonnees(Cardinal APays) {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ListeNumerosArticles())
    if (NumeroPaysCoordonnees(n) == APays) numeros.push_back(n);
  return numeros;
}

}  // namespace ql
