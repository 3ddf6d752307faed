// Orientation comments: a bank of ready-made comment labels.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeCommentaireOrientation {
  Cardinal Ident = 0;
  String Libelle;  // unique
};
QL_RECORD(TypeCommentaireOrientation, Ident, Libelle)

class TXiCommentaireOrientation_Base : public TXiClientServeur<TypeCommentaireOrientation> {
  QL_CLASS(TXiCommentaireOrientation_Base, TXiClientServeur<TypeCommentaireOrientation>)

 public:
  TXiCommentaireOrientation_Base();
  TIndexComparaison<TypeCommentaireOrientation>* IndexLibelle;  // U (Libelle)
};

class TXiCommentaireOrientation : public TXiCommentaireOrientation_Base {
  QL_CLASS(TXiCommentaireOrientation, TXiCommentaireOrientation_Base)

 public:
  using TXiCommentaireOrientation_Base::TXiCommentaireOrientation_Base;
};

}  // namespace ql
