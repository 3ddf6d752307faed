// Dialogs as a person meets them: a form, a message box and a file dialog open as windows of
// the window the user works in, centred over it wherever it was moved; the toolkit's own
// dialogs speak French; with no one in front of the screen, or once the application
// terminates, no modal window waits.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/rtl/MessageBox.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/BoiteMessageQt.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/DialoguesFichiers.h"

namespace ql {
namespace PlacementFenetresTests {

// A main window moved to a place of its own, active.
struct Principale {
  QWidget W;
  explicit Principale(QPoint APlace, QSize ATaille = QSize(400, 300)) {
    W.setGeometry(QRect(APlace, ATaille));
    W.show();
    W.activateWindow();
    QApplication::setActiveWindow(&W);
  }
};

// Runs AAction once the modal window that opens next is there, with that window.
void QuandModale(std::function<void(QWidget*)> AAction) {
  QTimer::singleShot(0, [AAction] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    AAction(w);
  });
}

void AttendreCentre(QWidget* AFenetre, const QWidget& APrincipale) {
  const QPoint ecart = AFenetre->frameGeometry().center() - APrincipale.frameGeometry().center();
  EXPECT_LE(ecart.manhattanLength(), 2) << "centre " << AFenetre->frameGeometry().center().x() << ","
                                        << AFenetre->frameGeometry().center().y();
  ASSERT_NE(AFenetre->windowHandle(), nullptr);
  EXPECT_EQ(AFenetre->windowHandle()->transientParent(), APrincipale.windowHandle());
}

TEST(PlacementFenetres, FicheCentreeSurLaFenetreDeplacee) {
  for (const QPoint place : {QPoint(40, 30), QPoint(300, 180)}) {
    Principale principale(place);
    Possede<TFiche> fiche(Construire<TFiche>(nullptr));
    fiche->SetBounds(0, 0, 240, 120);
    bool vue = false;
    QuandModale([&](QWidget* w) {
      vue = true;
      EXPECT_EQ(w, fiche->Dialogue());
      AttendreCentre(w, principale.W);
      fiche->SetModalResult(TModalResult::mrOk);
    });
    EXPECT_EQ(fiche->ShowModal(), TModalResult::mrOk);
    EXPECT_TRUE(vue);
  }
  // A form that places itself keeps its place.
  Principale principale(QPoint(300, 180));
  Possede<TFiche> fiche(Construire<TFiche>(nullptr));
  fiche->SetBounds(5, 6, 240, 120);
  fiche->CentrerSurFenetre = false;
  QuandModale([&](QWidget* w) {
    EXPECT_EQ(w->geometry().topLeft(), QPoint(5, 6));
    fiche->SetModalResult(TModalResult::mrOk);
  });
  fiche->ShowModal();
}

TEST(PlacementFenetres, BoiteEtDialogueFichierCentresEnFrancais) {
  ASSERT_TRUE(ApplicationVcl::ChargerTraductionsToolkit(u"fr"));
  Principale principale(QPoint(260, 150));
  ASSERT_EQ(Controles::FenetreDeReference(nullptr), &principale.W);
  bool vue = false;
  QuandModale([&](QWidget* w) {
    vue = true;
    AttendreCentre(w, principale.W);
    // The toolkit's standard buttons speak French too.
    w->close();
  });
  TMessageBoxDemande demande;
  demande.Titre = u"Titre";
  demande.Texte = u"Une question ?";
  demande.Options = MB_OKCANCEL;
  EXPECT_EQ(BoiteMessageQt::Afficher(demande), IDCANCEL);
  EXPECT_TRUE(vue);

  // The file dialog: in French ("Look in", "Cancel" translated), centred, each filter's
  // pattern shown once. The window is moved where the dialog fits on the offscreen screen, but
  // away from the screen's centre (where the toolkit would put it).
  principale.W.setGeometry(10, 10, 780, 600);
  const auto ancienne = DialoguesFichiers::DefinirExecution({});
  Possede<TOpenDialog> ouvrir(Construire<TOpenDialog>(nullptr));
  ouvrir->SetFilter(u"Fichiers de notes (*.vqx)|*.vqx|Sauvegardes|*.sauv");
  vue = false;
  QuandModale([&](QWidget* w) {
    vue = true;
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    AttendreCentre(w, principale.W);
    EXPECT_EQ(d->nameFilters(), (QStringList{"Fichiers de notes (*.vqx)", "Sauvegardes (*.sauv)"}));
    EXPECT_NE(d->labelText(QFileDialog::LookIn), QStringLiteral("Look in:"));
    bool annuler = false;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
      annuler = annuler || b->text().remove(u'&') == QStringLiteral("Annuler");
    EXPECT_TRUE(annuler);
    d->reject();
  });
  EXPECT_FALSE(ouvrir->Execute());
  EXPECT_TRUE(vue);
  DialoguesFichiers::DefinirExecution(ancienne);
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Voir dans :"));
}

// Nobody in front of the screen: every modal window answers at once, as closed.
TEST(PlacementFenetres, SansPersonneAucuneFenetreNAttend) {
  const bool avant = ApplicationVcl::DefinirSansPersonne(true);
  TMessageBoxDemande demande;
  demande.Texte = u"Une autre copie du programme est déjà lancée.";
  demande.Options = MB_OK;
  EXPECT_EQ(BoiteMessageQt::Afficher(demande), IDOK);
  demande.Options = MB_YESNOCANCEL;
  EXPECT_EQ(BoiteMessageQt::Afficher(demande), IDCANCEL);
  Possede<TFiche> fiche(Construire<TFiche>(nullptr));
  EXPECT_EQ(fiche->ShowModal(), TModalResult::mrCancel);
  EXPECT_FALSE(fiche->Dialogue()->isVisible());
  const auto ancienne = DialoguesFichiers::DefinirExecution({});
  Possede<TOpenDialog> ouvrir(Construire<TOpenDialog>(nullptr));
  EXPECT_FALSE(ouvrir->Execute());
  DialoguesFichiers::DefinirExecution(ancienne);
  ApplicationVcl::DefinirSansPersonne(avant);
}

// The application terminates while a form waits: the form answers Cancel, and a form opened
// afterwards answers Cancel at once.
TEST(PlacementFenetres, FenetreModaleAnnuleeQuandLApplicationSeTermine) {
  TApplicationQt application;
  TApplication* avant = ApplicationVcl::Definir(&application);
  Possede<TFiche> fiche(Construire<TFiche>(nullptr));
  fiche->SetBounds(0, 0, 200, 100);
  QuandModale([&](QWidget*) { application.Terminate(); });
  EXPECT_EQ(fiche->ShowModal(), TModalResult::mrCancel);
  EXPECT_EQ(fiche->ShowModal(), TModalResult::mrCancel);
  TMessageBoxDemande demande;
  demande.Options = MB_OKCANCEL;
  EXPECT_EQ(BoiteMessageQt::Afficher(demande), IDCANCEL);
  ApplicationVcl::Definir(avant);
}

}  // namespace PlacementFenetresTests
}  // namespace ql
