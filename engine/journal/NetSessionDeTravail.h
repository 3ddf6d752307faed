// The work session of a base: opened at the first change, closed by its owner (after a complete
// write), and announced to listeners through the base's events manager.
#pragma once

#include "foundation/core/MulticastEvents.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

struct ISessionDeTravail : virtual IInterface {
  QL_INTERFACE(ISessionDeTravail, "{3285059E-3078-4863-B2CF-E71946C500FF}")
  virtual void Fermer() = 0;
  virtual void Ouvrir() = 0;
  virtual bool EstOuverte() = 0;
};

// Fired with the session each time it opens or closes.
using TSessionDeTravailChangeEvent = Delegate<void(ISessionDeTravail* session)>;

class TNetSessionDeTravail;
struct TInfoClasseSessionDeTravail;
// A class of work session with its constructor: the base creates its session from the class its
// product gives.
using TClasseSessionDeTravail = const TInfoClasseSessionDeTravail*;

// Owned by its base, which frees it; counted through the controller when one is given.
class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail {
  QL_CLASS(TNetSessionDeTravail, TObjetInterfacable)

 public:
  // The events manager (not owned) receives the change event; the session is aggregated into the
  // controller; the owner is not counted (it owns the session).
  TNetSessionDeTravail(TMulticastEventsManager* evenements, IInterface* controleur,
                       IInterface* proprietaire);

  // Nothing when already open or when PeutOuvrir refuses; otherwise opens and fires the event.
  void Ouvrir() override;
  // Nothing when closed; otherwise closes and fires the event.
  void Fermer() override;
  bool EstOuverte() override { return FOuverte; }
  // False here: a product's session decides when a change opens a session.
  virtual bool PeutOuvrir() { return false; }

  IInterface* GetProprietaire() const { return FProprietaire; }
  // The event of the manager, created there on first use; nil without manager.
  TMulticastEvent<TSessionDeTravailChangeEvent>* GetEvenementChangement() const;

 private:
  void Notifier();

  TMulticastEventsManager* FEvenements;
  bool FOuverte = false;
  IInterface* FProprietaire;
};

struct TInfoClasseSessionDeTravail {
  using Createur = TNetSessionDeTravail* (*)(TMulticastEventsManager* evenements,
                                             IInterface* controleur, IInterface* proprietaire);
  TClass Classe = nullptr;
  Createur FCreer = nullptr;

  TNetSessionDeTravail* Creer(TMulticastEventsManager* evenements, IInterface* controleur,
                              IInterface* proprietaire) const {
    return FCreer(evenements, controleur, proprietaire);
  }
};

// The class reference of session class T (which keeps the constructor above).
template <typename T>
TClasseSessionDeTravail ClasseSessionDeTravail() {
  static const TInfoClasseSessionDeTravail info{
      T::ClassInfo(),
      +[](TMulticastEventsManager* evenements, IInterface* controleur,
          IInterface* proprietaire) -> TNetSessionDeTravail* {
        return Construire<T>(evenements, controleur, proprietaire);
      }};
  return &info;
}

}  // namespace ql
