#include "tables/types/Type_GenreEspace.h"

namespace ql {

TypeGenresEspace TTypeGenreEspace::GetListeEspaces(bool AAvecEspaceMobile, bool AAvecEspaceCommun) {
  using E = TypeGenreEspace;
  TypeGenresEspace espaces{E::Espace_Professeur, E::Espace_Parent,   E::Espace_Eleve,
                           E::Espace_Entreprise, E::Espace_Academie, E::Espace_Etablissement};
  if (AAvecEspaceMobile) espaces += TypeGenresEspace{E::Mobile_Eleve, E::Mobile_Parent, E::Mobile_Professeur};
  if (AAvecEspaceCommun) espaces.Include(E::Espace_Commun);
  return espaces;
}

TypeGenreInternetPublic TTypeGenreEspace::GetPublicDEspace(TypeGenreEspace AGenreEspace) {
  using P = TypeGenreInternetPublic;
  switch (AGenreEspace) {
    case TypeGenreEspace::Espace_Professeur: return P::InternetPublic_Professeur;
    case TypeGenreEspace::Espace_Eleve: return P::InternetPublic_Eleve;
    case TypeGenreEspace::Espace_Entreprise: return P::InternetPublic_MaitreDeStage;
    case TypeGenreEspace::Espace_Academie: return P::InternetPublic_Inspecteur;
    case TypeGenreEspace::Espace_Etablissement: return P::InternetPublic_Personnel;
    default: return P::InternetPublic_Parent;
  }
}

TypeGenreEspace TTypeGenreEspace::EspaceToEspaceMobile(TypeGenreEspace AGenreEspace) {
  switch (AGenreEspace) {
    case TypeGenreEspace::Espace_Professeur: return TypeGenreEspace::Mobile_Professeur;
    case TypeGenreEspace::Espace_Parent: return TypeGenreEspace::Mobile_Parent;
    case TypeGenreEspace::Espace_Eleve: return TypeGenreEspace::Mobile_Eleve;
    default: return AGenreEspace;
  }
}

bool TTypeGenreEspace::EstUnEspaceVS(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == TypeGenreEspace::Espace_Academie;
}

}  // namespace ql
