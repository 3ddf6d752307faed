// The display query of assignments: the comment the grade display shows.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TRequetesVisuService;
class TXiDevoir;

class TRequetesVisuDevoir : public TRequetesVisu {
  QL_CLASS(TRequetesVisuDevoir, TRequetesVisu)

 public:
  TRequetesVisuDevoir(TXiDevoir* ADevoirs, TRequetesVisuService* ARequetesService)
      : FDevoirs(ADevoirs), FRequetesService(ARequetesService) {}

  // Without leading and trailing characters up to the space; empty for a missing assignment.
  String CommentaireDevoir(Cardinal ADevoir) const;

 private:
  TXiDevoir* FDevoirs;
  TRequetesVisuService* FRequetesService;
};

}  // namespace ql
