#include "foundation/core/Instanciateur.h"

#include <gtest/gtest.h>

#include "platform/rtl/Streams.h"

using namespace ql;

namespace {
struct IEssaiInstance : virtual IInterface {
  QL_INTERFACE(IEssaiInstance, "{5E6F7A8B-9C0D-4E1F-8A2B-3C4D5E6F7A8B}")
};
class TEssaiInstance : public TObjetInterfacable, public IEssaiInstance {
  QL_CLASS(TEssaiInstance, TObjetInterfacable)

 public:
  TEssaiInstance() : TObjetInterfacable(true) {}
};

// Makes whatever its function makes.
class TEssaiInstanciateur : public TCustomInstanciateur {
 public:
  TEssaiInstanciateur(TClass classe, TObject* (*fabrique)())
      : TCustomInstanciateur(classe), FFabrique(fabrique) {}
  TObject* Instancier() override { return FFabrique(); }

 private:
  TObject* (*FFabrique)();
};
}  // namespace

TEST(Instanciateur, InstancierInterfaceAnswersTheNewObjectOrNil) {
  IPtr<IInstanciateur> nul(Construire<TEssaiInstanciateur>(TEssaiInstance::ClassInfo(),
                                                           []() -> TObject* { return nullptr; }));
  EXPECT_FALSE(nul->InstancierInterface());

  IPtr<IInstanciateur> cree(Construire<TEssaiInstanciateur>(
      TEssaiInstance::ClassInfo(), []() -> TObject* { return Construire<TEssaiInstance>(); }));
  EXPECT_EQ(dynamic_cast<TEssaiInstanciateur*>(cree.get())->GetClasse(),
            TEssaiInstance::ClassInfo());
  const IPtr<IInterface> objet = cree->InstancierInterface();
  ASSERT_TRUE(objet);
  EXPECT_TRUE(Supports<IEssaiInstance>(objet.get()));

  // An object without interfaces could not be handed out.
  IPtr<IInstanciateur> flux(Construire<TEssaiInstanciateur>(
      TMemoryStream::ClassInfo(), []() -> TObject* { return Construire<TMemoryStream>(); }));
  EXPECT_FALSE(flux->InstancierInterface());
}
