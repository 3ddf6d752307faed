#include "business/rules/VerUtilisateurConnecte.h"

#include <cmath>

#include "business/rules/I_UtilisateurConnecte.h"
#include "business/rules/VerMultiBases.h"
#include "business/rules/VerParcours.h"
#include "business/toolkit/Parcours.h"
#include "database/base/BaseXiVer.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "engine/base/ListeNetBases.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Professeur.h"
#include "queries/data/Requetes_Groupe.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_RelationStageProfesseur.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/types/Type_LoginCrypte.h"

namespace ql::VerUtilisateurConnecte {

namespace {

// The process-wide connection state (user-interface thread only).
struct TEtatConnexion {
  Cardinal NumeroUtilisateur = 0;
  Cardinal IdentUtilisateur = 0;
  bool ProfesseurPrincipal = false;
  ISourceUtilisateurConnecte* Source = nullptr;
  std::array<Byte, 24> ProfilConsultation = ProfilComplet();
  bool VieScolaire = false;

  static std::array<Byte, 24> ProfilComplet() {
    std::array<Byte, 24> p{};
    p.fill(1);
    return p;
  }
};

TEtatConnexion& Etat() {
  static TEtatConnexion etat;
  return etat;
}

// The last decoding, kept while nothing it was read from changes: the login, the user number,
// the users tables' change counter, the base and its school year.
struct TCacheDroits {
  bool Valide = false;
  TypeLoginCrypte Login;
  Cardinal NumeroUtilisateur = 0;
  Cardinal Compteur = 0;
  const void* Base = nullptr;
  double Debut = 0, Fin = 0, PremiereSemaine = 0;
  TypeDroitsUtilisateur Droits;
};

TCacheDroits& Cache() {
  static TCacheDroits cache;
  return cache;
}

TEnsembleDroits Plage(Integer ADe, Integer AA) {
  TEnsembleDroits e;
  for (Integer b = ADe; b <= AA; ++b) e.set(std::size_t(b));
  return e;
}

// The inputs of the rules, read once per predicate.
struct TEtatDroits {
  bool Charge;   // the current base is loaded
  bool T;        // a teacher is connected
  bool O;        // the owner is connected
  bool P;        // the owner, or nobody
  bool A;        // another teacher
  bool PP;       // principal teacher
  bool M;        // Modification access
  bool C;        // Consultation access
  Cardinal Numero;
};

TEtatDroits LireEtat() {
  TEtatDroits e{};
  e.Numero = Etat().NumeroUtilisateur;
  e.Charge = BaseCouranteChargee();
  e.T = e.Numero != 0;
  const Cardinal proprietaire = NumeroProprietaire();
  e.O = e.Numero == proprietaire;
  if (e.Charge) {
    e.P = e.Numero == 0 || e.O;
    TXiProfesseur* profs = GetBaseCourante()->XiProfesseur;
    e.A = e.Numero != 0 && profs && profs->ArticleExiste(e.Numero) && e.Numero != proprietaire;
  } else {
    e.P = e.Numero <= 1;
    e.A = e.Numero > 1;
  }
  e.PP = Etat().ProfesseurPrincipal;
  e.C = ModeConsultation();
  e.M = !e.C;
  return e;
}

// R(b) of the connected user.
bool R(Integer ABit) {
  TypeDroitsUtilisateur d;
  LireDroitsUtilisateurConnecte(d);
  return d.Droit(ABit);
}

bool CP(Integer AOctet) { return Etat().ProfilConsultation[std::size_t(AOctet)] != 0; }

// The profile of teacher N; false (and a zero profile) when the base, its profile table, the
// teacher or the profile is missing, or N is 0. Read from the records: the cursors stay put.
bool LireProfil(Cardinal N, TypeAutorisationProfesseur& AProfil) {
  AProfil = TypeAutorisationProfesseur{};
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->XiAutorisationProfesseur || !base->XiProfesseur || N == 0) return false;
  TypeProfesseur prof;
  if (!base->XiProfesseur->Lire(N, prof)) return false;
  if (!base->XiAutorisationProfesseur->Lire(prof.NumeroAutorisation, AProfil)) {
    AProfil = TypeAutorisationProfesseur{};
    return false;
  }
  return true;
}

template <typename F>
bool Profil(Cardinal N, F&& AChamp) {
  TypeAutorisationProfesseur p;
  return LireProfil(N, p) && bool(AChamp(p));
}

// The rows where N = 0 answers true.
template <typename F>
bool ProfilOuZero(Cardinal N, F&& AChamp) {
  if (N == 0) {
    TBaseXiVer* base = GetBaseCourante();
    return base && base->XiAutorisationProfesseur;
  }
  return Profil(N, static_cast<F&&>(AChamp));
}

// The group of the login, when there is a login, a user and a group.
bool GroupeDuLogin(Cardinal& ANumeroGroupe, TypeGroupeUtilisateurs& AGroupe) {
  ISourceUtilisateurConnecte* source = Etat().Source;
  if (!source) return false;
  TypeLoginCrypte login;
  source->GetLogin(login);
  if (login == TypeLoginCrypte{} || DecrypterLogin(login).empty()) return false;
  const Cardinal utilisateur = source->GetNumeroUtilisateur();
  if (utilisateur == 0 || !source->UtilisateurExiste(utilisateur)) return false;
  ANumeroGroupe = source->GroupeDeLUtilisateur(utilisateur, AGroupe);
  return ANumeroGroupe != 0;
}

bool GroupeConnecteNomme(const String& ANom) {
  if (UnProfesseurEstConnecte()) return false;
  Cardinal groupe = 0;
  TypeGroupeUtilisateurs g;
  if (!GroupeDuLogin(groupe, g)) return false;
  return groupe == Etat().Source->GroupeDeNom(ANom);
}

Cardinal PlafonnerSemaines(Cardinal N, bool AAvant) {
  TBaseXiVer* base = GetBaseCourante();
  if (!BaseCouranteChargee() || !base->ParametresAnnee) return 0;
  const TParametresAnnee& annee = *base->ParametresAnnee;
  const double premier = annee.DateDebutSemaine(1).Valeur;
  const double dernier = annee.DerniereDate().Valeur;
  Cardinal semaines = 0;
  if (dernier >= premier) semaines = Cardinal(std::trunc(dernier - premier)) / 7 + 1;
  if (semaines >= N) return N;
  return AAvant ? 0 : 1;
}

Cardinal Poids(const TEnsembleDroits& AEnsemble, Integer APremier) {
  Cardinal n = 0;
  for (Integer i = 0; i < 6; ++i)
    if (AEnsemble.test(std::size_t(APremier + i))) n += Cardinal(1) << i;
  return n;
}

}  // namespace

// --- Seams ---
void DefinirSource(ISourceUtilisateurConnecte* ASource) {
  Etat().Source = ASource;
  Cache().Valide = false;
}
ISourceUtilisateurConnecte* Source() { return Etat().Source; }

void DefinirProfilConsultationCourant(const TypeDroitsModeConsultation& AProfil) {
  std::array<Byte, 24> p{};
  for (std::size_t i = 0; i < 9; ++i) p[i] = AProfil.Fonctions[i] ? 1 : 0;
  DefinirProfilConsultationCourant(p);
}
void DefinirProfilConsultationCourant(const std::array<Byte, 24>& AProfil) { Etat().ProfilConsultation = AProfil; }
const std::array<Byte, 24>& ProfilConsultationCourant() { return Etat().ProfilConsultation; }
void DefinirVieScolaireDeLaBase(bool AValeur) { Etat().VieScolaire = AValeur; }

void Reinitialiser() {
  ISourceUtilisateurConnecte* source = Etat().Source;
  Etat() = TEtatConnexion{};
  Etat().Source = source;
  Cache().Valide = false;
}

// --- Rights sets ---
const TEnsembleDroits& EnsembleComplet() {
  static const TEnsembleDroits e = Plage(1, 108) | Plage(140, 176);
  return e;
}
const TEnsembleDroits& EnsembleRestreint() {
  static const TEnsembleDroits e = Plage(140, 176) | Plage(220, 235);
  return e;
}
const TEnsembleDroits& TousLesDroits() {
  static const TEnsembleDroits e = Plage(1, 255);
  return e;
}

TEnsembleDroits DroitsEnEnsemble(const std::vector<Byte>& ADroits) {
  TEnsembleDroits e;
  const std::size_t n = std::min<std::size_t>(ADroits.size(), 32);
  for (std::size_t octet = 0; octet < n; ++octet)
    for (std::size_t bit = 0; bit < 8; ++bit)
      if (ADroits[octet] & (1u << bit)) e.set(octet * 8 + bit);
  return e;
}

TypeDroitsUtilisateur DecoderDroits(const TEnsembleDroits& AEnsemble) {
  TypeDroitsUtilisateur d;
  d.Droits = AEnsemble;
  d.NbSemainesAvant = PlafonnerSemaines(Poids(AEnsemble, 223), true);
  d.NbSemainesApres = PlafonnerSemaines(Poids(AEnsemble, 229), false);
  return d;
}

void LireDroitsUtilisateurConnecte(TypeDroitsUtilisateur& ADroits) {
  ISourceUtilisateurConnecte* source = Etat().Source;
  TypeLoginCrypte login;
  Cardinal utilisateur = 0;
  Cardinal compteur = 0;
  if (source) {
    source->GetLogin(login);
    utilisateur = source->GetNumeroUtilisateur();
    compteur = source->CompteurModifications();
  }
  TBaseXiVer* base = GetBaseCourante();
  const bool charge = BaseCouranteChargee();
  const TParametresAnnee* annee = charge && base ? base->ParametresAnnee : nullptr;
  const double debut = annee ? annee->PremiereDate().Valeur : -1;
  const double fin = annee ? annee->DerniereDate().Valeur : -1;
  const double premiereSemaine = annee ? annee->DateDebutSemaine(1).Valeur : -1;
  TCacheDroits& cache = Cache();
  if (cache.Valide && cache.Login == login && cache.NumeroUtilisateur == utilisateur && cache.Compteur == compteur &&
      cache.Base == (charge ? static_cast<const void*>(base) : nullptr) && cache.Debut == debut && cache.Fin == fin &&
      cache.PremiereSemaine == premiereSemaine) {
    ADroits = cache.Droits;
    return;
  }
  // The login is unscrambled to be tested and never kept, traced or shown.
  TEnsembleDroits ensemble;
  if (!source || login == TypeLoginCrypte{} || DecrypterLogin(login).empty()) {
    ensemble = EnsembleComplet();  // no login: the single-user program's full rights
  } else if (utilisateur == 0 || !source->UtilisateurExiste(utilisateur)) {
    ensemble = EnsembleRestreint();
  } else {
    TypeGroupeUtilisateurs groupe;
    if (source->GroupeDeLUtilisateur(utilisateur, groupe) == 0) {
      ensemble = EnsembleRestreint();
    } else {
      const bool avecGroupes = source->AvecTableGroupes();
      ensemble = avecGroupes ? DroitsEnEnsemble(groupe.Droits) : TousLesDroits();
      const bool restreint = avecGroupes && (groupe.Autorisations == TypeGenreAutorisation::GA_ModifRestreinte ||
                                             groupe.Autorisations == TypeGenreAutorisation::GA_Consult);
      ensemble &= restreint ? EnsembleRestreint() : EnsembleComplet();
    }
  }
  cache.Droits = DecoderDroits(ensemble);
  cache.Login = login;
  cache.NumeroUtilisateur = utilisateur;
  cache.Compteur = compteur;
  cache.Base = charge ? static_cast<const void*>(base) : nullptr;
  cache.Debut = debut;
  cache.Fin = fin;
  cache.PremiereSemaine = premiereSemaine;
  cache.Valide = true;
  ADroits = cache.Droits;
}

Cardinal NombreDeSemainesAvant() {
  TypeDroitsUtilisateur d;
  LireDroitsUtilisateurConnecte(d);
  return d.NbSemainesAvant;
}
Cardinal NombreDeSemainesApres() {
  TypeDroitsUtilisateur d;
  LireDroitsUtilisateurConnecte(d);
  return d.NbSemainesApres;
}

// --- State ---
Cardinal GetNumeroUtilisateurConnecte() { return Etat().NumeroUtilisateur; }
void SetNumeroUtilisateurConnecte(Cardinal ANumero) { Etat().NumeroUtilisateur = ANumero; }
Cardinal GetIdentUtilisateurConnecte() { return Etat().IdentUtilisateur; }
void SetIdentUtilisateurConnecte(Cardinal AIdent) { Etat().IdentUtilisateur = AIdent; }
// No staff member is ever connected in this program.
Cardinal GetNumeroPersonnelConnecte() { return 0; }
bool EstProfesseurPrincipalConnecte() { return Etat().ProfesseurPrincipal; }
void SetEstProfesseurPrincipalConnecte(bool AValeur) { Etat().ProfesseurPrincipal = AValeur; }

bool EstProfesseurPrincipal(Cardinal ANumeroProfesseur) {
  return VerParcours::ParcourirClassesDuProfesseur(ANumeroProfesseur, [](void*) { return true; }, nullptr);
}

void ActualiserProfesseurPrincipalConnecte(bool AUtiliserConnecte, Cardinal ANumeroProfesseur) {
  const Cardinal n = AUtiliserConnecte ? Etat().NumeroUtilisateur : ANumeroProfesseur;
  Etat().ProfesseurPrincipal = n != 0 && EstProfesseurPrincipal(n);
}

bool BaseCouranteChargee() {
  if (!GetBaseCourante()) return false;
  // A tables object without base object (a base built in memory) counts as loaded.
  const Integer n = ListeNetBases::BaseCourante();
  return !ListeNetBases::EstNetBaseAssignee(n) || ListeNetBases::EstNetBaseChargee(n);
}

Cardinal NumeroProprietaire() {
  if (!BaseCouranteChargee()) return 1;
  TBaseXiVer* base = GetBaseCourante();
  if (!base->XiProfesseur || !base->ParametresPropriete) return 0;
  const Cardinal ident = base->ParametresPropriete->GetIdentProfesseurProprietaire();
  return ident == 0 ? 0 : base->XiProfesseur->NumeroDepuisIdent(ident);
}

bool ModeConsultation() {
  ISourceUtilisateurConnecte* source = Etat().Source;
  return source && source->GetModeAcces() == 2;
}

// --- Identity ---
bool UnProfesseurEstConnecte() { return Etat().NumeroUtilisateur != 0; }
bool UnPersonnelEstConnecte() { return GetNumeroPersonnelConnecte() != 0; }
bool AucunUtilisateurConnecte() { return !UnProfesseurEstConnecte(); }
bool LUtilisateurEstLeProprietaire() { return Etat().NumeroUtilisateur == NumeroProprietaire(); }
bool EstProprietaireDuFichier() { return LUtilisateurEstLeProprietaire(); }
bool LUtilisateurNEstPasLeProprietaire() { return !LUtilisateurEstLeProprietaire(); }
bool LUtilisateurEstLeProprietaireSansPersonnel() { return LireEtat().P; }
bool UnAutreProfesseurEstConnecte() { return LireEtat().A; }
bool LUtilisateurPeutModifierLesResponsables() { return LUtilisateurEstLeProprietaire(); }
bool LUtilisateurPeutModifierLesInspecteurs() { return LUtilisateurEstLeProprietaire(); }

// --- Users-base groups ---
bool LeGroupeConnecteEstCPE() { return GroupeConnecteNomme(u"CPE"); }
bool LeGroupeConnecteEstInfirmier() { return GroupeConnecteNomme(u"Infirmier(e)"); }
bool LeGroupeConnecteEstConseilDeClasse() { return GroupeConnecteNomme(u"Conseil de classe"); }

TypeGenreAutorisation AutorisationsDuGroupeConnecte() {
  Cardinal groupe = 0;
  TypeGroupeUtilisateurs g;
  return GroupeDuLogin(groupe, g) ? g.Autorisations : TypeGenreAutorisation::GA_Modif;
}

bool LeGroupeConnectePeutCreerDesPunitions() {
  return AutorisationsDuGroupeConnecte() == TypeGenreAutorisation::GA_Admin && !ModeConsultation() &&
         CreationMotifsPunitionDisponible();
}

bool LeProfesseurPeutCreerDesMotifsDePunition() {
  if (UnProfesseurEstConnecte()) return ProfesseurPeutCreerMotifPunition(Etat().NumeroUtilisateur);
  return AutorisationsDuGroupeConnecte() == TypeGenreAutorisation::GA_Admin && !ModeConsultation() &&
         CreationMotifsSanctionDisponible();
}

// --- Teachers' authorisation profiles ---
bool ProfesseurPeutCreerSousService(Cardinal N) {
  return Profil(N, [](auto& p) { return p.AutQuillary.CreationSousService; });
}
bool ProfesseurAccedeAuxServicesDesAutresProfesseurs(Cardinal N, bool AInternet) {
  return Profil(N, [&](auto& p) {
    return AInternet ? p.AutInternet.AccesServiceAutreProfs : p.AutModeEnseignant.AccesServiceAutreProfs;
  });
}
bool ProfesseurPeutModifierLesAppreciationsDesAutres(Cardinal N) {
  return Profil(N, [](auto& p) { return p.AutQuillary.AutProfPrincipal.ModifAppAutresProfs; });
}
bool ProfesseurVoitLesAppreciations(Cardinal N, bool AInternet) {
  return Profil(N, [&](auto& p) {
    return !(AInternet ? p.AutInternet.MasquerAppreciation : p.AutModeEnseignant.MasquerAppreciation);
  });
}
bool ProfesseurPeutSaisirLAppreciationGenerale(Cardinal N) {
  return Profil(N, [](auto& p) { return p.AutQuillary.AutProfPrincipal.SaisieAppGenerale; });
}
bool ProfesseurPrincipalPeutImprimerLesBulletins(Cardinal N) {
  return EstProfesseurPrincipalConnecte() &&
         Profil(N, [](auto& p) { return p.AutQuillary.AutProfPrincipal.ImpressionBulletin; });
}
bool ProfesseurPrincipalPeutModifierLaMaquetteDuReleve(Cardinal N) {
  return EstProfesseurPrincipalConnecte() &&
         Profil(N, [](auto& p) { return p.AutQuillary.AutProfPrincipal.ModifierMaquetteReleve; });
}
bool ProfesseurPrincipalAccedeAuModeConseilDeClasse(Cardinal N) {
  return EstProfesseurPrincipalConnecte() &&
         Profil(N, [](auto& p) { return p.AutQuillary.AutProfPrincipal.AccesModeConseilDeClasse; });
}
bool ProfesseurAccedeAToutesLesAbsences(Cardinal N) {
  return Profil(N, [](auto& p) { return p.AutModeEnseignant.AutAbsence.AccederToutesAbsences; });
}
bool ProfesseurPeutCreerMotifPunition(Cardinal N) {
  return ProfilOuZero(N, [](auto& p) { return p.AutModeEnseignant.AutPunition.CreerMotif; });
}
bool ProfesseurPeutSaisirAbsenceHorsDeSesCours(Cardinal N) {
  return ProfilOuZero(N, [](auto& p) { return p.AutModeEnseignant.AutAbsence.SaisirAbsenceHorsDeSesCours; });
}
bool ProfesseurPeutOuvrirUneAbsence(Cardinal N) {
  return ProfilOuZero(N, [](auto& p) { return p.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte; });
}
bool ProfesseurPeutModifierLeCoefficientGeneral(Cardinal N) {
  return ProfilOuZero(N, [](auto& p) { return p.AutModeEnseignant.ModifCoefGeneral; });
}
bool ProfesseurAccedeAuxOrientations(Cardinal N) {
  TypeAutorisationProfesseur p;
  if (!LireProfil(N, p)) return false;
  return bool(p.AutQuillary.AccesOrientation) || EstProfesseurPrincipalConnecte();
}
bool ProfesseurAccedeAuxOrientationsSansPrincipal(Cardinal N) {
  return Profil(N, [](auto& p) { return p.AutQuillary.AccesOrientation; });
}
bool ProfesseurPeutSaisirLesOrientations(Cardinal N) {
  return Profil(N, [](auto& p) { return p.AutQuillary.AutProfPrincipal.SaisieOrientation; });
}
bool ProfesseurPeutSaisirLOrientationDeLEleveCourant(Cardinal N) {
  return ProfesseurPeutSaisirLesOrientations(N) && EstProfesseurPrincipalDeLEleveCourant(N);
}
bool ProfesseurPeutSaisirLOrientationDeLEleve(Cardinal N, Cardinal AIdentEleve) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->XiEleve) return false;
  const Cardinal eleve = base->XiEleve->NumeroDepuisIdent(AIdentEleve);
  return Parcours::AvecCurseurSur(base->XiEleve, eleve, [&] { return ProfesseurPeutSaisirLOrientationDeLEleveCourant(N); });
}
bool ProfesseurPeutImporterSesFichiers(Cardinal N) {
  return Profil(N, [](auto& p) { return p.AutModeEnseignant.ImportQuillary; });
}
bool ProfesseurAccedeALHistorique(Cardinal N) {
  return Profil(N, [](auto& p) { return p.AutQuillary.AccesHistorique; });
}
bool ProfesseurPeutSaisirLesNotesConnecte(Integer AGenre) {
  const Cardinal n = Etat().NumeroUtilisateur;
  if (n <= 1) return true;
  return Profil(n, [&](auto& p) {
    switch (AGenre) {
      case 1: return bool(p.AutQuillary.SaisieNotes);
      case 2: return bool(p.AutModeEnseignant.SaisieNotes);
      case 3: return bool(p.AutInternet.SaisieNotes);
      default: return false;
    }
  });
}
bool ProfesseurPeutSaisirLesNotes(Cardinal N, Integer AGenre) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->XiProfesseur || !base->XiAutorisationProfesseur) return false;
  // A missing teacher or profile reads the profile table's default record.
  TypeAutorisationProfesseur p;
  base->XiProfesseur->LireAutorisation(N, p);
  switch (AGenre) {
    case 1: return bool(p.AutQuillary.SaisieNotes);
    case 2: return bool(p.AutModeEnseignant.SaisieNotes);
    case 3: return bool(p.AutInternet.SaisieNotes);
    default: return false;
  }
}
bool ProfesseurAccedeALAssistantDeSaisie(Cardinal N) {
  return Profil(N, [](auto& p) { return p.AutQuillary.AccesAssistantSaisie; });
}
bool ProfesseurAccedeAuCorrecteur(Cardinal N, Integer AGenre) {
  return Profil(N, [&](auto& p) {
    if (AGenre == 1) return bool(p.AutQuillary.AccesCorrecteurOrthographique);
    if (AGenre == 2) return bool(p.AutModeEnseignant.AccesCorrecteurOrthographique);
    return false;
  });
}
bool ProfesseurPeutModifierLaFicheService(Cardinal N) {
  return ProfilOuZero(N, [](auto& p) { return p.AutModeEnseignant.ModifierFicheService; });
}
bool ProfesseurAccedeAuxBulletinsEtReleves(Cardinal) { return false; }
bool ProfesseurAccedeAuxFichesEleves(Cardinal) { return false; }
bool ProfesseurAccedeALaVieScolaire(Cardinal) { return false; }
bool ProfesseurAccedeAuSuiviPluriannuel(Cardinal) { return false; }
bool ProfesseurAccedeALaSaisieParClasse(Cardinal N) {
  TBaseXiVer* base = GetBaseCourante();
  return base && base->XiAutorisationProfesseur && N != 0;
}
void StrLibelleAutorisation(Cardinal ANumero, String& AResultat) {
  AResultat.clear();
  TBaseXiVer* base = GetBaseCourante();
  TypeAutorisationProfesseur p;
  if (base && base->XiAutorisationProfesseur && base->XiAutorisationProfesseur->Lire(ANumero, p)) AResultat = p.Libelle;
}
void StrLibelleAutorisationCourante(String& AResultat) {
  TBaseXiVer* base = GetBaseCourante();
  StrLibelleAutorisation(base ? Parcours::NumeroCourant(base->XiAutorisationProfesseur) : 0, AResultat);
}
bool LeProfesseurConnectePeutSaisirLesNotes() { return ProfesseurPeutSaisirLesNotesConnecte(1); }
bool LeProfesseurPeutSaisirLesNotes(Cardinal N) { return ProfesseurPeutSaisirLesNotes(N, 1); }
bool ProfesseurAccedeAuCorrecteurQuillary(Cardinal N) { return ProfesseurAccedeAuCorrecteur(N, 1); }

bool EstProfesseurPrincipalDeLEleve(Cardinal N, Cardinal AEleve) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->XiClasse || N == 0) return false;
  const Cardinal classe = VerParcours::DerniereClasseDeLEleveDansLAnnee(AEleve);
  return classe != 0 && (base->XiClasse->NumeroProfPrincipal(classe) == N || base->XiClasse->NumeroProfPrincipal2(classe) == N);
}
bool EstProfesseurPrincipalDeLEleveCourant(Cardinal N) {
  TBaseXiVer* base = GetBaseCourante();
  return base && EstProfesseurPrincipalDeLEleve(N, Parcours::NumeroCourant(base->XiEleve));
}

namespace {
Cardinal Connecte() { return Etat().NumeroUtilisateur; }
bool PrincipalDeLaClasse(Cardinal AProfesseur, Cardinal AClasse) {
  TBaseXiVer* base = GetBaseCourante();
  return base && base->XiClasse && AClasse != 0 && AProfesseur != 0 && base->XiClasse->EstProfPrincipal(AClasse, AProfesseur, 0);
}
// The connected teacher teaches the service (its own teacher).
bool EnseigneLeService(Cardinal AService) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->XiService || AService == 0) return false;
  TypeService s;
  return base->XiService->Lire(AService, s) && s.NumeroProfesseur != 0 && s.NumeroProfesseur == Connecte();
}
Cardinal ServiceCourant() {
  TBaseXiVer* base = GetBaseCourante();
  return base ? Parcours::NumeroCourant(base->XiService) : 0;
}
Cardinal ClasseCourante() {
  TBaseXiVer* base = GetBaseCourante();
  return base ? Parcours::NumeroCourant(base->XiClasse) : 0;
}
// The sub-service test: a subject service passes; another passes when the service it is attached
// to (through its subject-level service) allows appreciations by sub-service.
bool TestSousService() {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || !base->XiService) return false;
  TypeService s;
  if (!base->XiService->Lire(ServiceCourant(), s)) return false;
  if (EstServiceMatiere(s)) return true;
  Cardinal n = base->XiService->NumeroServicePereDeArticle(s);
  if (!base->XiService->Lire(n, s)) return false;
  if (s.NumeroClasse == 0 || s.NumeroGroupe == 0) {
    n = base->XiService->NumeroServicePereDeArticle(s);
    if (!base->XiService->Lire(n, s)) return false;
  }
  if (s.IdentServiceRattachement != 0) {
    n = base->XiService->NumeroDepuisIdent(s.IdentServiceRattachement);
    if (!base->XiService->Lire(n, s)) return false;
  }
  return bool(s.AppreciationParSousService);
}
}  // namespace

// --- Rights predicates ---
bool LUtilisateurAccedeALaVieScolaire() {
  const auto e = LireEtat();
  if (e.C && e.Charge && !Etat().VieScolaire) return false;
  if (!e.P) return ProfesseurAccedeALaVieScolaire(e.Numero);
  return e.Charge && CP(0) && R(148);
}
bool LUtilisateurPeutSaisirLesDossiers() {
  const auto e = LireEtat();
  return e.P && LUtilisateurAccedeALaVieScolaire() && e.M && R(14);
}
bool LUtilisateurAccedeAuxAutorisationsProfesseurs() { return LireEtat().T || R(15); }
bool LUtilisateurPeutModifierLesAutorisationsProfesseurs() {
  const auto e = LireEtat();
  return !e.T && e.M && R(15);
}
bool LUtilisateurPeutModifierLesAutorisationsPersonnels() {
  const auto e = LireEtat();
  return !e.T && e.M && R(80);
}
bool LeProfesseurPrincipalConnectePeutImprimerLesBulletins() { return ProfesseurPrincipalPeutImprimerLesBulletins(Connecte()); }
bool LUtilisateurAccedeAuxServices() { return R(147); }
bool LUtilisateurPeutModifierLesServices() {
  const auto e = LireEtat();
  return e.M && (e.T ? e.O : R(99));
}
bool LUtilisateurPeutSupprimerDesServices() {
  const auto e = LireEtat();
  return e.M && (e.T ? (e.O || ProfesseurPeutCreerSousService(e.Numero)) : R(99));
}
bool LUtilisateurAccedeAuxNotes() { return R(149); }
bool LUtilisateurAccedeALaSaisieParProfesseur() { return R(149) && !LireEtat().T; }
bool LUtilisateurAccedeALaSaisieParClasse() {
  const auto e = LireEtat();
  return R(149) && (!e.T || ProfesseurAccedeALaSaisieParClasse(e.Numero));
}
bool LUtilisateurAccedeALaSaisieParGroupe() {
  const auto e = LireEtat();
  return !e.O && R(149) && (!e.T || ProfesseurAccedeALaSaisieParClasse(e.Numero));
}
bool LUtilisateurAccedeAuxReleves() {
  const auto e = LireEtat();
  return e.T ? (!e.O && e.PP) : R(150);
}
bool LUtilisateurPeutSaisirLesAppreciationsDesReleves() {
  const auto e = LireEtat();
  return e.T ? !e.O : R(150);
}
bool LUtilisateurPeutImprimerLesReleves() {
  const auto e = LireEtat();
  return e.T ? (!e.O && ProfesseurPrincipalPeutImprimerLesBulletins(e.Numero)) : R(151);
}
bool LUtilisateurPeutDefinirLaMaquetteDuReleve() {
  const auto e = LireEtat();
  return e.P ? e.O : ProfesseurPrincipalPeutModifierLaMaquetteDuReleve(e.Numero);
}
bool LUtilisateurPeutSaisirLesNotes() { return LireEtat().M && R(17); }
bool LUtilisateurAccedeAuxResultats() {
  return R(149) || R(152) || R(153) || R(154) || LUtilisateurAccedeAuParametrageDesOrientations();
}
bool LUtilisateurAccedeAuxResultatsDeLaClasse() { return R(149) || R(152) || R(153) || R(154); }
bool LUtilisateurVoitLesSimulations() { return FonctionnaliteNonDisponible() || R(220); }
bool ResultatsParProfesseurVisible() {
  return LUtilisateurAccedeAuxResultatsDeLaClasse() && !LireEtat().T &&
         (AutorisationsDuGroupeConnecte() == TypeGenreAutorisation::GA_Modif || LUtilisateurVoitLesSimulations());
}
bool ResultatsParGroupeVisible() {
  return LUtilisateurAccedeAuxResultatsDeLaClasse() &&
         (AutorisationsDuGroupeConnecte() == TypeGenreAutorisation::GA_Modif || LUtilisateurVoitLesSimulations());
}
bool LUtilisateurAccedeAuxSimulations() {
  if (!LUtilisateurAccedeAuxResultatsDeLaClasse()) return false;
  const auto e = LireEtat();
  if (!e.T) return true;
  return e.PP || Profil(e.Numero, [](auto& p) { return p.AutModeEnseignant.AccesSimulation; });
}
bool LUtilisateurPeutEditerLesSimulations() {
  const auto e = LireEtat();
  return LUtilisateurAccedeAuxResultatsDeLaClasse() && (!e.T || e.PP);
}
bool LUtilisateurAccedeAuSuiviPluriannuel() {
  const auto e = LireEtat();
  if (e.A) return ProfesseurAccedeAuSuiviPluriannuel(e.Numero);
  if (e.T) return false;
  return R(153);
}
bool LUtilisateurPeutSaisirLeBrevet() { return LireEtat().M && R(43); }
bool LUtilisateurPeutDefinirLesSimulations() {
  const auto e = LireEtat();
  return e.T ? (e.A && e.PP) : R(21);
}
bool LeProfesseurVoitLesResultatsDeLaClasse(Cardinal AProfesseur, Cardinal AClasse) {
  return PrincipalDeLaClasse(AProfesseur, AClasse) || ProfesseurAccedeAuxServicesDesAutresProfesseurs(AProfesseur, false);
}
bool LUtilisateurAccedeAuxMaquettesDeBulletin() {
  const auto e = LireEtat();
  return !e.T && e.M && R(22);
}
bool LUtilisateurAccedeAuxAppreciationsDesBulletins() {
  const auto e = LireEtat();
  if (!e.P) return ProfesseurAccedeAuxBulletinsEtReleves(e.Numero);
  return e.Charge && CP(3) && R(155);
}
bool LUtilisateurAccedeAuxAppreciationsDePiedDeBulletin() {
  const auto e = LireEtat();
  if (!e.P) return e.PP;
  return e.Charge && CP(3) && R(155);
}
bool LUtilisateurAccedeALaVerificationDesBulletins() {
  const auto e = LireEtat();
  return e.P ? (e.M && R(23)) : e.PP;
}
bool LUtilisateurPeutImprimerLesBulletins() {
  const auto e = LireEtat();
  if (!e.P) return ProfesseurPrincipalPeutImprimerLesBulletins(e.Numero);
  return e.Charge && CP(5) && CP(6) && R(156);
}
bool LUtilisateurPeutUtiliserLAssistantDeSaisie() {
  const auto e = LireEtat();
  if (e.C) return false;
  if (e.T) return e.A && ProfesseurAccedeALAssistantDeSaisie(e.Numero);
  return true;
}
bool AssistantSaisieActifPourLaBase() {
  return LUtilisateurPeutUtiliserLAssistantDeSaisie() && VerMultiBases::AssistantAppreciationActif();
}
bool LUtilisateurPeutSaisirLAppreciationGenerale() {
  const auto e = LireEtat();
  return e.M && (e.P ? R(18) : ProfesseurPeutSaisirLAppreciationGenerale(e.Numero));
}
bool LUtilisateurPeutSaisirLAppreciationGeneraleDeLEleve(Cardinal AEleve) {
  const auto e = LireEtat();
  if (!e.M) return false;
  if (e.P) return R(18);
  return EstProfesseurPrincipalDeLEleve(e.Numero, AEleve) && ProfesseurPeutSaisirLAppreciationGenerale(e.Numero);
}
bool LUtilisateurPeutSaisirLAppreciationGeneraleDeLaClasse(Cardinal AClasse) {
  const auto e = LireEtat();
  if (!e.M) return false;
  if (e.P) return R(18);
  return PrincipalDeLaClasse(e.Numero, AClasse) && ProfesseurPeutSaisirLAppreciationGenerale(e.Numero);
}
bool LUtilisateurPeutSaisirLAppreciationGeneraleDeLEleveCourant() {
  const auto e = LireEtat();
  if (!e.M) return false;
  if (e.P) return R(18);
  return EstProfesseurPrincipalDeLEleveCourant(e.Numero) && ProfesseurPeutSaisirLAppreciationGenerale(e.Numero);
}
bool LUtilisateurPeutSaisirLAppreciationGeneraleDuConseil() { return LUtilisateurPeutSaisirLAppreciationGeneraleDeLEleveCourant(); }
bool LUtilisateurPeutSaisirLAppreciationDuService(Cardinal AService, Cardinal AEleve) {
  const auto e = LireEtat();
  if (!e.M) return false;
  if (e.P) return R(19);
  return EnseigneLeService(AService) ||
         (EstProfesseurPrincipalDeLEleve(e.Numero, AEleve) && ProfesseurPeutModifierLesAppreciationsDesAutres(e.Numero));
}
bool LUtilisateurPeutSaisirLAppreciationDuServiceCourant() {
  const auto e = LireEtat();
  if (!e.M) return false;
  if (e.P) return R(19);
  return EnseigneLeService(ServiceCourant()) ||
         (EstProfesseurPrincipalDeLEleveCourant(e.Numero) && ProfesseurPeutModifierLesAppreciationsDesAutres(e.Numero));
}
bool LUtilisateurPeutSaisirLAppreciationDuServiceDeLaClasse() {
  const auto e = LireEtat();
  if (!e.M || !TestSousService()) return false;
  if (e.P) return R(19);
  return EnseigneLeService(ServiceCourant()) ||
         (PrincipalDeLaClasse(e.Numero, ClasseCourante()) && ProfesseurPeutModifierLesAppreciationsDesAutres(e.Numero));
}
bool LUtilisateurPeutSaisirLAppreciationDuServiceDeLaClasseNumero(Cardinal AClasse) {
  TBaseXiVer* base = GetBaseCourante();
  if (!base || AClasse == 0) return false;
  return Parcours::AvecCurseurSur(base->XiClasse, AClasse, [] { return LUtilisateurPeutSaisirLAppreciationDuServiceDeLaClasse(); });
}
bool LUtilisateurPeutSaisirUneAppreciationDesClasses(TOpenArray<Cardinal> AClasses) {
  for (const Cardinal c : AClasses)
    if (LUtilisateurPeutSaisirLAppreciationDuServiceDeLaClasseNumero(c)) return true;
  return false;
}
bool LUtilisateurPeutSaisirUneAppreciationDesRessources(Integer AGenre, TOpenArray<Cardinal> ARessources,
                                                        TDateTime ADebut, TDateTime AFin) {
  if (AGenre == 2) return LUtilisateurPeutSaisirUneAppreciationDesClasses(ARessources);
  TBaseXiVer* base = GetBaseCourante();
  if (AGenre != 1 || !base || !base->RequetesGroupe) return false;
  std::vector<Cardinal> classes;
  for (const Cardinal groupe : ARessources) {
    classes.clear();
    base->RequetesGroupe->GetClassesDuGroupe(groupe, classes, ADebut, AFin);
    if (LUtilisateurPeutSaisirUneAppreciationDesClasses(TOpenArray<Cardinal>(classes.data(), classes.size()))) return true;
  }
  return false;
}
bool LUtilisateurPeutSaisirLAppreciationDeStage(Cardinal ARelation) {
  const auto e = LireEtat();
  if (e.M && !e.T) return true;
  TBaseXiVer* base = GetBaseCourante();
  TypeRelationStageProfesseur r;
  if (!base || !base->XiRelationStageProfesseur || !base->XiRelationStageProfesseur->Lire(ARelation, r)) return false;
  // The table confirms the pair, and its teacher is the connected one.
  return base->XiRelationStageProfesseur->ChercherParStageProfesseur(r.NumeroStage, r.NumeroProfesseur) == ARelation &&
         r.NumeroProfesseur == e.Numero;
}
bool LUtilisateurPeutSaisirLesAppreciationsAnnuelles() {
  const auto e = LireEtat();
  if (!e.M) return false;
  if (e.P) return R(20);
  return (PrincipalDeLaClasse(e.Numero, ClasseCourante()) && ProfesseurPeutModifierLesAppreciationsDesAutres(e.Numero)) ||
         EnseigneLeService(ServiceCourant());
}
bool LUtilisateurPeutSaisirLAppreciationDuReleve() {
  const auto e = LireEtat();
  return e.M && (e.P ? e.O : ProfesseurPeutSaisirLAppreciationGenerale(e.Numero));
}
bool LUtilisateurPeutSaisirLAppreciationDuReleveDuService(Cardinal AService) {
  const auto e = LireEtat();
  if (!e.M) return false;
  if (e.P) return e.O;
  return EnseigneLeService(AService) ||
         (EstProfesseurPrincipalDeLEleveCourant(e.Numero) && ProfesseurPeutModifierLesAppreciationsDesAutres(e.Numero));
}
bool LUtilisateurPeutSaisirLAppreciationDuBrevet() {
  const auto e = LireEtat();
  return e.M && (e.P ? e.O : ProfesseurPeutModifierLesAppreciationsDesAutres(e.Numero));
}
bool LUtilisateurPeutSaisirLAppreciationGeneraleDuBrevet() {
  const auto e = LireEtat();
  return e.M && (e.P ? FonctionnaliteNonDisponible() : ProfesseurPeutSaisirLAppreciationGenerale(e.Numero));
}
bool LUtilisateurPeutSaisirLesECTS(Cardinal AService) {
  const auto e = LireEtat();
  return e.M && (e.P ? FonctionnaliteNonDisponible() : EnseigneLeService(AService));
}
bool LUtilisateurAccedeAuxAbsences() {
  const auto e = LireEtat();
  if (e.C && e.Charge && !Etat().VieScolaire) return false;
  if (e.T) return false;
  return ConsultationSurToutelAnnee() || ConsultationLimiteeDansLeTemps();
}
bool ConsultationSurToutelAnnee() { return BaseCouranteChargee() && CP(1) && R(157); }
bool ConsultationLimiteeDansLeTemps() { return R(222); }
bool LUtilisateurPeutModifierLesOptionsDeLaGrille() { return R(159); }
bool LUtilisateurPeutSaisirLesAbsences() { return LireEtat().M && R(24); }
bool LUtilisateurPeutSaisirLesAbsencesRepas() {
  const auto e = LireEtat();
  if (e.T) return Profil(e.Numero, [](auto& p) { return p.AutModeEnseignant.AutAbsence.SaisieAbsenceDemiPension; });
  return e.M && R(76);
}
bool LUtilisateurPeutSaisirLesAbsencesInternat() {
  const auto e = LireEtat();
  return !e.T && e.M && R(24);
}
bool LUtilisateurPeutModifierLesMotifsDAbsence() {
  const auto e = LireEtat();
  return !e.T && e.M && R(26);
}
bool LUtilisateurPeutModifierLesConventions() {
  const auto e = LireEtat();
  if (e.T) return Profil(e.Numero, [](auto& p) { return p.AutModeEnseignant.AutStage.ModifierConvention; });
  return R(31);
}
bool PreferencesPaysDroit1() { return !LireEtat().T && R(31); }
bool PreferencesPaysDroit2() { return !LireEtat().T && R(32); }
bool PreferencesPaysDroit3() { return !LireEtat().T && R(33); }
bool OngletPreferencesPaysVisible() {
  const auto e = LireEtat();
  if (e.C) return false;
  if (!e.Charge) return true;
  return LUtilisateurPeutModifierLesConventions() || PreferencesPaysDroit1() || PreferencesPaysDroit3() ||
         PreferencesPaysDroit2();
}
bool LUtilisateurPeutEnvoyerDesSMS() {
  const auto e = LireEtat();
  if (e.C || e.T) return false;
  return LUtilisateurAccedeAuxAbsences() && R(34);
}
bool LUtilisateurAccedeAuParametrageDesOrientations() {
  const auto e = LireEtat();
  if (e.T) return e.A && ProfesseurAccedeAuxOrientations(e.Numero);
  return e.Charge && CP(4) && R(160);
}
bool LUtilisateurPeutImporterLesOrientations() {
  const auto e = LireEtat();
  if (e.T) return e.M && ProfesseurPeutSaisirLesOrientations(e.Numero);
  return e.M && R(28);
}
bool LUtilisateurPeutSaisirLesOrientations() {
  const auto e = LireEtat();
  if (e.P) return e.M && R(28);
  return e.M && ProfesseurPeutSaisirLesOrientations(e.Numero) && EstProfesseurPrincipalDeLEleveCourant(e.Numero);
}
bool LUtilisateurPeutParametrerLesOrientations() {
  const auto e = LireEtat();
  return e.M && R(28) && e.P;
}
bool LUtilisateurAccedeAuxFichiersDeNotesDesProfesseurs() {
  const auto e = LireEtat();
  if (e.T) return e.M && ProfesseurPeutImporterSesFichiers(e.Numero);
  return e.M && R(29);
}
bool LUtilisateurPeutUtiliserLeCorrecteur() {
  const auto e = LireEtat();
  return !e.C && ProfesseurAccedeAuCorrecteur(e.Numero, 1);
}
bool LeProfesseurPrincipalConnecteAccedeAuModeConseilDeClasse() {
  return EstProfesseurPrincipalConnecte() && ProfesseurPrincipalAccedeAuModeConseilDeClasse(Connecte());
}
bool ConseilDeClasseBulletinVisible() { return R(62); }
bool ConseilPeutSaisirLAppreciationGenerale() {
  const auto e = LireEtat();
  return e.M && ((!e.T && R(63)) || (e.T && LUtilisateurPeutSaisirLAppreciationGenerale()));
}
bool ConseilPeutSaisirLAppreciationGeneraleDeLEleve(Cardinal AEleve) {
  const auto e = LireEtat();
  return e.M && ((!e.T && R(63)) || (e.T && LUtilisateurPeutSaisirLAppreciationGeneraleDeLEleve(AEleve)));
}
bool ConseilPeutSaisirLAppreciationGeneraleDeLaClasse(Cardinal AClasse) {
  const auto e = LireEtat();
  return e.M && ((!e.T && R(63)) || (e.T && LUtilisateurPeutSaisirLAppreciationGeneraleDeLaClasse(AClasse)));
}
bool ConseilPeutSaisirLesAppreciationsDesProfesseurs() {
  const auto e = LireEtat();
  return e.M && ((!e.T && R(64)) || (e.T && LUtilisateurPeutSaisirLAppreciationDuServiceCourant()));
}
bool ConseilPeutSaisirLesAppreciationsDesProfesseursDeLaClasse() {
  const auto e = LireEtat();
  return e.M && ((!e.T && R(64)) || (e.T && LUtilisateurPeutSaisirLAppreciationDuServiceDeLaClasse()));
}
bool ConseilDeClasseReleveVisible() {
  const auto e = LireEtat();
  return (!e.T && R(65)) || (e.T && LUtilisateurAccedeAuxReleves());
}
bool ConseilDeClasseCompetencesVisible() { return !LireEtat().T && R(88); }
bool ConseilDeClasseGraphesVisible() { return R(66); }
bool ConseilDeClasseSuiviPluriannuelVisible() {
  const auto e = LireEtat();
  return (!e.T && R(67)) || (e.T && LUtilisateurAccedeAuSuiviPluriannuel());
}
bool ConseilDeClasseOrientationsVisible() {
  const auto e = LireEtat();
  return (!e.T && R(68)) || (e.T && LUtilisateurAccedeAuParametrageDesOrientations());
}
bool ConseilDeClasseVieScolaireVisible() {
  const auto e = LireEtat();
  return (!e.T && R(69)) || (e.T && LUtilisateurAccedeALaVieScolaire());
}
bool ConseilDeClasseCompteRenduVisible() {
  const auto e = LireEtat();
  return (!e.T && R(70)) || (e.T && e.PP);
}
bool ConseilDeClasseLivretScolaireVisible() {
  const auto e = LireEtat();
  return (!e.T && R(108)) || (e.T && e.PP);
}
bool ConseilPeutImporterLesOrientations() {
  const auto e = LireEtat();
  return e.M && ((!e.T && R(71)) || (e.T && LUtilisateurPeutImporterLesOrientations()));
}
bool ConseilPeutSaisirLesOrientations() {
  const auto e = LireEtat();
  return e.M && ((!e.T && R(71)) || (e.T && LUtilisateurPeutSaisirLesOrientations()));
}
bool ConseilPeutSaisirLesDossiers() {
  const auto e = LireEtat();
  return e.M && ((!e.T && R(72)) || (e.T && LUtilisateurPeutSaisirLesDossiers()));
}
bool EmploiDuTempsVisible() {
  const auto e = LireEtat();
  return e.M && (e.T || R(102) || R(103) || R(104) || R(105));
}
bool EmploiDuTempsVisible1() { const auto e = LireEtat(); return e.M && (e.T || R(102)); }
bool EmploiDuTempsVisible2() { const auto e = LireEtat(); return e.M && (e.T || R(103)); }
bool EmploiDuTempsVisible3() { const auto e = LireEtat(); return e.M && (e.T || R(104)); }
bool EmploiDuTempsVisible4() { const auto e = LireEtat(); return e.M && (e.T || R(105)); }
bool EmploiDuTempsImprimable() {
  const auto e = LireEtat();
  return e.M && !e.T && R(106);
}
bool LUtilisateurPeutModifierLeLogo() {
  const auto e = LireEtat();
  return e.M && !e.T && R(107);
}
bool ImpressionMotsDePasseInspecteursDisponible() { return !ModeConsultation() && InspecteursDisponibles(); }
bool EnvoiMotsDePasseInspecteursDisponible() { return !ModeConsultation() && InspecteursDisponibles(); }
bool LUtilisateurAccedeAuxDispenses() { return DispensesDisponible() && R(77); }
bool ProfilsDeClasseVisibles() { return !LireEtat().T && FonctionnaliteNonDisponible(); }

}  // namespace ql::VerUtilisateurConnecte
