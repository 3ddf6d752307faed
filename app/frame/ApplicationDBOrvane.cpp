#include "app/frame/ApplicationDBOrvane.h"

#include "engine/base/ServiceVerifiables.h"

namespace ql {


TApplicationDBOrvane::TApplicationDBOrvane() {
  ServiceVerifiables::EvenementErreurVerification(ServiceVerifiables::GestionnaireEvenements())
      .Add(TErreurVerificationEvent(this, &TApplicationDBOrvane::SurErreurVerification));
  ServicesApplication::EvenementActivation().Add(
      TActivationServiceEvent(this, &TApplicationDBOrvane::SurActivationService));
}

TApplicationDBOrvane::~TApplicationDBOrvane() {
  ServiceVerifiables::EvenementErreurVerification(ServiceVerifiables::GestionnaireEvenements())
      .Remove(TErreurVerificationEvent(this, &TApplicationDBOrvane::SurErreurVerification));
  ServicesApplication::EvenementActivation().Remove(
      TActivationServiceEvent(this, &TApplicationDBOrvane::SurActivationService));
}

}  // namespace ql
