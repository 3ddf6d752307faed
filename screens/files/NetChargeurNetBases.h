// Several loaded bases kept under names, the current base switched between them (the
// debug menu's self-tests load their bases through it).
#pragma once

#include <map>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TNetBase;

class TNetChargeurNetBases : public TObject {
  QL_CLASS(TNetChargeurNetBases, TObject)

 public:
  // Base 0 becomes current and is known under that name.
  explicit TNetChargeurNetBases(const String& ANomNetBase);
  // Base 0 current again; the base objects stay the list of open bases'.
  ~TNetChargeurNetBases() override;

  // The tables of every base known, each closed while its number is current.
  void FermerNetBases();
  // The next base number's object (made by the list of open bases) under that name.
  void AjouterNetBase(const String& ANomNetBase);
  void RetirerNetBase(const String& ANomNetBase);
  // The base of that name, whose number becomes current; nil (nothing changed) for a name not
  // known.
  TNetBase* ChoisirNetBase(const String& ANomNetBase);

 private:
  std::map<String, TNetBase*> FNetBases;
  Cardinal FDernierRangBase = 0;
};

}  // namespace ql
