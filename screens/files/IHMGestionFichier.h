// What the base-file manager asks of the user interface: wait windows, error messages, the name
// of a new base, the replacement of an existing file and the save-as choices. The default object
// works over the class layer's dialogs and message boxes; callers that must not show anything
// give their own.
#pragma once

#include <exception>

#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

struct IProgression;
class TInfosFichierEnregistrerSous;

struct IIHMGestionFichier : virtual IInterface {
  QL_INTERFACE(IIHMGestionFichier, "{BE39EC87-7546-4125-9ED8-FD9A710AD38F}")
  // A wait window showing ATexte in the display mode AMode (the wait windows' option bits).
  virtual void CreerProgression(const String& ATexte, Byte AMode, IPtr<IProgression>& AProgression) = 0;
  // Shows what the exception says; true when it is handled (the caller then swallows it).
  virtual bool TraiterException(const std::exception& AException) = 0;
  // An error box; nothing for an empty text.
  virtual void AfficherErreur(const String& ATexte, const String& ATitre) = 0;
  // The full name of a new base; false when the user gave up.
  virtual bool DemanderNomNouvelleBase(String& ANom, const String& ARepertoireInitial,
                                       const String& AExtension) = 0;
  // Whether an existing file may be replaced.
  virtual bool ConfirmerRemplacement() = 0;
  // The save-as choices starting in that folder, owned by this object (made once, the folder
  // updated at each call).
  virtual TInfosFichierEnregistrerSous* GetInfosEnregistrerSous(const String& ARepertoireInitial) = 0;
};

// The default interaction of the graphic application.
class TIHMGestionFichierAppGraphique : public TObjetInterfacable, public virtual IIHMGestionFichier {
  QL_CLASS(TIHMGestionFichierAppGraphique, TObjetInterfacable)

 public:
  // Freed by its last release.
  TIHMGestionFichierAppGraphique();
  ~TIHMGestionFichierAppGraphique() override;

  void CreerProgression(const String& ATexte, Byte AMode, IPtr<IProgression>& AProgression) override;
  // The text of the result of an EExceptionNet, else the message; always true.
  bool TraiterException(const std::exception& AException) override;
  // With the current base number set to 0 for the time of the box.
  void AfficherErreur(const String& ATexte, const String& ATitre) override;
  // The save dialog "Enregistrer la nouvelle base sous", "Sans_Nom" proposed, the extension
  // appended when the name has none.
  bool DemanderNomNouvelleBase(String& ANom, const String& ARepertoireInitial,
                               const String& AExtension) override;
  // "Le fichier existe déjà, voulez-vous le remplacer ?", Yes/No.
  bool ConfirmerRemplacement() override;
  TInfosFichierEnregistrerSous* GetInfosEnregistrerSous(const String& ARepertoireInitial) override;

 private:
  Possede<TInfosFichierEnregistrerSous> FInfosEnregistrerSous;
};

}  // namespace ql
