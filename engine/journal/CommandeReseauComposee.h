// A command that bundles several orders, executed here one after the other.
#pragma once

#include <vector>

#include "engine/journal/CommandeReseau.h"

namespace ql {

class TCommandeReseauComposee : public TCommandeReseau {
  QL_OBJET_SERIALISABLE(TCommandeReseauComposee, TCommandeReseau)

 public:
  explicit TCommandeReseauComposee(bool liberationAutomatique);
  TCommandeReseauComposee(bool synchrone, IInterlocuteur* interlocuteur);
  ~TCommandeReseauComposee() override;

  // The list then owns the command.
  void Ajouter(TOrdreReseau* commande);
  Integer Nombre() const { return static_cast<Integer>(FCommandes.size()); }
  TOrdreReseau* Commande(Integer index) const { return FCommandes.at(index).get(); }

  // Each sub-command in turn with the local behaviour; the sub-results that are not nil are
  // gathered under one error with an empty message. No sub-result: no result.
  void Executer(IPtr<IResultat>& resultat) override;
  // The order's request form, the number of sub-commands, then each as an object in the format.
  void EcrireRequete(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // Replaces the sub-commands. A count that the bytes left cannot hold, or an object that is not
  // an order, is the read error.
  void LireRequete(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // Nothing.
  void EcrireReponse(IFormatter* formateur, TClasseFormatSerialisation format) override {}
  void LireReponse(IFormatter* formateur, TClasseFormatSerialisation format) override {}

 private:
  std::vector<Possede<TOrdreReseau>> FCommandes;
};

}  // namespace ql
