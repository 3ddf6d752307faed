#include "tables/tables/TableKel_Famille.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

namespace TableKel_Famille {
bool GenreValide(TypeGenreFamille AGenre) { return Byte(AGenre) <= Byte(TypeGenreFamille::FAM_Cours); }
}  // namespace TableKel_Famille

TXiFamille_Base::TXiFamille_Base() { IndexNom = DeclarerIndex(true, {u"Nom"}); }

Cardinal TXiFamille::ChercherParNom(const String& ANom) { return ChercherPar(IndexNom, &TypeFamille::Nom, ANom); }

TypeGenresFamille TXiFamille::GenresFamille(Cardinal AFamille) const {
  const TypeFamille* famille = ContenuSiExiste(*this, AFamille);
  return famille ? famille->GenresFamille : TypeGenresFamille{TypeGenreFamille::FAM_Aucun};
}

bool TXiFamille::EstDeGenre(Cardinal AFamille, TypeGenreFamille AGenre) const {
  const TypeFamille* famille = ContenuSiExiste(*this, AFamille);
  return famille && TableKel_Famille::GenreValide(AGenre) && famille->GenresFamille.Contains(AGenre);
}

std::vector<Cardinal> TXiFamille::ListeParGenre(TypeGenreFamille AGenre) {
  std::vector<Cardinal> familles;
  if (!TableKel_Famille::GenreValide(AGenre)) return familles;
  TypeParcoursIndexT<TypeFamille> parcours;
  IndexNom->DebuterParcours(parcours);
  while (IndexNom->ParcoursSuivant(parcours))
    if (parcours.FArticle->Contenu.GenresFamille.Contains(AGenre)) familles.push_back(parcours.FNumero);
  return familles;
}

}  // namespace ql
