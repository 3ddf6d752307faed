#include "formats/toolkit/SuppressionArticleQuillary.h"

#include "engine/base/I_NetBaseQuillary.h"
#include "engine/base/NetBase.h"
#include "engine/base/NetXiKel.h"
#include "engine/tables/XiCS.h"

namespace ql::SuppressionArticleQuillary {

namespace {
TNoterArticleSupprime gNoter = nullptr;
}  // namespace

void DefinirNoterArticleSupprime(TNoterArticleSupprime ARoutine) { gNoter = ARoutine; }

void NoterSiSupprime(TNetXi* AFichier, bool ASupprime, Cardinal ANumero) {
  if (!ASupprime || !gNoter || !AFichier) return;
  TNetBase* base = AFichier->GetNetBase();
  if (!base || !Supports<INetBaseQuillary>(base)) return;
  auto* fichier = dynamic_cast<TNetXiKel*>(AFichier);
  if (!fichier || !AFichier->GetTable()) return;
  gNoter(fichier->GetBaseXiKel(), AFichier->GetTable()->ClassName(), ANumero);
}

}  // namespace ql::SuppressionArticleQuillary
