// The read-only product base opened beside the current base (to import from it or compare with
// it): its files open for reading only and it never joins the recent bases.
#pragma once

#include "engine/versions/NetBaseClientServeurVER.h"

namespace ql {

class TVerNetBaseAuxiliaire : public TNetBaseClientServeurVER {
  QL_CLASS(TVerNetBaseAuxiliaire, TNetBaseClientServeurVER)

 public:
  using TNetBaseClientServeurVER::TNetBaseClientServeurVER;

  // Only GOF_LectureSeule.
  void GetModesOuvertureParDefaut(TModeOuvertureFichierDynArray& modes) override;
  // Nothing: the recent bases are the user's own.
  void ApresEnregistrement() override {}

 protected:
  TNetBase* CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                          TClasseNetFichier classeFichier,
                          TMulticastEventsManager* evenementsProgramme,
                          IPersonnalisationNetBase* instanciateur, TClasseFormatter classeFormatter,
                          Cardinal options, TBaseXi* tables) override;
};

}  // namespace ql
