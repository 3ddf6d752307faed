#include "queries/data/Requetes_AuthentifiantEleve.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

TRequetesAuthentifiantEleve::TRequetesAuthentifiantEleve(TXiAuthentifiant* AAuthentifiants, TXiEleve* APersonnes)
    : TRequetesAuthentifiant(AAuthentifiants, TypeGenreConnexion::GConnex_Eleves, {true, true, true, false}), FPersonnes(APersonnes) {}

Cardinal TRequetesAuthentifiantEleve::GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) {
  return Requetes_Authentifiant::NumeroDeGenre(OutilsTables::ContenuSiExiste(*FPersonnes, APersonne), AGenre);
}

Cardinal TRequetesAuthentifiantEleve::GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) {
  return Requetes_Authentifiant::PersonneDeGenre(*FPersonnes, AAuthentifiant, AGenre);
}

void TRequetesAuthentifiantEleve::GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) {
  const TypeEleve* p = OutilsTables::ContenuSiExiste(*FPersonnes, APersonne);
  ANom = p ? p->Nom : String();
  APrenom = p ? p->Prenom : String();
}

}  // namespace ql
