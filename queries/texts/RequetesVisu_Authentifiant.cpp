#include "queries/texts/RequetesVisu_Authentifiant.h"

#include "tables/tables/TableKel_Authentifiant.h"

namespace ql {

String TRequetesVisuAuthentifiant::StrLogin(const TypeAuthentifiant& AArticle, bool AAffiche) {
  return AAffiche ? DecrypterLogin(AArticle.Login) : String(RequetesVisu_Authentifiant::Masque);
}

String TRequetesVisuAuthentifiant::StrMotDePasse(const TypeAuthentifiant& AArticle) {
  return AArticle.MasquerMDP ? String(RequetesVisu_Authentifiant::Masque) : DecrypterMotDePasse(AArticle.MotDePasse);
}

}  // namespace ql
