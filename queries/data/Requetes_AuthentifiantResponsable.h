// Logins of the guardians: kinds 0 to 2, connection GConnex_Resp.
#pragma once

#include "queries/data/Requetes_Authentifiant.h"

namespace ql {

class TXiResponsable;

class TRequetesAuthentifiantResponsable : public TRequetesAuthentifiant {
  QL_CLASS(TRequetesAuthentifiantResponsable, TRequetesAuthentifiant)

 public:
  // Nothing is owned.
  TRequetesAuthentifiantResponsable(TXiAuthentifiant* AAuthentifiants, TXiResponsable* APersonnes);

  Cardinal GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) override;
  Cardinal GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) override;

 private:
  TXiResponsable* FPersonnes;
};

}  // namespace ql
