// Combinations of up to three option labels, which the orientation tables refer to.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

struct TypeOption {
  Cardinal Ident = 0;
  String Option1;
  String Option2;
  String Option3;
};
QL_RECORD(TypeOption, Ident, Option1, Option2, Option3)

class TXiOption_Base : public TXiClientServeur<TypeOption> {
  QL_CLASS(TXiOption_Base, TXiClientServeur<TypeOption>)

 public:
  TXiOption_Base();

 protected:
  TIndexComparaison<TypeOption>* IndexOptions;  // U (Option1, Option2, Option3)
};

class TXiOption : public TXiOption_Base {
  QL_CLASS(TXiOption, TXiOption_Base)

 public:
  Cardinal ChercherParOption1Option2Option3(const String& AOption1, const String& AOption2, const String& AOption3);
};

}  // namespace ql
