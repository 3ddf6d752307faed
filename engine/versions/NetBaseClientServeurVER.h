// The base object of the product's own base file: which file formats are refused and with which
// message, what follows the reading of the data (the upgrade corrections, the deletion of
// obsolete external files), the choice of a file name for save-as, the side files that travel
// with a base, the display of read and write errors, and the hook of the teachers' edition.
//
// What sits above the engine (the upgrade corrections, the connected user, the school-life
// absence caches, the users' copies, the file manager's post-load treatments, the external-file
// service, the file dialog, the user interface) is reached through the replaceable services
// below, neutral by default.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/NetBaseVer.h"
#include "engine/versions/VerImplNetBaseQuillary.h"

namespace ql {

class TNetBaseClientServeurVER;
class TNetParametresQuillary;

namespace NetBaseClientServeurVER {

// The version this program reads and writes (21.0.0.13): files of a later version are refused.
// The application's version, when it sets one (NetBase::DefinirVersionProgramme), comes first.
TypeVersion VersionProgrammeVer();

inline constexpr StringView RS_TitreErreurBase = u"Erreur Base de données";
inline constexpr StringView RS_BaseIllisible = u"Base illisible";
inline constexpr StringView RS_BasesInferieures2008 =
    u"Les bases d'une version inférieure à VERDANE 2008 ne sont pas lisibles par cette version.";
inline constexpr StringView RS_SauvegardesInferieures2008 =
    u"Les sauvegardes d'une version monoposte inférieure à VERDANE 2008 ne sont pas lisibles par "
    u"cette version.";
inline constexpr StringView RS_EnCasDeBesoin =
    u"En cas de besoin, vous pouvez utiliser la version d'évaluation de VERDANE %s "
    u"téléchargeable sur";
inline constexpr StringView RS_AnciennesVersions =
    u" (menu \"Télécharger > Anciennes versions\") afin de convertir votre base pour pouvoir "
    u"l'ouvrir";
inline constexpr StringView RS_FichierQuillary =
    u"Chargement impossible !\r\nLe fichier %s est issu de Quillary, veuillez utiliser Quillary "
    u"pour le lire !";
inline constexpr StringView RS_EnregistrerSous = u"Enregistrer sous...";
inline constexpr StringView RS_FichierExiste =
    u"Le fichier existe déjà, voulez-vous le remplacer ?";
inline constexpr StringView ExtensionEnregistrement = u".vqx";
inline constexpr StringView NomParDefaut = u"Sans_Nom";

// The refusal texts (the maker's address is VerOldFichier's download address).
String MessageVersionInferieure2008();
// The old single-user backups: `edition` "2007"; the aggregated old bases: "2008".
String MessageSauvegardeAncienne(StringView edition);
String MessageFichierQuillary(const String& nomFichier);

// The file dialog of save-as: the caller fills the title, the proposed file name, the folder it
// opens in and the filter; the dialog answers true when the user confirmed, with the chosen
// folder and file name.
struct TDialogueEnregistrement {
  String Titre;
  String NomFichier;
  String RepertoireInitial;
  String Filtre;
  String Extension;
  // Answers.
  String RepertoireChoisi;
  String NomChoisi;
};

using TCorrectionApresLecture =
    std::function<void(TNetBaseClientServeurVER* base, const TypeVersion& versionLue)>;
using TCorrectionApresChargement =
    std::function<void(TNetBaseClientServeurVER* base, const TypeVersion& versionFichier)>;
using TActionBase = std::function<void(TNetBaseClientServeurVER* base)>;

struct TServicesProduitVer {
  // The upgrade corrections: the first list after the data are read (with the version the file
  // had), the second once the base is loaded (with the same version). Empty until installed.
  std::vector<TCorrectionApresLecture> CorrectionsApresLecture;
  std::vector<TCorrectionApresChargement> CorrectionsApresChargement;
  // The external-file service's deletion of obsolete files; nil when there is no such service.
  TActionBase SupprimerFichiersObsoletes;
  // Removes from the tables the records listed in the edition's deleted-records lists (the
  // database layer does it for a file stored below 11).
  std::function<void(TNetBaseClientServeurVER* base, TNetParametresQuillary* parametres)>
      AppliquerSuppressionsQuillary;
  // The users' copies brought in line with the base.
  TActionBase SynchroniserCopiesUtilisateurs;
  // The file manager's post-load treatments of every business object.
  TCorrectionApresChargement TraitementsApresChargement;
  // The connected user and its rights cleared (main base only).
  std::function<void()> EffacerUtilisateurConnecte;
  // The school-life absence settings held in memory reset, for any base.
  TActionBase ReinitialiserReglagesAbsences;
  // The absence-display defaults reset and the weekly absence-grid cache emptied (main base
  // only).
  std::function<void()> ReinitialiserAffichageAbsences;
  std::function<void()> ViderCacheGrilleAbsences;
  // The file dialog; headless: cancelled.
  std::function<bool(TDialogueEnregistrement& dialogue)> DialogueEnregistrement;
  // The default folder of the bases, where the dialog opens when nothing else is known.
  String RepertoireBasesParDefaut;
  // Whether the program's user interface is up: errors are then shown in a message box.
  bool InterfaceUtilisateur = false;
  // Takes down any wait window before an error is shown.
  std::function<void()> MasquerAttente;
};

// The services in use; tests and the application replace them.
TServicesProduitVer& Services();

}  // namespace NetBaseClientServeurVER

class TNetBaseClientServeurVER : public TNetBaseVer {
  QL_CLASS(TNetBaseClientServeurVER, TNetBaseVer)

 public:
  using TNetBaseVer::TNetBaseVer;
  ~TNetBaseClientServeurVER() override;
  // The hook is released before the base frees its data units: it keeps a reference to one.
  void BeforeDestruction() override;

  // The teachers'-edition hook: nil unless the base belongs to that edition. While it is set,
  // the base answers INetBaseQuillary through it.
  INetBaseQuillary* GetCrochetQuillary() const { return FCrochetQuillary.get(); }
  void SetCrochetQuillary(INetBaseQuillary* crochet);
  bool ChercherInterface(const TGUID& iid, void** obj) override;

  // Subscribes to the property parameters' "PARIDENTIFICATEUR": the folders of external files
  // follow the base while its parameters are read.
  void AvantLecture(IPtr<IErreur>& erreur) override;
  // The first list of corrections, the deletion of obsolete external files (base of the
  // program's version), the publisher's subscribers emptied, the edition's deleted records.
  void ApresLecture(IProgression* progression, IPtr<IErreur>& erreur) override;
  // Then the hook registers the edition's parameter set.
  void DeclarerDonnees() override;
  // Then a copy of a teachers' base gets a hook of its own.
  void CopierReglagesDe(TNetBase* base) override;
  // The version check with the formatter class that recognised the file: the inherited rule
  // first (a later version is refused), then the product's rule for that class. -1 refused
  // (with the error), 1 accepted, 0 no decision. The refusal of a teacher grade file names the
  // file being detected.
  Integer VerifierVersion(Integer code, TClasseNetFormatter classe, IPtr<IErreur>& erreur,
                          const TypeVersion& version) override;
  // The file dialog, offering ".vqx"; `supprimerResiduels` is set when an existing file is to
  // be replaced.
  bool ChoisirNomEnregistrement(const String& repertoireInitial, String& nom,
                                bool& supprimerResiduels) override;
  // The main base only joins the recent bases.
  void ApresEnregistrement() override;
  // The base's ".EVE", ".CGS" and ".EXC" files go with the files of the previous version.
  void TraiterFichiersAnciens(std::vector<String>& fichiers) override;
  void CreerDonneesVides(const TInitialisateurDonnees& initialisateur, bool notifier,
                         IPtr<IErreur>& erreur) override;
  // Errors are shown to the user before they go on.
  void LireDonnees(IFournisseurFluxLecture* fournisseur, IProgression* progression,
                   IPtr<IResultat>& erreur) override;
  void EcrireFichiers(IBinaryFormatter* cible, IProgression* progression, IPtr<IResultat>& erreur,
                      IGestionResultatVerrouillageFichier* gestion) override;
  bool TerminerLecture(const TypeVersion& version, IProgression* progression) override;
  // Every cause but ResterSilencieux has the base's standard message.
  bool GetTexteCauseAbandon(TypeCauseAbandonLecture cause, String& titre, String& texte) override;
  void OuvrirBaseXi() override;
  void FermerBase() override;
  using TNetBaseVer::GetVersionApplication;
  // The application's version when it set one, else VersionProgrammeVer.
  void GetVersionApplication(TypeVersion& version) override;

  // Shows a read or write error (when the user interface is up and the result is not nil).
  static void AfficherErreur(IResultat* erreur);

 protected:
  TNetBase* CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                          TClasseNetFichier classeFichier,
                          TMulticastEventsManager* evenementsProgramme,
                          IPersonnalisationNetBase* instanciateur, TClasseFormatter classeFormatter,
                          Cardinal options, TBaseXi* tables) override;

 private:
  void SurIdentificateurModifie(TPublisher* publisher, TypeCheminEvenement chemin, void* argument);
  void Desabonner();

  IPtr<INetBaseQuillary> FCrochetQuillary;
  // The tables and the property set's class of the current subscription; nil when none.
  TBaseXi* FTablesAbonnees = nullptr;
  TClass FClasseProprieteAbonnee = nullptr;
};

}  // namespace ql
