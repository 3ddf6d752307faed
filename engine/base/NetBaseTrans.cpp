#include "engine/base/NetBaseTrans.h"

#include "engine/base/CommandeModificationParametreBase.h"
#include "engine/base/NetFichier.h"
#include "engine/base/NetParametresBase.h"
#include "engine/journal/CommandeModification.h"
#include "engine/journal/NetNotifiantReseau.h"
#include "engine/tables/BaseXi.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/I_ModeCommit.h"
#include "foundation/core/ListeObjet.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/NetException.h"
#include "foundation/values/Resultat.h"

namespace ql {

namespace NetBaseTrans {
namespace {
TFabriqueTransaction& Fabrique() {
  static TFabriqueTransaction fabrique = nullptr;
  return fabrique;
}
[[noreturn]] void ArretServeur(StringView texte) {
  LeverAvecMessage<EExceptionArretServeurNecessaire>(String(texte));
}
}  // namespace
void DefinirFabriqueTransaction(TFabriqueTransaction fabrique) { Fabrique() = fabrique; }
TFabriqueTransaction FabriqueTransaction() { return Fabrique(); }
}  // namespace NetBaseTrans

void TNetBaseTrans::AfterConstruction() {
  TNetBase::AfterConstruction();
  // The constructor's own choice of tables ran before this class's step existed.
  if (GetBaseXi() && !FTablesGerees) SetBaseXi(GetBaseXi());
}

void TNetBaseTrans::BeforeDestruction() {
  try {
    AnnulerTransactionsOuvertes();
  } catch (...) {
  }
  FTransactionCourante = nullptr;
  if (FTablesGerees) TSetupBaseXi::SetGestionnaireTransactions(*FTablesGerees, nullptr);
  FTablesGerees = nullptr;
  TNetBase::BeforeDestruction();
}

void TNetBaseTrans::DebuterTransaction() {
  ++FProfondeurTransaction;
  ChoisirProxies();
}

void TNetBaseTrans::TerminerTransaction() {
  if (FProfondeurTransaction > 0) --FProfondeurTransaction;
  ChoisirProxies();
}

bool TNetBaseTrans::TransactionEnCours() {
  return FTransactionCourante != nullptr || FProfondeurTransaction > 0;
}

void TNetBaseTrans::TerminerTraitement() {
  AnnulerTransactionsOuvertes();
  TNetBase::TerminerTraitement();
}

void TNetBaseTrans::FermerBase() {
  AnnulerTransactionsOuvertes();
  TNetBase::FermerBase();
}

void TNetBaseTrans::AnnulerTransactionsOuvertes() {
  // Each rollback makes the parent current; a transaction that fails to end itself is dropped,
  // so the loop always ends.
  while (FTransactionCourante) {
    const IPtr<ITransactionBase> transaction = FTransactionCourante;
    try {
      transaction->Annuler();
    } catch (...) {
      if (FTransactionCourante == transaction) FTransactionCourante = transaction->GetTransactionParente();
      throw;
    }
    if (FTransactionCourante == transaction) FTransactionCourante = transaction->GetTransactionParente();
  }
}

void TNetBaseTrans::SetBaseXi(TBaseXi* tables) {
  const bool copie = (GetOptions() & EtatsNetBase::Copie) != 0;
  if (!copie && FTablesGerees && FTablesGerees != tables) {
    TSetupBaseXi::SetGestionnaireTransactions(*FTablesGerees, nullptr);
    FTablesGerees = nullptr;
  }
  TNetBase::SetBaseXi(tables);
  if (!copie && tables && FTablesGerees != tables) {
    TSetupBaseXi::SetGestionnaireTransactions(*tables, this);
    FTablesGerees = tables;
  }
}

void TNetBaseTrans::FichierDetruit(INetFichier* fichier) {
  if (FFichierCommandes && fichier == static_cast<INetFichier*>(FFichierCommandes))
    FFichierCommandes = nullptr;
}

IPtr<ITransactionBase> TNetBaseTrans::OuvrirTransaction(bool locale) {
  const auto fabrique = NetBaseTrans::FabriqueTransaction();
  if (!fabrique) throw Exception(String(NetBaseTrans::RS_AucuneFabriqueTransactions));
  return fabrique(*this, locale);
}

void TNetBaseTrans::SetTransactionCourante(ITransactionBase* transaction) {
  FTransactionCourante = IPtr<ITransactionBase>(transaction);
}

bool TNetBaseTrans::ExecutionLocale() {
  return GetNumeroBase() != 0 || (FTransactionCourante && FTransactionCourante->EstLocale());
}

bool TNetBaseTrans::DoitEnregistrerCommandes() {
  if (ExecutionLocale()) return false;
  if (const auto mode = TSingletonDictionnaireExtensions::Extension<IModeCommit>())
    if (mode->ModeCommit()) return false;
  const Cardinal options = GetOptions();
  if (options & (EtatsNetBase::Lecture | EtatsNetBase::SansEnregistrementCommandes)) return false;
  return (options & EtatsNetBase::Chargee) != 0;
}

void TNetBaseTrans::AjouterCommande(TCommandeModification* commande) {
  AjouterCommande(Possede<TCommandeModification>(commande), false);
}

void TNetBaseTrans::AjouterCommande(Possede<TCommandeModification> commande, bool forcer) {
  if (!commande) return;
  TableauCommandesModification commandes;
  commandes.push_back(std::move(commande));
  IPtr<ITransactionNetBase> transaction;
  if (FTransactionCourante && Supports<ITransactionNetBase>(FTransactionCourante.get(), transaction))
    transaction->AjouterCommandes(commandes);
  else
    CommitCommandes(commandes, true, forcer);
}

void TNetBaseTrans::ModificationParametre(const String& nomParametres, Integer identifiant,
                                          const TableauParametres& valeurs, bool forcer) {
  if (!GetSuiviModifications()) return;
  if (!DoitEnregistrerCommandes()) return;
  if (!GetCommandesImmediates() && !forcer) return;
  TCustomNetDonnee* donnee = GetDonnee(String(NetParametresBase::NomDonneeParametres));
  AjouterCommande(Possede<TCommandeModification>(Construire<TCommandeModificationParametreBase>(
                      donnee, nomParametres, identifiant, valeurs)),
                  forcer);
}

void TNetBaseTrans::EcrireCommandes(const TableauCommandesModification& commandes) {
  // Without an order file (none opened yet, or it was removed) there is nowhere to append.
  if (!FFichierCommandes) return;
  TypeListeObjet liste;
  for (const auto& commande : commandes) liste.Ajouter(commande.get());
  IPtr<IErreur> erreur;
  FFichierCommandes->EcrireCommandes(liste, erreur);
  // An error answered rather than raised (no writing class) is not one of the file's.
  if (erreur) throw Exception(erreur->GetMessage());
}

void TNetBaseTrans::CommitCommandes(TableauCommandesModification& commandes, bool reconnecter,
                                    bool forcer) {
  // Whatever happens the list is left empty: what is not handed on is freed with it.
  TableauCommandesModification locales;
  locales.swap(commandes);
  if (locales.empty()) return;
  const bool direct = GetCommandesImmediates();
  const bool forcee = forcer && !direct;
  if (!direct && !forcee) return;
  try {
    EcrireCommandes(locales);
  } catch (EExceptionEcritureCommande&) {
    NetBaseTrans::ArretServeur(NetBaseTrans::RS_EcritureCommande);
  } catch (EExceptionEcritureFichier& e) {
    const String texte = e.Message().empty() ? String(NetBaseTrans::RS_EcritureArticleCS) : e.Message();
    NetBase::Journaliser(u"Base", u"Anomalie", 1,
                         {String(NetBaseTrans::RS_EcritureArticleCS), texte});
    if (!reconnecter) throw;
    try {
      if (FFichierCommandes) FFichierCommandes->ReOuvrir(true);
      CommitCommandes(locales, false, false);
    } catch (...) {
      NetBaseTrans::ArretServeur(NetBaseTrans::RS_ReconnexionEchec);
    }
    return;
  } catch (EExceptionArretServeurNecessaire&) {
    throw;
  } catch (...) {
    NetBaseTrans::ArretServeur(NetBaseTrans::RS_ExceptionInattendue);
  }
  if (forcee) return;
  if (TNetNotifiantReseau* notifiant = GetNotifiantReseau()) {
    std::vector<Possede<TCommandeReseau>> envoi;
    envoi.reserve(locales.size());
    for (auto& commande : locales) envoi.emplace_back(commande.release());
    notifiant->AjouterCommandesModif(std::move(envoi));
  }
}

TNetBase* TNetBaseTrans::CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                                       TClasseNetFichier classeFichier,
                                       TMulticastEventsManager* evenementsProgramme,
                                       IPersonnalisationNetBase* instanciateur,
                                       TClasseFormatter classeFormatter, Cardinal options,
                                       TBaseXi* tables) {
  return Construire<TNetBaseTrans>(numeroBase, classeSession, classeFichier, evenementsProgramme,
                                   instanciateur, classeFormatter, options, tables);
}

}  // namespace ql
