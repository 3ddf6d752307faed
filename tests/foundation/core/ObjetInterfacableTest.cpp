#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "foundation/core/ClasseFinalisable.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/ObjetInterfacableExtensible.h"
#include "platform/rtl/Exception.h"

namespace ObjetInterfacableTests {
using namespace ql;

namespace {

struct IValeur : virtual IInterface {
  QL_INTERFACE(IValeur, "{6C2E1A40-0B7A-4F44-9A51-3F0D6E2B1C01}")
  virtual Integer Valeur() = 0;
};
struct IAutre : virtual IInterface {
  QL_INTERFACE(IAutre, "{6C2E1A40-0B7A-4F44-9A51-3F0D6E2B1C02}")
  virtual Integer Autre() = 0;
};
struct IInconnue : virtual IInterface {
  QL_INTERFACE(IInconnue, "{6C2E1A40-0B7A-4F44-9A51-3F0D6E2B1C03}")
};

int gDetruits = 0;

class TValeur : public TObjetInterfacable, public IValeur {
 public:
  explicit TValeur(bool libre, Integer v = 1) : TObjetInterfacable(libre), FV(v) {}
  ~TValeur() override { ++gDetruits; }
  Integer Valeur() override { return FV; }

 private:
  Integer FV;
};

// Hands out and drops an interface on itself while being built.
class TAutoReference : public TObjetInterfacable, public IValeur {
 public:
  TAutoReference() : TObjetInterfacable(true) {
    IPtr<IValeur> moiMeme(static_cast<IValeur*>(this));
  }
  ~TAutoReference() override { ++gDetruits; }
  Integer Valeur() override { return 7; }
};

class TExtension : public TObjetInterfacable, public IAutre {
 public:
  TExtension() : TObjetInterfacable(true) {}
  ~TExtension() override { ++gDetruits; }
  Integer Autre() override { return 42; }
};

class TExtensible : public TObjetInterfacableExtensible, public IValeur {
 public:
  TExtensible() : TObjetInterfacableExtensible(false) {}
  Integer Valeur() override { return 3; }
};

class TDeuxInterfaces : public TObjetInterfacable, public IValeur, public IAutre {
 public:
  TDeuxInterfaces() : TObjetInterfacable(true) {}
  Integer Valeur() override { return 1; }
  Integer Autre() override { return 2; }
};

class ObjetInterfacable : public ::testing::Test {
 protected:
  void SetUp() override { gDetruits = 0; }
};

}  // namespace

TEST_F(ObjetInterfacable, SelfFreeingObjectDiesWithItsLastReference) {
  {
    IPtr<IValeur> v = Construire<TValeur>(true, 5);
    IPtr<IValeur> copie = v;
    EXPECT_EQ(v->Valeur(), 5);
    EXPECT_EQ(static_cast<TValeur*>(v.get())->CompteurReferences(), 2);
  }
  EXPECT_EQ(gDetruits, 1);
}

TEST_F(ObjetInterfacable, OwnedObjectSurvivesReleaseToZero) {
  Possede<TValeur> v(Construire<TValeur>(false));
  EXPECT_EQ(v->_AddRef(), 1);
  EXPECT_EQ(v->_Release(), 0);
  EXPECT_EQ(gDetruits, 0);
  EXPECT_EQ(ReleaseInterface(nullptr), -1);
  v.reset();
  EXPECT_EQ(gDetruits, 1);
}

TEST_F(ObjetInterfacable, ReferenceTakenInConstructorDoesNotDestroy) {
  IPtr<IValeur> v = Construire<TAutoReference>();
  EXPECT_EQ(gDetruits, 0);
  EXPECT_EQ(v->Valeur(), 7);
  v.Reset();
  EXPECT_EQ(gDetruits, 1);
}

TEST_F(ObjetInterfacable, QueryInterfaceAndIdentity) {
  IPtr<IValeur> v = Construire<TDeuxInterfaces>();
  IPtr<IAutre> a;
  ASSERT_TRUE(Supports(v, a));
  EXPECT_EQ(a->Autre(), 2);
  EXPECT_TRUE(v == a);  // same object through two interfaces
  EXPECT_TRUE(MemeObjet(v.get(), a.get()));
  IPtr<IInconnue> rien;
  EXPECT_FALSE(Supports(v, rien));
  void* brut = reinterpret_cast<void*>(1);
  EXPECT_EQ(v->QueryInterface(IInconnue::IID, &brut), E_NOINTERFACE);
  EXPECT_EQ(brut, nullptr);
}

TEST_F(ObjetInterfacable, AggregationMovesTheCountToTheContainer) {
  Possede<TExtensible> conteneur(Construire<TExtensible>());
  TExtension* e = Construire<TExtension>();
  IPtr<IAutre> r1(e), r2(e), r3(e);
  const Integer avant = conteneur->CompteurReferences();
  ASSERT_TRUE(e->AffecterConteneur(static_cast<IInterfaceExtensible*>(conteneur.get())));
  EXPECT_EQ(conteneur->CompteurReferences(), avant + 3);
  EXPECT_EQ(e->CompteurReferences(), 0);
  // The aggregated object answers for its container's interfaces.
  IPtr<IValeur> v;
  ASSERT_TRUE(Supports(r1, v));
  EXPECT_EQ(v->Valeur(), 3);
  EXPECT_FALSE(e->AffecterConteneur(static_cast<IInterfaceExtensible*>(conteneur.get())));
  r1.Reset();
  r2.Reset();
  v.Reset();
  r3.Reset();
  // The container is owned: reaching 0 destroys the self-freeing aggregated object only.
  EXPECT_EQ(gDetruits, 1);
}

TEST_F(ObjetInterfacable, ExtensionsAreFoundAfterOwnInterfaces) {
  Possede<TExtensible> objet(Construire<TExtensible>());
  IPtr<IAvecConteneur> ext = Construire<TExtension>();
  // Refused: the extension does not implement the GUID.
  EXPECT_FALSE(objet->Etendre(IInconnue::IID, ext.get()));
  ASSERT_TRUE(objet->Etendre(IAutre::IID, ext.get()));
  // Refused: GUID already registered.
  IPtr<IAvecConteneur> ext2 = Construire<TExtension>();
  EXPECT_FALSE(objet->Etendre(IAutre::IID, ext2.get()));
  // Refused: extension already attached elsewhere.
  Possede<TExtensible> autre(Construire<TExtensible>());
  EXPECT_FALSE(autre->Etendre(IAutre::IID, ext.get()));

  IPtr<IAutre> a;
  ASSERT_TRUE(Supports(static_cast<IValeur*>(objet.get()), a));
  EXPECT_EQ(a->Autre(), 42);
  // The object's own interface wins over an extension registered for it.
  IPtr<IAvecConteneur> ext3 = Construire<TValeur>(true, 99);
  EXPECT_TRUE(objet->Etendre(IValeur::IID, ext3.get()));
  IPtr<IValeur> v;
  ASSERT_TRUE(Supports(static_cast<IValeur*>(objet.get()), v));
  EXPECT_EQ(v->Valeur(), 3);
  a.Reset();
  v.Reset();
  ext.Reset();
  ext3.Reset();
  ext2.Reset();
  const int avant = gDetruits;  // ext2 was never attached: freed by its last release
  objet.reset();
  // Destroying the extensible object releases the extensions it held.
  EXPECT_EQ(gDetruits, avant + 2);
}

TEST_F(ObjetInterfacable, LibererQuandInutilise) {
  TValeur* libre = Construire<TValeur>(false);
  libre->LibererQuandInutilise();
  EXPECT_EQ(gDetruits, 1);

  TValeur* tenu = Construire<TValeur>(false);
  IPtr<IValeur> ref(tenu);
  tenu->LibererQuandInutilise();
  EXPECT_EQ(gDetruits, 1);
  ref.Reset();
  EXPECT_EQ(gDetruits, 2);
}

namespace {
std::vector<int> gOrdre;
int gCroissances = 0;
struct TSingletonA : TClasseFinalisable {
  QL_CLASSE_STATIQUE(TSingletonA, TClasseFinalisable)
 public:
  static void Finaliser() { gOrdre.push_back(1); }
};
struct TSingletonB : TClasseFinalisable {
  QL_CLASSE_STATIQUE(TSingletonB, TClasseFinalisable)
 public:
  static void Finaliser() { gOrdre.push_back(2); throw Exception(u"ignorée"); }
};
struct TSingletonProlifique : TClasseFinalisable {
  QL_CLASSE_STATIQUE(TSingletonProlifique, TClasseFinalisable)
 public:
  static void Finaliser() {
    ++gCroissances;
    InscrireFinalisation<TSingletonProlifique>();
    InscrireFinalisation<TSingletonProlifique>();
  }
};

// Finalising the classes is process-wide: the singletons the other tests rely on would go too.
// Runs in a child process, which reports what it saw.
void CycleFinalisation() {
  ClasseFinalisable::FinaliserClasses();
  gOrdre.clear();
  TClasseFinalisable::InscrireFinalisation<TSingletonA>();
  TClasseFinalisable::InscrireFinalisation<TSingletonB>();
  ClasseFinalisable::FinaliserClasses();
  const bool ordre = gOrdre == std::vector<int>{2, 1};

  TClasseFinalisable::InscrireFinalisation<TSingletonProlifique>();
  ClasseFinalisable::FinaliserClasses();
  std::fprintf(stderr, "ordre=%s croissances=%d inscrites=%d\n", ordre ? "2,1" : "autre",
               gCroissances, ClasseFinalisable::NombreClassesInscrites());
  std::fflush(stderr);
  std::_Exit(0);
}

}  // namespace

TEST(ClasseFinalisableDeathTest, FinalisesInReverseOrderAndBoundsGrowth) {
  EXPECT_EXIT(CycleFinalisation(), ::testing::ExitedWithCode(0),
              "ordre=2,1 croissances=101 inscrites=0");
}

namespace {
class TExtensibleLibre : public TObjetInterfacableExtensible, public IValeur {
 public:
  TExtensibleLibre() : TObjetInterfacableExtensible(true) {}
  ~TExtensibleLibre() override { ++gDetruits; }
  Integer Valeur() override { return 4; }
};
}  // namespace

TEST_F(ObjetInterfacable, SelfFreeingContainerTakesItsExtensionsAlong) {
  IPtr<IValeur> objet = Construire<TExtensibleLibre>();
  IPtr<IAutre> a;
  {
    IPtr<IAvecConteneur> ext = Construire<TExtension>();
    ASSERT_TRUE(QueryAs<IInterfaceExtensible>(objet)->Etendre(IAutre::IID, ext.get()));
  }
  ASSERT_TRUE(Supports(objet, a));
  objet.Reset();
  EXPECT_EQ(gDetruits, 0);  // the extension's holder keeps the whole aggregate alive
  EXPECT_EQ(a->Autre(), 42);
  a.Reset();  // last release, through the extension
  EXPECT_EQ(gDetruits, 2);
}

}  // namespace ObjetInterfacableTests
