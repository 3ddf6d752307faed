// Logins of the staff: kinds 0 to 2, connection GConnex_PersonnelProfs.
#pragma once

#include "queries/data/Requetes_Authentifiant.h"

namespace ql {

class TXiPersonnel;

class TRequetesAuthentifiantPersonnel : public TRequetesAuthentifiant {
  QL_CLASS(TRequetesAuthentifiantPersonnel, TRequetesAuthentifiant)

 public:
  // Nothing is owned.
  TRequetesAuthentifiantPersonnel(TXiAuthentifiant* AAuthentifiants, TXiPersonnel* APersonnes);

  Cardinal GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) override;
  Cardinal GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) override;

 private:
  TXiPersonnel* FPersonnes;
};

}  // namespace ql
