// The skin data of the class layer: the skin's bitmaps with a parallel list of names, loaded
// from the program's own skin file (a zip whose ".png" entries are the bitmaps, named by the
// entry without its extension).
#pragma once

#include <vector>

#include "platform/rtl/String.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

enum class TbsSkinDataOption : Byte { sdoKeepReferenceCopies, sdoCompressedFile };

class TbsSkinData : public TComposant {
  QL_CLASS(TbsSkinData, TComposant)

 public:
  explicit TbsSkinData(TComposant* AOwner);
  ~TbsSkinData() override;
  // Replaces the bitmaps by the skin file's; false (bitmaps emptied) when it cannot be read.
  bool ChargerFichierSkin(const String& AFichier);
  bool SkinChargee() const { return !FBitmaps.empty(); }
  Integer NombreBitmaps() const { return static_cast<Integer>(FBitmaps.size()); }
  TBitmap* Bitmap(Integer AIndex) const { return FBitmaps.at(static_cast<std::size_t>(AIndex)).get(); }
  const String& NomBitmap(Integer AIndex) const { return FNoms.at(static_cast<std::size_t>(AIndex)); }
  void AjouterBitmap(const String& ANom, Possede<TBitmap> ABitmap);
  // The bitmap of that name (case ignored), nil when the skin has none.
  TBitmap* BitmapParNom(StringView ANom) const;
  // The client picture tiled over the surface of pages: the skin's bitmap "Fond".
  TBitmap* ImageClient() const { return BitmapParNom(NomImageClient); }
  static constexpr StringView NomImageClient = u"Fond";
  // The font of tab captions (the skin's tab entry), taken by tab controls that use the skin
  // font: Arial, character height 12, normal.
  TFont PoliceOnglets;
  bool CompressedStoredSkin = true;

 private:
  std::vector<Possede<TBitmap>> FBitmaps;
  std::vector<String> FNoms;
};

}  // namespace ql
