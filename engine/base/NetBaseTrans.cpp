#include "engine/base/NetBaseTrans.h"

#include "engine/journal/CommandeModification.h"
#include "engine/base/NetFichier.h"
#include "foundation/core/ListeObjet.h"
#include "foundation/values/NetException.h"
#include "foundation/values/Resultat.h"

namespace ql {

void TNetBaseTrans::DebuterTransaction() {
  ++FProfondeurTransaction;
  ChoisirProxies();
}

void TNetBaseTrans::TerminerTransaction() {
  if (FProfondeurTransaction > 0) --FProfondeurTransaction;
  ChoisirProxies();
}

void TNetBaseTrans::FichierDetruit(INetFichier* fichier) {
  if (FFichierCommandes && fichier == static_cast<INetFichier*>(FFichierCommandes))
    FFichierCommandes = nullptr;
}

bool TNetBaseTrans::EnregistreModifications() {
  if (ExecutionLocale()) return false;
  const Cardinal options = GetOptions();
  if (options & (EtatsNetBase::Lecture | EtatsNetBase::SansEnregistrementCommandes)) return false;
  return (options & EtatsNetBase::Chargee) != 0;
}

void TNetBaseTrans::AjouterCommande(TCommandeModification* commande) {
  Possede<TCommandeModification> possedee(commande);
  if (!commande || !GetCommandesImmediates() || !FFichierCommandes) return;
  TypeListeObjet commandes;
  commandes.Ajouter(commande);
  IPtr<IErreur> erreur;
  FFichierCommandes->EcrireCommandes(commandes, erreur);
  if (erreur) {
    EExceptionArretServeurNecessaire e;
    e.AjouterResultatParent(erreur.get());
    throw e;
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
