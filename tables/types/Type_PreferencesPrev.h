// The preferences of the staffing forecast and the optional columns of its service lists.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionColService : Byte { ColServicePond, ColServiceME, ColServiceHeuresGEP };
QL_ENUM(TypeOptionColService, ColServicePond, ColServiceME, ColServiceHeuresGEP)
using TypeOptionsColService = SetOf<TypeOptionColService, 0, 2>;

class TMethodesOptionsColService {
 public:
  // The set's byte as the low byte of the value.
  static Cardinal EnsembleEnCardinal(const TypeOptionsColService& AEnsemble) { return *AEnsemble.Octets(); }
  // The low byte of the value as the set; the other bytes are ignored.
  static TypeOptionsColService CardinalEnEnsemble(Cardinal AValeur) {
    TypeOptionsColService ensemble;
    *ensemble.Octets() = Byte(AValeur & 0xFF);
    return ensemble;
  }
};

struct TypePreferencesPrev {
  ByteBool CalculParClassePrev;
  TypeOptionsColService ColsMasquees;
  TDateTime DateRecup;
};
QL_RECORD(TypePreferencesPrev, CalculParClassePrev, ColsMasquees, DateRecup)

void PreferencesPrevParDefaut(TypePreferencesPrev& APreferences);

}  // namespace ql
