#include "ui/dialogs/OvMrFiche.h"

#include "ui/dialogs/OvPanelTitre.h"
#include "ui/graphics/OvGraphicType.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Ressources.h"

namespace ql {

namespace OvMrFiche {
void ExtraireImage(const TGraphic& ABande, Integer ATaille, Integer ANumero, TGraphic& AImage) {
  const Integer gauche = ANumero * ATaille;
  if (ATaille <= 0 || ANumero < 0 || gauche + ATaille > ABande.Width() || ATaille > ABande.Height()) {
    AImage.SetSize(0, 0);
    return;
  }
  AImage.SetSize(ATaille, ATaille);
  for (Integer y = 0; y < ATaille; ++y)
    for (Integer x = 0; x < ATaille; ++x) AImage.SetPixel(x, y, ABande.Pixel(gauche + x, y));
  AImage.Transparent = ABande.Transparent;
  AImage.TransparentColor = ABande.TransparentColor;
}
}  // namespace OvMrFiche

TOvCustomMrFiche::TOvCustomMrFiche(TComposant* AOwner) : TOvCustomMrFiche(AOwner, nullptr, nullptr, u"") {}

TOvCustomMrFiche::TOvCustomMrFiche(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre,
                                   StringView ACaption)
    : TOvMessagesInformations(AOwner, ACaption, ASkinData, std::move(ACadre)) {}

void TOvCustomMrFiche::AppliquerApparence() {
  TOvMessagesInformations::AppliquerApparence();
  FixerGenre(TColor(252 | (228 << 8) | (119 << 16)), false);
}

void TOvCustomMrFiche::ChargerIcone() {
  if (!Ressources::ImageExiste(u"MonsieurFiche")) return;
  Possede<TGraphic> bande(ChargerImageRessource(TBitmap::ClassInfo(), u"MonsieurFiche"));
  if (!bande) return;
  // Drawn transparent, not masked.
  bande->Transparent = true;
  TBitmap image;
  OvMrFiche::ExtraireImage(*bande, 18, 3, image);
  if (!image.Empty()) SetImage(&image);
}

}  // namespace ql
