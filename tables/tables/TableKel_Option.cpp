#include "tables/tables/TableKel_Option.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {

TXiOption_Base::TXiOption_Base() { IndexOptions = DeclarerIndex(true, {u"Option1", u"Option2", u"Option3"}); }

Cardinal TXiOption::ChercherParOption1Option2Option3(const String& AOption1, const String& AOption2,
                                                     const String& AOption3) {
  return OutilsTables::ChercherPar(IndexOptions, &TypeOption::Option1, AOption1, &TypeOption::Option2, AOption2,
                                   &TypeOption::Option3, AOption3);
}

}  // namespace ql
