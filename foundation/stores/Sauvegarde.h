// The save task: a scheduled task that asks a list of objects to save themselves, and tries
// again every 10 seconds while saving is not possible.
#pragma once

#include <vector>

#include "foundation/stores/TachePlanifiee.h"

namespace ql {

struct ISauvegardable : virtual IInterface {
  QL_INTERFACE(ISauvegardable, "{44228FAD-A59E-4580-BA0D-1DF3EE06B43B}")
  // Told the message of an exception its save raised.
  virtual void SignalerErreur(const String& AMessage) = 0;
  virtual void Sauvegarder(IPtr<IErreur>& AErreur) = 0;
};

struct ITachePlanifieeSauvegarde : virtual ITachePlanifiee {
  QL_INTERFACE(ITachePlanifieeSauvegarde, "{A8ED3F21-46EE-42BB-ADD2-242C1FE13876}")
  virtual bool ASauvegarder() = 0;
};

class TTacheSauvegarde : public TCustomTachePlanifiee, public virtual ITachePlanifieeSauvegarde {
  QL_CLASS(TTacheSauvegarde, TCustomTachePlanifiee)

 public:
  // An empty list; a task with its own timers also gets its retry timer, disabled.
  TTacheSauvegarde(TMulticastEventsManager* AEvenements, bool AGereParService,
                   bool ALiberationAutomatique = true);
  ~TTacheSauvegarde() override;

  // Adds the object unless it is in the list already; true when added.
  bool Ajouter(ISauvegardable* AObjet);

  // Clears the error and runs the save step.
  void Executer(IPtr<IErreur>& AErreur) override;
  // On false a task with its own timers also stops retrying.
  void SetActif(bool AValeur) override;

  // The errors the objects returned in one run, under "Erreur de Sauvegarde"; nothing here.
  virtual void SurErreursSauvegarde(IErreur* AErreur) {}
  virtual bool PeutSauvegarder() { return true; }
  // Whether the list holds anything.
  bool ASauvegarder() override { return !FObjets.empty(); }
  // A task managed by the service checks whether it is due; any other saves at once when a
  // retry is pending.
  virtual void SauvegarderSiNecessaire();

  Integer NombreSauvegardes() const { return FNombreSauvegardes; }
  // Whether a save is waiting for the retry timer.
  bool ReessaiEnAttente() const;

 protected:
  // Saves every object when saving is possible; otherwise arms the retry timer.
  void EtapeSauvegarde();

 private:
  void SurMinuterieReessai();

  std::vector<IPtr<ISauvegardable>> FObjets;
  Integer FNombreSauvegardes = 0;
  std::unique_ptr<TMinuterie> FMinuterieReessai;
};

namespace Sauvegarde {
inline constexpr Cardinal IntervalleReessaiMs = 10000;
}  // namespace Sauvegarde

}  // namespace ql
