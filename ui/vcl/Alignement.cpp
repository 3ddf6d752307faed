#include "ui/vcl/Alignement.h"

#include <algorithm>

namespace ql {

namespace Alignement {

namespace {

// Whether C1 goes before C2 among the controls of one alignment (the class library's test:
// strictly above or left for top and left, at or below / at or right of for bottom and right).
bool InsererAvant(const TRect& c1, const TRect& c2, TAlign a) {
  switch (a) {
    case TAlign::alTop: return c1.Top < c2.Top;
    case TAlign::alBottom: return c1.Bottom >= c2.Bottom;
    case TAlign::alLeft: return c1.Left < c2.Left;
    case TAlign::alRight: return c1.Right >= c2.Right;
    default: return false;
  }
}

void Positionner(TElement& e, TRect& reste) {
  const Integer largeurReste = std::max(0, reste.Width());
  const Integer hauteurReste = std::max(0, reste.Height());
  const Integer l = std::max(0, e.Bounds.Width());
  const Integer h = std::max(0, e.Bounds.Height());
  switch (e.Align) {
    case TAlign::alTop:
      e.Bounds = Bounds(reste.Left, reste.Top, largeurReste, h);
      reste.Top += h;
      break;
    case TAlign::alBottom:
      e.Bounds = Bounds(reste.Left, reste.Bottom - h, largeurReste, h);
      reste.Bottom -= h;
      break;
    case TAlign::alLeft:
      e.Bounds = Bounds(reste.Left, reste.Top, l, hauteurReste);
      reste.Left += l;
      break;
    case TAlign::alRight:
      e.Bounds = Bounds(reste.Right - l, reste.Top, l, hauteurReste);
      reste.Right -= l;
      break;
    case TAlign::alClient:
      e.Bounds = Bounds(reste.Left, reste.Top, largeurReste, hauteurReste);
      break;
    default:
      break;
  }
}

}  // namespace

TRect PlacerParAncrage(const TRect& AReference, TSize ARefParent, TSize AParent, TAnchors AAnchors) {
  const auto axe = [](Integer debut, Integer taille, Integer ref, Integer maintenant, bool pres, bool loin,
                      Integer& nouveauDebut, Integer& nouvelleTaille) {
    nouveauDebut = debut;
    nouvelleTaille = taille;
    if (ref <= 0 || ref == maintenant) return;
    if (pres && loin) {
      nouvelleTaille = std::max(0, taille + maintenant - ref);
    } else if (loin) {
      nouveauDebut = debut + maintenant - ref;
    } else if (!pres) {
      nouveauDebut = MulDiv(debut + taille / 2, maintenant, ref) - taille / 2;
    }
  };
  Integer x, w, y, h;
  axe(AReference.Left, AReference.Width(), ARefParent.cx, AParent.cx, AAnchors.Contains(TAnchorKind::akLeft),
      AAnchors.Contains(TAnchorKind::akRight), x, w);
  axe(AReference.Top, AReference.Height(), ARefParent.cy, AParent.cy, AAnchors.Contains(TAnchorKind::akTop),
      AAnchors.Contains(TAnchorKind::akBottom), y, h);
  return Bounds(x, y, w, h);
}

void Aligner(const TRect& AClient, TSize ATailleParent, std::vector<TElement>& AElements, Integer AControle) {
  TRect reste = AClient;
  const Integer n = Integer(AElements.size());
  const bool controleValide = AControle >= 0 && AControle < n;
  for (TAlign a : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    // The class library's list: the control just placed first, each other one inserted before
    // the first that it goes before.
    std::vector<Integer> ordre;
    if (controleValide && AElements[AControle].Align == a && AElements[AControle].Visible) ordre.push_back(AControle);
    for (Integer i = 0; i < n; ++i) {
      const TElement& e = AElements[i];
      if (i == AControle || e.Align != a || !e.Visible) continue;
      auto it = ordre.begin();
      while (it != ordre.end() && !InsererAvant(e.Bounds, AElements[*it].Bounds, a)) ++it;
      ordre.insert(it, i);
    }
    for (Integer i : ordre) Positionner(AElements[i], reste);
  }
  for (TElement& e : AElements)
    if (e.Align == TAlign::alNone && e.Visible && e.Anchors != AncragesParDefaut)
      e.Bounds = PlacerParAncrage(e.Reference, e.TailleParentReference, ATailleParent, e.Anchors);
}

}  // namespace Alignement

}  // namespace ql
