#include "tables/tables/TableKel_RelationPersonnelRessource.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRPR = TypeRelationPersonnelRessource;

TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                       TXiPartieDeClasse* AParties,
                                                                       TXiPersonnel* APersonnels)
    : FClasses(AClasses), FGroupes(AGroupes), FParties(AParties), FPersonnels(APersonnels) {
  IndexPersonnelRessource = DeclarerIndex(true, {u"NumeroPersonnel", u"GenreRessource", u"NumeroRessource"});
  IndexPersonnelGenre = DeclarerIndex(false, {u"NumeroPersonnel", u"GenreRessource"});
  IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
  IndexRessource = DeclarerIndex(false, {u"NumeroRessource", u"GenreRessource"});
}

void TXiRelationPersonnelRessource_Base::DeclarerReferences() {
  TXiClientServeur<TRPR>::DeclarerReferences();
  DeclarerReference(u"NumeroPersonnel", FPersonnels, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, false, u"GenreRessource", u"NumeroRessource");
}

std::vector<Cardinal> TXiRelationPersonnelRessource_Base::ArticlesParPersonnelGenreRessource(Cardinal APersonnel,
                                                                                             TypeGenreRessource AGenre) {
  TypeEnsembleCardinal ressources;
  for (Cardinal n : ListePar(IndexPersonnelGenre, &TRPR::NumeroPersonnel, APersonnel, &TRPR::GenreRessource, AGenre))
    ressources.Ajouter(Champ(*this, n, &TRPR::NumeroRessource));
  return NumerosDeEnsemble(ressources);
}

void TXiRelationPersonnelRessource_Base::ClassesParNiveau(Cardinal APersonnel, TypeClassesParNiveau& ANiveaux,
                                                          std::vector<Cardinal>& AClasses) {
  ANiveaux.clear();
  AClasses.clear();
  for (Cardinal classe : ArticlesParPersonnelGenreRessource(APersonnel, TypeGenreRessource::Classe)) {
    if (!FClasses->ArticleExiste(classe)) continue;
    ANiveaux[FClasses->NumeroNiveau(classe)].Ajouter(classe);
    AClasses.push_back(classe);
  }
}

void TXiRelationPersonnelRessource_Base::NiveauxEtClassesDuPersonnel(Cardinal APersonnel,
                                                                     std::vector<Cardinal>& ANiveaux,
                                                                     std::vector<Cardinal>& AClasses) {
  TypeClassesParNiveau parNiveau;
  std::vector<Cardinal> classes;
  ClassesParNiveau(APersonnel, parNiveau, classes);
  TypeEnsembleCardinal restantes;
  for (Cardinal c : classes) restantes.Ajouter(c);
  ANiveaux.clear();
  for (const auto& [niveau, classesSuivies] : parNiveau) {
    // Classes without level make no level.
    if (niveau == 0) continue;
    TypeEnsembleCardinal classesDuNiveau;
    for (Cardinal c : FClasses->ListeClassesDeNiveau(niveau)) classesDuNiveau.Ajouter(c);
    if (!(classesDuNiveau == classesSuivies)) continue;
    ANiveaux.push_back(niveau);
    restantes.Soustraire(classesSuivies);
  }
  AClasses = NumerosDeEnsemble(restantes);
}

std::vector<Cardinal> TXiRelationPersonnelRessource_Base::NiveauxCompletsDuPersonnel(Cardinal APersonnel) {
  std::vector<Cardinal> niveaux, classes;
  NiveauxEtClassesDuPersonnel(APersonnel, niveaux, classes);
  return niveaux;
}

Cardinal TXiRelationPersonnelRessource::ChercherParPersonnelGenreRessourceRessource(Cardinal APersonnel,
                                                                                    TypeGenreRessource AGenre,
                                                                                    Cardinal ARessource) {
  return ChercherPar(IndexPersonnelRessource, &TRPR::NumeroPersonnel, APersonnel, &TRPR::GenreRessource, AGenre,
                     &TRPR::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiRelationPersonnelRessource::ListeParPersonnel(Cardinal APersonnel) {
  return ListePar(IndexPersonnel, &TRPR::NumeroPersonnel, APersonnel);
}

std::vector<Cardinal> TXiRelationPersonnelRessource::ListeParRessourceGenreRessource(Cardinal ARessource,
                                                                                     TypeGenreRessource AGenre) {
  return ListePar(IndexRessource, &TRPR::NumeroRessource, ARessource, &TRPR::GenreRessource, AGenre);
}

std::vector<Cardinal> TXiRelationPersonnelRessource::ArticlesParRessourceGenreRessource(Cardinal ARessource,
                                                                                        TypeGenreRessource AGenre) {
  TypeEnsembleCardinal personnels;
  for (Cardinal n : ListeParRessourceGenreRessource(ARessource, AGenre))
    personnels.Ajouter(Champ(*this, n, &TRPR::NumeroPersonnel));
  return NumerosDeEnsemble(personnels);
}

}  // namespace ql
