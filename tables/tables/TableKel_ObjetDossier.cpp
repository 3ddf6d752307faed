#include "tables/tables/TableKel_ObjetDossier.h"

namespace ql {
using namespace OutilsTables;
using TObjD = TypeObjetDossier;

TXiObjetDossier_Base::TXiObjetDossier_Base() {
  IndexCategorieLibelle = DeclarerIndex(true, {u"GenreCategorieDossier", u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TObjD&)>(this, &TXiObjetDossier_Base::FiltreOrigineCreation));
}

void TXiObjetDossier::InitialiserArticle(TObjD& AContenu) {
  TXiAvecArticleParDefaut<TXiObjetDossier_Base>::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationObjetDossier::OCOD_Utilisateur;
  AContenu.Couleur = 16777215;
}

TypeModeIndexation TXiObjetDossier::FiltreOrigineCreation(const TObjD& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 19);
}

Cardinal TXiObjetDossier::ChercherParCategorieLibelle(TypeGenreCategorieDossier ACategorie, const String& ALibelle,
                                                      bool ATolerant) {
  if (!ATolerant)
    return ChercherPar(IndexCategorieLibelle, &TObjD::GenreCategorieDossier, ACategorie, &TObjD::Libelle, ALibelle);
  const TObjD cle = Cle<TObjD>(&TObjD::GenreCategorieDossier, ACategorie, &TObjD::Libelle, CleTolerante(ALibelle));
  TypeParcoursIndexT<TObjD> parcours;
  IndexCategorieLibelle->DebuterParcoursCle(parcours, cle, 2);
  if (!IndexCategorieLibelle->ParcoursSuivant(parcours)) return 0;
  const TObjD& objet = parcours.FArticle->Contenu;
  return objet.GenreCategorieDossier == ACategorie && MemeTexteTolerant(Trim(objet.Libelle), Trim(ALibelle))
             ? parcours.FNumero
             : 0;
}

}  // namespace ql
