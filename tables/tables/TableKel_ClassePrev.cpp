#include "tables/tables/TableKel_ClassePrev.h"

#include "tables/tables/TableKel_Niveau.h"

namespace ql {
using namespace OutilsTables;
using TCP = TypeClassePrev;

TXiClassePrev_Base::TXiClassePrev_Base(TXiNiveau* ANiveaux) : FNiveaux(ANiveaux) {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiClassePrev_Base::DeclarerReferences() {
  TXiClientServeur<TCP>::DeclarerReferences();
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
}

void TXiClassePrev::InitialiserArticle(TCP& AContenu) {
  TXiClassePrev_Base::InitialiserArticle(AContenu);
  AContenu.NumeroNiveau = 0;
}

std::vector<Cardinal> TXiClassePrev::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveau, &TCP::NumeroNiveau, ANiveau);
}

Cardinal TXiClassePrev::ChercherParNom(const String& ANom) { return ChercherPar(IndexNom, &TCP::Nom, ANom); }

Cardinal TXiClassePrev::NumeroNiveau(Cardinal ANumero) const {
  return GetArticleExistant(ANumero)->Contenu.NumeroNiveau;
}

}  // namespace ql
