// Places: every stored moment of the school year is one slot of the weekly grid, numbered in the
// year (from the first day of week 1), in the week (grid day index * P + slot) and in the worked
// week (worked-day rank * P + slot). This query turns those numbers into dates, times, weeks and
// weekdays and tells which places fall on worked days, closed half-days or public holidays. It
// keeps nothing of its own: every answer reads the current grid, year and holidays.
#pragma once

#include "engine/tables/BaseXi.h"
#include "foundation/containers/Type_DemiJournee.h"
#include "foundation/values/Domaine.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class TXiJourFerie;
class TParametresGrille;
class TParametresAnnee;
class TParametresLibelle;

class TRequetesPlaces : public TRequetesXi {
  QL_CLASS(TRequetesPlaces, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesPlaces(TXiJourFerie* AJoursFeries, TParametresGrille* AParametresGrille,
                  TParametresAnnee* AParametresAnnee, TParametresLibelle* AParametresLibelle);

  // --- Year places ---
  TDateTime GetDateDePlace(Cardinal APlace) const;
  // 0 for a date before the first day of week 1 (places begin there).
  Cardinal GetPremierePlaceDuJour(TDateTime ADate) const;
  // The slot of a time of day; before the first place 0, after the last P - 1; -1 when the hour
  // labels leave the time in no place.
  Integer GetPlaceDeHeure(TDateTime AHeure) const;
  // A time in no place counts as the day's first place (never a place of the day before); a date
  // before the first day of week 1 gives place 0.
  Cardinal GetPlaceDeDateHeure(TDateTime ADateHeure) const;
  // The date plus the time of the place's start label, or of its end when AFin.
  TDateTime GetDateHeureDePlace(Cardinal APlace, bool AFin) const;
  void GetSemaineDePlace(Cardinal APlace, Cardinal& ASemaine, Cardinal& APlaceSemaine) const;
  Cardinal GetPlaceDansSemaine(Cardinal APlaceOuvree, Cardinal ASemaine) const;
  // False (and the place N * P) when the day is not worked in the grid.
  bool GetPlaceEtSemaine(Cardinal APlace, Cardinal& APlaceOuvree, Cardinal& ASemaine) const;

  // --- Week and worked-week places ---
  // N * P and false for a place of a day that is not worked.
  Cardinal PlaceSemaineEnPlaceOuvree(Cardinal APlaceSemaine, bool& AOuvree) const;
  Cardinal PlaceOuvreeEnPlaceSemaine(Cardinal APlaceOuvree) const;
  TDateTime GetDateDePlaceOuvree(Cardinal APlaceOuvree, Cardinal ASemaine) const;

  // --- Days ---
  Integer GetJourDeDate(TDateTime ADate) const;
  Integer GetJourDePlace(Cardinal APlace) const;
  // N (the number of worked days) when the rank has no worked day.
  Integer GetJourDeJourOuvre(Cardinal APlaceOuvree) const;

  // --- Half-days ---
  bool EstApresMidi(Cardinal APlace) const;
  Cardinal GetPremierePlaceDeDemiJournee(Cardinal APlace) const;
  Cardinal GetDernierePlaceDeDemiJournee(Cardinal APlace) const;
  // Day start + (slot + shift), kept between day start - margin and day start + P; never below
  // place 0.
  Cardinal DecalerPlaceDansJour(Cardinal APlace, Integer ADecalage, Byte AMarge) const;

  // --- Worked days and closed half-days ---
  bool EstJourOuvre(bool AAvecFeries, TDateTime ADate) const;
  bool EstJourOuvreDePlace(Cardinal APlace) const;
  bool EstDemiJourneeFermee(Cardinal APlace) const;
  bool EstDemiJourneeFermeeDePlaceOuvree(Cardinal APlaceOuvree) const;
  bool EstPlaceOuvree(Cardinal APlace) const;
  bool EstDansDemiJourneeFermee(Cardinal APlace) const;
  bool EstDemiJourneeOuvree(TypeDemiJournee ADemiJournee, bool AAvecFeries, TDateTime ADate) const;
  // The place itself on a worked day, else the first place of the next worked day (or a place
  // at or past the year's last one).
  Cardinal GetPlaceOuvreeAPartirDe(Cardinal APlace) const;
  // The place itself on a worked day, else the last place of the previous worked day (or a
  // place before the year's first day ends); 0 for place 0.
  Cardinal GetPlaceOuvreeJusquA(Cardinal APlace) const;
  // The weeks of the domain in which the worked-week place falls on a public holiday.
  TypeDomaine GetDomaineFerie(Cardinal APlaceOuvree, const TypeDomaine& ADomaine) const;

  // The grid's figures: places per day, first afternoon place, worked days.
  Cardinal NombrePlacesParJour() const;
  Cardinal PlaceDemiJourneeAbsence() const;
  Cardinal NombreJoursOuvres() const;

 private:
  TXiJourFerie* FJoursFeries;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TParametresLibelle* FParametresLibelle;

  // Whole days from the first day of week 1 (negative before it).
  Integer JoursDepuisD0(TDateTime ADate) const;
  // Rank among the worked days of the grid days before ADay.
  Integer RangJourOuvre(Integer AJour) const;
  bool EstFerie(TDateTime ADate) const;
  // "8h30" as a time of day; 00:00 for a text that is no hour.
  static TDateTime HeureDeLibelle(const String& ALibelle);
};

}  // namespace ql
