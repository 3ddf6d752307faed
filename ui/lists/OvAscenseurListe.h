// The scroll panels of the skinned list: a bar mapped in pixels onto the inner list's rows or
// columns, the counter labels (horizontal panel) and the side buttons (vertical panel: key,
// pencil, bin, deploy, statistics, accumulation levels).
#pragma once

#include <functional>
#include <vector>

#include "ui/controls/OvbsSkinCtrls.h"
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
  // Pictures of the level buttons 1 to 5.
  static constexpr const char16_t* NomsImagesNiveaux[5] = {u"CumulLight", u"CumulClair", u"CumulMoyen", u"CumulFonce",
                                                           u"CumulSombre"};
  // The picture name of a side or level button (empty for any other button).
  String NomImage(const TOvFlatBoutonImage* ABouton) const;
  // The side and level buttons that exist.
  std::vector<TOvFlatBoutonImage*> BoutonsImages() const;
  // A button's picture as drawn, in the colours of the fourth built-in set (nil when missing).
  static Possede<TBitmap> LireImage(const TOvFlatBoutonImage& ABouton, const String& ANom);
  // Loads a button's picture, recoloured to the list's skin once the list has joined one.
  void ChargerImage(TOvFlatBoutonImage* ABouton, const String& ANom);
};

}  // namespace ql
