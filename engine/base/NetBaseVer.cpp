#include "engine/base/NetBaseVer.h"

#include "engine/tables/BaseXiVer.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace {

TBaseXiVer* CommeBaseXiVer(TBaseXi* tables) {
  if (!tables) return nullptr;
  auto* ver = dynamic_cast<TBaseXiVer*>(tables);
  if (!ver) throw EInvalidCast(STranstypageIncorrect);
  return ver;
}

}  // namespace

TNetBaseVer::TNetBaseVer(Integer numeroBase, TClasseSessionDeTravail classeSession,
                         TClasseNetFichier classeFichier,
                         TMulticastEventsManager* evenementsProgramme,
                         IPersonnalisationNetBase* instanciateur, Cardinal options, TBaseXi* tables)
    : TNetBaseKel(numeroBase, classeSession, classeFichier, evenementsProgramme, instanciateur,
                  options, tables),
      // The base object's constructor stored the tables before this class existed.
      FBaseXiVer(CommeBaseXiVer(tables)) {}

TNetBase* TNetBaseVer::CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                                     TClasseNetFichier classeFichier,
                                     TMulticastEventsManager* evenementsProgramme,
                                     IPersonnalisationNetBase* instanciateur, TClasseFormatter,
                                     Cardinal options, TBaseXi* tables) {
  return Construire<TNetBaseVer>(numeroBase, classeSession, classeFichier, evenementsProgramme,
                                 instanciateur, options, tables);
}

void TNetBaseVer::SetBaseXi(TBaseXi* tables) {
  TBaseXiVer* ver = CommeBaseXiVer(tables);
  TNetBaseKel::SetBaseXi(tables);
  FBaseXiVer = ver;
}

}  // namespace ql
