// The old teacher grade file's formatter as the table files and the parameter file see it: it
// reads the old parameter area itself and answers the record counts of its header.
#pragma once

#include <array>
#include <vector>

#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/String.h"

namespace ql {

class TNetBase;

// The table-count header of the old files: 154 record counts (616 bytes).
using TypeEnteteNombres = std::array<Cardinal, 154>;

struct IFormatterQuillaryAncien : virtual IInterface {
  QL_INTERFACE(IFormatterQuillaryAncien, "{C3E81F05-6A2D-47B9-9E14-B5D07A3C628E}")
  virtual void SetEnteteNombres(const TypeEnteteNombres& entete) = 0;
  virtual void GetEnteteNombres(TypeEnteteNombres& entete) = 0;
  virtual Cardinal GetNombre(const String& nom) = 0;
  // Reads the old parameter area into the base, filling the per-mode count headers.
  virtual void LireParametresAnciens(TNetBase* base, std::vector<TypeEnteteNombres>& entetes) = 0;
};

}  // namespace ql
