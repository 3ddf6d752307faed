#include <gtest/gtest.h>

#include <QLabel>

#include "../CaptureControle.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvMessagesNCheckBox.h"
#include "ui/dialogs/OvRadioButton.h"
#include "ui/dialogs/OvSkinCadreNCheckBox.h"
#include "ui/dialogs/OvSkinCheckBox.h"

namespace ql {
namespace {

// A confirmation with the message frame, as screens build one to ask for options.
struct TBoiteEssai {
  Possede<TOvConfirmationNCheckBox> Boite{Construire<TOvConfirmationNCheckBox>(nullptr)};
  INCheckBoxable& Cases() { return *Boite; }
  TFrameNCheckBox& Cadre() { return *dynamic_cast<TFrameNCheckBox*>(Boite->Cadre()); }
};

TEST(CadreNCheckBox, UneLigneCourteSansTitre) {
  TBoiteEssai b;
  b.Cases().SetTexteMessage(u"Continuer ?");
  EXPECT_EQ(b.Cadre().Width(), 418);
  EXPECT_EQ(b.Cadre().Height(), 118);
  EXPECT_EQ(b.Boite->ClientWidth(), 418);
  EXPECT_EQ(b.Boite->ClientHeight(), 118);
  EXPECT_TRUE(b.Cadre().FLabelTitreMessage->isHidden());
  EXPECT_EQ(b.Cadre().FLabelMessage->y(), 0);
  EXPECT_EQ(b.Cadre().FLabelMessage->x(), 15);
  EXPECT_EQ(b.Cadre().FLabelMessage->width(), 418 - 30);
  EXPECT_FALSE(b.Cadre().FScrollBar->Visible());
  EXPECT_EQ(b.Cases().GetLargeur(), 418);
  EXPECT_EQ(b.Cases().GetHauteurMin(), 118);
  EXPECT_EQ(b.Cases().GetHauteurMax(), 418);
}

TEST(CadreNCheckBox, TitreEtTexteEmpiles) {
  TBoiteEssai b;
  b.Cases().SetTitreMessage(u"Suppression");
  b.Cases().SetTexteMessage(u"Le devoir sera supprimé.");
  b.Cases().SetTitreQuestion(u"Question");
  const QLabel* titre = b.Cadre().FLabelTitreMessage;
  const QLabel* texte = b.Cadre().FLabelMessage;
  EXPECT_EQ(titre->y(), 0);
  EXPECT_EQ(texte->y(), titre->height() + 15);
  EXPECT_EQ(b.Cadre().FLabelTitreQuestion->y(), texte->y() + texte->height() + 15);
  EXPECT_TRUE(titre->font().bold());
  EXPECT_FALSE(texte->font().bold());
  // Shown as plain text, never as markup.
  b.Cases().SetTexteMessage(u"<b>x</b>");
  EXPECT_EQ(texte->textFormat(), Qt::PlainText);
  EXPECT_EQ(b.Cases().GetTexteMessage(), u"<b>x</b>");
}

TEST(CadreNCheckBox, TexteTropHautDefileAvecLaBarre) {
  TBoiteEssai b;
  String texte;
  for (int i = 0; i < 60; ++i) texte += u"Une ligne de plus dans un long compte rendu\n";
  b.Cases().SetTexteMessage(texte);
  TFrameNCheckBox& c = b.Cadre();
  ASSERT_TRUE(c.FScrollBar->Visible());
  EXPECT_EQ(c.FScrollBar->BoundsRect().Left, 400);
  EXPECT_EQ(c.FLabelMessage->width(), 418 - 30 - (TOvbsSkinScrollBar::Epaisseur() + 2));
  EXPECT_EQ(c.Height(), 418);
  const Integer contenu = c.FPanelMessages->Height();
  EXPECT_GT(contenu, 418);
  EXPECT_EQ(c.FScrollBar->Max(), contenu - 418);
  EXPECT_EQ(b.Boite->ClientHeight(), 418);
  c.FScrollBar->SetPosition(50);
  EXPECT_EQ(c.FPanelMessages->BoundsRect().Top, -50);
  // Short again: the bar goes.
  b.Cases().SetTexteMessage(u"Bref.");
  EXPECT_FALSE(c.FScrollBar->Visible());
  EXPECT_EQ(c.Height(), 118);
  EXPECT_EQ(c.FLabelMessage->width(), 418 - 30);
}

TEST(CadreNCheckBox, CasesAjouteesEmpileesEtTrouveesParNom) {
  TBoiteEssai b;
  b.Cases().SetTexteMessage(u"Quels élèves extraire ?");
  int clics = 0;
  b.Cases().AjouterUneCheckBox(u"sans aucun responsable", 0, u"", 1, true, [&](TObject*) { ++clics; });
  b.Cases().AjouterUneCheckBox(u"sans responsables destinataires des bulletins", 0, u"Dest", 2, false, nullptr);
  TFrameNCheckBox& c = b.Cadre();
  TControle* premiere = c.ControleParNom(u"SANS AUCUN RESPONSABLE");  // its text, any case
  TControle* seconde = c.ControleParNom(u"dest");
  ASSERT_TRUE(premiere && seconde);
  EXPECT_EQ(b.Cases().GetNbCheckBox(), 2u);
  EXPECT_EQ(b.Cases().GetNomCheckBox(1), u"sans aucun responsable");
  EXPECT_EQ(b.Cases().GetNomCheckBox(2), u"Dest");
  EXPECT_EQ(b.Cases().GetNomCheckBox(3), u"");
  EXPECT_EQ(premiere->BoundsRect().Left, 0);
  EXPECT_EQ(premiere->BoundsRect().Top, 0);
  EXPECT_EQ(seconde->BoundsRect().Top, premiere->Height() + 4);
  EXPECT_EQ(c.FPanelCheckBox->Height(), premiere->Height() + 4 + seconde->Height() + 4 - 2);
  // The options start 7 pixels above where the next label would be.
  const QLabel* texte = c.FLabelMessage;
  EXPECT_EQ(c.FPanelCheckBox->BoundsRect().Top, texte->y() + texte->height() + 15 - 7);
  EXPECT_EQ(c.FPanelCheckBox->BoundsRect().Left, 30);
  // Each option as wide as the options panel, wrapped.
  EXPECT_EQ(premiere->Width(), c.FPanelCheckBox->Width());
  EXPECT_TRUE(b.Cases().GetCheckedParNom(u"sans aucun responsable"));
  b.Cases().SetCheckedParNom(u"sans aucun responsable", false);
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(b.Cases().GetCheckedParNom(u"Sans aucun responsable"));
  b.Cases().SetEnabledParNom(u"Dest", false);
  EXPECT_FALSE(b.Cases().GetEnabledParNom(u"Dest"));
  // A hidden control is not counted.
  seconde->SetVisible(false);
  EXPECT_EQ(b.Cases().GetNbCheckBox(), 1u);
  // An unknown name: readers answer nothing, writers do nothing.
  EXPECT_FALSE(b.Cases().GetCheckedParNom(u"inconnu"));
  EXPECT_EQ(b.Cases().GetGroupeIndexParNom(u"inconnu"), 0);
  EXPECT_FALSE(b.Cases().GetOnClickParNom(u"inconnu"));
  b.Cases().SetCheckedParNom(u"inconnu", true);
  // Removing one keeps the others; removing all hides the options panel.
  b.Cases().SupprimerUneCkeckBox(u"DEST");
  EXPECT_EQ(c.ControleParNom(u"Dest"), nullptr);
  EXPECT_EQ(b.Cases().GetNomCheckBox(1), u"sans aucun responsable");
  b.Cases().SupprimerUneCkeckBox(u"sans aucun responsable");
  EXPECT_FALSE(c.FPanelCheckBox->Visible());
  EXPECT_EQ(b.Boite->ClientHeight(), 118);
}

TEST(CadreNCheckBox, BoutonsRadioBoutonsEtCaseDuBas) {
  TBoiteEssai b;
  b.Cases().SetTexteMessage(u"Appliquer la modification à :");
  b.Cases().AjouterUnRadioButton(u"toutes les semaines", 2, u"Toutes", -1, true, nullptr);
  b.Cases().AjouterUnRadioButton(u"la semaine en cours", 2, u"Une", -1, false, nullptr);
  b.Cases().AjouterUnBouton(u"Détail", u"", 0, nullptr);
  TFrameNCheckBox& c = b.Cadre();
  TControle* toutes = c.ControleParNom(u"Toutes");
  TControle* une = c.ControleParNom(u"Une");
  ASSERT_TRUE(toutes && une);
  EXPECT_EQ(toutes->BoundsRect().Left, 16);
  // The button was inserted first.
  EXPECT_EQ(b.Cases().GetNomCheckBox(1), u"Détail");
  EXPECT_NE(dynamic_cast<TOvbsSkinButton*>(c.ControleParNom(u"détail")), nullptr);
  b.Cases().SetCheckedParNom(u"Une", true);
  EXPECT_FALSE(b.Cases().GetCheckedParNom(u"Toutes"));
  b.Cases().SetGroupeIndexParNom(u"Une", 3);
  EXPECT_EQ(b.Cases().GetGroupeIndexParNom(u"Une"), 3);
  EXPECT_EQ(b.Cases().GetGroupeIndexParNom(u"Détail"), 0);
  // The bottom check box sits at the bottom of the minimum height.
  b.Cases().SetTexteCheckBoxBas(u"Convoquer séparément les deux responsables");
  ASSERT_TRUE(c.FCheckBoxBas->Visible());
  EXPECT_EQ(c.FCheckBoxBas->Font().Size, 9);
  const Integer hauteur = c.FCheckBoxBas->Height();
  EXPECT_GE(c.FCheckBoxBas->BoundsRect().Top, 118 - hauteur - 4);
  EXPECT_EQ(c.FCheckBoxBas->BoundsRect().Left, 7);
  b.Cases().SetCheckBoxBasChecked(true);
  EXPECT_TRUE(b.Cases().GetCheckBoxBasChecked());
  b.Cases().SetTexteCheckBoxBas(u"");
  EXPECT_FALSE(c.FCheckBoxBas->Visible());
  // A fitted width.
  b.Cases().SetLargeur(300);
  EXPECT_EQ(c.Width(), 300);
  EXPECT_EQ(b.Boite->ClientWidth(), 300);
  b.Boite->Show();
  essais::EnregistrerCapture(*b.Boite, "message_options");
  b.Boite->Hide();
}

TEST(CadreNCheckBox, SansCadreDeMessageLeGestionnaireNeFaitRien) {
  Possede<TOvBoiteDeDialogueGenerale> boite(Construire<TOvBoiteDeDialogueGenerale>(nullptr));
  TOvCustomNCheckBox gestionnaire(boite.get());
  gestionnaire.SetTexteMessage(u"rien");
  gestionnaire.AjouterUneCheckBox(u"case", 0, u"", -1, true, nullptr);
  EXPECT_EQ(gestionnaire.GetTexteMessage(), u"");
  EXPECT_EQ(gestionnaire.GetNbCheckBox(), 0u);
  EXPECT_EQ(gestionnaire.GetLargeur(), 0);
  EXPECT_FALSE(gestionnaire.GetCheckedParNom(u"case"));
  TOvCustomNCheckBox sansBoite(nullptr);
  EXPECT_EQ(sansBoite.GetHauteurMax(), 0);
}

}  // namespace
}  // namespace ql
