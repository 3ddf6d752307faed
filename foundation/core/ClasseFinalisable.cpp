#include "foundation/core/ClasseFinalisable.h"

#include <vector>

namespace ql {
namespace {
struct Inscription {
  TClass Classe;
  TClasseFinalisable::Finaliseur Finaliser;
};
std::vector<Inscription>& Liste() {
  static std::vector<Inscription> l;
  return l;
}
}  // namespace

void TClasseFinalisable::InscrireFinalisation(TClass classe, Finaliseur finaliser) {
  Liste().push_back({classe, finaliser});
}

namespace ClasseFinalisable {

void FinaliserClasses() {
  auto& l = Liste();
  int croissances = 0;
  while (!l.empty()) {
    const Inscription derniere = l.back();
    l.pop_back();
    const std::size_t avant = l.size();
    try {
      if (derniere.Finaliser) derniere.Finaliser();
    } catch (...) {
    }
    // A finaliser that keeps registering new classes must not keep the process alive forever.
    if (l.size() > avant && ++croissances > 100) break;
  }
  l.clear();
}

int NombreClassesInscrites() { return static_cast<int>(Liste().size()); }

}  // namespace ClasseFinalisable
}  // namespace ql
