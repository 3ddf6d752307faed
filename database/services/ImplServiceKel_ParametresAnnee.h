// The service of the school year: dates, weeks, frequencies, notation dates and official
// periods, and the moves of the whole year, which shift or cut the dated data of the base
// (absences, lateness, punishments, courses, homework books, dispensations, periods, the pupils'
// class and group memberships) in one transaction.
#pragma once

#include <functional>
#include <vector>

#include "database/services/ServiceKel_ParametresAnnee.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TParametresAnnee;
class TXiRelationRessourceEleve;

namespace ImplServiceKel_ParametresAnnee {

// A write that failed and is tried again: what it writes, and how it is named when it never
// succeeds.
struct TEcritureEnAttente {
  std::function<void()> Ecrire;
  String Description;
};

// Tries the writes again, from the last towards the first, pass after pass, removing each one
// that succeeds; stops when none is left or when a whole pass wrote nothing (what is left can
// never be written). Answers what is left, in its order.
std::vector<TEcritureEnAttente> Rejouer(std::vector<TEcritureEnAttente> AEcritures);

// What the year moves read of the pupils' memberships, straight from the membership table.
// The pupil's class at that date; 0 when none.
Cardinal ClasseDeLEleveALaDate(TXiRelationRessourceEleve& ARelations, Cardinal AEleve, TDateTime ADate);
// The class whose membership starts last, whatever its dates; 0 when the pupil never had one.
Cardinal DerniereClasseDeLEleve(TXiRelationRessourceEleve& ARelations, Cardinal AEleve);
// The groups the pupil belongs to at some date of the period, in number order.
std::vector<Cardinal> GroupesDeLEleveSurPeriode(TXiRelationRessourceEleve& ARelations, Cardinal AEleve,
                                                TDateTime ADebut, TDateTime AFin);

// The text of the result that names the writes that could not be done.
inline constexpr StringView RS_EcrituresImpossibles_S =
    u"Les éléments suivants n'ont pas pu être adaptés à la nouvelle année : %s";

}  // namespace ImplServiceKel_ParametresAnnee

class TServiceParametresAnnee : public TServiceKelvra, public virtual IServiceParametresAnnee {
  QL_CLASS(TServiceParametresAnnee, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere, bool AForcer) override;
  void ModifierNombreSemaines(Cardinal AValeur) override;
  void ModifierDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                  bool AvecActualisationDomainesCours) override;
  void ModifierCouleursFrequences(Cardinal ANumerateur, Cardinal ANumeroFreq, Integer AValeur) override;
  void ModifierFrequencesActives(Cardinal ANumerateur, bool AValeur) override;
  void ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriodeNotationOfficielle,
                                                TDateTime ADate) override;
  void ModifierDateNotationDebut(TDateTime ADateNotationDebut) override;
  void ModifierDateNotationFin(TDateTime ADateNotationFin) override;
  void ModifierAnneeScolaire(const String& AAnneeScolaire) override;
  // The two moves run in one transaction: a failure of any cascade leaves the base as it was.
  // Nil, or an error result naming the absences and lateness that could not be moved (the rest
  // of the move is kept).
  IPtr<IResultat> AffecterPremiereDate(TDateTime APremiereDate, bool AffecterDerniereDate, bool AForcerAnneeScolaire,
                                       bool APourConstructionBaseExemple, bool AForcer) override;
  IPtr<IResultat> AffecterDerniereDate(TDateTime ADerniereDate) override;

 protected:
  void EnregistrerProxies() override;

 private:
  using TEcritures = std::vector<ImplServiceKel_ParametresAnnee::TEcritureEnAttente>;

  TParametresAnnee& Annee() const;
  // The official ends and the assessment periods follow a new last date.
  void RealignerPeriodes(TDateTime ADerniere);
  // The notation dates and official ends made again from the year's dates.
  void ReinitialiserPeriodes();
  // The places of the year: its first and last (week-aligned start from the set).
  Int64 PremierePlace() const;
  Int64 DernierePlace() const;
  // The dated data follows a move of the week-aligned start (OW the old one).
  void DecalerDonnees(TDateTime AAncienDebutGrille, TEcritures& AEchecs);
  // The dated data is cut at a new end (OE the old week-aligned end).
  void CouperDonnees(TDateTime AAncienneFinGrille, TEcritures& AEchecs);
  // An absence's new places written or the absence deleted; a failure waits to be tried again.
  void EcrireAbsence(Cardinal ANumero, Int64 ADebut, Int64 AFin, TEcritures& AEchecs);
  void AjusterDispenses();
  // The pupils' class and group memberships follow a new first date (OF, OL the old dates).
  void AjusterAppartenances(TDateTime AAnciennePremiere, TDateTime AAncienneDerniere);
  // Nil when everything was written; else the error result naming what was not.
  static IPtr<IResultat> ResultatEchecs(TEcritures AEchecs);
};

}  // namespace ql
