#include "queries/data/Requetes_AuthentifiantProfesseur.h"

#include "tables/tables/TableKel_Professeur.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

TRequetesAuthentifiantProfesseur::TRequetesAuthentifiantProfesseur(TXiAuthentifiant* AAuthentifiants, TXiProfesseur* APersonnes)
    : TRequetesAuthentifiant(AAuthentifiants, TypeGenreConnexion::GConnex_PersonnelProfs, {true, true, true, true}), FPersonnes(APersonnes) {}

Cardinal TRequetesAuthentifiantProfesseur::GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) {
  const TypeProfesseur* p = OutilsTables::ContenuSiExiste(*FPersonnes, APersonne);
  if (p && AGenre == TypeGenreAuthentifiant::GAut_Quillary) return p->NumeroAuthentifiantQuillary;
  return Requetes_Authentifiant::NumeroDeGenre(p, AGenre);
}

Cardinal TRequetesAuthentifiantProfesseur::GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) {
  if (AGenre == TypeGenreAuthentifiant::GAut_Quillary) {
    if (AAuthentifiant == 0) return 0;
    const std::vector<Cardinal> personnes = FPersonnes->ListeParAuthentifiantQuillary(AAuthentifiant);
    return personnes.size() == 1 ? personnes[0] : 0;
  }
  return Requetes_Authentifiant::PersonneDeGenre(*FPersonnes, AAuthentifiant, AGenre);
}

void TRequetesAuthentifiantProfesseur::GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) {
  const TypeProfesseur* p = OutilsTables::ContenuSiExiste(*FPersonnes, APersonne);
  ANom = p ? p->Nom : String();
  APrenom = p ? p->Prenom : String();
}

}  // namespace ql
