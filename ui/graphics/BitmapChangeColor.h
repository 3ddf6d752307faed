// Recolouring of bitmaps: each distinct colour goes through piecewise-linear curves on its
// value and saturation and takes the hue of the destination set; correspondences given by the
// caller are applied directly. Works on the raw 32-bit rows; each source colour is converted once.
#pragma once

#include <vector>

#include "platform/rtl/Graphics.h"
#include "platform/rtl/Object.h"
#include "ui/graphics/UtilitairesCouleur.h"

namespace ql {

class TBitmap;
class TPoint2D;
class TDroite2D;
class TAssociationCardinalCardinal;

class TDroitesParMorceaux : public TObject {
  QL_CLASS(TDroitesParMorceaux, TObject)

 public:
  TDroitesParMorceaux();
  ~TDroitesParMorceaux() override;
  // A point with an x already present is ignored (the first stays).
  void AjoutePoint(Double AX, Double AY);
  // Read off the segment holding AX (the first or last one extrapolated); false with fewer than
  // two points or on any failure.
  bool CalculeYFromX(Double AX, Double& AY);
  void Clear();
  Integer NombrePoints() const { return static_cast<Integer>(FListePoints.size()); }

 private:
  std::vector<Possede<TPoint2D>> FListePoints;
  std::vector<Possede<TDroite2D>> FListeEquations;
};

class TBitmapChangeColor : public TObject {
  QL_CLASS(TBitmapChangeColor, TObject)

 public:
  TBitmapChangeColor();
  ~TBitmapChangeColor() override;
  // A destination of 0 (black) is not recorded: the map drops a key whose value is its default.
  void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
  // False for an empty bitmap or a failure (pixels already changed stay changed).
  bool ChangeImage(TBitmap& ABitmap);
  // Empties the correspondences and both curves; the hue is kept.
  void Clear();

  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur) { FTransparent = AValeur; }
  TColor TransparentColor() const { return TUtilitairesCouleur::SetRGB(FColorTransparent); }
  void SetTransparentColor(TColor AValeur) { FColorTransparent = TUtilitairesCouleur::GetRGB(AValeur); }
  bool IgnoreNiveauxGris() const { return FIgnoreGris; }
  void SetIgnoreNiveauxGris(bool AValeur) { FIgnoreGris = AValeur; }
  bool ChangeSeulementCouleursDuJeuDeCouleur() const { return FChangeSeulementCouleursDuJeuDeCouleur; }
  void SetChangeSeulementCouleursDuJeuDeCouleur(bool AValeur) { FChangeSeulementCouleursDuJeuDeCouleur = AValeur; }
  Double Teinte() const { return FTeinte; }

  // The pixel rule alone: true with the new colour, false to leave the pixel as it is.
  bool NouvelleCouleur(const TypeCouleurRGB& APixel, TColor& ACouleur);

 private:
  void ConstruireCourbes();
  bool FTransparent = true;
  TypeCouleurRGB FColorTransparent{255, 0, 255, 0};
  bool FIgnoreGris = true;
  bool FChangeSeulementCouleursDuJeuDeCouleur = false;
  Double FTeinte = 0;
  Possede<TDroitesParMorceaux> FCourbeValeur;
  Possede<TDroitesParMorceaux> FCourbeSaturation;
  Possede<TAssociationCardinalCardinal> FAssociationCouleurs;
};

}  // namespace ql
