#include "tables/types/Type_NommageGroupeKel.h"

namespace ql {

void NommageGroupeParDefaut(TypeNommageGroupe& ANommage) {
  using E = TEnumOptionsNomGroupe;
  ANommage.PatternNom = {E::eongClasse, E::eongCodeMatiere, E::eongSuff, E::eongNum123};
  ANommage.SuffixeNom = String(Type_NommageGroupeKel::RS_SuffixeNom);
}

}  // namespace ql
