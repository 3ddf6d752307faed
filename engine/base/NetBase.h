// The base object: the link between one tables object and the files that hold it on disk.
//
// It owns the data files (the first is the main file of the base), the data units written into
// them (table files and named units), the data and file versions, a 32-bit set of options and
// states, the base's events and its work session. It creates, reads, writes, copies, archives
// and closes a base, and answers the questions of the other layers (which file, which table,
// which version, which state).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/journal/FichierReseau.h"
#include "engine/base/NetFichier.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "engine/tables/I_InfosNetBase.h"
#include "foundation/core/MulticastEvents.h"
#include "foundation/values/NetException.h"
#include "foundation/core/Type_PublishSubscribeStd.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

class TBaseXi;
class TNetBase;
class TNetXi;
class TXiClientServeur_;
class TCustomNetDonnee;
class TCompresseurZip;
class TDictionnaireConvertisseurs;
class TListeProxiesServicesInvocables;
class TNetNotifiantReseau;
class TStream;
struct IPersonnalisationNetBase;
struct IProgression;
struct IVerifiable;
struct INetTranslateurNomNetDonnee;
struct TInfoClasseNetFormatter;
using TClasseNetFormatter = const TInfoClasseNetFormatter*;

// The table-file class's constructor, as DeclarerTable calls it (also declared by the table-file
// unit, identically).
using TInstanciationNetXi = TNetXi* (*)(TNetBase* base, TOpenArray<Byte> version,
                                        const String& nom, TXiClientServeur_* table,
                                        TBaseXi* tables);

// Bits of the base's 32-bit set of options and states.
namespace EtatsNetBase {
inline constexpr Cardinal Lecture = 1u << 0;
inline constexpr Cardinal SansEnregistrementCommandes = 1u << 1;
inline constexpr Cardinal Creation = 1u << 2;
inline constexpr Cardinal Conversion = 1u << 3;
inline constexpr Cardinal CibleImport = 1u << 7;
inline constexpr Cardinal EnvoiPartiel = 1u << 8;
inline constexpr Cardinal Copie = 1u << 9;
inline constexpr Cardinal LectureEnregistrerSous = 1u << 10;
inline constexpr Cardinal LectureFlux = 1u << 11;
inline constexpr Cardinal SourceImport = 1u << 12;
inline constexpr Cardinal IdentifiantVide = 1u << 13;
inline constexpr Cardinal Ecriture = 1u << 14;
inline constexpr Cardinal Chargee = 1u << 15;
inline constexpr Cardinal EnregistrerSousEnCours = 1u << 16;
inline constexpr Cardinal SessionMaintenue = 1u << 17;
}  // namespace EtatsNetBase

enum class TypeEvenementNetBase : Byte {
  evt_NomBaseChange,
  evt_ChargementBaseChange,
  evt_FinLectureDonnees,
  evt_FinLectureBase,
  evt_FinLectureParametresUtilisateurs,
  evt_DestructionBase
};
QL_ENUM(TypeEvenementNetBase, evt_NomBaseChange, evt_ChargementBaseChange, evt_FinLectureDonnees,
        evt_FinLectureBase, evt_FinLectureParametresUtilisateurs, evt_DestructionBase)

// On the base's own events manager.
using TEvenementNetBase = Delegate<void(TNetBase* ANetBase, TypeEvenementNetBase AEvenement)>;
// On the program's events manager: the tables open and close.
using TNotifOpenCloseBaseXi = Delegate<void(TBaseXi* ABase, TypeOperationOuverture AEvenement)>;

// Open modes to try, in order.
using TModeOuvertureFichierDynArray = std::vector<TypeModeOuvertureFichier>;

// The operations of a base seen as a database.
struct IBaseDeDonnees : virtual IInterface {
  QL_INTERFACE(IBaseDeDonnees, "{7C4E1A92-3B58-4F06-9D21-E8A5B7C3D410}")
  virtual bool ExecutionLocale() = 0;
  virtual bool TransactionEnCours() = 0;
  // False when a processing is already running.
  virtual bool DebuterTraitement() = 0;
  virtual void TerminerTraitement() = 0;
};

// The two control flags of a base.
struct IControleBase : virtual IInterface {
  QL_INTERFACE(IControleBase, "{2F8B6D14-95A3-4C7E-B0E2-61D9A4F37C85}")
  // Flag 1: the table files follow the modifications of records.
  virtual bool GetSuiviModifications() = 0;
  virtual void SetSuiviModifications(bool valeur) = 0;
  // Flag 2: each followed modification also becomes an order written at commit.
  virtual bool GetCommandesImmediates() = 0;
  virtual void SetCommandesImmediates(bool valeur) = 0;
};

// Told of the outcome of every attempt to open the files of a base.
struct IGestionResultatVerrouillageFichier : virtual IInterface {
  QL_INTERFACE(IGestionResultatVerrouillageFichier, "{B5A1E9C2-6D47-4E38-8F10-3C2D95A7B6E4}")
  // The attempt in `mode` failed on the files named; `modeSuivant` comes next (GOF_Aucun after
  // the last). The handler decides whether to raise.
  virtual void SignalerEchec(TNetBase* base, TypeModeOuvertureFichier mode,
                             const std::vector<String>& fichiersVerrouilles,
                             TypeModeOuvertureFichier modeSuivant) = 0;
  virtual void SignalerSucces(TNetBase* base, TypeModeOuvertureFichier mode) = 0;
};

// Asked whether to read a base again when its stored orders cannot be replayed on converted data.
struct IGestionConversionBase : virtual IInterface {
  QL_INTERFACE(IGestionConversionBase, "{4D93B27A-0E6C-4A51-97F8-2B1C6E8D5A30}")
  virtual bool RelireBase(const String& nomFichier, Integer genreFichier, IProgression* progression,
                          const TypeVersion& version) = 0;
};

// Notified when immediate orders are switched on and after every complete write while they are.
struct IControleurNetBase : virtual IInterface {
  QL_INTERFACE(IControleurNetBase, "{E1C7A4B8-2F93-4D65-A0B3-7D48C9E2F516}")
  virtual void NotifierCommandesImmediates(TNetBase* base) = 0;
};

// Gives each data file a memory copy of its content to read from, and takes it back afterwards.
struct IFournisseurFluxLecture : virtual IInterface {
  QL_INTERFACE(IFournisseurFluxLecture, "{9A2F5C83-71D4-4B6E-8E09-D3B1A6F4C257}")
  virtual void Preparer(const std::vector<TNetFichier*>& fichiers) = 0;
  virtual void Restaurer(const std::vector<TNetFichier*>& fichiers) = 0;
};

class TFournisseurFluxLecture : public TObjetInterfacable, public virtual IFournisseurFluxLecture {
  QL_CLASS(TFournisseurFluxLecture, TObjetInterfacable)

 public:
  // Freed by its last release.
  TFournisseurFluxLecture() : TObjetInterfacable(true) {}
  ~TFournisseurFluxLecture() override;

  // Every file reads from a memory copy; on failure, what was made is freed and the error goes on.
  void Preparer(const std::vector<TNetFichier*>& fichiers) override;
  // Every file gets its own reader back.
  void Restaurer(const std::vector<TNetFichier*>& fichiers) override;

 protected:
  // Fills the memory stream with the file's content.
  virtual void RemplirFlux(TNetFichier* fichier, TStream* flux) = 0;

 private:
  void Liberer();

  // Made ready, until installed in the files.
  std::vector<Possede<TFichierReseau>> FLecteursMemoire;
  // The files' own readers, set aside while the memory copies are installed.
  std::vector<Possede<TFichierReseau>> FLecteursGardes;
  bool FInstalles = false;
};

// Copies the whole content of each file's open (locked) physical stream.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
  QL_CLASS(TFournisseurFluxLectureFichiersVerrouilles, TFournisseurFluxLecture)

 protected:
  void RemplirFlux(TNetFichier* fichier, TStream* flux) override;
};

// Takes the next block of an aggregated stream (32-bit length, then the bytes) for each file.
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
  QL_CLASS(TFournisseurFluxLectureFluxAgglomere, TFournisseurFluxLecture)

 public:
  explicit TFournisseurFluxLectureFluxAgglomere(IFormatter* formatter);

 protected:
  void RemplirFlux(TNetFichier* fichier, TStream* flux) override;

 private:
  IPtr<IFormatter> FFormatter;
};

// A class of data file with its constructor (base, formatter class): the main file of a base is
// made from the class its product gives.
struct TInfoClasseNetFichier {
  using Createur = TNetFichier* (*)(TNetBase* base, TClasseFormatter classeFormatter);
  TClass Classe = nullptr;
  Createur FCreer = nullptr;
  TNetFichier* Creer(TNetBase* base, TClasseFormatter classeFormatter) const {
    return FCreer(base, classeFormatter);
  }
};
using TClasseNetFichier = const TInfoClasseNetFichier*;

// T is built from (base, extension, formatter class); the main file starts without extension.
template <typename T>
TClasseNetFichier ClasseNetFichier() {
  static const TInfoClasseNetFichier info{
      T::ClassInfo(), +[](TNetBase* base, TClasseFormatter classeFormatter) -> TNetFichier* {
        return Construire<T>(base, String(), classeFormatter);
      }};
  return &info;
}

// The save-as request (owned by the caller).
class TInfosFichierEnregistrerSous;

class TNetBase : public TObjetInterfacable,
                 public virtual IInfosNetBase,
                 public virtual INetBaseFichiers,
                 public virtual IBaseDeDonnees,
                 public virtual INetFichierParametres,
                 public virtual IControleBase,
                 public virtual ISessionDeTravail {
  QL_CLASS(TNetBase, TObjetInterfacable)

 public:
  // Owned by whoever made it (the list of open bases): not freed by its last release. Without a
  // session class the session is a TNetSessionDeTravail; without a file class the main file is a
  // TNetFichierParametres; without a formatter class the files use TBinaryFormatter.
  TNetBase(Integer numeroBase, TClasseSessionDeTravail classeSession = nullptr,
           TClasseNetFichier classeFichier = nullptr,
           TMulticastEventsManager* evenementsProgramme = nullptr,
           IPersonnalisationNetBase* instanciateur = nullptr,
           TClasseFormatter classeFormatter = nullptr, Cardinal options = 0,
           TBaseXi* tables = nullptr);
  ~TNetBase() override;
  // Frees the data units, files, session and lists, then tells evt_DestructionBase.
  void BeforeDestruction() override;

  // ---- Virtual operations, in slot order ----
  virtual bool EstChargee() const { return (FOptions & EtatsNetBase::Chargee) != 0; }
  // Stores the tables (not owned), then chooses the service proxies they use.
  virtual void SetBaseXi(TBaseXi* tables);
  virtual void AvantLecture(IPtr<IErreur>& erreur) { erreur = nullptr; }
  virtual void ApresLecture(IProgression* progression, IPtr<IErreur>& erreur) { erreur = nullptr; }
  virtual void ApresEnregistrementSous(const String& ancienNom, IProgression* progression) {}
  // Calls DeclarerParametres; products declare every table.
  virtual void DeclarerDonnees();
  virtual void DeclarerParametres() {}
  // Copies the kind of file.
  virtual void CopierReglagesDe(TNetBase* base);
  // Code 1 with a version later than the program's (three numbers): "Lecture de base ultérieure
  // impossible" and -1; otherwise 0. `classe` is the formatter class that recognised the file
  // (nil when none did): a product's rules may refuse some generations.
  virtual Integer VerifierVersion(Integer code, TClasseNetFormatter classe, IPtr<IErreur>& erreur,
                                  const TypeVersion& version);
  virtual void GetModesOuvertureParDefaut(TModeOuvertureFichierDynArray& modes);
  // Restrictions: bit 0 skips the parameter files, bit 1 the files already open.
  virtual void OuvrirFichiers(const TModeOuvertureFichierDynArray& modes, Integer restrictions,
                              IGestionResultatVerrouillageFichier* gestion);
  virtual void GetExtensionsSupplementaires(std::vector<String>& extensions) { extensions.clear(); }
  virtual void TraiterFichiersAbsents(const std::vector<TNetFichier*>& fichiers) {}
  virtual void SupprimerFichiersListe(const std::vector<String>& fichiers);
  virtual bool AvecParametresUtilisateur() { return false; }
  virtual bool AvecParametresUtilisateurParDefaut() { return true; }
  // Products raise EExceptionControlePostLecture.
  virtual void ControlerApresLecture() {}
  virtual void GetTexteConversion(const TypeVersion& version, String& texte);
  virtual void ApresLectureVersion(const TypeVersion& version) {}
  // The name to save under and whether to delete residual files; false refuses.
  virtual bool ChoisirNomEnregistrement(const String& repertoireInitial, String& nom,
                                        bool& supprimerResiduels);
  // Adds the file to the recent bases.
  virtual void ApresEnregistrement();
  // The files kept from the previous version, deleted at the next write: may be completed.
  virtual void TraiterFichiersAnciens(std::vector<String>& fichiers) {}
  // The initialiser runs after the tables open; nil for none.
  using TInitialisateurDonnees = Delegate<void(TNetBase* base)>;
  virtual void CreerDonneesVides(const TInitialisateurDonnees& initialisateur, bool notifier,
                                 IPtr<IErreur>& erreur);
  virtual void CreerBase(const String& nom, const TModeOuvertureFichierDynArray& modes,
                         IPtr<IErreur>& erreur, Integer genreUtilisateur, Cardinal idUtilisateur,
                         IGestionResultatVerrouillageFichier* gestion, IProgression* progression);
  virtual void ActiverNotificationsReseau(Integer seuil, Integer nombre,
                                          Integer autorisationsSpeciales);
  virtual void LireDonnees(IFournisseurFluxLecture* fournisseur, IProgression* progression,
                           IPtr<IResultat>& erreur);
  virtual bool PreparerLecture() { return true; }
  virtual bool TerminerLecture(const TypeVersion& version, IProgression* progression) {
    return true;
  }
  // Saves the user parameters when asked (errors ignored), then closes the tables.
  virtual void Fermer(bool sauverParametres, Integer genreUtilisateur, IProgression* progression,
                      Cardinal idUtilisateur);
  // A normal write without target; into the formatter's stream otherwise.
  virtual void EcrireFichiers(IBinaryFormatter* cible, IProgression* progression,
                              IPtr<IResultat>& erreur, IGestionResultatVerrouillageFichier* gestion);
  virtual bool SupprimerFichiers();
  virtual bool GetTexteCauseAbandon(TypeCauseAbandonLecture cause, String& titre, String& texte);
  // Called when reading or creating fails.
  virtual void AnnulerLecture() {}
  virtual void GetVersionApplication(TypeVersion& version);
  virtual TNetXi* DeclarerTable(TInstanciationNetXi instanciation, TClass classeTable,
                                TOpenArray<Byte> version, const String& extension,
                                const String& parametre);
  virtual void OuvrirBaseXi();
  virtual void FermerBase();
  virtual void SauverCurseurs();
  virtual void RestaurerCurseurs();
  virtual void GetNomFichierParametresUtilisateur(Integer genreUtilisateur, Cardinal idUtilisateur,
                                                  String& nom);
  virtual void GetNomFichierParametresImpression(Integer genreUtilisateur, Cardinal idUtilisateur,
                                                 String& nom);
  virtual void InitialiserParametresUtilisateur(IPtr<IErreur>& erreur) { erreur = nullptr; }
  virtual void LireParametresUtilisateur(IFormatter* flux, IProgression* progression,
                                         IPtr<IErreur>& erreur) {
    erreur = nullptr;
  }
  virtual void EcrireParametresUtilisateur(IFormatter* flux, IPtr<IErreur>& erreur) {
    erreur = nullptr;
  }
  virtual void ApresParametresUtilisateur(IPtr<IErreur>& erreur) { erreur = nullptr; }
  // The path becomes the file name (made absolute); see the .cpp for the files' names.
  virtual bool SetNomFichier(const String& chemin, bool seulementNom = true);
  // INetBaseFichiers: nothing here.
  void FichierDetruit(INetFichier* fichier) override {}
  // IBaseDeDonnees. Secondary bases run the orders addressed to them locally.
  bool ExecutionLocale() override { return FNumeroBase != 0; }
  bool TransactionEnCours() override { return false; }
  bool DebuterTraitement() override;
  void TerminerTraitement() override;

  // ---- IInfosNetBase ----
  TypeVersion GetVersionFichier() override { return FVersionFichier; }
  TypeVersion GetVersionDonnees() override { return FVersionDonnees; }
  TypeVersion GetVersionApplication() override;
  Cardinal GetOptions() override { return FOptions; }
  Integer GetNumeroBase() override { return FNumeroBase; }

  // ---- INetBaseFichiers ----
  TypeModeOuvertureFichier GetModeOuvertureFichiers() override { return FModeOuverture; }
  void SetGenreFichier(Byte genre) override { FGenreFichier = genre; }
  Integer GetNombreEtapesLecture() override;
  void SetTranslateurNomNetDonnee(INetTranslateurNomNetDonnee* translateur) override;

  // ---- INetFichierParametres (the main file's) ----
  void LireParametres(IFormatter* lecteur, IPtr<IErreur>& erreur) override;
  void EcrireParametres(IFormatter* ecrivain, IPtr<IErreur>& erreur) override;

  // ---- IControleBase ----
  bool GetSuiviModifications() override { return FSuiviModifications; }
  void SetSuiviModifications(bool valeur) override { FSuiviModifications = valeur; }
  bool GetCommandesImmediates() override { return FCommandesImmediates; }
  void SetCommandesImmediates(bool valeur) override;

  // ---- ISessionDeTravail (the work session, created on first use) ----
  void Fermer() override;
  void Ouvrir() override;
  bool EstOuverte() override;
  ISessionDeTravail* GetSessionDeTravail();

  // ---- Versions ----
  // When the version differs on three numbers the data are declared again for it.
  void SetVersionDonnees(const TypeVersion& version, bool aussiFichier);
  // Only the file version: what a formatter sets when it has read the file header.
  void SetVersionFichier(const TypeVersion& version) { FVersionFichier = version; }

  // ---- States ----
  // Bits 0 to 23 only; the table files are told.
  void AjouterEtat(Integer bit);
  void RetirerEtat(Integer bit);
  Integer GetGenreFichier() const { return FGenreFichier; }
  TypeModeOuvertureFichier GetModeOuverture() const { return FModeOuverture; }

  // ---- Identity and names ----
  // Empty while state 13 is set.
  String GetIdentifiantBase() const;
  void SetIdentifiantBase(const String& identifiant) { FIdentifiantBase = identifiant; }
  void NouvelIdentifiantBase();
  // Full path of the main file; empty when the base has no file.
  const String& GetNomFichier() const { return FNomFichier; }
  // The display name when set, else the file name without its folder.
  String GetNomAffiche() const;
  void SetNomAffiche(const String& nom) { FNomAffiche = nom; }
  static String GetMessageCauseAbandon(TypeCauseAbandonLecture cause);

  // ---- Copies ----
  // A base of the same class over the same tables with option 9 (owned by the caller).
  TNetBase* CreerCopie();
  void InitialiserCopie(TNetBase* source);
  TNetBase* GetBaseSource() const { return FBaseSource; }

  // ---- Detection and reading ----
  // The file manager examines the file: code (1 read, -1 invalid, -2 locked, -3 missing).
  Integer DetecterFichier(const String& nom, TClasseNetFormatter& classe, Integer& genre,
                          TypeVersion& version);
  Integer DetecterFichierPrincipalOuvert(TClasseNetFormatter& classe, TypeVersion& version,
                                         Integer& genre);
  // Raises EExceptionNet with the error of the code or of VerifierVersion.
  void ControlerDetection(Integer code, TClasseNetFormatter classe, const TypeVersion& version);
  // The file that the last DetecterFichier examined.
  const String& GetNomFichierDetecte() const { return FNomFichierDetecte; }
  void LireBase(const String& nom, const TModeOuvertureFichierDynArray& modes,
                IPtr<IResultat>& resultat, IGestionResultatVerrouillageFichier* gestion,
                Cardinal idUtilisateur, Integer genreUtilisateur, IProgression* progression);
  void LireDepuisFlux(IFormatter* formatter, IProgression* progression, IPtr<IResultat>& erreur);
  bool EstBaseLisible(const String& nom);
  void CreerNouvelleBase(const String& nom, const TModeOuvertureFichierDynArray& modes,
                         IPtr<IErreur>& erreur, IGestionResultatVerrouillageFichier* gestion,
                         Cardinal idUtilisateur, Integer genreUtilisateur,
                         IProgression* progression,
                         const TInitialisateurDonnees& initialisateur = {});
  void ReinitialiserDonnees();
  void FermerBaseXi();
  void InitialiserProgression(IProgression* progression);

  // ---- Data files ----
  Integer GetNombreFichiers() const { return static_cast<Integer>(FFichiers.size()); }
  // Nil out of range.
  TNetFichier* GetFichier(Integer index) const;
  TNetFichier* GetFichierPrincipal() const { return GetFichier(0); }
  // Case-insensitive; nil when absent.
  TNetFichier* ChercherFichier(const String& extension) const;
  // Moves the file of that extension just after the file of the previous extension.
  void DeplacerFichierApres(const String& extension, const String& extensionPrecedente);
  // Frees the files beyond the first n.
  void LimiterNombreFichiers(Integer n);
  void AjouterDonneeAuFichier(const String& extension, TCustomNetDonnee* donnee);
  Integer GetNombreFichiersAbsents();
  // The files as they stand now: the list may change while the copy is walked.
  std::vector<TNetFichier*> GetFichiers() const;

  // ---- Data units ----
  // Takes ownership.
  void EnregistrerDonnee(TCustomNetDonnee* donnee);
  // The name is translated for the file version first; nil when absent.
  TCustomNetDonnee* GetDonnee(const String& nom);
  Integer GetNombreDonnees() const { return static_cast<Integer>(FDonnees.size()); }
  Integer GetNombreTables() const { return static_cast<Integer>(FTables.size()); }
  TNetXi* GetTable(Integer index) const;
  TNetXi* ChercherTable(const String& nom);
  void ViderDonnees();

  // ---- Owner-given parts ----
  virtual TBaseXi* GetBaseXi() const { return FBaseXi; }
  TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs.get(); }
  IPersonnalisationNetBase* GetPersonnalisation() const { return FInstanciateur.get(); }
  // The file manager: an IListeNetFormatterClass, also given to every data file.
  void SetGestionnaireFichier(IInterface* gestionnaire);
  IInterface* GetGestionnaireFichier() const { return FGestionnaireFichier.get(); }
  void SetGestionResultatVerrouillage(IGestionResultatVerrouillageFichier* gestion);
  IGestionResultatVerrouillageFichier* GetGestionResultatVerrouillage() const {
    return FGestionVerrouillage.get();
  }
  void SetGestionConversion(IGestionConversionBase* gestion);
  void SetControleur(IControleurNetBase* controleur);
  void SetTranslateurNom(INetTranslateurNomNetDonnee* translateur);
  void SetVerifiable(IVerifiable* verifiable);
  IVerifiable* GetVerifiable() const { return FVerifiable.get(); }
  TMulticastEventsManager* GetEvenementsProgramme() const { return FEvenementsProgramme; }
  TMulticastEventsManager& GetEvenements() { return FEvenements; }
  TMulticastEvent<TEvenementNetBase>& EvenementNetBase() {
    return FEvenements.Event<TEvenementNetBase>();
  }
  TNetNotifiantReseau* GetNotifiantReseau() const { return FNotifiantReseau.get(); }
  TClasseFormatter GetClasseFormatter() const { return FClasseFormatter; }

  // A base counts as modified while its work session is open.
  bool SessionOuverte();

  // ---- Service proxies ----
  // The client list when there is one, else the local list, is the list in use; the tables use
  // the local list while a transaction of the base is open.
  void ChoisirProxies();
  // Takes ownership; the previous local list is freed after the new choice.
  void SetProxiesLocaux(TListeProxiesServicesInvocables* proxies);
  TListeProxiesServicesInvocables* GetProxiesLocaux() const { return FProxiesLocaux.get(); }
  TListeProxiesServicesInvocables* GetListeProxies() const { return FProxiesEnUsage; }
  Integer GetProfondeurTransaction() const { return FProfondeurTransaction; }

  // ---- Writing, copies, archives (file side) ----
  // The eight side-file extensions, in order.
  static std::vector<String> GetExtensionsFichiersTechniques();
  static std::vector<String> ListerFichiersAssocies(const String& nomBase,
                                                    const std::vector<String>& extensions,
                                                    const std::vector<TNetFichier*>* fichiers,
                                                    bool avecUtilisateurs, bool exclusion);
  // Errors of the data files' copies end the operation; those of the associated files are
  // gathered and returned.
  static void CopierFichiers(const String& source, const String& cible, IPtr<IErreur>& erreur,
                             Integer genreCopie, const std::vector<String>* associes,
                             const std::vector<TNetFichier*>* fichiers);
  static bool ZipperFichiers(TCompresseurZip* compresseur, const std::vector<String>* associes,
                             const std::vector<TNetFichier*>* fichiers);
  static bool ZipperFichiersAssocies(const String& nomBase, TCompresseurZip* compresseur,
                                     bool exclusion, bool avecUtilisateurs,
                                     const std::vector<String>& extensions);
  // The companion folder (base file without extension) and its users' folder.
  static String DossierCompagnon(const String& nomBase);
  static String DossierUtilisateurs(const String& nomBase);

  // Mode 2 always saves the user parameters, 1 when AvecParametresUtilisateur.
  void Enregistrer(Integer genreUtilisateur, Cardinal idUtilisateur, IPtr<IResultat>& erreur,
                   IGestionResultatVerrouillageFichier* gestion, Integer modeParametres,
                   IProgression* progression);
  void EnregistrerSous(const TModeOuvertureFichierDynArray& modes, IProgression* progression,
                       IPtr<IErreur>& erreur, IGestionResultatVerrouillageFichier* gestion,
                       TInfosFichierEnregistrerSous* demande, bool avecUtilisateurs,
                       bool exclusion, const std::vector<String>& extensions,
                       Cardinal idUtilisateur, Integer genreUtilisateur);
  void EnregistrerUneCopieSous(const String& cible, const std::vector<String>& extensions,
                               IPtr<IResultat>& resultat, bool supprimerAvant,
                               bool avecUtilisateurs, bool exclusion);
  void EnregistrerUneCopieSous(const String& cible, bool supprimerAvant,
                               IPtr<IResultat>& resultat);
  void CopierFichiersVers(const String& cible, IPtr<IErreur>& erreur);
  bool AjouterAuZip(TCompresseurZip* compresseur, const std::vector<String>& extensions,
                    bool avecUtilisateurs, bool exclusion);
  bool SupprimerFichiersDonnees();
  void FermerFichiers();
  bool VerifierFichiersOuverts(bool reouvrir);
  bool FichierPrincipalValide();
  // The data files one after the other, each as one block (length, bytes).
  void EcrireDansFlux(IBinaryFormatter* formatter, bool verifier);
  void ChargerParametresUtilisateur(Integer genreUtilisateur, Cardinal idUtilisateur,
                                    IProgression* progression);
  void EnregistrerParametresUtilisateur(Integer genreUtilisateur, Cardinal idUtilisateur,
                                        IProgression* progression);
  void EcrireFichierParametresUtilisateur(const String& nomFichier, IProgression* progression);
  void AjouterNomsFichiers(std::vector<String>& liste) const;
  void RetirerFichiersConserves();
  const std::vector<String>* GetFichiersConserves() const { return FFichiersConserves.get(); }

 protected:
  // Stores the outcome of a successful attempt and tells the handler.
  void SignalerOuvertureReussie(IGestionResultatVerrouillageFichier* gestion,
                                TypeModeOuvertureFichier mode);
  void Notifier(TypeEvenementNetBase evenement);
  void NotifierOuverture(TypeOperationOuverture operation);
  bool EstDansEtat(Cardinal masque) const { return (FOptions & masque) != 0; }
  // The base of the same class that CreerCopie makes; each product class gives its own.
  virtual TNetBase* CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                                  TClasseNetFichier classeFichier,
                                  TMulticastEventsManager* evenementsProgramme,
                                  IPersonnalisationNetBase* instanciateur,
                                  TClasseFormatter classeFormatter, Cardinal options,
                                  TBaseXi* tables);
  // Whether the last OuvrirFichiers ended on a mode that opened every file.
  bool GetOuvertureReussie() const { return FOuvertureReussie; }

  Integer FProfondeurTransaction = 0;

 private:
  TNetFichier* NouveauFichier(const String& extension);
  void LireUneFois(const String& nom, const TModeOuvertureFichierDynArray& modes,
                   IGestionResultatVerrouillageFichier* gestion, Cardinal idUtilisateur,
                   Integer genreUtilisateur, IProgression* progression, IPtr<IResultat>& relire);
  void ViderListesProxies();
  String TraduireNom(const String& nom);
  void LibererConvertisseurs();
  // Closes the files and the tables after a failed reading.
  void AbandonnerLecture();

  TMulticastEventsManager* FEvenementsProgramme;
  TMulticastEventsManager FEvenements;
  bool FTraitementEnCours = false;
  bool FOuvertureReussie = false;
  IPtr<IVerifiable> FVerifiable;
  Possede<TNetSessionDeTravail> FSession;
  TClasseSessionDeTravail FClasseSession;
  TClasseNetFichier FClasseFichier;
  bool FSuiviModifications = false;
  bool FCommandesImmediates = false;
  Possede<TNetNotifiantReseau> FNotifiantReseau;
  IPtr<IGestionResultatVerrouillageFichier> FGestionVerrouillage;
  IPtr<IGestionConversionBase> FGestionConversion;
  IPtr<IControleurNetBase> FControleur;
  Cardinal FOptions = 0;
  TClasseFormatter FClasseFormatter;
  String FIdentifiantBase;
  Possede<TDictionnaireConvertisseurs> FConvertisseurs;
  TNetBase* FBaseSource = nullptr;
  TBaseXi* FBaseXi = nullptr;
  IPtr<INetTranslateurNomNetDonnee> FTranslateurNom;
  INetTranslateurNomNetDonnee* FTranslateurLecture = nullptr;  // the reading formatter
  IPtr<IPersonnalisationNetBase> FInstanciateur;
  IPtr<IInterface> FGestionnaireFichier;
  Integer FNumeroBase = 0;
  TypeModeOuvertureFichier FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
  std::unique_ptr<std::vector<String>> FFichiersConserves;
  Possede<TListeProxiesServicesInvocables> FProxiesLocaux;
  Possede<TListeProxiesServicesInvocables> FProxiesClient;
  TListeProxiesServicesInvocables* FProxiesEnUsage = nullptr;
  TypeVersion FVersionDonnees;
  TypeVersion FVersionFichier;
  Integer FGenreFichier = 0;
  String FNomFichier;
  String FNomFichierDetecte;
  String FNomAffiche;
  std::vector<TNetXi*> FTables;
  std::vector<Possede<TNetFichier>> FFichiers;  // main file first
  std::map<String, Possede<TCustomNetDonnee>> FDonnees;
};

// Seams towards the layers above, with neutral defaults; the application installs its own.
namespace NetBase {
// The program's version (empty until the application sets it).
void DefinirVersionProgramme(const TypeVersion& version);
TypeVersion VersionProgramme();
// The program's version formatter, as conversion texts show versions.
using TFormatVersion = String (*)(const TypeVersion& version);
void DefinirFormatVersion(TFormatVersion format);
String FormaterVersion(const TypeVersion& version);
// The list of recent bases: a base joins it after a successful reading or save.
using TAjoutBaseRecente = void (*)(TNetBase* base, const String& nomFichier);
void DefinirAjoutBaseRecente(TAjoutBaseRecente ajout);
// The user's choice of a name to save under (no user: refused).
using TChoixNomEnregistrement = bool (*)(TNetBase* base, const String& repertoireInitial,
                                         String& nom, bool& supprimerResiduels);
void DefinirChoixNomEnregistrement(TChoixNomEnregistrement choix);
// The program's event journals (none by default): source, title, level, texts.
using TJournalEvenements = void (*)(const String& source, const String& titre, Integer niveau,
                                    const std::vector<String>& textes);
void DefinirJournalEvenements(TJournalEvenements journal);
// Writes to the event journals when they are set; never raises.
void Journaliser(const String& source, const String& titre, Integer niveau,
                 const std::vector<String>& textes);
}  // namespace NetBase

}  // namespace ql
