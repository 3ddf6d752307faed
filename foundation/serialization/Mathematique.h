// Saturating arithmetic (the extreme values stand for plus and minus infinity), rounding,
// primality, bit counts, floored division and the two checksums of the stored data.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/String.h"

namespace ql {

namespace Mathematique {
// Named through its unit: the grade tables have a rounding kind of the same name.
enum class TypeArrondi : Byte { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };
}  // namespace Mathematique

class TMethodesMathematique : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TMethodesMathematique, TClasseNonInstanciable)

 public:
  // Infinity markers; one above minus infinity marks a sum that went below the range.
  static constexpr SmallInt PlusInfini16 = 32767;
  static constexpr SmallInt MoinsInfini16 = -32767;
  static constexpr SmallInt SousLimite16 = -32766;
  static constexpr Integer PlusInfini32 = 2147483647;
  static constexpr Integer MoinsInfini32 = -2147483647;
  static constexpr Integer SousLimite32 = -2147483646;

  // True when the result is minus infinity or went below the range.
  static bool IncrementerSansDebordement(SmallInt& AResultat, SmallInt AIncrement);
  static bool IncrementerSansDebordement(Integer& AResultat, Integer AIncrement);
  static bool DebordeSurAjout(SmallInt& AResultat, SmallInt AIncrement);
  static Integer ProduitSansDebordement(Integer AVal1, Integer AVal2);
  // Raises EDivByZero for AValeur100 = 0 and EIntOverflow when the result leaves Integer.
  static Integer PourcentageValeur(Integer AValeur, Integer AMultiplicateur, Integer AValeur100);
  static bool EstNombrePremier(Cardinal ANombre);
  // Raises EInvalidOperation for NaN, which has no integer part.
  static Integer PartieEntiere(Double AReel);
  static Integer ReelEnEntier(Mathematique::TypeArrondi AArrondi, Double AReel);
  static Double EntierEnReel(Integer AEntier);
  static Word Crc16(const void* ABuffer, Cardinal ATaille);
  static Cardinal Crc32(const void* ABuffer, Cardinal ATaille);
  // Over the UTF-16 code units, little-endian.
  static Cardinal Crc32(StringView AChaine);
  static Cardinal CompterElements(const void* AEnsemble, Cardinal ATaille);
  static void Permuter(Integer& AVal1, Integer& AVal2);
  static void Permuter(Cardinal& AVal1, Cardinal& AVal2);
  // Raise EDivByZero for a zero divisor and EIntOverflow for the one overflowing quotient.
  static Integer DivExact(Integer ANum, Integer ADenom);
  static void DivModExact(Integer ANum, Integer ADenom, Integer& AMod, Integer& ADiv);
};

namespace Mathematique {
// Narrowings that refuse any loss: a value that does not fit exactly raises the floating-point
// exception of what went wrong (EInvalidOp for an invalid operation or an inexact result,
// EZeroDivide, EOverflow, EUnderflow). The caller's floating-point state is left as it was.
Single EnSimpleControle(Extended AValeur);
Double EnDoubleControle(Extended AValeur);
// Whether less than the delay has passed since the start, on the tick counter: true for a
// delay of 0 (no limit). The difference is taken modulo 2^32, so a counter that wrapped
// around in between is harmless.
bool DelaiNonDepasse(Cardinal AMaintenant, Cardinal ADebut, Cardinal ADelai);
}  // namespace Mathematique

}  // namespace ql
