#include "foundation/core/DebugMessage.h"

#include "platform/rtl/Debogueur.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql::DebugMessage {

// Other threads are not suspended while a box is up: no portable way exists to freeze them, and
// the program's work runs on the calling thread anyway.
Integer MessageBoxBoutons(const String& titre, const String& texte, Cardinal options,
                          const TypeNomsBoutons& nomsBoutons) {
  TMessageBoxDemande demande;
  demande.Titre = titre;
  demande.Texte = texte;
  demande.Options = options | MB_TASKMODAL;
  for (int i = 0; i < 11; ++i) demande.NomsBoutons[i] = nomsBoutons.Nom[i];
  return MessageBox::Afficher(demande);
}

Integer MessageBoxDebug(const String& titre, const String& texte, Cardinal options) {
  return MessageBoxBoutons(titre, texte, options, TypeNomsBoutons{});
}

Integer BoiteDebug(const String& titre, const String& texte, const String& confirmation) {
  TypeNomsBoutons noms;
  noms.Nom[IDYES - 1] = u"Arrêter (INT3)";
  noms.Nom[IDNO - 1] = u"Continuer";
  noms.Nom[IDCANCEL - 1] = u"Tjs ignorer";
  for (;;) {
    const Integer reponse =
        MessageBoxBoutons(titre, texte, MB_YESNOCANCEL | MB_ICONERROR | MB_DEFBUTTON2, noms);
    if (reponse == IDCANCEL) {
      const String question =
          confirmation + u"\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)";
      if (MessageBoxDebug(u"Confirmation", question, MB_YESNO | MB_ICONQUESTION) == IDYES)
        return 2;
    } else if (reponse == IDYES) {
      if (Debogueur::Present()) return 1;
      MessageBoxDebug(u"Opération impossible",
                      u"Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au "
                      u"processus actuel.\r\n\r\n" +
                          Systeme::FichierProgramme() + u" (" + IntToStr(Systeme::NumeroProcessus()) + u")",
                      MB_OK | MB_ICONERROR);
    } else {
      return 0;
    }
  }
}

}  // namespace ql::DebugMessage
