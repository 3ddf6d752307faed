#include <gtest/gtest.h>

#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/Exception.h"

using namespace ql;

namespace DictionnaireExtensionsTests {
namespace {
struct IServiceA : virtual IInterface {
  QL_INTERFACE(IServiceA, "{0E0A1B2C-3D4E-4F50-8162-738495A6B701}")
  virtual int A() = 0;
};
constexpr TGUID GuidA = IServiceA::IID;
constexpr TGUID GuidB = QL_GUID("{0E0A1B2C-3D4E-4F50-8162-738495A6B702}");
constexpr TGUID GuidC = QL_GUID("{0E0A1B2C-3D4E-4F50-8162-738495A6B703}");

class TServiceA : public TObjetInterfacable, public IServiceA {
 public:
  TServiceA() : TObjetInterfacable(true) {}
  int A() override { return 11; }
};
}  // namespace

TEST(DictionnaireExtensions, RegisterFindAndRemoveAllAliases) {
  TDictionnaireExtensions d;
  IPtr<IServiceA> s1 = Construire<TServiceA>(), s2 = Construire<TServiceA>();
  d.AjouterExtension({GuidA, GuidB}, s1.get());
  d.AjouterExtension(GuidC, s2.get());
  EXPECT_TRUE(d.GetExtension(GuidB) == s1);
  EXPECT_EQ(QueryAs<IServiceA>(d.GetExtension(GuidA))->A(), 11);

  try {
    d.AjouterExtension(GuidA, s2.get());
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Doublons non autorisés");
  }
  EXPECT_TRUE(d.GetExtension(GuidA) == s1);

  d.SupprimerExtension(GuidA);
  EXPECT_FALSE(d.GetExtension(GuidA));
  EXPECT_FALSE(d.GetExtension(GuidB));
  EXPECT_TRUE(d.GetExtension(GuidC) == s2);
  d.SupprimerExtension(GuidA);  // not registered: no change
  EXPECT_EQ(d.Nombre(), 1u);
  d.ViderExtensions();
  EXPECT_EQ(d.Nombre(), 0u);
}

TEST(DictionnaireExtensions, SingletonCreatedOnFirstUseAndFinalised) {
  IPtr<IServiceA> s = Construire<TServiceA>();
  TSingletonDictionnaireExtensions::AjouterExtension(GuidA, s.get());
  EXPECT_TRUE(TSingletonDictionnaireExtensions::Existe());
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IServiceA>()->A(), 11);
  TSingletonDictionnaireExtensions::Finaliser();
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Existe());
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(GuidA));  // a new, empty instance
}

}  // namespace DictionnaireExtensionsTests
