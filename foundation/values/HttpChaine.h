// Text forms of values exchanged with web services and kept in the web-publication settings:
// fields, Booleans, sets and week domains as strings of "0" and "1", colours as "#RRGGBB",
// dates as day/month/year, reals with a comma, alignments and font styles by name.
#pragma once

#include <vector>

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/Graphics.h"

namespace ql {

struct TypeDomaine;

// Elements 0 to 87, in 11 bytes.
using TypeEnsemble = SetOf<Byte, 0, 87>;
static_assert(sizeof(TypeEnsemble) == 11);

class _THttpChaine : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(_THttpChaine, TClasseNonInstanciable)

 public:
  // The text before the first separator; ATexteADecoder keeps what follows it. Without a
  // separator, the whole text, ATexteADecoder becoming empty.
  static String DecodageInformation(String& ATexteADecoder, StringView ASeparateur);
  // The next field. The field is consumed even when it cannot be converted.
  static bool DecoderString(String& ATexteADecoder, StringView ASeparateur, String& AString);
  static bool DecoderInteger(String& ATexteADecoder, StringView ASeparateur, Integer& AInteger);
  // False for a negative number; ACardinal changes only on success.
  static bool DecoderCardinal(String& ATexteADecoder, StringView ASeparateur,
                              Cardinal& ACardinal);

  // True for "1" and for "true" in any case.
  static bool StringToBoolean(StringView AValeur);
  static String BooleanToString(bool AValeur);

  // ACount characters: the k-th (from 1) is "1" when element k is in the set.
  static String TypeEnsembleToString(const TypeEnsemble& AEnsemble, Integer ACount);
  // Element k for each "1" at position k among the first ALongueur characters.
  static void StringToTypeEnsemble(StringView AValeur, Integer ALongueur,
                                   TypeEnsemble& AEnsemble);

  // 52 characters, one per week; missing characters read as "0".
  static String TypeDomaineToString(const TypeDomaine& ADomaine);
  static void StringToTypeDomaine(StringView AValeur, TypeDomaine& ADomaine);
  // The run form "[1..3,7]"; a text that cannot be read gives the empty domain.
  static String TypeDomaineToStringCourte(const TypeDomaine& ADomaine);
  static void StringCourteToTypeDomaine(StringView AValeur, TypeDomaine& ADomaine);

  // "#RRGGBB" from the low 24 bits of the colour.
  static String TColorToString(TColor ACouleur);
  // "#RRGGBB" or "RRGGBB" back to a colour; raises EConvertError on a text that is not
  // hexadecimal.
  static TColor StringToTColor(StringView ACouleur);

  // 0 when the text is not a number or is negative; else its low 32 bits.
  static Cardinal StringToCardinal(StringView AValeur);
  // The low 32 bits of the number; 0 when the text is not one.
  static Integer StringToInteger(StringView AValeur);
  // Decimal, with zeros in front up to ATaille characters (after the sign of a negative
  // number: -5 on 3 gives "-05").
  static String CardinalToString(Cardinal AValeur, Integer ATaille);
  static String IntegerToString(Integer AValeur, Integer ATaille);

  // "dd/mm/yyyy", then " hh:nn:ss" with AAvecHeure when the time is not midnight.
  static String TDateTimeToString(bool AAvecHeure, TDateTime ADate);
  // Day, month and year separated by "/" or "." (or the date separator of the settings), then,
  // with AAvecHeure, the hours, minutes and seconds present after a blank. Any failure gives 0.
  static TDateTime StringToTDateTime(StringView ADate, bool AAvecHeure);

  static TAlignment StringToTAlignment(StringView AValeur);
  static String TAlignmentToString(TAlignment AValeur);
  // Each style whose name occurs anywhere in the text.
  static TFontStyles StringToTFontStyles(StringView AValeur);
  // The names of the styles present, without separator.
  static String TFontStylesToString(const TFontStyles& AValeur);

  // One "1" or "0" per element (empty for an empty array).
  static String TypeChampsDeBitsToString(const std::vector<bool>& AValeur);

  // Reals with "," as decimal separator; 0 for a text that is not one.
  static Double StringToDouble(StringView AValeur);
  static String DoubleToString(Double AValeur);

  // The bytes of a set of at most 4 bytes as an unsigned number, in decimal; empty for other
  // types and wider sets.
  static String SetOfToString(const void* AValeur, PTypeInfo APtrTypeInfo);

  // Every "." and "," becomes the decimal separator of the program's settings.
  static String FormaterNombre(StringView AChaine);
};

}  // namespace ql
