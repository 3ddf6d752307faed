#include "tables/tables/TableKel_Authentifiant.h"

#include "platform/rtl/BoucleEvenements.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

TXiAuthentifiant_Base::TXiAuthentifiant_Base() {
  IndexLoginGenres = DeclarerIndex(true, {u"Login", u"GenreAuthentifiant", u"GenreConnexion"});
  IndexGenres = DeclarerIndex(false, {u"GenreAuthentifiant", u"GenreConnexion"});
}

void TXiAuthentifiant::InitialiserArticle(TypeAuthentifiant& AContenu) {
  TXiAuthentifiant_Base::InitialiserArticle(AContenu);
  AContenu.MasquerMDP = false;
  CrypterLogin(AContenu.Login, u"");
  CrypterMotDePasse(AContenu.MotDePasse, u"");
  AContenu.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
  AContenu.DateModifMDP = BoucleEvenements::Maintenant();
}

Cardinal TXiAuthentifiant::ChercherParLoginGenreAuthentifiantGenreConnexion(
    const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
  return OutilsTables::ChercherPar(IndexLoginGenres, &TypeAuthentifiant::Login, ALogin,
                                   &TypeAuthentifiant::GenreAuthentifiant, AGenre,
                                   &TypeAuthentifiant::GenreConnexion, AConnexion);
}

void TXiAuthentifiant::InitialiserAuthentifiant(TypeGenreConnexion AConnexion,
                                                TypeGenreAuthentifiant AGenre,
                                                TypeAuthentifiant& AContenu) {
  AContenu = NouvelArticle();
  AContenu.GenreConnexion = AConnexion;
  AContenu.GenreAuthentifiant = AGenre;
}

void TXiAuthentifiant::InitialiserAuthentifiantENT(TypeGenreConnexion AConnexion,
                                                   TypeAuthentifiant& AContenu) {
  InitialiserAuthentifiant(AConnexion, TypeGenreAuthentifiant::GAut_ENT, AContenu);
}

}  // namespace ql
