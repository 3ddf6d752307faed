#include "queries/texts/RequetesVisu_AuthentifiantResponsable.h"

#include "queries/data/Requetes_AuthentifiantResponsable.h"
#include "tables/tables/TableKel_Authentifiant.h"

namespace ql {

String TRequetesVisuAuthentifiantResponsable::StrLoginDe(Cardinal APersonne, bool AAffiche) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiant(APersonne, a);
  return StrLogin(a, AAffiche);
}

String TRequetesVisuAuthentifiantResponsable::StrMotDePasseDe(Cardinal APersonne) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiant(APersonne, a);
  return StrMotDePasse(a);
}

String TRequetesVisuAuthentifiantResponsable::StrLoginENTDe(Cardinal APersonne) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiantENT(APersonne, a);
  return StrLogin(a, true);
}

String TRequetesVisuAuthentifiantResponsable::StrLoginCASDe(Cardinal APersonne) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiantCAS(APersonne, a);
  return StrLogin(a, true);
}

}  // namespace ql
