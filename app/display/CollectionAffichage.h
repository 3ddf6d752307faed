// An ordered list of display nodes with one current node: the root's workspaces, a workspace's
// tabs, a tab's displays. The collection owns its nodes.
#pragma once

#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"

namespace ql {

class TObjetAffichage;

enum class TypeChangementUpdateCollectionAffichage : Byte { CUCA_Structure, CUCA_Libelles };
using TypeChangementsUpdateCollectionAffichage =
    SetOf<TypeChangementUpdateCollectionAffichage, 0, 1>;

class TCollectionAffichage : public TObject {
  QL_CLASS(TCollectionAffichage, TObject)

 public:
  // AOwner: the node (or other object) that owns the collection; not owned.
  explicit TCollectionAffichage(TObject* AOwner);
  ~TCollectionAffichage() override;

  // -1 when a node of the same identifier (case ignored) is there: nothing is added and the
  // node stays the caller's. Else appends it and answers its position.
  Integer Ajouter(TObjetAffichage* AObjetAffichage);
  // The same check; inserts at AIndex (clamped to the end) and answers AIndex.
  Integer Inserer(TObjetAffichage* AObjetAffichage, Cardinal AIndex);
  // Takes the node out (not freed); answers the number of nodes left.
  Cardinal Supprimer(TObjetAffichage* AObjetAffichage);

  Integer IndexOf(const TObjetAffichage* AObjetAffichage) const;
  Integer Nombre() const { return static_cast<Integer>(FListe.size()); }
  Integer NombreVisibles() const;
  // Nil out of range.
  TObjetAffichage* Items(Integer APosition) const;
  // The first node whose identifier equals AIdentifiant, case ignored; nil when none.
  TObjetAffichage* Chercher(StringView AIdentifiant) const;

  TObjetAffichage* ObjetAffichageCourant() const { return FCourant; }
  void SetObjetAffichageCourant(TObjetAffichage* AObjet) { FCourant = AObjet; }
  TObject* Owner() const { return FOwner; }

  // AAdresse, a dot and AID (the dot even when AAdresse is empty).
  static String FabriqueAdresse(StringView AAdresse, StringView AID);
  // The parts between dots, empty ones skipped; empty when the address has no part.
  static std::vector<String> SplitAdresse(StringView AAdresse);
  static bool IDValide(StringView AID);
  // Identifiers compare with case ignored (both sides upper-cased).
  static bool MemeIdentifiant(StringView A, StringView B);

  // Refreshes the states of the nodes (and of their children), collecting what changed.
  void Update(TObject* AContexte, TypeChangementsUpdateCollectionAffichage& AChangements);

 private:
  TObject* FOwner;
  TObjetAffichage* FCourant = nullptr;
  std::vector<TObjetAffichage*> FListe;
};

}  // namespace ql
