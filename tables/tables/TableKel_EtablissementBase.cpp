#include "tables/tables/TableKel_EtablissementBase.h"

#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiEtablissementBase_Base::TXiEtablissementBase_Base(TXiEntete* AEntetes, TXiEtablissement* AEtablissements)
    : FEntetes(AEntetes), FEtablissements(AEtablissements) {
  IndexRang = DeclarerIndexFiltreMethode(
      {u"Rang"}, Delegate<TypeModeIndexation(const TypeEtablissementBase&)>(this, &TXiEtablissementBase_Base::FiltreRang));
  IndexEntete = DeclarerIndex(false, {u"NumeroEnteteParDefaut"});
  IndexEtablissement = DeclarerIndex(false, {u"NumeroEtablissement"});
}

void TXiEtablissementBase_Base::DeclarerReferences() {
  TXiClientServeur<TypeEtablissementBase>::DeclarerReferences();
  DeclarerReference(u"NumeroEnteteParDefaut", FEntetes, false);
  DeclarerReference(u"NumeroEtablissement", FEtablissements, false);
}

Cardinal TXiEtablissementBase_Base::ChercherParRang(TypeRangEtablissement ARang) {
  if (ARang != TypeRangEtablissement::Et_Principal) return 0;
  return ChercherPar(IndexRang, &TypeEtablissementBase::Rang, ARang);
}

std::vector<Cardinal> TXiEtablissementBase_Base::ListeParEnteteParDefaut(Cardinal AEntete) {
  return ListePar(IndexEntete, &TypeEtablissementBase::NumeroEnteteParDefaut, AEntete);
}

bool TXiEtablissementBase::EstSupprimable(Cardinal ANumero) {
  return ANumero != NumeroEtablissementPrincipal();
}

void TXiEtablissementBase::InitialiserArticle(TypeEtablissementBase& AContenu) {
  TXiEtablissementBase_Base::InitialiserArticle(AContenu);
  AContenu.Sensible = false;
  AContenu.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
  AContenu.NumeroEnteteParDefaut = FEntetes->NumeroEntetePrincipale();
}

TypeModeIndexation TXiEtablissementBase::FiltreRang(const TypeEtablissementBase& AContenu) {
  return AContenu.Rang == TypeRangEtablissement::Et_Principal ? TypeModeIndexation::modeUnique
                                                             : TypeModeIndexation::modeNonUnique;
}

}  // namespace ql
