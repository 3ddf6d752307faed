// What every fuzz target shares: the start-up of its library's units, with message boxes and
// debugger output answered in silence (an input may ask for thousands of them), and the entry
// points. A target defines Initialiser and Essayer in a namespace named after its file, then
// QL_FUZZ_CIBLE(<that namespace>): under libFuzzer (QL_FUZZ_LIBFUZZER) they become libFuzzer's
// entry points, one program per target; otherwise they are registered under the target's name and
// one replay program serves every target (RejouerEntrees.cpp), all compiled together.
#pragma once

#include <ftw.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "platform/rtl/Debogueur.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/Units.h"

namespace ql::fuzz {

inline void Demarrer(void (*declarerUnites)()) {
  declarerUnites();
  DemarrerUnites();
  MessageBox::DefinirProcedure(&MessageBox::ReponseParDefaut);
  Debogueur::DefinirSortie([](StringView) {});
}

namespace detail {
inline int SupprimerEntree(const char* chemin, const struct stat*, int, struct FTW*) { return std::remove(chemin); }

struct DossierTemporaire {
  std::string Chemin;
  explicit DossierTemporaire(std::string modele) : Chemin(std::move(modele)) {
    if (!::mkdtemp(Chemin.data())) std::abort();
  }
  ~DossierTemporaire() { ::nftw(Chemin.c_str(), &SupprimerEntree, 16, FTW_DEPTH | FTW_PHYS); }
};
}  // namespace detail

// A folder of this process under the temporary folder for the files a target writes, removed with
// what it holds when the process ends normally (after a crash it stays, beside the finding).
inline const std::string& DossierProcessus() {
  static const detail::DossierTemporaire dossier(
      CheminSysteme(IncludeTrailingPathDelimiter(GetTempDirectory())) + "ql-fuzz-XXXXXX");
  return dossier.Chemin;
}

// The targets and programs of the replay program, by name.
struct CibleFuzz {
  int (*Initialiser)(int*, char***) = nullptr;
  int (*Essayer)(const std::uint8_t*, std::size_t) = nullptr;
  int (*Programme)(int, char**) = nullptr;  // a program of its own (the seeds' writer)
};
inline std::map<std::string, CibleFuzz>& CiblesFuzz() {
  static std::map<std::string, CibleFuzz> cibles;
  return cibles;
}
inline bool EnregistrerCible(const char* nom, CibleFuzz cible) {
  CiblesFuzz()[nom] = cible;
  return true;
}

inline std::string_view Octets(const std::uint8_t* donnees, std::size_t taille) {
  return {reinterpret_cast<const char*>(donnees), taille};
}

}  // namespace ql::fuzz

#ifdef QL_FUZZ_LIBFUZZER
#define QL_FUZZ_CIBLE(cible)                                                                        \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { return cible::Initialiser(argc, argv); } \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {               \
    return cible::Essayer(donnees, taille);                                                       \
  }
#define QL_FUZZ_PROGRAMME(nom, principal) \
  int main(int argc, char** argv) { return principal(argc, argv); }
#else
#define QL_FUZZ_CIBLE(cible)                                                 \
  namespace {                                                                \
  [[maybe_unused]] const bool CibleEnregistree_##cible =                     \
      ::ql::fuzz::EnregistrerCible(#cible, {&cible::Initialiser, &cible::Essayer, nullptr}); \
  }
#define QL_FUZZ_PROGRAMME(nom, principal)                                                 \
  namespace {                                                                             \
  [[maybe_unused]] const bool ProgrammeEnregistre_##nom =                                 \
      ::ql::fuzz::EnregistrerCible(#nom, {nullptr, nullptr, &principal});                 \
  }
#endif
