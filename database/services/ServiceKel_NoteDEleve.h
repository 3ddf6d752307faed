// The grade service: the only writer of pupils' grades. Every grade change may end in the
// recomputation of its assignment's average and deviations.
#pragma once

#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceNoteDEleve : virtual IInterface {
  QL_INTERFACE(IServiceNoteDEleve, "{0C3B71C8-C25E-4056-B9BF-B903F4872B06}")
  // Transactional. The pupil and the assignment must exist (0 refused); AMAJDevoir recomputes
  // the assignment's average and deviations.
  virtual void Creer(Word ANote, Cardinal ANumeroEleve, Cardinal ANumeroDevoir, bool AMAJDevoir,
                     Cardinal& ANumeroCree) = 0;
  virtual void ModifierValeur(Cardinal ANumeroNoteDEleve, Word ANote, bool AMAJDevoir) = 0;
  virtual void Supprimer(Cardinal ANumeroNoteDEleve, bool AAvecMAJDevoir) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceNoteDEleve)

IPtr<IServiceNoteDEleve> GetServiceNoteDEleve(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
