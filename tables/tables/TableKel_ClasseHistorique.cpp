#include "tables/tables/TableKel_ClasseHistorique.h"

#include "tables/tables/TableKel_Niveau.h"

namespace ql {
using namespace OutilsTables;
using TCH = TypeClasseHistorique;

TXiClasseHistorique_Base::TXiClasseHistorique_Base(TXiNiveau* ANiveaux) : FNiveaux(ANiveaux) {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiClasseHistorique_Base::DeclarerReferences() {
  TXiClientServeur<TCH>::DeclarerReferences();
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
}

Cardinal TXiClasseHistorique::ChercherParNom(const String& ANom) { return ChercherPar(IndexNom, &TCH::Nom, ANom); }

std::vector<Cardinal> TXiClasseHistorique::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveau, &TCH::NumeroNiveau, ANiveau);
}

Cardinal TXiClasseHistorique::SelectionParNom(const String& ANom, bool ATolerant) {
  return ATolerant ? ChercherParTexteTolerant(IndexNom, &TCH::Nom, ANom, false) : ChercherParNom(ANom);
}

}  // namespace ql
