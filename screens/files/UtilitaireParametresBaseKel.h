// Reads the parameter sets of a base file into an auxiliary base number beside the open bases,
// without disturbing the current base: for its lifetime the auxiliary base is the current one,
// so that everything the business layer reads goes to it.
#pragma once

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TNetBase;
class TBaseXiKel;
struct IInstanciateurBase;

class TUtilitaireParametresBase : public TObject {
  QL_CLASS(TUtilitaireParametresBase, TObject)

 public:
  // Takes the first free base number (1 at least) as the current base, its base object made by
  // AInstanciateurBase when given, else by the list's own instantiator.
  TUtilitaireParametresBase(const String& ANomFichier, IInstanciateurBase* AInstanciateurBase);
  // Frees the auxiliary base and makes the previous base current again.
  ~TUtilitaireParametresBase() override;

  // Reads the file, opened read-only; false when it cannot be read.
  bool LireParametres();
  TBaseXiKel* GetBaseXiKel() const;
  Integer GetRangBase() const { return FRangBase; }

 private:
  TNetBase* FNetBase = nullptr;
  Integer FRangBase = 0;
  String FNomFichier;
};

}  // namespace ql
