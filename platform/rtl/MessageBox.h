// Message boxes. Every box of the program goes through one replaceable procedure: the user
// interface installs its own, tests script answers, and the headless default writes the box to
// stderr and answers its default button, so that nothing ever waits for a person.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/rtl/String.h"

namespace ql {

// Options of a box, with the original's values: buttons | icon | default button | modality.
inline constexpr Cardinal MB_OK = 0x0;
inline constexpr Cardinal MB_OKCANCEL = 0x1;
inline constexpr Cardinal MB_ABORTRETRYIGNORE = 0x2;
inline constexpr Cardinal MB_YESNOCANCEL = 0x3;
inline constexpr Cardinal MB_YESNO = 0x4;
inline constexpr Cardinal MB_RETRYCANCEL = 0x5;
inline constexpr Cardinal MB_CANCELTRYCONTINUE = 0x6;
inline constexpr Cardinal MB_ICONERROR = 0x10;
inline constexpr Cardinal MB_ICONQUESTION = 0x20;
inline constexpr Cardinal MB_ICONWARNING = 0x30;
inline constexpr Cardinal MB_ICONINFORMATION = 0x40;
inline constexpr Cardinal MB_DEFBUTTON1 = 0x000;
inline constexpr Cardinal MB_DEFBUTTON2 = 0x100;
inline constexpr Cardinal MB_DEFBUTTON3 = 0x200;
inline constexpr Cardinal MB_DEFBUTTON4 = 0x300;
inline constexpr Cardinal MB_APPLMODAL = 0x0000;
inline constexpr Cardinal MB_SYSTEMMODAL = 0x1000;
inline constexpr Cardinal MB_TASKMODAL = 0x2000;
inline constexpr Cardinal MB_TYPEMASK = 0x000F;
inline constexpr Cardinal MB_ICONMASK = 0x00F0;
inline constexpr Cardinal MB_DEFMASK = 0x0F00;

// Button identifiers, 1 to 11 as the original's.
inline constexpr Integer IDOK = 1;
inline constexpr Integer IDCANCEL = 2;
inline constexpr Integer IDABORT = 3;
inline constexpr Integer IDRETRY = 4;
inline constexpr Integer IDIGNORE = 5;
inline constexpr Integer IDYES = 6;
inline constexpr Integer IDNO = 7;
inline constexpr Integer IDCLOSE = 8;
inline constexpr Integer IDHELP = 9;
inline constexpr Integer IDTRYAGAIN = 10;
inline constexpr Integer IDCONTINUE = 11;

struct TMessageBoxDemande {
  String Titre;
  String Texte;
  Cardinal Options = MB_OK;
  // Captions of the buttons by identifier - 1; an empty entry keeps the standard caption.
  std::array<String, 11> NomsBoutons;
};

// Shows a box and returns the identifier of the button chosen.
using TProcedureMessageBox = std::function<Integer(const TMessageBoxDemande&)>;

namespace MessageBox {

// The buttons the options ask for, left to right.
std::vector<Integer> Boutons(Cardinal options);
// The default button of the options; the first button when the asked one does not exist.
Integer BoutonParDefaut(Cardinal options);

Integer Afficher(const TMessageBoxDemande& demande);
Integer Afficher(StringView titre, StringView texte, Cardinal options);

// Installs the procedure that shows boxes and returns the previous one; an empty procedure puts
// the headless default back.
TProcedureMessageBox DefinirProcedure(TProcedureMessageBox procedure);
// The headless default: the caption and text go to stderr, the answer is the default button.
Integer ReponseParDefaut(const TMessageBoxDemande& demande);

}  // namespace MessageBox
}  // namespace ql
