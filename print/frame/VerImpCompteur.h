// The counters print: a maintenance listing of every table of the open base with its identifier
// counter, the largest identifier in use and its number of records.
#pragma once

#include "print/lists/ImprimableListe.h"

namespace ql {

class TBaseXi;

namespace VerImpCompteur {

// One row per table of the base, in the base's order of tables.
class TImprimable : public TImprimableListe {
  QL_CLASS(TImprimable, TImprimableListe)

 public:
  // The base of the current slot of the list of open bases when none is given.
  explicit TImprimable(TRapport* ARapport, TBaseXi* ABase = nullptr);

  void DebuterParcours() override;
  void DefinirColonnesBloc(TBlocImpression& ABloc) override;
  Integer HauteurTitresColonnes(TBlocImpression& ABloc, bool APageVierge) override;
  bool ImprimerTitresColonnes(TBlocImpression& ABloc, bool APageVierge) override;
  bool ImprimerLignes(TBlocImpression& ABloc, bool APageVierge) override;

 protected:
  // The rows: the base's number of tables.
  virtual Integer NombreLignes() const;
  TBaseXi* Base() const;

 private:
  TBaseXi* FBase;
};

}  // namespace VerImpCompteur

class TImpressionCompteur {
 public:
  TImpressionCompteur() = delete;
  // Prints the counters of the open base; false when the print stopped on a print exception the
  // print engine's handler dealt with.
  static bool Lancer();
};

}  // namespace ql
