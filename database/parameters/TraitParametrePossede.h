// How an owned object given back by a service method (an out stream) is described to the
// automatic proxies: as the object it holds, sent and returned by address. An owner holds only
// the object's address, which is what the frame's slot of an object parameter holds.
#pragma once

#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql::DescriptionInvocable {

template <typename T>
struct TraitParametre<Possede<T>&> {
  static_assert(sizeof(Possede<T>) == sizeof(TObject*), "an owner holds the object's address only");
  using V = Possede<T>;
  static constexpr TGenreParametre Genre() { return {false, false, true, false, false}; }
  static PTypeInfo Type() { return TypeInfoObjet<T>(); }
  static Possede<T>& Argument(void* adresse) { return *static_cast<Possede<T>*>(adresse); }
  static void* Image(const Possede<T>& valeur) { return static_cast<TObject*>(valeur.get()); }
};

}  // namespace ql::DescriptionInvocable
