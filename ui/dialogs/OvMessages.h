// Message and confirmation boxes: the one routine through which every layer informs, warns and
// asks the user, its replaceable procedure, the answers given when a box is not shown, the queue
// that keeps an information waiting while another box is open, and the message box classes
// (dialog boxes with a fixed look per kind). Boxes are built with Construire.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/rtl/String.h"
#include "ui/dialogs/OvBoiteDeDialogue.h"
#include "ui/vcl/Controles.h"

namespace ql {

// Kinds of box; any value not listed gives the general box.
using GenreBoiteMessage = std::uint8_t;
inline constexpr GenreBoiteMessage gbmInformation = 0;
inline constexpr GenreBoiteMessage gbmConfirmation = 1;
inline constexpr GenreBoiteMessage gbmBoite = 2;
inline constexpr GenreBoiteMessage gbmAvertissement = 3;
inline constexpr GenreBoiteMessage gbmAssistant = 4;

// Buttons asked by the caller: a set of BoutonMessage, bit n for value n.
enum BoutonMessage : std::uint8_t {
  bmOui = 0, bmNon = 1, bmAnnuler = 2, bmValider = 3, bmReessayer = 4,
  bmOuiPourTous = 6, bmNonPourTous = 7
};
using BoutonsMessage = std::uint8_t;
constexpr BoutonsMessage Bouton(BoutonMessage b) { return BoutonsMessage(1u << b); }

namespace OvMessages {
// The standard buttons of the caller's byte, bit by bit from 0 to 7.
TOvBDBoutons TraduireBoutons(BoutonsMessage ABoutons);
// The answer of a box that is not shown: 1 for warnings and assistants, 6 otherwise.
Integer ReponseSansAffichage(GenreBoiteMessage AGenre);
// The width of the message frame fitted to the text and the title (at least 300).
Integer LargeurAjustee(StringView ATexte, StringView ATitre);

// What the boxes show of the application: its name and its year. The application-information
// service lives above this layer; the application installs this reader at start-up. Without it
// the plain boxes show the executable's name and the boxes with the message frame the word alone.
struct TInfoApplication {
  String Nom;
  String Annee;
};
// Answers nothing while the service is not registered.
using TLecteurInfoApplication = std::function<std::optional<TInfoApplication>()>;
TLecteurInfoApplication DefinirLecteurInfoApplication(TLecteurInfoApplication ALecteur);
// "Information - name" (the executable's name without the service).
String CaptionInformation();
String CaptionConfirmation();
// "Information - name year"; "Information" alone without the service.
String CaptionInformationAvecAnnee();
String CaptionConfirmationAvecAnnee();
}  // namespace OvMessages

// What the queue of displays needs of a message box.
class IMessageAffichable {
 public:
  virtual ~IMessageAffichable() = default;
  // Displayed through the queue (informations).
  virtual bool EnFile() const = 0;
  virtual bool EstVisible() const = 0;
  virtual bool ModalResultDefini() const = 0;
  virtual void Cacher() = 0;
  // Shows the box modally; returns once it is answered or closed.
  virtual void AfficherModal() = 0;
};

namespace AffichageMessages {
// Displays the box: a queued box waits until every open box has been answered, then the queue
// is drained, oldest first.
void Afficher(IMessageAffichable& ABoite);
// How a waiting display lets the loop run (default: handle events, waiting for one).
using TTraitementMessages = std::function<void()>;
TTraitementMessages DefinirTraitementMessages(TTraitementMessages ATraitement);
std::size_t NombreEnFile();
std::size_t NombreAffiches();
}  // namespace AffichageMessages

// A message box: the dialog box with a coloured band, an icon, a white rounded content area and
// a default button.
class TOvCustomMessage : public TOvCustomBoiteDeDialogue, public IMessageAffichable {
  QL_CLASS(TOvCustomMessage, TOvCustomBoiteDeDialogue)

 public:
  TOvCustomMessage(TComposant* AOwner, TOvBDBoutons ABoutons, TOvbsSkinData* ASkinData,
                   TOvCustomFrameClass ACadre, StringView ACaption);

  // Queued or stacked display; then the pressed button is known.
  void Afficher() override;
  bool EnFile() const override { return FEnFile; }
  // IMessageAffichable
  bool EstVisible() const override;
  bool ModalResultDefini() const override;
  void Cacher() override;
  void AfficherModal() override;

 protected:
  void Initialiser(TOvBDBoutons ABoutons, StringView ACaption, TOvbsSkinData* ASkinData,
                   const TGraphic* AImage, TOvCustomFrameClass ACadre) override;
  virtual void AppliquerApparence();
  // Puts the kind's icon in the title band.
  virtual void ChargerIcone() {}
  virtual void SurAffichage();
  // "&Fermer" alone gets the focus; otherwise "&Oui" when present.
  virtual void FocaliserBoutonParDefaut();
  // The band's colour and the queueing of the kind.
  void FixerGenre(TColor ACouleurBandeau, bool AEnFile);
  // Puts the picture in the band and frees it.
  void PoserIcone(TGraphic* AImage);
  bool FEnFile = false;

 private:
  void SurSkinMessage(TOvbsSkinData* ASkinData);
};

// The boxes with the single button "&Fermer" and the title's close button.
class TOvMessagesInformations : public TOvCustomMessage {
  QL_CLASS(TOvMessagesInformations, TOvCustomMessage)

 public:
  TOvMessagesInformations(TComposant* AOwner, StringView ACaption, TOvbsSkinData* ASkinData,
                          TOvCustomFrameClass ACadre);

 protected:
  void Initialiser(TOvBDBoutons ABoutons, StringView ACaption, TOvbsSkinData* ASkinData,
                   const TGraphic* AImage, TOvCustomFrameClass ACadre) override;
  void FocaliserBoutonParDefaut() override;
  // False for the boxes built directly as messages (no title close button).
  bool FAvecFermerTitre = true;
};

class TOvCustomInformation : public TOvMessagesInformations {
  QL_CLASS(TOvCustomInformation, TOvMessagesInformations)

 public:
  explicit TOvCustomInformation(TComposant* AOwner);
  TOvCustomInformation(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre);

 protected:
  TOvCustomInformation(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre,
                       StringView ACaption);
  void AppliquerApparence() override;
  void ChargerIcone() override;
};

class TOvInformation : public TOvCustomInformation {
  QL_CLASS(TOvInformation, TOvCustomInformation)

 public:
  using TOvCustomInformation::TOvCustomInformation;
};

class TOvcustomConfirmation : public TOvCustomMessage {
  QL_CLASS(TOvcustomConfirmation, TOvCustomMessage)

 public:
  // "&Oui" and "&Non".
  explicit TOvcustomConfirmation(TComposant* AOwner);
  TOvcustomConfirmation(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre,
                        TOvBDBoutons ABoutons);

 protected:
  TOvcustomConfirmation(TComposant* AOwner, TOvbsSkinData* ASkinData, TOvCustomFrameClass ACadre,
                        TOvBDBoutons ABoutons, StringView ACaption);
  void AppliquerApparence() override;
  void ChargerIcone() override;
};

class TOvConfirmation : public TOvcustomConfirmation {
  QL_CLASS(TOvConfirmation, TOvcustomConfirmation)

 public:
  using TOvcustomConfirmation::TOvcustomConfirmation;
};

// The procedure that displays a message (AfficherBoiteMessage's arguments, then AAjusterLargeur).
using TProcAfficherBoiteMessage = std::function<Integer(bool AAfficher, StringView ATexte,
                                                        StringView ATitre, GenreBoiteMessage AGenre,
                                                        BoutonsMessage ABoutons, TControle* AControle,
                                                        bool AAjusterLargeur)>;
// Empty at start; the standard procedure is put in at the first message. Diagnostic tools
// replace it while they run and put it back.
extern TProcAfficherBoiteMessage ProcAfficherBoiteMessage;

Integer AfficherBoiteMessage(bool AAfficher, StringView ATexte, StringView ATitre,
                             GenreBoiteMessage AGenre, BoutonsMessage ABoutons,
                             TControle* AControle = nullptr);
Integer AfficherBoiteMessageParDefaut(bool AAfficher, StringView ATexte, StringView ATitre,
                                      GenreBoiteMessage AGenre, BoutonsMessage ABoutons,
                                      TControle* AControle, bool AAjusterLargeur);
// Yes/no confirmation, always shown; used before deletions.
Integer Confirmer(StringView ATexte);
// True while a message box is displayed.
bool EstMessageAffiche();

}  // namespace ql
