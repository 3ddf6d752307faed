// The transactional base: keeps the depth of the base's open transactions, which decides the
// service proxies the tables use, and the data file that receives the committed orders.
//
// The transaction objects that collect orders until their outermost commit belong to the
// parameter layer; until it is installed, an order taken here is committed at once: appended to
// the order file when immediate orders are on, so that a change recorded in memory is never
// missing from the journal.
#pragma once

#include "engine/base/NetBase.h"

namespace ql {

class TCommandeModification;

// What a table file asks of its base to record one modification as an order: whether the base
// records modifications at this moment (never while it reads or while orders are switched off,
// nor before it is loaded), and taking one order.
struct IEnregistrementCommandes : virtual IInterface {
  QL_INTERFACE(IEnregistrementCommandes, "{0B7E3C52-A4D1-4F86-9E27-5C18D6A3F940}")
  virtual bool EnregistreModifications() = 0;
  // Takes ownership of the order.
  virtual void AjouterCommande(TCommandeModification* commande) = 0;
};

class TNetBaseTrans : public TNetBase, public virtual IEnregistrementCommandes {
  QL_CLASS(TNetBaseTrans, TNetBase)

 public:
  using TNetBase::TNetBase;

  // One level more; the tables then use the local proxies.
  virtual void DebuterTransaction();
  // One level less (never below 0).
  virtual void TerminerTransaction();
  bool TransactionEnCours() override { return FProfondeurTransaction > 0; }

  // The file that receives the committed orders (not owned); forgotten when it is destroyed.
  TNetFichier* GetFichierCommandes() const { return FFichierCommandes; }
  void SetFichierCommandes(TNetFichier* fichier) { FFichierCommandes = fichier; }
  void FichierDetruit(INetFichier* fichier) override;

  // False for a base that runs its orders locally, while reading or while orders are switched
  // off; otherwise whether the base is loaded.
  bool EnregistreModifications() override;
  // Committed at once: appended to the order file when immediate orders are on, else dropped.
  // A failed append raises EExceptionArretServeurNecessaire: the memory then holds a change
  // that the file does not.
  void AjouterCommande(TCommandeModification* commande) override;

 protected:
  TNetBase* CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                          TClasseNetFichier classeFichier,
                          TMulticastEventsManager* evenementsProgramme,
                          IPersonnalisationNetBase* instanciateur, TClasseFormatter classeFormatter,
                          Cardinal options, TBaseXi* tables) override;

 private:
  TNetFichier* FFichierCommandes = nullptr;
};

}  // namespace ql
