// The process-wide registry of metadata: by GUID, by upper-case name (with aliases) and by class.
//
// The registry itself takes no lock; code that may run on other threads brackets its use with
// TSingletonMetaInfo::EntrerSectionCritique / SortirSectionCritique (or TVerrouMetaInfo). The
// lock is recursive: reading an object instantiates it inside the lock, and its construction
// may take the lock again.
#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <vector>

#include "foundation/core/ClasseFinalisable.h"
#include "foundation/core/MetaInfo.h"

namespace ql {

class TListeMetaInfo : public TObject {
  QL_CLASS(TListeMetaInfo, TObject)

 public:
  // The metadata registered under the GUID; when there is none, a new TMetaInfo with that GUID
  // and the name unchanged, registered under the GUID, the upper-cased name and each upper-cased
  // alias in order. A later call with the same GUID answers the first object whatever its name.
  IPtr<IMetaInfo> GetMetaInfo(const TGUID& guid, const String& nom,
                              std::initializer_list<String> alias = {});
  // Nil for nil. Creates, as needed, the metadata of the class and of all its ancestors, each
  // named after its upper-cased class name and linked to its parent's.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse(TClass classe);
  // The single metadata registered under the upper-cased name; nil when there is none or when
  // the name is ambiguous.
  IPtr<IMetaInfo> GetMetaInfoParNom(StringView nom) const;
  // The metadata's GUID; one not yet known is drawn at random, registered and kept (valid for
  // the run).
  TGUID GetGuidMetaInfo(IMetaInfo* metaInfo);

 private:
  std::vector<IPtr<IMetaInfo>>& ListeDuNom(StringView nom);

  // One name may designate several types (classes of the same name in different units).
  std::map<String, std::vector<IPtr<IMetaInfo>>> FAssocStringInterface;
  std::map<TGUID, IPtr<IMetaInfo>> FAssocGuidInterface;
};

namespace ListeMetaInfo {

// A recursive lock created on first use and deleted once finalised and no longer used. One
// 32-bit state word, changed only atomically, holds the number of current users (low bits),
// the number of threads trying to create the lock (bits 20 to 29), the created flag (bit 30)
// and the finalising flag (bit 31). Creation is safe against concurrent first use, deletion
// against use during finalisation; after deletion a new use creates the lock again.
// Constant-initialised and without destructor, so that it can be used at any time of the run.
class TSectionCritiqueDifferee {
 public:
  constexpr TSectionCritiqueDifferee() = default;
  TSectionCritiqueDifferee(const TSectionCritiqueDifferee&) = delete;
  TSectionCritiqueDifferee& operator=(const TSectionCritiqueDifferee&) = delete;

  void Entrer();
  void Sortir();
  // Once only: the lock is deleted when its last user leaves.
  void Finaliser();
  bool Creee() const;

 private:
  std::recursive_mutex& Section();

  std::atomic<std::uint32_t> FEtat{0};
  std::atomic<bool> FFinalisee{false};
  alignas(std::recursive_mutex) unsigned char FStockage[sizeof(std::recursive_mutex)]{};
};

}  // namespace ListeMetaInfo

class TSingletonMetaInfo : public TClasseFinalisable {
  QL_CLASSE_STATIQUE(TSingletonMetaInfo, TClasseFinalisable)

 public:
  // Forward to the single registry, created (and registered for finalisation) on first use.
  static IPtr<IMetaInfo> GetMetaInfo(const TGUID& guid, const String& nom,
                                     std::initializer_list<String> alias = {});
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse(TClass classe);
  static IPtr<IMetaInfo> GetMetaInfoParNom(StringView nom);
  static TGUID GetGuidMetaInfo(IMetaInfo* metaInfo);

  static void EntrerSectionCritique();
  static void SortirSectionCritique();
  static void FinaliserSectionCritique();
  // Frees the registry under the lock, then lets the lock be deleted.
  static void Finaliser();
};

// Holds the registry lock for a scope.
class TVerrouMetaInfo {
 public:
  TVerrouMetaInfo() { TSingletonMetaInfo::EntrerSectionCritique(); }
  ~TVerrouMetaInfo() { TSingletonMetaInfo::SortirSectionCritique(); }
  TVerrouMetaInfo(const TVerrouMetaInfo&) = delete;
  TVerrouMetaInfo& operator=(const TVerrouMetaInfo&) = delete;
};

}  // namespace ql
