// The classes and groups (resources) an internship session concerns.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiClasse;
class TXiGroupe;
class TXiSessionDeStage;

struct TypeRelationSessionDeStageRessource {
  Cardinal Ident = 0;
  Cardinal NumeroSessionDeStage = 0;
  TypeGenreRessource GenreRessource{};
  Cardinal NumeroRessource = 0;  // in the table of its kind
};
QL_RECORD(TypeRelationSessionDeStageRessource, Ident, NumeroSessionDeStage, GenreRessource, NumeroRessource)

class TXiRelationSessionDeStageRessource_Base : public TXiClientServeur<TypeRelationSessionDeStageRessource> {
  QL_CLASS(TXiRelationSessionDeStageRessource_Base, TXiClientServeur<TypeRelationSessionDeStageRessource>)

 public:
  TXiRelationSessionDeStageRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiSessionDeStage* ASessions);
  void DeclarerReferences() override;
  // A loaded base forbids the empty class and the empty group as resources.
  void ApresChargement() override;

  Cardinal ChercherParSessionDeStageGenreRessourceRessource(Cardinal ASession, TypeGenreRessource AGenre,
                                                            Cardinal ARessource);

 protected:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiSessionDeStage* FSessions;
  using TIndex = TIndexComparaison<TypeRelationSessionDeStageRessource>;
  TIndex* IndexSessionRessource;  // U (NumeroSessionDeStage, GenreRessource, NumeroRessource)
  TIndex* IndexRessourceSession;  // N (GenreRessource, NumeroRessource, NumeroSessionDeStage)
};

class TXiRelationSessionDeStageRessource : public TXiRelationSessionDeStageRessource_Base {
  QL_CLASS(TXiRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource_Base)

 public:
  using TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base;

  std::vector<Cardinal> ListeParSessionDeStage(Cardinal ASession);
  std::vector<Cardinal> ListeParGenreRessourceRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  // The sessions of the resource, ascending.
  std::vector<Cardinal> ArticlesParGenreRessourceRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  // The resources of that kind of the session, ascending.
  std::vector<Cardinal> ArticlesParSessionDeStageGenreRessource(Cardinal ASession, TypeGenreRessource AGenre);
};

}  // namespace ql
