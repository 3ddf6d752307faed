// Skin data: reference copies, recolouring of skin bitmaps and pictures from the reference set,
// masks kept, fonts; the skinnable link looked up through parents and handed down to children.
#include <gtest/gtest.h>

#include "platform/rtl/Exception.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvSkinnable.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Graphiques.h"

namespace ql {
namespace {

const TJeuxCouleurs& Olive() { return OvConstantes::JeuCouleurs(3); }
const TJeuxCouleurs& Souris() { return OvConstantes::JeuCouleurs(0); }
const TJeuxCouleurs& Tomette() { return OvConstantes::JeuCouleurs(2); }

// A 2 x 1 bitmap: the olive set's darkest colour and a grey.
Possede<TBitmap> BitmapOlive() {
  Possede<TBitmap> b(Construire<TBitmap>());
  b->SetSize(2, 1);
  b->SetPixel(0, 0, Olive().CouleurSombre);
  b->SetPixel(1, 0, 0x808080);
  return b;
}

TEST(OvbsSkinData, PremierJeuSansRecolorationPuisDepuisLesCopies) {
  TOvbsSkinData s(nullptr);
  s.AjouterBitmap(u"Fond", BitmapOlive());
  s.AjouterBitmap(u"BoutonMask", BitmapOlive());
  s.AjouterBitmap(u"ci_Fleche", BitmapOlive());
  s.AjouterImage(BitmapOlive(), u"Avant", nullptr, false);  // before any set
  EXPECT_FALSE(s.AvecJeuCouleurs());

  s.SetSkinJeuxCouleurs(Olive());
  EXPECT_EQ(s.Bitmap(0)->Pixel(0, 0), Olive().CouleurSombre);  // the first set changes nothing
  s.AjouterImage(BitmapOlive(), u"Apres", nullptr, false);       // after: its copy now
  EXPECT_TRUE(s.ImageParNom(u"apres")->Transparent);
  EXPECT_EQ(s.ImageParNom(u"Apres")->TransparentColor, 0xFF00FF);

  for (int fois = 0; fois < 2; ++fois) {  // twice the same set: the same pictures
    s.SetSkinJeuxCouleurs(Tomette());
    EXPECT_EQ(s.SkinJeuxCouleurs(), Tomette());
    EXPECT_EQ(s.Bitmap(0)->Pixel(0, 0), Tomette().CouleurSombre);
    EXPECT_EQ(s.Bitmap(0)->Pixel(1, 0), 0x808080);  // grey left alone (destination not grey)
    EXPECT_EQ(s.Bitmap(1)->Pixel(0, 0), Olive().CouleurSombre);  // masks keep their colours
    EXPECT_EQ(s.Bitmap(2)->Pixel(0, 0), Olive().CouleurSombre);
    EXPECT_EQ(s.ImageParNom(u"Avant")->Pixel(0, 0), Tomette().CouleurSombre);
    EXPECT_EQ(s.ImageParNom(u"Apres")->Pixel(0, 0), Tomette().CouleurSombre);
  }
  // A grey destination recolours grey pixels too (grey 0x808080 goes through the curves).
  s.SetSkinJeuxCouleurs(Souris());
  EXPECT_EQ(s.Bitmap(0)->Pixel(0, 0), Souris().CouleurSombre);
  EXPECT_NE(s.Bitmap(0)->Pixel(1, 0), 0x808080);
  // Back to the reference: exactly the first pictures.
  s.SetSkinJeuxCouleurs(Olive());
  EXPECT_EQ(s.Bitmap(0)->Pixel(1, 0), 0x808080);
  EXPECT_EQ(s.ImageParNom(u"Avant")->Pixel(0, 0), Olive().CouleurSombre);
  EXPECT_EQ(s.ImageParNom(u"Inconnue"), nullptr);
}

TEST(OvbsSkinData, MasquesEtPolices) {
  for (const char16_t* nom : {u"MASK", u"BoutonMask", u"ci_haut", u"xCI_y"}) EXPECT_TRUE(TOvbsSkinData::GardeSesCouleurs(nom));
  for (const char16_t* nom : {u"Fond", u"CIhaut", u"Masque"}) EXPECT_FALSE(TOvbsSkinData::GardeSesCouleurs(nom));
  TOvbsSkinData s(nullptr);
  EXPECT_EQ(s.NombrePolices(), 7);
  EXPECT_TRUE(s.GetPolice(3)->Style.Contains(TFontStyle::fsBold));
  EXPECT_EQ(s.GetPolice(3)->Color, 0xFFFFFF);
  EXPECT_FALSE(s.GetPolice(4)->Style.Contains(TFontStyle::fsBold));
  EXPECT_EQ(s.GetPolice(0)->Name, u"Arial");
  EXPECT_NE(s.GetPolice(7), nullptr);  // one past the last adds one
  EXPECT_EQ(s.NombrePolices(), 8);
  EXPECT_THROW(s.GetPolice(10), EListError);
}

TEST(OvbsSkinData, ArretAuPremierEchec) {
  TOvbsSkinData s(nullptr);
  s.SetSkinJeuxCouleurs(Olive());
  TBitmap vide;
  Possede<TBitmap> a = BitmapOlive(), b = BitmapOlive();
  EXPECT_FALSE(s.ChangerCouleursImages({a.get(), &vide, b.get()}, Olive(), false, &Tomette()));
  EXPECT_EQ(a->Pixel(0, 0), Tomette().CouleurSombre);
  EXPECT_EQ(b->Pixel(0, 0), Olive().CouleurSombre);  // after the failure: untouched
  EXPECT_TRUE(s.ChangerCouleurImages(std::vector<TBitmap*>{}, 0, false, 0));
  EXPECT_TRUE(s.ChangerCouleurImages(*b, Olive().CouleurSombre, true, 0x123456));
  EXPECT_EQ(b->Pixel(0, 0), 0x123456);
  EXPECT_EQ(b->Pixel(1, 0), 0x808080);
}

// A skinned container for the walks.
class TControleSkinne : public TControle, public TSkinnableParLien {
  QL_CLASS(TControleSkinne, TControle)

 public:
  explicit TControleSkinne(TComposant* AOwner) : TControle(AOwner), TSkinnableParLien(this) {}
};

TEST(OutilSkinnable, RechercheParLesParentsEtPropagation) {
  TOvbsSkinData d1(nullptr), d2(nullptr);
  TControleSkinne racine(nullptr);
  auto* simple = Construire<TControle>(&racine);  // not skinnable: searched through
  simple->SetParent(&racine);
  auto* feuille = Construire<TControleSkinne>(&racine);
  feuille->SetParent(simple);
  auto* dejaPret = Construire<TControleSkinne>(&racine);
  dejaPret->SetParent(&racine);
  dejaPret->SetOvSkinData(&d2);

  TOvbsSkinData* trouve = nullptr;
  EXPECT_FALSE(TOutilSkinnable::ChercherSkinData(feuille, trouve));
  EXPECT_FALSE(feuille->LienSkin().Init());

  int evenements = 0;
  struct Compteur {
    int* n;
    void Sur(TOvbsSkinData*) { ++*n; }
  } compteur{&evenements};
  feuille->SetOnInitialiseSkinData(TEventInitSkinData(&compteur, &Compteur::Sur));
  racine.SetOvSkinData(&d1);
  EXPECT_EQ(feuille->GetOvSkinData(), &d1);  // handed down through the plain control
  EXPECT_EQ(evenements, 1);
  EXPECT_EQ(dejaPret->GetOvSkinData(), &d2);  // an initialised child keeps its data
  EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(simple, trouve));
  EXPECT_EQ(trouve, &d1);

  racine.ResetSkinData(false);  // the field alone
  EXPECT_EQ(feuille->GetOvSkinData(), &d1);
  racine.SetOvSkinData(&d1);
  racine.ResetSkinData(true);  // nil clears every child
  EXPECT_EQ(feuille->GetOvSkinData(), nullptr);
  EXPECT_EQ(dejaPret->GetOvSkinData(), nullptr);
  EXPECT_EQ(evenements, 1);  // nil fires nothing
}

// A subclass of a pack control: the skin data is its own property.
class TControlePack : public TControle, public IControleSkinPack {
  QL_CLASS(TControlePack, TControle)

 public:
  explicit TControlePack(TComposant* AOwner) : TControle(AOwner), Lien(this) {}
  TOvbsSkinData* GetSkinDataPack() override { return Donnees; }
  void SetSkinDataPack(TOvbsSkinData* d) override {
    Donnees = d;
    ++Ecritures;
  }
  bool AvecNumeroElement() override { return true; }
  void SetNumeroElementSkin(Integer n) override { Element = n; }
  TOvbsSkinData* Donnees = nullptr;
  Integer Element = 4;
  int Ecritures = 0;
  TOvBSCustomSkinnable Lien;
};

TEST(OvBSCustomSkinnable, ProprieteDuControleDuPack) {
  TOvbsSkinData d(nullptr);
  TControleSkinne racine(nullptr);
  racine.SetOvSkinData(&d);
  auto* pack = Construire<TControlePack>(&racine);
  pack->SetParent(&racine);
  EXPECT_FALSE(pack->Lien.IsInitialized());
  int evenements = 0;
  struct Compteur {
    int* n;
    void Sur(TOvbsSkinData*) { ++*n; }
  } compteur{&evenements};
  pack->Lien.SetOnInitialiseSkinData(TEventInitSkinData(&compteur, &Compteur::Sur));
  pack->Lien.InitSiNecessaire();
  EXPECT_EQ(pack->Donnees, &d);
  EXPECT_EQ(evenements, 1);
  pack->Lien.SetOvSkinData(&d);  // the same value: not written again
  EXPECT_EQ(pack->Ecritures, 1);
  pack->Lien.ResetSkinData(false);
  EXPECT_EQ(pack->Donnees, nullptr);
  EXPECT_EQ(pack->Element, -1);  // nil disables the skin element
  EXPECT_EQ(evenements, 1);
}

}  // namespace
}  // namespace ql
