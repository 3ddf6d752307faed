// Replays inputs through a fuzz target without libFuzzer: every file named, or found in a folder
// named, in name order. The ordinary build makes each target with this entry point and the tests
// replay the seeds and the inputs that once failed (fuzz/corpus/<target>), under the sanitizers
// too in their build.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> entrees;
  for (int i = 1; i < argc; ++i) {
    const fs::path chemin(argv[i]);
    if (fs::is_directory(chemin)) {
      for (const auto& e : fs::directory_iterator(chemin))
        if (e.is_regular_file()) entrees.push_back(e.path());
    } else {
      entrees.push_back(chemin);
    }
  }
  std::sort(entrees.begin(), entrees.end());
  LLVMFuzzerInitialize(&argc, &argv);
  for (const fs::path& entree : entrees) {
    std::ifstream f(entree, std::ios::binary);
    const std::string octets((std::istreambuf_iterator<char>(f)), {});
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
  }
  std::cout << entrees.size() << " inputs replayed\n";
  return entrees.empty() ? 1 : 0;
}
