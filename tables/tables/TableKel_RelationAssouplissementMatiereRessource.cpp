#include "tables/tables/TableKel_RelationAssouplissementMatiereRessource.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Matiere.h"

namespace ql {
using namespace OutilsTables;
using TRAMR = TypeRelationAssouplissementMatiereRessource;
using OrigineRAMR = TypeOrigineCreationRelationAssouplissementMatiereRessource;

TXiRelationAssouplissementMatiereRessource_Base::TXiRelationAssouplissementMatiereRessource_Base(TXiClasse* AClasses,
                                                                                                 TXiMatiere* AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
  IndexDiagnosticRessourceMatiere =
      DeclarerIndex(true, {u"Diagnostic", u"GenreRessource", u"NumeroRessource", u"NumeroMatiere"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TRAMR&)>(this, &TXiRelationAssouplissementMatiereRessource_Base::FiltreOrigineCreation));
  IndexGenreRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
}

void TXiRelationAssouplissementMatiereRessource_Base::DeclarerReferences() {
  TXiClientServeur<TRAMR>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, false, u"GenreRessource", u"NumeroRessource");
}

void TXiRelationAssouplissementMatiereRessource::InitialiserArticle(TRAMR& AContenu) {
  TXiRelationAssouplissementMatiereRessource_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = OrigineRAMR::OCRAMR_Utilisateur;
}

TypeModeIndexation TXiRelationAssouplissementMatiereRessource::FiltreOrigineCreation(const TRAMR& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 1);
}

Cardinal TXiRelationAssouplissementMatiereRessource::ChercherParOrigineCreation(OrigineRAMR AOrigine) {
  if (AOrigine != OrigineRAMR::OCRAMR_Vide) return 0;
  return ChercherPar(IndexOrigine, &TRAMR::OrigineCreation, AOrigine);
}

std::vector<Cardinal> TXiRelationAssouplissementMatiereRessource::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexGenreRessource, &TRAMR::GenreRessource, TypeGenreRessource::Classe, &TRAMR::NumeroRessource,
                  AClasse);
}

std::vector<Cardinal> TXiRelationAssouplissementMatiereRessource::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiere, &TRAMR::NumeroMatiere, AMatiere);
}

bool TXiRelationAssouplissementMatiereRessource::EstRelationVide(const TRAMR& AContenu) const {
  return AContenu.Diagnostic == TypeDiagnostic::DiagAucun && AContenu.GenreRessource == TypeGenreRessource::Classe &&
         AContenu.NumeroRessource == FClasses->NumeroClasseVide() &&
         AContenu.NumeroMatiere == FMatieres->NumeroMatiereVide();
}

}  // namespace ql
