// Error results: an error with a message, and the cancellation.
#pragma once

#include "foundation/core/I_Erreur.h"
#include "foundation/values/Resultat.h"

namespace ql {

class TErreur_ : public TResultat, public virtual IErreur {
  QL_OBJET_SERIALISABLE(TErreur_, TResultat)

 public:
  using TResultat::TResultat;

  bool EstErreur() override { return true; }
  // A new TErreur with the message is stored in the variable when it holds nil.
  void AjouterAuResultat(IPtr<IResultat>& resultat, const String& message) override;
};

class TErreur : public TErreur_ {
  QL_OBJET_SERIALISABLE(TErreur, TErreur_)

 public:
  TErreur() = default;
  explicit TErreur(bool liberationAutomatique) : TErreur_(liberationAutomatique) {}
  explicit TErreur(String message) : FMessage(std::move(message)) {}
  // Keeps a literal from choosing the Boolean constructor.
  explicit TErreur(const Char* message) : TErreur(String(message)) {}

  String GetMessage() override { return FMessage; }

  // The result's form, then the message.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

 protected:
  String FMessage;
};

class TErreurAnnulation : public TErreur {
  QL_OBJET_SERIALISABLE(TErreurAnnulation, TErreur)

 public:
  using TErreur::TErreur;
  bool EstAnnulation() override { return true; }
};

namespace Erreur {
// Start-up: declares the metadata of TErreur, then of TErreurAnnulation.
void Initialiser();
}  // namespace Erreur

}  // namespace ql
