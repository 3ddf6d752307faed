#include "tables/tables/TableKel_RelationSessionDeStageRessource.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_SessionDeStage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRSDSR = TypeRelationSessionDeStageRessource;

TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base(TXiClasse* AClasses,
                                                                                 TXiGroupe* AGroupes,
                                                                                 TXiSessionDeStage* ASessions)
    : FClasses(AClasses), FGroupes(AGroupes), FSessions(ASessions) {
  IndexSessionRessource = DeclarerIndex(true, {u"NumeroSessionDeStage", u"GenreRessource", u"NumeroRessource"});
  IndexRessourceSession = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"NumeroSessionDeStage"});
}

void TXiRelationSessionDeStageRessource_Base::DeclarerReferences() {
  TXiClientServeur<TRSDSR>::DeclarerReferences();
  DeclarerReference(u"NumeroSessionDeStage", FSessions, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, false, u"GenreRessource", u"NumeroRessource");
}

void TXiRelationSessionDeStageRessource_Base::ApresChargement() {
  TXiClientServeur<TRSDSR>::ApresChargement();
  if (FClasses->NumeroClasseVide() != 0)
    InterdireValeurParGenre(u"NumeroRessource", Integer(TypeGenreRessource::Classe), FClasses->NumeroClasseVide());
  if (FGroupes->NumeroGroupeVide() != 0)
    InterdireValeurParGenre(u"NumeroRessource", Integer(TypeGenreRessource::Groupe), FGroupes->NumeroGroupeVide());
}

Cardinal TXiRelationSessionDeStageRessource_Base::ChercherParSessionDeStageGenreRessourceRessource(
    Cardinal ASession, TypeGenreRessource AGenre, Cardinal ARessource) {
  return ChercherPar(IndexSessionRessource, &TRSDSR::NumeroSessionDeStage, ASession, &TRSDSR::GenreRessource, AGenre,
                     &TRSDSR::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiRelationSessionDeStageRessource::ListeParSessionDeStage(Cardinal ASession) {
  return ListePar(IndexSessionRessource, &TRSDSR::NumeroSessionDeStage, ASession);
}

std::vector<Cardinal> TXiRelationSessionDeStageRessource::ListeParGenreRessourceRessource(Cardinal ARessource,
                                                                                          TypeGenreRessource AGenre) {
  return ListePar(IndexRessourceSession, &TRSDSR::GenreRessource, AGenre, &TRSDSR::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiRelationSessionDeStageRessource::ArticlesParGenreRessourceRessource(
    Cardinal ARessource, TypeGenreRessource AGenre) {
  return ChampDesArticles(*this, ListeParGenreRessourceRessource(ARessource, AGenre), &TRSDSR::NumeroSessionDeStage);
}

std::vector<Cardinal> TXiRelationSessionDeStageRessource::ArticlesParSessionDeStageGenreRessource(
    Cardinal ASession, TypeGenreRessource AGenre) {
  return ChampDesArticles(
      *this, ListePar(IndexSessionRessource, &TRSDSR::NumeroSessionDeStage, ASession, &TRSDSR::GenreRessource, AGenre),
      &TRSDSR::NumeroRessource);
}

}  // namespace ql
