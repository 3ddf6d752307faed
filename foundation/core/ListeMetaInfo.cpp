#include "foundation/core/ListeMetaInfo.h"

#include <new>
#include <thread>

namespace ql {

// ---- TListeMetaInfo ----

std::vector<IPtr<IMetaInfo>>& TListeMetaInfo::ListeDuNom(StringView nom) {
  return FAssocStringInterface[AnsiUpperCase(nom)];
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& guid, const String& nom,
                                            std::initializer_list<String> alias) {
  if (const auto it = FAssocGuidInterface.find(guid); it != FAssocGuidInterface.end())
    return it->second;
  IPtr<IMetaInfo> meta(Construire<TMetaInfo>(guid, true, nom));
  FAssocGuidInterface.emplace(guid, meta);
  ListeDuNom(nom).push_back(meta);
  for (const String& a : alias) ListeDuNom(a).push_back(meta);
  return meta;
}

IPtr<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClass classe) {
  if (!classe) return nullptr;
  const String nom = AnsiUpperCase(classe->ClassName());
  if (const auto it = FAssocStringInterface.find(nom); it != FAssocStringInterface.end()) {
    for (const IPtr<IMetaInfo>& m : it->second) {
      IPtr<IMetaInfoClasse> mc;
      if (Supports<IMetaInfoClasse>(m.get(), mc) && mc->GetClasse() == classe) return mc;
    }
  }
  // Ancestors first, so that each metadata is linked to its parent's.
  const IPtr<IMetaInfoClasse> parent = GetMetaInfoClasse(classe->Parent);
  IPtr<IMetaInfoClasse> meta(Construire<TMetaInfoClasse>(nom, classe, parent.get()));
  FAssocStringInterface[nom].push_back(meta);
  return meta;
}

IPtr<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(StringView nom) const {
  const auto it = FAssocStringInterface.find(AnsiUpperCase(nom));
  if (it == FAssocStringInterface.end() || it->second.size() != 1) return nullptr;
  return it->second.front();
}

TGUID TListeMetaInfo::GetGuidMetaInfo(IMetaInfo* metaInfo) {
  IPtr<ICacheGuid> cache;
  if (!Supports<ICacheGuid>(metaInfo, cache)) return TGUID{};
  if (cache->GetGuidConnu()) return cache->GetGuid();
  const TGUID guid = TGUID::Nouveau();
  FAssocGuidInterface[guid] = metaInfo;
  cache->SetGuid(guid);
  cache->SetGuidConnu(true);
  return guid;
}

// ---- Registry lock ----

namespace ListeMetaInfo {
namespace {
constexpr std::uint32_t UnUtilisateur = 1;
constexpr std::uint32_t UnCreateur = 1u << 20;
constexpr std::uint32_t MasqueCreateurs = 0x3FFu << 20;
constexpr std::uint32_t DrapeauCreee = 1u << 30;
constexpr std::uint32_t DrapeauFinalisation = 1u << 31;
}  // namespace

std::recursive_mutex& TSectionCritiqueDifferee::Section() {
  return *std::launder(reinterpret_cast<std::recursive_mutex*>(FStockage));
}

void TSectionCritiqueDifferee::Entrer() {
  FEtat.fetch_add(UnUtilisateur);
  // A user is counted from here on, so the lock cannot be deleted under us.
  while (!(FEtat.load() & DrapeauCreee)) {
    const std::uint32_t avant = FEtat.fetch_add(UnCreateur);
    const bool seul = (avant & MasqueCreateurs) == 0;
    // The created flag is read again in the same atomic step: another creator may have
    // finished between the test above and our registration as creator.
    if (seul && !(avant & DrapeauCreee)) {
      ::new (static_cast<void*>(FStockage)) std::recursive_mutex();
      FEtat.fetch_or(DrapeauCreee);
    }
    FEtat.fetch_sub(UnCreateur);
    if (!seul) std::this_thread::yield();
  }
  Section().lock();
}

void TSectionCritiqueDifferee::Sortir() {
  Section().unlock();
  const std::uint32_t apres = FEtat.fetch_sub(UnUtilisateur) - UnUtilisateur;
  if (apres != (DrapeauCreee | DrapeauFinalisation)) return;
  // Last user gone after finalisation: take the creator's slot so that no one creates the lock
  // while it is being deleted.
  std::uint32_t attendu = DrapeauCreee | DrapeauFinalisation;
  if (FEtat.compare_exchange_strong(attendu, DrapeauFinalisation | UnCreateur)) {
    Section().~recursive_mutex();
    FEtat.fetch_sub(UnCreateur);
  }
}

void TSectionCritiqueDifferee::Finaliser() {
  if (!FFinalisee.exchange(true)) FEtat.fetch_or(DrapeauFinalisation);
}

bool TSectionCritiqueDifferee::Creee() const { return (FEtat.load() & DrapeauCreee) != 0; }

}  // namespace ListeMetaInfo

// ---- TSingletonMetaInfo ----

namespace {
constinit ListeMetaInfo::TSectionCritiqueDifferee SectionMetaInfo;

Possede<TListeMetaInfo>& InstanceListeMetaInfo() {
  static Possede<TListeMetaInfo> instance;
  return instance;
}

TListeMetaInfo& ListeListeMetaInfo() {
  auto& i = InstanceListeMetaInfo();
  if (!i) {
    i = CreerPossede<TListeMetaInfo>();
    TClasseFinalisable::InscrireFinalisation<TSingletonMetaInfo>();
  }
  return *i;
}
}  // namespace

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& guid, const String& nom,
                                                std::initializer_list<String> alias) {
  return ListeListeMetaInfo().GetMetaInfo(guid, nom, alias);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClass classe) {
  return ListeListeMetaInfo().GetMetaInfoClasse(classe);
}

IPtr<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(StringView nom) {
  return ListeListeMetaInfo().GetMetaInfoParNom(nom);
}

TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* metaInfo) {
  return ListeListeMetaInfo().GetGuidMetaInfo(metaInfo);
}

void TSingletonMetaInfo::EntrerSectionCritique() { SectionMetaInfo.Entrer(); }
void TSingletonMetaInfo::SortirSectionCritique() { SectionMetaInfo.Sortir(); }
void TSingletonMetaInfo::FinaliserSectionCritique() { SectionMetaInfo.Finaliser(); }

void TSingletonMetaInfo::Finaliser() {
  EntrerSectionCritique();
  try {
    InstanceListeMetaInfo().reset();
  } catch (...) {
    FinaliserSectionCritique();
    SortirSectionCritique();
    throw;
  }
  FinaliserSectionCritique();
  SortirSectionCritique();
}

}  // namespace ql
