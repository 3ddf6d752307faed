// A conversion library for the base-compaction tests, built twice: one that converts bases of
// version 5 (its converted form is "CONVERTI:" followed by the content; content starting with
// "ECHEC" fails), one that handles no version. Each call is noted, with the library's name, in
// the file named by QL_CONVBASE_JOURNAL.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
void Noter(const char* quoi) {
  const char* chemin = std::getenv("QL_CONVBASE_JOURNAL");
  if (!chemin) return;
  if (std::FILE* f = std::fopen(chemin, "a")) {
    std::fprintf(f, "%s %s\n", QL_CONV_NOM, quoi);
    std::fclose(f);
  }
}
}  // namespace

extern "C" {

__attribute__((visibility("default"))) std::uint32_t VersionEstGeree(std::uint32_t drapeau, std::uint32_t n1,
                                                                     std::uint32_t n2, std::uint32_t n3,
                                                                     std::uint32_t n4) {
  char texte[96];
  std::snprintf(texte, sizeof texte, "VersionEstGeree %u %u.%u.%u.%u", drapeau, n1, n2, n3, n4);
  Noter(texte);
  // Only the low byte counts: the high bytes carry noise on purpose.
  return 0xABCD0000u | (QL_CONV_ACCEPTE && n1 == 5 ? 1u : 0u);
}

__attribute__((visibility("default"))) std::int32_t Convertir(const void* contenu, std::int64_t taille,
                                                              void** resultat, std::int32_t* tailleResultat) {
  Noter("Convertir");
  *resultat = nullptr;
  *tailleResultat = 0;
  if (taille >= 5 && std::memcmp(contenu, "ECHEC", 5) == 0) return 0;
  static const char entete[] = "CONVERTI:";
  const std::size_t n = sizeof entete - 1 + static_cast<std::size_t>(taille);
  auto* p = static_cast<char*>(std::malloc(n));
  if (!p) return 0;
  std::memcpy(p, entete, sizeof entete - 1);
  if (taille > 0) std::memcpy(p + sizeof entete - 1, contenu, static_cast<std::size_t>(taille));
  *resultat = p;
  *tailleResultat = static_cast<std::int32_t>(n);
  return 1;
}

__attribute__((visibility("default"))) void LibererMemoire(void* p) {
  Noter(p ? "LibererMemoire" : "LibererMemoire nil");
  std::free(p);
}
}
