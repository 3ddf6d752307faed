// The description of one kind of external file: where its files are kept and how they are
// handled.
#pragma once

#include "platform/rtl/Object.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"

namespace ql {

enum class TypeOptionGenreFichierExterne : Byte {
  OGFEX_ASynchroniser,
  OGFEX_SuppressionFichiersObsoletes,
  OGFEX_APublier
};
using TypeOptionsGenreFichierExterne = SetOf<TypeOptionGenreFichierExterne, 0, 2>;

class TInfosGenreFichierExterne : public TObject {
  QL_CLASS(TInfosGenreFichierExterne, TObject)

 public:
  Cardinal FGenre = 0;
  String FRepertoireRacinePrincipal;
  String FSousRepertoireGenre;
  String FSousRepertoireOriginaux;
  TypeOptionsGenreFichierExterne FOptions;
};

}  // namespace ql
