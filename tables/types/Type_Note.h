// Marks, coefficients, scales and averages: a 16-bit fixed-point value (whole part x 256 +
// hundredths 0..99) with seven reserved codes, its 32-bit wide form for sums and quotients, and
// the grade arrays the averaging queries fill. No state: every routine is a function of its
// arguments; the arithmetic never looks at the codes or at the sign bit (callers test
// EstNoteChiffree first).
#pragma once

#include <vector>

#include "platform/rtl/String.h"

namespace ql {

// Bit 15 is the sign where a mark is signed; coefficients and scales read it as part of the
// whole part (0..255).
using TypeNote = Word;
// Whole part in bits 8..31, hundredths in bits 0..7; no sign and no codes.
using TypeValeurNote = Cardinal;

// The reserved codes -1 to -7, never marks.
constexpr TypeNote NoteNonSaisie = 65535;   // -1 no mark
constexpr TypeNote NoteVide = 65534;        // -2 blank text, division by zero, nothing computed
constexpr TypeNote NoteAbsent = 65533;      // -3
constexpr TypeNote NoteDispense = 65532;    // -4
constexpr TypeNote NoteNonNotee = 65531;    // -5
constexpr TypeNote NoteInapte = 65530;      // -6
constexpr TypeNote NoteNonRendue = 65529;   // -7

using TypeTableauNotes = std::vector<TypeNote>;
using TypeTableauCoefficients = std::vector<Word>;
using TypeTableauFacultatifs = std::vector<Boolean>;
using TypeTableauRamenerSur20 = std::vector<Boolean>;

// One entry per mark of a pupil (or per average of a list); positions run from 1 to
// NombreTotalNotes, all seven arrays have NombreMaxNotes elements.
struct TypeTableauDeNotes {
  TypeTableauNotes FTableNotes;
  TypeTableauCoefficients FTableCoefficients;  // 0 for an entry whose mark is a code
  TypeTableauCoefficients FTableBaremes;
  TypeTableauFacultatifs FTableFacultatifsBonus;
  TypeTableauFacultatifs FTableFacultatifsNotes;
  TypeTableauFacultatifs FTableSiSuperieuresA10;
  TypeTableauRamenerSur20 FTableRamenerSur20;
  Word NombreMaxNotes = 0;
  Word NombreNotes = 0;  // marks neither optional-bonus nor optional
  Word NombreNotesFacultativesBonus = 0;
  Word NombreNotesFacultativesNotes = 0;
  Word NombreNotesSurBaremeAutreQue20 = 0;  // marks or codes on another scale than the default
  Word NombreTotalNotes = 0;
};

// Encoding and tests.
TypeNote ComposerNote(Word entier, Word centiemes);
void DecomposerNote(TypeNote note, Word& entier, Word& centiemes);
Word PartieEntiereNote(TypeNote note);
Word CentiemesNote(TypeNote note);
TypeNote NoteNegative(TypeNote note);
TypeNote NoteSansSigne(TypeNote note);
// 0 for a code, -1 with bit 15 set, 1 otherwise.
ShortInt SigneDeNote(TypeNote note);
bool EstNoteChiffree(TypeNote note);
// False for -1 and -2 only: the annotations count as entered.
bool EstNoteSaisie(TypeNote note);
// Ascending keys: marks from the highest to the lowest, then -7, -3, -6, -4, -5, -2, -1.
Word NoteEnCleDeTri(TypeNote note);
// Label under which a code is shown ("Abs"/"AB", ...); empty for -1, -2 and marks.
String LibelleCodeNote(TypeNote note, bool court);

// 16-bit arithmetic (hundredths carried and borrowed at 100).
TypeValeurNote AdditionnerNotes(TypeNote a, TypeNote b);
TypeNote EcartNotes(TypeNote a, TypeNote b);
TypeValeurNote MultiplierNotes(TypeNote a, TypeNote b);

// Wide values.
TypeValeurNote ComposerValeurNote(Cardinal entier, Cardinal centiemes);
Cardinal PartieEntiereValeurNote(TypeValeurNote valeur);
Cardinal CentiemesValeurNote(TypeValeurNote valeur);
TypeValeurNote AdditionnerValeursNotes(TypeValeurNote a, TypeValeurNote b);
TypeValeurNote EcartValeursNotes(TypeValeurNote a, TypeValeurNote b);
TypeValeurNote MultiplierValeurNoteParEntier(TypeValeurNote a, Integer n);
// Cut below the hundredth.
TypeValeurNote MultiplierValeursNotes(TypeValeurNote a, TypeNote c);
// Rounded to the hundredth, halves up; 65534 (NoteVide once on 16 bits) for a divisor of 0.
TypeValeurNote DiviserValeurNoteParEntier(TypeValeurNote a, Word n);
TypeValeurNote DiviserValeursNotes(TypeValeurNote a, TypeValeurNote c);

// Reals: the hundredths are cut, not rounded (12.345 gives 12.34, 12.99995 gives 13.00).
Double NoteSigneeEnReel(TypeNote note);
Double NoteEnReel(TypeNote note);
Double ValeurNoteEnReel(TypeValeurNote valeur);
TypeNote ReelEnNote(Double x);
TypeValeurNote ReelSigneEnValeurNote(Double x);
TypeNote ReelPositifEnNote(Double x);
TypeValeurNote ReelEnValeurNote(Double x);

// Text in the current regional settings; -1 and -2 give an empty text.
String NoteEnChaine(TypeNote note, bool deuxChiffres);
String NoteEnChaineSelonDecimales(TypeNote note, bool avecDecimales);
// NoteVide for an empty text or a text that is not a number.
TypeNote ChaineEnNote(StringView texte);

// Rounding of a non-negative mark in place (modes 1 to 6 of TypeArrondi).
void ArrondirDemiPointSuperieur(TypeNote& note);
void ArrondirPointSuperieur(TypeNote& note);
void ArrondirDixiemePointSuperieur(TypeNote& note);
void ArrondirDemiPointLePlusProche(TypeNote& note);
void ArrondirPointLePlusProche(TypeNote& note);
void ArrondirDixiemePointLePlusProche(TypeNote& note);
void ArrondirValeurDemiPointLePlusProche(TypeValeurNote& valeur);

// Grade arrays.
void InitialiserTableauDeNotes(TypeTableauDeNotes& tableau);
void ViderTableauDeNotes(TypeTableauDeNotes& tableau);
void ReinitialiserTableauDeNotes(TypeTableauDeNotes& tableau);
void DimensionnerTableauDeNotes(TypeTableauDeNotes& tableau, Word nombre);
bool TableauDeNotesVide(const TypeTableauDeNotes& tableau);
void CopierTableauDeNotes(const TypeTableauDeNotes& source, TypeTableauDeNotes& destination);
void LibererTableauNotes(TypeTableauNotes& notes);

// Elements by position (1 to NombreMaxNotes); raise ERangeError outside.
TypeNote NoteDuTableau(const TypeTableauDeNotes& tableau, Integer position);
Word CoefficientDuTableau(const TypeTableauDeNotes& tableau, Integer position);
Word BaremeDuTableau(const TypeTableauDeNotes& tableau, Integer position);
bool EstFacultatifBonusDuTableau(const TypeTableauDeNotes& tableau, Integer position);
bool EstFacultatifNoteDuTableau(const TypeTableauDeNotes& tableau, Integer position);
bool SiSuperieureA10DuTableau(const TypeTableauDeNotes& tableau, Integer position);
bool RamenerSur20DuTableau(const TypeTableauDeNotes& tableau, Integer position);
void FixerNoteDuTableau(TypeTableauDeNotes& tableau, Integer position, TypeNote valeur);
void FixerCoefficientDuTableau(TypeTableauDeNotes& tableau, Integer position, Word valeur);
void FixerBaremeDuTableau(TypeTableauDeNotes& tableau, Integer position, Word valeur);
void FixerFacultatifBonusDuTableau(TypeTableauDeNotes& tableau, Integer position, bool valeur);
void FixerFacultatifNoteDuTableau(TypeTableauDeNotes& tableau, Integer position, bool valeur);
void FixerSiSuperieureA10DuTableau(TypeTableauDeNotes& tableau, Integer position, bool valeur);
void FixerRamenerSur20DuTableau(TypeTableauDeNotes& tableau, Integer position, bool valeur);

TypeValeurNote SommeCoefficientsTableau(const TypeTableauDeNotes& tableau);
// Position of the best (worst) mark, -1 when none.
Integer IndiceMeilleureNote(const TypeTableauDeNotes& tableau);
Integer IndiceMoinsBonneNote(const TypeTableauDeNotes& tableau);
void PonderationMeilleureEtMoinsBonneNote(TypeTableauDeNotes& tableau, TypeNote facteurMeilleure,
                                          TypeNote facteurMoinsBonne);
// Rank among the array's marks, best (lowest) first; 0 for a code.
Integer RangDeLaNote(TypeNote note, TypeNote bareme, const TypeTableauDeNotes& tableau);
Integer RangCroissantDeLaNote(TypeNote note, TypeNote bareme, const TypeTableauDeNotes& tableau);

}  // namespace ql
