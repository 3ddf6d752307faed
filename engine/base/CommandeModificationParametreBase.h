// The modification order of a parameter set: the set's block name, the number of the parameter
// inside the set and its new value as named typed values. Its target is the base's "PARAMBASE"
// data unit, which hands it to the set's own replay.
#pragma once

#include "engine/journal/CommandeModification.h"
#include "foundation/values/DictionnaireParametres.h"
#include "foundation/values/ParametresBase.h"

namespace ql {

class TCommandeModificationParametreBase : public TCommandeModification {
  QL_COMMANDE_MODIFICATION(TCommandeModificationParametreBase, TCommandeModification)

 public:
  // The virtual constructor, for orders read from a file or a request.
  explicit TCommandeModificationParametreBase(bool liberationAutomatique);
  // An order on the "PARAMBASE" unit (not owned); each value is kept under its own name.
  TCommandeModificationParametreBase(TCustomNetDonnee* donnee, String nomParametres,
                                     Integer identifiant, const TableauParametres& valeurs);

  const String& GetNomParametres() const { return FNomParametres; }
  Integer GetIdentifiant() const { return FIdentifiant; }
  const TDictionnaireParametres& GetValeurs() const { return FValeurs; }

  // Each form of the inherited order, then the block name, the identifier, the number of
  // values and, for each, its name then the value object in the elements form.
  void EcrireRequete(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void LireRequete(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void EcrireDansFichier(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void LireDepuisFichier(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void LireDepuisFichierPlusFormat(IFormatter* formateur,
                                   TClasseFormatSerialisation format) override;
  void LireDepuisFichierAvantArticleNetXiSerialise(IFormatter* formateur,
                                                   TClasseFormatSerialisation format) override;

 private:
  void EcrireContenuParametre(IFormatter* formateur);
  void LireContenuParametre(IFormatter* formateur);

  String FNomParametres;
  Integer FIdentifiant = 0;
  TDictionnaireParametres FValeurs;
};

namespace CommandeModificationParametreBase {
// Start-up: the order class's metadata (and its alias "MP") exist before a journal is read.
void Initialiser();
}  // namespace CommandeModificationParametreBase

}  // namespace ql
