#include "queries/data/Requetes_AuthentifiantInspecteur.h"

#include "tables/tables/TableKel_InspecteurPedagogique.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

TRequetesAuthentifiantInspecteur::TRequetesAuthentifiantInspecteur(TXiAuthentifiant* AAuthentifiants, TXiInspecteurPedagogique* APersonnes)
    : TRequetesAuthentifiant(AAuthentifiants, TypeGenreConnexion::GConnex_Academie, {true, true, true, false}), FPersonnes(APersonnes) {}

Cardinal TRequetesAuthentifiantInspecteur::GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) {
  return Requetes_Authentifiant::NumeroDeGenre(OutilsTables::ContenuSiExiste(*FPersonnes, APersonne), AGenre);
}

Cardinal TRequetesAuthentifiantInspecteur::GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) {
  return Requetes_Authentifiant::PersonneDeGenre(*FPersonnes, AAuthentifiant, AGenre);
}

void TRequetesAuthentifiantInspecteur::GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) {
  const TypeInspecteurPedagogique* p = OutilsTables::ContenuSiExiste(*FPersonnes, APersonne);
  ANom = p ? p->Nom : String();
  APrenom = p ? p->Prenom : String();
}

}  // namespace ql
