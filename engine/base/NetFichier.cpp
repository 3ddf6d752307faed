#include "engine/base/NetFichier.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "foundation/values/LeverErreur.h"
#include "engine/base/ContexteSerialisationNetBase.h"
#include "engine/base/NetBase.h"
#include "engine/base/Progression.h"
#include "engine/journal/CommandeModification.h"
#include "engine/journal/ComportementCS.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/base/ListeNetFormatterClass.h"
#include "engine/base/NetFormatter.h"
#include "engine/journal/OvFile.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/values/Erreur.h"
#include "foundation/core/ListeObjet.h"
#include "foundation/stores/CompresseurZip.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

using CustomNetDonnee::AjouterErreurAuResultat;

constexpr StringView RS_AucuneClasseEcriture = u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée";

IPtr<IResultat> NouvelleErreurNetFichier(const String& message) {
  return IPtr<IResultat>(Construire<TErreur>(message));
}


// Called from a catch block: gathers the exception being handled (its own result, or its message)
// under the heading, then raises E carrying everything gathered.
template <typename E>
[[noreturn]] void RelancerAvecResultat(IPtr<IResultat>& resultat, const String& entete) {
  try {
    throw;
  } catch (EExceptionNet& e) {
    AjouterErreurAuResultat(e.GetResultat().get(), resultat, entete);
  } catch (std::exception& e) {
    AjouterErreurAuResultat(NouvelleErreurNetFichier(MessageException(e)).get(), resultat, entete);
  }
  LeverAvecResultat<E>(resultat.get());
}

// Whether a result holds an error anywhere.
bool ContientErreur(IResultat* resultat) {
  if (!resultat) return false;
  if (resultat->EstErreur()) return true;
  for (const IPtr<IResultat>& r : resultat->GetTousLesResultats())
    if (r && r->EstErreur()) return true;
  return false;
}

TypeVersion Trois(const TypeVersion& version) { return Type_Version::TronquerVersion(version, 3); }

}  // namespace

// While a write runs, the open file is set aside and a memory file takes its place; the
// set-aside file comes back whatever happens. The image is built in the storage of the file's
// last image, whose pages are already there: first touches of fresh memory cost more than the
// encoding itself.
class TNetFichier::TMiseDeCote {
 public:
  // A snapshot is about the size of the file it replaces: room is made for it at once.
  TMiseDeCote(TNetFichier& fichier, bool instantane) : FFichier(fichier) {
    Possede<TMemoryStream> flux(Construire<TMemoryStream>());
    std::vector<Byte> stockage = std::move(fichier.FImage);
    stockage.clear();
    flux->Adopter(std::move(stockage));
    TFichierReseau* ouvert = fichier.FFichierReseau.get();
    if (instantane && ouvert && ouvert->GetFlux()) flux->Reserver(ouvert->GetFlux()->GetSize());
    auto memoire = CreerPossede<TFichierReseau>(flux.get(), fichier.FClasseFormatter, true);
    FFlux = flux.release();
    MisDeCote = fichier.EchangerFichierReseau(std::move(memoire));
  }
  ~TMiseDeCote() {
    FFichier.FFormatterEcriture = nullptr;
    FFichier.FImage = FFlux->Restituer();
    FFichier.EchangerFichierReseau(std::move(MisDeCote));
  }
  TMiseDeCote(const TMiseDeCote&) = delete;
  TMiseDeCote& operator=(const TMiseDeCote&) = delete;

  TStream* Contenu() const { return FFlux; }

 private:
  TNetFichier& FFichier;

 public:
  Possede<TFichierReseau> MisDeCote;

 private:
  TMemoryStream* FFlux = nullptr;  // owned by the memory file set up in its place
};

// A reading takes the file whole into memory first: the records are then read without a system
// call each. The file comes back whatever happens; it stays open and locked meanwhile. The bytes
// are read straight into the storage of the file's last image, kept for the next write.
class TNetFichier::TLectureEnMemoire {
 public:
  explicit TLectureEnMemoire(TNetFichier& fichier) : FFichier(fichier) {
    TFichierReseau* ouvert = fichier.FFichierReseau.get();
    auto* disque = ouvert ? dynamic_cast<TFileStream*>(ouvert->GetFlux()) : nullptr;
    if (!disque) return;
    const Int64 taille = disque->GetSize();
    if (taille <= 0 || taille > std::numeric_limits<Integer>::max()) return;
    std::vector<Byte> octets = std::move(fichier.FImage);
    octets.resize(static_cast<std::size_t>(taille));
    disque->SetPosition(0);
    const bool lu = disque->Read(octets.data(), taille) == taille;
    disque->SetPosition(0);
    // A file that cannot be read whole is read from disk, where its error shows.
    if (!lu) {
      fichier.FImage = std::move(octets);
      return;
    }
    Possede<TMemoryStream> flux(Construire<TMemoryStream>());
    flux->Adopter(std::move(octets));
    auto memoire = CreerPossede<TFichierReseau>(flux.get(), fichier.FClasseFormatter, true);
    FFlux = flux.release();
    FMisDeCote = fichier.EchangerFichierReseau(std::move(memoire));
  }
  ~TLectureEnMemoire() {
    if (!FMisDeCote) return;
    FFichier.FImage = FFlux->Restituer();
    FFichier.EchangerFichierReseau(std::move(FMisDeCote));
  }
  TLectureEnMemoire(const TLectureEnMemoire&) = delete;
  TLectureEnMemoire& operator=(const TLectureEnMemoire&) = delete;

 private:
  TNetFichier& FFichier;
  Possede<TFichierReseau> FMisDeCote;
  TMemoryStream* FFlux = nullptr;  // owned by the memory file while it reads
};

TNetFichier::TNetFichier(TNetBase* base, String extension, TClasseFormatter classeFormatter)
    : TObjetInterfacable(false),
      FExtension(std::move(extension)),
      FClasseFormatter(classeFormatter),
      FNetBase(base) {
  // The orders of the journal find their data unit by name in this context: among the base's
  // units first, then among this file's.
  TContexteSerialisation* contexte = base ? Construire<TContexteSerialisationNetBase>(base)
                                          : Construire<TContexteSerialisation>();
  FContexte = IPtr<IContexteSerialisation>(contexte);
}

TNetFichier::~TNetFichier() {
  if (FNetBase) {
    if (const auto base = QueryAs<INetBaseFichiers>(static_cast<IInterface*>(FNetBase)))
      base->FichierDetruit(this);
  }
  FFormatterLecture = nullptr;
  FFormatterEcriture = nullptr;
  for (TCustomNetDonnee* donnee : FDonnees)
    donnee->OnDelete().Remove(TOnDeleteCustomNetDonnee(this, &TNetFichier::RetirerDonnee));
  FDonnees.clear();
  Fermer();
}

// ---- Partial send ----

void TNetFichier::ActiverEnvoiPartiel() {
  for (TCustomNetDonnee* donnee : FDonnees) donnee->SetEnvoiPartiel(true);
}

void TNetFichier::DesactiverEnvoiPartiel() {
  for (TCustomNetDonnee* donnee : FDonnees) donnee->SetEnvoiPartiel(false);
}

void TNetFichier::SetEnvoiPartiel(bool valeur) {
  if (valeur == FEnvoiPartiel) return;
  FEnvoiPartiel = valeur;
  if (valeur)
    ActiverEnvoiPartiel();
  else
    DesactiverEnvoiPartiel();
}

// ---- Names and data units ----

void TNetFichier::SetExtension(const String& extension) {
  FExtension = extension;
  if (!FNomFichier.empty()) FNomFichier = ChangeFileExt(FNomFichier, FExtension);
}

void TNetFichier::SetChemin(const String& chemin, bool prendreExtension, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (chemin.empty()) return;
  if (prendreExtension) {
    const String extension = ExtractFileExt(chemin);
    if (!extension.empty()) FExtension = extension;
  }
  FNomFichier = ChangeFileExt(chemin, FExtension);
}

bool TNetFichier::Existe() { return !FNomFichier.empty() && FileExists(FNomFichier); }

bool TNetFichier::Supprimer() {
  if (!Existe() && !DirectoryExists(FNomFichier)) return true;
  if (DeleteFile(FNomFichier)) return true;
  return DirectoryExists(FNomFichier) && RemoveDir(FNomFichier);
}

void TNetFichier::SetFichierReseau(Possede<TFichierReseau> fichier) {
  // The previous file is freed once the new one is in place.
  EchangerFichierReseau(std::move(fichier));
}

Possede<TFichierReseau> TNetFichier::EchangerFichierReseau(Possede<TFichierReseau> fichier) {
  FFichierReseau.swap(fichier);
  return fichier;
}

TCustomNetDonnee* TNetFichier::GetDonnee(Integer index) {
  if (index < 0 || index >= GetNombreDonnees()) return nullptr;
  return FDonnees[static_cast<std::size_t>(index)];
}

void TNetFichier::AjouterDonnee(TCustomNetDonnee* donnee) {
  if (!donnee || std::find(FDonnees.begin(), FDonnees.end(), donnee) != FDonnees.end()) return;
  FDonnees.push_back(donnee);
  donnee->OnDelete().Add(TOnDeleteCustomNetDonnee(this, &TNetFichier::RetirerDonnee));
  FContexte->SetObjet(donnee->GetNom(), donnee);
}

void TNetFichier::RetirerDonnee(TCustomNetDonnee* donnee) {
  FDonnees.erase(std::remove(FDonnees.begin(), FDonnees.end(), donnee), FDonnees.end());
  FDonneesLues.erase(std::remove(FDonneesLues.begin(), FDonneesLues.end(), donnee),
                     FDonneesLues.end());
  if (donnee) {
    donnee->OnDelete().Remove(TOnDeleteCustomNetDonnee(this, &TNetFichier::RetirerDonnee));
    try {
      if (FContexte->GetObjet(donnee->GetNom()) == donnee) FContexte->SetObjet(donnee->GetNom(), nullptr);
    } catch (Exception&) {
      // Not registered under its name: nothing to forget.
    }
  }
}

void TNetFichier::SetListeFormatters(IListeNetFormatterClass* liste) {
  FListeFormatters = IPtr<IListeNetFormatterClass>(liste);
}

// ---- Opening ----

void TNetFichier::Creer(TypeModeOuvertureFichier mode, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  Fermer();
  FFichierReseau = CreerPossede<TFichierReseau>(FNomFichier, mode, FClasseFormatter, true, true, false);
  FModeOuverture = mode;
  if (!FFichierReseau)
    erreur = IPtr<IErreur>(
        Construire<TErreur>(Format(SImpossibleCreerFichier, {FNomFichier})));
}

void TNetFichier::OuvrirPourRemplacement(TypeModeOuvertureFichier mode, IPtr<IErreur>& erreur,
                                         bool& cree) {
  erreur = nullptr;
  Fermer();
  cree = !Existe();
  try {
    FFichierReseau = CreerPossede<TFichierReseau>(FNomFichier, mode, FClasseFormatter, true, false, false);
    FModeOuverture = mode;
  } catch (std::exception&) {
    FFichierReseau.reset();
  }
  if (!FFichierReseau)
    erreur = IPtr<IErreur>(Construire<TErreur>(Format(SImpossibleCreerFichier, {FNomFichier})));
}

void TNetFichier::Ouvrir(TypeModeOuvertureFichier mode, bool reessayer, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (FFichierReseau) return;
  if (!Existe()) {
    erreur = IPtr<IErreur>(
        Construire<TErreur>(Format(u"Le fichier %s n'existe pas", {FNomFichier})));
    return;
  }
  try {
    FFichierReseau =
        CreerPossede<TFichierReseau>(FNomFichier, mode, FClasseFormatter, false, false, reessayer);
    FModeOuverture = mode;
  } catch (...) {
    erreur = IPtr<IErreur>(
        Construire<TErreur>(Format(SImpossibleOuvrirFichier, {FNomFichier})));
  }
}

void TNetFichier::Fermer() { FFichierReseau.reset(); }

bool TNetFichier::EstOuvertValide() { return FFichierReseau && FFichierReseau->EstValide(); }

void TNetFichier::ReOuvrir(bool reouvertureAutorisee) {
  if (EstOuvertValide()) return;
  if (!reouvertureAutorisee) LeverAvecMessage<EExceptionEcritureFichier>(String(RS_FichierOuvertInvalide));
  Fermer();
  TypeModeOuvertureFichier mode = FModeOuverture;
  if (FNetBase) {
    if (const auto base = QueryAs<INetBaseFichiers>(static_cast<IInterface*>(FNetBase)))
      mode = base->GetModeOuvertureFichiers();
  }
  IPtr<IErreur> erreur;
  Ouvrir(mode, false, erreur);
  if (erreur) {
    IPtr<IResultat> resultat;
    AjouterErreurAuResultat(erreur.get(), resultat, String(u"RéOuverture fichier impossible"));
    LeverAvecResultat<EExceptionEcritureFichier>(resultat.get());
  }
}

void TNetFichier::ViderTampons() {
  FTamponsNonVides = false;
  auto* flux = FFichierReseau ? dynamic_cast<TFileStream*>(FFichierReseau->GetFlux()) : nullptr;
  if (flux && !flux->Synchroniser())
    LeverAvecMessage<EExceptionEcritureFichierPhysique>(
        Format(SErreurEcritureFlush, {FNomFichier}));
}

Int64 TNetFichier::Taille() {
  // The formatters of the file have no size terms of their own.
  if (FFichierReseau) return FFichierReseau->GetFlux()->GetSize();
  return Existe() ? TFile::GetSize(FNomFichier) : 0;
}

Integer TNetFichier::GetCodeFormatEcriture() {
  const TClasseNetFormatter classe = FListeFormatters ? FListeFormatters->GetClasseEcriture() : nullptr;
  return classe ? classe->GetCodeFormat() : 0;
}

// ---- Copies ----

String TNetFichier::Destination(const String& destination, bool changerExtension) {
  return changerExtension ? ChangeFileExt(destination, FExtension) : destination;
}

void TNetFichier::Copier(const String& destination, Integer genre, IPtr<IErreur>& erreur,
                         bool changerExtension) {
  erreur = nullptr;
  const String cible = Destination(destination, changerExtension);
  bool reussi = false;
  try {
    if (genre == 1 && Existe()) {
      reussi = OvFile::CopierFichier(FNomFichier, cible, true);
    } else if (genre == 0 && FFichierReseau && FFichierReseau->GetFlux()) {
      Possede<TFichierReseau> copie(Construire<TFichierReseau>(
          cible, TypeModeOuvertureFichier::GOF_LectureEcriture, FClasseFormatter, true, true, false));
      TStream* source = FFichierReseau->GetFlux();
      const Int64 position = source->GetPosition();
      source->SetPosition(0);
      const Int64 taille = source->GetSize();
      reussi = OvFile::CopierFlux(source, copie->GetFlux(), taille) == taille;
      source->SetPosition(position);
    }
  } catch (...) {
    reussi = false;
  }
  if (!reussi)
    erreur = IPtr<IErreur>(Construire<TErreur>(
        Format(u"Impossible de copier le fichier %s en %s", {FNomFichier, cible})));
}

void TNetFichier::ViderFichierDestination(const String& destination, bool changerExtension,
                                          IPtr<IErreur>& erreur) {
  erreur = nullptr;
  const String cible = Destination(destination, changerExtension);
  if (!FileExists(cible)) return;
  try {
    Possede<TFichierReseau> vide(Construire<TFichierReseau>(
        cible, TypeModeOuvertureFichier::GOF_LectureEcriture, FClasseFormatter, false, true, false));
  } catch (...) {
    erreur = IPtr<IErreur>(Construire<TErreur>(
        Format(u"Impossible de copier le fichier %s en %s", {FNomFichier, cible})));
  }
}

void TNetFichier::EcrireDans(IBinaryFormatter* formatter) {
  const bool ouvertIci = !FFichierReseau;
  if (ouvertIci)
    FFichierReseau = CreerPossede<TFichierReseau>(
        FNomFichier, TypeModeOuvertureFichier::GOF_LectureSeule, FClasseFormatter, false, false, true);
  try {
    formatter->EcrireFlux(FFichierReseau->GetFlux());
  } catch (...) {
    if (ouvertIci) Fermer();
    throw;
  }
  if (ouvertIci) Fermer();
}

bool TNetFichier::AjouterAuZip(TCompresseurZip* compresseur) {
  if (!Existe() || !FFichierReseau) return false;
  return compresseur->AjouterFichierDepuisStream(FNomFichier, FFichierReseau->GetFlux(), true);
}

// ---- Reading ----

bool TNetFichier::VersionLisible() {
  const auto infos =
      FNetBase ? QueryAs<IInfosNetBase>(static_cast<IInterface*>(FNetBase)) : IPtr<IInfosNetBase>();
  const TypeVersion reference = Trois(infos ? infos->GetVersionDonnees() : TypeVersion{});
  if (FDonnees.empty() || Supports<INetFichierParametres>(static_cast<INetFichier*>(this)))
    return Trois(FVersionFichier) <= reference;
  return std::any_of(FDonnees.begin(), FDonnees.end(), [&](TCustomNetDonnee* donnee) {
    return Trois(donnee->GetVersion()) <= reference;
  });
}

void TNetFichier::Lire(IProgression* progression, IProgression* notifiant,
                       IPtr<IResultat>& resultat) {
  const auto infos =
      FNetBase ? QueryAs<IInfosNetBase>(static_cast<IInterface*>(FNetBase)) : IPtr<IInfosNetBase>();
  const auto base =
      FNetBase ? QueryAs<INetBaseFichiers>(static_cast<IInterface*>(FNetBase)) : IPtr<INetBaseFichiers>();
  if (!VersionLisible()) {
    const TypeVersion donnees = infos ? infos->GetVersionDonnees() : TypeVersion{};
    resultat = NouvelleErreurNetFichier(Format(u"Le fichier %s n'est pas à lire dans la version %s",
                                     {FNomFichier, Type_Version::VersionEnTexte(donnees, u".", 0)}));
    return;
  }
  const String entete = Format(u"TNetFichier.Lire : Erreur de lecture %s", {FNomFichier});
  const Cardinal options = FNetBase ? FNetBase->GetOptions() : 0;
  const bool lectureFlux = (options & EtatsNetBase::LectureFlux) != 0;
  const bool parametres = Supports<INetFichierParametres>(static_cast<INetFichier*>(this));
  bool translateurPose = false;
  // Outlives the reading formatter, which reads from its stream.
  TLectureEnMemoire enMemoire(*this);
  // The translator is cleared and the reading formatter freed however the read ends.
  struct TFinLecture {
    TNetFichier& Fichier;
    INetBaseFichiers* Base;
    bool& Pose;
    ~TFinLecture() {
      if (Pose && Base) Base->SetTranslateurNomNetDonnee(nullptr);
      Fichier.FFormatterLecture = nullptr;
    }
  } fin{*this, base.get(), translateurPose};
  try {
    const TClasseNetFormatter classe =
        FListeFormatters ? FListeFormatters->TrouverClasseLecture(this) : nullptr;
    if (!classe)
      LeverAvecMessage<EExceptionFormatFichierInconnu>(u"TNetFichier.Lire : Format de fichier inconnu");
    if (lectureFlux && parametres && base) base->SetGenreFichier(classe->GenreFichier());
    // A read covers the whole file, wherever an earlier write left the stream.
    if (FFichierReseau) FFichierReseau->GetFlux()->SetPosition(0);
    TNetFormatter* formatter = classe->CreerSurFichier(this);
    FFormatterLecture = IPtr<INetFormatter>(formatter);
    formatter->SetContexte(FContexte.get());
    if ((!lectureFlux || (options & EtatsNetBase::SourceImport) != 0) && base) {
      base->SetTranslateurNomNetDonnee(formatter);
      translateurPose = true;
    }
    IPtr<IErreur> erreur;
    LireEntete(erreur);
    AjouterErreurAuResultat(erreur.get(), resultat, entete);
    if (progression && lectureFlux && parametres && base)
      progression->SetValeurMax(base->GetNombreEtapesLecture());
    IPtr<IResultat> donnees;
    LireDonnees(progression, notifiant, donnees);
    AjouterErreurAuResultat(donnees.get(), resultat, entete);
    IPtr<IResultat> commandes;
    LireCommandes(commandes);
    AjouterErreurAuResultat(commandes.get(), resultat, entete);
  } catch (EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (EExceptionAbandonLecture&) {
    throw;
  } catch (EExceptionFichierManquant&) {
    throw;
  } catch (EExceptionFormatFichierInconnu& e) {
    AjouterErreurAuResultat(e.GetResultat().get(), resultat, entete);
    LeverAvecResultat<EExceptionFormatFichierInconnu>(resultat.get());
  } catch (std::exception&) {
    RelancerAvecResultat<EExceptionLectureFichier>(resultat, entete);
  }
}

void TNetFichier::LireEntete(IPtr<IErreur>& erreur) { FFormatterLecture->LireEnteteFichier(erreur); }

void TNetFichier::LireDonnees(IProgression* progression, IProgression* notifiant,
                              IPtr<IResultat>& resultat) {
  const String entete = u"Erreur de lecture donnees";
  FDonneesLues.clear();
  try {
    while (FFormatterLecture->EstNetDonneeSuivante()) {
      TCustomNetDonnee* donnee = nullptr;
      IPtr<IErreur> erreur;
      FFormatterLecture->LireNetDonnee(donnee, erreur);
      if (donnee) FDonneesLues.push_back(donnee);
      if (donnee && progression) progression->SetTexte(donnee->GetNom());
      AjouterErreurAuResultat(erreur.get(), resultat, entete);
      if (notifiant) notifiant->Avancer(1);
    }
  } catch (EExceptionAbandonLecture& e) {
    AjouterErreurAuResultat(e.GetResultat().get(), resultat, entete);
    throw;
  } catch (std::exception&) {
    RelancerAvecResultat<EExceptionLectureFichier>(resultat, entete);
  }
}

void TNetFichier::LireCommandes(IPtr<IResultat>& resultat) {
  const String entete = Format(u"%s : Erreur de lecture", {FNomFichier});
  const auto infos =
      FNetBase ? QueryAs<IInfosNetBase>(static_cast<IInterface*>(FNetBase)) : IPtr<IInfosNetBase>();
  try {
    bool premiere = true;
    while (FFormatterLecture->EstCommandeSuivante()) {
      if (premiere && infos &&
          Type_Version::VersionInferieure(Trois(infos->GetVersionDonnees()),
                                          Trois(infos->GetVersionApplication())))
        LeverAvecMessage<EExceptionLectureCommandesSurConversion>(
            Format(u"%s : commandes enregistrées sur une base à convertir", {FNomFichier}));
      premiere = false;
      TCommandeModification* lue = nullptr;
      IPtr<IErreur> erreur;
      FFormatterLecture->LireCommande(lue, erreur);
      Possede<TCommandeModification> commande(lue);
      // An order that failed to read or to run is reported, never dropped in silence.
      AjouterErreurAuResultat(erreur.get(), resultat, entete);
      if (!commande) continue;
      IPtr<IResultat> execution;
      commande->Traiter(TComportementLocal::ClassInfo(), nullptr, execution);
      if (ContientErreur(execution.get()))
        AjouterErreurAuResultat(execution.get(), resultat, entete);
    }
  } catch (EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (EExceptionAbandonLecture& e) {
    AjouterErreurAuResultat(e.GetResultat().get(), resultat, entete);
    throw;
  } catch (std::exception&) {
    RelancerAvecResultat<EExceptionLectureFichier>(resultat, entete);
  }
}

// ---- Writing ----

void TNetFichier::EcrireEntete(IPtr<IErreur>& erreur) { FFormatterEcriture->EcrireEnteteFichier(erreur); }

void TNetFichier::EcrireDonnees(IProgression* notifiant, IPtr<IResultat>& resultat) {
  const String entete = Format(u"%s : Erreur d'écriture", {FNomFichier});
  try {
    for (TCustomNetDonnee* donnee : std::vector<TCustomNetDonnee*>(FDonnees)) {
      IPtr<IErreur> erreur;
      FFormatterEcriture->EcrireNetDonnee(donnee, erreur);
      AjouterErreurAuResultat(erreur.get(), resultat, entete);
      if (notifiant) notifiant->Avancer(1);
    }
  } catch (std::exception&) {
    RelancerAvecResultat<EExceptionEcritureFichier>(resultat, entete);
  }
}

void TNetFichier::Ecrire(IBinaryFormatter* cible, IProgression* notifiant,
                         IPtr<IResultat>& resultat, bool reessayer) {
  try {
    EcrireUneFois(cible, notifiant, resultat);
  } catch (EExceptionEcritureFichierPhysique& e) {
    if (reessayer) {
      // What the retry mends is not reported: the caller learns the retry's outcome alone, as
      // every save path does.
      resultat = nullptr;
      ReOuvrir(true);
      Ecrire(cible, notifiant, resultat, false);
      return;
    }
    resultat = NouvelleErreurNetFichier(e.Message());
    throw;
  }
}

void TNetFichier::EcrireUneFois(IBinaryFormatter* cible, IProgression* notifiant,
                                IPtr<IResultat>& resultat) {
  if (!cible && !FFichierReseau) ReOuvrir(true);
  const String entete = Format(u"TNetFichier.Ecrire : Erreur sur écriture %s", {FNomFichier});
  // A file replaced on disk was flushed through its temporary file before the rename.
  bool surDisque = false;
  {
    TMiseDeCote miseDeCote(*this, true);
    try {
      const TClasseNetFormatter classe =
          FListeFormatters ? FListeFormatters->GetClasseEcriture() : nullptr;
      if (!classe) {
        resultat = NouvelleErreurNetFichier(String(RS_AucuneClasseEcriture));
        return;
      }
      TNetFormatter* formatter = classe->CreerSurFichier(this);
      FFormatterEcriture = IPtr<INetFormatter>(formatter);
      formatter->SetContexte(FContexte.get());
      formatter->GetFlux()->SetPosition(0);
      IPtr<IErreur> erreur;
      EcrireEntete(erreur);
      AjouterErreurAuResultat(erreur.get(), resultat, entete);
      IPtr<IResultat> donnees;
      EcrireDonnees(notifiant, donnees);
      AjouterErreurAuResultat(donnees.get(), resultat, entete);
      if (cible) {
        cible->EcrireFlux(miseDeCote.Contenu());
      } else {
        try {
          surDisque = RemplacerFichier(miseDeCote.Contenu(), miseDeCote.MisDeCote);
        } catch (EExceptionEcritureFichierPhysique&) {
          throw;
        } catch (std::exception& e) {
          LeverAvecMessage<EExceptionEcritureFichierPhysique>(MessageException(e));
        }
      }
    } catch (EExceptionEcritureFichierPhysique& e) {
      AjouterErreurAuResultat(e.GetResultat().get(), resultat, entete);
      throw;
    } catch (std::exception&) {
      RelancerAvecResultat<EExceptionEcritureFichier>(resultat, entete);
    }
  }
  if (cible) return;
  if (surDisque)
    FTamponsNonVides = false;
  else
    ViderTampons();
}

bool TNetFichier::RemplacerFichier(TStream* contenu, Possede<TFichierReseau>& ouvert) {
  auto* disque = ouvert ? dynamic_cast<TFileStream*>(ouvert->GetFlux()) : nullptr;
  if (!disque) {
    // Not a file on disk: the content is simply replaced.
    if (!ouvert) LeverAvecMessage<EExceptionEcritureFichierPhysique>(String(RS_FichierOuvertInvalide));
    TStream* flux = ouvert->GetFlux();
    flux->SetSize(0);
    flux->SetPosition(0);
    contenu->SetPosition(0);
    if (OvFile::CopierFlux(contenu, flux, contenu->GetSize()) != contenu->GetSize())
      LeverAvecMessage<EExceptionEcritureFichierPhysique>(SErreurEcritureFlux);
    return false;
  }
  // The live file is never truncated (OvFile::RemplacerFichier).
  bool dossierSurDisque = false;
  try {
    dossierSurDisque = OvFile::RemplacerFichier(FNomFichier, contenu);
  } catch (std::exception& e) {
    LeverAvecMessage<EExceptionEcritureFichierPhysique>(MessageException(e));
  }
  // The file is now another one on disk: it is opened again, in its mode, with its locks.
  ouvert.reset();
  try {
    ouvert = CreerPossede<TFichierReseau>(FNomFichier, FModeOuverture, FClasseFormatter, false, false,
                                          true);
  } catch (std::exception& e) {
    LeverAvecMessage<EExceptionEcritureFichierPhysique>(MessageException(e));
  }
  // The new name may not survive a power cut: the write is not reported as done.
  if (!dossierSurDisque)
    LeverAvecMessage<EExceptionEcritureFichierPhysique>(
        Format(SErreurEcritureFlush, {ExtractFilePath(FNomFichier)}));
  return true;
}

void TNetFichier::EcrireCommandes(const TypeListeObjet& commandes, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  const String entete =
      Format(u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s", {FNomFichier});
  if (!FFichierReseau) LeverAvecMessage<EExceptionEcritureFichier>(entete);
  struct TNonVides {
    bool& Drapeau;
    ~TNonVides() { Drapeau = true; }
  } nonVides{FTamponsNonVides};
  TMiseDeCote miseDeCote(*this, false);
  const TClasseNetFormatter classe = FListeFormatters ? FListeFormatters->GetClasseEcriture() : nullptr;
  if (!classe) {
    erreur = IPtr<IErreur>(Construire<TErreur>(String(RS_AucuneClasseEcriture)));
    return;
  }
  TNetFormatter* formatter = classe->CreerSurFichier(this);
  FFormatterEcriture = IPtr<INetFormatter>(formatter);
  formatter->SetContexte(FContexte.get());
  for (TObject* objet : commandes) {
    auto* commande = dynamic_cast<TCommandeModification*>(objet);
    if (!commande) continue;
    IPtr<IErreur> erreurCommande;
    FFormatterEcriture->EcrireCommande(commande, erreurCommande);
    AjouterErreurAuResultat(erreurCommande.get(), erreur, entete);
  }
  // An order that could not be written would leave a torn journal: nothing is appended.
  if (erreur) return;
  TStream* contenu = miseDeCote.Contenu();
  TStream* flux = miseDeCote.MisDeCote->GetFlux();
  const Int64 fin = flux->Seek(0, TSeekOrigin::soEnd);
  try {
    contenu->SetPosition(0);
    if (OvFile::CopierFlux(contenu, flux, contenu->GetSize()) != contenu->GetSize())
      throw EWriteError(SErreurEcritureFlux);
    auto* disque = dynamic_cast<TFileStream*>(flux);
    if (disque && !disque->Synchroniser())
      throw EWriteError(Format(SErreurEcritureFlush, {FNomFichier}));
  } catch (std::exception& e) {
    // The journal keeps only whole orders.
    try {
      flux->SetSize(fin);
    } catch (std::exception&) {
    }
    LeverAvecMessage<EExceptionEcritureFichier>(MessageException(e));
  }
}

}  // namespace ql
