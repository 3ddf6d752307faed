#include "tables/tables/TableKel_MatiereGEP.h"

#include "tables/tables/TableKel_EtablissementBase.h"

namespace ql {
using namespace OutilsTables;
using TMGEP = TypeMatiereGEP;

TXiMatiereGEP_Base::TXiMatiereGEP_Base(TXiEtablissementBase* AEtablissementsBase)
    : FEtablissementsBase(AEtablissementsBase) {
  IndexEtablissementCode = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Code"});
  IndexEtablissementMatricule = DeclarerIndex(true, {u"NumeroEtablissementBase", u"Matricule"});
  IndexLibelleLong = DeclarerIndex(false, {u"LibelleLong"});
  IndexLibelle = DeclarerIndex(false, {u"Libelle"});
}

void TXiMatiereGEP_Base::DeclarerReferences() {
  TXiClientServeur<TMGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
}

Cardinal TXiMatiereGEP_Base::ChercherParEtablissementBaseCode(Cardinal AEtablissementBase, const String& ACode) {
  return ChercherPar(IndexEtablissementCode, &TMGEP::NumeroEtablissementBase, AEtablissementBase, &TMGEP::Code, ACode);
}

Cardinal TXiMatiereGEP_Base::ChercherParEtablissementBaseMatricule(Cardinal AEtablissementBase,
                                                                   const String& AMatricule) {
  return ChercherPar(IndexEtablissementMatricule, &TMGEP::NumeroEtablissementBase, AEtablissementBase,
                     &TMGEP::Matricule, AMatricule);
}

void TXiMatiereGEP::InitialiserArticle(TMGEP& AContenu) {
  TXiMatiereGEP_Base::InitialiserArticle(AContenu);
  AContenu.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
}

}  // namespace ql
