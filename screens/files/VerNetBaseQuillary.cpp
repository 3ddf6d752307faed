#include "screens/files/VerNetBaseQuillary.h"

#include <unistd.h>

#include "app/frame/FichiersEdition.h"
#include "database/base/BaseXiVer.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "database/parameters/ParametresKel_Quillary.h"
#include "engine/base/ConfigurationFichierExterneVer.h"
#include "engine/base/NetXi.h"
#include "engine/base/ListeNetBases.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "engine/versions/VerOldFichier.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "database/services/ImplServiceCP_FichierExterne.h"
#include "screens/files/GestionnaireResultatVerrouillageFichier.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "screens/files/VerSauvegardeAutomatique.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Professeur.h"
#include "ui/dialogs/OvMessages.h"

namespace ql {

namespace VerNetBaseQuillary {
namespace {

struct TEtat {
  Cardinal ProfesseurConnecte = 0;
  Cardinal ProfesseurDuFichier = 0;
  TSeams Seams;
  bool SeamsFaits = false;
};

TEtat& Etat() {
  static TEtat e;
  return e;
}

bool EstMotAscii(Char c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}
bool EstBlanc(Char c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v'; }
bool EstChiffre(Char c) { return c >= u'0' && c <= u'9'; }

// Every match of "(\w+)\s-\s\d{2,3}" (ASCII word characters) replaced by its word, scanning
// from the left as a regular-expression replacement does.
String SansCompteurs(const String& s) {
  String r;
  std::size_t i = 0;
  while (i < s.size()) {
    if (!EstMotAscii(s[i])) {
      r += s[i++];
      continue;
    }
    std::size_t j = i;
    while (j < s.size() && EstMotAscii(s[j])) ++j;
    r.append(s, i, j - i);
    if (j + 4 < s.size() && EstBlanc(s[j]) && s[j + 1] == u'-' && EstBlanc(s[j + 2]) && EstChiffre(s[j + 3]) &&
        EstChiffre(s[j + 4])) {
      i = j + 5;
      if (i < s.size() && EstChiffre(s[i])) ++i;
    } else {
      i = j;
    }
  }
  return r;
}

bool DossierAccessibleParDefaut(const String& ADossier) {
  return !ADossier.empty() && DirectoryExists(ADossier) &&
         ::access(StringToUtf8(ADossier).c_str(), W_OK | X_OK) == 0;
}

TSeams SeamsParDefaut() {
  TSeams s;
  s.DemanderMotDePasseOuverture = [](String&) { return false; };
  s.AfficherMessage = [](Byte AGenre, const String& ATexte, const String& ATitre, Byte ABoutons) {
    return TGestionnaireFichier::AfficherMessage(AGenre, ATexte, ATitre, ABoutons);
  };
  s.DossierAccessible = &DossierAccessibleParDefaut;
  s.CopierBase = [](TNetBase* ABase, const String& ANom) {
    String erreur;
    return TGestionnaireFichier::CreerDepuisApplication(String(), ABase, nullptr)
        ->CreerCopieDeLaBase(ANom, String(), erreur);
  };
  s.RepertoireDisqueDur = [] {
    const String dossier = IncludeTrailingPathDelimiter(ImplServiceCP_FichierExterne::DossierDonnees()) + u"Bases/";
    ForceDirectories(dossier);
    return dossier;
  };
  return s;
}

// The prompts of the copy back stop after this many: the headless message box answers OK to
// each, and a drive that never comes back must not keep the program asking.
constexpr Integer EssaisLecteurMaximum = 20;

}  // namespace

String MessageFichierAncien() {
  return String(RS_FichierIllisible) + u"\r\n" + String(RS_Inferieur2008) + u"\r\n" +
         Format(RS_Telecharger, {VerOldFichier::AdresseTelechargement()});
}

String NomFichierParametresNotes(const String& ANomFichier) {
  const String dossier = ExtractFilePath(ANomFichier);
  const String nom = ChangeFileExt(ExtractFileName(ANomFichier), u"");
  return dossier + SansCompteurs(nom) + u".CFG";
}

Cardinal NumeroProfesseurConnecte() { return Etat().ProfesseurConnecte; }
void DefinirNumeroProfesseurConnecte(Cardinal ANumero) { Etat().ProfesseurConnecte = ANumero; }
Cardinal IdentProfesseurDuFichier() { return Etat().ProfesseurDuFichier; }
void DefinirIdentProfesseurDuFichier(Cardinal AIdent) { Etat().ProfesseurDuFichier = AIdent; }

TSeams& Seams() {
  if (!Etat().SeamsFaits) {
    Etat().Seams = SeamsParDefaut();
    Etat().SeamsFaits = true;
  }
  return Etat().Seams;
}
void ReinitialiserSeams() { Seams() = SeamsParDefaut(); }

}  // namespace VerNetBaseQuillary


// ---- Work session ----

bool TVerSessionDeTravail::PeutOuvrir() {
  auto* base = dynamic_cast<TNetBase*>(GetProprietaire());
  return base && (base->GetOptions() & (EtatsNetBase::Lecture | EtatsNetBase::Creation | EtatsNetBase::Conversion |
                                        EtatsNetBase::Copie | EtatsNetBase::LectureEnregistrerSous |
                                        EtatsNetBase::LectureFlux)) == 0;
}

// ---- Base object ----

TVerNetBaseQuillary::TVerNetBaseQuillary(Integer numeroBase, TClasseSessionDeTravail classeSession,
                                         TClasseNetFichier classeFichier, TMulticastEventsManager* evenementsProgramme,
                                         IPersonnalisationNetBase* instanciateur, Cardinal, TBaseXi* tables)
    : TVerNetBasesUtilisateur(numeroBase, classeSession, classeFichier, evenementsProgramme, instanciateur, 0, tables) {
  SetCrochetQuillary(Construire<TVerImplNetBaseQuillary>(static_cast<TNetBase*>(this)));
}

Integer TVerNetBaseQuillary::VerifierVersion(Integer, TClasseNetFormatter classe, IPtr<IErreur>& erreur,
                                             const TypeVersion& version) {
  erreur = nullptr;
  auto estClasse = [classe](TClass c) { return classe && classe->Classe == c; };
  Integer reponse = 0;
  const TypeVersion programme = Type_Version::TronquerVersion(GetVersionApplication(), 2);
  if (Type_Version::ComparerVersions(Type_Version::TronquerVersion(version, 2), programme) > 0) {
    erreur = IPtr<IErreur>(Construire<TErreur>(String(VerNetBaseQuillary::RS_VersionPlusRecente)));
    reponse = -1;
  }
  if (estClasse(TVerFormatterQuillaryAncien::ClassInfo())) {
    if (Type_Version::VersionInferieure(version, Type_Version::FabriqueVersion({10}, u""))) {
      erreur = IPtr<IErreur>(Construire<TErreur>(VerNetBaseQuillary::MessageFichierAncien()));
      return -1;
    }
    return reponse < 0 ? reponse : 1;
  }
  // A current-format file of a later version stays refused.
  if (estClasse(TVerFormatterQuillaryMonoFichier::ClassInfo())) return reponse < 0 ? reponse : 1;
  if (estClasse(TVerFormatterVERMonoFichier::ClassInfo())) {
    const String nom = ExtractFileName(GetNomFichierDetecte().empty() ? GetNomFichier() : GetNomFichierDetecte());
    erreur = IPtr<IErreur>(Construire<TErreur>(Format(VerNetBaseQuillary::RS_PasUnFichierQuillary, {nom})));
    return -1;
  }
  return reponse;
}

void TVerNetBaseQuillary::GetModesOuvertureParDefaut(TModeOuvertureFichierDynArray& modes) {
  modes = {TypeModeOuvertureFichier::GOF_LectureEcriture};
}

void TVerNetBaseQuillary::AvantLecture(IPtr<IErreur>& erreur) {
  TVerNetBasesUtilisateur::AvantLecture(erreur);
  // The automatic save belongs to the main base: a base read beside it leaves it running.
  if (GetNumeroBase() == 0) TGestionSauvegardeAuto::SetSauvegardeAutomatiqueActive(false);
  FRefuse = false;
}

void TVerNetBaseQuillary::ControlerApresLecture() {
  TVerNetBasesUtilisateur::ControlerApresLecture();
  if (GetNumeroBase() != 0 || FRefuse) return;
  auto* tables = dynamic_cast<TBaseXiVer*>(GetBaseXi());
  TBaseXiKel* kel = GetBaseXiKel();
  const Cardinal proprietaire =
      kel && kel->ParametresPropriete ? kel->ParametresPropriete->GetIdentProfesseurProprietaire() : 0;
  String erreur;
  if (proprietaire != 0 && tables && tables->XiProfesseur) {
    VerNetBaseQuillary::DefinirNumeroProfesseurConnecte(tables->XiProfesseur->NumeroDepuisIdent(proprietaire));
    VerNetBaseQuillary::DefinirIdentProfesseurDuFichier(proprietaire);
  } else {
    erreur = Format(VerNetBaseQuillary::RS_PasUnFichierQuillary, {ExtractFileName(GetNomFichier())});
    FRefuse = true;
  }
  if (!FRefuse && tables && tables->XiAuthentifiant) {
    TypeProfesseur professeur;
    if (VerNetBaseQuillary::NumeroProfesseurConnecte() != 0 && tables->XiProfesseur->Lire(VerNetBaseQuillary::NumeroProfesseurConnecte(), professeur) &&
        professeur.NumeroAuthentifiantQuillary != 0) {
      TypeAuthentifiant identite;
      if (tables->XiAuthentifiant->Lire(professeur.NumeroAuthentifiantQuillary, identite)) {
        const String attendu = DecrypterMotDePasse(identite.MotDePasse);
        if (!attendu.empty()) {
          String saisi;
          // Passwords are stored upper-cased unless their case is kept: the typed text matches
          // as it stands or in the stored form.
          if (!VerNetBaseQuillary::Seams().DemanderMotDePasseOuverture(saisi) ||
              (saisi != attendu && AnsiUpperCase(saisi) != attendu))
            FRefuse = true;
          if (FRefuse) {
            VerNetBaseQuillary::DefinirNumeroProfesseurConnecte(0);
            VerNetBaseQuillary::DefinirIdentProfesseurDuFichier(0);
            throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux);
          }
        }
      }
    }
  }
  if (FRefuse) LeverAvecMessage<EExceptionControlePostLecture>(erreur);
}

void TVerNetBaseQuillary::CreerDonneesVides(const TInitialisateurDonnees& initialisateur, bool notifier,
                                            IPtr<IErreur>& erreur) {
  TVerNetBasesUtilisateur::CreerDonneesVides(initialisateur, notifier, erreur);
  VerNetBaseQuillary::DefinirIdentProfesseurDuFichier(0);
  if (GetNumeroBase() == 0) VerNetBaseQuillary::DefinirNumeroProfesseurConnecte(0);
  auto* tables = dynamic_cast<TBaseXiVer*>(GetBaseXi());
  TBaseXiKel* kel = GetBaseXiKel();
  if (!tables || !tables->XiProfesseur || !kel || !kel->ParametresPropriete) return;
  Cardinal numero = tables->XiProfesseur->ChercherParNomPrenom(String(), String());
  if (numero == 0) {
    // The record the teachers' initial records hold; made here when they did not make it, with
    // no reference to records a new base does not have yet.
    TypeProfesseur vide{};
    vide.Ident = tables->XiProfesseur->DernierIdent() + 1;
    numero = tables->XiProfesseur->AjouterArticle(vide);
    if (numero != 0) tables->XiProfesseur->FixerDernierIdent(vide.Ident);
  }
  TypeProfesseur proprietaire;
  if (numero == 0 || !tables->XiProfesseur->Lire(numero, proprietaire)) return;
  kel->ParametresPropriete->SetIdentProfesseurProprietaire(proprietaire.Ident);
  VerNetBaseQuillary::DefinirIdentProfesseurDuFichier(proprietaire.Ident);
  if (GetNumeroBase() == 0) VerNetBaseQuillary::DefinirNumeroProfesseurConnecte(numero);
}

bool TVerNetBaseQuillary::ChoisirNomEnregistrement(const String& repertoireInitial, String& nom,
                                                   bool& supprimerResiduels) {
  if (!GetNomFichier().empty() && VerGestionnaireFichier::Seams().EstSurDisqueAmovible(GetNomFichier())) {
    FCheminAmovibleDOrigine = ExpandFileName(GetNomFichier());
    const String texte = String(VerNetBaseQuillary::RS_ConfirmerDisqueDur) + u"\r\n\r\n" + String(VerNetBaseQuillary::RS_ConseilDisqueDur);
    if (VerNetBaseQuillary::Seams().AfficherMessage(gbmConfirmation, texte, String(), Bouton(bmOui) | Bouton(bmNon)) != IDYES) {
      nom.clear();
      supprimerResiduels = false;
      return false;
    }
    return TVerNetBasesUtilisateur::ChoisirNomEnregistrement(VerNetBaseQuillary::Seams().RepertoireDisqueDur(), nom, supprimerResiduels);
  }
  return TVerNetBasesUtilisateur::ChoisirNomEnregistrement(repertoireInitial, nom, supprimerResiduels);
}

void TVerNetBaseQuillary::Fermer(bool sauverParametres, Integer genreUtilisateur, IProgression* progression,
                                 Cardinal idUtilisateur) {
  if (GetNumeroBase() == 0 && !FCheminAmovibleDOrigine.empty() && !GetNomFichier().empty() &&
      !VerGestionnaireFichier::Seams().EstSurDisqueAmovible(GetNomFichier()))
    SauvegarderSurLecteurDOrigine();
  TVerNetBasesUtilisateur::Fermer(sauverParametres, genreUtilisateur, progression, idUtilisateur);
  if (GetNumeroBase() == 0) {
    VerNetBaseQuillary::DefinirNumeroProfesseurConnecte(0);
    VerNetBaseQuillary::DefinirIdentProfesseurDuFichier(0);
  }
}

void TVerNetBaseQuillary::SauvegarderSurLecteurDOrigine() {
  if (VerNetBaseQuillary::Seams().AfficherMessage(gbmConfirmation, String(VerNetBaseQuillary::RS_SauvegarderSurUSB), String(), Bouton(bmOui) | Bouton(bmNon)) !=
      IDYES)
    return;
  const String destination = ExtractFileDir(FCheminAmovibleDOrigine);
  bool pret = false;
  for (Integer essai = 0; essai < VerNetBaseQuillary::EssaisLecteurMaximum && !pret; ++essai) {
    if (VerNetBaseQuillary::Seams().AfficherMessage(gbmInformation, Format(VerNetBaseQuillary::RS_VerifierLecteur, {destination}), String(),
                                Bouton(bmValider) | Bouton(bmAnnuler)) != IDOK)
      return;
    pret = VerNetBaseQuillary::Seams().DossierAccessible(destination);
  }
  if (pret) VerNetBaseQuillary::Seams().CopierBase(this, FCheminAmovibleDOrigine);
}

void TVerNetBaseQuillary::MemoriserCompteursIdent() {
  TBaseXiKel* kel = GetBaseXiKel();
  TCompteurIdentBaseDOrigine* compteurs =
      kel && kel->ParametresQuillary ? kel->ParametresQuillary->GetCompteurIdentBaseDOrigine() : nullptr;
  if (!compteurs) return;
  for (Integer i = 0; i < GetNombreTables(); ++i)
    if (TXiClientServeur_* table = GetTable(i) ? GetTable(i)->GetTable() : nullptr)
      compteurs->AffecterCompteur(table->ClassName(), table->DernierIdent());
}

void TVerNetBaseQuillary::GetNomFichierParametresUtilisateur(Integer genreUtilisateur, Cardinal idUtilisateur,
                                                             String& nom) {
  if (GetNomFichier().empty()) {
    TVerNetBasesUtilisateur::GetNomFichierParametresUtilisateur(genreUtilisateur, idUtilisateur, nom);
    return;
  }
  nom = VerNetBaseQuillary::NomFichierParametresNotes(GetNomFichier());
}

// ---- Instantiator ----

namespace VerNetBaseQuillary {
namespace {
// The grade files' formats, and the school single file recognised too, so that a school base is
// refused by the format check with its message rather than as an unknown file.
class TListeNetFormatterClassBaseQuillary : public TListeNetFormatterClassQuillary {
  QL_CLASS(TListeNetFormatterClassBaseQuillary, TListeNetFormatterClassQuillary)

 protected:
  void EnregistrerClasses() override {
    TListeNetFormatterClassQuillary::EnregistrerClasses();
    FClassesLecture.push_back(TVerFormatterVERMonoFichier::ClasseNetFormatter());
  }
};
}  // namespace
}  // namespace VerNetBaseQuillary

void TInstanciateurBaseQuillary::Instancier(Integer numeroBase, TBaseXi*& tables, TNetBase*& base) {
  Possede<TBaseXiVer> ecole(Construire<TBaseXiVer>(numeroBase));
  base = Construire<TVerNetBaseQuillary>(numeroBase, ClasseSessionDeTravail<TVerSessionDeTravail>(),
                                         ClasseNetFichier<TVerNetControleBaseQuillaryAvecParametres>(), nullptr,
                                         static_cast<IPersonnalisationNetBase*>(this), 0,
                                         static_cast<TBaseXi*>(ecole.get()));
  base->SetGestionResultatVerrouillage(Construire<TGestionnaireResultatVerrouillageFichierQuillary>());
  // The folders of the external files (attached documents...) follow the grade file's.
  if (ecole->XiFichierExterne)
    ecole->XiFichierExterne->SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
        Construire<TInstanciateurConfigurationFichierExterneVer>(static_cast<TObject*>(ecole.get()))).get());
  tables = ecole.release();
}

IPtr<IInterface> TInstanciateurBaseQuillary::GetGestionnaireFichier() {
  return IPtr<IInterface>(
      static_cast<IListeNetFormatterClass*>(Construire<VerNetBaseQuillary::TListeNetFormatterClassBaseQuillary>()));
}

namespace InstanciateurBaseQuillary {

void Initialiser() {
  FichiersEdition::DefinirFabriqueInstanciateurBase(
      [] { return IPtr<IInstanciateurBase>(Construire<TInstanciateurBaseQuillary>()); });
}

void Finaliser() { FichiersEdition::DefinirFabriqueInstanciateurBase({}); }

}  // namespace InstanciateurBaseQuillary

}  // namespace ql
