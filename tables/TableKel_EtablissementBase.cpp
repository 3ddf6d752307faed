#include "tables/TableKel_EtablissementBase.h"

#include "tables/OutilsTables.h"
#include "tables/TableKel_Entete.h"
#include "tables/TableKel_Etablissement.h"

namespace ql {
using namespace OutilsTables;
using B = TypeEtablissementBase;

TXiEtablissementBase_Base::TXiEtablissementBase_Base(TXiEntete* AEntetes, TXiEtablissement* AEtablissements)
    : FEntetes(AEntetes), FEtablissements(AEtablissements) {
  IndexRang = DeclarerIndexFiltreMethode(
      {u"Rang"}, Delegate<TypeModeIndexation(const B&)>(this, &TXiEtablissementBase_Base::FiltreRang));
  IndexEntete = DeclarerIndex(false, {u"NumeroEnteteParDefaut"});
  IndexEtablissement = DeclarerIndex(false, {u"NumeroEtablissement"});
}

void TXiEtablissementBase_Base::DeclarerReferences() {
  TXiClientServeur<B>::DeclarerReferences();
  DeclarerReference(u"NumeroEnteteParDefaut", FEntetes, false);
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
}

Cardinal TXiEtablissementBase_Base::ChercherParRang(TypeRangEtablissement ARang) {
  if (ARang != TypeRangEtablissement::Et_Principal) return 0;
  return ChercherPar(IndexRang, &B::Rang, ARang);
}

std::vector<Cardinal> TXiEtablissementBase_Base::ListeParEnteteParDefaut(Cardinal AEntete) {
  return ListePar(IndexEntete, &B::NumeroEnteteParDefaut, AEntete);
}

bool TXiEtablissementBase::EstSupprimable(Cardinal ANumero) {
  return ANumero != NumeroEtablissementPrincipal();
}

void TXiEtablissementBase::InitialiserArticle(B& AContenu) {
  TXiEtablissementBase_Base::InitialiserArticle(AContenu);
  AContenu.Sensible = false;
  AContenu.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
  AContenu.NumeroEnteteParDefaut = FEntetes->NumeroEntetePrincipale();
}

TypeModeIndexation TXiEtablissementBase::FiltreRang(const B& AContenu) {
  return AContenu.Rang == TypeRangEtablissement::Et_Principal ? TypeModeIndexation::modeUnique
                                                             : TypeModeIndexation::modeNonUnique;
}

}  // namespace ql
