#include "screens/files/VerNetBasesUtilisateur.h"

#include "foundation/serialization/Formatter.h"
#include "screens/files/VerParametresUtilisateur.h"

namespace ql {

void TVerNetBasesUtilisateur::InitialiserParametresUtilisateur(IPtr<IErreur>& erreur) {
  erreur = nullptr;
  VerParametresUtilisateur::InitialiserParametresUtilisateur();
}

void TVerNetBasesUtilisateur::LireParametresUtilisateur(IFormatter* flux, IProgression*, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (TStream* f = flux ? flux->GetFlux() : nullptr) VerParametresUtilisateur::LireParametresUtilisateur(*f);
}

void TVerNetBasesUtilisateur::EcrireParametresUtilisateur(IFormatter* flux, IPtr<IErreur>& erreur) {
  erreur = nullptr;
  if (TStream* f = flux ? flux->GetFlux() : nullptr) VerParametresUtilisateur::EcrireParametresUtilisateur(*f);
}

}  // namespace ql
