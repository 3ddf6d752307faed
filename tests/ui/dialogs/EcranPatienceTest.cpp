#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

#include "../CaptureControle.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvEcranPatience.h"
#include "ui/dialogs/OvSkinFormArrondie.h"
#include "ui/dialogs/OvSkinMemo.h"
#include "ui/dialogs/OvSkinPanelTitre.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/BoucleQt.h"

namespace ql {
namespace {

TEST(SkinFormArrondie, BandeauDeDialogueEtCouleursDuSkin) {
  Possede<TOvSkinFormArrondie> forme(Construire<TOvSkinFormArrondie>(nullptr));
  auto* bande = dynamic_cast<TOvSkinPanelTitreDlg*>(forme->PanelTitre());
  ASSERT_NE(bande, nullptr);
  EXPECT_TRUE(bande->Active());
  TOvbsSkinData skin(nullptr);
  skin.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(9));
  TObject* envoyeur = nullptr;
  forme->OnPostInitSkinData = [&](TObject* s) { envoyeur = s; };
  forme->SetOvSkinData(&skin);
  const TJeuxCouleurs& j = OvConstantes::JeuCouleurs(9);
  EXPECT_EQ(forme->Color, j.CouleurLight);
  EXPECT_EQ(forme->GetCouleurBordure()->CouleurActive(), j.CouleurFoncee);
  EXPECT_EQ(envoyeur, &skin);
  // The band follows the window's activation.
  bande->SetOvSkinData(&skin);
  EXPECT_EQ(bande->Color, j.CouleurFoncee);
  bande->SetActive(false);
  EXPECT_EQ(bande->Color, j.CouleurMoyen1);
  forme->SetIdentifiantAide(u"FicheAppreciations");
  EXPECT_EQ(forme->IdentifiantAide(), u"FicheAppreciations");
  EXPECT_EQ(bande->HintBoutonAide(), u"");
}

TEST(EcranPatience, TailleEtPourcentage) {
  EXPECT_EQ(OvEcranPatience::TailleClient(false, false, false, 100, 0), (TSize{250, 51}));
  EXPECT_EQ(OvEcranPatience::TailleClient(true, true, true, 100, 2), (TSize{590, 45 + 44 + 300 + 51}));
  EXPECT_EQ(OvEcranPatience::TailleClient(false, false, false, 400, 3), (TSize{416, 51}));
  EXPECT_EQ(OvEcranPatience::Pourcentage(50, 0), -1);
  EXPECT_EQ(OvEcranPatience::Pourcentage(250, 200), 100);
  EXPECT_EQ(OvEcranPatience::Pourcentage(-5, 200), 0);
  EXPECT_EQ(OvEcranPatience::Pourcentage(50, 200), 25);
}

TEST(EcranPatience, PositionTraceEtFin) {
  Possede<TFichePatience> e(
      CreerFichePatience(nullptr, u"Import", u"Lecture du fichier", true, false, true, false));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Caption(), u"Import");
  // Not interruptible: "&Fermer" at once, the button row shown because the trace is.
  EXPECT_EQ(e->BtnInterrompre->Caption, u"&Fermer");
  EXPECT_FALSE(e->BtnInterrompre->Enabled());
  EXPECT_TRUE(e->PanelBouton->Visible());
  e->Maximum = 0;
  e->SetPosition(10);
  EXPECT_EQ(e->Position, 0);
  EXPECT_EQ(e->PanelPourcent->text(), "0%");
  e->Maximum = 200;
  e->SetPosition(250);
  EXPECT_EQ(e->Position, 200);
  EXPECT_EQ(e->PanelPourcent->text(), "100%");
  EXPECT_EQ(e->ProgressBar->Value(), 100);
  e->AjouterTrace(u"élève 1\r\n");
  e->AjouterTrace(u"élève 2\r\n");
  EXPECT_EQ(e->Memo1->Text().find(u"élève 1"), 0u);
  e->Show();
  EXPECT_GE(e->ClientWidth(), 590);
  EXPECT_GE(e->ClientHeight(), 351);
  essais::EnregistrerCapture(*e, "ecran_patience");
  // Terminer waits until the button is clicked.
  bool clique = false;
  BoucleQt::AppelDiffere([&] {
    EXPECT_TRUE(e->BtnInterrompre->Enabled());
    clique = true;
    e->BtnInterrompre->Click();
  });
  e->Terminer();
  EXPECT_TRUE(clique);
  EXPECT_TRUE(e->Ferme());
  EXPECT_NE(e->Memo1->Text().find(u"Fin de traitement"), String::npos);
  EXPECT_FALSE(e->Dialogue()->isVisible());
}

TEST(EcranPatience, InterruptibleEtNouvellesLignesEnPremier) {
  Possede<TFichePatience> e(CreerFichePatience(nullptr, u"Export", u"Export", false, true, false, true));
  EXPECT_EQ(e->BtnInterrompre->Caption, u"&Interrompre");
  EXPECT_TRUE(e->PanelBouton->Visible());
  EXPECT_FALSE(e->PanelTrace->Visible());
  e->AjouterTrace(u"a");
  e->AjouterTrace(u"b");
  EXPECT_EQ(e->Memo1->Text(), u"ba");
  e->BtnInterrompre->Click();
  EXPECT_TRUE(e->Ferme());
  // Without trace nor interruption, no button row.
  Possede<TFichePatience> f(CreerFichePatience(nullptr, u"Message", u"Un message", false, false, false, false));
  EXPECT_FALSE(f->PanelBouton->Visible());
}

}  // namespace
}  // namespace ql
