#include "ui/dialogs/OvMessages.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>

#include <algorithm>
#include <deque>

#include "platform/rtl/ChainesRessources.h"
#include "ui/controls/OvPanelArrondi.h"
#include "ui/dialogs/OvMessagesNCheckBox.h"
#include "ui/dialogs/OvMrFiche.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/dialogs/OvSkinBoiteDeDialogue.h"
#include "ui/dialogs/OvSkinCadreNCheckBox.h"
#include "ui/graphics/I_GestionSkin.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvGraphicType.h"
#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/PontQt.h"
#include "ui/vcl/Ressources.h"
#include "ui/graphics/OvPNGImage.h"

namespace ql {

TProcAfficherBoiteMessage ProcAfficherBoiteMessage;

QL_RESOURCESTRING(OvMessages_OvMessageInformation, u"Information");
QL_RESOURCESTRING(OvMessages_OvMessageConfiramtion, u"Confirmation");

namespace OvMessages {

TOvBDBoutons TraduireBoutons(BoutonsMessage ABoutons) {
  TOvBDBoutons r;
  for (int bit = 0; bit < 8; ++bit) {
    if (!(ABoutons & (1u << bit))) continue;
    switch (bit) {
      case bmOui: r.Include(OvBYes); break;
      case bmNon: r.Include(OvBNo); break;
      case bmAnnuler: r.Include(OvBCancel); break;
      case bmValider:
        r.Include(ABoutons == (Bouton(bmAnnuler) | Bouton(bmValider)) ? OvBOK : OvBFermer);
        break;
      case bmReessayer: r.Include(OvBRetry); break;
      case bmOuiPourTous: r.Include(OvBYesToAll); break;
      case bmNonPourTous: r.Include(OvBNoToAll); break;
      default: break;  // bit 5 stands for no button
    }
  }
  return r;
}

Integer ReponseSansAffichage(GenreBoiteMessage AGenre) {
  return AGenre == gbmAvertissement || AGenre == gbmAssistant ? 1 : 6;
}

namespace {
TLecteurInfoApplication& LecteurInfo() {
  static TLecteurInfoApplication l;
  return l;
}
String NomExecutable() {
  const QString chemin = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
  return PontQt::DepuisQString(QFileInfo(chemin).completeBaseName());
}
String Caption(const TResStringRec& AMot, bool AAvecAnnee) {
  String mot = LoadResString(AMot);
  if (const std::optional<TInfoApplication> info = LecteurInfo() ? LecteurInfo()() : std::nullopt)
    return mot + u" - " + info->Nom + (AAvecAnnee ? u" " + info->Annee : String());
  return AAvecAnnee ? mot : mot + u" - " + NomExecutable();
}
}  // namespace

TLecteurInfoApplication DefinirLecteurInfoApplication(TLecteurInfoApplication ALecteur) {
  return std::exchange(LecteurInfo(), std::move(ALecteur));
}
String CaptionInformation() { return Caption(OvMessages_OvMessageInformation, false); }
String CaptionConfirmation() { return Caption(OvMessages_OvMessageConfiramtion, false); }
String CaptionInformationAvecAnnee() { return Caption(OvMessages_OvMessageInformation, true); }
String CaptionConfirmationAvecAnnee() { return Caption(OvMessages_OvMessageConfiramtion, true); }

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
// Nobody will answer a box: the application terminates, or nobody is in front of the screen.
bool ApplicationSeTermine() { return ApplicationVcl::FenetreModaleSansReponse(); }
constexpr TColor RGB(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
}  // namespace OvMessagesDetail

// --- TOvCustomMessage ---

TOvCustomMessage::TOvCustomMessage(TComposant* AOwner, TOvBDBoutons ABoutons, TOvbsSkinData* ASkinData,
                                   TOvCustomFrameClass ACadre, StringView ACaption)
    : TOvCustomBoiteDeDialogue(AOwner, ABoutons, ASkinData, nullptr, std::move(ACadre), ACaption) {
  SetName(u"BoiteMessage");
}

void TOvCustomMessage::Initialiser(TOvBDBoutons ABoutons, StringView ACaption, TOvbsSkinData* ASkinData,
                                   const TGraphic* AImage, TOvCustomFrameClass ACadre) {
  TOvCustomBoiteDeDialogue::Initialiser(ABoutons, ACaption, ASkinData, AImage, std::move(ACadre));
  OnShow = [this](TObject*) { SurAffichage(); };
  AppliquerApparence();
  ChargerIcone();
  AjusterAuCadre();
}

void TOvCustomMessage::AppliquerApparence() {
  TOvCustomPanelTitre* bande = PanelTitre();
  bande->SetBoutonFermer(false);
  bande->SetPoliceTitre(9, clBlack);
  TOvCustomPanelArrondi* panneau = PanneauInterieur();
  SetCouleurPanneau(clWhite);
  panneau->SetRayonCourbure(GetRayonCourbure());
  panneau->SetCoinsArrondis(GetCoinsArrondis());
  panneau->SetParentRayonCourbure(true);
  panneau->SetParentCoinsArrondis(true);
  SetBordurePanneau(6);
  SetBordure(true);
  SetLargeurBordure(3);
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvCustomMessage::SurSkinMessage));
  const TOvbsSkinData* skin = GetOvSkinData();
  const TJeuxCouleurs& j = skin ? skin->SkinJeuxCouleurs() : OvConstantes::JeuCouleurs(JeuCouleursGris);
  bande->Color = j.CouleurClaire;
  SetCouleur(j.CouleurLight);
  GetCouleurBordure()->SetCouleurActive(j.CouleurFoncee);
  GetCouleurBordure()->SetCouleurInactive(j.CouleurFoncee);
  FEnFile = false;
}

void TOvCustomMessage::SurSkinMessage(TOvbsSkinData* ASkinData) {
  SetCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight);
  const TColor fonce = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurFoncee;
  GetCouleurBordure()->SetCouleurActive(fonce);
  GetCouleurBordure()->SetCouleurInactive(fonce);
  PlacerBoutons();
}

void TOvCustomMessage::FixerGenre(TColor ACouleurBandeau, bool AEnFile) {
  PanelTitre()->Color = ACouleurBandeau;
  PanelTitre()->Invalidate();
  FEnFile = AEnFile;
}

void TOvCustomMessage::PoserIcone(TGraphic* AImage) {
  Possede<TGraphic> image(AImage);
  SetImage(image.get());
}

void TOvCustomMessage::SurAffichage() { FocaliserBoutonParDefaut(); }

void TOvCustomMessage::FocaliserBoutonParDefaut() {
  if (Boutons() == TOvBDBoutons{OvBFermer}) FocaliserBouton(OvBFermer);
  else if (Boutons().Contains(OvBYes)) FocaliserBouton(OvBYes);
}

void TOvCustomMessage::Afficher() { AffichageMessages::Afficher(*this); }

bool TOvCustomMessage::EstVisible() const { return Dialogue() && Dialogue()->isVisible(); }
bool TOvCustomMessage::ModalResultDefini() const { return ModalResult() != TModalResult::mrNone; }
void TOvCustomMessage::Cacher() { Hide(); }

void TOvCustomMessage::AfficherModal() {
  // A quitting application cannot run a modal loop, and nobody can answer: Cancel.
  if (OvMessagesDetail::ApplicationSeTermine()) {
    SetBoutonPresse(OvBCancel);
    return;
  }
  ShowModal();
  if (BoutonPresse() == OvBAucun && OvMessagesDetail::ApplicationSeTermine()) SetBoutonPresse(OvBCancel);
}

// --- informations ---

TOvMessagesInformations::TOvMessagesInformations(TComposant* AOwner, StringView ACaption,
                                                 TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre)
    : TOvCustomMessage(AOwner, TOvBDBoutons{OvBFermer}, ASkinData, std::move(ACadre), ACaption) {}

void TOvMessagesInformations::Initialiser(TOvBDBoutons ABoutons, StringView ACaption, TOvbsSkinData* ASkinData,
                                          const TGraphic* AImage, TOvCustomFrameClass ACadre) {
  TOvCustomMessage::Initialiser(ABoutons, ACaption, ASkinData, AImage, std::move(ACadre));
  if (FAvecFermerTitre) SetBoutonFermerTitre(true);
}

void TOvMessagesInformations::FocaliserBoutonParDefaut() { FocaliserBouton(OvBFermer); }

TOvCustomInformation::TOvCustomInformation(TComposant* AOwner)
    : TOvCustomInformation(AOwner, nullptr, nullptr) {}
TOvCustomInformation::TOvCustomInformation(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre)
    : TOvCustomInformation(AOwner, ASkinData, std::move(ACadre), OvMessages::CaptionInformation()) {}
TOvCustomInformation::TOvCustomInformation(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre,
                                           StringView ACaption)
    : TOvMessagesInformations(AOwner, ACaption, ASkinData, std::move(ACadre)) {}

void TOvCustomInformation::AppliquerApparence() {
  TOvMessagesInformations::AppliquerApparence();
  FixerGenre(OvMessagesDetail::RGB(153, 204, 153), true);
}

void TOvCustomInformation::ChargerIcone() {
  // No placeholder in the band while the resource module has no such picture.
  if (Ressources::ImageExiste(u"MessageInformationIcone"))
    PoserIcone(ChargerImageRessource(TOvPngImage::ClassInfo(), u"MessageInformationIcone"));
}

// --- confirmations ---

TOvcustomConfirmation::TOvcustomConfirmation(TComposant* AOwner)
    : TOvcustomConfirmation(AOwner, nullptr, nullptr, TOvBDBoutons{OvBYes, OvBNo}) {}
TOvcustomConfirmation::TOvcustomConfirmation(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre,
                                             TOvBDBoutons ABoutons)
    : TOvcustomConfirmation(AOwner, ASkinData, std::move(ACadre), ABoutons, OvMessages::CaptionConfirmation()) {}
TOvcustomConfirmation::TOvcustomConfirmation(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre,
                                             TOvBDBoutons ABoutons, StringView ACaption)
    : TOvCustomMessage(AOwner, ABoutons, ASkinData, std::move(ACadre), ACaption) {}

void TOvcustomConfirmation::AppliquerApparence() {
  TOvCustomMessage::AppliquerApparence();
  FixerGenre(OvMessagesDetail::RGB(204, 153, 153), false);
}

void TOvcustomConfirmation::ChargerIcone() {
  // Straight from the resource module, not recoloured.
  const std::optional<std::string> donnees = Ressources::Donnees(u"MessageConfirmationIcone.png");
  if (!donnees) return;
  Possede<TGraphic> image(Construire<TOvPngImage>());
  if (image->ChargerDepuisDonnees(*donnees)) SetImage(image.get());
}

// --- the standard procedure ---

namespace OvMessagesDetail {

// The box of the kind for a caller's control (plain classes).
TOvCustomBoiteDeDialogue* CreerBoiteAvecControle(GenreBoiteMessage AGenre, TOvbsSkinData* ASkin,
                                                 TOvBDBoutons ABoutons, StringView ATitre) {
  switch (AGenre) {
    case gbmInformation:
    case gbmAvertissement: return Construire<TOvInformation>(nullptr, ASkin, ClasseDeCadre<TOvFrame>());
    case gbmConfirmation:
      return Construire<TOvConfirmation>(nullptr, ASkin, ClasseDeCadre<TOvFrame>(), ABoutons);
    case gbmAssistant: return Construire<TOvMrFiche>(nullptr, ASkin, ClasseDeCadre<TOvFrame>(), ATitre);
    default:
      return Construire<TOvSkinBoiteDeDialogue>(nullptr, ASkin, ClasseDeCadre<TOvFrame>(), ATitre, ABoutons);
  }
}

// The box of the kind with the message frame.
TOvCustomBoiteDeDialogue* CreerBoiteMessage(GenreBoiteMessage AGenre, TOvbsSkinData* ASkin,
                                            TOvBDBoutons ABoutons, StringView ATitre) {
  switch (AGenre) {
    case gbmInformation:
    case gbmAvertissement: return Construire<TOvInformationNCheckBox>(nullptr, ASkin);
    case gbmConfirmation: return Construire<TOvConfirmationNCheckBox>(nullptr, ASkin, ABoutons);
    case gbmAssistant: return Construire<TOvMrFicheNCheckBox>(nullptr, ASkin, ATitre);
    default: return Construire<TOvSkinBoiteDeDialogueNCheckBox>(nullptr, ASkin, ATitre, ABoutons);
  }
}

}  // namespace OvMessagesDetail

Integer AfficherBoiteMessageParDefaut(bool AAfficher, StringView ATexte, StringView ATitre,
                                      GenreBoiteMessage AGenre, BoutonsMessage ABoutons,
                                      TControle* AControle, bool AAjusterLargeur) {
  TOvbsSkinData* skin = nullptr;
  if (IPtr<IGestionSkin> gestion = GetGestionSkin()) skin = gestion->GetSkinData(1);
  if (!AAfficher) return OvMessages::ReponseSansAffichage(AGenre);
  const TOvBDBoutons boutons = OvMessages::TraduireBoutons(ABoutons);
  if (AControle) {
    Possede<TOvCustomBoiteDeDialogue> boite(OvMessagesDetail::CreerBoiteAvecControle(AGenre, skin, boutons, ATitre));
    TControle* parent = AControle->Parent();
    QWidget* hote = AControle->Widget()->parentWidget();
    const TRect place = AControle->BoundsRect();
    boite->SetClientHeight(AControle->Height());
    boite->SetClientWidth(AControle->Width());
    boite->AjusterAuCadre();
    TOvCustomFrame* cadre = boite->Cadre();
    struct TRestitution {
      TControle* Controle;
      TControle* Parent;
      QWidget* Hote;
      TRect Place;
      ~TRestitution() {
        if (Parent) Controle->SetParent(Parent);
        else Controle->SetParentWidget(Hote);
        Controle->SetBounds(Place.Left, Place.Top, Place.Width(), Place.Height());
      }
    } restitution{AControle, parent, hote, place};
    AControle->SetParent(cadre);
    AControle->SetBounds(0, 0, cadre->Width(), cadre->Height());
    boite->Afficher();
    return boite->ModalResultBouton(boite->BoutonPresse());
  }
  Possede<TOvCustomBoiteDeDialogue> boite(OvMessagesDetail::CreerBoiteMessage(AGenre, skin, boutons, ATitre));
  auto* cases = dynamic_cast<INCheckBoxable*>(boite.get());
  if (cases) {
    if (AAjusterLargeur) cases->SetLargeur(OvMessages::LargeurAjustee(ATexte, ATitre));
    if (AGenre == gbmInformation || AGenre == gbmConfirmation || AGenre == gbmAvertissement)
      cases->SetTitreMessage(ATitre);
    cases->SetTexteMessage(ATexte);
  }
  boite->Afficher();
  return boite->ModalResultBouton(boite->BoutonPresse());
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
