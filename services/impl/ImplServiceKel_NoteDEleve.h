// The grade service: the pupil's mark in an assignment, then (when asked) the assignment's
// recomputation, in one transaction.
#pragma once

#include "database/services/ServiceKel_NoteDEleve.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiNoteDEleve;

class TServiceNoteDEleve : public TServiceKelvra, public IServiceNoteDEleve {
  QL_CLASS(TServiceNoteDEleve, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void Creer(Word ANote, Cardinal ANumeroEleve, Cardinal ANumeroDevoir, bool AMAJDevoir,
             Cardinal& ANumeroCree) override;
  void ModifierValeur(Cardinal ANumeroNoteDEleve, Word ANote, bool AMAJDevoir) override;
  void Supprimer(Cardinal ANumeroNoteDEleve, bool AAvecMAJDevoir) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiNoteDEleve* Notes() const;
  void RecalculerDevoir(Cardinal ANumeroDevoir);
};

}  // namespace ql
