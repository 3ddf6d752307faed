// Times held as seconds, minutes or hundredths of an hour, to texts and back.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql {

class TCustomTime : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TCustomTime, TClasseNonInstanciable)

 public:
  enum class TypeFormatHeure : Byte {
    FH_HeuresMinutesSecondes,
    FH_HeuresMinutes,
    FH_CentiemesHeures
  };

  // Hours, minutes and seconds each written through a number mask read from its end: "0" a
  // digit (0 once the value is exhausted), "#" a digit or a space, "*" a digit only while digits
  // remain, "[...]" a part written only while digits remain, anything else copied; digits left
  // over go in front. Empty masks stand for "0", "00" and "00". FH_CentiemesHeures writes the
  // hundredths of the hour through the minutes mask, with "," when no separator is given.
  static String FormaterHeure(Int64 ASecondes, TypeFormatHeure AFormat, const String& ASeparateur,
                              const String& AStrFormatH, const String& AStrFormatM,
                              const String& AStrFormatS);
  // Rounded to the minute (above 30 seconds rounds up): "1h05", "1h05mn00s" with AvecMn, or
  // hours and hundredths "1,08" with EnCentiemes. Remplissage goes in front of hours below 10;
  // a null CaracHeure stands for CarHeures; AvecSepMilliers groups the hours with spaces.
  static void TempsEnChaine(Int64 ASecondes, const String& Remplissage, bool EnCentiemes,
                            bool AvecMn, String& Chaine, Char CaracHeure = 0,
                            bool AvecSepMilliers = false);
  // Hundredths of an hour as hours then hundredths (EnCentiemes) or minutes; without AFormat
  // there is no separator. A null CarSepar stands for CarHeures.
  static String HeureEnChaine(Integer HeureCentieme, bool EnCentiemes, bool AFormat,
                              Char CarSepar = 0);
  // NbPlaces is in thousandths of a place of a grid of PlacesHeure places per hour; raises
  // EDivByZero for a grid of 0 places.
  static String DureePlaceEnChaine(bool EnHeure, Integer PlacesHeure, Integer NbPlaces);
  // ADuree in minutes, or already in hundredths with ADureeEnCentieme.
  static String DureeEnChaineSelonFormat(Integer ADuree, bool ADureeEnCentieme,
                                         bool AFormatCentieme);

  // Raise EConvertError on text that is not made of integers.
  static Integer StringToMinute(const String& AChaine);
  static Integer StringToCentihour(const String& AChaine);
  static String MinuteToString(Integer AMinutes);
  // Minimiser drops zero hundredths and the trailing zero of a multiple of ten.
  static String CentihourToString(Integer ACentihours, bool Minimiser);
  static Integer CentihourToMinute(Integer ACentihours);
  static Integer MinuteToCentihour(Integer AMinutes);
  static Double MinuteToHour(Integer AMinutes);

  // Whole minutes of |D1 - D2|, seconds dropped; 0 when either is not finite.
  static Int64 DifferenceDateTime(TDateTime D1, TDateTime D2);
  // The same difference in milliseconds.
  static Int64 DifferenceDateTimeMS(TDateTime D1, TDateTime D2);

  // Checks and completes in place a "HHhMM" text of five characters.
  static bool ValideTime(String& AChaine, Char AAbreviationHeure);
  static bool ValideTime(String& AChaine);
  // True, and the text emptied, when its hour and minute places are all spaces.
  static bool EmptyTime(String& Chaine);

  // The time of day; 1.0 when the hour exceeds 23.
  static TDateTime EncoderHeures(Integer AHeures, Integer AMinutes);
  static Integer DateTimeEnMinutes(TDateTime ADateTime);
  static TDateTime MinutesEnDateTime(Integer AMinutes);
};

namespace Times {

// Unit symbols, set at start-up.
extern Char CarHeures;
// The decimal separator of the regional settings at start-up.
extern Char CarCentiemes;
extern String ChaineMinutes;
extern Char CarSecondes;
// "." when CarHeures is "h", otherwise "h".
Char SeparateurHeureEtranger();

class TUtilitaireDate : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TUtilitaireDate, TClasseNonInstanciable)

 public:
  // The current date and time when AHeure is infinite, else AHeure.
  static TDateTime DateTimeExecution(TDateTime AHeure);
};

void Initialiser();

}  // namespace Times

}  // namespace ql
