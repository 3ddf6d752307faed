// The scroll panels of the skinned list: a bar mapped in pixels onto the inner list's rows or
// columns, the counter labels (horizontal panel) and the side buttons (vertical panel: key,
// pencil, bin, deploy, statistics, accumulation levels).
#pragma once

#include <functional>
#include <vector>

#include "ui/vcl/Controles.h"

class QScrollBar;
class QLabel;

namespace ql {

class TOvSkinListe;
class TOvFlatBoutonImage;
class TTymStringList;

// The pixel arithmetic of a panel, without a window.
namespace AscenseurListe {

// One axis of the inner list: cell sizes, fixed cells at the start (and at the end for
// columns), the line between cells, the client extent.
struct TAxe {
  std::vector<Integer> Tailles;
  Integer Fixes = 0;
  Integer FixesFin = 0;
  Integer Ligne = 0;
  Integer Client = 0;    // client width (height)
  Integer Controle = 0;  // the inner list's width (height)
};

struct TPlage {
  Integer Min = 1, Max = 1, Page = 1;
  bool Active() const { return Max - Min >= Page; }
};

// The largest first visible scrolling cell whose last cells still fill the client extent.
Integer PremiereMaximale(const TAxe& AAxe, bool AColonnes);
TPlage Plage(const TAxe& AAxe);
// 1 + (size + line) of each scrolling cell before the first visible one.
Integer Position(const TAxe& AAxe, Integer APremiere);
// The first visible cell for a thumb position (the cell after at the very end of the bar).
Integer PremiereDepuisPosition(const TAxe& AAxe, Integer APosition, const TPlage& APlage);
// Whether a line or page request is sent, and the position it carries (0..32767).
bool DemandeEnvoyee(Integer ACode, Integer APosition, const TPlage& APlage);
Integer PositionMessage(Integer APosition, const TPlage& APlage);

}  // namespace AscenseurListe

// The panel's scroll bar: range, page and position set at once, the position kept within
// [minimum, maximum - page + 1]; a guard may refuse a change.
class TOvbsSkinScrollBar : public TControle {
  QL_CLASS(TOvbsSkinScrollBar, TControle)

 public:
  TOvbsSkinScrollBar(TComposant* AOwner, bool AVertical);
  Integer Min() const { return FMin; }
  Integer Max() const { return FMax; }
  Integer PageSize() const { return FPage; }
  Integer Position() const { return FPosition; }
  void SetRange(Integer AMin, Integer AMax, Integer APage, Integer APosition);
  void SetPosition(Integer APosition);
  std::function<void(TObject*)> OnChange, OnUpButtonClick, OnDownButtonClick, OnPageUp, OnPageDown;
  std::function<void(TObject*)> OnMouseDown, OnMouseUp;
  std::function<bool(TObject*)> SurChangementPermis;

 private:
  void Synchroniser();
  QScrollBar* FBarre;
  Integer FMin = 1, FMax = 1, FPage = 1, FPosition = 1;
  bool FSynchro = false;
};

class TOvAscenseurListe : public TControle {
  QL_CLASS(TOvAscenseurListe, TControle)

 public:
  TOvAscenseurListe(TOvSkinListe* AListe, bool AVertical);
  ~TOvAscenseurListe() override;
  TOvbsSkinScrollBar* Barre() const { return FBarre; }
  bool Glissement() const { return FGlissement; }
  TColor Color = clBtnFace;
  TOvFlatBoutonImage* AjouterBouton(Integer AIndex);
  void RetirerBouton(TOvFlatBoutonImage* ABouton);
  const std::vector<TOvFlatBoutonImage*>& Boutons() const { return FBoutons; }

  virtual void Disposer() = 0;
  virtual void DemanderDefilement(Integer ACode);
  virtual void ActualiserPlage();
  virtual void ActualiserPosition() {}
  // Re-evaluates whether the panel is shown, lays it out and the list again.
  virtual void Reevaluer() = 0;

 protected:
  AscenseurListe::TAxe Axe() const;
  void GlissementPouce();
  TOvSkinListe* FListe;
  bool FVertical;
  TOvbsSkinScrollBar* FBarre;
  bool FGlissement = false;
  std::vector<TOvFlatBoutonImage*> FBoutons;
};

class TOvAscenseurHListe : public TOvAscenseurListe {
  QL_CLASS(TOvAscenseurHListe, TOvAscenseurListe)

 public:
  explicit TOvAscenseurHListe(TOvSkinListe* AListe);
  QLabel* Libelle(Integer AIndex) const { return AIndex == 0 ? FLibelle1 : FLibelle2; }
  void Disposer() override;
  void ActualiserPlage() override;
  void ActualiserPosition() override;
  void Reevaluer() override;

 private:
  QLabel* FLibelle1;
  QLabel* FLibelle2;
};

class TOvAscenseurVListe : public TOvAscenseurListe {
  QL_CLASS(TOvAscenseurVListe, TOvAscenseurListe)

 public:
  explicit TOvAscenseurVListe(TOvSkinListe* AListe);
  ~TOvAscenseurVListe() override;
  void Disposer() override;
  void ActualiserPlage() override;
  void ActualiserPosition() override;
  void Reevaluer() override;

  // Side buttons (nil when switched off).
  TOvFlatBoutonImage* BoutonCle = nullptr;
  TOvFlatBoutonImage* BoutonCrayon = nullptr;
  TOvFlatBoutonImage* BoutonPoubelle = nullptr;
  TOvFlatBoutonImage* BoutonDeploiement = nullptr;
  TOvFlatBoutonImage* BoutonStat = nullptr;
  std::vector<TOvFlatBoutonImage*> BoutonsNiveaux;  // index 0..4
  TOvFlatBoutonImage* BoutonSansCumul = nullptr;
  // Creates or frees a side button by its picture name.
  TOvFlatBoutonImage* Basculer(TOvFlatBoutonImage*& ABouton, bool AAvec, const String& AImage);
};

}  // namespace ql
