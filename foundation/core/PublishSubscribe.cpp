#include "foundation/core/PublishSubscribe.h"

#include <algorithm>

namespace ql {

TNoeudEvenement::TNoeudEvenement(String contenu, TNoeudEvenement* parent)
    : FContenu(std::move(contenu)),
      FParent(parent),
      FNiveau(parent ? parent->FNiveau + 1 : 0),
      FHashContenu(HashContenu(FContenu)) {}

Cardinal TNoeudEvenement::HashContenu(StringView e) {
  const std::size_t n = e.size();
  Cardinal h = static_cast<Cardinal>(n) << 24;
  if (n >= 1) h += e[n - 1];
  if (n >= 2) h += static_cast<Cardinal>(e[n - 2]) << 8;
  if (n >= 3) h += static_cast<Cardinal>(e[n - 3]) << 16;
  return h;
}

TNoeudEvenement* TNoeudEvenement::ChercherSuffixe(StringView element, Cardinal hash) const {
  for (const auto& s : FSuffixes)
    if (s->FHashContenu == hash && s->FContenu == element) return s.get();
  return nullptr;
}

bool TNoeudEvenement::EstVide() const {
  return FNbDesactivations == 0 && FCallbacks.empty() && FSuffixes.empty();
}

TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(String(), nullptr)) {}

TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::ChercherNoeud(TypeCheminEvenement chemin,
                                           bool avecDesactivations) const {
  TNoeudEvenement* n = FRacine.get();
  while (true) {
    if (avecDesactivations && n->FNbDesactivations > 0) return nullptr;
    if (static_cast<std::size_t>(n->FNiveau) == chemin.size()) return n;
    const String& e = chemin[static_cast<std::size_t>(n->FNiveau)];
    TNoeudEvenement* s = n->ChercherSuffixe(e, TNoeudEvenement::HashContenu(e));
    if (!s) return n;  // the deepest existing prefix
    n = s;
  }
}

TNoeudEvenement* TPublisher::CreerNoeud(TypeCheminEvenement chemin) {
  TNoeudEvenement* n = FRacine.get();
  for (const String& e : chemin) {
    TNoeudEvenement* s = n->ChercherSuffixe(e, TNoeudEvenement::HashContenu(e));
    if (!s) {
      n->FSuffixes.push_back(std::make_unique<TNoeudEvenement>(e, n));
      s = n->FSuffixes.back().get();
    }
    n = s;
  }
  return n;
}

void TPublisher::Elaguer(TNoeudEvenement* n) {
  while (n && n->FParent && n->EstVide()) {
    TNoeudEvenement* parent = n->FParent;
    auto& freres = parent->FSuffixes;
    freres.erase(std::find_if(freres.begin(), freres.end(),
                              [n](const auto& p) { return p.get() == n; }));
    n = parent;
  }
}

bool TPublisher::Abonner(TypeCheminEvenement chemin, const TypeCallbackNotification& callback) {
  TNoeudEvenement* n = CreerNoeud(chemin);
  if (std::find(n->FCallbacks.begin(), n->FCallbacks.end(), callback) != n->FCallbacks.end())
    return false;
  n->FCallbacks.push_back(callback);
  return true;
}

bool TPublisher::AbonnerATout(const TypeCallbackNotification& callback) {
  return Abonner(TypeCheminEvenement(), callback);
}

bool TPublisher::Desabonner(TypeCheminEvenement chemin, const TypeCallbackNotification& callback) {
  TNoeudEvenement* n = ChercherNoeud(chemin, false);
  auto& cbs = n->FCallbacks;
  const auto fin = std::remove(cbs.begin(), cbs.end(), callback);
  if (fin == cbs.end()) return false;
  cbs.erase(fin, cbs.end());
  Elaguer(n);
  return true;
}

bool TPublisher::AbonnerOuDesabonner(bool abonner, TypeCheminEvenement chemin,
                                     const TypeCallbackNotification& callback) {
  return abonner ? Abonner(chemin, callback) : Desabonner(chemin, callback);
}

void TPublisher::ViderAbonnes() {
  std::vector<TNoeudEvenement*> pile{FRacine.get()};
  while (!pile.empty()) {
    TNoeudEvenement* n = pile.back();
    pile.pop_back();
    n->FCallbacks.clear();
    for (auto& s : n->FSuffixes) pile.push_back(s.get());
  }
}

void TPublisher::Notifier(TypeCheminEvenement chemin, void* argument) {
  const TNoeudEvenement* trouve = ChercherNoeud(chemin, true);
  if (!trouve) return;  // a node on the way is deactivated
  // Callbacks may subscribe and unsubscribe, which can prune nodes: each level is found again
  // from the root instead of keeping pointers across calls.
  for (Integer niveau = trouve->FNiveau; niveau >= 0; --niveau) {
    const auto prefixe = chemin.first(static_cast<std::size_t>(niveau));
    const TNoeudEvenement* n = ChercherNoeud(prefixe, false);
    if (n->FNiveau != niveau || n->FCallbacks.empty()) continue;
    const std::vector<TypeCallbackNotification> copie = n->FCallbacks;
    const auto sousChemin = chemin.subspan(static_cast<std::size_t>(niveau));
    for (const auto& cb : copie) cb(this, sousChemin, argument);
  }
}

void TPublisher::ActivationEvenement(TypeCheminEvenement chemin, bool activer) {
  TNoeudEvenement* n = CreerNoeud(chemin);
  if (activer)
    --n->FNbDesactivations;
  else
    ++n->FNbDesactivations;
  Elaguer(n);
}

}  // namespace ql
