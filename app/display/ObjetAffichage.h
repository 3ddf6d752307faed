// A node of the display tree: its identifier, captions, visible and enabled flags, children and
// the handlers that decide its state and react to its activation.
#pragma once

#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/Delegate.h"
#include "platform/rtl/Graphics.h"
#include "platform/rtl/String.h"

namespace ql {

class TCollectionAffichage;
class TObjetAffichage;

struct TypeEtatObjetAffichage {
  bool Visible = true;
  bool Actif = true;
  bool ForcerMiseAJour = false;
};

using TEvenementEtatObjetAffichage =
    Delegate<void(TObject* AContexte, TObjetAffichage* AObjetAffichage,
                  TypeEtatObjetAffichage& AEtat)>;
using TEvenementActivationObjetAffichage =
    Delegate<void(TObjetAffichage* AObjetAffichage, bool AFromUserInterface,
                  bool ADeclencheurAction)>;
using TEvenementQueryActivationObjetAffichage =
    Delegate<void(TObjetAffichage* AObjetAffichage, bool AFromUserInterface, bool& AActivate)>;
using TEvenementDesactivationObjetAffichage =
    Delegate<void(TObjetAffichage* AObjetAffichage, bool AFromUserInterface)>;

// Owned by its collection; not reference-counted.
class TObjetAffichage : public TObjetInterfacable {
  QL_CLASS(TObjetAffichage, TObjetInterfacable)

 public:
  explicit TObjetAffichage(String AIdentifiant);
  // Also adds the node to ACollection when it is a collection (see TCollectionAffichage::Ajouter:
  // a clashing identifier leaves the node outside, to its creator).
  TObjetAffichage(TObject* ACollection, String AIdentifiant);
  ~TObjetAffichage() override;

  TCollectionAffichage* Collection() const { return FCollection; }
  const String& Identifiant() const { return FIdentifiant; }
  TCollectionAffichage* Enfants() const { return FEnfants; }

  String Libelle;
  String LibelleCourt;
  String Bulle;
  bool Visible = true;
  bool Actif = true;
  TEvenementEtatObjetAffichage OnEtat;
  TEvenementActivationObjetAffichage OnActivation;
  TEvenementQueryActivationObjetAffichage OnQueryActivation;
  TEvenementDesactivationObjetAffichage OnDesactivation;

  virtual TColor CouleurCourante() = 0;
  virtual TColor CouleurFond();
  virtual TColor CouleurSelection();
  virtual TColor CouleurClaire();

  // Makes the node current (with its ancestors when asked) after every node of the chain has
  // accepted; false, with nothing changed, at the first refusal.
  bool Activer(bool AAvecParents, bool AFromUserInterface);
  void Desactiver(bool AFromUserInterface);

  // The parent's address, a dot and the identifier; the identifier alone at the top.
  String GetAdresse() const;
  Integer Position() const;
  Integer PositionVisible() const;
  bool EstCourant() const;
  // Visible and enabled, and so are all its ancestors.
  bool EstDisponible() const;
  TObjetAffichage* Parent() const;
  TObjetAffichage* Racine();
  TObjetAffichage* SousRacine();
  TObjetAffichage* SuivantDisponible(bool AMemeNiveau);

 protected:
  // The children's collection, owned; created by the node kinds that have children.
  void DefinirEnfants(TCollectionAffichage* AEnfants);
  // The top of the tree (the object owning the workspaces' collection), for the binding of
  // activation queries; nil when the node is not in a tree.
  TObject* ProprietaireRacine() const;
  // The graphic client's nodes ask the root (its OnQueryActivation) before any activation.
  void LierQueryActivationALaRacine();
  // Names the collection the node belongs to without entering its list (a settings page lives
  // under its tab this way); nil detaches it.
  void RattacherCollection(TCollectionAffichage* ACollection) { FCollection = ACollection; }

 private:
  friend class TCollectionAffichage;
  TCollectionAffichage* FCollection = nullptr;
  String FIdentifiant;
  TCollectionAffichage* FEnfants = nullptr;
};

// Writes the two flags with no other effect.
class TSetupObjetAffichage : public TObject {
  QL_CLASSE_STATIQUE(TSetupObjetAffichage, TObject)

 public:
  static void SetActif(TObjetAffichage* AObjetAffichage, bool AActif) {
    AObjetAffichage->Actif = AActif;
  }
  static void SetVisible(TObjetAffichage* AObjetAffichage, bool AVisible) {
    AObjetAffichage->Visible = AVisible;
  }
};

}  // namespace ql
