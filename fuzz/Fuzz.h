// What every fuzz target shares: the start-up of its library's units, with message boxes and
// debugger output answered in silence (an input may ask for thousands of them).
#pragma once

#include <ftw.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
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

inline std::string_view Octets(const std::uint8_t* donnees, std::size_t taille) {
  return {reinterpret_cast<const char*>(donnees), taille};
}

}  // namespace ql::fuzz
