#include "platform/rtl/ConversionInterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace InterfaceTests {

using namespace ql;

namespace {

struct IEssaiA : virtual IInterface {
  QL_INTERFACE(IEssaiA, "{5B0C1E0A-7D2F-4C61-9A3E-1F2D3C4B5A61}")
  virtual int A() = 0;
};
struct IEssaiB : virtual IInterface {
  QL_INTERFACE(IEssaiB, "{5B0C1E0A-7D2F-4C61-9A3E-1F2D3C4B5A62}")
  virtual int B() = 0;
};
struct IEssaiC : virtual IInterface {
  QL_INTERFACE(IEssaiC, "{5B0C1E0A-7D2F-4C61-9A3E-1F2D3C4B5A63}")
  virtual int C() = 0;
};

// What every object of these tests answers: the look-up's answer and dynamic_cast's, taken from
// inside a constructor too.
struct TypeReponses {
  void* ParCache;
  void* ParCast;
};

class TBaseEssai : public virtual IEssaiA, public virtual IEssaiB {
 public:
  explicit TBaseEssai(std::vector<TypeReponses>* AReponses = nullptr) {
    // Under construction the object is a TBaseEssai laid out as its most derived class wants.
    if (AReponses) AReponses->push_back(Reponses());
  }
  virtual ~TBaseEssai() = default;
  HRESULT QueryInterface(const TGUID& iid, void** obj) override {
    *obj = detail::ConvertirInterface(static_cast<IInterface*>(static_cast<IEssaiA*>(this)), iid);
    return *obj ? S_OK : E_NOINTERFACE;
  }
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }
  int A() override { return 1; }
  int B() override { return 2; }
  TypeReponses Reponses() {
    IInterface* i = static_cast<IEssaiA*>(this);
    return {detail::ConvertirInterface(i, IEssaiC::IID), dynamic_cast<IEssaiC*>(i)};
  }
};

// Padding before the bases moves the interfaces' places against the complete base's layout.
struct TRembourrage {
  virtual ~TRembourrage() = default;
  long long Octets[5] = {};
};

class TDeriveEssai : public TRembourrage, public TBaseEssai, public virtual IEssaiC {
 public:
  explicit TDeriveEssai(std::vector<TypeReponses>* AReponses = nullptr) : TBaseEssai(AReponses) {
    if (AReponses) AReponses->push_back(Reponses());
  }
  int C() override { return 3; }
};

template <typename I>
void VerifierComme(IInterface* AObjet) {
  for (int fois = 0; fois < 3; ++fois) {  // the first look-up fills the cache, the others read it
    void* attendu = dynamic_cast<I*>(AObjet);
    EXPECT_EQ(detail::ConvertirInterface(AObjet, I::IID), attendu);
  }
}

// An interface without registration at start-up: unknown until its caster is registered.
struct IEssaiTardive : virtual IInterface {
  static constexpr TGUID IID = QL_GUID("{5B0C1E0A-7D2F-4C61-9A3E-1F2D3C4B5A64}");
};
struct TTardive : IEssaiTardive {
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }
};

}  // namespace

TEST(InterfaceTest, LookUpAnswersAsDynamicCastForEveryLayoutRepeatedly) {
  std::vector<std::unique_ptr<TBaseEssai>> objets;
  for (int i = 0; i < 3; ++i) {
    objets.push_back(std::make_unique<TBaseEssai>());
    objets.push_back(std::make_unique<TDeriveEssai>());
  }
  for (const auto& o : objets) {
    IInterface* i = static_cast<IEssaiA*>(o.get());
    VerifierComme<IEssaiA>(i);
    VerifierComme<IEssaiB>(i);
    VerifierComme<IEssaiC>(i);  // nil for the base, found for the derived class
    EXPECT_EQ(detail::ConvertirInterface(i, IInterface::IID), i);
    IPtr<IEssaiB> b;
    ASSERT_TRUE(Supports<IEssaiB>(i, b));
    EXPECT_EQ(b->B(), 2);
  }
  IPtr<IEssaiC> c;
  EXPECT_FALSE(Supports<IEssaiC>(static_cast<IEssaiA*>(objets[0].get()), c));
  ASSERT_TRUE(Supports<IEssaiC>(static_cast<IEssaiA*>(objets[1].get()), c));
  EXPECT_EQ(c->C(), 3);
  EXPECT_EQ(detail::ConvertirInterface(nullptr, IEssaiA::IID), nullptr);
}

TEST(InterfaceTest, ObjectUnderConstructionGetsItsOwnAnswer) {
  // The derived object's base part, while it is built, does not have the derived interface yet;
  // once built it has. Both orders, so that neither answer is only the cache's first.
  for (int tour = 0; tour < 2; ++tour) {
    std::vector<TypeReponses> reponses;
    TDeriveEssai objet(&reponses);
    ASSERT_EQ(reponses.size(), 2u);
    EXPECT_EQ(reponses[0].ParCast, nullptr);
    EXPECT_EQ(reponses[0].ParCache, nullptr);
    EXPECT_NE(reponses[1].ParCast, nullptr);
    EXPECT_EQ(reponses[1].ParCache, reponses[1].ParCast);
    EXPECT_EQ(objet.Reponses().ParCache, static_cast<void*>(static_cast<IEssaiC*>(&objet)));
  }
}

TEST(InterfaceTest, InterfaceRegisteredLaterIsFoundThen) {
  TTardive objet;
  IInterface* i = &objet;
  // The registry is process-wide: the registration happens in a child process.
  EXPECT_EXIT(
      {
        const bool avant = detail::ConvertirInterface(i, IEssaiTardive::IID) == nullptr;
        detail::InscrireInterface(IEssaiTardive::IID,
                                  +[](IInterface* p) -> void* { return dynamic_cast<IEssaiTardive*>(p); });
        const bool apres =
            detail::ConvertirInterface(i, IEssaiTardive::IID) == static_cast<IEssaiTardive*>(&objet);
        std::exit(avant && apres ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace InterfaceTests
