#include "ui/dialogs/OvMrFiche.h"

#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/graphics/OvGraphicType.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Ressources.h"

namespace ql {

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
  TBitmap bandeBitmap, image;
  bandeBitmap.Assign(bande.get());
  OvbsSkinCtrls::ImageDeLaBande(bandeBitmap, bandeBitmap.Width() / 18, 4, image);
  if (!image.Empty()) SetImage(&image);
}

}  // namespace ql
