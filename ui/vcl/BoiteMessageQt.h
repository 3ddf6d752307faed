// The message-box procedure of the user interface (platform/rtl/MessageBox.h) over Qt's message
// box: the program installs it at start, tests keep a scripted one.
#pragma once

#include "platform/rtl/MessageBox.h"

namespace ql::BoiteMessageQt {

// Shows the box modally and answers the identifier of the button chosen; closing the box
// answers Cancel when the box has it, else its default button.
Integer Afficher(const TMessageBoxDemande& demande);
// Installs Afficher as the message-box procedure and answers the previous one.
TProcedureMessageBox Installer();

}  // namespace ql::BoiteMessageQt
