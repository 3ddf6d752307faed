// The service of the week time grid: values forwarded to the grid set, the free half-days kept
// aligned with the open days, the courses of a half-day that becomes free deleted, the year
// realigned when the first day of the week moves.
#pragma once

#include "database/services/ServiceKel_ParametresGrille.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceParametresGrille : public TServiceKelvra, public virtual IServiceParametresGrille {
  QL_CLASS(TServiceParametresGrille, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierJourOuvre(Cardinal AIndiceJour, bool AEstOuvre) override;
  void ModifierPlacesParSequence(Cardinal AValeur) override;
  void ModifierSequencesParJour(Cardinal AValeur) override;
  void ModifierDureeSequence(Double AValeur) override;
  void ModifierPremierJourSemaine(Cardinal AValeur, bool AAvecMiseAjourBase) override;
  void ModifierJoursConcernesDemiPension(Cardinal AJour, bool AValeur) override;
  void ModifierDemiPensionServiceRemplissage(Cardinal AService, const TypeRemplissage& AValeur) override;
  void ModifierDemiPensionServiceActif(Cardinal AService, bool AValeur) override;
  void MettreDemiPensionServicesInactifFrom(Cardinal AService) override;
  void ModifierDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur) override;
  void ModifierDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin) override;
  void ModifierDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) override;
  void ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) override;
  void ModifierJourneeContinue(bool AValeur) override;
  void ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) override;
  void ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, Byte AValeur) override;
  void ModifierJoursLibres(TypeDemiJournee ADemiJour, Cardinal AJour, bool AVAleur) override;
  void ModifierAvecHeuresPleinesApresMidi(bool AValeur) override;
  void ModifierGrilleImposeeparTym(bool AValeur) override;
  void ModifierPlaceDemiJourneeAbsence(Cardinal AValeur) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TParametresGrille& Grille() const;
  // Every course overlapping the half-day of that open-day rank, through the course service; a
  // course it refuses to delete stays.
  void SupprimerCoursDeLaDemiJournee(Cardinal ARang, TypeDemiJournee ADemiJour);
};

}  // namespace ql
