#include "database/parameters/ParametresKel_ExportNotanet.h"

#include "database/parameters/OutilsParametres.h"
#include "foundation/values/DictionnaireParametres.h"

namespace ql {

void TParametresExportNotanet::InitialiserParDefaut() {
  FOption = TypeOptionExportMMNonCalculees::PasDExport;
  FFacultative = false;
}

void TParametresExportNotanet::SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees v) {
  OutilsParametres::ModifierUn(*this, FOption, v, 0, Cardinal(v));
}

void TParametresExportNotanet::SetOptionExportMMFacultative(bool v) {
  OutilsParametres::ModifierUn(*this, FFacultative, v, 1);
}

void TParametresExportNotanet::AppliquerParametre(Integer identifiant,
                                                  const TDictionnaireParametres& p) {
  if (identifiant == 0)
    SetOptionExportMMNonCalculees(
        OutilsParametres::EnumDepuisCardinal<TypeOptionExportMMNonCalculees>(p.GetCardinal(u"")));
  else if (identifiant == 1)
    SetOptionExportMMFacultative(p.GetBoolean(u""));
}

}  // namespace ql
