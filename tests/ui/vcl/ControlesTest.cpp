// Components, controls and forms: ownership apart from Qt's parent, docking, the example form
// of the architecture notes, modal forms, the event loop, cursors and message boxes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "qt/EnvironnementQt.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/BoiteMessageQt.h"
#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Curseurs.h"
#include "ui/vcl/PontQt.h"

namespace ql {
namespace {

// A component that reports its destruction.
class TTemoin : public TComposant {
 public:
  TTemoin(TComposant* owner, std::vector<int>* journal, int numero)
      : TComposant(owner), FJournal(journal), FNumero(numero) {}
  ~TTemoin() override { FJournal->push_back(FNumero); }

 private:
  std::vector<int>* FJournal;
  int FNumero;
};

TEST(Composants, LeProprietaireLibereDuDernierAuPremier) {
  std::vector<int> journal;
  auto* proprietaire = Construire<TComposant>(nullptr);
  Construire<TTemoin>(proprietaire, &journal, 1);
  auto* deux = Construire<TTemoin>(proprietaire, &journal, 2);
  deux->SetName(u"Deux");
  Construire<TTemoin>(proprietaire, &journal, 3);
  EXPECT_EQ(proprietaire->FindComponent(u"Deux"), deux);
  EXPECT_EQ(proprietaire->ComponentCount(), 3);
  TObject::Free(deux);
  EXPECT_EQ(proprietaire->ComponentCount(), 2);
  TObject::Free(proprietaire);
  EXPECT_EQ(journal, (std::vector<int>{2, 3, 1}));
}

// The example form of the architecture notes: built in code, its parts found by name.
class TFicheExemple : public TFiche {
 public:
  explicit TFicheExemple(TComposant* AOwner) : TFiche(AOwner) {
    SetName(u"FicheExemple");
    SetCaption(u"Exemple");
    auto* disposition = new QVBoxLayout(Dialogue());
    auto* libelle = new QLabel(QStringLiteral("Nom :"));
    libelle->setObjectName("LabelNom");
    disposition->addWidget(libelle);
    Contenu = Construire<TCadre>(this);
    Contenu->SetName(u"PanelContenu");
    disposition->addWidget(Contenu->Widget());
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName("BoutonOK");
    disposition->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, Dialogue(), [this] { SetModalResult(TModalResult::mrOk); });
  }
  TCadre* Contenu;
};

TEST(Fiches, ExempleTrouveParNom) {
  auto* fiche = Construire<TFicheExemple>(nullptr);
  QDialog* d = fiche->Dialogue();
  EXPECT_EQ(d->objectName(), "FicheExemple");
  ASSERT_NE(d->findChild<QLabel*>("LabelNom"), nullptr);
  ASSERT_NE(d->findChild<QWidget*>("PanelContenu"), nullptr);
  EXPECT_EQ(TControle::DeWidget(d->findChild<QWidget*>("PanelContenu")), fiche->Contenu);
  auto* ok = d->findChild<QPushButton*>("BoutonOK");
  ASSERT_NE(ok, nullptr);
  BoucleQt::AppelDiffere([ok] { ok->click(); });
  EXPECT_EQ(fiche->ShowModal(), TModalResult::mrOk);
  BoucleQt::AppelDiffere([fiche] { fiche->Close(); });
  EXPECT_EQ(fiche->ShowModal(), TModalResult::mrCancel);
  TObject::Free(fiche);
}

TEST(Fiches, LeContenuAmarreSurvitASonHote) {
  auto* fiche = Construire<TFicheExemple>(nullptr);
  auto* hote = Construire<TFiche>(nullptr);
  fiche->Contenu->SetParent(hote);
  EXPECT_EQ(fiche->Contenu->Widget()->parentWidget(), hote->Widget());
  TObject::Free(hote);
  // The host went, the content stays its form's, undocked.
  ASSERT_NE(fiche->Contenu->Widget(), nullptr);
  EXPECT_EQ(fiche->Contenu->Parent(), nullptr);
  fiche->Contenu->SetParentWidget(fiche->Dialogue());
  EXPECT_EQ(fiche->Contenu->Widget()->parentWidget(), fiche->Dialogue());
  TObject::Free(fiche);
}

TEST(Fiches, DemanderAvantDeFermer) {
  auto* fiche = Construire<TFiche>(nullptr);
  int questions = 0;
  fiche->OnCloseQuery = [&](TFiche*) { return ++questions > 1; };
  fiche->Show();
  fiche->Close();
  EXPECT_TRUE(fiche->Dialogue()->isVisible());
  fiche->Close();
  EXPECT_FALSE(fiche->Dialogue()->isVisible());
  EXPECT_EQ(questions, 2);
  TObject::Free(fiche);
}

TEST(Boucle, MinuteriesInactiviteEtAppelsDifferes) {
  int ticks = 0, inactivites = 0;
  TMinuterie minuterie(1, [&] { ++ticks; });
  minuterie.SetActive(true);
  const TIdentifiantBoucle inactif = BoucleEvenements::AjouterTraitementInactif([&] { ++inactivites; });
  EXPECT_TRUE(essais::TraiterJusqua([&] { return ticks >= 2 && inactivites >= 1; }));
  minuterie.SetActive(false);
  BoucleEvenements::RetirerTraitementInactif(inactif);
  std::vector<int> ordre;
  BoucleQt::AppelDiffere([&] { ordre.push_back(2); });
  ordre.push_back(1);
  EXPECT_TRUE(essais::TraiterJusqua([&] { return ordre.size() == 2; }));
  EXPECT_EQ(ordre, (std::vector<int>{1, 2}));
  std::vector<int> journal;
  auto* temoin = Construire<TTemoin>(nullptr, &journal, 7);
  BoucleQt::LibererPlusTard(temoin);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(essais::TraiterJusqua([&] { return !journal.empty(); }));
}

TEST(Curseurs, TableDesNumeros) {
  struct Cas {
    Integer numero;
    Qt::CursorShape forme;
  };
  for (const Cas& c : {Cas{crDefault, Qt::ArrowCursor}, Cas{crHourGlass, Qt::WaitCursor},
                       Cas{crHandPoint, Qt::PointingHandCursor}, Cas{crHSplit, Qt::SplitHCursor},
                       Cas{4242, Qt::ArrowCursor}})
    EXPECT_EQ(Curseurs::Curseur(c.numero).shape(), c.forme) << c.numero;
  EXPECT_FALSE(Curseurs::Ajouter(-3, QCursor(Qt::CrossCursor)));
  EXPECT_TRUE(Curseurs::Ajouter(1, QCursor(Qt::CrossCursor)));
  EXPECT_EQ(Curseurs::Curseur(1).shape(), Qt::CrossCursor);
  Curseurs::Vider();
  EXPECT_EQ(Curseurs::Curseur(1).shape(), Qt::ArrowCursor);
  Curseurs::SetCurseurEcran(crHourGlass);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Curseurs::SetCurseurEcran(crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BoiteMessageQt, LeBoutonChoisiEstRendu) {
  TMessageBoxDemande d;
  d.Titre = u"Question";
  d.Texte = u"Enregistrer ?";
  d.Options = MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2;
  // Clicks "Non" once the box is up.
  BoucleQt::AppelDiffere([] {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(boite, nullptr);
    for (QAbstractButton* b : boite->buttons())
      if (b->text() == "Non") b->click();
  });
  EXPECT_EQ(BoiteMessageQt::Afficher(d), IDNO);
  // Closed without a choice: Cancel, since the box has it.
  BoucleQt::AppelDiffere([] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(BoiteMessageQt::Afficher(d), IDCANCEL);
}

}  // namespace
}  // namespace ql
