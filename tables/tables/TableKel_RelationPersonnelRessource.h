// The resources (classes, groups, class parts) a staff member follows, and the levels and
// classes built from them.
#pragma once

#include <map>
#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "tables/types/Type_GenreRessource.h"

namespace ql {

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;

struct TypeRelationPersonnelRessource {
  Cardinal Ident = 0;
  Cardinal NumeroPersonnel = 0;
  TypeGenreRessource GenreRessource{};
  Cardinal NumeroRessource = 0;  // in the table of its kind
};
QL_RECORD(TypeRelationPersonnelRessource, Ident, NumeroPersonnel, GenreRessource, NumeroRessource)

// Level number to the classes of that level.
using TypeClassesParNiveau = std::map<Cardinal, TypeEnsembleCardinal>;

class TXiRelationPersonnelRessource_Base : public TXiClientServeur<TypeRelationPersonnelRessource> {
  QL_CLASS(TXiRelationPersonnelRessource_Base, TXiClientServeur<TypeRelationPersonnelRessource>)

 public:
  TXiRelationPersonnelRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiPartieDeClasse* AParties,
                                     TXiPersonnel* APersonnels);
  void DeclarerReferences() override;

  // Ascending, without repeats.
  std::vector<Cardinal> ArticlesParPersonnelGenreRessource(Cardinal APersonnel, TypeGenreRessource AGenre);
  // The staff member's existing classes by level (emptied first); AClasses ascending.
  void ClassesParNiveau(Cardinal APersonnel, TypeClassesParNiveau& ANiveaux, std::vector<Cardinal>& AClasses);
  // The levels whose every class the staff member follows, and the other classes followed.
  void NiveauxEtClassesDuPersonnel(Cardinal APersonnel, std::vector<Cardinal>& ANiveaux,
                                   std::vector<Cardinal>& AClasses);
  std::vector<Cardinal> NiveauxCompletsDuPersonnel(Cardinal APersonnel);

 protected:
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  TXiPersonnel* FPersonnels;
  using TIndex = TIndexComparaison<TypeRelationPersonnelRessource>;
  TIndex* IndexPersonnelRessource;  // U (NumeroPersonnel, GenreRessource, NumeroRessource)
  TIndex* IndexPersonnelGenre;      // N (NumeroPersonnel, GenreRessource)
  TIndex* IndexPersonnel;           // N (NumeroPersonnel)
  TIndex* IndexRessource;           // N (NumeroRessource, GenreRessource)
};

class TXiRelationPersonnelRessource : public TXiRelationPersonnelRessource_Base {
  QL_CLASS(TXiRelationPersonnelRessource, TXiRelationPersonnelRessource_Base)

 public:
  using TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base;

  Cardinal ChercherParPersonnelGenreRessourceRessource(Cardinal APersonnel, TypeGenreRessource AGenre,
                                                       Cardinal ARessource);
  std::vector<Cardinal> ListeParPersonnel(Cardinal APersonnel);
  std::vector<Cardinal> ListeParRessourceGenreRessource(Cardinal ARessource, TypeGenreRessource AGenre);
  // The staff members linked to the resource, ascending, without repeats.
  std::vector<Cardinal> ArticlesParRessourceGenreRessource(Cardinal ARessource, TypeGenreRessource AGenre);
};

}  // namespace ql
