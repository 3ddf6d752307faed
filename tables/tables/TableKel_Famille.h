// Families: user-defined groupings of classes, pupils, subjects, teachers, groups, rooms or
// courses, each applicable to a set of entity kinds.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_GenreFamille.h"

namespace ql {

struct TypeFamille {
  Cardinal Ident = 0;
  String Nom;
  TypeGenresFamille GenresFamille;
};
QL_RECORD(TypeFamille, Ident, Nom, GenresFamille)

class TXiFamille_Base : public TXiClientServeur<TypeFamille> {
  QL_CLASS(TXiFamille_Base, TXiClientServeur<TypeFamille>)

 public:
  TXiFamille_Base();

 protected:
  TIndexComparaison<TypeFamille>* IndexNom;  // U (Nom)
};

class TXiFamille : public TXiFamille_Base {
  QL_CLASS(TXiFamille, TXiFamille_Base)

 public:
  Cardinal ChercherParNom(const String& ANom);
  // [FAM_Aucun] when the family does not exist.
  TypeGenresFamille GenresFamille(Cardinal AFamille) const;
  // False for a missing family or a kind beyond the enumeration.
  bool EstDeGenre(Cardinal AFamille, TypeGenreFamille AGenre) const;
  // By name: the families that apply to the kind.
  std::vector<Cardinal> ListeParGenre(TypeGenreFamille AGenre);
};

}  // namespace ql
