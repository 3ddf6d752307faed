// A title band's button whose handler frees its form or dialog: the click through the band stops
// there (real presses and releases on the band's buttons; the guards show the window gone).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "../LaisseALaBoucle.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/dialogs/OvBoiteDeDialogue.h"
#include "ui/dialogs/OvFormArrondie.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/dialogs/OvSkinFrame.h"

namespace ql {
namespace BandeauLibereParSesBoutonsTest {

void Cliquer(TControle* ABouton) {
  QWidget* w = ABouton->Widget();
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

TEST(BandeauLibereParSesBoutons, FormeArrondieLibereeParLeGestionnaireDUnBouton) {
  using B = TOvCustomPanelTitre;
  for (const B::TBoutonTitre quel : {B::btFermer, B::btAide, B::btConfiguration, B::btMaximiser}) {
    auto* forme = Construire<TOvCustomFormArrondie>(nullptr);
    forme->SetAide(true);
    forme->SetConfiguration(true);
    forme->SetMaximiser(true);
    forme->Show();
    int appels = 0;
    const auto liberer = [&appels](TObject* s) {
      ++appels;
      TObject::Free(s);
    };
    forme->OnBoutonFermerTitreClick = liberer;
    forme->OnBoutonAideTitreClick = liberer;
    forme->OnBoutonConfigutationTitreClick = liberer;
    forme->OnBoutonMaximiserTitreClick = liberer;
    QPointer<QWidget> garde(forme->Dialogue());
    ASSERT_NE(forme->PanelTitre()->Bouton(quel), nullptr) << quel;
    Cliquer(forme->PanelTitre()->Bouton(quel));
    EXPECT_TRUE(garde.isNull()) << quel;
    EXPECT_EQ(appels, 1) << quel;
  }
}

TEST(BandeauLibereParSesBoutons, BoiteDeDialogueLibereeParLaFermetureDuBandeau) {
  auto* boite = Construire<TOvBoiteDeDialogueGenerale>(nullptr);
  boite->Show();
  int appels = 0;
  boite->OnBoutonFermerTitreClick = [&appels](TObject* s) {
    ++appels;
    TObject::Free(s);
  };
  QPointer<QWidget> garde(boite->Dialogue());
  ASSERT_NE(boite->PanelTitre()->Bouton(TOvCustomPanelTitre::btFermer), nullptr);
  Cliquer(boite->PanelTitre()->Bouton(TOvCustomPanelTitre::btFermer));
  EXPECT_TRUE(garde.isNull());
  EXPECT_EQ(appels, 1);
}

TEST(BandeauLibereParSesBoutons, BoiteDeDialogueLibereeParOnShow) {
  auto* boite = Construire<TOvBoiteDeDialogueGenerale>(nullptr);
  int appels = 0;
  boite->OnShow = [&appels](TObject* s) {
    ++appels;
    TObject::Free(s);
  };
  QPointer<QWidget> garde(boite->Dialogue());
  garde->show();
  EXPECT_EQ(appels, 1);
  // Freed while Qt was showing it.
  essais::LaisseALaBoucle(garde);
}

TEST(BandeauLibereParSesBoutons, CadreLibereParSonAffichage) {
  auto* cadre = Construire<TOvSkinFrame>(nullptr);
  int appels = 0;
  cadre->OnShowingChanged = [&appels, cadre] {
    ++appels;
    TObject::Free(cadre);
  };
  QPointer<QWidget> garde(cadre->Widget());
  garde->show();
  EXPECT_EQ(appels, 1);
  essais::LaisseALaBoucle(garde);
}

}  // namespace BandeauLibereParSesBoutonsTest
}  // namespace ql
