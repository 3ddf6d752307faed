#include "ui/dialogs/OvMessages.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <deque>

#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/PontQt.h"

namespace ql {

TProcAfficherBoiteMessage ProcAfficherBoiteMessage;

namespace OvMessages {

TOvBoutonsStandard TraduireBoutons(BoutonsMessage ABoutons) {
  TOvBoutonsStandard r;
  for (int bit = 0; bit < 8; ++bit) {
    if (!(ABoutons & (1u << bit))) continue;
    switch (bit) {
      case bmOui: r.push_back(OvBYes); break;
      case bmNon: r.push_back(OvBNo); break;
      case bmAnnuler: r.push_back(OvBCancel); break;
      case bmValider:
        r.push_back(ABoutons == (Bouton(bmAnnuler) | Bouton(bmValider)) ? OvBOK : OvBFermer);
        break;
      case bmReessayer: r.push_back(OvBRetry); break;
      case bmOuiPourTous: r.push_back(OvBYesToAll); break;
      case bmNonPourTous: r.push_back(OvBNoToAll); break;
      default: break;  // bit 5 stands for no button
    }
  }
  return r;
}

TOvBoutonsStandard BoutonsDuGenre(GenreBoiteMessage AGenre, BoutonsMessage ABoutons) {
  if (AGenre == gbmInformation || AGenre == gbmAvertissement || AGenre == gbmAssistant)
    return {OvBFermer};
  return TraduireBoutons(ABoutons);
}

Integer ReponseSansAffichage(GenreBoiteMessage AGenre) {
  return AGenre == gbmAvertissement || AGenre == gbmAssistant ? 1 : 6;
}

String CaptionBouton(TOvBoutonStandard ABouton) { return OvBoiteDeDialogue::CaptionBouton(ABouton); }
Integer ModalResultBouton(TOvBoutonStandard ABouton) { return OvBoiteDeDialogue::ModalResultBouton(ABouton); }

String NomApplication() {
  // No application-information service in this layer: the executable's name without extension.
  const QString chemin = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                      : QString();
  return PontQt::DepuisQString(QFileInfo(chemin).completeBaseName());
}

String CaptionDuGenre(GenreBoiteMessage AGenre, StringView ATitre) {
  if (AGenre == gbmInformation || AGenre == gbmAvertissement)
    return u"Information - " + NomApplication();
  if (AGenre == gbmConfirmation) return u"Confirmation - " + NomApplication();
  return String(ATitre);
}

Integer LargeurAjustee(StringView ATexte, StringView ATitre) {
  TFont police;
  police.Name = u"Arial";
  police.Size = 9;
  Integer w = 300;
  std::size_t debut = 0;
  while (debut <= ATexte.size()) {
    std::size_t fin = ATexte.find_first_of(u"\r\n", debut);
    if (fin == StringView::npos) fin = ATexte.size();
    w = std::max(w, TOvRetaillageObjet::LargeurTexteSelonPolice(police, ATexte.substr(debut, fin - debut)) + 30);
    if (fin == ATexte.size()) break;
    // CR LF, LF or CR alike end a line
    debut = fin + (ATexte[fin] == u'\r' && fin + 1 < ATexte.size() && ATexte[fin + 1] == u'\n' ? 2 : 1);
  }
  police.Style.Include(TFontStyle::fsBold);
  return std::max(w, TOvRetaillageObjet::LargeurTexteSelonPolice(police, ATitre) + 30);
}

}  // namespace OvMessages

namespace AffichageMessages {
namespace {
std::deque<IMessageAffichable*>& FileMessages() {
  static std::deque<IMessageAffichable*> f;
  return f;
}
std::vector<IMessageAffichable*>& PileMessages() {
  static std::vector<IMessageAffichable*> p;
  return p;
}
TTraitementMessages& Traitement() {
  static TTraitementMessages t;
  return t;
}
void TraiterMessages() {
  if (Traitement()) Traitement()();
  else QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
// Appended to the stack, shown modally, taken off the top.
void AfficherSurPile(IMessageAffichable& ABoite) {
  auto& pile = PileMessages();
  pile.push_back(&ABoite);
  struct TRetrait {
    std::vector<IMessageAffichable*>& Pile;
    IMessageAffichable* Boite;
    ~TRetrait() {
      auto it = std::find(Pile.rbegin(), Pile.rend(), Boite);
      if (it != Pile.rend()) Pile.erase(std::next(it).base());
    }
  } retrait{pile, &ABoite};
  ABoite.AfficherModal();
}
IMessageAffichable* BoiteVisible() {
  auto& pile = PileMessages();
  for (auto it = pile.rbegin(); it != pile.rend(); ++it)
    if ((*it)->EstVisible()) return *it;
  return nullptr;
}
}  // namespace

void Afficher(IMessageAffichable& ABoite) {
  if (ABoite.EnFile()) {
    FileMessages().push_back(&ABoite);
    // Wait until every open box is answered: one that has its answer is hidden so that its
    // own loop can end once this call returns.
    while (IMessageAffichable* ouverte = BoiteVisible()) {
      if (ouverte->ModalResultDefini()) ouverte->Cacher();
      else TraiterMessages();
    }
  } else {
    AfficherSurPile(ABoite);
  }
  while (!FileMessages().empty()) {
    IMessageAffichable* suivante = FileMessages().front();
    FileMessages().pop_front();
    AfficherSurPile(*suivante);
  }
}

TTraitementMessages DefinirTraitementMessages(TTraitementMessages ATraitement) {
  return std::exchange(Traitement(), std::move(ATraitement));
}
std::size_t NombreEnFile() { return FileMessages().size(); }
std::size_t NombreAffiches() { return PileMessages().size(); }

}  // namespace AffichageMessages

bool EstMessageAffiche() { return AffichageMessages::NombreAffiches() > 0; }

namespace OvMessagesDetail {

// Escape presses the box's cancelling button: "&Annuler", else "&Non", else "&Fermer".
class TFiltreEchap : public QObject {
 public:
  std::function<bool()> Echap;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
      if (Echap && Echap()) return true;
    }
    return QObject::eventFilter(o, e);
  }
};

struct TCouleurTitre {
  int R, G, B;
};
TCouleurTitre CouleurTitre(GenreBoiteMessage AGenre) {
  if (AGenre == gbmInformation || AGenre == gbmAvertissement) return {153, 204, 153};
  if (AGenre == gbmConfirmation) return {204, 153, 153};
  if (AGenre == gbmAssistant) return {252, 228, 119};
  return {204, 204, 204};
}

bool ApplicationSeTermine() {
  const TApplication* app = ApplicationVcl::Application();
  return (app && app->Terminated()) || QCoreApplication::closingDown();
}

}  // namespace OvMessagesDetail

struct TOvCustomMessage::TElements {
  QLabel* Bandeau = nullptr;
  QLabel* Titre = nullptr;
  QLabel* Texte = nullptr;
  QScrollArea* Defilement = nullptr;
  QWidget* Contenu = nullptr;
  QVBoxLayout* DispositionContenu = nullptr;
  std::vector<std::pair<TOvBoutonStandard, QPushButton*>> Boutons;
  OvMessagesDetail::TFiltreEchap Filtre;
  Integer Largeur = 418;
};

TOvCustomMessage::TOvCustomMessage(TComposant* AOwner, GenreBoiteMessage AGenre,
                                   const TOvBoutonsStandard& ABoutons, StringView ACaption)
    : TFiche(AOwner), FElements(std::make_unique<TElements>()), FBoutons(ABoutons) {
  FEnFile = AGenre == gbmInformation || AGenre == gbmAvertissement;
  SetName(u"BoiteMessage");
  SetCaption(ACaption);
  QDialog* d = Dialogue();
  auto* disposition = new QVBoxLayout(d);
  disposition->setContentsMargins(3, 3, 3, 3);
  auto& e = *FElements;
  e.Bandeau = new QLabel(PontQt::VersQString(ACaption));
  e.Bandeau->setObjectName("BandeauTitre");
  const auto c = OvMessagesDetail::CouleurTitre(AGenre);
  e.Bandeau->setStyleSheet(QStringLiteral("background-color: rgb(%1,%2,%3); color: black; "
                                          "font: bold 9pt \"Arial\"; padding: 4px;")
                               .arg(c.R).arg(c.G).arg(c.B));
  disposition->addWidget(e.Bandeau);
  e.Contenu = new QWidget;
  e.Contenu->setObjectName("Contenu");
  e.DispositionContenu = new QVBoxLayout(e.Contenu);
  e.Titre = new QLabel;
  e.Titre->setObjectName("TitreMessage");
  e.Titre->setStyleSheet(QStringLiteral("font: bold 9pt \"Arial\";"));
  e.Titre->setVisible(false);
  e.Texte = new QLabel;
  e.Texte->setObjectName("TexteMessage");
  e.Texte->setWordWrap(true);
  e.Texte->setStyleSheet(QStringLiteral("font: 9pt \"Arial\";"));
  e.DispositionContenu->addWidget(e.Titre);
  e.DispositionContenu->addWidget(e.Texte);
  e.Defilement = new QScrollArea;
  e.Defilement->setWidgetResizable(true);
  e.Defilement->setWidget(e.Contenu);
  e.Defilement->setStyleSheet(QStringLiteral("background: white;"));
  disposition->addWidget(e.Defilement);
  auto* rangee = new QHBoxLayout;
  rangee->addStretch();
  for (TOvBoutonStandard b : FBoutons) {
    auto* bouton = new QPushButton(PontQt::VersQString(OvMessages::CaptionBouton(b)));
    bouton->setAutoDefault(false);
    QObject::connect(bouton, &QPushButton::clicked, d, [this, b] {
      FPresse = true;
      FBoutonPresse = b;
      FResultat = OvMessages::ModalResultBouton(b);
      SetModalResult(static_cast<TModalResult>(FResultat == 0 ? 2 : FResultat));
    });
    e.Boutons.emplace_back(b, bouton);
    rangee->addWidget(bouton);
  }
  disposition->addLayout(rangee);
  e.Filtre.Echap = [this] {
    for (TOvBoutonStandard b : {OvBCancel, OvBNo, OvBFermer})
      for (auto& [genre, bouton] : FElements->Boutons)
        if (genre == b) {
          bouton->click();
          return true;
        }
    return false;
  };
  d->installEventFilter(&e.Filtre);
  SetLargeur(418);
}

TOvCustomMessage::~TOvCustomMessage() {
  if (Dialogue()) Dialogue()->removeEventFilter(&FElements->Filtre);
}

void TOvCustomMessage::SetTitreMessage(StringView ATitre) {
  FElements->Titre->setText(PontQt::VersQString(ATitre));
  FElements->Titre->setVisible(!ATitre.empty());
}
void TOvCustomMessage::SetTexteMessage(StringView ATexte) {
  FElements->Texte->setText(PontQt::VersQString(ATexte));
}
void TOvCustomMessage::SetLargeur(Integer ALargeur) {
  FElements->Largeur = ALargeur;
  FElements->Defilement->setFixedWidth(ALargeur);
  FElements->Defilement->setMinimumHeight(118);
  FElements->Defilement->setMaximumHeight(418);
}

void TOvCustomMessage::PlacerControle(TControle* AControle) {
  auto& e = *FElements;
  e.Titre->hide();
  e.Texte->hide();
  AControle->SetParentWidget(e.Contenu);
  e.DispositionContenu->addWidget(AControle->Widget());
  e.Defilement->setFixedSize(AControle->Width() + 2 * e.DispositionContenu->contentsMargins().left(),
                             AControle->Height() + 2 * e.DispositionContenu->contentsMargins().top());
}

bool TOvCustomMessage::BoutonPresse(TOvBoutonStandard& ABouton) const {
  if (FPresse) ABouton = FBoutonPresse;
  return FPresse;
}

void TOvCustomMessage::FocaliserBoutonParDefaut() {
  auto& boutons = FElements->Boutons;
  const bool fermerSeul = boutons.size() == 1 && boutons.front().first == OvBFermer;
  for (auto& [genre, bouton] : boutons)
    if ((fermerSeul && genre == OvBFermer) || (!fermerSeul && genre == OvBYes)) {
      bouton->setDefault(true);
      bouton->setFocus();
      return;
    }
}

void TOvCustomMessage::Afficher() {
  FPresse = false;
  FResultat = 0;
  AffichageMessages::Afficher(*this);
}

bool TOvCustomMessage::EstVisible() const { return Dialogue() && Dialogue()->isVisible(); }
bool TOvCustomMessage::ModalResultDefini() const { return ModalResult() != TModalResult::mrNone; }
void TOvCustomMessage::Cacher() { Hide(); }

void TOvCustomMessage::AfficherModal() {
  // A quitting application cannot run a modal loop: the box answers Cancel.
  if (OvMessagesDetail::ApplicationSeTermine()) {
    FResultat = 2;
    return;
  }
  Dialogue()->adjustSize();
  QMetaObject::invokeMethod(Dialogue(), [this] { FocaliserBoutonParDefaut(); }, Qt::QueuedConnection);
  ShowModal();
  if (!FPresse) FResultat = OvMessagesDetail::ApplicationSeTermine() ? 2 : 0;
}

Integer AfficherBoiteMessageParDefaut(bool AAfficher, StringView ATexte, StringView ATitre,
                                      GenreBoiteMessage AGenre, BoutonsMessage ABoutons,
                                      TControle* AControle, bool AAjusterLargeur) {
  if (!AAfficher) return OvMessages::ReponseSansAffichage(AGenre);
  auto boite = std::make_unique<TOvCustomMessage>(
      nullptr, AGenre, OvMessages::BoutonsDuGenre(AGenre, ABoutons),
      OvMessages::CaptionDuGenre(AGenre, ATitre));
  if (AControle) {
    TControle* parent = AControle->Parent();
    QWidget* hote = AControle->Widget()->parentWidget();
    boite->PlacerControle(AControle);
    struct TRestitution {
      TControle* Controle;
      TControle* Parent;
      QWidget* Hote;
      ~TRestitution() {
        if (Parent) Controle->SetParent(Parent);
        else Controle->SetParentWidget(Hote);
      }
    } restitution{AControle, parent, hote};
    boite->Afficher();
    return boite->ModalResultBouton();
  }
  if (AAjusterLargeur) boite->SetLargeur(OvMessages::LargeurAjustee(ATexte, ATitre));
  if (AGenre == gbmInformation || AGenre == gbmConfirmation || AGenre == gbmAvertissement)
    boite->SetTitreMessage(ATitre);
  boite->SetTexteMessage(ATexte);
  boite->Afficher();
  return boite->ModalResultBouton();
}

Integer AfficherBoiteMessage(bool AAfficher, StringView ATexte, StringView ATitre,
                             GenreBoiteMessage AGenre, BoutonsMessage ABoutons, TControle* AControle) {
  if (!ProcAfficherBoiteMessage) ProcAfficherBoiteMessage = AfficherBoiteMessageParDefaut;
  return ProcAfficherBoiteMessage(AAfficher, ATexte, ATitre, AGenre, ABoutons, AControle, false);
}

Integer Confirmer(StringView ATexte) {
  return AfficherBoiteMessage(true, ATexte, u"", gbmConfirmation, Bouton(bmOui) | Bouton(bmNon));
}

}  // namespace ql
