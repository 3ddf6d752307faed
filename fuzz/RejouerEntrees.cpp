// Replays inputs through a fuzz target without libFuzzer:
//   fuzz_rejouer <target> <file or folder>...   every file named, or found in a folder named, in
//                                               name order, through the target of that name
//   fuzz_rejouer <program> <arguments>...       a program compiled with the targets (graines)
// The ordinary build makes every target into this one program and the tests replay the seeds and
// the inputs that once failed (fuzz/corpus/<target>), under the sanitizers too in their build.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/Fuzz.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const auto& cibles = ql::fuzz::CiblesFuzz();
  const auto cible = argc > 1 ? cibles.find(argv[1]) : cibles.end();
  if (cible == cibles.end()) {
    std::cerr << "usage: fuzz_rejouer <target> <file or folder>...; targets:";
    for (const auto& [nom, c] : cibles) std::cerr << ' ' << nom;
    std::cerr << '\n';
    return 2;
  }
  if (cible->second.Programme) return cible->second.Programme(argc - 1, argv + 1);

  std::vector<fs::path> entrees;
  for (int i = 2; i < argc; ++i) {
    const fs::path chemin(argv[i]);
    if (fs::is_directory(chemin)) {
      for (const auto& e : fs::directory_iterator(chemin))
        if (e.is_regular_file()) entrees.push_back(e.path());
    } else {
      entrees.push_back(chemin);
    }
  }
  std::sort(entrees.begin(), entrees.end());
  int argcCible = argc - 1;
  char** argvCible = argv + 1;
  cible->second.Initialiser(&argcCible, &argvCible);
  for (const fs::path& entree : entrees) {
    std::ifstream f(entree, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), {});
    cible->second.Essayer(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
  }
  std::cout << entrees.size() << " inputs replayed\n";
  return entrees.empty() ? 1 : 0;
}
