// Publish/subscribe between objects that do not know one another: callbacks registered under an
// event path are called for that path and for every path that extends it, deepest first.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/rtl/Delegate.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TPublisher;
using TypeCheminEvenement = std::span<const String>;
// The sending publisher, the event path below the subscription, and the caller's argument.
using TypeCallbackNotification = Delegate<void(TPublisher*, TypeCheminEvenement, void*)>;

class TNoeudEvenement {
 public:
  TNoeudEvenement(String contenu, TNoeudEvenement* parent);
  TNoeudEvenement(const TNoeudEvenement&) = delete;
  TNoeudEvenement& operator=(const TNoeudEvenement&) = delete;

  static Cardinal HashContenu(StringView element);

  const String& Contenu() const { return FContenu; }
  Integer Niveau() const { return FNiveau; }
  Integer NbDesactivations() const { return FNbDesactivations; }
  std::size_t NombreSuffixes() const { return FSuffixes.size(); }
  std::size_t NombreCallbacks() const { return FCallbacks.size(); }

 private:
  friend class TPublisher;
  TNoeudEvenement* ChercherSuffixe(StringView element, Cardinal hash) const;
  bool EstVide() const;

  String FContenu;
  Integer FNbDesactivations = 0;
  TNoeudEvenement* FParent = nullptr;
  Integer FNiveau = 0;
  Cardinal FHashContenu = 0;
  std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
  std::vector<TypeCallbackNotification> FCallbacks;
};

class TPublisher : public TObject {
  QL_CLASS(TPublisher, TObject)

 public:
  TPublisher();
  ~TPublisher() override;

  // False, changing nothing, when the node already holds the same callback.
  bool Abonner(TypeCheminEvenement chemin, const TypeCallbackNotification& callback);
  bool Abonner(std::initializer_list<String> chemin, const TypeCallbackNotification& callback) {
    return Abonner(TypeCheminEvenement(chemin.begin(), chemin.size()), callback);
  }
  bool AbonnerATout(const TypeCallbackNotification& callback);
  // Removes the callback from the deepest existing node along the path; prunes empty nodes.
  bool Desabonner(TypeCheminEvenement chemin, const TypeCallbackNotification& callback);
  bool Desabonner(std::initializer_list<String> chemin, const TypeCallbackNotification& callback) {
    return Desabonner(TypeCheminEvenement(chemin.begin(), chemin.size()), callback);
  }
  bool AbonnerOuDesabonner(bool abonner, TypeCheminEvenement chemin,
                           const TypeCallbackNotification& callback);
  void ViderAbonnes();
  // Calls the callbacks of the path's node and of each of its prefixes, deepest first.
  void Notifier(TypeCheminEvenement chemin, void* argument = nullptr);
  void Notifier(std::initializer_list<String> chemin, void* argument = nullptr) {
    Notifier(TypeCheminEvenement(chemin.begin(), chemin.size()), argument);
  }
  // Deactivations nest: a path deactivated twice needs two activations.
  void ActivationEvenement(TypeCheminEvenement chemin, bool activer);
  void ActivationEvenement(std::initializer_list<String> chemin, bool activer) {
    ActivationEvenement(TypeCheminEvenement(chemin.begin(), chemin.size()), activer);
  }

  const TNoeudEvenement& Racine() const { return *FRacine; }

 private:
  TNoeudEvenement* ChercherNoeud(TypeCheminEvenement chemin, bool avecDesactivations) const;
  TNoeudEvenement* CreerNoeud(TypeCheminEvenement chemin);
  void Elaguer(TNoeudEvenement* noeud);

  std::unique_ptr<TNoeudEvenement> FRacine;
};

}  // namespace ql
