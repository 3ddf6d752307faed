#include "queries/data/Requetes_AuthentifiantResponsable.h"

#include "tables/tables/TableKel_Responsable.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

TRequetesAuthentifiantResponsable::TRequetesAuthentifiantResponsable(TXiAuthentifiant* AAuthentifiants, TXiResponsable* APersonnes)
    : TRequetesAuthentifiant(AAuthentifiants, TypeGenreConnexion::GConnex_Resp, {true, true, true, false}), FPersonnes(APersonnes) {}

Cardinal TRequetesAuthentifiantResponsable::GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) {
  return Requetes_Authentifiant::NumeroDeGenre(OutilsTables::ContenuSiExiste(*FPersonnes, APersonne), AGenre);
}

Cardinal TRequetesAuthentifiantResponsable::GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) {
  return Requetes_Authentifiant::PersonneDeGenre(*FPersonnes, AAuthentifiant, AGenre);
}

void TRequetesAuthentifiantResponsable::GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) {
  const TypeResponsable* p = OutilsTables::ContenuSiExiste(*FPersonnes, APersonne);
  ANom = p ? p->Nom : String();
  APrenom = p ? p->Prenoms : String();
}

}  // namespace ql
