// Scheduled tasks: work that runs at a start date and then at a fixed period, either on a timer
// of the task's own or at idle time through the service of scheduled tasks.
#pragma once

#include <memory>

#include "foundation/values/Duree.h"
#include "foundation/core/I_Erreur.h"
#include "foundation/core/MulticastEvents.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class Exception;
class TMinuterie;

struct ITachePlanifiee : virtual IInterface {
  QL_INTERFACE(ITachePlanifiee, "{5444C438-8C7D-4D92-BD9C-CA9C68FB4D0E}")
  // Runs the task when it is active and due, then moves its next due time on.
  virtual void ExecuterSiNecessaire(IPtr<IErreur>& AErreur) = 0;
  virtual TDateTime GetDateDebut() = 0;
  // Sets both the start and the next due time.
  virtual void SetDateDebut(TDateTime AValeur) = 0;
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AValeur) = 0;
  virtual bool GetExecutionImmediate() = 0;
  virtual void SetExecutionImmediate(bool AValeur) = 0;
  virtual bool GetUneSeuleFois() = 0;
  virtual void SetUneSeuleFois(bool AValeur) = 0;
  virtual TypeDuree GetPeriode() = 0;
  virtual void SetPeriode(const TypeDuree& AValeur) = 0;
  // The task's work.
  virtual void Executer(IPtr<IErreur>& AErreur) = 0;
};

// Fired after a timer tick whose run returned an error.
using TErreurTachePlanifiee = Delegate<void(ITachePlanifiee*, IErreur*)>;

class TCustomTachePlanifiee : public TObjetInterfacable, public virtual ITachePlanifiee {
  QL_CLASS(TCustomTachePlanifiee, TObjetInterfacable)

 public:
  // Inactive, no start. Without an events manager the task makes its own. A task managed by
  // the service joins the service of scheduled tasks; any other gets its own timer, disabled.
  TCustomTachePlanifiee(TMulticastEventsManager* AEvenements, bool AGereParService,
                        bool ALiberationAutomatique = true);
  // Stops the timers and leaves the service.
  ~TCustomTachePlanifiee() override;

  void ExecuterSiNecessaire(IPtr<IErreur>& AErreur) override;
  TDateTime GetDateDebut() override { return FDateDebut; }
  // An active task with its own timer is rescheduled on the new start.
  void SetDateDebut(TDateTime AValeur) override;
  bool GetActif() override { return FActif; }
  // On true the timer is rescheduled; on false a task's own timer stops.
  void SetActif(bool AValeur) override;
  bool GetExecutionImmediate() override { return FExecutionImmediate; }
  // On true: active, once, starting now.
  void SetExecutionImmediate(bool AValeur) override;
  bool GetUneSeuleFois() override { return FUneSeuleFois; }
  // On true: no period, active.
  void SetUneSeuleFois(bool AValeur) override;
  TypeDuree GetPeriode() override { return FPeriode; }
  void SetPeriode(const TypeDuree& AValeur) override { FPeriode = AValeur; }
  void Executer(IPtr<IErreur>& AErreur) override = 0;

  // The next run of a task with its own running timer: the later of the start and the next
  // due time, moved on by whole periods to the first occurrence after now when asked. False
  // (and 0) otherwise.
  bool GetProchaineExecution(bool AAvecRepetition, TDateTime& ADate);

  TDateTime GetDateProchaine() const { return FDateProchaine; }
  bool GereParService() const { return FGereParService; }
  TMulticastEventsManager& Evenements() { return *FEvenements; }
  TMulticastEvent<TErreurTachePlanifiee>& EvenementErreur() {
    return FEvenements->Event<TErreurTachePlanifiee>();
  }

 protected:
  // An exception of the task's work; nothing here.
  virtual void SurErreur(Exception& AException) {}
  // Restarts the own timer so that it ticks slightly after the next occurrence.
  void ReprogrammerMinuterie();
  // A positive period repeats the task; zero, negative or empty runs it once.
  bool AvecRepetition() const { return FPeriode.Valeur() > 0.0; }

 private:
  void SurMinuterie();
  void Desactiver();

  // Set when the task made its own manager.
  std::unique_ptr<TMulticastEventsManager> FEvenementsPossedes;
  TMulticastEventsManager* FEvenements;
  TDateTime FDateDebut;
  TDateTime FDateProchaine;
  bool FActif = false;
  bool FExecutionImmediate = false;
  bool FUneSeuleFois = false;
  TypeDuree FPeriode = DureeZero;
  std::unique_ptr<TMinuterie> FMinuterie;
  const bool FGereParService;
};

namespace TachePlanifiee {
// Within this many days of its due time a task is not yet due.
inline constexpr Double ToleranceEcheance = 0.000001;
// The interval that makes a timer tick after a delay of `ADelaiJours`: the delay in whole
// milliseconds plus a margin of 5 ms per 100 ms, at most 60,000 ms, kept within a timer's range
// (1 ms at least).
Cardinal IntervalleMinuterie(Double ADelaiJours);
}  // namespace TachePlanifiee

}  // namespace ql
