// The school year: its first and last days, the numbering of its weeks (week 1 begins on the
// grid's first week day on or before the first day), the boundary dates of the predefined grading
// periods, the weeks of each place frequency, the grading dates and the year's label.
#pragma once

#include <array>
#include <vector>

#include "foundation/values/Domaine.h"
#include "foundation/values/ParametresBase.h"
#include "tables/types/Type_FrequencePlace.h"
#include "tables/types/Type_PeriodeNotationOfficielle.h"

namespace ql {

class TParametresGrille;

class TParametresAnnee : public TParametresBase {
  QL_CLASS(TParametresAnnee, TParametresBase)

 public:
  // Only numerator 2 (the two-week alternation) and frequency numbers 1 to 4 are held.
  static constexpr Cardinal NumerateurFrequences = 2;
  static constexpr Cardinal NombreFrequences = 4;

  // The grid is not owned and must outlive the set.
  explicit TParametresAnnee(TParametresGrille* AParametresGrille);

  // Default dates (from the holidays file when it gives them), 36 weeks, the alternation's
  // colours, the period boundaries, the grading dates and the label. Records nothing.
  void InitialiserParDefaut() override;
  // Orders 1 to 5 and 9 to 12; a frequency, numerator, frequency number or period outside what
  // the set holds is refused with ERangeError before anything changes.
  void AppliquerParametre(Integer AIdentifiant, const TDictionnaireParametres& AParametres) override;

  // --- Stored and derived values ---
  TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  TypeDomaine DomainesFrequences(TypeFrequencePlace AFrequence) const;
  Integer CouleursFrequences(Cardinal ANumerateur, Cardinal AFrequence) const;
  bool FrequencesActives(Cardinal ANumerateur) const;
  TDateTime PremiereDate() const { return FPremiereDate; }
  TDateTime DerniereDate() const { return FDerniereDate; }
  Cardinal NombreSemaines() const { return FNombreSemaines; }
  TDateTime DateDebutPeriode(TypePeriodeNotationOfficielle APeriode) const;
  TDateTime DateNotationDebut() const { return FDateNotationDebut; }
  TDateTime DateNotationFin() const { return FDateNotationFin; }
  const String& AnneeScolaire() const { return FAnneeScolaire; }
  const TypeDomaine& DomaineAnnee() const { return FDomaineAnnee; }
  TDateTime PremiereDateGrille() const { return FPremiereDateGrille; }
  TDateTime DerniereDateGrille() const { return FDerniereDateGrille; }

  // --- Setters: nothing when unchanged, else announce, store, record the order ---
  void SetNombreSemaines(Cardinal AValeur);                                                      // 1
  // Compares weeks 1 to 52 only.
  void SetDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine);           // 2
  void SetCouleurFrequence(Cardinal ANumerateur, Cardinal AFrequence, Integer ACouleur);         // 3
  void SetFrequenceActive(Cardinal ANumerateur, bool AValeur);                                   // 4
  // Also when forced; recomputes the grid dates (which may move the last day) and publishes
  // "DATESANNEESCOLAIRE" when a date changed.
  void SetPremiereEtDerniereDate(TDateTime APremiereDate, TDateTime ADerniereDate, bool AForcer);  // 5
  void SetDateNotationDebut(TDateTime AValeur);                                                  // 9
  void SetDateNotationFin(TDateTime AValeur);                                                    // 10
  void SetAnneeScolaire(const String& AValeur);                                                  // 11
  void SetDatePeriode(TypePeriodeNotationOfficielle APeriode, TDateTime AValeur);                // 12

  // First and last days of the grid weeks and the weeks of the year (at most 52).
  void CalculerDatesGrille();
  // The predefined periods' boundaries from the first and last days (quarters and half).
  void InitialiserDatesPeriodes();

  // --- Readers (W: week of the school year) ---
  Integer AnneeDeDebut() const;
  // Today brought into the year.
  Integer SemaineCourante() const;
  // 0 and false before the first grid day; the last week and false after the last one.
  Integer NumeroSemaineDansAnnee(TDateTime ADate, bool& ADansAnnee) const;
  TDateTime DateDebutSemaine(Integer ASemaine) const;
  // The first and last shown days of the week (within the year); empty for week 0.
  String LibelleSemaine(Integer ASemaine, StringView ASeparateur) const;
  // The days the weeks cover, within the year; the last day twice for the empty domain.
  void DatesDuDomaine(const TypeDomaine& ADomaine, TDateTime& APremiereDate, TDateTime& ADerniereDate) const;
  TypeDomaine DomaineDepuisDates(TDateTime APremiereDate, TDateTime ADerniereDate) const;
  bool EstSemaineA(Integer ASemaine) const;
  // Today for 0; otherwise the date brought into the year.
  TDateTime DateDansAnnee(TDateTime ADate) const;
  bool EstDansAnnee(TDateTime ADate) const;
  TDateTime DebutSemaineCourante() const;
  TDateTime FinSemaineCourante() const;
  TDateTime DebutSemainePrecedente() const;
  TDateTime FinSemainePrecedente() const;
  TDateTime DebutMoisCourant() const;
  TDateTime FinMoisCourant() const;
  // "Septembre 2025", "Octobre 2025", ... one per month the year touches.
  std::vector<String> ListeMois() const;
  void RemplirListeMois(std::vector<String>& AListe) const;

 private:
  TParametresGrille* FParametresGrille;
  std::array<TypeDomaine, 3> FDomainesFrequences{};
  std::array<Integer, NombreFrequences> FCouleursFrequences{};
  bool FFrequencesActives = true;
  TDateTime FPremiereDate;
  TDateTime FDerniereDate;
  Cardinal FNombreSemaines = 0;
  std::array<TDateTime, 6> FDatesPeriodes{};
  TDateTime FDateNotationDebut;
  TDateTime FDateNotationFin;
  String FAnneeScolaire;
  TypeDomaine FDomaineAnnee;
  TDateTime FPremiereDateGrille;
  TDateTime FDerniereDateGrille;
};

}  // namespace ql
