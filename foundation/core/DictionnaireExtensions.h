// The process-wide registry of extensions keyed by interface GUID, through which subsystems find
// the application's services instead of sharing globals.
#pragma once

#include <initializer_list>
#include <map>

#include "foundation/core/ClasseFinalisable.h"
#include "platform/rtl/Interface.h"

namespace ql {

class TDictionnaireExtensions : public TObject {
  QL_CLASS(TDictionnaireExtensions, TObject)

 public:
  // Raises EListError "Doublons non autorisés" when the GUID is already registered.
  void AjouterExtension(const TGUID& iid, IInterface* extension);
  // Registers the interface under each GUID in order, stopping at the first duplicate.
  void AjouterExtension(std::initializer_list<TGUID> iids, IInterface* extension);
  IPtr<IInterface> GetExtension(const TGUID& iid) const;
  // Removes the GUID and every other GUID under which the same interface is registered.
  void SupprimerExtension(const TGUID& iid);
  void ViderExtensions();
  std::size_t Nombre() const { return FExtensions.size(); }

 private:
  std::map<TGUID, IPtr<IInterface>> FExtensions;
};

class TSingletonDictionnaireExtensions : public TClasseFinalisable {
  QL_CLASSE_STATIQUE(TSingletonDictionnaireExtensions, TClasseFinalisable)

 public:
  static void AjouterExtension(const TGUID& iid, IInterface* extension);
  static void AjouterExtension(std::initializer_list<TGUID> iids, IInterface* extension);
  static IPtr<IInterface> GetExtension(TGUID iid);
  // Typed look-up: the extension registered under I's GUID, as I (nil when none).
  template <typename I>
  static IPtr<I> Extension() {
    return QueryAs<I>(GetExtension(I::IID));
  }
  static void SupprimerExtension(TGUID iid);
  static void ViderExtensions();
  static void Finaliser();
  // Whether the instance currently exists (it is created by the first call).
  static bool Existe();
};

}  // namespace ql
