#include "tables/tables/TableCP_VeraDud.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {

TXiVeraDud_Base::TXiVeraDud_Base() { IndexEtat = DeclarerIndex(false, {u"Etat"}); }

void TXiVeraDud::InitialiserArticle(TypeVeraDud& AContenu) {
  TXiVeraDud_Base::InitialiserArticle(AContenu);
  AContenu.Synchronise = true;
}

String TXiVeraDud::LireEmail(Cardinal ANumero) const {
  return OutilsTables::Champ(*this, ANumero, &TypeVeraDud::Email);
}

void TXiVeraDud::LireMotDePasse(Cardinal ANumero, TypeMotDePasseCrypte& AMotDePasse) const {
  if (const TypeVeraDud* contenu = OutilsTables::ContenuSiExiste(*this, ANumero))
    AMotDePasse = contenu->MotDePasse;
  else
    CrypterMotDePasse(AMotDePasse, u"");
}

TypeEtatVeraDud TXiVeraDud::LireEtat(Cardinal ANumero) const {
  return OutilsTables::Champ(*this, ANumero, &TypeVeraDud::Etat,
                             TypeEtatVeraDud::ELE_DemandeCreation);
}

}  // namespace ql
