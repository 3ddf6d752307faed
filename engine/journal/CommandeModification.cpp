#include "engine/journal/CommandeModification.h"

#include <map>
#include <mutex>

#include "engine/journal/ContexteSerialisation.h"
#include "engine/journal/Interlocuteur.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace CommandeModification {

namespace {
std::map<TClass, OperationMetaInfoAlias>& Operations() {
  static std::map<TClass, OperationMetaInfoAlias> operations;
  return operations;
}
std::mutex& Verrou() {
  static std::mutex verrou;
  return verrou;
}
}  // namespace

bool DeclarerMetaInfoAlias(TClass classe, OperationMetaInfoAlias operation) {
  const std::lock_guard<std::mutex> garde(Verrou());
  Operations().emplace(classe, operation);
  return true;
}

IPtr<IMetaInfo> MetaInfoAlias(TClass classe) {
  OperationMetaInfoAlias operation = nullptr;
  {
    const std::lock_guard<std::mutex> garde(Verrou());
    for (TClass c = classe; c && !operation; c = c->Parent) {
      const auto it = Operations().find(c);
      if (it != Operations().end()) operation = it->second;
    }
  }
  if (!operation) throw Exception(SErreurAbstraite);
  return operation();
}

void LierAlias(IMetaInfo* metaInfoCommande, IMetaInfo* metaInfoAlias) {
  if (!metaInfoCommande || !metaInfoAlias) return;
  // The set of links frees itself with its last link; the delegates hold the links.
  auto* referencement = Construire<TReferencementMutuelDInterfaces>();
  const IPtr<ILienInterfaces> lienAvecAlias = referencement->Lien(IAvecAliasCommande::IID);
  lienAvecAlias->SetInterface(metaInfoCommande);
  const IPtr<ILienInterfaces> lienAlias = referencement->Lien(IAliasCommande::IID);
  lienAlias->SetInterface(metaInfoAlias);
  const IPtr<IAvecConteneur> delegueCommande(
      Construire<TDelegueAvecAliasCommande>(lienAlias.get()));
  metaInfoCommande->Etendre(IAvecAliasCommande::IID, delegueCommande.get());
  const IPtr<IAvecConteneur> delegueAlias(Construire<TDelegueAliasCommande>(lienAvecAlias.get()));
  metaInfoAlias->Etendre(IAliasCommande::IID, delegueAlias.get());
}

}  // namespace CommandeModification

namespace {

IPtr<IInterlocuteur> InterlocuteurLocal() {
  IPtr<IInterlocuteur> interlocuteur;
  if (const IPtr<IGestionnaireInterlocuteurs> gestionnaire =
          Interlocuteur::GetGestionnaireInterlocuteurs())
    gestionnaire->Trouver(1, interlocuteur);
  return interlocuteur;
}

IPtr<IMetaInfo> CommeMetaInfo(const IPtr<ILienInterfaces>& lien) {
  return lien ? QueryAs<IMetaInfo>(lien->GetInterface()) : nullptr;
}

}  // namespace

// ---- TCommandeModification ----

TCommandeModification::TCommandeModification(bool liberationAutomatique)
    : TNotificationReseau(liberationAutomatique) {}

TCommandeModification::TCommandeModification(TCustomNetDonnee* donnee)
    : TNotificationReseau(InterlocuteurLocal().get()), FNetDonnee(donnee) {}

void TCommandeModification::Executer(IPtr<IResultat>& resultat) {
  if (!FNetDonnee)
    throw EInvalidOperation(u"Commande de modification sans donnée : " + ClassName());
  FNetDonnee->ExecuterCommande(this, resultat);
}

void TCommandeModification::EcrireRequete(IFormatter* formateur,
                                          TClasseFormatSerialisation format) {
  TNotificationReseau::EcrireRequete(formateur, format);
  EcrireNomNetDonnee(formateur);
}

void TCommandeModification::LireRequete(IFormatter* formateur, TClasseFormatSerialisation format) {
  TNotificationReseau::LireRequete(formateur, format);
  LireNomNetDonnee(formateur);
}

void TCommandeModification::EcrireDansFichier(IFormatter* formateur, TClasseFormatSerialisation) {
  EcrireNomNetDonnee(formateur);
}

void TCommandeModification::LireDepuisFichier(IFormatter* formateur, TClasseFormatSerialisation) {
  LireNomNetDonnee(formateur);
}

void TCommandeModification::LireDepuisFichierPlusFormat(IFormatter* formateur,
                                                        TClasseFormatSerialisation) {
  String ignore;
  formateur->LireString(ignore);
  ByteBool drapeau = false;
  formateur->LireBoolean(drapeau);
  LireNomNetDonnee(formateur);
}

void TCommandeModification::LireDepuisFichierAvantArticleNetXiSerialise(
    IFormatter* formateur, TClasseFormatSerialisation) {
  ByteBool drapeau = false;
  formateur->LireBoolean(drapeau);
  LireNomNetDonnee(formateur);
}

void TCommandeModification::EcrireNomNetDonnee(IFormatter* formateur) {
  formateur->EcrireString(FNetDonnee ? FNetDonnee->GetNom() : String());
}

void TCommandeModification::LireNomNetDonnee(IFormatter* formateur) {
  String nom;
  formateur->LireString(nom);
  IPtr<IContexteSerialisation> contexte;
  if (!Supports<IContexteSerialisation>(formateur->GetContexte(), contexte))
    throw EIntfCastError(SInterfaceNonSupportee);
  TObject* objet = contexte->GetObjet(nom);
  if (!EstDeClasse<TCustomNetDonnee>(objet)) throw EInvalidCast(STranstypageIncorrect);
  FNetDonnee = static_cast<TCustomNetDonnee*>(objet);
}

void TCommandeModification::DeclarerMetaInfoClasse(TClasseObjetSerialisable classe,
                                                   IMetaInfoClasse* metaInfo) {
  if (!metaInfo) return;
  // Asked first: a class without alias fails before anything is declared, and keeps failing.
  const IPtr<IMetaInfo> alias =
      Supports<IAvecAliasCommande>(metaInfo) ? nullptr
                                             : CommandeModification::MetaInfoAlias(classe->Classe);
  TNotificationReseau::DeclarerMetaInfoClasse(classe, metaInfo);
  if (Supports<IAvecAliasCommande>(metaInfo)) return;
  CommandeModification::LierAlias(metaInfo, alias.get());
}

// ---- delegates ----

TDelegueAvecAliasCommande::TDelegueAvecAliasCommande(ILienInterfaces* lien)
    : TObjetInterfacable(true), FLien(lien) {}

TDelegueAvecAliasCommande::~TDelegueAvecAliasCommande() {
  if (FLien) FLien->SetInterfaceLiee(IAvecAliasCommande::IID, nullptr);
}

IPtr<IMetaInfo> TDelegueAvecAliasCommande::GetMetaInfoAlias() { return CommeMetaInfo(FLien); }

TDelegueAliasCommande::TDelegueAliasCommande(ILienInterfaces* lien)
    : TObjetInterfacable(true), FLien(lien) {}

TDelegueAliasCommande::~TDelegueAliasCommande() {
  if (FLien) FLien->SetInterfaceLiee(IAliasCommande::IID, nullptr);
}

IPtr<IMetaInfo> TDelegueAliasCommande::GetMetaInfoCommande() { return CommeMetaInfo(FLien); }

}  // namespace ql
