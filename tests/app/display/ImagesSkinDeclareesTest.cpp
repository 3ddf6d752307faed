// The skin manager's named pictures, read from the program's committed pictures: every name that
// the common list and skin data 0 and 1 declare is found, with the size its controls need and its
// transparent pixels in the skin's transparency colour, which a change of colour set keeps.
#include <gtest/gtest.h>

#include <QImage>

#include <string>
#include <vector>

#include "app/display/ImplGestionSkinClientGraphique.h"
#include "platform/rtl/FileUtils.h"
#include "qt/EnvironnementQt.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Ressources.h"
#include "ui/vcl/TaillesImagesProgramme.h"

namespace ql {
namespace {

const char16_t* const NomsCommuns[] = {u"CroixPourFermetureFenetre", u"MonsieurFiche", u"OutilsPourBandeauTitre",
                                       u"PhotoPourBandeauTitre", u"ContactPourBandeauTitre",
                                       u"PunaisePourBandeauTitre", u"AssistantSaisieAppreciation",
                                       u"PleinEcranPourBandeauTitre"};
const char16_t* const NomsDonnees0[] = {
    u"Btn3Points", u"FlecheVersLeHautPourListe", u"FlecheVersLeBasPourListe", u"crayon", u"crayon1Etat",
    u"DeployerDetailLigne", u"TriCurseur", u"choixFamille", u"Poubelle", u"Duplication", u"BtnPeriodeSkine",
    u"Btn3PointsPetit", u"AutresRessources", u"ActualiserCalcul", u"DeployerDetailLigneOuvert",
    u"DeployerDetailLigneFerme", u"AfficherCoursPromo+TD", u"AfficherCoursTD+Promo", u"AfficherCoursTD+TD",
    u"OrdreChronologiquePourBandeauTitre", u"AfficherEnFenetreModale", u"OrientationTotal",
    u"BoiteNonCocheeActive", u"BoiteCocheeActive", u"BoiteNonCocheeInactive", u"RecapAbsPourBandeauTitre",
    u"TymPourBandeauTitre", u"Infos", u"+AjoutItem", u"+AjoutItemSelection", u"PortraitSilhouette",
    u"IntervertirColonne", u"InsererSymbole", u"PassageAuPrecedentPourBandeau",
    u"PassageAuSuivantPourBandeau", u"VSPourBandeauTitre", u"BtnSaisieAbsenceEnleverJournee",
    u"BtnSaisieAbsenceJournee", u"GrapheHistogramme", u"GrapheAraignee", u"GrapheEcart", u"GrapheEvolution",
    u"GrapheAjout", u"GrapheRetrait", u"BasculeDureeNbExcluTemporaire", u"FichePourBandeauTitre",
    u"OutilsPourBandeauTitre", u"ReductionColonneReduit", u"ReductionColonneTout",
    u"AfficherOuvrirFermerFiche", u"CompetencesValidationAuto", u"PassageAuSuivant", u"PassageAuPrecedent",
    u"+Ajout6Etats", u"+Ajout1Etat", u"ArbreDossierFerme", u"ArbreDossierOuvert", u"ArbreDocument",
    u"ArbreTravail", u"Loupe+", u"Loupe-", u"ChargeTravail", u"ArbreLecon", u"ArbreDevoir",
    u"PermuterPourBandeau"
};
const char16_t* const NomsDonnees1[] = {
    u"+AjoutItem", u"+RetraitItem", u"BtnVide", u"Btn3Points", u"ModifEnMultiSelection", u"TriCurseur",
    u"FlecheVersLeHautPourListe", u"FlecheVersLeBasPourListe", u"AgrandissementFicheCours", u"crayon",
    u"crayon1Etat", u"DeployerDetailLigne", u"Impportrait1Tym", u"Impportrait2TymHorizontal",
    u"Impportrait2TymVertical", u"Impportrait3TymHorizontal", u"Impportrait3TymVertical", u"Impportrait4Tym",
    u"Impportrait6TymHorizontal", u"Impportrait6TymVertical", u"ImpPaysage1Tym", u"ImpPaysage2TymHorizontal",
    u"ImpPaysage2TymVertical", u"ImpPaysage3TymHorizontal", u"ImpPaysage3TymVertical", u"ImpPaysage4Tym",
    u"ImpPaysage6TymHorizontal", u"ImpPaysage6TymVertical", u"choixFamille", u"Poubelle", u"Duplication",
    u"IntervertirLigneDerriere", u"IntervertirLigneDevant", u"DeployerPourListe", u"PortraitSilhouette",
    u"AssistantSaisieAppreciation", u"CorrecteurPourBandeau", u"PassageAuSuivant", u"PassageAuPrecedent",
    u"DeployerDetailLigneOuvert", u"DeployerDetailLigneFerme", u"Rotation+90", u"Rotation-90",
    u"+Ajout6Etats", u"+Ajout1Etat", u"TexteCentre", u"TexteFerGauche", u"TexteFerDroite",
    u"ArbreDossierFerme", u"ArbreDossierOuvert", u"ArbreDocument", u"ArbreTravail", u"BtnPeriodeSkine",
    u"ArbreLecon", u"ArbreDevoir"
};

// The size of a declared picture: the table's, or the sort cursor's (11 x 11, silver).
bool TailleAttendue(StringView ANom, Integer& ALargeur, Integer& AHauteur, bool& AMagenta) {
  // Declared under another name than its resource's.
  const String nom = ANom == u"AfficherEnFenetreModale" ? String(u"AfficherBandeauFiche") : String(ANom);
  if (nom == u"TriCurseur") {
    ALargeur = AHauteur = 11;
    AMagenta = false;
    return true;
  }
  for (const essais::TTailleImage& t : essais::TaillesImages)
    if (nom == t.Nom) {
      ALargeur = t.Largeur;
      AHauteur = t.Hauteur;
      AMagenta = t.Transparence == essais::TTransparence::Magenta;
      return true;
    }
  return false;
}

Integer PixelsMagenta(const TBitmap& ABitmap) {
  Integer n = 0;
  for (Integer y = 0; y < ABitmap.Height(); ++y)
    for (Integer x = 0; x < ABitmap.Width(); ++x)
      if (ABitmap.Pixel(x, y) == 0xFF00FF) ++n;
  return n;
}

class ImagesSkinDeclarees : public ::testing::Test {
 protected:
  void SetUp() override {
    essais::Boites().Vider();
    Ressources::DefinirModuleProgramme(
        std::make_unique<TModuleRessourcesDossier>(IncludeTrailingPathDelimiter(Utf8ToString(QL_DOSSIER_IMAGES))));
  }
  void TearDown() override { Ressources::DefinirModuleProgramme(nullptr); }
};

TEST_F(ImagesSkinDeclarees, ChaqueNomTrouveASaTaille) {
  const IPtr<IGestionSkin> g(Construire<TGestionSkinClientGraphique>(String(u"VerdaneSkin2011.skn"), nullptr));
  struct TCas {
    Integer Numero;
    std::vector<const char16_t*> Noms;
  };
  const TCas cas[] = {{0, std::vector<const char16_t*>(std::begin(NomsDonnees0), std::end(NomsDonnees0))},
                      {1, std::vector<const char16_t*>(std::begin(NomsDonnees1), std::end(NomsDonnees1))}};
  EXPECT_EQ(cas[0].Noms.size(), 65u);
  EXPECT_EQ(cas[1].Noms.size(), 55u);
  for (const TCas& c : cas) {
    std::vector<const char16_t*> noms(std::begin(NomsCommuns), std::end(NomsCommuns));
    noms.insert(noms.end(), c.Noms.begin(), c.Noms.end());
    EXPECT_EQ(g->GetSkinData(c.Numero)->NombreImages(), static_cast<Integer>(noms.size())) << c.Numero;
    for (const char16_t* n : noms) {
      const std::string nom = StringToUtf8(n) + " (" + std::to_string(c.Numero) + ")";
      TBitmap* image = g->ImageParNom(n, c.Numero);
      ASSERT_NE(image, nullptr) << nom;
      Integer largeur = 0, hauteur = 0;
      bool magenta = true;
      ASSERT_TRUE(TailleAttendue(n, largeur, hauteur, magenta)) << nom;
      // Not the 2 x 2 placeholder of a missing resource.
      EXPECT_EQ(image->Width(), largeur) << nom;
      EXPECT_EQ(image->Height(), hauteur) << nom;
      EXPECT_TRUE(image->Transparent) << nom;
      EXPECT_EQ(image->TransparentColor, clFuchsia) << nom;
      // A button's strip leaves its background around the normal state's glyph.
      if (magenta && largeur == essais::SixEtats * hauteur) {
        EXPECT_GT(PixelsMagenta(*image), 0) << nom;
      }
    }
  }
}

TEST_F(ImagesSkinDeclarees, UnAutreJeuDeCouleursGardeLaTransparence) {
  const IPtr<IGestionSkin> g(Construire<TGestionSkinClientGraphique>(String(u"VerdaneSkin2011.skn"), nullptr));
  TBitmap* croix = g->ImageParNom(u"CroixPourFermetureFenetre", 0);
  ASSERT_NE(croix, nullptr);
  const Integer avant = PixelsMagenta(*croix);
  const QImage olive = croix->VersImage();
  ASSERT_GT(avant, 0);
  g->SetJeuCouleurs(0, OvConstantes::JeuCouleurs(2));
  EXPECT_EQ(PixelsMagenta(*croix), avant);
  // The drawing itself takes the new set's hue.
  EXPECT_NE(croix->VersImage(), olive);
}

}  // namespace
}  // namespace ql
