// Finds, or creates through the write services, the department and town records that an old
// file or an import names only by text. Service failures never stop the caller: the number
// concerned stays 0, or the town keeps its department.
//
// The department and town tables belong to the school tables, above the engine: they install
// their look-ups here (ConvertisseurVilleDepartement::DefinirRecherchesTables). The services
// come from the tables' list of service proxies, so every change is an ordinary service
// operation.
#pragma once

#include <functional>

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"

namespace ql {

class TBaseXi;
class TListeProxiesServicesInvocables;
struct IServiceIntegriteVille;

class TConvertisseurVilleDepartement : public TObject {
  QL_CLASS(TConvertisseurVilleDepartement, TObject)

 public:
  // The family's tables, not owned.
  explicit TConvertisseurVilleDepartement(TBaseXi* ABaseXiKel) : FBaseXiKel(ABaseXiKel) {}

  // Both numbers 0, then the department found by its code or created (code, empty label), then
  // the town found by label within it, else by label alone (and then moved to the department
  // when one is known), else created.
  void ConvertirDepuisLibelles(const String& ACodeDepartement, const String& ALibelleVille,
                               Cardinal& ANumeroVille, Cardinal& ANumeroDepartement);
  // DecomposerLieu, then, when it answers true, ConvertirDepuisLibelles.
  void ConvertirDepuisLieu(const String& ALieu, Cardinal& ANumeroDepartement,
                           Cardinal& ANumeroVille);
  // "Lyon (69)": the town is the text before "(", the code the text between "(" and ")";
  // without "(", the whole text is the town. Both trimmed; true when the town is not empty.
  static bool DecomposerLieu(const String& ALieu, String& ALibelleVille,
                             String& ACodeDepartement);

 private:
  TBaseXi* FBaseXiKel;
};

// The local-only town-integrity service of the list, nil when none is registered.
IPtr<IServiceIntegriteVille> GetServiceIntegriteVille(
    const TListeProxiesServicesInvocables* AServices);

namespace ConvertisseurVilleDepartement {

// The look-ups of the department and town tables.
struct TRecherchesTables {
  // The department table's form of a code.
  std::function<String(const String& ACode)> NormaliserCodeDepartement;
  // The department with that code (normalised by the look-up), 0 when none.
  std::function<Cardinal(TBaseXi& ATables, const String& ACode)> ChercherDepartementParCode;
  // The town with that label within the department (0: in any department), 0 when none.
  std::function<Cardinal(TBaseXi& ATables, const String& ALibelle, Cardinal ANumeroDepartement)>
      ChercherVilleParLibelle;
};

// Installs the look-ups and returns the previous ones. A missing one falls back on the
// default: NormaliserCode below, and look-ups that find nothing.
TRecherchesTables DefinirRecherchesTables(TRecherchesTables ARecherches);

// The department table's rule: trimmed, upper-cased, and a code of digits left-padded with "0"
// to three characters at least.
String NormaliserCode(const String& ACode);

}  // namespace ConvertisseurVilleDepartement

}  // namespace ql
