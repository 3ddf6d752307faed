// The skin manager: the skin file beside the executable (the build puts the program's there),
// the named colour sets, the two skin data and the window colour event, named pictures and the
// menus' colours.
#include <gtest/gtest.h>

#include <filesystem>

#include <QImage>

#include "app/display/ImplGestionSkinClientGraphique.h"
#include "app/display/OvGroupesDeTravail.h"
#include "foundation/core/MulticastEvents.h"
#include "platform/rtl/Exception.h"
#include "qt/EnvironnementQt.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/graphics/UtilitairesCouleur.h"
#include "ui/vcl/Ressources.h"

namespace ql {
namespace {

class GestionSkin : public ::testing::Test {
 protected:
  void SetUp() override {
    essais::Boites().Vider();
    FDossier = std::filesystem::path(testing::TempDir()) / "module_skin";
    std::filesystem::create_directories(FDossier);
    QImage i(30, 10, QImage::Format_ARGB32);
    i.fill(QColor(0xC9, 0xCC, 0x66));  // the olive set's CouleurMoyen1
    ASSERT_TRUE(i.save(QString::fromStdString((FDossier / "AfficherBandeauFiche.png").string())));
    Ressources::DefinirModuleProgramme(std::make_unique<TModuleRessourcesDossier>(Utf8ToString(FDossier.string())));
  }
  void TearDown() override {
    Ressources::DefinirModuleProgramme(nullptr);
    std::filesystem::remove_all(FDossier);
  }
  std::filesystem::path FDossier;
  TMulticastEventsManager FEvenements;
};

TEST_F(GestionSkin, FichierDeSkinLivreAvecLeProgramme) {
  const IPtr<IGestionSkin> g(Construire<TGestionSkinClientGraphique>(String(u"VerdaneSkin2011.skn"), nullptr));
  EXPECT_TRUE(essais::Boites().Montrees.empty());
  TbsSkinData d(nullptr);
  EXPECT_TRUE(d.ChargerFichierSkin(static_cast<TGestionSkin*>(dynamic_cast<TGestionSkinClientGraphique*>(g.get()))->FichierSkin()));
  EXPECT_EQ(d.NombreBitmaps(), 3);
  EXPECT_GT(g->GetSkinData(0)->NombreBitmaps(), 0);
  EXPECT_EQ(g->GetSkinData(1), g->GetSkinDataPrincipal());
  EXPECT_NE(g->GetSkinData(0), g->GetSkinData(1));
  EXPECT_THROW(g->GetSkinData(2), EListError);
  // Common pictures in both, then each number's own.
  EXPECT_NE(g->ImageParNom(u"CroixPourFermetureFenetre", 0), nullptr);
  EXPECT_NE(g->ImageParNom(u"CroixPourFermetureFenetre", 1), nullptr);
  EXPECT_EQ(g->GetSkinData(0)->NombreImages(), 8 + 65);
  EXPECT_EQ(g->GetSkinData(1)->NombreImages(), 8 + 55);
  EXPECT_EQ(g->ImageParNom(u"+RetraitItem", 0), nullptr);
  // Added under another name than its resource's.
  TBitmap* modale = g->ImageParNom(u"AfficherEnFenetreModale", 0);
  ASSERT_NE(modale, nullptr);
  EXPECT_EQ(modale->Width(), 30);
  // Both start in the default set, in which the pictures are drawn.
  TJeuxCouleurs jeu;
  g->GetJeuCouleursSkin(0, jeu);
  EXPECT_EQ(jeu.Nom, u"Olive");
}

TEST_F(GestionSkin, FichierManquantSignaleUneFois) {
  const IPtr<IGestionSkin> g(Construire<TGestionSkinClientGraphique>(String(u"Absent.skn"), nullptr));
  ASSERT_EQ(essais::Boites().Montrees.size(), 1u);
  EXPECT_EQ(essais::Boites().Montrees[0].Texte, u"Le fichier de skin n'est pas installé !");
  EXPECT_EQ(g->GetSkinData(0)->NombreBitmaps(), 0);  // runs without a skin
  EXPECT_EQ(static_cast<TGestionSkin*>(dynamic_cast<TGestionSkinClientGraphique*>(g.get()))->FichierSkin(), u"");
}

TEST_F(GestionSkin, JeuxDeCouleursNommes) {
  const IPtr<IGestionSkin> g(Construire<TGestionSkinClientGraphique>(String(u"VerdaneSkin2011.skn"), nullptr));
  EXPECT_EQ(g->NombreJeuxCouleurs(), 21);
  EXPECT_EQ(g->NomJeuCouleurs(0), u"Amande");
  EXPECT_EQ(g->NomJeuCouleurs(20), u"Violette");
  EXPECT_EQ(g->NomJeuCouleurs(21), u"");
  EXPECT_EQ(g->NomJeuCouleurs(-1), u"");
  TJeuxCouleurs j;
  g->JeuCouleursParIndex(21, j);
  EXPECT_EQ(j.Nom, u"Souris");
  ASSERT_TRUE(g->ChercherJeuCouleurs(u"olive", j));
  EXPECT_EQ(j, OvConstantes::JeuCouleurs(3));
  EXPECT_TRUE(g->ChercherJeuCouleurs(u"GIVRÉ", j));
  EXPECT_FALSE(g->ChercherJeuCouleurs(u"Rouge", j));
}

TEST_F(GestionSkin, CouleurDeFenetreSuivieParLaDonneePrincipale) {
  const IPtr<IGestionSkin> g(Construire<TGestionSkinClientGraphique>(String(u"VerdaneSkin2011.skn"), &FEvenements));
  FEvenements.EventDe<TJeuCouleursFenetreChangeEvent>().Invoquer(OvConstantes::JeuCouleurs(2));
  TJeuxCouleurs j0, j1;
  g->GetJeuCouleursSkin(0, j0);
  g->GetJeuCouleursSkin(1, j1);
  EXPECT_EQ(j0.Nom, u"Olive");
  EXPECT_EQ(j1.Nom, u"Tomette");
  // The picture of skin data 1 was recoloured, the one of skin data 0 was not.
  EXPECT_EQ(g->ImageParNom(u"AfficherEnFenetreModale", 0)->Pixel(5, 5), 0x66CCC9);

  g->SetJeuCouleurs(0, OvConstantes::JeuCouleurs(0));
  g->GetJeuCouleurs(0, j0);
  EXPECT_EQ(j0.Nom, u"Souris");
  g->GetJeuCouleursSkin(0, j0);
  EXPECT_EQ(j0.Nom, u"Souris");
  EXPECT_EQ(g->ImageParNom(u"AfficherEnFenetreModale", 0)->Pixel(5, 5), 0xB3B3B3);
  g->GetJeuCouleurs(1, j1);
  EXPECT_TRUE(j1.EstVide());  // nothing recorded for that number
}

TEST_F(GestionSkin, CouleursDesMenusEtImageRecoloree) {
  const IPtr<IGestionSkin> g(Construire<TGestionSkinClientGraphique>(String(u"VerdaneSkin2011.skn"), nullptr));
  g->SetJeuCouleurs(1, OvConstantes::JeuCouleurs(0));
  TOvPopupMenu m(nullptr);
  g->ConfigurerMenu(&m, 1);
  EXPECT_FALSE(m.Degrade);
  EXPECT_EQ(m.Color, 0xB3B3B3);
  EXPECT_EQ(m.BarColor, 0xB3B3B3);
  EXPECT_EQ(m.SelectedColor, 0x737373);
  EXPECT_EQ(m.SeparatorColor, 0x737373);
  g->ConfigurerMenuDegrade(&m, 1);
  EXPECT_TRUE(m.Degrade);
  EXPECT_EQ(m.BarWidth, 10);
  // Grey (hue 0): saturation 0 + 30 and lightness 70 + 7.
  EXPECT_EQ(m.EndGradientColor, TUtilitairesCouleur::HSLtoRGB(0, 30, 77));
  EXPECT_EQ(m.Color, TUtilitairesCouleur::HSLtoRGB(0, 0, 88));  // F2F2F2: lightness 95 - 7
  Possede<TBitmap> b(g->ChargerImageRecoloree(u"AfficherBandeauFiche", 1, false));
  EXPECT_EQ(b->Pixel(0, 0), 0xB3B3B3);  // olive's CouleurMoyen1 becomes the grey set's
}

}  // namespace
}  // namespace ql
