#include "foundation/core/ClasseFinalisable.h"

#include <mutex>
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
// Holders may make their state on first use from any thread.
std::mutex& VerrouListe() {
  static std::mutex v;
  return v;
}
}  // namespace

void TClasseFinalisable::InscrireFinalisation(TClass classe, Finaliseur finaliser) {
  std::lock_guard verrou(VerrouListe());
  Liste().push_back({classe, finaliser});
}

namespace ClasseFinalisable {

void FinaliserClasses() {
  auto& l = Liste();
  int croissances = 0;
  for (;;) {
    Inscription derniere;
    std::size_t avant;
    {
      std::lock_guard verrou(VerrouListe());
      if (l.empty()) break;
      derniere = l.back();
      l.pop_back();
      avant = l.size();
    }
    // Outside the lock: a finaliser may register classes.
    try {
      if (derniere.Finaliser) derniere.Finaliser();
    } catch (...) {
    }
    std::lock_guard verrou(VerrouListe());
    // A finaliser that keeps registering new classes must not keep the process alive forever.
    if (l.size() > avant && ++croissances > 100) break;
  }
  std::lock_guard verrou(VerrouListe());
  l.clear();
}

int NombreClassesInscrites() {
  std::lock_guard verrou(VerrouListe());
  return static_cast<int>(Liste().size());
}

}  // namespace ClasseFinalisable
}  // namespace ql
