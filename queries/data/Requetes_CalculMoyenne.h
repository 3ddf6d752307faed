// The average engine: marks collected into a mark array become averages, rounded values and
// statistics (highest, lowest, median, mean deviations, counts in a range, harmonised marks).
// Every operation is a pure function of its arguments and of the default scale D, read from the
// grading parameters at each use. Empty or impossible results are codes: -2 for an empty average
// or a division by zero, -1 for a median or a lowest mark without marks.
#pragma once

#include "engine/tables/BaseXi.h"
#include "tables/types/Type_Arrondi.h"
#include "tables/types/Type_Note.h"

namespace ql {

class TParametresNotation;

class TRequetesCalculMoyenne : public TRequetesXi {
  QL_CLASS(TRequetesCalculMoyenne, TRequetesXi)

 public:
  explicit TRequetesCalculMoyenne(TParametresNotation* AParametresNotation) : FParametresNotation(AParametresNotation) {}

  // --- Fractions of the default scale ---
  TypeNote GetBaremeParDefaut() const;
  TypeNote GetMoitieBareme() const;
  // Two and three fifths of D, to the hundredth (8.00 and 12.00 for 20.00).
  TypeNote GetDeuxCinquiemesBareme() const;
  TypeNote GetTroisCinquiemesBareme() const;
  Word GetBaremeEntier() const;
  TypeNote GetMoitieDuBareme(TypeNote ABareme) const;

  // --- Building and reading arrays ---
  // A scale of 0 is taken as D (a mark on no scale cannot be brought to one).
  void AjouterNote(TypeNote ANote, TypeNote ACoefficient, bool AFacultatif, bool ABonus, bool ASiSuperieureA10,
                   TypeNote ABareme, bool ARamenerSur20, TypeTableauDeNotes& ATableau) const;
  TypeValeurNote SommePondereeDesNotes(const TypeTableauDeNotes& ATableau, bool AAvecOptions) const;
  TypeValeurNote SommeDesPoids(const TypeTableauDeNotes& ATableau, bool AAvecOptions) const;
  void CopierNotesSelectionnees(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADestination, bool ATous,
                                bool ANormales, bool AFacultatives, bool ABonus, bool ARegleSiSuperieureA10) const;

  // --- Averages ---
  TypeNote CalculerMoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool AAvecOptions, TypeNote AFacteurMeilleure,
                                    TypeNote AFacteurMoinsBonne, TypeArrondi AArrondi, TypeNote ABaremeResultat) const;
  TypeNote CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool AAvecOptions, TypeNote AFacteurMeilleure,
                           TypeNote AFacteurMoinsBonne, TypeArrondi AArrondi) const;
  // Codes (65505 and above) are left; anything else is rounded by the mode, then capped at D.
  void ArrondirNote(TypeNote& ANote, TypeArrondi AArrondi) const;
  // A bonus value with its sign bit set is a malus; codes leave the mark; capped at D.
  TypeNote AppliquerBonusMalus(TypeNote ANote, TypeNote ABonus) const;

  // --- Statistics ---
  void CalculerEcartsMoyens(const TypeTableauDeNotes& ATableau, TypeNote& AEcartHaut, TypeNote& AEcartBas,
                            TypeNote AReference, TypeArrondi AArrondi) const;
  TypeNote CalculerMediane(const TypeTableauDeNotes& ATableau) const;
  // Ascending by value (by value / scale when scales differ), codes last; equal keys end up in
  // the reverse of their order.
  void TrierNotes(TypeTableauDeNotes& ATableau) const;
  // -2 without entries; 0 when no mark remains.
  TypeNote GetNoteMaximale(const TypeTableauDeNotes& ATableau) const;
  // -2 without entries; -1 when no mark remains (never the scale standing for "none").
  TypeNote GetNoteMinimale(const TypeTableauDeNotes& ATableau) const;
  // Marks brought to D between the bounds (both included), bonus marks set aside.
  Integer NombreDeNotesDansIntervalle(const TypeTableauDeNotes& ATableau, TypeNote ABasse, TypeNote AHaute) const;
  // The share of those marks among the marks counted, truncated to ADecimales decimals; at most
  // 100; 0 without normal marks.
  Double PourcentageDeNotesDansIntervalle(const TypeTableauDeNotes& ATableau, TypeNote ABasse, TypeNote AHaute,
                                          Integer ADecimales) const;
  // D for an empty text, a text that is no number, a number above 100 or not above 0.
  TypeNote LireBareme(StringView ATexte) const;
  TypeNote HarmoniserNote(TypeNote ANote, TypeNote AMoyenne, TypeNote AEcartHaut, TypeNote AEcartBas,
                          TypeNote ACible, TypeNote ACibleHaut, TypeNote ACibleBas) const;
  void CalculerHarmonisation(TypeNote ANote, TypeNote AEcartHautAppelant, TypeNote AEcartBasAppelant,
                             TypeNote AMoyenne, TypeNote AEcartHaut, TypeNote AEcartBas, TypeNote ACible,
                             TypeNote ACibleHaut, TypeNote ACibleBas, TypeNote& ANoteHarmonisee, TypeNote& AHaut,
                             TypeNote& ABas) const;

 private:
  TParametresNotation* FParametresNotation;

  // The scale of an entry (0 read as D).
  TypeNote Bareme(const TypeTableauDeNotes& ATableau, std::size_t AIndice) const;
  // n x D / b, as a mark.
  TypeNote RamenerSurDefaut(TypeNote ANote, TypeNote ABareme) const;
  // The average of a working array, before rounding.
  TypeNote MoyenneDe(const TypeTableauDeNotes& ATableau, bool AMixte) const;
  static void Arrondir(TypeNote& ANote, TypeArrondi AArrondi);
};

namespace Requetes_CalculMoyenne {
// A 32-bit value as a mark: -2 stays -2, anything above 127.99 becomes 127.99 (never a code or
// the sign bit).
TypeNote ValeurEnNote(TypeValeurNote AValeur);
}  // namespace Requetes_CalculMoyenne

}  // namespace ql
