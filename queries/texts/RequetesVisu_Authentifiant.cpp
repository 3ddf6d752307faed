#include "queries/texts/RequetesVisu_Authentifiant.h"

#include "queries/data/Requetes_Authentifiant.h"
#include "tables/tables/TableKel_Authentifiant.h"

namespace ql {

String TRequetesVisuAuthentifiant::StrLogin(const TypeAuthentifiant& AArticle, bool AAffiche) {
  return AAffiche ? DecrypterLogin(AArticle.Login) : String(RequetesVisu_Authentifiant::Masque);
}

String TRequetesVisuAuthentifiant::StrMotDePasse(const TypeAuthentifiant& AArticle) {
  return AArticle.MasquerMDP ? String(RequetesVisu_Authentifiant::Masque) : DecrypterMotDePasse(AArticle.MotDePasse);
}

String TRequetesVisuAuthentifiantDePersonne::StrLoginDe(Cardinal APersonne, bool AAffiche) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiant(APersonne, a);
  return StrLogin(a, AAffiche);
}

String TRequetesVisuAuthentifiantDePersonne::StrMotDePasseDe(Cardinal APersonne) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiant(APersonne, a);
  return StrMotDePasse(a);
}

String TRequetesVisuAuthentifiantDePersonne::StrLoginENTDe(Cardinal APersonne) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiantENT(APersonne, a);
  return StrLogin(a, true);
}

String TRequetesVisuAuthentifiantDePersonne::StrLoginCASDe(Cardinal APersonne) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiantCAS(APersonne, a);
  return StrLogin(a, true);
}

}  // namespace ql
