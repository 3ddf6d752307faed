#include "queries/data/Requetes_AuthentifiantMaitreDeStage.h"

#include "tables/tables/TableKel_MaitreDeStage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

TRequetesAuthentifiantMaitreDeStage::TRequetesAuthentifiantMaitreDeStage(TXiAuthentifiant* AAuthentifiants, TXiMaitreDeStage* APersonnes)
    : TRequetesAuthentifiant(AAuthentifiants, TypeGenreConnexion::GConnex_MaitresStages, {true, true, true, false}), FPersonnes(APersonnes) {}

Cardinal TRequetesAuthentifiantMaitreDeStage::GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) {
  return Requetes_Authentifiant::NumeroDeGenre(OutilsTables::ContenuSiExiste(*FPersonnes, APersonne), AGenre);
}

Cardinal TRequetesAuthentifiantMaitreDeStage::GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) {
  return Requetes_Authentifiant::PersonneDeGenre(*FPersonnes, AAuthentifiant, AGenre);
}

void TRequetesAuthentifiantMaitreDeStage::GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) {
  const TypeMaitreDeStage* p = OutilsTables::ContenuSiExiste(*FPersonnes, APersonne);
  ANom = p ? p->Nom : String();
  APrenom = p ? p->Prenoms : String();
}

}  // namespace ql
