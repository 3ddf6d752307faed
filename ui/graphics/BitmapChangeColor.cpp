#include "ui/graphics/BitmapChangeColor.h"

#include <algorithm>

#include "foundation/containers/AssociationCardinalCardinal.h"
#include "foundation/values/Droite2D.h"
#include "foundation/values/Point2D.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

TDroitesParMorceaux::TDroitesParMorceaux() = default;
TDroitesParMorceaux::~TDroitesParMorceaux() = default;

void TDroitesParMorceaux::AjoutePoint(Double AX, Double AY) {
  auto it = FListePoints.begin();
  while (it != FListePoints.end() && (*it)->Coord(0) < AX) ++it;
  if (it != FListePoints.end() && (*it)->Coord(0) == AX) return;
  FListePoints.insert(it, Possede<TPoint2D>(Construire<TPoint2D>(AX, AY)));
  FListeEquations.clear();
}

bool TDroitesParMorceaux::CalculeYFromX(Double AX, Double& AY) {
  try {
    if (FListePoints.size() < 2) return false;
    if (FListeEquations.empty())
      for (std::size_t i = 0; i + 1 < FListePoints.size(); ++i)
        FListeEquations.emplace_back(Construire<TDroite2D>(*FListePoints[i], *FListePoints[i + 1], false));
    std::size_t segment = FListeEquations.size() - 1;
    for (std::size_t i = 0; i < FListeEquations.size(); ++i)
      if (FListePoints[i + 1]->Coord(0) > AX) {
        segment = i;
        break;
      }
    return FListeEquations[segment]->CalcYFromX(AX, AY);
  } catch (...) {
    return false;
  }
}

void TDroitesParMorceaux::Clear() {
  FListeEquations.clear();
  FListePoints.clear();
}

TBitmapChangeColor::TBitmapChangeColor()
    : FCourbeValeur(Construire<TDroitesParMorceaux>()),
      FCourbeSaturation(Construire<TDroitesParMorceaux>()),
      FAssociationCouleurs(Construire<TAssociationCardinalCardinal>(0)) {}

TBitmapChangeColor::~TBitmapChangeColor() = default;

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
  FAssociationCouleurs->Associer(static_cast<Cardinal>(AColorSrc), static_cast<Cardinal>(AColorDest));
}

void TBitmapChangeColor::Clear() {
  FAssociationCouleurs->Vider();
  FCourbeValeur->Clear();
  FCourbeSaturation->Clear();
}

void TBitmapChangeColor::ConstruireCourbes() {
  Cardinal source = 0, destination = 0;
  for (bool encore = FAssociationCouleurs->PremierCouple(source, destination); encore;
       encore = FAssociationCouleurs->CoupleSuivant(source, destination)) {
    Double hs, ss, vs, hd, sd, vd;
    TUtilitairesCouleur::RGBtoHSV(static_cast<TColor>(source), hs, ss, vs);
    TUtilitairesCouleur::RGBtoHSV(static_cast<TColor>(destination), hd, sd, vd);
    FCourbeValeur->AjoutePoint(vs, vd);
    FCourbeSaturation->AjoutePoint(ss, sd);
    if (FTeinte == 0) FTeinte = hd;
  }
  for (TDroitesParMorceaux* c : {FCourbeValeur.get(), FCourbeSaturation.get()}) {
    c->AjoutePoint(0, 0);
    c->AjoutePoint(100, 100);
  }
}

bool TBitmapChangeColor::NouvelleCouleur(const TypeCouleurRGB& APixel, TColor& ACouleur) {
  if (FTransparent && TUtilitairesCouleur::CouleursIdentique(APixel, FColorTransparent)) return false;
  if (FIgnoreGris && TUtilitairesCouleur::EstUnNiveauDeGris(APixel)) return false;
  const TColor c = TUtilitairesCouleur::SetRGB(APixel);
  const Cardinal cle = static_cast<Cardinal>(c);
  const bool connue = FAssociationCouleurs->Contient(cle);
  if (FChangeSeulementCouleursDuJeuDeCouleur && !connue) return false;
  if (c == 0xFFFFFF || c == 0) return false;
  if (connue) {
    ACouleur = static_cast<TColor>(FAssociationCouleurs->GetValeur(cle));
    return true;
  }
  Double h, s, v, s2, v2;
  TUtilitairesCouleur::RGBtoHSV(c, h, s, v);
  if (!FCourbeValeur->CalculeYFromX(v, v2) || !FCourbeSaturation->CalculeYFromX(s, s2)) return false;
  ACouleur = TUtilitairesCouleur::HSVtoRGB(FTeinte, std::clamp(s2, 0.0, 100.0), std::clamp(v2, 0.0, 100.0));
  // Remembered so that the colour is computed once (a black result cannot be: see above).
  FAssociationCouleurs->Associer(cle, static_cast<Cardinal>(ACouleur));
  return true;
}

bool TBitmapChangeColor::ChangeImage(TBitmap& ABitmap) {
  if (ABitmap.Empty()) return false;
  try {
    if (FCourbeValeur->NombrePoints() == 0) ConstruireCourbes();
    // The rows are one block: walked in memory order.
    auto* pixels = reinterpret_cast<TypeCouleurRGB*>(ABitmap.ScanLine(0));
    const std::size_t n = static_cast<std::size_t>(ABitmap.Width()) * static_cast<std::size_t>(ABitmap.Height());
    for (std::size_t i = 0; i < n; ++i) {
      TColor c;
      if (!NouvelleCouleur(pixels[i], c)) continue;
      const TypeCouleurRGB p = TUtilitairesCouleur::GetRGB(c);
      pixels[i] = {p.Bleu, p.Vert, p.Rouge, 0};
    }
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace ql
