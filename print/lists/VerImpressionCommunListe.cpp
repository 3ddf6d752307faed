#include "print/lists/VerImpressionCommunListe.h"

#include "database/parameters/ParametresKel_Impression.h"
#include "engine/base/ListeNetBases.h"
#include "engine/tables/BaseXiKel.h"

namespace ql {

void TCibleImprimanteVerdane::AfterConstruction() {
  TCibleRapportImprimante::AfterConstruction();
  TListeNetBases& liste = ListeNetBases::ObtenirListeNetBases();
  const auto* base = dynamic_cast<const TBaseXiKel*>(liste.GetBaseXi(ListeNetBases::BaseCourante()));
  if (!base || !base->ParametresImpression) return;
  FOptions->FDeclencherAlerteCible = base->ParametresImpression->GetImpressionAlarmeSurNombrePages();
  FOptions->FLimiteAlerteCible = static_cast<Integer>(base->ParametresImpression->GetImpressionSeuilAlarmeSurNombrePages());
}

}  // namespace ql
