// Small text layouts shared by screens, prints and mail merge: phone numbers, short date
// formats, texts that sort like integers, the French elision test, text lists and the font
// styles of the report-card print options. Texts are trimmed of every character below 33.
#pragma once

#include "platform/rtl/Graphics.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

struct TypeTelephonePortable;

class TUtilitaireTelephone : public TObject {
  QL_CLASS(TUtilitaireTelephone, TObject)

 public:
  // Padded on the right to 12 characters; empty when only blanks.
  static String FormateNumeroDeTelephonePourTMaskEdit(const String& ANoTelephone);
  // "01 23 45 67 89" when the number given is at most 10 characters long.
  static String FormateNumeroDeTelephoneAvecEspaces(const String& ANoTelephone);
  // "(+33) 06 12 34 56 78" with the dialling code.
  static String FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                 bool AAvecIndicatif);
  // Without spaces, dots, slashes and hyphens.
  static String StrTelephoneToNumeroTelephone(const String& AStrTelephone);
};

class TUtilitaireDate : public TObject {
  QL_CLASS(TUtilitaireDate, TObject)

 public:
  static String GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
  static String GetFormatDateLong(bool AAvecAnnee);
  static String GetFormatDatePourComparaison(bool AAvecHeure);
};

class TUtilitaireChaine : public TObject {
  QL_CLASS(TUtilitaireChaine, TObject)

 public:
  // Each CR LF pair becomes one space.
  static String EnleveRetourChariot(const String& AChaine);
  // Zeros in front up to ALongueur characters.
  static String StrIntegerToCompare(Integer AValeur, Integer ALongueur);
  // Texts that sort in the reverse order of the values.
  static String StrIntegerToInverseCompare(Integer AValeur);
  // Whether "de"/"le" elide before the text: it begins with a vowel (accented or not), "y" or
  // "h", in either case.
  static bool CommenceParUneVoyelleOuH(const String& AChaine);
};

// The trimmed texts differ ignoring case and accents.
bool LibellesDifferents(const String& ALibelle1, const String& ALibelle2);
// The first item starts the list with a capital.
void AjouterAvecSeparateur(String& AListe, const String& AElement, const String& ASeparateur);
// "3 absences", "1 absence", "0 absence".
void AjouterNombreEtLibelle(String& AListe, Integer ANombre, const String& ALibelleSingulier,
                            const String& ALibellePluriel, const String& ASeparateur);
// Positions 0 to 7 of the font-style choice list; no style outside.
TFontStyles StylePoliceDepuisIndex(Integer AIndex);
// The first position holding exactly that set; 0 when none does.
Integer IndexDepuisStylePolice(TFontStyles AStyle);

}  // namespace ql
