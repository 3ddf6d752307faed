// The service of the week time grid: besides storing values it keeps the free half-days aligned
// with the open days, deletes the courses of a half-day that becomes free and realigns the year
// when the first day of the week moves. Indexes out of range (a grid day above 6, a free
// half-day rank above 6, a half-board service above 3, a break other than 1 and 2) raise
// ERangeError "Valeur hors limites" and change nothing.
#pragma once

#include "foundation/containers/Type_DemiJournee.h"
#include "tables/parameters/ParametresKel_Grille.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresGrille : virtual IInterface {
  QL_INTERFACE(IServiceParametresGrille, "{ED765BCC-8A3D-48A7-AC51-601735673F8E}")
  virtual void ModifierJourOuvre(Cardinal AIndiceJour, bool AEstOuvre) = 0;
  virtual void ModifierPlacesParSequence(Cardinal AValeur) = 0;
  virtual void ModifierSequencesParJour(Cardinal AValeur) = 0;
  virtual void ModifierDureeSequence(Double AValeur) = 0;
  virtual void ModifierPremierJourSemaine(Cardinal AValeur, bool AAvecMiseAjourBase) = 0;
  virtual void ModifierJoursConcernesDemiPension(Cardinal AJour, bool AValeur) = 0;
  virtual void ModifierDemiPensionServiceRemplissage(Cardinal AService, const TypeRemplissage& AValeur) = 0;
  virtual void ModifierDemiPensionServiceActif(Cardinal AService, bool AValeur) = 0;
  virtual void MettreDemiPensionServicesInactifFrom(Cardinal AService) = 0;
  virtual void ModifierDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur) = 0;
  virtual void ModifierDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin) = 0;
  virtual void ModifierDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) = 0;
  virtual void ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) = 0;
  virtual void ModifierJourneeContinue(bool AValeur) = 0;
  virtual void ModifierInterClasseActive(TypeInterClasseDemiJournee AInterClasse, bool AValeur) = 0;
  virtual void ModifierInterClassePlace(TypeInterClasseDemiJournee AInterClasse, Byte AValeur) = 0;
  // A half-day that becomes free loses the courses it holds.
  virtual void ModifierJoursLibres(TypeDemiJournee ADemiJour, Cardinal AJour, bool AVAleur) = 0;
  virtual void ModifierAvecHeuresPleinesApresMidi(bool AValeur) = 0;
  virtual void ModifierGrilleImposeeparTym(bool AValeur) = 0;
  virtual void ModifierPlaceDemiJourneeAbsence(Cardinal AValeur) = 0;
};

const TDescriptionInterface& DescriptionInterface(const IServiceParametresGrille*);
// The service registered in the registry (see GetService).
IPtr<IServiceParametresGrille> GetServiceParametresGrille(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
