#include "tables/tables/TableCP_Entete.h"

namespace ql {
using namespace OutilsTables;

TXiEnteteCP_Base::TXiEnteteCP_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode({u"OrigineCreation"},
                                            Delegate<TypeModeIndexation(const TypeEnteteCP&)>(
                                                this, &TXiEnteteCP_Base::FiltreOrigineCreation));
}

bool TXiEnteteCP::EstSupprimable(Cardinal ANumero) { return ANumero != NumeroEntetePrincipale(); }

void TXiEnteteCP::InitialiserArticle(TypeEnteteCP& AContenu) {
  TXiEnteteCP_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationEntete::OCE_Utilisateur;
  AContenu.AfficherLeLogo = true;
  AContenu.AfficherLeTexte = true;
  AContenu.Proportions = true;
  AContenu.AffichageADroite = true;
  AContenu.AffichageCadre = true;
  AContenu.AlignementTexte = TypeAlignementTexte::at_Gauche;
  AContenu.AutorisationTexte.fill(true);
  AContenu.Height = {9, 9, 8, 8, 8};
  AContenu.Style = {2, 2, 0, 1, 0};
  AContenu.TailleR = 84;
  AContenu.TailleB = 84;
}

TypeModeIndexation TXiEnteteCP::FiltreOrigineCreation(const TypeEnteteCP& AContenu) {
  return AContenu.OrigineCreation == TypeOrigineCreationEntete::OCE_Pre_Principal ? TypeModeIndexation::modeUnique
                                                                                 : TypeModeIndexation::modeNonIndexe;
}

Cardinal TXiEnteteCP::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TypeEnteteCP::Libelle, ALibelle);
}

Cardinal TXiEnteteCP::ChercherParOrigineCreation(TypeOrigineCreationEntete AOrigine) {
  return ChercherPar(IndexOrigine, &TypeEnteteCP::OrigineCreation, AOrigine);
}

}  // namespace ql
