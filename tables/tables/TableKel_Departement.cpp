#include "tables/tables/TableKel_Departement.h"

#include "platform/rtl/SysUtils.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

String TableKel_Departement::NormaliserCodeDepartement(const String& ACode) {
  if (ACode.empty()) return ACode;
  String code = AnsiUpperCase(Trim(ACode));
  Integer valeur;
  if (TryStrToInt(code, valeur))
    while (code.size() < 3) code.insert(code.begin(), u'0');
  return code;
}

TXiDepartement_Base::TXiDepartement_Base() { IndexCode = DeclarerIndex(true, {u"Code"}); }

Cardinal TXiDepartement::ChercherParCodeExact(const String& ACode) {
  return ChercherPar(IndexCode, &TypeDepartement::Code, ACode);
}

Cardinal TXiDepartement::ChercherParCode(const String& ACode) {
  return ChercherParCodeExact(TableKel_Departement::NormaliserCodeDepartement(ACode));
}

String TXiDepartement::CodeDepartement(Cardinal ANumero) const { return Champ(*this, ANumero, &TypeDepartement::Code); }

}  // namespace ql
