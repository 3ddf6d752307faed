#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "../CaptureControle.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/Resultat.h"
#include "ui/dialogs/AffichageResultat.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/dialogs/OvMessagesNCheckBox.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/dialogs/OvSkinCadreNCheckBox.h"
#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/PontQt.h"

namespace ql {
namespace {

// One call of the message procedure, as the procedure received it.
struct TAppel {
  bool Afficher;
  String Texte, Titre;
  GenreBoiteMessage Genre;
  BoutonsMessage Boutons;
  bool AjusterLargeur;
};

// Replaces the procedure for one test and puts the previous one back.
class TProcedureEnregistree {
 public:
  std::vector<TAppel> Appels;
  Integer Reponse = 42;
  TProcedureEnregistree() : FAncienne(ProcAfficherBoiteMessage) {
    ProcAfficherBoiteMessage = [this](bool a, StringView t, StringView ti, GenreBoiteMessage g,
                                      BoutonsMessage b, TControle*, bool aj) {
      Appels.push_back({a, String(t), String(ti), g, b, aj});
      return Reponse;
    };
  }
  ~TProcedureEnregistree() { ProcAfficherBoiteMessage = FAncienne; }

 private:
  TProcAfficherBoiteMessage FAncienne;
};

TEST(BoitesMessage, BoutonsDuCorrespondantEnBoutonsStandard) {
  struct TCas {
    BoutonsMessage Boutons;
    TOvBDBoutons Attendus;
  };
  const TCas cas[] = {
      {3, {OvBYes, OvBNo}},
      {5, {OvBYes, OvBCancel}},
      {7, {OvBYes, OvBNo, OvBCancel}},
      {12, {OvBCancel, OvBOK}},
      // OK only for Cancel and Validate exactly: with any other button Validate reads Close.
      {13, {OvBYes, OvBCancel, OvBFermer}},
      {28, {OvBCancel, OvBFermer, OvBRetry}},
      {8, {OvBFermer}},
      {9, {OvBYes, OvBFermer}},
      {16, {OvBRetry}},
      {32, {}},
      {0xC0, {OvBYesToAll, OvBNoToAll}},
      {0, {}},
  };
  for (const TCas& c : cas)
    EXPECT_TRUE(OvMessages::TraduireBoutons(c.Boutons) == c.Attendus) << int(c.Boutons);
}

TEST(BoitesMessage, NonAfficheeRepondLaReponseDuGenreSansFenetre) {
  // The standard procedure, nothing shown.
  const std::pair<GenreBoiteMessage, Integer> cas[] = {
      {gbmInformation, 6}, {gbmConfirmation, 6}, {gbmBoite, 6}, {gbmAvertissement, 1},
      {gbmAssistant, 1},   {5, 6},               {255, 6}};
  const auto fenetres = QApplication::topLevelWidgets().size();
  for (auto [genre, reponse] : cas) {
    EXPECT_EQ(AfficherBoiteMessage(false, u"Texte", u"Titre", genre, 3), reponse) << int(genre);
    EXPECT_FALSE(EstMessageAffiche());
    EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres) << int(genre);
  }
  ASSERT_TRUE(ProcAfficherBoiteMessage);  // put in at the first call
}

TEST(BoitesMessage, UneSeuleRoutineParLaProcedureRemplacable) {
  TProcedureEnregistree proc;
  EXPECT_EQ(AfficherBoiteMessage(true, u"Supprimer ?", u"", gbmConfirmation, 5), 42);
  EXPECT_EQ(Confirmer(u"Effacer la note ?"), 42);
  ASSERT_EQ(proc.Appels.size(), 2u);
  EXPECT_TRUE(proc.Appels[0].Afficher);
  EXPECT_EQ(proc.Appels[0].Boutons, 5);
  EXPECT_FALSE(proc.Appels[0].AjusterLargeur);
  const TAppel& c = proc.Appels[1];
  EXPECT_TRUE(c.Afficher);
  EXPECT_EQ(c.Texte, u"Effacer la note ?");
  EXPECT_EQ(c.Titre, u"");
  EXPECT_EQ(c.Genre, gbmConfirmation);
  EXPECT_EQ(c.Boutons, 3);
}

IPtr<IResultat> ResultatAvecSousResultats(IPtr<IResultat> racine) {
  racine->AjouterResultat(IPtr<IResultat>(Construire<TErreur>(u"A")).get());
  racine->AjouterResultat(IPtr<IResultat>(Construire<TErreur>(u"B")).get());
  return racine;
}

// A sub-result with a title.
class TResultatTitre : public TResultatAvecTitre {
 public:
  TResultatTitre(String titre, String message) : FTitre(std::move(titre)), FMessage(std::move(message)) {}
  String GetTitre() override { return FTitre; }
  String GetMessage() override { return FMessage; }

 private:
  String FTitre, FMessage;
};

TEST(BoitesMessage, TexteDuResultatEtErreurDetaillee) {
  IPtr<IResultat> seul(Construire<TErreur>(u"M"));
  EXPECT_EQ(TexteDuResultat(seul.get()), u"M");
  IPtr<IResultat> avec = ResultatAvecSousResultats(IPtr<IResultat>(Construire<TErreur>(u"M")));
  EXPECT_EQ(TexteDuResultat(avec.get()), u"M\r\n\r\nDétail :\r\n\r\nA\r\nB");

  IPtr<IErreur> erreur(Construire<TErreur>(u"Refusé"));
  erreur->AjouterResultat(IPtr<IResultat>(Construire<TResultatTitre>(u"Note", u"hors barème")).get());
  erreur->AjouterResultat(IPtr<IResultat>(Construire<TErreur>(u"date vide")).get());
  EXPECT_EQ(TexteErreurDetaille(erreur.get(), true, u"- "),
            u"Refusé\r\n- Note\r\nhors barème\r\n- date vide");
  EXPECT_EQ(TexteErreurDetaille(erreur.get(), false, u""), u"Refusé\r\nhors barème\r\ndate vide");
}

TEST(BoitesMessage, AfficherResultatErreurSelonLeResultat) {
  TProcedureEnregistree proc;
  IPtr<IResultat> annulation(Construire<TErreurAnnulation>(u"annulé"));
  EXPECT_EQ(AfficherResultatErreur(annulation.get(), u"T", true), 1);
  EXPECT_TRUE(proc.Appels.empty());
  EXPECT_EQ(AfficherResultatErreur(annulation.get(), u"T", false), 42);
  IPtr<IResultat> simple(Construire<TResultat>());
  AfficherResultatErreur(simple.get(), u"Bilan", true);
  ASSERT_EQ(proc.Appels.size(), 2u);
  EXPECT_EQ(proc.Appels[0].Genre, gbmInformation);
  EXPECT_EQ(proc.Appels[0].Boutons, 8);
  EXPECT_EQ(proc.Appels[0].Texte, u"annulé");
  EXPECT_EQ(proc.Appels[1].Genre, gbmAvertissement);
  EXPECT_EQ(proc.Appels[1].Titre, u"Bilan");
}

TEST(BoitesMessage, LargeurAjusteeAuTexteEtAuTitre) {
  TFont normale;
  normale.Name = u"Arial";
  normale.Size = 9;
  TFont grasse = normale;
  grasse.Style.Include(TFontStyle::fsBold);
  const String longue(80, u'W');
  const Integer l = TOvRetaillageObjet::LargeurTexteSelonPolice(normale, longue);
  ASSERT_GT(l + 30, 418);
  // CR LF, LF and CR end lines alike: the longest line decides.
  for (const String& sep : {String(u"\r\n"), String(u"\n"), String(u"\r")})
    EXPECT_EQ(OvMessages::LargeurAjustee(u"court" + sep + longue, u"Titre"), l + 30);
  EXPECT_EQ(OvMessages::LargeurAjustee(u"un\r\ndeux", u"Bref"), 300);
  const Integer t = TOvRetaillageObjet::LargeurTexteSelonPolice(grasse, longue);
  EXPECT_EQ(OvMessages::LargeurAjustee(u"un", longue), t + 30);
}

// A headless box: answering it sets its result; the script runs while it is "modal".
struct TBoiteFactice : IMessageAffichable {
  String Nom;
  bool File = false;
  bool Visible = false;
  bool Repondue = false;
  std::vector<String>* Journal = nullptr;
  std::function<void()> PendantAffichage;
  bool EnFile() const override { return File; }
  bool EstVisible() const override { return Visible; }
  bool ModalResultDefini() const override { return Repondue; }
  void Cacher() override { Visible = false; }
  void AfficherModal() override {
    Visible = true;
    Repondue = false;
    Journal->push_back(u"montre " + Nom);
    if (PendantAffichage) PendantAffichage();
    Visible = false;
    Journal->push_back(u"fin " + Nom);
  }
};

TEST(BoitesMessage, InformationAttendLaReponseDeLaConfirmationOuverte) {
  std::vector<String> journal;
  TBoiteFactice confirmation, information;
  confirmation.Nom = u"confirmation";
  information.Nom = u"information";
  information.File = true;
  confirmation.Journal = information.Journal = &journal;
  int tours = 0;
  auto ancien = AffichageMessages::DefinirTraitementMessages([&] {
    // The loop turns: the user answers the confirmation at the second turn.
    if (++tours == 2) {
      journal.push_back(u"reponse");
      confirmation.Repondue = true;
    }
  });
  confirmation.PendantAffichage = [&] {
    EXPECT_TRUE(EstMessageAffiche());
    AffichageMessages::Afficher(information);  // from a timer, inside the confirmation's loop
    EXPECT_EQ(AffichageMessages::NombreEnFile(), 0u);
  };
  AffichageMessages::Afficher(confirmation);
  AffichageMessages::DefinirTraitementMessages(ancien);
  EXPECT_EQ(journal, (std::vector<String>{u"montre confirmation", u"reponse", u"montre information",
                                          u"fin information", u"fin confirmation"}));
  EXPECT_FALSE(EstMessageAffiche());

  // With no box open, a queued box is shown by its own call.
  journal.clear();
  AffichageMessages::Afficher(information);
  EXPECT_EQ(journal, (std::vector<String>{u"montre information", u"fin information"}));
}

// Widgets: the box shown, found from the loop.
TOvCustomBoiteDeDialogue* BoiteOuverte() {
  return dynamic_cast<TOvCustomBoiteDeDialogue*>(TControle::DeWidget(QApplication::activeModalWidget()));
}
// The box's buttons from left to right.
std::vector<TOvbsSkinButton*> BoutonsDe(TOvCustomBoiteDeDialogue* boite) {
  std::vector<TOvbsSkinButton*> r;
  for (int v = 1; v < NombreOvBDBoutons; ++v)
    if (TOvbsSkinButton* b = boite->ControleBouton(TOvBDBouton(v))) r.push_back(b);
  std::sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->BoundsRect().Left < b->BoundsRect().Left; });
  return r;
}
TOvbsSkinButton* BoutonDe(TOvCustomBoiteDeDialogue* boite, const QString& caption) {
  for (TOvbsSkinButton* b : BoutonsDe(boite))
    if (PontQt::VersQString(b->Caption) == caption) return b;
  return nullptr;
}
QStringList CaptionsDe(TOvCustomBoiteDeDialogue* boite) {
  QStringList r;
  for (TOvbsSkinButton* b : BoutonsDe(boite)) r << PontQt::VersQString(b->Caption);
  return r;
}
// Runs the action from the loop once the open box meets the condition.
void QuandBoite(std::function<bool(TOvCustomBoiteDeDialogue*)> condition,
                std::function<void(TOvCustomBoiteDeDialogue*)> action) {
  BoucleQt::AppelDiffere([condition, action] {
    TOvCustomBoiteDeDialogue* boite = BoiteOuverte();
    if (boite && condition(boite)) action(boite);
    else QuandBoite(condition, action);
  });
}
void Echap(TOvCustomBoiteDeDialogue* boite) {
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(boite->Dialogue(), &e);
}

TEST(BoitesMessage, ConfirmationEtInformationAffichees) {
  struct TCas {
    GenreBoiteMessage Genre;
    BoutonsMessage Boutons;
    QStringList Captions;
    QString Focus;
    Integer Echap;
    std::string Capture;
  };
  const TCas cas[] = {
      {gbmConfirmation, 3, {"&Oui", "&Non"}, "&Oui", 7, "confirmation"},
      {gbmConfirmation, 12, {"&Annuler", "&Valider"}, "", 2, "confirmation_valider"},
      {gbmInformation, 7, {"&Fermer"}, "&Fermer", 1, "information"},
      {gbmAssistant, 3, {"&Fermer"}, "&Fermer", 1, "assistant"},
      // Escape presses "&Fermer" when there is neither Cancel nor No: its result.
      {7, 16, {"&Réessayer"}, "", 1, "boite"},
  };
  // The application's name and year, as the application installs them.
  auto ancien = OvMessages::DefinirLecteurInfoApplication([] {
    return std::optional<OvMessages::TInfoApplication>(OvMessages::TInfoApplication{u"Quillary", u"2026"});
  });
  for (const TCas& c : cas) {
    bool vue = false;
    BoucleQt::AppelDiffere([&] {
      // once the focus of the default button is given
      BoucleQt::AppelDiffere([&] {
        TOvCustomBoiteDeDialogue* boite = BoiteOuverte();
        ASSERT_NE(boite, nullptr);
        vue = true;
        EXPECT_EQ(CaptionsDe(boite), c.Captions);
        if (!c.Focus.isEmpty()) {
          EXPECT_EQ(boite->Dialogue()->focusWidget(), BoutonDe(boite, c.Focus)->Widget());
        }
        const QString caption = PontQt::VersQString(boite->Caption());
        auto* cadre = dynamic_cast<TFrameNCheckBox*>(boite->Cadre());
        ASSERT_NE(cadre, nullptr);
        EXPECT_EQ(cadre->TexteMessage(), u"Le texte du message\nsur deux lignes");
        if (c.Genre == gbmInformation) {
          EXPECT_EQ(caption, "Information - Quillary 2026");
          EXPECT_EQ(cadre->TitreMessage(), u"Le titre");
        } else if (c.Genre == gbmConfirmation) {
          EXPECT_EQ(caption, "Confirmation - Quillary 2026");
          EXPECT_EQ(cadre->TitreMessage(), u"Le titre");
        } else {
          EXPECT_EQ(caption, "Le titre");
          EXPECT_EQ(cadre->TitreMessage(), u"");
        }
        // Neither the information nor the confirmation has the title's close button.
        EXPECT_EQ(boite->BoutonFermerTitre(), c.Genre == gbmAssistant || c.Genre == 7);
        essais::EnregistrerCapture(*boite, "message_" + c.Capture);
        Echap(boite);
        if (boite->Dialogue()->isVisible()) boite->Dialogue()->reject();
      });
    });
    EXPECT_EQ(AfficherBoiteMessage(true, u"Le texte du message\nsur deux lignes", u"Le titre",
                                   c.Genre, c.Boutons),
              c.Echap)
        << c.Capture;
    EXPECT_TRUE(vue);
    EXPECT_FALSE(EstMessageAffiche());
  }
  OvMessages::DefinirLecteurInfoApplication(ancien);
}

TEST(BoitesMessage, CaptionsSansServiceDInformation) {
  // A reader installed while the service is not registered answers nothing: the fallbacks.
  auto ancien = OvMessages::DefinirLecteurInfoApplication(
      [] { return std::optional<OvMessages::TInfoApplication>(); });
  const QString nom = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  EXPECT_EQ(PontQt::VersQString(OvMessages::CaptionInformation()), "Information - " + nom);
  EXPECT_EQ(PontQt::VersQString(OvMessages::CaptionConfirmation()), "Confirmation - " + nom);
  EXPECT_EQ(OvMessages::CaptionInformationAvecAnnee(), u"Information");
  EXPECT_EQ(OvMessages::CaptionConfirmationAvecAnnee(), u"Confirmation");
  Possede<TOvInformation> information(Construire<TOvInformation>(nullptr));
  EXPECT_EQ(PontQt::VersQString(information->Caption()), "Information - " + nom);
  // The plain information has the title's close button and "&Fermer" alone.
  EXPECT_TRUE(information->BoutonFermerTitre());
  EXPECT_TRUE(information->Boutons() == TOvBDBoutons{OvBFermer});
  EXPECT_TRUE(information->EnFile());
  Possede<TOvConfirmation> confirmation(Construire<TOvConfirmation>(nullptr));
  EXPECT_TRUE((confirmation->Boutons() == TOvBDBoutons{OvBYes, OvBNo}));
  EXPECT_FALSE(confirmation->BoutonFermerTitre());
  EXPECT_FALSE(confirmation->EnFile());
  OvMessages::DefinirLecteurInfoApplication(ancien);
}

TEST(BoitesMessage, InformationDemandeePendantUneConfirmationOuverte) {
  std::vector<std::string> ordre;
  Integer reponseInformation = -1;
  BoucleQt::AppelDiffere([&] {
    // a timer of the program, inside the confirmation's loop
    TOvCustomBoiteDeDialogue* confirmation = BoiteOuverte();
    ASSERT_NE(confirmation, nullptr);
    BoucleQt::AppelDiffere([&, confirmation] {
      ordre.push_back("reponse confirmation");
      EXPECT_EQ(BoiteOuverte(), confirmation);  // the information is not shown yet
      QuandBoite([confirmation](TOvCustomBoiteDeDialogue* b) { return b != confirmation; },
                 [&, confirmation](TOvCustomBoiteDeDialogue* information) {
        EXPECT_EQ(CaptionsDe(information), QStringList{"&Fermer"});
        EXPECT_FALSE(confirmation->Dialogue()->isVisible());
        ordre.push_back("information");
        BoutonDe(information, "&Fermer")->Click();
      });
      BoutonDe(confirmation, "&Oui")->Click();
    });
    reponseInformation = AfficherBoiteMessage(true, u"Sauvegarde faite", u"", gbmInformation, 8);
    ordre.push_back("retour information");
  });
  EXPECT_EQ(Confirmer(u"Continuer ?"), 6);
  EXPECT_EQ(reponseInformation, 1);
  EXPECT_EQ(ordre, (std::vector<std::string>{"reponse confirmation", "information", "retour information"}));
  EXPECT_FALSE(EstMessageAffiche());
}

class TApplicationArretee : public TApplication {
 public:
  void HandleMessage() override {}
};

TEST(BoitesMessage, ApplicationQuiSeTermineRepondAnnuler) {
  TApplicationArretee app;
  TApplication* ancienne = ApplicationVcl::Definir(&app);
  const auto fenetres = QApplication::topLevelWidgets().size();
  // Quitting while the box is open ends its loop: Cancel.
  BoucleQt::AppelDiffere([&] {
    TOvCustomBoiteDeDialogue* boite = BoiteOuverte();
    ASSERT_NE(boite, nullptr);
    app.Terminate();
    boite->Dialogue()->reject();
  });
  EXPECT_EQ(AfficherBoiteMessage(true, u"Quitter ?", u"", gbmConfirmation, 3), 2);
  // Already quitting: no box, Cancel.
  EXPECT_EQ(AfficherBoiteMessage(true, u"Encore ?", u"", gbmInformation, 8), 2);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), fenetres);
  ApplicationVcl::Definir(ancienne);
}

TEST(BoitesMessage, BoiteAvecControleRendLeControle) {
  TControle hote(nullptr);
  TControle controle(nullptr);
  controle.SetParent(&hote);
  controle.SetBounds(0, 0, 240, 90);
  BoucleQt::AppelDiffere([&] {
    TOvCustomBoiteDeDialogue* boite = BoiteOuverte();
    ASSERT_NE(boite, nullptr);
    EXPECT_TRUE(boite->Dialogue()->isAncestorOf(controle.Widget()));
    EXPECT_EQ(CaptionsDe(boite), (QStringList{"&Oui", "&Non", "&Annuler"}));
    BoutonDe(boite, "&Annuler")->Click();
  });
  EXPECT_EQ(AfficherBoiteMessage(true, u"", u"", gbmConfirmation, 7, &controle), 2);
  EXPECT_EQ(controle.Parent(), &hote);
  EXPECT_EQ(controle.Widget()->parentWidget(), hote.Widget());
}

}  // namespace
}  // namespace ql
