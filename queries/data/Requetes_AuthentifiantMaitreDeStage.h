// Logins of the internship tutors: kinds 0 to 2, connection GConnex_MaitresStages.
#pragma once

#include "queries/data/Requetes_Authentifiant.h"

namespace ql {

class TXiMaitreDeStage;

class TRequetesAuthentifiantMaitreDeStage : public TRequetesAuthentifiant {
  QL_CLASS(TRequetesAuthentifiantMaitreDeStage, TRequetesAuthentifiant)

 public:
  // Nothing is owned.
  TRequetesAuthentifiantMaitreDeStage(TXiAuthentifiant* AAuthentifiants, TXiMaitreDeStage* APersonnes);

  Cardinal GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) override;
  Cardinal GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) override;

 private:
  TXiMaitreDeStage* FPersonnes;
};

}  // namespace ql
