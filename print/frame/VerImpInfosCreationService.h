// The created-services print: the teaching services a merge of teacher grade files created,
// with their teacher, class or group, subject and number of assignments.
#pragma once

#include "print/lists/ImprimableListe.h"

namespace ql {

class TBaseXiVer;

namespace VerImpInfosCreationService {

// One row per created service of the merge's list.
class TImprimable : public TImprimableListe {
  QL_CLASS(TImprimable, TImprimableListe)

 public:
  // The base of the current slot of the list of open bases when none is given.
  explicit TImprimable(TRapport* ARapport, TBaseXiVer* ABase = nullptr);

  void DebuterParcours() override;
  void DefinirColonnesBloc(TBlocImpression& ABloc) override;
  Integer HauteurTitresColonnes(TBlocImpression& ABloc, bool APageVierge) override;
  bool ImprimerTitresColonnes(TBlocImpression& ABloc, bool APageVierge) override;
  bool ImprimerLignes(TBlocImpression& ABloc, bool APageVierge) override;

 private:
  TBaseXiVer* Base() const;
  TBaseXiVer* FBase;
};

}  // namespace VerImpInfosCreationService

class TImpressionInfosCreationService {
 public:
  TImpressionInfosCreationService() = delete;
  // False when the print stopped on a print exception the print engine's handler dealt with.
  static bool Imprimer();
};

}  // namespace ql
