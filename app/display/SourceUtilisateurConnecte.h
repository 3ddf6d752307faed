// What the rights rules read of the connected user, answered by the connected-user manager and
// the users base it reads (this edition gives none: nobody is then found in it, and there are no
// groups).
#pragma once

#include "app/display/I_GestionUtilisateurConnecte.h"
#include "business/rules/I_UtilisateurConnecte.h"

namespace ql {

class TSourceUtilisateurConnecte final : public ISourceUtilisateurConnecte {
 public:
  // AGestion nil: nobody connected, in Modification access (as without a source); ABase nil: no
  // users base.
  TSourceUtilisateurConnecte(IGestionUtilisateurConnecte* AGestion, IAccesBaseUtilisateurs* ABase);

  void GetLogin(TypeLoginCrypte& ALogin) override;
  Cardinal GetNumeroUtilisateur() override;
  Byte GetModeAcces() override;
  bool UtilisateurExiste(Cardinal ANumeroUtilisateur) override;
  Cardinal GroupeDeLUtilisateur(Cardinal ANumeroUtilisateur, TypeGroupeUtilisateurs& AGroupe) override;
  bool AvecTableGroupes() override;
  Cardinal GroupeDeNom(const String& ANom) override;
  Cardinal CompteurModifications() override;

 private:
  IPtr<IGestionUtilisateurConnecte> FGestion;
  IPtr<IAccesBaseUtilisateurs> FBase;
};

}  // namespace ql
