// What the transcript prints of a service's marks.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionImpressionServiceReleve : Byte {
  OISR_Absent, OISR_NonNote, OISR_Dispense, OISR_Inapte, OISR_NonRendu, OISR_AucuneNotation,
  OISR_SansDevoir, OISR_CoeffNul
};
QL_ENUM(TypeOptionImpressionServiceReleve, OISR_Absent, OISR_NonNote, OISR_Dispense, OISR_Inapte,
        OISR_NonRendu, OISR_AucuneNotation, OISR_SansDevoir, OISR_CoeffNul)
using TypeOptionsImpressionServiceReleve = SetOf<TypeOptionImpressionServiceReleve, 0, 7>;

class TMethodesOptionsImpressionServiceReleve {
 public:
  // The set's byte as the low byte of a cardinal, and back from it.
  static Cardinal EnsembleEnCardinal(const TypeOptionsImpressionServiceReleve& ensemble);
  static TypeOptionsImpressionServiceReleve CardinalEnEnsemble(Cardinal valeur);
  static TypeOptionsImpressionServiceReleve Plein();
};

}  // namespace ql
