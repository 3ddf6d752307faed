#include "ui/vcl/DonneesSkin.h"

#include "platform/rtl/SysUtils.h"
#include "platform/zip/Zipper.h"

namespace ql {

TbsSkinData::TbsSkinData(TComposant* AOwner) : TComposant(AOwner) { PoliceOnglets.SetHeight(-12); }

TBitmap* TbsSkinData::BitmapParNom(StringView ANom) const {
  for (std::size_t i = 0; i < FNoms.size(); ++i)
    if (CompareText(FNoms[i], ANom) == 0) return FBitmaps[i].get();
  return nullptr;
}
TbsSkinData::~TbsSkinData() = default;

void TbsSkinData::AjouterBitmap(const String& ANom, Possede<TBitmap> ABitmap) {
  FNoms.push_back(ANom);
  FBitmaps.push_back(std::move(ABitmap));
}

bool TbsSkinData::ChargerFichierSkin(const String& AFichier) {
  FBitmaps.clear();
  FNoms.clear();
  try {
    const TLecteurZip archive(AFichier);
    for (Integer i = 0; i < archive.Nombre(); ++i) {
      const String entree = archive.Element(i).Nom;
      if (entree.size() <= 4 || UpperCase(entree.substr(entree.size() - 4)) != u".PNG") continue;
      const std::vector<Byte> octets = archive.Contenu(i);
      Possede<TBitmap> b(Construire<TBitmap>());
      if (!b->ChargerDepuisDonnees(std::string(octets.begin(), octets.end()))) continue;
      AjouterBitmap(entree.substr(0, entree.size() - 4), std::move(b));
    }
    return true;
  } catch (const Exception&) {
    FBitmaps.clear();
    FNoms.clear();
    return false;
  }
}

}  // namespace ql
