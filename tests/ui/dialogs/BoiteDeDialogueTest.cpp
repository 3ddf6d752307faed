#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include "../CaptureControle.h"
#include "tests/ui/Contraste.h"
#include "ui/controls/OvPanelArrondi.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvBoiteDeDialogue.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/dialogs/OvSkinBoiteDeDialogue.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/BoucleQt.h"

namespace ql {
namespace {

using namespace OvBoiteDeDialogue;

TEST(BoiteDeDialogue, BoutonsStandardCaptionsEtResultats) {
  struct TCas {
    TOvBDBouton Bouton;
    const Char* Caption;
    Integer Resultat;
  };
  const TCas cas[] = {
      {OvBAucun, u"", 0},           {OvBYes, u"&Oui", 6},         {OvBYesToAll, u"Oui pour tous", 10},
      {OvBNo, u"&Non", 7},          {OvBNoToAll, u"Non pour tous", 9}, {OvBCancel, u"&Annuler", 2},
      {OvBOK, u"&Valider", 1},      {OvBRetry, u"&Réessayer", 4}, {OvBFermer, u"&Fermer", 1},
      {OvBCreer, u"&Créer", 0},     {OvBInterrompre, u"&Interrompre", 0}, {OvBExporter, u"&Exporter", 1},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(CaptionBouton(c.Bouton), String(c.Caption)) << int(c.Bouton);
    EXPECT_EQ(ModalResultBouton(c.Bouton), c.Resultat) << int(c.Bouton);
  }
  EXPECT_EQ(BoutonAnnulation({OvBYes, OvBNo, OvBCancel}), OvBCancel);
  EXPECT_EQ(BoutonAnnulation({OvBYes, OvBNo, OvBNoToAll}), OvBNoToAll);
  EXPECT_EQ(BoutonAnnulation({OvBYes, OvBNo}), OvBNo);
  EXPECT_EQ(BoutonAnnulation({OvBFermer}), OvBFermer);
  EXPECT_EQ(BoutonAnnulation({OvBCreer}), OvBFermer);
}

TEST(BoiteDeDialogue, TaillesDuClientSansFenetre) {
  TMesures m;
  m.HauteurTitre = 22;
  EXPECT_EQ(HauteurSupplementaire(m), 26);
  EXPECT_EQ(LargeurSupplementaire(m), 0);
  EXPECT_EQ(RectangleAlignement(m, Rect(0, 0, 300, 126)), Rect(0, 26, 300, 126));
  m.BarreAvecBoutons = true;
  m.HauteurBarre = 30;
  EXPECT_EQ(HauteurSupplementaire(m), 26 + 34);
  // Between the band (and 4 more) and the bar.
  EXPECT_EQ(RectangleAlignement(m, Rect(0, 0, 300, 160)), Rect(0, 30, 300, 130));
  m.PanneauArrondi = true;
  m.BordurePanneau = 6;
  EXPECT_EQ(HauteurSupplementaire(m), 26 + 34 + 12);
  EXPECT_EQ(LargeurSupplementaire(m), 12);
  m.TitreAffiche = false;
  EXPECT_EQ(HauteurSupplementaire(m), 34 + 12);
  // A bar without buttons takes no room.
  m.BarreAvecBoutons = false;
  EXPECT_EQ(HauteurSupplementaire(m), 12);
}

TEST(BoiteDeDialogue, BoutonsAlignesADroiteDansLOrdreDeLEnumeration) {
  TLargeurs l{};
  l[OvBCancel] = 80;
  l[OvBExporter] = 90;
  const TOvBDBoutons b{OvBCancel, OvBExporter};
  // Skinned: touching; the bar 1 wider than the buttons.
  EXPECT_EQ(LargeurBarre(b, l, true), 171);
  auto g = GauchesBoutons(b, l, 171, true);
  EXPECT_EQ(g[OvBExporter], 81);
  EXPECT_EQ(g[OvBCancel], 1);
  // Without skin data: 2 pixels apart, the bar 2 wider per button.
  EXPECT_EQ(LargeurBarre(b, l, false), 175);
  g = GauchesBoutons(b, l, 175, false);
  EXPECT_EQ(g[OvBExporter], 85);
  EXPECT_EQ(g[OvBCancel], 3);
  EXPECT_EQ(LargeurBarre({}, l, false), 0);
}

// A frame of a designed size.
class TCadreEssai : public TOvFrame {
  QL_CLASS(TCadreEssai, TOvFrame)

 public:
  explicit TCadreEssai(TComposant* AOwner) : TOvFrame(AOwner) { SetBounds(0, 0, 350, 140); }
};

TEST(BoiteDeDialogue, SansCadreLeContenuFait300Sur100) {
  Possede<TOvBoiteDeDialogueGenerale> boite(Construire<TOvBoiteDeDialogueGenerale>(nullptr));
  EXPECT_EQ(boite->ClientWidth(), 300);
  EXPECT_EQ(boite->ClientHeight(), 100);
  const Integer bande = boite->PanelTitre()->Height();
  EXPECT_GE(bande, 22);
  // The band, 4 pixels and the 8-pixel border on both sides; no bar without buttons.
  EXPECT_EQ(boite->Height(), 100 + bande + 4 + 16);
  EXPECT_EQ(boite->Width(), 316);
  EXPECT_EQ(boite->ClassOfCadre(), nullptr);
  EXPECT_EQ(boite->LireProprietePubliee(u"Color"), u"Inutilisé");
  boite->EcrireProprietePubliee(u"Color", u"clRed");
  EXPECT_EQ(boite->LireProprietePubliee(u"Color"), u"Inutilisé");
  EXPECT_EQ(boite->LireProprietePubliee(u"BorderStyle"), u"Inutilisé");
  EXPECT_EQ(boite->Couleur(), OvConstantes::JeuCouleurs(8).CouleurClaire);

  boite->SetBoutons({OvBYes, OvBNo});
  EXPECT_EQ(boite->ClientHeight(), 100);
  EXPECT_EQ(boite->Height(), 100 + bande + 4 + 34 + 16);
  boite->SetTitreAffiche(false);
  EXPECT_EQ(boite->ClientHeight(), 100);
  EXPECT_EQ(boite->Height(), 100 + 34 + 16);
}

TEST(BoiteDeDialogue, LeCadreDonneSaTailleAuContenu) {
  Possede<TOvBoiteDeDialogueGenerale> boite(Construire<TOvBoiteDeDialogueGenerale>(
      nullptr, TOvBDBoutons{OvBCancel, OvBExporter}, nullptr, nullptr, ClasseDeCadre<TCadreEssai>(),
      u"Exporter"));
  ASSERT_NE(boite->Cadre(), nullptr);
  EXPECT_EQ(boite->ClassOfCadre(), TCadreEssai::ClassInfo());
  EXPECT_EQ(boite->ClientWidth(), 350);
  EXPECT_EQ(boite->ClientHeight(), 140);
  EXPECT_EQ(boite->Cadre()->Width(), 350);
  EXPECT_EQ(boite->Cadre()->Height(), 140);
  EXPECT_EQ(TOvCustomBoiteDeDialogue::BoiteDeDialogueDe(boite->Cadre()), boite.get());
  EXPECT_EQ(TOvCustomBoiteDeDialogue::BoiteDeDialogueDe(nullptr), nullptr);
  // "&Annuler" left of "&Exporter", right-aligned, 2 apart without skin data.
  TOvbsSkinButton* annuler = boite->ControleBouton(OvBCancel);
  TOvbsSkinButton* exporter = boite->ControleBouton(OvBExporter);
  ASSERT_TRUE(annuler && exporter);
  EXPECT_EQ(boite->ControleBouton(OvBYes), nullptr);
  EXPECT_EQ(exporter->BoundsRect().Right, boite->BarreBoutons()->Width());
  EXPECT_EQ(annuler->BoundsRect().Right + 2, exporter->BoundsRect().Left);
  EXPECT_EQ(boite->BarreBoutons()->Width(), boite->ClientWidthForme());
  // Another frame class replaces the frame; none leaves 300 × 100.
  boite->SetClassOfCadre(ClasseDeCadre<TOvFrame>());
  EXPECT_EQ(boite->ClassOfCadre(), TOvFrame::ClassInfo());
  EXPECT_EQ(boite->ClientWidth(), 320);
  EXPECT_EQ(boite->ClientHeight(), 240);
  boite->SetClassOfCadre(nullptr);
  EXPECT_EQ(boite->ClientWidth(), 300);
  EXPECT_EQ(boite->ClientHeight(), 100);
}

void Touche(TFiche& fiche, int touche) {
  QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier);
  QApplication::sendEvent(fiche.Dialogue(), &e);
}

TEST(BoiteDeDialogue, ResultatsModauxParBoutonEchapEtFermeture) {
  struct TCas {
    TOvBDBoutons Boutons;
    TOvBDBouton Clic;  // OvBAucun: Escape
    Integer Resultat;
    TOvBDBouton Presse;
  };
  const TCas cas[] = {
      {{OvBCancel, OvBExporter}, OvBAucun, 2, OvBCancel},
      {{OvBYes, OvBNo}, OvBAucun, 7, OvBNo},
      {{OvBFermer}, OvBAucun, 1, OvBFermer},
      {{OvBCreer, OvBInterrompre}, OvBCreer, 0, OvBCreer},
      {{OvBCreer, OvBInterrompre}, OvBInterrompre, 0, OvBInterrompre},
      {{OvBYes, OvBYesToAll, OvBNo, OvBNoToAll}, OvBYesToAll, 10, OvBYesToAll},
  };
  for (const TCas& c : cas) {
    Possede<TOvBoiteDeDialogueGenerale> boite(Construire<TOvBoiteDeDialogueGenerale>(nullptr));
    boite->SetBoutons(c.Boutons);
    int appels = 0;
    if (c.Clic != OvBAucun) boite->SetEvenementBouton(c.Clic, [&](TObject*) { ++appels; });
    BoucleQt::AppelDiffere([&] {
      if (c.Clic == OvBAucun) Touche(*boite, Qt::Key_Escape);
      else boite->ControleBouton(c.Clic)->Click();
      // A result of 0 does not end the loop by itself.
      if (boite->Dialogue()->isVisible()) boite->Dialogue()->done(0);
    });
    EXPECT_EQ(boite->ShowModal(), c.Resultat);
    EXPECT_EQ(boite->BoutonPresse(), c.Presse);
    EXPECT_EQ(appels, c.Clic != OvBAucun ? 1 : 0);
  }
  // Closed by the window system: no button, result 0.
  Possede<TOvBoiteDeDialogueGenerale> boite(Construire<TOvBoiteDeDialogueGenerale>(nullptr));
  boite->SetBoutons({OvBYes, OvBNo});
  BoucleQt::AppelDiffere([&] { boite->Dialogue()->close(); });
  EXPECT_EQ(boite->ShowModal(), 0);
  EXPECT_EQ(boite->BoutonPresse(), OvBAucun);
}

TEST(BoiteDeDialogue, FermetureDuTitreEtBoutonsInactifs) {
  Possede<TOvBoiteDeDialogueGenerale> boite(Construire<TOvBoiteDeDialogueGenerale>(nullptr));
  boite->SetBoutons({OvBOK, OvBCancel});
  int fermer = 0;
  boite->OnBoutonFermerTitreClick = [&](TObject*) { ++fermer; };
  EXPECT_TRUE(boite->BoutonFermerTitre());
  boite->SetBoutonActif(OvBOK, false);
  EXPECT_FALSE(boite->ControleBouton(OvBOK)->Enabled());
  EXPECT_TRUE(boite->ControleBouton(OvBCancel)->Enabled());
  // The flag survives a new button set.
  boite->SetBoutons({OvBOK, OvBCancel, OvBRetry});
  EXPECT_FALSE(boite->ControleBouton(OvBOK)->Enabled());
  BoucleQt::AppelDiffere([&] {
    boite->FocaliserBouton(OvBCancel);
    EXPECT_EQ(boite->Dialogue()->focusWidget(), boite->ControleBouton(OvBCancel)->Widget());
    essais::EnregistrerCapture(*boite, "boite_de_dialogue");
    boite->PanelTitre()->OnFermerClick(boite->PanelTitre());
  });
  EXPECT_EQ(boite->ShowModal(), 2);
  EXPECT_EQ(fermer, 1);
}

TEST(BoiteDeDialogue, AvecSkinLesBoutonsSeTouchent) {
  TOvbsSkinData skin(nullptr);
  skin.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(5));
  Possede<TOvSkinBoiteDeDialogue> boite(Construire<TOvSkinBoiteDeDialogue>(
      nullptr, &skin, ClasseDeCadre<TCadreEssai>(), u"Habillée", TOvBDBoutons{OvBYes, OvBNo}));
  TOvbsSkinButton* oui = boite->ControleBouton(OvBYes);
  TOvbsSkinButton* non = boite->ControleBouton(OvBNo);
  ASSERT_TRUE(oui && non);
  EXPECT_EQ(oui->BoundsRect().Right, non->BoundsRect().Left);
  EXPECT_EQ(boite->Couleur(), OvConstantes::JeuCouleurs(5).CouleurLight);
  EXPECT_EQ(boite->GetCouleurBordure()->CouleurActive(), OvConstantes::JeuCouleurs(5).CouleurFoncee);
  EXPECT_EQ(boite->ClientWidth(), 350);
  boite->Show();
  essais::EnregistrerCapture(*boite, "boite_de_dialogue_skin");
  // Every caption of the box reads: the title band's and the buttons'.
  const QImage image = boite->Dialogue()->grab().toImage();
  for (TOvbsSkinButton* b : {oui, non}) {
    TCanvas c(nullptr);
    c.Font = b->Font();
    const String texte = b == oui ? u"Oui" : u"Non";
    const TSize t{c.TextWidth(texte), c.TextHeight(texte)};
    const auto p = OvbsSkinCtrls::Placer(Rect(0, 0, b->Width(), b->Height()), TSize{0, 0}, t, b->Spacing, b->Margin,
                                         b->Layout, false);
    const QPoint o = b->Widget()->mapTo(boite->Dialogue(), QPoint(p.Texte.X, p.Texte.Y));
    essais::AttendreLisible(image, QRect(o.x(), o.y() + 2, t.cx, t.cy - 4), StringToUtf8(texte));
  }
  const auto* libelle = boite->PanelTitre()->Widget()->findChild<QLabel*>();
  ASSERT_NE(libelle, nullptr);
  const QFontMetrics mesure(libelle->font());
  const QRect r = libelle->contentsRect();
  const QPoint o = libelle->mapTo(boite->Dialogue(), QPoint(r.left(), r.center().y() - mesure.height() / 2));
  essais::AttendreLisible(image, QRect(o.x(), o.y() + 2, mesure.horizontalAdvance(libelle->text()), mesure.height() - 4),
                          "titre");
  boite->Hide();
}

}  // namespace
}  // namespace ql
