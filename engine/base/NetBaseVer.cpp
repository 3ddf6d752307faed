#include "engine/base/NetBaseVer.h"

#include "engine/tables/BaseXiKel.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace {

// The product's tables object is defined above the engine (database/BaseXiVer): it is
// recognised by its class's name in the class chain.
TBaseXi* CommeBaseXiVer(TBaseXi* tables) {
  if (!tables) return nullptr;
  for (TClass classe = tables->ClassType(); classe; classe = classe->Parent)
    if (classe->Nom == "TBaseXiVer") return tables;
  throw EInvalidCast(STranstypageIncorrect);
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
  TBaseXi* ver = CommeBaseXiVer(tables);
  TNetBaseKel::SetBaseXi(tables);
  FBaseXiVer = ver;
}

}  // namespace ql
