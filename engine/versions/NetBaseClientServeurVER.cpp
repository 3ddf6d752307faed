#include "engine/versions/NetBaseClientServeurVER.h"

#include "engine/base/MenuOrvane.h"
#include "engine/tables/BaseXi.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "engine/versions/VerImplNetBaseQuillary.h"
#include "engine/versions/VerOldFichier.h"
#include "foundation/core/Type_Version.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace NetBaseClientServeurVER {

TypeVersion VersionProgrammeVer() { return Type_Version::FabriqueVersion({21, 0, 0, 13}, u""); }

namespace {

String EnCasDeBesoin(StringView edition) {
  return Format(RS_EnCasDeBesoin, {String(edition)}) + u" " +
         VerOldFichier::AdresseTelechargement() + String(RS_AnciennesVersions);
}

}  // namespace

String MessageVersionInferieure2008() {
  return String(RS_BaseIllisible) + u"\r\n" + String(RS_BasesInferieures2008) + u"\r\n" +
         EnCasDeBesoin(u"2008");
}

String MessageSauvegardeAncienne(StringView edition) {
  return String(RS_BaseIllisible) + u"\r\n" + String(RS_SauvegardesInferieures2008) + u"\r\n" +
         EnCasDeBesoin(edition) + u".";
}

String MessageFichierQuillary(const String& nomFichier) {
  return Format(RS_FichierQuillary, {ExtractFileName(nomFichier)});
}

TServicesProduitVer& Services() {
  static TServicesProduitVer services;
  return services;
}

}  // namespace NetBaseClientServeurVER

using namespace NetBaseClientServeurVER;

namespace {

constexpr StringView NomParametreIdentificateur = u"PARIDENTIFICATEUR";
constexpr std::string_view ClasseParametresPropriete = "TParametresPropriete";

IPtr<IErreur> NouvelleErreurNetBaseClientServeurVER(const String& message) {
  return IPtr<IErreur>(Construire<TErreur>(message));
}

Integer Comparer3NetBaseClientServeurVER(const TypeVersion& a, const TypeVersion& b) {
  return Type_Version::ComparerVersions(Type_Version::TronquerVersion(a, 3),
                                        Type_Version::TronquerVersion(b, 3));
}

bool EstClasse(TClasseNetFormatter classe, TClass attendue) {
  return classe && classe->Classe == attendue;
}

// The property parameters of the tables, found by their class name (nil when absent).
TClass ClasseProprieteDe(TBaseXi* tables) {
  for (Integer i = 0; tables && i < tables->NombreParametres(); ++i) {
    TParametresBase* parametres = tables->GetParametresParIndice(i);
    if (parametres && parametres->ClassType()->Nom == ClasseParametresPropriete)
      return parametres->ClassType();
  }
  return nullptr;
}

}  // namespace

TNetBaseClientServeurVER::~TNetBaseClientServeurVER() = default;

void TNetBaseClientServeurVER::BeforeDestruction() {
  Desabonner();
  FCrochetQuillary = nullptr;
  TNetBaseVer::BeforeDestruction();
}

TNetBase* TNetBaseClientServeurVER::CreerInstance(
    Integer numeroBase, TClasseSessionDeTravail classeSession, TClasseNetFichier classeFichier,
    TMulticastEventsManager* evenementsProgramme, IPersonnalisationNetBase* instanciateur,
    TClasseFormatter, Cardinal options, TBaseXi* tables) {
  return Construire<TNetBaseClientServeurVER>(numeroBase, classeSession, classeFichier,
                                              evenementsProgramme, instanciateur, options, tables);
}

// ---- The teachers'-edition hook ----

void TNetBaseClientServeurVER::SetCrochetQuillary(INetBaseQuillary* crochet) {
  FCrochetQuillary = IPtr<INetBaseQuillary>(crochet);
}

bool TNetBaseClientServeurVER::ChercherInterface(const TGUID& iid, void** obj) {
  if (iid == INetBaseQuillary::IID) {
    *obj = nullptr;
    return FCrochetQuillary && FCrochetQuillary->QueryInterface(iid, obj) == S_OK;
  }
  return TNetBaseVer::ChercherInterface(iid, obj);
}

void TNetBaseClientServeurVER::CopierReglagesDe(TNetBase* base) {
  TNetBaseVer::CopierReglagesDe(base);
  if (base && Supports<INetBaseQuillary>(base))
    FCrochetQuillary =
        IPtr<INetBaseQuillary>(Construire<TVerImplNetBaseQuillary>(static_cast<TNetBase*>(this)));
}

void TNetBaseClientServeurVER::DeclarerDonnees() {
  TNetBaseVer::DeclarerDonnees();
  if (FCrochetQuillary) FCrochetQuillary->EnregistrerParametresQuillary();
}

// ---- Reading ----

void TNetBaseClientServeurVER::AvantLecture(IPtr<IErreur>& erreur) {
  TNetBaseVer::AvantLecture(erreur);
  Desabonner();
  TBaseXi* tables = GetBaseXi();
  const TClass classe = ClasseProprieteDe(tables);
  if (!classe) return;
  tables->GetPublisher().GestionAbonnementParametreBase(
      true, classe, TypeOperation::cNotifApresModification, String(NomParametreIdentificateur),
      TypeCallbackNotification(this, &TNetBaseClientServeurVER::SurIdentificateurModifie));
  FTablesAbonnees = tables;
  FClasseProprieteAbonnee = classe;
}

void TNetBaseClientServeurVER::Desabonner() {
  if (FTablesAbonnees && FClasseProprieteAbonnee)
    FTablesAbonnees->GetPublisher().GestionAbonnementParametreBase(
        false, FClasseProprieteAbonnee, TypeOperation::cNotifApresModification,
        String(NomParametreIdentificateur),
        TypeCallbackNotification(this, &TNetBaseClientServeurVER::SurIdentificateurModifie));
  FTablesAbonnees = nullptr;
  FClasseProprieteAbonnee = nullptr;
}

void TNetBaseClientServeurVER::SurIdentificateurModifie(TPublisher*, TypeCheminEvenement, void*) {
  if (GetOptions() & EtatsNetBase::Copie) return;
  NetBaseKel::DonnerNomBaseFichierExterne(GetBaseXi(), GetNomFichier());
}

void TNetBaseClientServeurVER::ApresLecture(IProgression* progression, IPtr<IErreur>& erreur) {
  TNetBaseVer::ApresLecture(progression, erreur);
  TServicesProduitVer& services = Services();
  const TypeVersion versionLue = GetVersionFichier();
  for (const TCorrectionApresLecture& correction : std::vector(services.CorrectionsApresLecture))
    if (correction) correction(this, versionLue);
  if (Comparer3NetBaseClientServeurVER(GetVersionDonnees(), GetVersionApplication()) == 0 &&
      services.SupprimerFichiersObsoletes)
    services.SupprimerFichiersObsoletes(this);
  if (TBaseXi* tables = GetBaseXi()) {
    tables->GetPublisher().ViderAbonnes();
    if (tables == FTablesAbonnees) FTablesAbonnees = nullptr;
  }
  if (FCrochetQuillary && services.AppliquerSuppressionsQuillary)
    if (TNetParametresQuillary* parametres = FCrochetQuillary->GetNetParametresQuillary())
      services.AppliquerSuppressionsQuillary(this, parametres);
}

void TNetBaseClientServeurVER::LireDonnees(IFournisseurFluxLecture* fournisseur,
                                           IProgression* progression, IPtr<IResultat>& erreur) {
  try {
    TNetBaseVer::LireDonnees(fournisseur, progression, erreur);
  } catch (EExceptionAbandonLecture& e) {
    AfficherErreur(erreur.get());
    const IPtr<IResultat> porte = e.GetResultat();
    if (porte.get() != erreur.get()) AfficherErreur(porte.get());
    throw;
  }
  AfficherErreur(erreur.get());
}

bool TNetBaseClientServeurVER::TerminerLecture(const TypeVersion& version,
                                               IProgression* progression) {
  TNetBaseVer::TerminerLecture(version, progression);
  TServicesProduitVer& services = Services();
  if (services.SynchroniserCopiesUtilisateurs) services.SynchroniserCopiesUtilisateurs(this);
  if (services.TraitementsApresChargement) services.TraitementsApresChargement(this, version);
  for (const TCorrectionApresChargement& correction :
       std::vector(services.CorrectionsApresChargement))
    if (correction) correction(this, version);
  RetirerEtat(3);
  return true;
}

bool TNetBaseClientServeurVER::GetTexteCauseAbandon(TypeCauseAbandonLecture cause, String& titre,
                                                    String& texte) {
  titre.clear();
  texte.clear();
  if (cause == TypeCauseAbandonLecture::ResterSilencieux) return false;
  texte = GetMessageCauseAbandon(cause);
  return true;
}

// ---- Versions ----

void TNetBaseClientServeurVER::GetVersionApplication(TypeVersion& version) {
  TNetBaseVer::GetVersionApplication(version);
  if (version.Numeros.empty()) version = VersionProgrammeVer();
}

Integer TNetBaseClientServeurVER::VerifierVersion(Integer code, TClasseNetFormatter classe,
                                                  IPtr<IErreur>& erreur,
                                                  const TypeVersion& version) {
  const Integer heritee = TNetBaseVer::VerifierVersion(code, classe, erreur, version);
  if (heritee != 0) return heritee;
  erreur = nullptr;
  if (EstClasse(classe, TVerFormatterFichierVer::ClassInfo()) ||
      EstClasse(classe, TVerFormatterFichierVerAncien::ClassInfo()) ||
      EstClasse(classe, TVerFormatterQuillaryAncien::ClassInfo())) {
    if (Type_Version::VersionInferieure(version, Type_Version::FabriqueVersion({10}, u""))) {
      erreur = NouvelleErreurNetBaseClientServeurVER(MessageVersionInferieure2008());
      return -1;
    }
    return 1;
  }
  if (EstClasse(classe, TVerFormatterQuillaryMonoFichier::ClassInfo())) {
    erreur =
        NouvelleErreurNetBaseClientServeurVER(MessageFichierQuillary(GetNomFichierDetecte().empty() ? GetNomFichier()
                                                                             : GetNomFichierDetecte()));
    return -1;
  }
  if (EstClasse(classe, TVerFormatterVERMonoFichier::ClassInfo())) return 1;
  if (EstClasse(classe, TVerFormatterVerdaneAncienMonoFichier::ClassInfo())) {
    erreur = NouvelleErreurNetBaseClientServeurVER(MessageSauvegardeAncienne(u"2007"));
    return -1;
  }
  if (EstClasse(classe, TVerFormatterFichierVerAgrege::ClassInfo())) {
    erreur = NouvelleErreurNetBaseClientServeurVER(MessageSauvegardeAncienne(u"2008"));
    return -1;
  }
  return 0;
}

// ---- Saving ----

bool TNetBaseClientServeurVER::ChoisirNomEnregistrement(const String& repertoireInitial,
                                                        String& nom, bool& supprimerResiduels) {
  nom.clear();
  supprimerResiduels = false;
  TServicesProduitVer& services = Services();
  const String extension(ExtensionEnregistrement);
  String propose = ExtractFileName(repertoireInitial);
  if (propose.empty()) propose = ExtractFileName(GetNomFichier());
  if (propose.empty()) propose = String(NomParDefaut);

  TDialogueEnregistrement dialogue;
  dialogue.Titre = String(RS_EnregistrerSous);
  dialogue.NomFichier = ChangeFileExt(propose, extension);
  if (!repertoireInitial.empty())
    dialogue.RepertoireInitial = repertoireInitial;
  else if (!GetNomFichier().empty())
    dialogue.RepertoireInitial = ExtractFileDir(GetNomFichier());
  else
    dialogue.RepertoireInitial = services.RepertoireBasesParDefaut;
  dialogue.Filtre = Format(u"(*%s)|*%s", {extension, extension});
  dialogue.Extension = extension;
  if (!services.DialogueEnregistrement || !services.DialogueEnregistrement(dialogue)) return false;

  String choisi =
      dialogue.RepertoireChoisi.empty()
          ? dialogue.NomChoisi
          : IncludeTrailingPathDelimiter(dialogue.RepertoireChoisi) + dialogue.NomChoisi;
  // The extension the dialog offered, not the old base file's.
  if (ExtractFileExt(choisi).empty()) choisi += extension;
  if (FileExists(choisi)) {
    if (MessageBox::Afficher(u"", RS_FichierExiste, MB_YESNO | MB_ICONQUESTION) != IDYES)
      return false;
    supprimerResiduels = true;
  }
  nom = choisi;
  return true;
}

void TNetBaseClientServeurVER::ApresEnregistrement() {
  if (GetNumeroBase() == 0) TNetBaseVer::ApresEnregistrement();
}

void TNetBaseClientServeurVER::TraiterFichiersAnciens(std::vector<String>& fichiers) {
  TNetBaseVer::TraiterFichiersAnciens(fichiers);
  for (const StringView extension : {u".EVE", u".CGS", u".EXC"})
    fichiers.push_back(ChangeFileExt(GetNomFichier(), extension));
}

void TNetBaseClientServeurVER::EcrireFichiers(IBinaryFormatter* cible, IProgression* progression,
                                              IPtr<IResultat>& erreur,
                                              IGestionResultatVerrouillageFichier* gestion) {
  try {
    TNetBaseVer::EcrireFichiers(cible, progression, erreur, gestion);
  } catch (EExceptionNet& e) {
    AfficherErreur(erreur.get());
    const IPtr<IResultat> porte = e.GetResultat();
    if (porte.get() != erreur.get()) AfficherErreur(porte.get());
    throw;
  }
  AfficherErreur(erreur.get());
}

// ---- Creating, opening, closing ----

void TNetBaseClientServeurVER::CreerDonneesVides(const TInitialisateurDonnees& initialisateur,
                                                 bool notifier, IPtr<IErreur>& erreur) {
  TNetBaseVer::CreerDonneesVides(initialisateur, notifier, erreur);
  // The first value of block A of the old layouts, a property value.
  if (IRecepteurParametresAnciens* recepteur = GetRecepteurParametresAnciens())
    recepteur->RecevoirValeur(TypeJeuParametres::Propriete, PlacesAnciennes::BlocA + 8,
                              TValeurAncienne::DeMot(0));
  if (GetNumeroBase() == 0 && Services().EffacerUtilisateurConnecte)
    Services().EffacerUtilisateurConnecte();
}

void TNetBaseClientServeurVER::OuvrirBaseXi() {
  TNetBaseVer::OuvrirBaseXi();
  TServicesProduitVer& services = Services();
  if (services.ReinitialiserReglagesAbsences) services.ReinitialiserReglagesAbsences(this);
  if (GetNumeroBase() == 0 && services.ReinitialiserAffichageAbsences)
    services.ReinitialiserAffichageAbsences();
}

void TNetBaseClientServeurVER::FermerBase() {
  // The hook goes even when closing fails.
  struct TLiberationCrochet {
    TNetBaseClientServeurVER& Base;
    ~TLiberationCrochet() { Base.FCrochetQuillary = nullptr; }
  } liberation{*this};
  if (GetNumeroBase() == 0 && Services().ViderCacheGrilleAbsences)
    Services().ViderCacheGrilleAbsences();
  Desabonner();
  TNetBaseVer::FermerBase();
}

// ---- Errors ----

void TNetBaseClientServeurVER::AfficherErreur(IResultat* erreur) {
  TServicesProduitVer& services = Services();
  if (!erreur || !services.InterfaceUtilisateur) return;
  if (services.MasquerAttente) services.MasquerAttente();
  MessageBox::Afficher(RS_TitreErreurBase, MenuOrvane::TexteDuResultat(erreur),
                       MB_OK | MB_ICONERROR);
}

}  // namespace ql
