#include "queries/data/Requetes_AuthentifiantPersonnel.h"

#include "tables/tables/TableKel_Personnel.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

TRequetesAuthentifiantPersonnel::TRequetesAuthentifiantPersonnel(TXiAuthentifiant* AAuthentifiants, TXiPersonnel* APersonnes)
    : TRequetesAuthentifiant(AAuthentifiants, TypeGenreConnexion::GConnex_PersonnelProfs, {true, true, true, false}), FPersonnes(APersonnes) {}

Cardinal TRequetesAuthentifiantPersonnel::GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) {
  return Requetes_Authentifiant::NumeroDeGenre(OutilsTables::ContenuSiExiste(*FPersonnes, APersonne), AGenre);
}

Cardinal TRequetesAuthentifiantPersonnel::GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) {
  return Requetes_Authentifiant::PersonneDeGenre(*FPersonnes, AAuthentifiant, AGenre);
}

void TRequetesAuthentifiantPersonnel::GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) {
  const TypePersonnel* p = OutilsTables::ContenuSiExiste(*FPersonnes, APersonne);
  ANom = p ? p->Nom : String();
  APrenom = p ? p->Prenom : String();
}

}  // namespace ql
