// The service of the school year: its dates, weeks and frequencies, the notation dates and the
// ends of the official periods, and the moves of the whole year with what follows them.
#pragma once

#include "foundation/core/I_Resultat.h"
#include "foundation/values/Domaine.h"
#include "tables/types/Type_FrequencePlace.h"
#include "tables/types/Type_PeriodeNotationOfficielle.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresAnnee : virtual IInterface {
  QL_INTERFACE(IServiceParametresAnnee, "{460FA07D-A477-4DE2-82CE-FE09F1DA631C}")
  // A new last date realigns the notation end and the official periods on it.
  virtual void ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere, bool AForcer) = 0;
  virtual void ModifierNombreSemaines(Cardinal AValeur) = 0;
  // The courses are not touched, whatever the flag.
  virtual void ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                          bool AvecActualisationDomainesCours) = 0;
  virtual void ModifierCouleursFrequences(Cardinal ANumerateur, Cardinal ANumeroFreq, Integer AValeur) = 0;
  virtual void ModifierFrequencesActives(Cardinal ANumerateur, bool AValeur) = 0;
  // Carried to the class periods that closed on the old end.
  virtual void ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriodeNotationOfficielle,
                                                        TDateTime ADate) = 0;
  // The notation start never comes after its end: a start after the end, or an end before the
  // start, exchanges them.
  virtual void ModifierDateNotationDebut(TDateTime ADateNotationDebut) = 0;
  virtual void ModifierDateNotationFin(TDateTime ADateNotationFin) = 0;
  virtual void ModifierAnneeScolaire(const String& AAnneeScolaire) = 0;
  // The year moved to a new first date with every consequence; nil.
  virtual IPtr<IResultat> AffecterPremiereDate(TDateTime APremiereDate, bool AffecterDerniereDate,
                                               bool AForcerAnneeScolaire, bool APourConstructionBaseExemple,
                                               bool AForcer) = 0;
  // The year moved to a new last date with every consequence; nil.
  virtual IPtr<IResultat> AffecterDerniereDate(TDateTime ADerniereDate) = 0;
};

const TDescriptionInterface& DescriptionInterface(const IServiceParametresAnnee*);
// The service registered in the registry (see GetService).
IPtr<IServiceParametresAnnee> GetServiceParametresAnnee(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
