// What the report card prints of a service's marks.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionImpressionServiceBulletin : Byte {
  OISB_Absent, OISB_NonNote, OISB_Dispense, OISB_Inapte, OISB_NonRendu, OISB_AucuneNotation,
  OISB_SansDevoir, OISB_CoeffNul, OISB_SansAppreciation
};
QL_ENUM(TypeOptionImpressionServiceBulletin, OISB_Absent, OISB_NonNote, OISB_Dispense,
        OISB_Inapte, OISB_NonRendu, OISB_AucuneNotation, OISB_SansDevoir, OISB_CoeffNul,
        OISB_SansAppreciation)
using TypeOptionsImpressionServiceBulletin = SetOf<TypeOptionImpressionServiceBulletin, 0, 8>;

class TMethodesOptionsImpressionServiceBulletin {
 public:
  // The set's two bytes as the low bytes of a cardinal, and back from them.
  static Cardinal EnsembleEnCardinal(const TypeOptionsImpressionServiceBulletin& ensemble);
  static TypeOptionsImpressionServiceBulletin CardinalEnEnsemble(Cardinal valeur);
  static TypeOptionsImpressionServiceBulletin Plein();
};

}  // namespace ql
