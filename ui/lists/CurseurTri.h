// A sort cursor of the skinned list: a small picture with an optional caption centred above a
// column, dragged onto another column, dropped back on its own, double-clicked.
#pragma once

#include <memory>

#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

class TOvSkinListe;

class TCurseurTri : public TCustomControl {
  QL_CLASS(TCurseurTri, TCustomControl)

 public:
  TCurseurTri(TOvSkinListe* AListe, Integer AIndex);
  ~TCurseurTri() override;

  Integer Index() const { return FIndex; }
  Integer Colonne = 0;  // 0 or less: none yet
  Integer ColonneAEviter = 0;
  bool Glisse() const { return FGlisse; }
  Integer LargeurImage() const;
  Integer HauteurImage() const;
  static constexpr Integer Ecart = 3;
  void SetLibelle(const String& ATexte);
  const String& Libelle() const { return Caption; }
  Integer LargeurLibelle() const;
  // Places the cursor over its column (left, width), changing the bounds only when they differ.
  void Disposer();
  TBitmap& Image() { return *FImage; }
  // The picture as the resources give it (in the fourth built-in set's colours), before a skin
  // recolours it.
  void RechargerImage();

  // Drag entry points, in the band's coordinates (public so that tests drive them).
  void Presser(Integer XBande);
  void Deplacer(Integer XBande);
  void Relacher(Integer XBande);
  void DoubleCliquer();

 protected:
  void Paint() override;
  void MouseDown(TMouseButton AButton, Integer X, Integer Y) override;
  void MouseUp(TMouseButton AButton, Integer X, Integer Y) override;

 private:
  Integer Centre() const { return BoundsRect().Left + LargeurImage() / 2; }
  TOvSkinListe* FListe;
  Integer FIndex;
  Possede<TBitmap> FImage;
  bool FGlisse = false;
  Integer FDecalage = 0;
  struct TFiltre;
  std::unique_ptr<TFiltre> FFiltre;
};

}  // namespace ql
