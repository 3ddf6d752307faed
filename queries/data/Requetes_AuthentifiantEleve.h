// Logins of the pupils: kinds 0 to 2, connection GConnex_Eleves.
#pragma once

#include "queries/data/Requetes_Authentifiant.h"

namespace ql {

class TXiEleve;

class TRequetesAuthentifiantEleve : public TRequetesAuthentifiant {
  QL_CLASS(TRequetesAuthentifiantEleve, TRequetesAuthentifiant)

 public:
  // Nothing is owned.
  TRequetesAuthentifiantEleve(TXiAuthentifiant* AAuthentifiants, TXiEleve* APersonnes);

  Cardinal GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) override;
  Cardinal GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) override;

 private:
  TXiEleve* FPersonnes;
};

}  // namespace ql
