// The teacher grade file (".vqx") on the teacher's side: the base object that opens, checks,
// saves and closes it, its instantiator for the list of open bases, its work session and its
// parameter-file control. A grade file is written in the teacher single-file format and names
// its owner teacher in its property parameters; a school base, or a file without owner, is
// refused. Its side file ".CFG" beside it holds the user's preferences.
#pragma once

#include <functional>

#include "database/services/InstanciateurBaseVer.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "engine/versions/NetFichierParametresVER.h"
#include "screens/files/VerNetBasesUtilisateur.h"

namespace ql {

namespace VerNetBaseQuillary {

inline constexpr StringView RS_VersionPlusRecente =
    u"Le fichier de notes a été enregistré avec une version plus récente de Quillary";
inline constexpr StringView RS_FichierIllisible = u"Fichier de notes illisible";
inline constexpr StringView RS_Inferieur2008 =
    u"Les fichiers de notes d'une version inférieure à Quillary 2008 ne sont pas lisibles par cette version.";
inline constexpr StringView RS_Telecharger =
    u"En cas de besoin, vous pouvez télécharger la version Quillary 2008 sur %s (menu \"Télécharger > "
    u"Quillary\") afin de convertir votre fichier pour pouvoir l'ouvrir.";
inline constexpr StringView RS_PasUnFichierQuillary = u"Chargement impossible !\r\nLe fichier %s n'est pas un fichier Quillary";
inline constexpr StringView RS_ConfirmerDisqueDur =
    u"Confirmez-vous l'enregistrement de votre fichier de notes sur le disque dur ?";
inline constexpr StringView RS_ConseilDisqueDur =
    u"Pour travailler dans les meilleures conditions, nous vous conseillons d'enregistrer votre fichier sur le "
    u"disque dur.";
inline constexpr StringView RS_SauvegarderSurUSB = u"Voulez-vous sauvegarder votre base sur le lecteur d'origine (USB) ?";
inline constexpr StringView RS_VerifierLecteur = u"Vérifiez que le lecteur (USB) de destination ( %s ) est prêt.";

// The three-line refusal of an old teacher file below version 10.
String MessageFichierAncien();

// The side file of a grade file: in its folder, its name without extension where every ASCII
// word followed by a blank, a hyphen, a blank and two or three digits (the school's generation
// counter) keeps only the word, with ".CFG". Only the file's own name is looked at.
String NomFichierParametresNotes(const String& ANomFichier);

// The connected teacher's record number and the owner teacher's identifier of the open grade
// file, process-wide; 0 for none.
Cardinal NumeroProfesseurConnecte();
void DefinirNumeroProfesseurConnecte(Cardinal ANumero);
Cardinal IdentProfesseurDuFichier();
void DefinirIdentProfesseurDuFichier(Cardinal AIdent);

struct TSeams {
  // The password screen of the opening: true with the text typed, false when cancelled.
  // Default: cancelled (no screen to ask with).
  std::function<bool(String& AMotDePasse)> DemanderMotDePasseOuverture;
  // A message box (kind, text, comment, buttons of the class layer); answers the button.
  // Default: the base-file manager's message box.
  std::function<Integer(Byte AGenre, const String& ATexte, const String& ATitre, Byte ABoutons)> AfficherMessage;
  // Whether a folder exists and can be written into. Default: the file system's answer.
  std::function<bool(const String& ADossier)> DossierAccessible;
  // A copy of the base under that name. Default: the base-file manager's copy.
  std::function<bool(TNetBase* ABase, const String& ANom)> CopierBase;
  // The hard-disk folder of teacher files for a save-as away from a removable drive.
  // Default: "Bases" in the user's data folder.
  std::function<String()> RepertoireDisqueDur;
};
TSeams& Seams();
void ReinitialiserSeams();

}  // namespace VerNetBaseQuillary

// The work session of a grade file: the product's rule (a change opens it, except while the
// base reads, creates, converts or copies its file).
class TVerSessionDeTravail : public TNetSessionDeTravail {
  QL_CLASS(TVerSessionDeTravail, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override;
};

class TVerNetControleBaseQuillaryAvecParametres : public TNetFichierParametresVER {
  QL_CLASS(TVerNetControleBaseQuillaryAvecParametres, TNetFichierParametresVER)

 public:
  using TNetFichierParametresVER::TNetFichierParametresVER;
  String GetExtension() override { return u".vqx"; }
};

class TVerNetBaseQuillary : public TVerNetBasesUtilisateur {
  QL_CLASS(TVerNetBaseQuillary, TVerNetBasesUtilisateur)

 public:
  // Options 0; the edition's hook registered.
  TVerNetBaseQuillary(Integer numeroBase, TClasseSessionDeTravail classeSession, TClasseNetFichier classeFichier,
                      TMulticastEventsManager* evenementsProgramme, IPersonnalisationNetBase* instanciateur,
                      Cardinal options, TBaseXi* tables);

  // The format check: a file of a later version (first two numbers), an old teacher file below
  // 10 and a school base are refused with their message; both teacher formats accepted.
  Integer VerifierVersion(Integer code, TClasseNetFormatter classe, IPtr<IErreur>& erreur,
                          const TypeVersion& version) override;
  // Read and write only.
  void GetModesOuvertureParDefaut(TModeOuvertureFichierDynArray& modes) override;
  // Then the automatic save stays off until the file's preferences set it again.
  void AvantLecture(IPtr<IErreur>& erreur) override;
  // Base 0: the owner teacher from the property parameters becomes the connected teacher, and
  // its password is asked when it has one. A file without owner raises
  // EExceptionControlePostLecture; a wrong or cancelled password abandons silently.
  void ControlerApresLecture() override;
  // Then the teacher record with empty names owns the new file (and is connected for base 0).
  void CreerDonneesVides(const TInitialisateurDonnees& initialisateur, bool notifier, IPtr<IErreur>& erreur) override;
  // From a removable drive: asks whether to save to the hard disk and opens there.
  bool ChoisirNomEnregistrement(const String& repertoireInitial, String& nom, bool& supprimerResiduels) override;
  using TVerNetBasesUtilisateur::Fermer;
  // Base 0 opened from a removable drive and saved elsewhere: offers the copy back first.
  void Fermer(bool sauverParametres, Integer genreUtilisateur, IProgression* progression,
              Cardinal idUtilisateur) override;
  // The ".CFG" side file.
  void GetNomFichierParametresUtilisateur(Integer genreUtilisateur, Cardinal idUtilisateur, String& nom) override;
  // Only base 0 has default preferences.
  bool AvecParametresUtilisateurParDefaut() override { return GetNumeroBase() == 0; }
  // The preferences in force are the main base's: a base read beside it neither reads nor
  // writes them.
  bool AvecParametresUtilisateur() override { return GetNumeroBase() == 0; }

  // For every table of the base, its class name and its identifier counter into the edition's
  // counters of the school base (the writer calls it after the partial fill).
  void MemoriserCompteursIdent();
  // The copy back to the removable drive the file came from.
  void SauvegarderSurLecteurDOrigine();
  const String& GetCheminAmovibleDOrigine() const { return FCheminAmovibleDOrigine; }
  void SetCheminAmovibleDOrigine(const String& AChemin) { FCheminAmovibleDOrigine = AChemin; }

 private:
  String FCheminAmovibleDOrigine;
  bool FRefuse = false;
};

// The list of open bases makes grade files through it.
class TInstanciateurBaseQuillary : public TInstanciateurBaseVer {
  QL_CLASS(TInstanciateurBaseQuillary, TInstanciateurBaseVer)

 public:
  using TInstanciateurBaseVer::TInstanciateurBaseVer;
  void Instancier(Integer numeroBase, TBaseXi*& tables, TNetBase*& base) override;
  // The formats of a grade file: the current single file written, both generations read.
  IPtr<IInterface> GetGestionnaireFichier() override;
};

namespace InstanciateurBaseQuillary {
// Start-up: the list of open bases makes its bases through TInstanciateurBaseQuillary.
void Initialiser();
void Finaliser();
}  // namespace InstanciateurBaseQuillary

}  // namespace ql
