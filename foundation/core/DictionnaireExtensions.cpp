#include "foundation/core/DictionnaireExtensions.h"

#include <memory>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

void TDictionnaireExtensions::AjouterExtension(const TGUID& iid, IInterface* extension) {
  if (FExtensions.count(iid)) throw EListError(SDoublonsNonAutorises);
  FExtensions.emplace(iid, IPtr<IInterface>(extension));
}

void TDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> iids,
                                               IInterface* extension) {
  for (const TGUID& iid : iids) AjouterExtension(iid, extension);
}

IPtr<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& iid) const {
  const auto it = FExtensions.find(iid);
  return it == FExtensions.end() ? IPtr<IInterface>() : it->second;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& iid) {
  const auto it = FExtensions.find(iid);
  if (it == FExtensions.end()) return;
  const IPtr<IInterface> trouvee = it->second;  // keeps the object alive while comparing
  FExtensions.erase(it);
  if (!trouvee) return;
  std::vector<TGUID> autres;
  for (const auto& [g, e] : FExtensions)
    if (e.get() == trouvee.get()) autres.push_back(g);
  for (const TGUID& g : autres) FExtensions.erase(g);
}

void TDictionnaireExtensions::ViderExtensions() {
  // Releasing an extension may run code that looks the registry up: empty it first.
  auto anciennes = std::move(FExtensions);
  FExtensions.clear();
  anciennes.clear();
}

namespace {
Possede<TDictionnaireExtensions>& Instance() {
  static Possede<TDictionnaireExtensions> instance;
  return instance;
}
TDictionnaireExtensions& Dictionnaire() {
  auto& i = Instance();
  if (!i) {
    i = CreerPossede<TDictionnaireExtensions>();
    TClasseFinalisable::InscrireFinalisation<TSingletonDictionnaireExtensions>();
  }
  return *i;
}
}  // namespace

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& iid, IInterface* extension) {
  Dictionnaire().AjouterExtension(iid, extension);
}
void TSingletonDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> iids,
                                                        IInterface* extension) {
  Dictionnaire().AjouterExtension(iids, extension);
}
IPtr<IInterface> TSingletonDictionnaireExtensions::GetExtension(TGUID iid) {
  return Dictionnaire().GetExtension(iid);
}
void TSingletonDictionnaireExtensions::SupprimerExtension(TGUID iid) {
  Dictionnaire().SupprimerExtension(iid);
}
void TSingletonDictionnaireExtensions::ViderExtensions() { Dictionnaire().ViderExtensions(); }
void TSingletonDictionnaireExtensions::Finaliser() { Instance().reset(); }
bool TSingletonDictionnaireExtensions::Existe() { return Instance() != nullptr; }

}  // namespace ql
