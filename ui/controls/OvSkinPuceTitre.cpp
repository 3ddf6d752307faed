#include "ui/controls/OvSkinPuceTitre.h"

#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvGraphicType.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

TOvSkinPuceTitre::TOvSkinPuceTitre(TComposant* AOwner) : TOvPuceTitre(AOwner), TSkinnableParLien(this) {
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinPuceTitre::SurSkinData));
}

TOvSkinPuceTitre::~TOvSkinPuceTitre() = default;

void TOvSkinPuceTitre::ChercherEntree() {
  if (FIndex != -1) return;
  TOvbsSkinData* donnees = GetOvSkinData();
  if (!donnees || !donnees->SkinChargee()) return;
  for (Integer i = 0; i < donnees->NombreBitmaps(); ++i)
    if (donnees->NomBitmap(i) == u"puce") {
      FIndex = i;
      FImageEntree = donnees->Bitmap(i);
      FRectEntree = Rect(0, 0, FImageEntree->Width(), FImageEntree->Height());
      FCouleurTransparente = FImageEntree->Transparent ? FImageEntree->TransparentColor : clNone;
      return;
    }
}

Integer TOvSkinPuceTitre::LargeurPuce() {
  ChercherEntree();
  return FIndex >= 0 ? FRectEntree.Width() : 8;
}

Integer TOvSkinPuceTitre::HauteurPuce() {
  ChercherEntree();
  return FIndex >= 0 ? FRectEntree.Height() : 8;
}

TGraphic* TOvSkinPuceTitre::GraphiquePuce() {
  ChercherEntree();
  Possede<TBitmap> b(Construire<TBitmap>());
  b->SetSize(LargeurPuce(), HauteurPuce());
  if (FIndex < 0 || !FImageEntree || FRectEntree.EstVide()) {
    // A grey dot on magenta, magenta being transparent.
    TCanvas& c = *b->Canvas();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = clFuchsia;
    c.FillRect(Rect(0, 0, b->Width(), b->Height()));
    c.Brush.Color = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurMoyen1;
    c.Pen.Style = TPenStyle::psClear;
    c.Ellipse(Rect(0, 0, b->Width(), b->Height()));
    c.Pen.Style = TPenStyle::psSolid;
    b->Transparent = true;
    b->TransparentColor = clFuchsia;
  } else {
    for (Integer y = 0; y < FRectEntree.Height(); ++y)
      for (Integer x = 0; x < FRectEntree.Width(); ++x)
        b->SetPixel(x, y, FImageEntree->Pixel(FRectEntree.Left + x, FRectEntree.Top + y));
    if (FCouleurTransparente != clNone) {
      b->Transparent = true;
      b->TransparentColor = FCouleurTransparente;
    }
  }
  FPicture.reset(b.release());
  return FPicture.get();
}

void TOvSkinPuceTitre::SurSkinData(TOvbsSkinData* ASkinData) {
  FIndex = -1;
  ChercherEntree();
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  Color = j.CouleurLight;
  SetCouleurTrait(j.CouleurMoyen1);
  if (LienSkin().GetUseSkinFont()) {
    TFont f = Font();
    ASkinData->CopierPolice(2, f);
    if (!(f == Font())) SetFont(f);
  }
  Invalidate();
}

void TOvSkinPuceTitre::Paint() {
  LienSkin().InitSiNecessaire();
  ChercherEntree();
  TOvPuceTitre::Paint();
}

}  // namespace ql
