#include "platform/rtl/Debogueur.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>

namespace ql::Debogueur {
namespace {
TProcedureSortie& Procedure() {
  static TProcedureSortie p;
  return p;
}
}  // namespace

void Sortie(StringView message) {
  const auto& p = Procedure();
  if (p) {
    p(message);
    return;
  }
  const std::string texte = StringToUtf8(message);
  std::fprintf(stderr, "%s\n", texte.c_str());
}

TProcedureSortie DefinirSortie(TProcedureSortie procedure) {
  TProcedureSortie ancienne = std::move(Procedure());
  Procedure() = std::move(procedure);
  return ancienne;
}

bool Present() {
  // The kernel names the tracing process in the status file; 0 when none.
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  while (std::getline(statut, ligne)) {
    if (ligne.rfind("TracerPid:", 0) == 0) {
      const auto chiffres = ligne.find_first_of("0123456789", 10);
      return chiffres != std::string::npos && std::stol(ligne.substr(chiffres)) != 0;
    }
  }
  return false;
}

void PointDArret() { std::raise(SIGTRAP); }

}  // namespace ql::Debogueur
