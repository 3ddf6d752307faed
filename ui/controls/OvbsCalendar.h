// The month calendar drawn by the program: a rounded header holding a month list and a year
// spinner, a grid of six weeks, forbidden days that cannot be chosen (before a minimum, after a
// maximum, on forbidden weekdays or on a set of dates) and rings around the chosen day and
// today. The rules that need no window (forbidden days, the months offered, the grid and its
// geometry, the rings) are plain functions, tested without a window.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundation/containers/Type_ArrayDemiJourOfTDateTime.h"
#include "ui/graphics/OvGraphicType.h"
#include "ui/controls/I_PersonnalisationCalendrier.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/vcl/ControlesPeints.h"

namespace ql {

class TOvPanelArrondi;
class TOvbsSkinComboBox;
class TOvbsSkinSpinEdit;

namespace OvbsCalendar {

inline constexpr Word AnneeMinimum = 1761;
inline constexpr Word AnneeMaximum = 9999;

// The weekday of a date (Sunday first).
TbsDaysOfWeek JourDeSemaine(TDateTime ADate);
// Whether the day is forbidden: before ADateMin or after ADateMax (each when not 0), on a
// forbidden weekday, or in the forbidden dates (nil: none). Whole days are compared.
bool EstDateInterdite(TDateTime ADate, TDateTime ADateMin, TDateTime ADateMax, TbsDaysOfWeeks AJours,
                      const TypeEnsembleDateTime* ADates);
// The date raised to ADateMin and lowered to ADateMax (each when not 0).
TDateTime BornerDate(TDateTime ADate, TDateTime ADateMin, TDateTime ADateMax);
// The months offered for a year, in order, the remaining slots 0.
std::array<Byte, 12> MoisProposes(Word AAnnee, TDateTime ADateMin, TDateTime ADateMax);
// Where the month falls in the offered list: its entry, the first when it precedes every
// offered month, the last when it follows them (-1 for an empty list).
Integer IndexMoisDansListe(const std::array<Byte, 12>& AMois, Word AMoisCourant);
// The date moved to another month or year, the day lowered to the month's last day when needed;
// the year must lie within AnneeMinimum .. AnneeMaximum (false otherwise, date unchanged).
TDateTime DateAvecMois(TDateTime ADate, Word AMois);
bool DateAvecAnnee(TDateTime ADate, Integer AAnnee, TDateTime& AResultat);
// The day of the grid's first cell: with c = (weekday of the 1st, Sunday = 1, - APremierJour
// + 7) mod 7, day 2 - c of the month, or day -5 when c is 0 (a Monday-first grid starts on a
// 1st that is a Monday, six days before a 1st that is a Sunday).
TDateTime PremiereCellule(Word AAnnee, Word AMois, TbsDaysOfWeek APremierJour);

// The grid's geometry in a client rectangle, below a header of AHauteurEntete pixels, for a
// text of AHauteurTexte pixels ("Wq").
struct TGeometrieGrille {
  Integer Gauche = 0;           // left of the first column
  Integer LargeurCellule = 0;
  Integer YJours = 0;           // top of the weekday names
  Integer YTrait = 0;           // the line under them
  Integer HauteurLigne = 0;
  Integer HautPremiereLigne = 0;  // top of the first row of days
};
TGeometrieGrille Geometrie(const TRect& AClient, Integer AHauteurEntete, Integer AHauteurTexte);
// The cell rectangle of column ACol and row ARow (0-based).
TRect RectCellule(const TGeometrieGrille& AGeo, Integer ACol, Integer ARow);
// The cell under a point (the clicks count the columns from one pixel further left): false
// outside every day cell.
bool CelluleEn(const TGeometrieGrille& AGeo, Integer X, Integer Y, Integer& ACol, Integer& ARow);

// How a day's number is drawn: forbidden days in the light colour, italic; the current date in
// white over the selection ring (bold with ABoldDays); the month's days in the dark colour and
// the neighbouring months' in the middle colour, italic.
struct TStyleJour {
  TColor Couleur = 0;
  bool Italique = false;
  bool Gras = false;
  bool AnneauSelection = false;
};
TStyleJour StyleJour(bool AInterdit, bool ACourant, bool ADuMois, bool ABoldDays, const TJeuxCouleurs& AJeu);
// The weekday names: forbidden weekdays in the lighter colour, the others black.
TColor CouleurNomJour(bool AInterdit, const TJeuxCouleurs& AJeu);

// The rectangles making a ring around a cell centre (relative to it).
std::vector<TRect> RectanglesAnneau(bool ASelection);
// The inside of the selection ring, flood-filled from (-11, +1) up to the ring, as one-pixel
// high runs (relative to the centre); empty when the fill would leak out of the ring's box.
std::vector<TRect> InterieurAnneauSelection();

}  // namespace OvbsCalendar

class TOvbsSkinMonthCalendar : public TCustomControl, public TLienSkinPack, public IGestionCalendrier {
  QL_CLASS(TOvbsSkinMonthCalendar, TCustomControl)

 public:
  explicit TOvbsSkinMonthCalendar(TComposant* AOwner);
  ~TOvbsSkinMonthCalendar() override;

  TDateTime Date() const { return FDate; }
  // The date brought within the bounds, then taken.
  virtual void SetDate(TDateTime ADate);
  bool TodayDefault = true;
  TbsDaysOfWeek FirstDayOfWeek = TbsDaysOfWeek::Mon;
  bool BoldDays = false;
  TColor Color = clBtnFace;
  std::function<void(TObject*)> OnNumberClick;
  // The date changed (by the program or the user).
  std::function<void(TObject*)> OnChange;

  TbsDaysOfWeeks JoursInterdits() const { return FJoursInterdits; }
  void SetJoursInterdits(TbsDaysOfWeeks AJours);
  TDateTime DateMin() const { return FDateMin; }
  TDateTime DateMax() const { return FDateMax; }
  bool EstDateInterdite(TDateTime ADate) const;
  const TypeEnsembleDateTime& DatesInterdites() const { return FDatesInterdites; }

  // IGestionCalendrier
  bool AjouterDateInterdite(TDateTime ADate) override;
  void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override;
  void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) override;
  void DefinirDatesInterdites(const std::vector<TDateTime>& ADates) override;
  void SetDateMin(TDateTime ADate) override;
  void SetDateMax(TDateTime ADate) override;
  void AjouterJourInterdit(TbsDaysOfWeek AJour) override;

  // Loading finished: with TodayDefault the date becomes today.
  void Loaded();
  // The header shows the date's year and month (the month list refilled when needed).
  void RafraichirEntete();
  const std::array<Byte, 12>& MoisDeLaListe() const { return FMois; }
  TOvbsSkinComboBox* ListeMois() const { return FListeMois; }
  TOvbsSkinSpinEdit* SpinAnnee() const { return FSpinAnnee; }
  TOvPanelArrondi* Entete() const { return FEntete; }
  const TJeuxCouleurs& JeuCouleurs() const { return FJeu; }
  // The grid as the last painting laid it out.
  OvbsCalendar::TGeometrieGrille GeometrieCourante();

  void Paint() override;
  void Resize() override;
  void MouseUp(TMouseButton AButton, Integer X, Integer Y) override;

 protected:
  virtual void SurSkinData(TOvbsSkinData* ASkinData);
  // The date taken as is (already within the bounds).
  void PrendreDate(TDateTime ADate);

 private:
  void Disposer();
  void RemplirListeMois();
  void SurChangementMois(TObject*);
  void SurChangementAnnee(TObject*);
  void DessinerAnneau(TCanvas& ACanvas, Integer ACentreX, Integer ACentreY, bool ASelection, TColor ACouleur);
  Integer HauteurTexte();

  TOvPanelArrondi* FEntete = nullptr;
  TOvbsSkinComboBox* FListeMois = nullptr;
  TOvbsSkinSpinEdit* FSpinAnnee = nullptr;
  TJeuxCouleurs FJeu;
  TbsDaysOfWeeks FJoursInterdits;
  TDateTime FDateMin;
  TDateTime FDateMax;
  TDateTime FDate;
  TypeEnsembleDateTime FDatesInterdites;
  std::array<Byte, 12> FMois{};
  bool FMiseAJourEntete = false;
};

}  // namespace ql
