// The table with a cursor: one current record whose content is copied into a window that the
// caller reads and edits, then writes back. The outcome of the last operation is also kept per
// thread.
#pragma once

#include <vector>

#include "engine/tables/XiObj.h"

namespace ql {

class TGestionCourant_;
class TIndexComparaison_;

namespace XiCourant {
// Status of the last table or cursor operation on this thread: 1 found with the window's key,
// 2 positioned on another key, 0 none; -2 creation refused, -3 deletion of a missing record,
// -4 modification of a missing record, -5 modification refused, -6 deletion refused.
Integer ResultatDernierAcces();
void FixerResultatDernierAcces(Integer AValeur);
// Start-up: no last access on the starting thread.
void Initialiser();
}  // namespace XiCourant

class TXiCourant : public TXi {
  QL_CLASS(TXiCourant, TXi)

 public:
  explicit TXiCourant(const TypeDescripteurArticle& ADescripteur) : TXi(ADescripteur) {}
  ~TXiCourant() override;

  // Makes the cursor (CreerGestionCourant) once the most-derived constructor has run.
  void AfterConstruction() override;
  void AnnulerTransaction() override;
  void Vider() override;
  bool CreerEnBloc(const std::vector<const void*>& AContenus, Cardinal& APremier) override;

  TGestionCourant_* GestionCourant() const { return FGestionCourant; }

 protected:
  // The cursor of the table; none here.
  virtual TGestionCourant_* CreerGestionCourant() { return nullptr; }

  Cardinal CreerXi(const void* AContenu) override;
  bool ModifierXi(Cardinal ANumero, const void* AContenu) override;
  bool SupprimerXi(Cardinal ANumero) override;

 private:
  friend class TGestionCourant_;
  TGestionCourant_* FGestionCourant = nullptr;
};

// The cursor of a table.
class TGestionCourant_ : public TObject {
  QL_CLASS(TGestionCourant_, TObject)

 public:
  // AFenetre: the window, a content of the table's record type owned by the derived class.
  TGestionCourant_(TXiCourant* ATable, void* AFenetre) : FXi(ATable), FPointeurFenetre(AFenetre) {}

  bool Acceder(Cardinal ANumeroArticle);
  bool AccederParRang(TIndexXi* AIndex, Integer ARang);
  bool AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }
  // The index's last entry (its own count: a filtered index holds fewer records than the table).
  bool AccederAuDernier(TIndexXi* AIndex);
  // The next entry of the index; the first when the current record is not in it.
  bool Avancer(TIndexXi* AIndex);
  // The previous entry; the last when the current record is not in the index.
  bool Reculer(TIndexXi* AIndex);
  // Positions on the first entry not below the window's key; returns its rank (count + 1 when
  // every key is smaller).
  Cardinal Chercher(TIndexComparaison_* AIndex);
  // Creates a record from the window; it becomes current. 0 when refused.
  Cardinal CreerEtAcceder();
  // The window gets the stored content back.
  bool AnnulerModifications();
  void Sauver();
  // False when nothing was saved.
  bool Restaurer();
  // Whether the window holds the stored content (only checked with the option verifximodifie).
  bool NonModifie() const;

  Cardinal Numero() const { return FNumeroArticleCourant; }
  TIndexXi* IndexCourant() const { return FIndexCourant; }
  TXiCourant* Table() const { return FXi; }

  static TGestionCourant_* GetGestionCourant(const TXiCourant* ATable) {
    return ATable ? ATable->FGestionCourant : nullptr;
  }
  // Screens mark their saves and restores of cursors with it; no effect.
  template <typename V>
  static V MarqueurDebogage(V AValeur) {
    return AValeur;
  }

 private:
  friend class TXiCourant;
  // The common step of every positioning: the number becomes current, the window its content.
  bool Positionner(Cardinal ANumero);
  void ViderFenetre();

  std::vector<Cardinal> FPileSauvegarde;
  TXiCourant* FXi;
  TIndexXi* FIndexCourant = nullptr;
  Cardinal FNumeroArticleCourant = 0;
  void* FPointeurFenetre;
};

}  // namespace ql
