#include "tables/tables/TableKel_Specialite.h"

#include "tables/tables/TableKel_Orientation.h"
#include "tables/tables/TableKel_SecteurDActivite.h"

namespace ql {
using namespace OutilsTables;

TXiSpecialite_Base::TXiSpecialite_Base(TXiOrientation* AOrientations, TXiSecteurDActivite* ASecteurs)
    : FOrientations(AOrientations), FSecteurs(ASecteurs) {
  IndexOrientationLibelle = DeclarerIndex(true, {u"NumeroOrientation", u"Libelle"});
  IndexSecteur = DeclarerIndex(false, {u"NumeroSecteurDActivite"});
}

void TXiSpecialite_Base::DeclarerReferences() {
  TXiClientServeur<TypeSpecialite>::DeclarerReferences();
  DeclarerReference(u"NumeroOrientation", FOrientations, false);
  DeclarerReference(u"NumeroSecteurDActivite", FSecteurs, true);
}

void TXiSpecialite::InitialiserArticle(TypeSpecialite& AContenu) {
  TXiSpecialite_Base::InitialiserArticle(AContenu);
  AContenu.NumeroSecteurDActivite = 0;
}

Cardinal TXiSpecialite::ChercherParOrientationLibelle(Cardinal AOrientation, const String& ALibelle) {
  return ChercherPar(IndexOrientationLibelle, &TypeSpecialite::NumeroOrientation, AOrientation,
                     &TypeSpecialite::Libelle, ALibelle);
}

std::vector<Cardinal> TXiSpecialite::ListeParOrientation(Cardinal AOrientation) {
  return ListePar(IndexOrientationLibelle, &TypeSpecialite::NumeroOrientation, AOrientation);
}

std::vector<Cardinal> TXiSpecialite::ListeParSecteurDActivite(Cardinal ASecteur) {
  return ListePar(IndexSecteur, &TypeSpecialite::NumeroSecteurDActivite, ASecteur);
}

}  // namespace ql
