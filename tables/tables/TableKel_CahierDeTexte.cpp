#include "tables/tables/TableKel_CahierDeTexte.h"

#include "tables/tables/TableKel_Cours.h"

namespace ql {
using namespace OutilsTables;
using TCDT = TypeCahierDeTexte;

TXiCahierDeTexte_Base::TXiCahierDeTexte_Base(TXiCours* ACours) : FCours(ACours) {
  IndexCoursDomaine = DeclarerIndex(false, {u"NumeroCours", u"Domaine"});
}

void TXiCahierDeTexte_Base::DeclarerReferences() {
  TXiClientServeur<TCDT>::DeclarerReferences();
  DeclarerReference(u"NumeroCours", FCours, false);
}

std::vector<Cardinal> TXiCahierDeTexte::ListeParCours(Cardinal ACours) {
  return ListePar(IndexCoursDomaine, &TCDT::NumeroCours, ACours);
}

Cardinal TXiCahierDeTexte::ChercherParCoursDomaine(Cardinal ACours, const TypeDomaine& ADomaine) {
  return ChercherPar(IndexCoursDomaine, &TCDT::NumeroCours, ACours, &TCDT::Domaine, ADomaine);
}

bool TXiCahierDeTexte::ConcerneSemaines(Cardinal ANumero, const TypeDomaine& ADomaine) const {
  const TCDT* cahier = ContenuSiExiste(*this, ANumero);
  return cahier && DomainesSeRencontrent(cahier->Domaine, ADomaine);
}

}  // namespace ql
