// Adds the database events: verification errors of the record-table engine and activation
// changes of the application's services.
#pragma once

#include "app/frame/ApplicationOrvane.h"

namespace ql {

struct IErreur;
struct IServiceOrvane;

class TApplicationDBOrvane : public TApplicationOrvane {
  QL_CLASS(TApplicationDBOrvane, TApplicationOrvane)

 public:
  // Subscribes to both events; the destructor unsubscribes.
  TApplicationDBOrvane();
  ~TApplicationDBOrvane() override;

  virtual void SurErreurVerification(IErreur* AErreur) {}
  virtual void SurActivationService(IServiceOrvane* AService) {}
};

}  // namespace ql
