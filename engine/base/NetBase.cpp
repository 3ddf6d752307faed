#include "engine/base/NetBase.h"

#include <algorithm>

#include "foundation/values/LeverErreur.h"
#include "engine/base/CompresseurAbZipper.h"
#include "engine/base/DisqueVolumeInformations.h"
#include "engine/base/Progression.h"
#include "engine/base/ServiceVerifiables.h"
#include "engine/base/ListeNetFormatterClass.h"
#include "engine/base/NetFormatter.h"
#include "engine/journal/NetInfosFichierEnregistrerSous.h"
#include "engine/journal/NetNotifiantReseau.h"
#include "engine/base/NetXi.h"
#include "engine/journal/OvFactoryGUID.h"
#include "engine/journal/OvFile.h"
#include "engine/journal/Verifiable.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/CustomNetDonnee.h"
#include "engine/base/InstanciateurBase.h"
#include "engine/tables/XiCS.h"
#include "engine/tables/XiCourant.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/DictionnaireConvertisseurs.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

using CustomNetDonnee::AjouterErreurAuResultat;

namespace {

constexpr StringView RS_ErreurLectureBase = u"Erreur lecture base";
constexpr StringView RS_ErreurEcritureBase = u"Erreur écriture base";

IPtr<IErreur> NouvelleErreur(const String& message) {
  return IPtr<IErreur>(Construire<TErreur>(message));
}


// Versions compare number by number over the first n numbers, a missing number counting as 0.
Integer ComparerNumeros(const TypeVersion& a, const TypeVersion& b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const Byte x = i < a.Numeros.size() ? a.Numeros[i] : 0;
    const Byte y = i < b.Numeros.size() ? b.Numeros[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}
Integer Comparer3(const TypeVersion& a, const TypeVersion& b) { return ComparerNumeros(a, b, 3); }
bool EstVide(const TypeVersion& v) { return v.Numeros.empty(); }

bool EstParametres(TNetFichier* fichier) {
  return Supports<INetFichierParametres>(static_cast<INetFichier*>(fichier));
}

// The files of a folder (not sub-folders), in name order; none when the folder is missing.
std::vector<String> FichiersDuDossier(const String& dossier) {
  std::vector<TEntreeDossier> entrees;
  Systeme::ListerDossier(dossier, entrees);
  std::vector<String> noms;
  for (TEntreeDossier& e : entrees)
    if (e.Genre == TypeEntreeDossier::tedFichier) noms.push_back(std::move(e.Nom));
  return noms;
}

}  // namespace

// ---- Seams ----

namespace NetBase {
namespace {
struct TSeams {
  TypeVersion Version;
  TFormatVersion FormatVersion = nullptr;
  TAjoutBaseRecente AjoutBaseRecente = nullptr;
  TChoixNomEnregistrement ChoixNom = nullptr;
  TJournalEvenements Journal = nullptr;
};
TSeams& Seams() {
  static TSeams seams;
  return seams;
}
}  // namespace

void DefinirVersionProgramme(const TypeVersion& version) { Seams().Version = version; }
TypeVersion VersionProgramme() { return Seams().Version; }
void DefinirFormatVersion(TFormatVersion format) { Seams().FormatVersion = format; }
String FormaterVersion(const TypeVersion& version) {
  if (Seams().FormatVersion) return Seams().FormatVersion(version);
  return Type_Version::VersionEnTexte(version, u".", 0);
}
void DefinirAjoutBaseRecente(TAjoutBaseRecente ajout) { Seams().AjoutBaseRecente = ajout; }
void DefinirChoixNomEnregistrement(TChoixNomEnregistrement choix) { Seams().ChoixNom = choix; }
void DefinirJournalEvenements(TJournalEvenements journal) { Seams().Journal = journal; }
void Journaliser(const String& source, const String& titre, Integer niveau,
                 const std::vector<String>& textes) {
  if (!Seams().Journal) return;
  try {
    Seams().Journal(source, titre, niveau, textes);
  } catch (...) {
  }
}
}  // namespace NetBase

// ---- Read-stream providers ----

TFournisseurFluxLecture::~TFournisseurFluxLecture() { Liberer(); }

void TFournisseurFluxLecture::Liberer() {
  FLecteursMemoire.clear();
  FLecteursGardes.clear();
  FInstalles = false;
}

void TFournisseurFluxLecture::Preparer(const std::vector<TNetFichier*>& fichiers) {
  Liberer();
  try {
    for (TNetFichier* fichier : fichiers) {
      FLecteursMemoire.push_back(
          CreerPossede<TFichierReseau>(nullptr, ClasseFormatter<TBinaryFormatter>(), true));
      TStream* flux = FLecteursMemoire.back()->GetFlux();
      RemplirFlux(fichier, flux);
      flux->SetPosition(0);
    }
  } catch (...) {
    Liberer();
    throw;
  }
  for (std::size_t i = 0; i < fichiers.size(); ++i)
    FLecteursGardes.push_back(fichiers[i]->EchangerFichierReseau(std::move(FLecteursMemoire[i])));
  FLecteursMemoire.clear();
  FInstalles = true;
}

void TFournisseurFluxLecture::Restaurer(const std::vector<TNetFichier*>& fichiers) {
  if (!FInstalles) return;
  for (std::size_t i = 0; i < fichiers.size() && i < FLecteursGardes.size(); ++i)
    fichiers[i]->EchangerFichierReseau(std::move(FLecteursGardes[i]));
  FLecteursMemoire.clear();
  FLecteursGardes.clear();
  FInstalles = false;
}

void TFournisseurFluxLectureFichiersVerrouilles::RemplirFlux(TNetFichier* fichier, TStream* flux) {
  TFichierReseau* ouvert = fichier->GetFichierReseau();
  if (!ouvert)
    LeverAvecMessage<EExceptionLectureFichier>(
        Format(u"Fichier %s non verrouillé", {fichier->GetNomFichier()}));
  TStream* source = ouvert->GetFlux();
  const Int64 position = source->GetPosition();
  source->SetPosition(0);
  const Int64 taille = source->GetSize();
  // Sized once: the copy then fills the memory without growing it chunk by chunk.
  const Int64 fin = flux->GetPosition() + taille;
  if (taille > 0 && flux->GetSize() < fin) flux->SetSize(fin);
  const Int64 copies = OvFile::CopierFlux(source, flux, taille);
  source->SetPosition(position);
  if (copies != taille) LeverAvecMessage<EExceptionLectureFichier>(SErreurLectureFlux);
}

TFournisseurFluxLectureFluxAgglomere::TFournisseurFluxLectureFluxAgglomere(IFormatter* formatter)
    : FFormatter(formatter) {}

void TFournisseurFluxLectureFluxAgglomere::RemplirFlux(TNetFichier* fichier, TStream* flux) {
  const IPtr<IBinaryFormatter> binaire = QueryAs<IBinaryFormatter>(FFormatter.get());
  // The block's length is checked against what the stream still holds (LireFlux).
  bool lu = false;
  try {
    lu = binaire && binaire->LireFlux(flux) >= 0;
  } catch (EExceptionNet&) {
    throw;
  } catch (std::exception&) {
    lu = false;
  }
  if (!lu) LeverAvecMessage<EExceptionLectureStream>(SErreurLectureFlux);
}

// ---- Creation and destruction ----

TNetBase::TNetBase(Integer numeroBase, TClasseSessionDeTravail classeSession,
                   TClasseNetFichier classeFichier, TMulticastEventsManager* evenementsProgramme,
                   IPersonnalisationNetBase* instanciateur, TClasseFormatter classeFormatter,
                   Cardinal options, TBaseXi* tables)
    : TObjetInterfacable(false),
      FEvenementsProgramme(evenementsProgramme),
      FClasseSession(classeSession ? classeSession : ClasseSessionDeTravail<TNetSessionDeTravail>()),
      FClasseFichier(classeFichier ? classeFichier : ClasseNetFichier<TNetFichierParametres>()),
      FOptions(options),
      FClasseFormatter(classeFormatter ? classeFormatter : ClasseFormatter<TBinaryFormatter>()),
      FInstanciateur(instanciateur),
      FNumeroBase(numeroBase) {
  if (FInstanciateur) FGestionnaireFichier = FInstanciateur->GetGestionnaireFichier();
  // Owned from the start: a failure further on frees it with the base's members.
  FFichiers.emplace_back(FClasseFichier->Creer(this, FClasseFormatter));
  TNetFichier* principal = FFichiers.front().get();
  if (const auto liste = QueryAs<IListeNetFormatterClass>(FGestionnaireFichier.get()))
    principal->SetListeFormatters(liste.get());
  IPtr<IErreur> erreur;
  principal->SetChemin(FNomFichier, false, erreur);
  SetBaseXi(tables);
}

TNetBase::~TNetBase() = default;

// The destruction sequence runs here rather than in the destructor: the data units hold counted
// references to the base, and the base's memory is released only when no reference remains once
// this step is over.
void TNetBase::BeforeDestruction() {
  TObjetInterfacable::BeforeDestruction();
  FBaseSource = nullptr;
  for (TNetXi* table : FTables) table->SetConvertisseurs(nullptr);
  FConvertisseurs.reset();
  // Tables that outlive the base must not keep a list freed here.
  if (FBaseXi && FBaseXi->GetServices() &&
      (FBaseXi->GetServices() == FProxiesLocaux.get() ||
       FBaseXi->GetServices() == FProxiesClient.get()))
    TSetupBaseXi::SetServices(*FBaseXi, nullptr);
  FProxiesEnUsage = nullptr;
  FProxiesLocaux.reset();
  FProxiesClient.reset();
  if (FVerifiable) {
    if (TServiceVerifiables* service = TSingletonVerifiables::Service())
      service->Enlever(FVerifiable.get());
  }
  ViderDonnees();
  FSession.reset();
  // Last file first.
  while (!FFichiers.empty()) FFichiers.pop_back();
  FVerifiable = nullptr;
  FFichiersConserves.reset();
  FNotifiantReseau.reset();
  SetBaseXi(nullptr);
  Notifier(TypeEvenementNetBase::evt_DestructionBase);
}

void TNetBase::SetBaseXi(TBaseXi* tables) {
  FBaseXi = tables;
  ChoisirProxies();
}

// ---- Events ----

void TNetBase::Notifier(TypeEvenementNetBase evenement) {
  FEvenements.Event<TEvenementNetBase>().Invoquer(this, evenement);
}

void TNetBase::NotifierOuverture(TypeOperationOuverture operation) {
  if (FBaseXi && FEvenementsProgramme)
    FEvenementsProgramme->Event<TNotifOpenCloseBaseXi>().Invoquer(FBaseXi, operation);
}

// ---- Versions ----

TypeVersion TNetBase::GetVersionApplication() {
  TypeVersion version;
  GetVersionApplication(version);
  return version;
}

void TNetBase::GetVersionApplication(TypeVersion& version) { version = NetBase::VersionProgramme(); }

void TNetBase::SetVersionDonnees(const TypeVersion& version, bool aussiFichier) {
  if (Comparer3(version, FVersionDonnees) == 0) {
    FVersionDonnees = version;
    if (aussiFichier) FVersionFichier = version;
    return;
  }
  // A base changes identity when its data move to a newer major or minor version.
  if (!EstVide(FVersionDonnees) && ComparerNumeros(FVersionDonnees, version, 2) < 0)
    NouvelIdentifiantBase();
  FVersionDonnees = version;
  if (aussiFichier) FVersionFichier = version;
  if (!EstVide(FVersionDonnees) && Comparer3(FVersionDonnees, GetVersionApplication()) != 0 &&
      !FConvertisseurs)
    FConvertisseurs.reset(Construire<TDictionnaireConvertisseurs>());
  ReinitialiserDonnees();
}

void TNetBase::ReinitialiserDonnees() {
  ViderDonnees();
  LimiterNombreFichiers(1);
  if (EstVide(FVersionDonnees)) {
    FVersionFichier = TypeVersion{};
    return;
  }
  DeclarerDonnees();
  if (Comparer3(FVersionDonnees, GetVersionApplication()) < 0)
    AjouterEtat(3);
  else
    RetirerEtat(3);
}

void TNetBase::DeclarerDonnees() { DeclarerParametres(); }

void TNetBase::CopierReglagesDe(TNetBase* base) {
  if (base) FGenreFichier = base->FGenreFichier;
}

Integer TNetBase::VerifierVersion(Integer code, TClasseNetFormatter, IPtr<IErreur>& erreur,
                                  const TypeVersion& version) {
  erreur = nullptr;
  if (code == DetectionFichier::VersionLue && Comparer3(version, GetVersionApplication()) > 0) {
    erreur = NouvelleErreur(u"Lecture de base ultérieure impossible");
    return -1;
  }
  return 0;
}

void TNetBase::GetTexteConversion(const TypeVersion& version, String& texte) {
  texte = Format(u"Conversion de la base de %s en %s",
                 {NetBase::FormaterVersion(version), NetBase::FormaterVersion(GetVersionApplication())});
}

// ---- States ----

void TNetBase::AjouterEtat(Integer bit) {
  if (bit < 0 || bit > 23) return;
  const Cardinal masque = 1u << bit;
  if (FOptions & masque) return;
  for (TNetXi* table : std::vector<TNetXi*>(FTables)) table->ChangementEtatBase(bit, true);
  FOptions |= masque;
  if (masque == EtatsNetBase::EnvoiPartiel)
    for (const auto& fichier : FFichiers) fichier->SetEnvoiPartiel(true);
}

void TNetBase::RetirerEtat(Integer bit) {
  if (bit < 0 || bit > 23) return;
  const Cardinal masque = 1u << bit;
  if (!(FOptions & masque)) return;
  FOptions &= ~masque;
  if (masque == EtatsNetBase::EnvoiPartiel)
    for (const auto& fichier : FFichiers) fichier->SetEnvoiPartiel(false);
  for (TNetXi* table : std::vector<TNetXi*>(FTables)) table->ChangementEtatBase(bit, false);
}

// ---- Identity and names ----

String TNetBase::GetIdentifiantBase() const {
  return (FOptions & EtatsNetBase::IdentifiantVide) ? String() : FIdentifiantBase;
}

void TNetBase::NouvelIdentifiantBase() { FIdentifiantBase = TOvFactoryGUID::CreateGUID(); }

String TNetBase::GetNomAffiche() const {
  return FNomAffiche.empty() ? ExtractFileName(FNomFichier) : FNomAffiche;
}

bool TNetBase::SetNomFichier(const String& chemin, bool seulementNom) {
  const String complet = chemin.empty() ? String() : TFile::ExpandName(chemin);
  const String ancien = FNomFichier;
  if (seulementNom) {
    FNomFichier = complet;
  } else {
    TNetFichier* principal = GetFichierPrincipal();
    IPtr<IErreur> erreur;
    if (principal) {
      principal->SetChemin(complet, true, erreur);
      if (erreur) {
        IPtr<IErreur> ignoree;
        principal->SetChemin(ancien, true, ignoree);
        return false;
      }
    }
    for (std::size_t i = 1; i < FFichiers.size(); ++i) {
      FFichiers[i]->SetChemin(complet, false, erreur);
      if (erreur) return false;
    }
    FNomFichier = principal && !complet.empty() ? principal->GetNomFichier() : complet;
  }
  if (FNomFichier != ancien) Notifier(TypeEvenementNetBase::evt_NomBaseChange);
  return true;
}

String TNetBase::GetMessageCauseAbandon(TypeCauseAbandonLecture cause) {
  switch (cause) {
    case TypeCauseAbandonLecture::VersionUlterieure:
      return String(NetException::RS_LectureImpossibleVersionUlterieure);
    case TypeCauseAbandonLecture::CommandeSurConversion:
      return String(NetException::RS_LectureImpossibleCommandeSurConversion);
    default:
      return u"Votre installation ne vous permet pas de lire cette base !";
  }
}

bool TNetBase::GetTexteCauseAbandon(TypeCauseAbandonLecture cause, String& titre, String& texte) {
  titre.clear();
  texte.clear();
  return false;
}

// ---- Copies ----

TNetBase* TNetBase::CreerCopie() {
  TNetBase* copie = CreerInstance(FNumeroBase, nullptr, FClasseFichier, FEvenementsProgramme,
                                  nullptr, FClasseFormatter, EtatsNetBase::Copie, FBaseXi);
  try {
    copie->SetIdentifiantBase(GetIdentifiantBase());
    copie->SetGestionResultatVerrouillage(FGestionVerrouillage.get());
    copie->SetGestionnaireFichier(FGestionnaireFichier.get());
    copie->InitialiserCopie(this);
  } catch (...) {
    TObject::Free(copie);
    throw;
  }
  return copie;
}

TNetBase* TNetBase::CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                                  TClasseNetFichier classeFichier,
                                  TMulticastEventsManager* evenementsProgramme,
                                  IPersonnalisationNetBase* instanciateur,
                                  TClasseFormatter classeFormatter, Cardinal options,
                                  TBaseXi* tables) {
  return Construire<TNetBase>(numeroBase, classeSession, classeFichier, evenementsProgramme,
                              instanciateur, classeFormatter, options, tables);
}

void TNetBase::InitialiserCopie(TNetBase* source) {
  FBaseSource = source;
  CopierReglagesDe(source);
  SetVersionDonnees(source->GetVersionDonnees(), false);
}

// ---- Owner-given parts ----

void TNetBase::SetGestionnaireFichier(IInterface* gestionnaire) {
  FGestionnaireFichier = IPtr<IInterface>(gestionnaire);
  const auto liste = QueryAs<IListeNetFormatterClass>(gestionnaire);
  for (const auto& fichier : FFichiers) fichier->SetListeFormatters(liste.get());
}

void TNetBase::SetGestionResultatVerrouillage(IGestionResultatVerrouillageFichier* gestion) {
  FGestionVerrouillage = IPtr<IGestionResultatVerrouillageFichier>(gestion);
}

void TNetBase::SetGestionConversion(IGestionConversionBase* gestion) {
  FGestionConversion = IPtr<IGestionConversionBase>(gestion);
}

void TNetBase::SetControleur(IControleurNetBase* controleur) {
  FControleur = IPtr<IControleurNetBase>(controleur);
}

void TNetBase::SetTranslateurNom(INetTranslateurNomNetDonnee* translateur) {
  FTranslateurNom = IPtr<INetTranslateurNomNetDonnee>(translateur);
}

void TNetBase::SetVerifiable(IVerifiable* verifiable) {
  FVerifiable = IPtr<IVerifiable>(verifiable);
}

void TNetBase::SetTranslateurNomNetDonnee(INetTranslateurNomNetDonnee* translateur) {
  FTranslateurLecture = translateur;
}

Integer TNetBase::GetNombreEtapesLecture() { return GetNombreFichiers() + GetNombreTables(); }

void TNetBase::LireParametres(IFormatter* lecteur, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (const auto parametres = QueryAs<INetFichierParametres>(
          static_cast<INetFichier*>(GetFichierPrincipal())))
    parametres->LireParametres(lecteur, erreur);
}

void TNetBase::EcrireParametres(IFormatter* ecrivain, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (const auto parametres = QueryAs<INetFichierParametres>(
          static_cast<INetFichier*>(GetFichierPrincipal())))
    parametres->EcrireParametres(ecrivain, erreur);
}

void TNetBase::SetCommandesImmediates(bool valeur) {
  if (valeur == FCommandesImmediates) return;
  FCommandesImmediates = valeur;
  if (valeur && FControleur) FControleur->NotifierCommandesImmediates(this);
}

// ---- Work session ----

ISessionDeTravail* TNetBase::GetSessionDeTravail() {
  if (!FSession)
    FSession.reset(FClasseSession->Creer(&FEvenements, static_cast<ISessionDeTravail*>(this),
                                         static_cast<ISessionDeTravail*>(this)));
  return FSession.get();
}

void TNetBase::Fermer() { GetSessionDeTravail()->Fermer(); }
void TNetBase::Ouvrir() { GetSessionDeTravail()->Ouvrir(); }
bool TNetBase::EstOuverte() { return GetSessionDeTravail()->EstOuverte(); }
bool TNetBase::SessionOuverte() { return FSession && FSession->EstOuverte(); }

// ---- Processing ----

bool TNetBase::DebuterTraitement() {
  if (FTraitementEnCours) return false;
  FTraitementEnCours = true;
  if (FNotifiantReseau) FNotifiantReseau->CommencerTraitementReseau();
  return true;
}

void TNetBase::TerminerTraitement() {
  FTraitementEnCours = false;
  if (FNotifiantReseau) FNotifiantReseau->TerminerTraitementReseau();
  try {
    for (const auto& fichier : FFichiers)
      if (fichier->GetTamponsNonVides()) fichier->ViderTampons();
  } catch (EExceptionEcritureFichierPhysique&) {
    if (NetBase::Seams().Journal)
      NetBase::Seams().Journal(u"Base", u"Anomalie", 1,
                               {u"Flush en erreur", u"Erreur écriture fichier : fermeture base"});
    FermerBaseXi();
    LeverAvecMessage<EExceptionArretServeurNecessaire>(u"Erreur écriture fichier : Flush");
  }
}

void TNetBase::ActiverNotificationsReseau(Integer seuil, Integer nombre,
                                          Integer autorisationsSpeciales) {
  FNotifiantReseau.reset();
  FNotifiantReseau.reset(Construire<TNetNotifiantReseau>(seuil, autorisationsSpeciales, nombre));
}

// ---- Data files ----

TNetFichier* TNetBase::GetFichier(Integer index) const {
  if (index < 0 || index >= GetNombreFichiers()) return nullptr;
  return FFichiers[static_cast<std::size_t>(index)].get();
}

std::vector<TNetFichier*> TNetBase::GetFichiers() const {
  std::vector<TNetFichier*> fichiers;
  fichiers.reserve(FFichiers.size());
  for (const auto& fichier : FFichiers) fichiers.push_back(fichier.get());
  return fichiers;
}

TNetFichier* TNetBase::ChercherFichier(const String& extension) const {
  for (const auto& fichier : FFichiers)
    if (SameText(fichier->GetExtension(), extension)) return fichier.get();
  return nullptr;
}

void TNetBase::DeplacerFichierApres(const String& extension, const String& extensionPrecedente) {
  TNetFichier* fichier = ChercherFichier(extension);
  TNetFichier* precedent = ChercherFichier(extensionPrecedente);
  if (!fichier || !precedent || fichier == precedent) return;
  const auto place = [this](TNetFichier* f) {
    return std::find_if(FFichiers.begin(), FFichiers.end(),
                        [f](const Possede<TNetFichier>& p) { return p.get() == f; });
  };
  const auto depart = place(fichier);
  Possede<TNetFichier> deplace = std::move(*depart);
  FFichiers.erase(depart);
  FFichiers.insert(place(precedent) + 1, std::move(deplace));
}

void TNetBase::LimiterNombreFichiers(Integer n) {
  while (GetNombreFichiers() > std::max<Integer>(n, 0)) {
    FFichiers.pop_back();
  }
}

TNetFichier* TNetBase::NouveauFichier(const String& extension) {
  auto fichier = CreerPossede<TNetFichier>(this, extension, FClasseFormatter);
  if (const auto liste = QueryAs<IListeNetFormatterClass>(FGestionnaireFichier.get()))
    fichier->SetListeFormatters(liste.get());
  IPtr<IErreur> erreur;
  fichier->SetChemin(FNomFichier, false, erreur);
  FFichiers.push_back(std::move(fichier));
  return FFichiers.back().get();
}

void TNetBase::AjouterDonneeAuFichier(const String& extension, TCustomNetDonnee* donnee) {
  TNetFichier* fichier = ChercherFichier(extension);
  if (!fichier) fichier = NouveauFichier(extension);
  if (!donnee) return;
  EnregistrerDonnee(donnee);
  fichier->AjouterDonnee(donnee);
}

Integer TNetBase::GetNombreFichiersAbsents() {
  return static_cast<Integer>(
      std::count_if(FFichiers.begin(), FFichiers.end(),
                    [](const Possede<TNetFichier>& f) { return !f->Existe(); }));
}

// ---- Data units ----

void TNetBase::EnregistrerDonnee(TCustomNetDonnee* donnee) {
  if (!donnee) return;
  Possede<TCustomNetDonnee>& place = FDonnees[donnee->GetNom()];
  if (place.get() != donnee) {
    if (place)
      FTables.erase(std::remove(FTables.begin(), FTables.end(), dynamic_cast<TNetXi*>(place.get())),
                    FTables.end());
    place.reset(donnee);  // the new unit is in place before the old one is freed
  }
  if (auto* table = dynamic_cast<TNetXi*>(donnee))
    if (std::find(FTables.begin(), FTables.end(), table) == FTables.end()) FTables.push_back(table);
}

String TNetBase::TraduireNom(const String& nom) {
  INetTranslateurNomNetDonnee* translateur =
      FTranslateurLecture ? FTranslateurLecture : FTranslateurNom.get();
  return translateur ? translateur->TraduireNomNetDonnee(nom, FVersionFichier) : nom;
}

TCustomNetDonnee* TNetBase::GetDonnee(const String& nom) {
  const auto it = FDonnees.find(TraduireNom(nom));
  return it == FDonnees.end() ? nullptr : it->second.get();
}

TNetXi* TNetBase::GetTable(Integer index) const {
  if (index < 0 || index >= GetNombreTables()) return nullptr;
  return FTables[static_cast<std::size_t>(index)];
}

TNetXi* TNetBase::ChercherTable(const String& nom) {
  const String traduit = TraduireNom(nom);
  for (TNetXi* table : FTables)
    if (static_cast<TCustomNetDonnee*>(table)->GetNom() == traduit) return table;
  return nullptr;
}

void TNetBase::ViderDonnees() {
  FTables.clear();
  std::map<String, Possede<TCustomNetDonnee>> donnees;
  donnees.swap(FDonnees);
  for (auto& [nom, donnee] : donnees) donnee.reset();
}

TNetXi* TNetBase::DeclarerTable(TInstanciationNetXi instanciation, TClass classeTable,
                                TOpenArray<Byte> version, const String& extension,
                                const String& parametre) {
  TXiClientServeur_* table = FBaseXi && classeTable ? FBaseXi->GetTable(classeTable) : nullptr;
  TypeVersion premiere;
  premiere.Numeros.assign(version.begin(), version.end());
  const std::size_t n = std::max(premiere.Numeros.size(), FVersionDonnees.Numeros.size());
  if (instanciation && ComparerNumeros(FVersionDonnees, premiere, n) >= 0) {
    TNetXi* objet = instanciation(this, version, parametre, table, FBaseXi);
    if (!objet) return nullptr;
    objet->SetConvertisseurs(FConvertisseurs.get());
    AjouterDonneeAuFichier(extension, objet);
    return objet;
  }
  // A table that the file version does not hold keeps its identifiers in memory only.
  if (table) {
    if (const auto cs = QueryAs<IXiClientServeur>(static_cast<IInterface*>(table)))
      cs->SetGestionnaireCS(Construire<TPersistanceBidonPourIdentsAuto>(table));
  }
  return nullptr;
}

// ---- Cursors ----

void TNetBase::SauverCurseurs() {
  if (!FBaseXi) return;
  for (Integer i = 0; i < FBaseXi->NombreTables(); ++i)
    if (TGestionCourant_* curseur = TGestionCourant_::GetGestionCourant(FBaseXi->GetTableParIndice(i)))
      curseur->Sauver();
}

void TNetBase::RestaurerCurseurs() {
  if (!FBaseXi) return;
  for (Integer i = 0; i < FBaseXi->NombreTables(); ++i)
    if (TGestionCourant_* curseur = TGestionCourant_::GetGestionCourant(FBaseXi->GetTableParIndice(i)))
      curseur->Restaurer();
}

// ---- Service proxies ----

void TNetBase::ChoisirProxies() {
  FProxiesEnUsage = FProxiesClient ? FProxiesClient.get() : FProxiesLocaux.get();
  if (FBaseXi && (FOptions & EtatsNetBase::Copie) == 0)
    TSetupBaseXi::SetServices(*FBaseXi,
                              FProfondeurTransaction > 0 ? FProxiesLocaux.get() : FProxiesEnUsage);
}

void TNetBase::SetProxiesLocaux(TListeProxiesServicesInvocables* proxies) {
  if (FProxiesLocaux.get() == proxies) return;
  // The previous list is freed only once the new one is chosen.
  Possede<TListeProxiesServicesInvocables> ancienne(FProxiesLocaux.release());
  FProxiesLocaux.reset(proxies);
  ChoisirProxies();
  ancienne.reset();
}

void TNetBase::ViderListesProxies() {
  if (FProxiesLocaux) FProxiesLocaux->Vider();
  if (FProxiesClient) FProxiesClient->Vider();
}

// ---- Detection ----

Integer TNetBase::DetecterFichier(const String& nom, TClasseNetFormatter& classe, Integer& genre,
                                  TypeVersion& version) {
  classe = nullptr;
  version = TypeVersion{};
  FNomFichierDetecte = nom;
  const auto liste = QueryAs<IListeNetFormatterClass>(FGestionnaireFichier.get());
  if (!liste)
    return FileExists(nom) ? DetectionFichier::FichierInvalide : DetectionFichier::FichierAbsent;
  Byte genreLu = 0;
  const Integer code = liste->ExaminerFichier(nom, classe, genreLu, version);
  genre = genreLu;
  return code;
}

Integer TNetBase::DetecterFichierPrincipalOuvert(TClasseNetFormatter& classe, TypeVersion& version,
                                                 Integer& genre) {
  classe = nullptr;
  version = TypeVersion{};
  TNetFichier* principal = GetFichierPrincipal();
  if (!principal) return DetectionFichier::FichierAbsent;
  TFichierReseau* ouvert = principal->GetFichierReseau();
  if (!ouvert) return DetectionFichier::FichierInvalide;
  const auto liste = QueryAs<IListeNetFormatterClass>(FGestionnaireFichier.get());
  const auto binaire = QueryAs<IBinaryFormatter>(static_cast<IInterface*>(ouvert->GetFormatter()));
  if (!liste || !binaire) return DetectionFichier::FichierInvalide;
  Byte genreLu = 0;
  const Integer code =
      liste->ExaminerFormatter(binaire.get(), principal->GetExtension(), genreLu, version, classe);
  genre = genreLu;
  return code;
}

void TNetBase::ControlerDetection(Integer code, TClasseNetFormatter classe,
                                  const TypeVersion& version) {
  IPtr<IErreur> erreur;
  VerifierVersion(code, classe, erreur, version);
  if (!erreur) {
    switch (code) {
      case DetectionFichier::FichierAbsent:
        erreur = NouvelleErreur(u"Le fichier n'existe pas !");
        break;
      case DetectionFichier::FichierUtilise:
        erreur = NouvelleErreur(u"Le fichier est utilisé par un autre processus");
        break;
      case DetectionFichier::FichierInvalide:
        erreur = NouvelleErreur(u"Fichier invalide");
        break;
      default:
        break;
    }
  }
  if (erreur) LeverAvecResultat<EExceptionNet>(erreur.get());
}

// ---- Opening the files ----

void TNetBase::GetModesOuvertureParDefaut(TModeOuvertureFichierDynArray& modes) {
  modes = {TypeModeOuvertureFichier::GOF_LectureEcriture};
}

void TNetBase::SignalerOuvertureReussie(IGestionResultatVerrouillageFichier* gestion,
                                        TypeModeOuvertureFichier mode) {
  FModeOuverture = mode;
  FOuvertureReussie = true;
  if (!gestion) gestion = FGestionVerrouillage.get();
  if (gestion) gestion->SignalerSucces(this, mode);
}

void TNetBase::OuvrirFichiers(const TModeOuvertureFichierDynArray& modes, Integer restrictions,
                              IGestionResultatVerrouillageFichier* gestion) {
  FOuvertureReussie = false;
  const bool creationPermise = EstDansEtat(EtatsNetBase::Creation | EtatsNetBase::LectureEnregistrerSous);
  for (std::size_t m = 0; m < modes.size(); ++m) {
    const TypeModeOuvertureFichier mode = modes[m];
    std::vector<TNetFichier*> traites, verrouilles, crees, absents;
    for (TNetFichier* fichier : GetFichiers()) {
      if ((restrictions & 1) && EstParametres(fichier)) continue;
      if ((restrictions & 2) && fichier->GetFichierReseau()) continue;
      traites.push_back(fichier);
      fichier->Fermer();
      IPtr<IErreur> erreur;
      try {
        if (fichier->Existe()) {
          fichier->Ouvrir(mode, false, erreur);
          if (erreur) verrouilles.push_back(fichier);
        } else if (creationPermise ||
                   (fichier->VersionLisible() && EstDansEtat(EtatsNetBase::Ecriture))) {
          fichier->Creer(mode, erreur);
          if (erreur || !fichier->GetFichierReseau())
            verrouilles.push_back(fichier);
          else
            crees.push_back(fichier);
        } else {
          absents.push_back(fichier);
        }
      } catch (std::exception&) {
        verrouilles.push_back(fichier);
      }
    }
    if (!absents.empty()) TraiterFichiersAbsents(absents);
    if (verrouilles.empty()) {
      SignalerOuvertureReussie(gestion, mode);
      return;
    }
    for (TNetFichier* fichier : traites) fichier->Fermer();
    for (TNetFichier* fichier : crees) fichier->Supprimer();
    std::vector<String> noms;
    for (TNetFichier* fichier : verrouilles) noms.push_back(fichier->GetNomFichier());
    const TypeModeOuvertureFichier suivant =
        m + 1 < modes.size() ? modes[m + 1] : TypeModeOuvertureFichier::GOF_Aucun;
    IGestionResultatVerrouillageFichier* destinataire = gestion ? gestion : FGestionVerrouillage.get();
    if (destinataire) destinataire->SignalerEchec(this, mode, noms, suivant);
  }
}

// ---- Reading ----

void TNetBase::InitialiserProgression(IProgression* progression) {
  if (!progression) return;
  String texte;
  if (Comparer3(FVersionFichier, GetVersionApplication()) < 0 || EstDansEtat(EtatsNetBase::Conversion))
    GetTexteConversion(FVersionFichier, texte);
  else
    texte = Format(u"Lecture de la base %s", {FNomFichier});
  progression->SetTexte(texte);
  progression->SetValeur(0);
  progression->SetValeurMax(GetNombreFichiers() + GetNombreTables());
  progression->Afficher();
}

void TNetBase::OuvrirBaseXi() {
  if (FBaseXi) {
    FBaseXi->ViderTables();
    FBaseXi->Reinitialiser();
  }
  if (FInstanciateur &&
      (!EstDansEtat(EtatsNetBase::LectureFlux) || EstDansEtat(EtatsNetBase::SourceImport)))
    FInstanciateur->EtapeOuverture(this);
}

void TNetBase::FermerBaseXi() {
  NotifierOuverture(TypeOperationOuverture::cNotifAvantFermeture);
  FermerBase();
  if (FBaseXi) FBaseXi->ViderTables();
  NotifierOuverture(TypeOperationOuverture::cNotifApresFermeture);
}

void TNetBase::FermerBase() {
  if (FInstanciateur) {
    FInstanciateur->EtapeAvantFermeture(this);
    FInstanciateur->EtapeFermeture(this);
  }
  RetirerEtat(15);
  Notifier(TypeEvenementNetBase::evt_ChargementBaseChange);
  SetNomFichier(String(), true);
  ViderListesProxies();
}

void TNetBase::LireDonnees(IFournisseurFluxLecture* fournisseur, IProgression* progression,
                           IPtr<IResultat>& erreur) {
  NotifierOuverture(TypeOperationOuverture::cNotifAvantOuverture);
  if (progression) progression->SetValeur(0);
  {
    IPtr<IErreur> avant;
    AvantLecture(avant);
    AjouterErreurAuResultat(avant.get(), erreur, String(RS_ErreurLectureBase));
  }
  RetirerEtat(15);
  AjouterEtat(0);
  std::vector<TClass> lues;
  try {
    fournisseur->Preparer(GetFichiers());
    try {
      for (TNetFichier* fichier : GetFichiers()) {
        IPtr<IResultat> resultat;
        fichier->Lire(progression, progression, resultat);
        for (TCustomNetDonnee* donnee : fichier->GetDonneesLues()) {
          if (auto* table = dynamic_cast<TNetXi*>(donnee))
            if (table->GetTable()) lues.push_back(table->GetTable()->ClassType());
        }
        AjouterErreurAuResultat(resultat.get(), erreur, String(RS_ErreurLectureBase));
        if (progression) progression->Avancer(1);
      }
    } catch (...) {
      fournisseur->Restaurer(GetFichiers());
      throw;
    }
    fournisseur->Restaurer(GetFichiers());
    const bool flux = EstDansEtat(EtatsNetBase::LectureFlux) && !EstDansEtat(EtatsNetBase::SourceImport);
    if (FBaseXi) {
      for (Integer i = 0; i < FBaseXi->NombreTables(); ++i) {
        const TClass classe = FBaseXi->GetTableParIndice(i)->ClassType();
        if (std::find(lues.begin(), lues.end(), classe) == lues.end())
          FBaseXi->CreerArticlesInitiaux(classe, flux);
      }
      FBaseXi->ApresChargementTables();
    }
    if (FConvertisseurs) FConvertisseurs->TraiterPostLecture();
    RetirerEtat(0);
    if (flux && FInstanciateur) FInstanciateur->EtapeLectureFlux(this);
  } catch (...) {
    RetirerEtat(0);
    throw;
  }
  Notifier(TypeEvenementNetBase::evt_FinLectureDonnees);
  {
    IPtr<IErreur> apres;
    ApresLecture(progression, apres);
    AjouterErreurAuResultat(apres.get(), erreur, String(RS_ErreurLectureBase));
  }
  AjouterEtat(15);
  Notifier(TypeEvenementNetBase::evt_ChargementBaseChange);
  NotifierOuverture(TypeOperationOuverture::cNotifApresOuverture);
  LibererConvertisseurs();
}

void TNetBase::LibererConvertisseurs() {
  for (TNetXi* table : FTables) table->SetConvertisseurs(nullptr);
  FConvertisseurs.reset();
}

void TNetBase::LireUneFois(const String& nom, const TModeOuvertureFichierDynArray& modes,
                           IGestionResultatVerrouillageFichier* gestion, Cardinal idUtilisateur,
                           Integer genreUtilisateur, IProgression* progression,
                           IPtr<IResultat>& relire) {
  relire = nullptr;
  FIdentifiantBase.clear();
  FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
  TClasseNetFormatter classe = nullptr;
  Integer genre = 0;
  TypeVersion version;
  const Integer code = DetecterFichier(nom, classe, genre, version);
  ControlerDetection(code, classe, version);
  FGenreFichier = genre;
  SetVersionDonnees(version, true);
  SetNomFichier(nom, false);
  TModeOuvertureFichierDynArray essais = modes;
  if (essais.empty()) GetModesOuvertureParDefaut(essais);
  OuvrirFichiers(essais, 0, gestion);
  OuvrirBaseXi();
  PreparerLecture();
  InitialiserProgression(progression);
  try {
    IPtr<IResultat> erreurLecture;  // shown by the product's override, not passed on
    LireDonnees(IPtr<IFournisseurFluxLecture>(Construire<TFournisseurFluxLectureFichiersVerrouilles>()).get(),
                progression, erreurLecture);
    if (AvecParametresUtilisateur()) {
      ChargerParametresUtilisateur(genreUtilisateur, idUtilisateur, progression);
    } else if (AvecParametresUtilisateurParDefaut()) {
      IPtr<IErreur> ignoree;
      InitialiserParametresUtilisateur(ignoree);
    }
    if (progression) progression->Masquer();
  } catch (EExceptionLectureCommandesSurConversion& e) {
    if (progression) progression->Masquer();
    // Why the reading is tried again, kept for the refusal when it is not.
    relire = e.GetResultat();
    if (!relire) relire = IPtr<IResultat>(NouvelleErreur(e.Message()).get());
    return;
  }
  const TypeVersion versionLue = FVersionFichier;
  const TypeVersion programme = GetVersionApplication();
  const bool versionChangee = Comparer3(programme, FVersionFichier) != 0;
  if (versionChangee) {
    FFichiersConserves = std::make_unique<std::vector<String>>();
    AjouterNomsFichiers(*FFichiersConserves);
    TraiterFichiersAnciens(*FFichiersConserves);
  }
  SetVersionDonnees(programme, false);
  if (versionChangee) {
    try {
      OuvrirFichiers({FModeOuverture == TypeModeOuvertureFichier::GOF_Aucun
                          ? TypeModeOuvertureFichier::GOF_LectureEcriture
                          : FModeOuverture},
                     1, gestion);
    } catch (...) {
      FFichiersConserves.reset();
      throw;
    }
    RetirerFichiersConserves();
  }
  ApresLectureVersion(FVersionDonnees);
  ControlerApresLecture();
  TerminerLecture(versionLue, progression);
  Notifier(TypeEvenementNetBase::evt_FinLectureBase);
}

void TNetBase::LireBase(const String& nom, const TModeOuvertureFichierDynArray& modes,
                        IPtr<IResultat>& resultat, IGestionResultatVerrouillageFichier* gestion,
                        Cardinal idUtilisateur, Integer genreUtilisateur,
                        IProgression* progression) {
  // One new reading at most after a conversion: a second refusal of the stored orders ends it.
  for (Integer essai = 0;; ++essai) {
    resultat = nullptr;
    IPtr<IResultat> relire;
    try {
      LireUneFois(nom, modes, gestion, idUtilisateur, genreUtilisateur, progression, relire);
    } catch (...) {
      AbandonnerLecture();
      throw;
    }
    if (!relire) {
      ApresEnregistrement();
      return;
    }
    AbandonnerLecture();
    if (essai == 0 && FGestionConversion &&
        FGestionConversion->RelireBase(nom, FGenreFichier, progression, FVersionFichier))
      continue;
    resultat = relire;
    throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, resultat.get());
  }
}

void TNetBase::AbandonnerLecture() {
  FermerFichiers();
  FermerBaseXi();
  AnnulerLecture();
}

void TNetBase::LireDepuisFlux(IFormatter* formatter, IProgression* progression,
                              IPtr<IResultat>& erreur) {
  AjouterEtat(11);
  try {
    LireDonnees(IPtr<IFournisseurFluxLecture>(Construire<TFournisseurFluxLectureFluxAgglomere>(formatter)).get(),
                progression, erreur);
    Notifier(TypeEvenementNetBase::evt_FinLectureBase);
  } catch (...) {
    RetirerEtat(11);
    throw;
  }
  RetirerEtat(11);
}

bool TNetBase::EstBaseLisible(const String& nom) {
  if (!FileExists(nom)) return false;
  try {
    TClasseNetFormatter classe = nullptr;
    Integer genre = 0;
    TypeVersion version;
    DetecterFichier(nom, classe, genre, version);
    FGenreFichier = genre;
    SetVersionDonnees(version, false);
    SetNomFichier(nom, false);
    OuvrirFichiers({TypeModeOuvertureFichier::GOF_LectureSeule}, 0, nullptr);
    OuvrirBaseXi();
    TNetFichier* principal = GetFichierPrincipal();
    const auto liste = QueryAs<IListeNetFormatterClass>(FGestionnaireFichier.get());
    if (!principal || !principal->GetFichierReseau()) return false;
    const TClasseNetFormatter lecture = liste ? liste->TrouverClasseLecture(principal) : nullptr;
    if (!lecture) LeverAvecMessage<EExceptionFormatFichierInconnu>(u"Format de fichier inconnu");
    const IPtr<INetFormatter> formatter(lecture->CreerSurFichier(principal));
    IPtr<IErreur> erreur;
    formatter->LireEnteteFichier(erreur);
    if (erreur) LeverAvecResultat<EExceptionLectureFichier>(erreur.get());
    return true;
  } catch (...) {
    return false;
  }
}

// ---- Creating ----

void TNetBase::CreerDonneesVides(const TInitialisateurDonnees& initialisateur, bool notifier,
                                 IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (const auto liste = QueryAs<IListeNetFormatterClass>(FGestionnaireFichier.get()))
    if (const TClasseNetFormatter ecriture = liste->GetClasseEcriture())
      FGenreFichier = ecriture->GenreFichier();
  SetVersionDonnees(GetVersionApplication(), true);
  try {
    OuvrirBaseXi();
    if (initialisateur) initialisateur(this);
    NouvelIdentifiantBase();
    for (TNetXi* table : std::vector<TNetXi*>(FTables)) table->CreationDonnees();
    if (FBaseXi) {
      FBaseXi->CreerArticlesInitiaux(nullptr, false);
      FBaseXi->ApresChargementTables();
    }
    InitialiserParametresUtilisateur(erreur);
    if (notifier) {
      AjouterEtat(15);
      Notifier(TypeEvenementNetBase::evt_ChargementBaseChange);
      Notifier(TypeEvenementNetBase::evt_FinLectureBase);
      Notifier(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    }
  } catch (...) {
    FermerBaseXi();
    throw;
  }
}

void TNetBase::CreerBase(const String& nom, const TModeOuvertureFichierDynArray& modes,
                         IPtr<IErreur>& erreur, Integer genreUtilisateur, Cardinal idUtilisateur,
                         IGestionResultatVerrouillageFichier* gestion, IProgression* progression) {
  erreur = nullptr;
  SetNomFichier(nom, false);
  AjouterEtat(2);
  try {
    TModeOuvertureFichierDynArray essais = modes;
    if (essais.empty()) GetModesOuvertureParDefaut(essais);
    OuvrirFichiers(essais, 0, gestion);
    if (progression) {
      progression->SetTexte(Format(u"Création de la base %s", {nom}));
      progression->Afficher();
    }
    IPtr<IResultat> ecriture;
    Enregistrer(genreUtilisateur, idUtilisateur, ecriture, gestion, 1, progression);
    InitialiserProgression(progression);
    if (FInstanciateur) FInstanciateur->EtapeFermeture(this);
    OuvrirBaseXi();
    PreparerLecture();
    IPtr<IResultat> lecture;
    LireDonnees(IPtr<IFournisseurFluxLecture>(Construire<TFournisseurFluxLectureFichiersVerrouilles>()).get(),
                progression, lecture);
    if (AvecParametresUtilisateur())
      ChargerParametresUtilisateur(genreUtilisateur, idUtilisateur, progression);
    TerminerLecture(FVersionFichier, progression);
    Enregistrer(genreUtilisateur, idUtilisateur, ecriture, gestion, 1, progression);
    ApresEnregistrement();
    Notifier(TypeEvenementNetBase::evt_FinLectureBase);
    Notifier(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
  } catch (...) {
    try {
      Fermer(false, genreUtilisateur, progression, idUtilisateur);
    } catch (...) {
    }
    AnnulerLecture();
    RetirerEtat(2);
    throw;
  }
  RetirerEtat(2);
}

void TNetBase::CreerNouvelleBase(const String& nom, const TModeOuvertureFichierDynArray& modes,
                                 IPtr<IErreur>& erreur, IGestionResultatVerrouillageFichier* gestion,
                                 Cardinal idUtilisateur, Integer genreUtilisateur,
                                 IProgression* progression,
                                 const TInitialisateurDonnees& initialisateur) {
  SetNomFichier(nom, false);
  CreerDonneesVides(initialisateur, false, erreur);
  CreerBase(nom, modes, erreur, genreUtilisateur, idUtilisateur, gestion, progression);
}

bool TNetBase::ChoisirNomEnregistrement(const String& repertoireInitial, String& nom,
                                        bool& supprimerResiduels) {
  nom.clear();
  supprimerResiduels = false;
  if (NetBase::Seams().ChoixNom)
    return NetBase::Seams().ChoixNom(this, repertoireInitial, nom, supprimerResiduels);
  return false;
}

void TNetBase::ApresEnregistrement() {
  if (NetBase::Seams().AjoutBaseRecente) NetBase::Seams().AjoutBaseRecente(this, FNomFichier);
}

// ---- Files around a base ----

std::vector<String> TNetBase::GetExtensionsFichiersTechniques() {
  return {u".sem", u".bak", u".tmp", u".zip", u".sav", u".ivb", u".arch", u".cfg"};
}

String TNetBase::DossierCompagnon(const String& nomBase) {
  return Trim(ChangeFileExt(nomBase, u""));
}

String TNetBase::DossierUtilisateurs(const String& nomBase) {
  return DossierCompagnon(nomBase) + u"/UTILISATEURS";
}

std::vector<String> TNetBase::ListerFichiersAssocies(const String& nomBase,
                                                     const std::vector<String>& extensions,
                                                     const std::vector<TNetFichier*>* fichiers,
                                                     bool avecUtilisateurs, bool exclusion) {
  std::vector<String> liste;
  // A base without a name has no companion files (and never the root folder's).
  if (nomBase.empty()) return liste;
  const auto dans = [](const std::vector<String>& extensionsListe, const String& extension) {
    return std::any_of(extensionsListe.begin(), extensionsListe.end(),
                       [&](const String& e) { return SameText(e, extension); });
  };
  if (exclusion || !extensions.empty()) {
    const String dossier = ExtractFilePath(nomBase);
    const String souche = ChangeFileExt(ExtractFileName(nomBase), u"");
    const std::vector<String> techniques = GetExtensionsFichiersTechniques();
    for (const String& nom : FichiersDuDossier(dossier)) {
      if (ChangeFileExt(nom, u"") != souche) continue;
      const String extension = ExtractFileExt(nom);
      if (dans(extensions, extension) == exclusion) continue;
      // Side files stay with their base whatever list is given.
      if (dans(techniques, extension)) continue;
      const String complet = dossier + nom;
      if (fichiers && std::any_of(fichiers->begin(), fichiers->end(), [&](TNetFichier* f) {
            return SameText(f->GetNomFichier(), complet);
          }))
        continue;
      liste.push_back(complet);
    }
  }
  if (avecUtilisateurs) {
    const String utilisateurs = IncludeTrailingPathDelimiter(DossierUtilisateurs(nomBase));
    for (const String& nom : FichiersDuDossier(utilisateurs)) liste.push_back(utilisateurs + nom);
  }
  return liste;
}

void TNetBase::CopierFichiers(const String& source, const String& cible, IPtr<IErreur>& erreur,
                              Integer genreCopie, const std::vector<String>* associes,
                              const std::vector<TNetFichier*>* fichiers) {
  erreur = nullptr;
  try {
    if (fichiers) {
      const bool plusieurs = fichiers->size() > 1;
      for (TNetFichier* fichier : *fichiers) {
        fichier->ViderFichierDestination(cible, plusieurs, erreur);
        if (erreur) return;
      }
      for (TNetFichier* fichier : *fichiers) {
        fichier->Copier(cible, genreCopie, erreur, plusieurs);
        if (erreur) return;
      }
    }
    if (associes) {
      const String compagnonSource = ChangeFileExt(source, u"");
      const String compagnonCible = ChangeFileExt(cible, u"");
      for (const String& nom : *associes) {
        if (!FileExists(nom)) continue;
        const std::size_t position = nom.find(compagnonSource);
        if (position == String::npos || compagnonSource.empty()) continue;
        String destination = nom;
        destination.replace(position, compagnonSource.size(), compagnonCible);
        if (destination == nom) continue;
        ForceDirectories(ExtractFilePath(destination));
        if (!CopyFile(nom, destination, false))
          throw EInOutError(Format(u"Erreur de copie du fichier %s en %s", {nom, destination}));
      }
    }
  } catch (std::exception& e) {
    erreur = NouvelleErreur(MessageException(e));
  }
}

bool TNetBase::ZipperFichiers(TCompresseurZip* compresseur, const std::vector<String>* associes,
                              const std::vector<TNetFichier*>* fichiers) {
  try {
    bool reussi = true;
    if (fichiers)
      for (TNetFichier* fichier : *fichiers) reussi = fichier->AjouterAuZip(compresseur) && reussi;
    if (associes) {
      for (const String& nom : *associes) {
        if (auto* abZipper = dynamic_cast<TCompresseurAbZipper*>(compresseur)) {
          reussi = abZipper->AjouterFichier(nom, true, String()) && reussi;
        } else {
          compresseur->AjouterFichier(nom, true);
        }
      }
    }
    return reussi;
  } catch (EExceptionNet&) {
    throw;
  } catch (std::exception& e) {
    LeverAvecMessage<EExceptionNet>(MessageException(e));
  }
}

bool TNetBase::ZipperFichiersAssocies(const String& nomBase, TCompresseurZip* compresseur,
                                      bool exclusion, bool avecUtilisateurs,
                                      const std::vector<String>& extensions) {
  const std::vector<String> associes =
      ListerFichiersAssocies(nomBase, extensions, nullptr, avecUtilisateurs, exclusion);
  return ZipperFichiers(compresseur, &associes, nullptr);
}

bool TNetBase::AjouterAuZip(TCompresseurZip* compresseur, const std::vector<String>& extensions,
                            bool avecUtilisateurs, bool exclusion) {
  const std::vector<TNetFichier*> fichiers = GetFichiers();
  const std::vector<String> associes =
      ListerFichiersAssocies(FNomFichier, extensions, &fichiers, avecUtilisateurs, exclusion);
  return ZipperFichiers(compresseur, &associes, &fichiers);
}

// ---- Writing ----

void TNetBase::Enregistrer(Integer genreUtilisateur, Cardinal idUtilisateur,
                           IPtr<IResultat>& erreur, IGestionResultatVerrouillageFichier* gestion,
                           Integer modeParametres, IProgression* progression) {
  if (progression) progression->SetTexte(u"Enregistrement base en cours");
  EcrireFichiers(nullptr, progression, erreur, gestion);
  if (modeParametres == 2 || (modeParametres == 1 && AvecParametresUtilisateur())) {
    try {
      EnregistrerParametresUtilisateur(genreUtilisateur, idUtilisateur, progression);
    } catch (...) {
      // The user's settings never stop a save.
    }
  }
}

void TNetBase::EcrireFichiers(IBinaryFormatter* cible, IProgression* progression,
                              IPtr<IResultat>& erreur, IGestionResultatVerrouillageFichier* gestion) {
  const String entete(RS_ErreurEcritureBase);
  erreur = nullptr;
  if (!cible) {
    RetirerEtat(3);
    if (FFichiersConserves) {
      SupprimerFichiersListe(*FFichiersConserves);
      FFichiersConserves.reset();
    }
    AjouterEtat(14);
  }
  struct TFinEcriture {
    TNetBase& Base;
    bool Actif;
    ~TFinEcriture() {
      if (Actif) Base.RetirerEtat(14);
    }
  } fin{*this, cible == nullptr};
  try {
    if (progression) {
      progression->SetValeur(0);
      progression->SetValeurMax(GetNombreFichiers() + GetNombreTables());
    }
    if (!cible)
      OuvrirFichiers({FModeOuverture == TypeModeOuvertureFichier::GOF_Aucun
                          ? TypeModeOuvertureFichier::GOF_LectureEcriture
                          : FModeOuverture},
                     3, gestion);
    for (TNetFichier* fichier : GetFichiers()) {
      IPtr<IResultat> resultat;
      fichier->Ecrire(cible, progression, resultat, true);
      AjouterErreurAuResultat(resultat.get(), erreur, entete);
      if (progression) progression->Avancer(1);
    }
    // A write that gathered errors is not complete: the base still counts as modified.
    if (!EstDansEtat(EtatsNetBase::SessionMaintenue) && !erreur) GetSessionDeTravail()->Fermer();
    if (!cible && FCommandesImmediates && FControleur) FControleur->NotifierCommandesImmediates(this);
  } catch (EExceptionNet& e) {
    AjouterErreurAuResultat(e.GetResultat().get(), erreur, entete);
    LeverAvecResultat<EExceptionEcritureFichier>(erreur.get());
  } catch (std::exception& e) {
    AjouterErreurAuResultat(NouvelleErreur(MessageException(e)).get(), erreur, entete);
    LeverAvecResultat<EExceptionEcritureFichier>(erreur.get());
  }
}

void TNetBase::EnregistrerSous(const TModeOuvertureFichierDynArray& modes, IProgression* progression,
                               IPtr<IErreur>& erreur, IGestionResultatVerrouillageFichier* gestion,
                               TInfosFichierEnregistrerSous* demande, bool avecUtilisateurs,
                               bool exclusion, const std::vector<String>& extensions,
                               Cardinal idUtilisateur, Integer genreUtilisateur) {
  erreur = nullptr;
  const bool avaitConserves = FFichiersConserves != nullptr;
  Possede<TNetBase> copie(CreerCopie());
  struct TFinEnregistrerSous {
    TNetBase& Base;
    ~TFinEnregistrerSous() { Base.RetirerEtat(16); }
  } fin{*this};
  String nomParametres;
  std::vector<String> associes;
  if (!FNomFichier.empty()) {
    GetNomFichierParametresUtilisateur(genreUtilisateur, idUtilisateur, nomParametres);
    const std::vector<TNetFichier*> fichiers = GetFichiers();
    associes = ListerFichiersAssocies(FNomFichier, extensions, &fichiers, avecUtilisateurs, exclusion);
  }
  copie->AjouterEtat(10);
  TModeOuvertureFichierDynArray essais = modes;
  if (essais.empty()) GetModesOuvertureParDefaut(essais);

  String nouveau;
  // The files the save-as creates under the new name: removed if it fails.
  std::vector<String> nouveaux;
  bool surPlace = false;
  bool memeFichierAutreExtension = false;
  for (;;) {
    bool supprimer = false;
    const bool choixUtilisateur = !demande || demande->GetChoixUtilisateur();
    if (choixUtilisateur) {
      if (!ChoisirNomEnregistrement(demande ? demande->GetInitialDir() : String(), nouveau, supprimer))
        throw EExceptionAbandonUtilisateur();
    } else {
      nouveau = demande->GetNomFichierControle();
      supprimer = demande->GetSuppressionFichiersResiduels();
    }
    nouveau = TFile::ExpandName(nouveau);
    if (SameText(nouveau, FNomFichier)) {
      surPlace = true;
      break;
    }
    copie->SetNomFichier(nouveau, false);
    nouveaux.clear();
    for (TNetFichier* fichier : copie->GetFichiers())
      if (!fichier->Existe()) nouveaux.push_back(fichier->GetNomFichier());
    copie->OuvrirFichiers(essais, 0, gestion);
    if (copie->GetOuvertureReussie() && supprimer) {
      copie->FermerFichiers();
      copie->SupprimerFichiers();
      copie->OuvrirFichiers(essais, 0, gestion);
    }
    if (!copie->GetOuvertureReussie()) {
      if (choixUtilisateur) continue;
      LeverAvecMessage<EExceptionVerrouillageFichier>(
          Format(SImpossibleOuvrirFichier, {nouveau}));
    }
    TNetFichier* principal = GetFichierPrincipal();
    memeFichierAutreExtension =
        principal && SameText(ChangeFileExt(nouveau, principal->GetExtension()), FNomFichier);
    break;
  }

  const String ancienNom = FNomFichier;
  const TypeModeOuvertureFichier ancienMode = FModeOuverture;
  if (!surPlace) {
    AjouterEtat(16);
    if (memeFichierAutreExtension && FFichiersConserves) FFichiersConserves->push_back(FNomFichier);
    FermerFichiers();
    SetNomFichier(nouveau, false);
    for (std::size_t i = 0; i < FFichiers.size() && i < copie->FFichiers.size(); ++i)
      FFichiers[i]->SetFichierReseau(copie->FFichiers[i]->EchangerFichierReseau(nullptr));
    FModeOuverture = copie->FModeOuverture;
    if (FFichiersConserves) {
      associes.erase(std::remove_if(associes.begin(), associes.end(),
                                    [&](const String& nom) {
                                      return std::any_of(FFichiersConserves->begin(),
                                                         FFichiersConserves->end(),
                                                         [&](const String& c) { return SameText(c, nom); });
                                    }),
                     associes.end());
      if (!memeFichierAutreExtension) FFichiersConserves.reset();
    }
  }
  if (progression) progression->Afficher();
  IPtr<IResultat> ecriture;
  try {
    Enregistrer(genreUtilisateur, idUtilisateur, ecriture, gestion, 1, progression);
  } catch (std::exception&) {
    // A failed save-as leaves the base as it was: on its old files, and no empty or partial
    // base under the new name for the next opening to stumble on.
    if (!surPlace) {
      FermerFichiers();
      for (const String& nom : nouveaux) SupprimerFichierOuLien(nom);
      SetNomFichier(ancienNom, false);
      FModeOuverture = ancienMode;
      if (!ancienNom.empty()) OuvrirFichiers({ancienMode}, 0, gestion);
    }
    throw;
  }
  // Errors the write gathered without stopping are the caller's, as a save reports them.
  AjouterErreurAuResultat(ecriture.get(), erreur, String(RS_ErreurEcritureBase));
  if (!surPlace && !ancienNom.empty() && !avaitConserves) {
    if (AvecParametresUtilisateur())
      associes.erase(std::remove_if(associes.begin(), associes.end(),
                                    [&](const String& nom) { return SameText(nom, nomParametres); }),
                     associes.end());
    CopierFichiers(ancienNom, nouveau, erreur, 1, &associes, nullptr);
  }
  if (!surPlace) ApresEnregistrementSous(ancienNom, progression);
  if (progression) progression->Masquer();
  if (!surPlace) ApresEnregistrement();
}

void TNetBase::EnregistrerUneCopieSous(const String& cible, const std::vector<String>& extensions,
                                       IPtr<IResultat>& resultat, bool supprimerAvant,
                                       bool avecUtilisateurs, bool exclusion) {
  resultat = nullptr;
  const String complet = cible.empty() ? String() : TFile::ExpandName(cible);
  if (SameText(complet, FNomFichier)) {
    resultat = NouvelleErreur(u"Appel EnregistrerUneCopieSous avec même fichier que la base source");
    return;
  }
  String message;
  if (!TDisqueInfos::LeDisqueEstPret(complet, &message, false)) {
    resultat = NouvelleErreur(message);
    return;
  }
  const String entete(RS_ErreurEcritureBase);
  {
    Possede<TNetBase> copie(CreerCopie());
    copie->SetNomFichier(complet, false);
    if (supprimerAvant && !copie->SupprimerFichiers()) {
      resultat = NouvelleErreur(u"Impossible de supprimer les fichiers de meme nom avant écriture");
      return;
    }
    // An existing file keeps its content until its new content takes its name; the files this
    // copy creates are removed when it fails, so no empty or partial base is left under the name.
    std::vector<TNetFichier*> crees;
    const auto retirerCrees = [&] {
      for (TNetFichier* fichier : crees) {
        fichier->Fermer();
        fichier->Supprimer();
      }
    };
    for (const auto& fichier : copie->FFichiers) {
      IPtr<IErreur> erreur;
      bool cree = false;
      fichier->OuvrirPourRemplacement(TypeModeOuvertureFichier::GOF_LectureEcriture, erreur, cree);
      if (cree) crees.push_back(fichier.get());
      if (erreur) {
        resultat = erreur;
        retirerCrees();
        return;
      }
    }
    // A backup is never silently incomplete: the errors of its writes are returned.
    for (const auto& fichier : copie->FFichiers) {
      IPtr<IResultat> ecriture;
      try {
        fichier->Ecrire(nullptr, nullptr, ecriture, true);
      } catch (std::exception&) {
        retirerCrees();
        throw;
      }
      AjouterErreurAuResultat(ecriture.get(), resultat, entete);
    }
    if (resultat) {
      retirerCrees();
      return;
    }
  }
  TNetFichier* principal = GetFichierPrincipal();
  if (FichierPrincipalValide() &&
      !SameText(ChangeFileExt(complet, principal->GetExtension()), FNomFichier)) {
    const std::vector<TNetFichier*> fichiers = GetFichiers();
    const std::vector<String> associes =
        ListerFichiersAssocies(FNomFichier, extensions, &fichiers, avecUtilisateurs, exclusion);
    IPtr<IErreur> erreur;
    CopierFichiers(FNomFichier, complet, erreur, 1, &associes, nullptr);
    AjouterErreurAuResultat(erreur.get(), resultat, entete);
  }
}

void TNetBase::EnregistrerUneCopieSous(const String& cible, bool supprimerAvant,
                                       IPtr<IResultat>& resultat) {
  EnregistrerUneCopieSous(cible, {}, resultat, supprimerAvant, false, false);
}

void TNetBase::CopierFichiersVers(const String& cible, IPtr<IErreur>& erreur) {
  const Integer genre = FModeOuverture == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive ? 0 : 1;
  const std::vector<TNetFichier*> fichiers = GetFichiers();
  CopierFichiers(FNomFichier, cible, erreur, genre, nullptr, &fichiers);
}

bool TNetBase::SupprimerFichiersDonnees() {
  for (const auto& fichier : FFichiers)
    if (!fichier->Supprimer()) return false;
  return true;
}

bool TNetBase::SupprimerFichiers() {
  const bool reussi = SupprimerFichiersDonnees();
  if (reussi) {
    std::vector<String> utilisateurs;
    const String dossier = IncludeTrailingPathDelimiter(DossierUtilisateurs(FNomFichier));
    if (!FNomFichier.empty())
      for (const String& nom : FichiersDuDossier(dossier)) utilisateurs.push_back(dossier + nom);
    SupprimerFichiersListe(utilisateurs);
  }
  return reussi;
}

void TNetBase::SupprimerFichiersListe(const std::vector<String>& fichiers) {
  // A link to a folder is removed as a link, never followed.
  for (const String& nom : fichiers) SupprimerFichierOuLien(nom);
}

void TNetBase::FermerFichiers() {
  for (const auto& fichier : FFichiers) fichier->Fermer();
}

bool TNetBase::VerifierFichiersOuverts(bool reouvrir) {
  try {
    for (const auto& fichier : FFichiers) fichier->ReOuvrir(reouvrir);
  } catch (std::exception&) {
    return false;
  }
  return true;
}

bool TNetBase::FichierPrincipalValide() {
  TNetFichier* principal = GetFichierPrincipal();
  return principal && principal->EstOuvertValide();
}

void TNetBase::EcrireDansFlux(IBinaryFormatter* formatter, bool verifier) {
  if (verifier && !VerifierFichiersOuverts(true))
    LeverAvecMessage<EExceptionEcritureFichier>(String(RS_FichierOuvertInvalide));
  for (const auto& fichier : FFichiers) fichier->EcrireDans(formatter);
}

void TNetBase::Fermer(bool sauverParametres, Integer genreUtilisateur, IProgression* progression,
                      Cardinal idUtilisateur) {
  if (sauverParametres && AvecParametresUtilisateur()) {
    try {
      EnregistrerParametresUtilisateur(genreUtilisateur, idUtilisateur, progression);
    } catch (...) {
      // The user's settings never stop a closing.
    }
  }
  FermerBaseXi();
}

// ---- User parameters ----

void TNetBase::GetNomFichierParametresUtilisateur(Integer genreUtilisateur, Cardinal idUtilisateur,
                                                  String& nom) {
  nom.clear();
  if (FNomFichier.empty()) return;  // no companion folder without a base file
  nom = Format(u"%s/%s/%.2x_%.8x.%s", {DossierCompagnon(FNomFichier), String(u"UTILISATEURS"),
                                        static_cast<Integer>(genreUtilisateur & 0xFF),
                                        static_cast<Int64>(idUtilisateur), String(u"util")});
}

void TNetBase::GetNomFichierParametresImpression(Integer genreUtilisateur, Cardinal idUtilisateur,
                                                 String& nom) {
  nom.clear();
  if (FNomFichier.empty()) return;
  nom = Format(u"%s/%s/%.2x_%.8x.%s", {DossierCompagnon(FNomFichier), String(u"UTILISATEURS"),
                                        static_cast<Integer>(genreUtilisateur & 0xFF),
                                        static_cast<Int64>(idUtilisateur), String(u"imp")});
}

void TNetBase::ChargerParametresUtilisateur(Integer genreUtilisateur, Cardinal idUtilisateur,
                                            IProgression* progression) {
  if (progression) progression->SetTexte(u"Chargement des paramètres utilisateur");
  String nom;
  GetNomFichierParametresUtilisateur(genreUtilisateur, idUtilisateur, nom);
  IPtr<IErreur> erreur;
  if (!nom.empty() && FileExists(nom)) {
    try {
      Possede<TFichierReseau> fichier(Construire<TFichierReseau>(
          nom, TypeModeOuvertureFichier::GOF_LectureSeule, ClasseFormatter<TBinaryFormatter>(),
          false, false, false));
      LireParametresUtilisateur(fichier.get(), progression, erreur);
      Notifier(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    } catch (...) {
      // Unreadable settings leave the defaults.
    }
  } else {
    InitialiserParametresUtilisateur(erreur);
  }
  Notifier(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
  ApresParametresUtilisateur(erreur);
}

void TNetBase::EnregistrerParametresUtilisateur(Integer genreUtilisateur, Cardinal idUtilisateur,
                                                IProgression* progression) {
  String nom;
  GetNomFichierParametresUtilisateur(genreUtilisateur, idUtilisateur, nom);
  EcrireFichierParametresUtilisateur(nom, progression);
}

void TNetBase::EcrireFichierParametresUtilisateur(const String& nomFichier,
                                                  IProgression* progression) {
  if (progression) progression->SetTexte(u"Enregistrement des paramètres utilisateurs");
  if (nomFichier.empty() || !TDisqueInfos::LeDisqueEstPret(nomFichier, nullptr, false)) return;
  ForceDirectories(ExtractFilePath(nomFichier));
  // Written in memory, then put in place of the previous file in one step.
  Possede<TFichierReseau> memoire(
      Construire<TFichierReseau>(nullptr, ClasseFormatter<TBinaryFormatter>(), true));
  IPtr<IErreur> erreur;
  EcrireParametresUtilisateur(memoire.get(), erreur);
  if (!OvFile::RemplacerFichier(nomFichier, memoire->GetFlux()))
    throw EWriteError(Format(SErreurEcritureFlush, {ExtractFilePath(nomFichier)}));
}

void TNetBase::AjouterNomsFichiers(std::vector<String>& liste) const {
  for (const auto& fichier : FFichiers) liste.push_back(fichier->GetNomFichier());
}

void TNetBase::RetirerFichiersConserves() {
  if (!FFichiersConserves) return;
  for (const auto& fichier : FFichiers) {
    const String nom = fichier->GetNomFichier();
    FFichiersConserves->erase(std::remove_if(FFichiersConserves->begin(), FFichiersConserves->end(),
                                             [&](const String& c) { return SameText(c, nom); }),
                              FFichiersConserves->end());
  }
  if (FFichiersConserves->empty()) FFichiersConserves.reset();
}

}  // namespace ql
