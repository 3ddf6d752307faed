// Message and confirmation boxes: the one routine through which every layer informs, warns and
// asks the user, its replaceable procedure, the answers given when a box is not shown, and the
// queue that keeps an information waiting while another box is open.
#pragma once

#include <cstdint>
#include <functional>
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

using TOvBoutonStandard = TOvBDBouton;
using TOvBoutonsStandard = std::vector<TOvBDBouton>;

namespace OvMessages {
// The standard buttons of the caller's byte, bit by bit from 0 to 7.
TOvBoutonsStandard TraduireBoutons(BoutonsMessage ABoutons);
// The buttons a box of the kind shows: information and assistant boxes always "&Fermer".
TOvBoutonsStandard BoutonsDuGenre(GenreBoiteMessage AGenre, BoutonsMessage ABoutons);
// The answer of a box that is not shown: 1 for warnings and assistants, 6 otherwise.
Integer ReponseSansAffichage(GenreBoiteMessage AGenre);
// The caption of a standard button and the modal result of pressing it.
String CaptionBouton(TOvBoutonStandard ABouton);
Integer ModalResultBouton(TOvBoutonStandard ABouton);
// The box's caption: "Information" or "Confirmation", " - " and the application's name for
// kinds 0, 1 and 3; the title for the general and assistant kinds.
String CaptionDuGenre(GenreBoiteMessage AGenre, StringView ATitre);
// The name of the application shown in captions.
String NomApplication();
// The width of the text area fitted to the text and the title (at least 300).
Integer LargeurAjustee(StringView ATexte, StringView ATitre);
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

// A message box: title band with the kind's colour, bold title, text, the standard buttons.
class TOvCustomMessage : public TFiche, public IMessageAffichable {
  QL_CLASS(TOvCustomMessage, TFiche)

 public:
  TOvCustomMessage(TComposant* AOwner, GenreBoiteMessage AGenre, const TOvBoutonsStandard& ABoutons,
                   StringView ACaption);
  ~TOvCustomMessage() override;

  void SetTitreMessage(StringView ATitre);
  void SetTexteMessage(StringView ATexte);
  // Width of the text area (418 unless fitted to the text).
  void SetLargeur(Integer ALargeur);
  // Places the caller's control in the content area, sized to it.
  void PlacerControle(TControle* AControle);
  // Queued or stacked display; then the button pressed is known.
  void Afficher();
  // The pressed button, when one was.
  bool BoutonPresse(TOvBoutonStandard& ABouton) const;
  // The modal result of the pressed button; 2 when the application quits during the display,
  // 0 when the box was closed otherwise.
  Integer ModalResultBouton() const { return FResultat; }
  const TOvBoutonsStandard& Boutons() const { return FBoutons; }
  bool EnFile() const override { return FEnFile; }

  // IMessageAffichable
  bool EstVisible() const override;
  bool ModalResultDefini() const override;
  void Cacher() override;
  void AfficherModal() override;

 protected:
  void FocaliserBoutonParDefaut();

 private:
  struct TElements;
  std::unique_ptr<TElements> FElements;
  TOvBoutonsStandard FBoutons;
  bool FEnFile = false;
  bool FPresse = false;
  TOvBoutonStandard FBoutonPresse = OvBFermer;
  Integer FResultat = 0;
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
