// The program's skin data: the skin's bitmaps, the colour set they follow (recoloured from
// reference copies at each change, so errors never pile up), the program's named pictures that
// follow it too, and seven fonts of the skinned title bars, check boxes, radio buttons, group
// boxes and title bullets.
#pragma once

#include <deque>
#include <vector>

#include "ui/graphics/OvGraphicType.h"
#include "ui/vcl/DonneesSkin.h"

namespace ql {

class TBitmapChangeColor;

class TOvbsSkinData : public TbsSkinData {
  QL_CLASS(TOvbsSkinData, TbsSkinData)

 public:
  explicit TOvbsSkinData(TComposant* AOwner);
  ~TOvbsSkinData() override;

  const TJeuxCouleurs& SkinJeuxCouleurs() const { return FJeuCourant; }
  // The first set only fixes the reference (nothing is recoloured); later ones restart from the
  // reference copies and recolour from the reference set.
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu);
  bool AvecJeuCouleurs() const { return !FJeuCourant.EstVide(); }

  // Font 0 to 6; one past the last adds a font; further raises EListError.
  TFont* GetPolice(Byte ANumero);
  Integer NombrePolices() const { return static_cast<Integer>(FPolices.size()); }
  // The font of that number, nil when the skin has fewer.
  const TFont* PoliceSiPresente(Byte ANumero) const;
  // Copies the skin font's name, size, style and (when asked) colour into the font; nothing
  // when the skin has no such font.
  void CopierPolice(Byte ANumero, TFont& ADestination, bool ACouleur = true) const;

  // Takes the bitmap (made transparent in fuchsia); recoloured from AJeu (the default set when
  // nil) to the current set when asked.
  void AjouterImage(Possede<TBitmap> ABitmap, const String& ANom, const TJeuxCouleurs* AJeu, bool ARecolorer);
  TBitmap* ImageParNom(StringView ANom) const;
  Integer NombreImages() const { return static_cast<Integer>(FImages.size()); }
  void RechargerImages();

  // Recolours from one set to another (the current set when no destination is given); stops at
  // the first failure (false).
  bool ChangerCouleursImages(TBitmap& AImage, const TJeuxCouleurs& AJeuSource, bool AUniquementJeu,
                             const TJeuxCouleurs* AJeuDestination = nullptr);
  bool ChangerCouleursImages(const std::vector<TBitmap*>& AImages, const TJeuxCouleurs& AJeuSource,
                             bool AUniquementJeu, const TJeuxCouleurs* AJeuDestination = nullptr);
  bool ChangerCouleurImages(TBitmap& AImage, TColor AColorSrc, bool AUniquementJeu, TColor AColorDest);
  bool ChangerCouleurImages(const std::vector<TBitmap*>& AImages, TColor AColorSrc, bool AUniquementJeu,
                            TColor AColorDest);

  // The correspondences of a change of colour set, darkest first.
  static void PreparerRecoloration(TBitmapChangeColor& AMoteur, const TJeuxCouleurs& ASource,
                                   const TJeuxCouleurs& ADestination, bool AUniquementJeu);
  // Masks and pictures named with "MASK" or "CI_" (any case) keep their colours.
  static bool GardeSesCouleurs(StringView ANomBitmap);

 private:
  struct TImageNommee {
    String Nom;
    Possede<TBitmap> Image;
  };
  bool RecolorerSkin(TBitmapChangeColor& AMoteur);
  static bool Recolorer(TBitmapChangeColor& AMoteur, const std::vector<TBitmap*>& AImages);
  std::vector<TImageNommee>::iterator Chercher(std::vector<TImageNommee>& AListe, StringView ANom) const;

  TJeuxCouleurs FJeuCourant;
  TJeuxCouleurs FJeuReference;
  std::vector<Possede<TBitmap>> FBitmapsReference;
  std::deque<TFont> FPolices;  // a deque: fonts keep their address as more are added
  [[maybe_unused]] bool FGarderCopiesReference = true;
  std::vector<TImageNommee> FImages;
  std::vector<TImageNommee> FImagesReference;
  bool FAvecImagesReference = false;
};

}  // namespace ql
