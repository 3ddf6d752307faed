// The class library's message dialog: its buttons and their results, the default and cancel
// buttons, the layout's arithmetic, Escape and Ctrl+C, shown through a scripted runner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <vector>

#include "ui/CaptureControle.h"
#include "ui/dialogs/VclDlgs.h"
#include "ui/vcl/PontQt.h"

namespace MessageDlgTest {
using namespace ql;
using B = TMsgDlgBtn;

// The runner of one test; the modal one comes back after.
class ScriptMessage {
 public:
  explicit ScriptMessage(VclDlgs::TExecutionMessage AScript)
      : FAncienne(VclDlgs::DefinirExecutionMessage(std::move(AScript))) {}
  ~ScriptMessage() { VclDlgs::DefinirExecutionMessage(std::move(FAncienne)); }

 private:
  VclDlgs::TExecutionMessage FAncienne;
};

TEST(MessageDlg, BoutonsParDefautEtAnnulation) {
  struct TCas {
    TMsgDlgButtons Boutons;
    B ParDefaut, Annulation;
  };
  const std::vector<TCas> cas = {
      {{B::mbYes, B::mbNo}, B::mbYes, B::mbNo},
      {{B::mbYes, B::mbNo, B::mbCancel}, B::mbYes, B::mbCancel},
      {{B::mbOK, B::mbCancel}, B::mbOK, B::mbCancel},
      {{B::mbOK}, B::mbOK, B::mbOK},
      {{B::mbAbort, B::mbRetry, B::mbIgnore}, B::mbRetry, B::mbOK},
      {{B::mbYes, B::mbOK, B::mbNo}, B::mbOK, B::mbNo},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(VclDlgs::BoutonParDefaut(c.Boutons), c.ParDefaut);
    EXPECT_EQ(VclDlgs::BoutonAnnulation(c.Boutons), c.Annulation);
  }
  EXPECT_EQ(VclDlgs::ResultatBouton(B::mbYesToAll), TModalResult::mrYesToAll);
  EXPECT_EQ(VclDlgs::ResultatBouton(B::mbHelp), TModalResult::mrNone);
  EXPECT_EQ(VclDlgs::ResultatBouton(B::mbClose), TModalResult::mrClose);
  EXPECT_EQ(VclDlgs::LibelleBouton(B::mbNoToAll), u"N&on à tout");
  EXPECT_EQ(VclDlgs::CaptionMessage(TMsgDlgType::mtWarning), u"Avertissement");
  EXPECT_EQ(VclDlgs::CaptionMessage(TMsgDlgType::mtConfirmation), u"Confirmation");
}

TEST(MessageDlg, Disposition) {
  // Average character 6 x 14: margins 12 and 14, spacings 15 and 18, buttons 75 x 25 and 6 apart.
  const VclDlgs::TDispositionMessage d = VclDlgs::DisposerMessage({6, 14}, {200, 28}, true, {20, 40});
  EXPECT_EQ(d.Icone, Bounds(12, 14, 32, 32));
  EXPECT_EQ(d.Texte, Bounds(12 + 32 + 15, 14, 200, 28));
  // Icon and text 247 wide, 32 high (the icon is the taller).
  EXPECT_EQ(d.Client, (TSize{247 + 24, 32 + 25 + 18 + 28}));
  ASSERT_EQ(d.Boutons.size(), 2u);
  const Integer x = (271 - (75 * 2 + 6)) / 2;
  EXPECT_EQ(d.Boutons[0], Bounds(x, 32 + 14 + 18, 75, 25));
  EXPECT_EQ(d.Boutons[1], Bounds(x + 81, 32 + 14 + 18, 75, 25));
  // A caption wider than the standard width widens every button; without an icon the text
  // starts at the margin; buttons wider than the text set the width.
  const VclDlgs::TDispositionMessage e = VclDlgs::DisposerMessage({6, 14}, {30, 14}, false, {90, 10, 10});
  EXPECT_TRUE(e.Icone.EstVide());
  EXPECT_EQ(e.Texte, Bounds(12, 14, 30, 14));
  EXPECT_EQ(e.Client.cx, 90 * 3 + 6 * 2 + 24);
  EXPECT_EQ(e.Boutons[0].Left, 12);
  EXPECT_EQ(e.Boutons[2].Right, e.Client.cx - 12);
  EXPECT_EQ(e.Boutons[1].Width(), 90);
}

TEST(MessageDlg, TexteCopie) {
  EXPECT_EQ(VclDlgs::TexteDialogue(u"Confirmation", u"Enregistrer ?", {u"&Oui", u"&Non"}),
            u"---------------------------\nConfirmation\n---------------------------\nEnregistrer ?\n"
            u"---------------------------\nOui   Non   \n---------------------------\n");
}

TEST(MessageDlg, FormulaireEtReponses) {
  Possede<TMessageForm> f =
      CreateMessageDialog(u"Voulez-vous enregistrer les modifications apportées au relevé de notes ?",
                          TMsgDlgType::mtConfirmation, {B::mbYes, B::mbNo, B::mbCancel, B::mbHelp});
  EXPECT_EQ(f->Caption(), u"Confirmation");
  QDialog* d = f->Dialogue();
  ASSERT_NE(d->findChild<QLabel*>(QStringLiteral("Image")), nullptr);
  auto* message = d->findChild<QLabel*>(QStringLiteral("Message"));
  ASSERT_NE(message, nullptr);
  // Buttons in the class library's order, left to right, on one line under the text.
  const std::vector<B> ordre = {B::mbYes, B::mbNo, B::mbCancel, B::mbHelp};
  for (std::size_t i = 0; i + 1 < ordre.size(); ++i) {
    ASSERT_NE(f->Bouton(ordre[i]), nullptr);
    EXPECT_LT(f->Bouton(ordre[i])->x(), f->Bouton(ordre[i + 1])->x());
    EXPECT_EQ(f->Bouton(ordre[i])->y(), f->Bouton(ordre[i + 1])->y());
  }
  EXPECT_GT(f->Bouton(B::mbYes)->y(), message->geometry().bottom());
  EXPECT_EQ(f->Bouton(B::mbOK), nullptr);
  EXPECT_TRUE(f->Bouton(B::mbYes)->isDefault());
  EXPECT_FALSE(f->Bouton(B::mbNo)->isDefault());
  // The help button closes nothing; No gives mrNo.
  f->Bouton(B::mbHelp)->click();
  EXPECT_EQ(f->ModalResult(), TModalResult::mrNone);
  f->Bouton(B::mbNo)->click();
  EXPECT_EQ(f->ModalResult(), TModalResult::mrNo);
  // Escape answers the cancel button's result: Cancel here.
  f->SetModalResult(TModalResult::mrNone);
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(d, &echap);
  EXPECT_EQ(f->ModalResult(), TModalResult::mrCancel);
  // Ctrl+C copies the dialog as text.
  QKeyEvent copie(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  QApplication::sendEvent(d, &copie);
  EXPECT_EQ(PontQt::DepuisQString(QApplication::clipboard()->text()), f->TexteFormulaire());
  EXPECT_NE(f->TexteFormulaire().find(u"Oui   Non   Annuler   Aide   "), String::npos);
  d->show();
  essais::EnregistrerCapture(*f, "MessageDlg_confirmation");
}

TEST(MessageDlg, MessageDlgParLeScript) {
  // Yes and No alone: Escape answers No.
  {
    ScriptMessage script([](TFiche& AFiche) {
      QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(AFiche.Dialogue(), &echap);
      return AFiche.ModalResult();
    });
    EXPECT_EQ(MessageDlg(u"Continuer ?", TMsgDlgType::mtWarning, {B::mbYes, B::mbNo}), TModalResult::mrNo);
  }
  {
    ScriptMessage script([](TFiche& AFiche) {
      auto& f = dynamic_cast<TMessageForm&>(AFiche);
      EXPECT_EQ(f.Caption(), u"Erreur");
      f.Bouton(B::mbRetry)->click();
      return f.ModalResult();
    });
    EXPECT_EQ(MessageDlg(u"Le fichier est verrouillé.", TMsgDlgType::mtError, {B::mbAbort, B::mbRetry, B::mbIgnore}),
              TModalResult::mrRetry);
  }
}

}  // namespace MessageDlgTest
