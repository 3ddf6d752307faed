#include "queries/texts/RequetesVisu_AuthentifiantMaitreDeStage.h"

#include "queries/data/Requetes_AuthentifiantMaitreDeStage.h"
#include "tables/tables/TableKel_Authentifiant.h"

namespace ql {

String TRequetesVisuAuthentifiantMaitreDeStage::StrLoginDe(Cardinal APersonne, bool AAffiche) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiant(APersonne, a);
  return StrLogin(a, AAffiche);
}

String TRequetesVisuAuthentifiantMaitreDeStage::StrMotDePasseDe(Cardinal APersonne) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiant(APersonne, a);
  return StrMotDePasse(a);
}

String TRequetesVisuAuthentifiantMaitreDeStage::StrLoginENTDe(Cardinal APersonne) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiantENT(APersonne, a);
  return StrLogin(a, true);
}

String TRequetesVisuAuthentifiantMaitreDeStage::StrLoginCASDe(Cardinal APersonne) {
  TypeAuthentifiant a;
  FRequetes->GetAuthentifiantCAS(APersonne, a);
  return StrLogin(a, true);
}

}  // namespace ql
