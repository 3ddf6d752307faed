// Logins of the teachers: kinds 0 to 2 and the grade-file kind 3, connection GConnex_PersonnelProfs.
#pragma once

#include "queries/data/Requetes_Authentifiant.h"

namespace ql {

class TXiProfesseur;

class TRequetesAuthentifiantProfesseur : public TRequetesAuthentifiant {
  QL_CLASS(TRequetesAuthentifiantProfesseur, TRequetesAuthentifiant)

 public:
  // Nothing is owned.
  TRequetesAuthentifiantProfesseur(TXiAuthentifiant* AAuthentifiants, TXiProfesseur* APersonnes);

  Cardinal GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) override;
  Cardinal GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) override;

 private:
  TXiProfesseur* FPersonnes;
};

}  // namespace ql
