#include "engine/versions/VerNetBaseAuxiliaire.h"

namespace ql {

void TVerNetBaseAuxiliaire::GetModesOuvertureParDefaut(TModeOuvertureFichierDynArray& modes) {
  modes = {TypeModeOuvertureFichier::GOF_LectureSeule};
}

TNetBase* TVerNetBaseAuxiliaire::CreerInstance(
    Integer numeroBase, TClasseSessionDeTravail classeSession, TClasseNetFichier classeFichier,
    TMulticastEventsManager* evenementsProgramme, IPersonnalisationNetBase* instanciateur,
    TClasseFormatter, Cardinal options, TBaseXi* tables) {
  return Construire<TVerNetBaseAuxiliaire>(numeroBase, classeSession, classeFichier,
                                           evenementsProgramme, instanciateur, options, tables);
}

}  // namespace ql
