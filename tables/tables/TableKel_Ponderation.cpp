#include "tables/tables/TableKel_Ponderation.h"

#include <algorithm>
#include <cmath>

namespace ql {
using namespace OutilsTables;

TXiPonderation::TXiPonderation() {
  IndexValeur = DeclarerIndexFonction(false, TComparaisonContenus(&TXiPonderation::ComparerValeurs));
}

Double TXiPonderation::ValeurDeArticle(const TypePonderation& AContenu) {
  return AContenu.Denominateur == 0 ? 0.0 : AContenu.Numerateur / AContenu.Denominateur;
}

Integer TXiPonderation::ComparerValeurs(const void* A, const void* B, Integer) {
  const Double a = ValeurDeArticle(*static_cast<const TypePonderation*>(A));
  const Double b = ValeurDeArticle(*static_cast<const TypePonderation*>(B));
  if (a == b) return 0;
  const Double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

Double TXiPonderation::ValeurPonderation(Cardinal ANumero) const {
  const TypePonderation* p = ContenuSiExiste(*this, ANumero);
  return p ? ValeurDeArticle(*p) : 1.0;
}

TypeDuree TXiPonderation::DureePonderee(const TypeDuree& ADuree, Cardinal ANumero) const {
  return ArticleExiste(ANumero) ? ADuree * ValeurPonderation(ANumero) : ADuree;
}

void TXiPonderation::AjouterPonderationPredefinie(Cardinal ANumero) {
  TypeEnsembleCardinal predefinies = EtatPropre().PonderationsPredefinies;
  if (predefinies.Ajouter(ANumero)) ModifierEtat(&TypeEtatPonderation::PonderationsPredefinies, predefinies);
}

}  // namespace ql
