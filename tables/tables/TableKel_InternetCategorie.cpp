#include "tables/tables/TableKel_InternetCategorie.h"

#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TICat = TypeInternetCategorie;

namespace TableKel_InternetCategorie {
constexpr Integer DernierePredefinie = Integer(TypeOrigineCreationInternetCategorie::OCIC_Pre_Divers);
}  // namespace TableKel_InternetCategorie

TXiInternetCategorie_Base::TXiInternetCategorie_Base(TXiFichierExterne* AFichiers) : FFichiers(AFichiers) {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TICat&)>(this, &TXiInternetCategorie_Base::FiltreIndexOrigineCreation));
  IndexFichier = DeclarerIndex(false, {u"NumeroFichierExterne"});
}

void TXiInternetCategorie_Base::DeclarerReferences() {
  TXiClientServeur<TICat>::DeclarerReferences();
  DeclarerReference(u"NumeroFichierExterne", FFichiers, true);
}

bool TXiInternetCategorie::EstModifiable(Cardinal ANumero) {
  return ArticleExiste(ANumero) &&
         !EstOriginePredefinie(*this, ANumero, &TICat::OrigineCreation, TableKel_InternetCategorie::DernierePredefinie);
}

void TXiInternetCategorie::InitialiserArticle(TICat& AContenu) {
  TXiInternetCategorie_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationInternetCategorie::OCIC_Utilisateur;
}

TypeModeIndexation TXiInternetCategorie::FiltreIndexOrigineCreation(const TICat& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, TableKel_InternetCategorie::DernierePredefinie);
}

Cardinal TXiInternetCategorie::ChercherParOrigineCreation(TypeOrigineCreationInternetCategorie AOrigine) {
  if (FiltreOriginePredefinie(AOrigine, TableKel_InternetCategorie::DernierePredefinie) ==
      TypeModeIndexation::modeNonIndexe)
    return 0;
  return ChercherPar(IndexOrigine, &TICat::OrigineCreation, AOrigine);
}

Cardinal TXiInternetCategorie::ChercherParNom(const String& ANom) { return ChercherPar(IndexNom, &TICat::Nom, ANom); }

}  // namespace ql
