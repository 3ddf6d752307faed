#include "tables/tables/TableKel_GroupeGEP.h"

#include "tables/tables/TableKel_Contrat.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiGroupeGEP_Base::TXiGroupeGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase)
    : FContrats(AContrats), FEtablissementsBase(AEtablissementsBase) {
  IndexEtablissementNom = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Nom"});
  IndexContrat = DeclarerIndex(false, {u"NumeroContrat"});
}

void TXiGroupeGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeGroupeGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroContrat", FContrats, false);
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
}

void TXiGroupeGEP::InitialiserArticle(TypeGroupeGEP& AContenu) {
  TXiGroupeGEP_Base::InitialiserArticle(AContenu);
  AContenu.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
  AContenu.NumeroContrat = FContrats->NumeroContratParDefaut();
}

std::vector<Cardinal> TXiGroupeGEP::ListeParContrat(Cardinal AContrat) {
  return ListePar(IndexContrat, &TypeGroupeGEP::NumeroContrat, AContrat);
}

}  // namespace ql
