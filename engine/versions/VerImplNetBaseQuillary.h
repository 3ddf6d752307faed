// The teachers'-edition hook of a base: a base of that edition carries one more parameter set
// (the edition's own settings), which the product's base object does not know. The hook adds
// its persistent block to the base's parameters when the base declares its data, and hands it
// out afterwards.
#pragma once

#include <string_view>

#include "engine/base/I_NetBaseQuillary.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TNetBase;
class TNetParametresQuillary;

// Reference-counted: freed by its last release.
class TVerImplNetBaseQuillary : public TObjetInterfacable, public virtual INetBaseQuillary {
  QL_CLASS(TVerImplNetBaseQuillary, TObjetInterfacable)

 public:
  static constexpr std::string_view NomClasseParametresQuillary = "TParametresQuillary";

  // `base` is not owned.
  explicit TVerImplNetBaseQuillary(TNetBase* base);
  ~TVerImplNetBaseQuillary() override;

  // Without a "PARAMBASE" unit nothing is created (nothing could own the block). A duplicate
  // block name raises as the unit's dictionary; the new block is then freed and the kept one
  // stays.
  void EnregistrerParametresQuillary() override;
  TNetParametresQuillary* GetNetParametresQuillary() override { return FNetParametresQuillary; }

 private:
  // The block belongs to the unit: when the unit goes, the block goes with it.
  void DonneeDetruite(TCustomNetDonnee* donnee);
  void Oublier();

  TNetBase* FNetBase;
  TNetParametresQuillary* FNetParametresQuillary = nullptr;
  TCustomNetDonnee* FDonnee = nullptr;  // the unit that owns the block
};

}  // namespace ql
