// The product's base object: the family's base whose tables are the product's tables object.
// The product's rules for opening, saving and showing its files come with the product base
// object built on it.
#pragma once

#include "engine/base/NetBaseKel.h"

namespace ql {

class TNetBaseVer : public TNetBaseKel {
  QL_CLASS(TNetBaseVer, TNetBaseKel)

 public:
  // Tables given here must be a TBaseXiVer (EInvalidCast otherwise).
  TNetBaseVer(Integer numeroBase, TClasseSessionDeTravail classeSession = nullptr,
              TClasseNetFichier classeFichier = nullptr,
              TMulticastEventsManager* evenementsProgramme = nullptr,
              IPersonnalisationNetBase* instanciateur = nullptr, Cardinal options = 0,
              TBaseXi* tables = nullptr);

  // The inherited step, then the tables are kept when they are a TBaseXiVer (EInvalidCast for
  // another class). That class lives above the engine: GetBaseXiKel() is the same object.
  void SetBaseXi(TBaseXi* tables) override;
  TBaseXi* GetBaseXiVer() const { return FBaseXiVer; }

 protected:
  TNetBase* CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                          TClasseNetFichier classeFichier,
                          TMulticastEventsManager* evenementsProgramme,
                          IPersonnalisationNetBase* instanciateur, TClasseFormatter classeFormatter,
                          Cardinal options, TBaseXi* tables) override;

 private:
  TBaseXi* FBaseXiVer = nullptr;  // not owned
};

}  // namespace ql
