// Logins of the inspectors: kinds 0 to 2, connection GConnex_Academie.
#pragma once

#include "queries/data/Requetes_Authentifiant.h"

namespace ql {

class TXiInspecteurPedagogique;

class TRequetesAuthentifiantInspecteur : public TRequetesAuthentifiant {
  QL_CLASS(TRequetesAuthentifiantInspecteur, TRequetesAuthentifiant)

 public:
  // Nothing is owned.
  TRequetesAuthentifiantInspecteur(TXiAuthentifiant* AAuthentifiants, TXiInspecteurPedagogique* APersonnes);

  Cardinal GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) override;
  Cardinal GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) override;
  void GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) override;

 private:
  TXiInspecteurPedagogique* FPersonnes;
};

}  // namespace ql
