#include "engine/base/NetParametresBase.h"

#include <vector>

#include "engine/base/CommandeModificationParametreBase.h"
#include "engine/base/NetBaseTrans.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"

namespace ql {

namespace NetParametresBase {

void EcrireMarqueSection(IFormatter* ecrivain) { ecrivain->EcrireCardinal(MarqueSection); }

void LireMarqueSection(IFormatter* lecteur) {
  Cardinal marque = 0;
  if (lecteur->LireCardinal(marque) != 4 || marque != MarqueSection)
    LeverErreurLecture(String(RS_CanaryNonVerifie));
}

void LeverErreurLecture(const String& message) {
  EExceptionLectureFichier e;
  const IPtr<IResultat> erreur(Construire<TErreur>(message));
  e.AjouterResultatParent(erreur.get());
  throw e;
}

namespace {
[[noreturn]] void ErreurFlux() { throw EReadError(SErreurLectureFlux); }
}  // namespace

Byte LireOctet(IFormatter* lecteur) {
  Byte valeur = 0;
  if (lecteur->LireByte(valeur) != 1) ErreurFlux();
  return valeur;
}

Word LireMot(IFormatter* lecteur) {
  Word valeur = 0;
  if (lecteur->LireWord(valeur) != 2) ErreurFlux();
  return valeur;
}

Cardinal LireCardinal(IFormatter* lecteur) {
  Cardinal valeur = 0;
  if (lecteur->LireCardinal(valeur) != 4) ErreurFlux();
  return valeur;
}

TDateTime LireDateHeure(IFormatter* lecteur) {
  TDateTime valeur;
  if (lecteur->LireDateTime(valeur) != 8) ErreurFlux();
  return valeur;
}

String LireChaine(IFormatter* lecteur) {
  String valeur;
  if (lecteur->LireString(valeur) < 0) ErreurFlux();
  return valeur;
}

void LireOctets(IFormatter* lecteur, void* tampon, Integer nombre) {
  if (nombre <= 0) return;
  if (LireOctetsDisponibles(lecteur, tampon, nombre) != nombre) ErreurFlux();
}

void Sauter(IFormatter* lecteur, Integer nombre) {
  std::vector<Byte> tampon(static_cast<std::size_t>(nombre > 0 ? nombre : 0));
  LireOctets(lecteur, tampon.data(), nombre);
}

Integer LireOctetsDisponibles(IFormatter* lecteur, void* tampon, Integer nombre) {
  if (nombre <= 0) return 0;
  Integer disponible = nombre;
  if (TStream* flux = lecteur->GetFlux()) {
    const Int64 reste = flux->GetSize() - flux->GetPosition();
    if (reste < disponible) disponible = reste > 0 ? static_cast<Integer>(reste) : 0;
  }
  if (disponible == 0) return 0;
  const bool lever = lecteur->GetLeverErreurs();
  lecteur->SetLeverErreurs(false);
  const Integer lus = lecteur->LireOctets(tampon, disponible);
  lecteur->SetLeverErreurs(lever);
  return lus < 0 ? 0 : lus;
}

}  // namespace NetParametresBase

// ---- TNetParametresBase ----

TNetParametresBase::TNetParametresBase(TNetBase* base, TParametresBase* parametres, String nom)
    : TObjetInterfacable(false), FNetBase(base), FParametres(parametres), FNom(std::move(nom)) {
  if (FParametres && Lie()) FParametres->SetPersistance(this);
}

void TNetParametresBase::BeforeDestruction() {
  if (FParametres && Lie() && FParametres->GetPersistance() == this)
    FParametres->SetPersistance(nullptr);
  TObjetInterfacable::BeforeDestruction();
}

bool TNetParametresBase::Lie() const {
  // A secondary base object working on another base's tables leaves their sets bound to
  // their own base.
  return !FNetBase || (FNetBase->GetOptions() & EtatsNetBase::Copie) == 0;
}

void TNetParametresBase::VerifierNom(const String& nomLu) const {
  if (AnsiCompareText(nomLu, FNom) != 0)
    NetParametresBase::LeverErreurLecture(String(NetParametresBase::RS_NomParametresIncorrect));
}

void TNetParametresBase::Lire(IFormatter* lecteur) {
  String nom;
  if (lecteur->LireString(nom) < 0)
    NetParametresBase::LeverErreurLecture(String(NetParametresBase::RS_NomParametresIncorrect));
  VerifierNom(nom);
}

void TNetParametresBase::Ecrire(IFormatter* ecrivain) { ecrivain->EcrireString(FNom); }

void TNetParametresBase::LireCopie(IFormatter* lecteur) {
  const bool avant = FLectureCopie;
  FLectureCopie = true;
  try {
    Lire(lecteur);
  } catch (...) {
    FLectureCopie = avant;
    throw;
  }
  FLectureCopie = avant;
}

void TNetParametresBase::DebuterModification() {
  if (!FNetBase) return;
  const IPtr<IBaseTrans> gestionnaire = QueryAs<IBaseTrans>(FNetBase);
  if (!gestionnaire) return;
  // Every open transaction needs its own copy: rolling back only an inner one must restore the
  // values from before its change, and the outer one still those from before its first change.
  // The walk follows the parents, each held by its child, so it ends at the outermost.
  for (IPtr<ITransactionBase> transaction = gestionnaire->GetTransactionCourante(); transaction;
       transaction = transaction->GetTransactionParente()) {
    auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(
        transaction->GetInfosSupplementaire(String(TInfosRollbackParametresBase::Nom)));
    if (infos) infos->AddBackupSiNecessaire(this);
  }
}

void TNetParametresBase::EnregistrerModification(Integer identifiant,
                                                 const TableauParametres& parametres,
                                                 bool forcer) {
  if (!FNetBase) return;
  if (const IPtr<IGestionNetModifParametreBase> gestion =
          QueryAs<IGestionNetModifParametreBase>(FNetBase))
    gestion->ModificationParametre(FNom, identifiant, parametres, forcer);
}

bool TNetParametresBase::EnregistrementInutile() {
  if (!FNetBase) return true;
  if (FNetBase->GetCommandesImmediates()) return false;
  if ((FNetBase->GetOptions() & EtatsNetBase::Chargee) != 0) FNetBase->Ouvrir();
  return true;
}

Integer TNetParametresBase::GetNumeroBase() { return FNetBase ? FNetBase->GetNumeroBase() : 0; }

String TNetParametresBase::GetCheminBase() { return FNetBase ? FNetBase->GetNomFichier() : String(); }

bool TNetParametresBase::SuiviSessionDeTravail() {
  return FNetBase && (FNetBase->GetOptions() & EtatsNetBase::Chargee) != 0;
}

// ---- TInfosRollbackParametresBase ----

TInfosRollbackParametresBase::TInfosRollbackParametresBase(
    TDictionnaireNetParametresBase* dictionnaire)
    : TInfosTransactionSupplementaire(String(Nom)), FDictParametres(dictionnaire) {}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

bool TInfosRollbackParametresBase::PossedeCopie(const String& nom) const {
  for (const auto& copie : FCopies)
    if (copie.first == nom) return true;
  return false;
}

void TInfosRollbackParametresBase::AddBackupSiNecessaire(TNetParametresBase* parametres) {
  if (!parametres || PossedeCopie(parametres->GetNom())) return;
  auto flux = CreerPossede<TMemoryStream>();
  try {
    const IPtr<IFormatter> ecrivain(
        Construire<TBinaryFormatter>(TEncoding::UTF8(), true, flux.get(), false));
    parametres->Ecrire(ecrivain.get());
  } catch (std::exception& e) {
    // The change goes on without a copy; the journal says which set a rollback will not restore.
    NetBase::Journaliser(u"Base", u"Anomalie", 1,
                         {u"Copie d'annulation des paramètres " + parametres->GetNom(),
                          MessageException(e)});
    return;
  }
  FCopies.emplace_back(parametres->GetNom(), std::move(flux));
}

void TInfosRollbackParametresBase::Rollback() {
  for (const auto& [nom, flux] : FCopies) {
    TNetParametresBase* parametres = FDictParametres ? FDictParametres->GetParametre(nom) : nullptr;
    if (!parametres) continue;
    flux->SetPosition(0);
    const IPtr<IFormatter> lecteur(
        Construire<TBinaryFormatter>(TEncoding::UTF8(), true, flux.get(), false));
    // The copy is in today's layout, even in a base read from an older file.
    parametres->LireCopie(lecteur.get());
  }
}

// ---- TDictionnaireNetParametresBase ----

void TDictionnaireNetParametresBase::AjouterNetParametresBase(
    Possede<TNetParametresBase> parametres) {
  if (!parametres) return;
  const String nom = parametres->GetNom();
  if (FParametres.count(nom)) throw EListError(SDoublonsNonAutorises);
  FParametres.emplace(nom, std::move(parametres));
}

TNetParametresBase* TDictionnaireNetParametresBase::GetParametre(const String& nom) const {
  const auto it = FParametres.find(nom);
  return it == FParametres.end() ? nullptr : it->second.get();
}

// ---- TNetDonneeParametresBase ----

TNetDonneeParametresBase::TNetDonneeParametresBase(TObject* base)
    : TCustomNetDonnee(base, String(NetParametresBase::NomDonneeParametres)) {}

void TNetDonneeParametresBase::AjouterNetParametresBase(Possede<TNetParametresBase> parametres) {
  FDictionnaire.AjouterNetParametresBase(std::move(parametres));
}

void TNetDonneeParametresBase::ExecuterCommande(TCommandeModification* commande,
                                                IPtr<IResultat>& resultat) {
  resultat = nullptr;
  auto* ordre = dynamic_cast<TCommandeModificationParametreBase*>(commande);
  if (!ordre) throw EInvalidCast(STranstypageIncorrect);
  TNetParametresBase* bloc = FDictionnaire.GetParametre(ordre->GetNomParametres());
  if (bloc && bloc->GetParametres())
    bloc->GetParametres()->AppliquerParametre(ordre->GetIdentifiant(), ordre->GetValeurs());
}

}  // namespace ql
