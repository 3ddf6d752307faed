#include "ui/graphics/OvbsSkinData.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"
#include "ui/graphics/BitmapChangeColor.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

namespace {
namespace OvbsSkinData_ {
Possede<TBitmap> Copie(const TBitmap& b) {
  Possede<TBitmap> c(Construire<TBitmap>());
  c->Assign(&b);
  return c;
}
void RendreTransparent(TBitmap& b) {
  b.Transparent = true;
  b.TransparentColor = clFuchsia;
}
}  // namespace OvbsSkinData_
}  // namespace

TOvbsSkinData::TOvbsSkinData(TComposant* AOwner) : TbsSkinData(AOwner) {
  struct Police {
    bool gras;
    TColor couleur;
  };
  // Radio buttons, check boxes, title bullets, title bars, group boxes, window and dialog titles.
  for (const Police& p : {Police{false, clBlack}, Police{false, clBlack}, Police{false, clBlack}, Police{true, clWhite},
                          Police{false, clBlack}, Police{true, clBlack}, Police{true, clWindowText}}) {
    TFont& f = FPolices.emplace_back();
    f.Name = u"Arial";
    f.Size = 8;
    f.Color = p.couleur;
    if (p.gras) f.Style.Include(TFontStyle::fsBold);
  }
}

TOvbsSkinData::~TOvbsSkinData() = default;

const TFont* TOvbsSkinData::PoliceSiPresente(Byte ANumero) const {
  return ANumero < FPolices.size() ? &FPolices[ANumero] : nullptr;
}

void TOvbsSkinData::CopierPolice(Byte ANumero, TFont& ADestination, bool ACouleur) const {
  const TFont* p = PoliceSiPresente(ANumero);
  if (!p) return;
  ADestination.Name = p->Name;
  ADestination.Size = p->Size;
  if (ACouleur) ADestination.Color = p->Color;
  ADestination.Style = p->Style;
}

TFont* TOvbsSkinData::GetPolice(Byte ANumero) {
  if (ANumero == FPolices.size()) FPolices.emplace_back();
  if (ANumero >= FPolices.size()) throw EListError(Format(SIndiceListeHorsLimites, {Integer(ANumero)}));
  return &FPolices[ANumero];
}

std::vector<TOvbsSkinData::TImageNommee>::iterator TOvbsSkinData::Chercher(std::vector<TImageNommee>& AListe,
                                                                           StringView ANom) const {
  for (auto it = AListe.begin(); it != AListe.end(); ++it)
    if (CompareText(it->Nom, ANom) == 0) return it;
  return AListe.end();
}

TBitmap* TOvbsSkinData::ImageParNom(StringView ANom) const {
  auto& images = const_cast<std::vector<TImageNommee>&>(FImages);
  const auto it = Chercher(images, ANom);
  return it == images.end() ? nullptr : it->Image.get();
}

bool TOvbsSkinData::GardeSesCouleurs(StringView ANomBitmap) {
  const String nom = UpperCase(ANomBitmap);
  return nom.find(u"MASK") != String::npos || nom.find(u"CI_") != String::npos;
}

void TOvbsSkinData::PreparerRecoloration(TBitmapChangeColor& AMoteur, const TJeuxCouleurs& S,
                                         const TJeuxCouleurs& D, bool AUniquementJeu) {
  AMoteur.AjouterCouleursEnCorrespondance(S.CouleurSombre, D.CouleurSombre);
  AMoteur.AjouterCouleursEnCorrespondance(S.CouleurFoncee, D.CouleurFoncee);
  AMoteur.AjouterCouleursEnCorrespondance(S.CouleurMoyen2, D.CouleurMoyen2);
  AMoteur.AjouterCouleursEnCorrespondance(S.CouleurMoyen1, D.CouleurMoyen1);
  AMoteur.AjouterCouleursEnCorrespondance(S.CouleurClaire, D.CouleurClaire);
  AMoteur.AjouterCouleursEnCorrespondance(S.CouleurLegere, D.CouleurLegere);
  AMoteur.AjouterCouleursEnCorrespondance(S.CouleurLight, D.CouleurLight);
  // A grey destination set recolours grey pixels too.
  AMoteur.SetIgnoreNiveauxGris(!TUtilitairesCouleur::EstUnNiveauDeGris(D.CouleurSombre));
  AMoteur.SetChangeSeulementCouleursDuJeuDeCouleur(AUniquementJeu);
}

bool TOvbsSkinData::Recolorer(TBitmapChangeColor& AMoteur, const std::vector<TBitmap*>& AImages) {
  for (TBitmap* b : AImages)
    if (!b || !AMoteur.ChangeImage(*b)) return false;
  return true;
}

bool TOvbsSkinData::RecolorerSkin(TBitmapChangeColor& AMoteur) {
  for (Integer i = 0; i < NombreBitmaps(); ++i) {
    if (GardeSesCouleurs(NomBitmap(i))) continue;
    if (!AMoteur.ChangeImage(*Bitmap(i))) return false;
  }
  return true;
}

bool TOvbsSkinData::ChangerCouleursImages(TBitmap& AImage, const TJeuxCouleurs& AJeuSource, bool AUniquementJeu,
                                          const TJeuxCouleurs* AJeuDestination) {
  return ChangerCouleursImages(std::vector<TBitmap*>{&AImage}, AJeuSource, AUniquementJeu, AJeuDestination);
}

bool TOvbsSkinData::ChangerCouleursImages(const std::vector<TBitmap*>& AImages, const TJeuxCouleurs& AJeuSource,
                                          bool AUniquementJeu, const TJeuxCouleurs* AJeuDestination) {
  TBitmapChangeColor moteur;
  PreparerRecoloration(moteur, AJeuSource, AJeuDestination ? *AJeuDestination : FJeuCourant, AUniquementJeu);
  return Recolorer(moteur, AImages);
}

bool TOvbsSkinData::ChangerCouleurImages(TBitmap& AImage, TColor AColorSrc, bool AUniquementJeu, TColor AColorDest) {
  return ChangerCouleurImages(std::vector<TBitmap*>{&AImage}, AColorSrc, AUniquementJeu, AColorDest);
}

bool TOvbsSkinData::ChangerCouleurImages(const std::vector<TBitmap*>& AImages, TColor AColorSrc, bool AUniquementJeu,
                                         TColor AColorDest) {
  TBitmapChangeColor moteur;
  moteur.AjouterCouleursEnCorrespondance(AColorSrc, AColorDest);
  moteur.SetChangeSeulementCouleursDuJeuDeCouleur(AUniquementJeu);
  return Recolorer(moteur, AImages);
}

void TOvbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu) {
  if (FJeuCourant.EstVide()) {
    // The first set is the one the pictures are drawn in: it becomes the reference.
    FJeuCourant = AJeu;
    FJeuReference = AJeu;
    FBitmapsReference.clear();
    for (Integer i = 0; i < NombreBitmaps(); ++i) FBitmapsReference.push_back(OvbsSkinData_::Copie(*Bitmap(i)));
    FImagesReference.clear();
    for (const TImageNommee& i : FImages) FImagesReference.push_back({i.Nom, OvbsSkinData_::Copie(*i.Image)});
    FAvecImagesReference = true;
    return;
  }
  FJeuCourant = FJeuReference;
  for (Integer i = 0; i < NombreBitmaps() && i < static_cast<Integer>(FBitmapsReference.size()); ++i)
    Bitmap(i)->Assign(FBitmapsReference[static_cast<std::size_t>(i)].get());
  for (TImageNommee& i : FImages) {
    const auto ref = Chercher(FImagesReference, i.Nom);
    if (ref != FImagesReference.end()) i.Image->Assign(ref->Image.get());
  }
  TBitmapChangeColor moteur;
  PreparerRecoloration(moteur, FJeuReference, AJeu, false);
  std::vector<TBitmap*> images;
  for (TImageNommee& i : FImages) images.push_back(i.Image.get());
  // Both lists go through one engine, so that each colour is converted once.
  if (RecolorerSkin(moteur)) Recolorer(moteur, images);
  FJeuCourant = AJeu;
}

void TOvbsSkinData::AjouterImage(Possede<TBitmap> ABitmap, const String& ANom, const TJeuxCouleurs* AJeu,
                                 bool ARecolorer) {
  if (!ABitmap) return;
  OvbsSkinData_::RendreTransparent(*ABitmap);
  if (FAvecImagesReference) FImagesReference.push_back({ANom, OvbsSkinData_::Copie(*ABitmap)});
  if (ARecolorer)
    ChangerCouleursImages(*ABitmap, AJeu ? *AJeu : OvConstantes::JeuCouleurs(JeuCouleursParDefaut), false);
  FImages.push_back({ANom, std::move(ABitmap)});
}

void TOvbsSkinData::RechargerImages() {
  std::vector<String> noms;
  for (const TImageNommee& i : FImages) noms.push_back(i.Nom);
  for (const String& nom : noms) {
    Possede<TGraphic> charge(ChargerImageRessource(TBitmap::ClassInfo(), nom));
    auto* b = static_cast<TBitmap*>(charge.get());
    OvbsSkinData_::RendreTransparent(*b);
    const auto ref = Chercher(FImagesReference, nom);
    if (ref != FImagesReference.end()) ref->Image->Assign(b);
    if (TBitmap* image = ImageParNom(nom)) {
      image->Assign(b);
      ChangerCouleursImages(*image, OvConstantes::JeuCouleurs(JeuCouleursParDefaut), false);
    }
  }
}

}  // namespace ql
