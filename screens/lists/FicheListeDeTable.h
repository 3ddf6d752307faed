// The list window built once: a list control over a display manager, docked by the engine, its
// selection flowing into the table of current lists, the selection handlers and the secondary
// list, its rows rebuilt around a saved selection. A concrete screen gives its kind, its manager,
// its columns and what selecting a record means for the kind's cursor.
#pragma once

#include "business/display/VerUtilitaireAffichageListe.h"
#include "screens/lists/ImplFormAffichageListe.h"

namespace ql {

class TCadre;
class TTymStringList;

class TFicheListeDeTable : public TImplFormAffichageListe {
  QL_CLASS(TFicheListeDeTable, TImplFormAffichageListe)

 public:
  TFicheListeDeTable(TComposant* AOwner, TypeGenreListe AGenre, Possede<TGestionAffichageListeDeTable> AGestion);
  ~TFicheListeDeTable() override;

  TypeGenreListe GenreListe() override { return FGenre; }
  TTymStringList* Liste() const { return FListe; }
  TGestionAffichageListeDeTable* Gestion() const { return FGestion.get(); }
  TSelElementEvents& EvenementsSelection() { return FEvenementsSelection; }

  // Rebuilds the rows around the kind's saved selection, then runs the selection's steps.
  void Actualiser() override;
  // The list control's selection changed: the kind's selection, cursor, handlers and the
  // secondary list follow.
  void SelectionChangee();
  // Selects again in the control the rows of the kind's selected records.
  void ReselectionnerDepuisSelection();

 protected:
  // A column of the manager shown with its title.
  void DeclarerColonne(const String& ANom, Integer ALargeur, const String& ATitre);
  // Builds the manager's rows (a secondary list builds from the primary list's selection).
  virtual void ConstruireLignes();
  // The kind's cursor: on its first record, or on a record.
  virtual void AccederAuPremierDuGenre() {}
  virtual void RendreCourant(Cardinal ANumero) {}
  // The first selected record (classes and groups set the current notation kind there).
  virtual void PremierSelectionne(Cardinal ANumero) {}
  // Where the printed lists of the kind read the current sort column (nil: none).
  virtual String* ColonneTriMemorisee() { return nullptr; }

  void ContenuInsere() override;
  void ContenuRecupere() override;

 private:
  void AppliquerSelection(const TypeEnsembleCardinal& ALignes);

  TypeGenreListe FGenre;
  Possede<TGestionAffichageListeDeTable> FGestion;
  TCadre* FContenu;
  TTymStringList* FListe;
  TSelElementEvents FEvenementsSelection;
  Integer FRangPeint = 0;
  bool FActualisationEnCours = false;
};

}  // namespace ql
