// Who is connected to the open base and in which access mode.
#pragma once

#include "app/display/I_GestionUtilisateurConnecte.h"

namespace ql {

class TGestionUtilisateurConnecte : public TObjetInterfacable,
                                    public virtual IGestionUtilisateurConnecte {
  QL_CLASS(TGestionUtilisateurConnecte, TObjetInterfacable)

 public:
  // ABase may be nil (this edition gives none): the operations that read the users table then
  // find no user. Frees itself on its last release.
  explicit TGestionUtilisateurConnecte(IAccesBaseUtilisateurs* ABase);

  bool GetAvecIdentSecondaire() override { return FAvecIdentSecondaire; }
  void GetLogin(TypeLoginCrypte& ALogin) override { ALogin = FLogin; }
  Cardinal GetIdentUtilisateur() override { return FIdentUtilisateur; }
  Cardinal GetNumeroUtilisateur() override;
  Cardinal GetIdentSecondaire() override { return FIdentSecondaire; }
  Cardinal GetIdentEffectif() override {
    return FAvecIdentSecondaire ? FIdentSecondaire : FIdentUtilisateur;
  }
  Byte GetModeAcces() override { return FModeAcces; }
  void GetEtat(Byte& AModeAcces, bool& AAvecIdentSecondaire, Cardinal& AIdentUtilisateur,
               Cardinal& AIdentSecondaire) override;
  void SetEtat(Byte AModeAcces, bool AAvecIdentSecondaire, Cardinal AIdentUtilisateur,
               Cardinal AIdentSecondaire) override;
  void ConnecterSuperUtilisateur() override;
  void Reinitialiser() override;
  bool EstSuperUtilisateur() override;
  bool ADroit(Integer ADroit) override;
  bool VerifierIdentification(const TypeLoginCrypte& ALogin,
                              const TypeMotDePasseCrypte& AMotDePasse, Byte& AErreur,
                              Cardinal& ANumero) override;

 private:
  TypeLoginCrypte LoginVide();
  IPtr<IAccesBaseUtilisateurs> FBase;
  bool FAvecIdentSecondaire = false;
  Cardinal FIdentUtilisateur = 0;
  TypeLoginCrypte FLogin;
  Cardinal FIdentSecondaire = 0;
  Byte FModeAcces = 6;
};

}  // namespace ql
