// The named-column list: columns declared by name through column descriptors that draw and edit
// their cells; shown, hidden, moved and resized by name; merged title cells; the editing order.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/lists/VCLListe.h"

namespace ql {

class TTymStringList;
class TGraphic;

using TTymDrawCellProc = void (*)(TTymStringList* AListe, Integer Col, Integer Row, TRect& Rect, TListTymDrawState State);
using TTymEditCellProc = void (*)(TTymStringList* Sender, Integer Col, Integer Row, TypeToucheDeValidation& ToucheFinale,
                                  bool& ContinuerEdition);
using TTymDrawCellProcObj = std::function<void(TTymStringList*, Integer, Integer, TRect&, TListTymDrawState)>;
using TTymEditCellProcObj = std::function<void(TTymStringList*, Integer, Integer, TypeToucheDeValidation&, bool&)>;
using THintEvent = std::function<String(TObject*, Integer, Integer)>;

class TInfoColonne : public TObject {
  QL_CLASS(TInfoColonne, TObject)

 public:
  TInfoColonne(String ANom, Integer ALargeur, String ADefaultHintCelluleTitre);
  TInfoColonne(String ANom, Integer ALargeur, Integer ALargeurMM, String ADefaultHintCelluleTitre);

  TTymStringList* TymStringList = nullptr;
  String FDefaultHintCelluleTitre;
  String Nom;
  Integer Largeur = 0;
  Integer LargeurMM = 0;
  Integer Numero = 0;
  bool Autorisee = true;
  bool Editable = true;

  virtual String HintCelluleTitre() { return FDefaultHintCelluleTitre; }
  virtual void DessinerCellule(Integer, Integer, TRect&, TListTymDrawState) {}
  virtual void DessinerCelluleTitre(Integer, Integer, TRect&, TListTymDrawState) {}
  virtual void DessinerCelluleCreation(Integer, Integer, TRect&, TListTymDrawState) {}
  virtual void AppliquerProcedureEdition(Integer, Integer, TypeToucheDeValidation&, bool&) {}
  virtual bool EditableAvecProcedureEdition() { return Editable; }
};

class TInfoColonneCallbacks : public TInfoColonne {
  QL_CLASS(TInfoColonneCallbacks, TInfoColonne)

 public:
  using TInfoColonne::TInfoColonne;

  TTymDrawCellProc ProcedureDrawCellTitre = nullptr;
  TTymDrawCellProc ProcedureDrawCellCreation = nullptr;
  TTymDrawCellProc ProcedureDrawCell = nullptr;
  TTymEditCellProc ProcedureEdition = nullptr;
  TTymDrawCellProcObj ProcedureDrawCellTitreObj, ProcedureDrawCellCreationObj, ProcedureDrawCellObj;
  TTymEditCellProcObj ProcedureEditionObj;

  void SetDrawCell(TTymDrawCellProc p) { ProcedureDrawCell = p; ProcedureDrawCellObj = nullptr; }
  void SetDrawCell(TTymDrawCellProcObj p) { ProcedureDrawCellObj = std::move(p); ProcedureDrawCell = nullptr; }
  void SetDrawCellTitre(TTymDrawCellProc p) { ProcedureDrawCellTitre = p; ProcedureDrawCellTitreObj = nullptr; }
  void SetDrawCellTitre(TTymDrawCellProcObj p) { ProcedureDrawCellTitreObj = std::move(p); ProcedureDrawCellTitre = nullptr; }
  void SetDrawCellCreation(TTymDrawCellProc p) { ProcedureDrawCellCreation = p; ProcedureDrawCellCreationObj = nullptr; }
  void SetDrawCellCreation(TTymDrawCellProcObj p) {
    ProcedureDrawCellCreationObj = std::move(p);
    ProcedureDrawCellCreation = nullptr;
  }
  void SetDrawCellEdition(TTymEditCellProc p) { ProcedureEdition = p; ProcedureEditionObj = nullptr; }
  void SetDrawCellEdition(TTymEditCellProcObj p) { ProcedureEditionObj = std::move(p); ProcedureEdition = nullptr; }
  bool AvecProcedureEdition() const { return ProcedureEdition != nullptr || static_cast<bool>(ProcedureEditionObj); }

  void DessinerCellule(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) override;
  void DessinerCelluleTitre(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) override;
  void DessinerCelluleCreation(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) override;
  void AppliquerProcedureEdition(Integer ACol, Integer ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) override;
  bool EditableAvecProcedureEdition() override { return Editable && AvecProcedureEdition(); }
};

class TTymStringList : public TTymDrawAbstractList {
  QL_CLASS(TTymStringList, TTymDrawAbstractList)

 public:
  explicit TTymStringList(TComposant* AOwner);
  ~TTymStringList() override;

  Integer DeclarerColonne(const String& ANom, Integer ALargeur, TTymDrawCellProc ATitre, TTymDrawCellProc ACreation,
                          TTymDrawCellProc ACellule, TTymEditCellProc AEdition, const String& AHint);
  Integer DeclarerColonne(const String& ANom, Integer ALargeur, Integer ALargeurMM, TTymDrawCellProc ATitre,
                          TTymDrawCellProc ACreation, TTymDrawCellProc ACellule, TTymEditCellProc AEdition,
                          const String& AHint);
  Integer DeclarerColonne(const String& ANom, Integer ALargeur, TTymDrawCellProcObj ATitre, TTymDrawCellProcObj ACreation,
                          TTymDrawCellProcObj ACellule, TTymEditCellProcObj AEdition, const String& AHint);
  // Takes the descriptor over.
  Integer AjouterColonne(TInfoColonne* AInfo) override;

  Integer NombreColonnesNommees() const { return static_cast<Integer>(FColonnes.size()); }
  TInfoColonne* InfoColonne(Integer ANumero) const;
  Integer NumeroColonne(StringView ANom) const;
  String NomColonne(Integer ANumero) const;
  Integer NumeroColonneAffichee(Integer APosition) const;
  String NomColonneAffichee(Integer APosition) const;
  Integer NumeroColonneALaPosition(Integer APosition) const;
  Integer PositionColonne(Integer ANumero) const;
  Integer PositionColonneNommee(StringView ANom) const;
  Integer PositionAffichageColonne(Integer ANumero) const;
  void DeplacerColonne(Integer ANumero, Integer APosition);
  void DeplacerColonneNommee(StringView ANom, Integer APosition);
  Integer LargeurColonne(Integer ANumero) const;
  void SetLargeurColonne(Integer ANumero, Integer ALargeur);
  Integer LargeurColonneNommee(StringView ANom) const;
  void SetLargeurColonneNommee(StringView ANom, Integer ALargeur);
  Integer LargeurMMColonne(Integer ANumero) const;
  void SetLargeurMMColonne(Integer ANumero, Integer AMM);
  bool ColonneVisible(Integer ANumero) const { return PositionAffichageColonne(ANumero) > 0; }
  bool ColonneNommeeVisible(StringView ANom) const;
  void SetColonneVisible(Integer ANumero, bool AVisible);
  void SetColonneNommeeVisible(StringView ANom, bool AVisible);
  bool ColonneAutorisee(Integer ANumero) const;
  void SetColonneAutorisee(Integer ANumero, bool AAutorisee);
  void SetColonneNommeeAutorisee(StringView ANom, bool AAutorisee);
  bool ColonneEditable(Integer ANumero) const;
  void SetColonneEditable(Integer ANumero, bool AEditable);
  void SetColonneNommeeEditable(StringView ANom, bool AEditable);
  void SetOrdreEdition(Integer ANumero, Integer APosition);
  Integer OrdreEdition(Integer APosition) const;
  void ViderColonnes();
  String NomColonneEnX(Integer X) const;
  Integer PositionXColonneNommee(StringView ANom) const;
  Integer LargeurNecessaire() const;
  bool ColonneAvecInfoTitre(Integer APosition) const;
  String TexteInfoTitre(Integer ACol, Integer ARow);
  void DefinirFusionTitre(StringView ANom, Integer AGroupe, Integer ARow);
  Cardinal ZoneTitreFusionnee(StringView ANom, Integer APosition, Integer ARow, TRect& ARect) const;

  THintEvent OnTymHint;
  TObject* ListeAssociee = nullptr;
  TGraphic* ImageCreationPerso = nullptr;  // the program's picture of cbCustom (not owned)

  // Overridden operations of the list.
  void DrawCell(Integer ACol, Integer ARow, TRect& ARect, TListTymDrawState AState) override;
  void ColumnMoved(Integer AFrom, Integer ATo) override;
  void ColWidthsChanged() override;
  void AppliquerEdition(Integer ACol, Integer ARow, bool& AContinuer, TypeToucheDeValidation& ATouche) override;

 protected:
  Integer NombreColonnesEdition() const override { return NombreColonnesNommees(); }
  Integer OrdreEditionA(Integer APosition) const override { return OrdreEdition(APosition); }
  Integer PositionAffichage(Integer ANumero) const override { return PositionAffichageColonne(ANumero); }
  bool ColonneEditableEnGrille(Integer ACol) const override;
  bool ColonneEditableNumero(Integer ANumero) const override { return ColonneEditable(ANumero); }
  Integer LargeurIndicateur(bool ADroite) const override;
  String TexteInfoTitreCellule(Integer ACol, Integer ARow) override { return TexteInfoTitre(ACol, ARow); }

 private:
  void ReconstruireColonnes();
  TInfoColonne* Affichee(Integer APosition) const;
  Integer GroupeFusion(Integer ARow, StringView ANom) const;
  std::vector<std::unique_ptr<TInfoColonne>> FColonnes;
  std::vector<Integer> FArrangement;  // every column number, in arrangement order
  std::vector<Integer> FAffichage;    // shown column numbers, in display order
  std::vector<Integer> FOrdreEdition;
  std::unique_ptr<std::map<String, Integer>> FFusions;
  bool FVerrouLargeurs = false;
};

// The owner form or frame of a list, nil for any other object.
TObject* FicheProprietaireListe(TObject* AObjet);

// Whether an exception tells that a row's record no longer exists (the record-table engine
// installs its test; the cell is then left blank and painting goes on).
namespace TymStringList {
using TTestArticleInexistant = bool (*)(const std::exception&);
TTestArticleInexistant DefinirTestArticleInexistant(TTestArticleInexistant ATest);
}  // namespace TymStringList

}  // namespace ql
