#include "foundation/core/ListeMetaInfo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace ql;

namespace {

constexpr TGUID GuidBooleen = QL_GUID("{7B0C1D2E-3F40-4152-8364-758697A8B9C1}");
constexpr TGUID GuidAutre = QL_GUID("{7B0C1D2E-3F40-4152-8364-758697A8B9C2}");
constexpr TGUID GuidTroisieme = QL_GUID("{7B0C1D2E-3F40-4152-8364-758697A8B9C3}");

class TEssaiRacineMeta : public TObject {
  QL_CLASS(TEssaiRacineMeta, TObject)
};
class TEssaiMilieuMeta : public TEssaiRacineMeta {
  QL_CLASS(TEssaiMilieuMeta, TEssaiRacineMeta)
};
class TEssaiFeuilleMeta : public TEssaiMilieuMeta {
  QL_CLASS(TEssaiFeuilleMeta, TEssaiMilieuMeta)
};

namespace autre {
// Same name as a class above, another class.
class TEssaiFeuilleMeta : public TObject {
  QL_CLASS(TEssaiFeuilleMeta, TObject)
};
}  // namespace autre

}  // namespace

TEST(ListeMetaInfo, MetadataByGuidKeepsTheFirstName) {
  auto liste = CreerPossede<TListeMetaInfo>();
  const IPtr<IMetaInfo> b = liste->GetMetaInfo(GuidBooleen, u"Boolean", {u"Bool", u"LongBool"});
  EXPECT_EQ(b->GetNom(), u"Boolean");
  const IPtr<ICacheGuid> cache = QueryAs<ICacheGuid>(b);
  ASSERT_TRUE(cache);
  EXPECT_TRUE(cache->GetGuidConnu());
  EXPECT_EQ(cache->GetGuid(), GuidBooleen);

  const IPtr<IMetaInfo> encore = liste->GetMetaInfo(GuidBooleen, u"AutreNom");
  EXPECT_TRUE(encore == b);
  EXPECT_EQ(encore->GetNom(), u"Boolean");
  EXPECT_FALSE(liste->GetMetaInfoParNom(u"AutreNom"));

  for (const char16_t* nom : {u"boolean", u"BOOLEAN", u"Boolean", u"bool", u"LONGBOOL"})
    EXPECT_TRUE(liste->GetMetaInfoParNom(nom) == b) << StringToUtf8(nom);
  EXPECT_FALSE(liste->GetMetaInfoParNom(u"Inconnu"));

  // A name shared by two types finds neither.
  liste->GetMetaInfo(GuidAutre, u"Cardinal", {u"Bool"});
  EXPECT_FALSE(liste->GetMetaInfoParNom(u"bool"));
  EXPECT_TRUE(liste->GetMetaInfoParNom(u"Boolean") == b);
}

TEST(ListeMetaInfo, ClassMetadataCoverTheWholeAncestry) {
  auto liste = CreerPossede<TListeMetaInfo>();
  EXPECT_FALSE(liste->GetMetaInfoClasse(nullptr));
  const IPtr<IMetaInfoClasse> feuille = liste->GetMetaInfoClasse(TEssaiFeuilleMeta::ClassInfo());
  ASSERT_TRUE(feuille);
  EXPECT_EQ(feuille->GetNom(), u"TESSAIFEUILLEMETA");
  EXPECT_EQ(feuille->GetClasse(), TEssaiFeuilleMeta::ClassInfo());

  const IPtr<IMetaInfoClasse> milieu = feuille->GetParent();
  const IPtr<IMetaInfoClasse> racine = milieu->GetParent();
  const IPtr<IMetaInfoClasse> objet = racine->GetParent();
  EXPECT_EQ(milieu->GetClasse(), TEssaiMilieuMeta::ClassInfo());
  EXPECT_EQ(racine->GetClasse(), TEssaiRacineMeta::ClassInfo());
  EXPECT_EQ(objet->GetClasse(), TObject::ClassInfo());
  EXPECT_EQ(objet->GetNom(), u"TOBJECT");
  EXPECT_FALSE(objet->GetParent());

  EXPECT_TRUE(liste->GetMetaInfoClasse(TEssaiFeuilleMeta::ClassInfo()) == feuille);
  EXPECT_TRUE(liste->GetMetaInfoClasse(TEssaiMilieuMeta::ClassInfo()) == milieu);
  EXPECT_TRUE(liste->GetMetaInfoParNom(u"tessaimilieumeta") == milieu);

  // Class metadata carry no GUID until asked.
  EXPECT_FALSE(QueryAs<ICacheGuid>(feuille)->GetGuidConnu());

  // Two classes of one name: each its own metadata, the name finds neither.
  const IPtr<IMetaInfoClasse> homonyme =
      liste->GetMetaInfoClasse(autre::TEssaiFeuilleMeta::ClassInfo());
  EXPECT_FALSE(homonyme == feuille);
  EXPECT_TRUE(homonyme->GetParent() == objet);
  EXPECT_TRUE(liste->GetMetaInfoClasse(TEssaiFeuilleMeta::ClassInfo()) == feuille);
  EXPECT_FALSE(liste->GetMetaInfoParNom(u"TEssaiFeuilleMeta"));
}

TEST(ListeMetaInfo, GuidsAreDrawnOnDemandAndKept) {
  auto liste = CreerPossede<TListeMetaInfo>();
  const IPtr<IMetaInfoClasse> meta = liste->GetMetaInfoClasse(TEssaiMilieuMeta::ClassInfo());
  const TGUID g = liste->GetGuidMetaInfo(meta.get());
  EXPECT_FALSE(g.IsEmpty());
  EXPECT_EQ(liste->GetGuidMetaInfo(meta.get()), g);
  EXPECT_TRUE(liste->GetMetaInfo(g, u"Ignore") == meta);
  EXPECT_FALSE(liste->GetMetaInfoParNom(u"Ignore"));

  const IPtr<IMetaInfo> connu = liste->GetMetaInfo(GuidTroisieme, u"Connu");
  EXPECT_EQ(liste->GetGuidMetaInfo(connu.get()), GuidTroisieme);
}

TEST(ListeMetaInfo, SingletonForwardsToOneRegistry) {
  const IPtr<IMetaInfoClasse> a = TSingletonMetaInfo::GetMetaInfoClasse(TEssaiRacineMeta::ClassInfo());
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoClasse(TEssaiRacineMeta::ClassInfo()) == a);
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(u"TEssaiRacineMeta") == a);
  const TGUID g = TSingletonMetaInfo::GetGuidMetaInfo(a.get());
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfo(g, u"") == a);
}

TEST(ListeMetaInfo, LockIsRecursiveAndExcludesOtherThreads) {
  TSingletonMetaInfo::EntrerSectionCritique();
  TSingletonMetaInfo::EntrerSectionCritique();  // construction inside a read takes it again
  std::atomic<bool> entre{false};
  std::thread autre([&] {
    TVerrouMetaInfo verrou;
    entre = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(entre);
  TSingletonMetaInfo::SortirSectionCritique();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(entre);
  TSingletonMetaInfo::SortirSectionCritique();
  autre.join();
  EXPECT_TRUE(entre);
}

TEST(ListeMetaInfo, DeferredLockIsCreatedOnFirstUseAndDeletedAfterFinalisation) {
  ListeMetaInfo::TSectionCritiqueDifferee section;
  EXPECT_FALSE(section.Creee());
  section.Entrer();
  EXPECT_TRUE(section.Creee());
  section.Sortir();
  EXPECT_TRUE(section.Creee());

  section.Entrer();
  section.Finaliser();
  EXPECT_TRUE(section.Creee());  // still in use
  section.Sortir();
  EXPECT_FALSE(section.Creee());

  // Used again after finalisation: created again, deleted again when left.
  section.Entrer();
  EXPECT_TRUE(section.Creee());
  section.Sortir();
  EXPECT_FALSE(section.Creee());
}

TEST(ListeMetaInfo, DeferredLockSurvivesConcurrentFirstUse) {
  ListeMetaInfo::TSectionCritiqueDifferee section;
  constexpr int Fils = 8;
  constexpr int Tours = 2000;
  long compteur = 0;  // changed only under the lock
  std::vector<std::thread> fils;
  for (int f = 0; f < Fils; ++f)
    fils.emplace_back([&] {
      for (int i = 0; i < Tours; ++i) {
        section.Entrer();
        ++compteur;
        section.Sortir();
      }
    });
  for (auto& f : fils) f.join();
  EXPECT_EQ(compteur, long(Fils) * Tours);
  section.Finaliser();
  section.Entrer();
  section.Sortir();
  EXPECT_FALSE(section.Creee());
}
