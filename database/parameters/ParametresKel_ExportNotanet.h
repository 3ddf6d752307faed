// Options of the export of diploma marks to the national application ("EXP").
#pragma once

#include "foundation/values/ParametresBase.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionExportMMNonCalculees : Byte { PasDExport, ExportObligatoire, ExportSouple };
QL_ENUM(TypeOptionExportMMNonCalculees, PasDExport, ExportObligatoire, ExportSouple)

class TParametresExportNotanet : public TParametresBase {
  QL_CLASS(TParametresExportNotanet, TParametresBase)

 public:
  void InitialiserParDefaut() override;
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  TypeOptionExportMMNonCalculees GetOptionExportMMNonCalculees() const { return FOption; }
  bool GetOptionExportMMFacultative() const { return FFacultative; }
  void SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees valeur);  // 0
  void SetOptionExportMMFacultative(bool valeur);                             // 1

 private:
  TypeOptionExportMMNonCalculees FOption = TypeOptionExportMMNonCalculees::PasDExport;
  bool FFacultative = false;
};

}  // namespace ql
