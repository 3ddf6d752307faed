#include "foundation/core/MetaInfo.h"

#include <gtest/gtest.h>

#include "foundation/core/Instanciateur.h"

using namespace ql;

namespace {
struct IEssaiFacetteMeta : virtual IInterface {
  QL_INTERFACE(IEssaiFacetteMeta, "{0C9D8E7F-6A5B-4C3D-9E2F-1A0B9C8D7E6F}")
  virtual int Valeur() = 0;
};
class TEssaiFacetteMeta : public TObjetInterfacable, public IEssaiFacetteMeta {
 public:
  explicit TEssaiFacetteMeta(bool& detruite) : TObjetInterfacable(true), FDetruite(detruite) {}
  ~TEssaiFacetteMeta() override { FDetruite = true; }
  int Valeur() override { return 5; }

 private:
  bool& FDetruite;
};
}  // namespace

TEST(MetaInfo, FacetsAreExtensionsLivingAsLongAsTheMetadata) {
  bool detruite = false;
  {
    IPtr<IMetaInfo> meta(Construire<TMetaInfo>(QL_GUID("{0C9D8E7F-6A5B-4C3D-9E2F-1A0B9C8D7E70}"),
                                               true, u"Essai"));
    const IPtr<IAvecConteneur> facette(Construire<TEssaiFacetteMeta>(detruite));
    EXPECT_TRUE(meta->Etendre(IEssaiFacetteMeta::IID, facette.get()));
    EXPECT_FALSE(meta->Etendre(IEssaiFacetteMeta::IID, facette.get()));
    EXPECT_EQ(QueryAs<IEssaiFacetteMeta>(meta)->Valeur(), 5);
    // The extensible interface answers through the same object.
    const IPtr<IInterfaceExtensible> extensible = QueryAs<IInterfaceExtensible>(meta);
    ASSERT_TRUE(extensible);
    EXPECT_TRUE(MemeObjet(extensible.get(), meta.get()));
    EXPECT_FALSE(detruite);
  }
  EXPECT_TRUE(detruite);
}

TEST(MetaInfo, GuidCacheAndClassLinks) {
  IPtr<IMetaInfo> meta(Construire<TMetaInfo>(TGUID{}, false, u"Sans"));
  const IPtr<ICacheGuid> cache = QueryAs<ICacheGuid>(meta);
  EXPECT_FALSE(cache->GetGuidConnu());
  const TGUID g = QL_GUID("{0C9D8E7F-6A5B-4C3D-9E2F-1A0B9C8D7E71}");
  cache->SetGuid(g);
  cache->SetGuidConnu(true);
  EXPECT_EQ(cache->GetGuid(), g);
  EXPECT_TRUE(cache->GetGuidConnu());
  // A metadata object knows its own class's metadata.
  EXPECT_EQ(QueryAs<IAvecMetaInfoClasse>(meta)->GetMetaInfoClasse()->GetClasse(),
            TMetaInfo::ClassInfo());

  IPtr<IMetaInfoClasse> parent(Construire<TMetaInfoClasse>(u"TOBJECT", TObject::ClassInfo(),
                                                           nullptr));
  IPtr<IMetaInfoClasse> enfant(Construire<TMetaInfoClasse>(
      u"TCUSTOMINSTANCIATEUR", TCustomInstanciateur::ClassInfo(), parent.get()));
  EXPECT_TRUE(enfant->GetParent() == parent);
  EXPECT_FALSE(parent->GetParent());
  EXPECT_FALSE(QueryAs<ICacheGuid>(enfant)->GetGuidConnu());
  EXPECT_TRUE(QueryAs<IMetaInfo>(enfant) == enfant);
}
