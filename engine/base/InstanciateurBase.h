// The instantiator of bases: creates a base object with its tables object for a base number,
// takes part in the base object's life cycle, and publishes the program's main base.
#pragma once

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

inline constexpr StringView RS_AucuneBasePubliee = u"Aucune base n'est publiée";

class TBaseXi;
class TNetBase;
struct IInterlocuteur;

struct IInstanciateurBase : virtual IInterface {
  QL_INTERFACE(IInstanciateurBase, "{306B57BD-4EEB-472F-A0ED-86CC50A73444}")
  // Creates the tables object and the base object of that number.
  virtual void Instancier(Integer numeroBase, TBaseXi*& tables, TNetBase*& base) = 0;
  // Raises Exception "Aucune base n'est publiée" when none is.
  virtual TNetBase* GetNetBasePubliee() = 0;
  virtual void PublierNetBase(TNetBase* base) = 0;
};

// The steps of an instantiator that the base object runs.
struct IPersonnalisationNetBase : virtual IInterface {
  QL_INTERFACE(IPersonnalisationNetBase, "{82F3EB0C-95B9-4B0B-87DE-BA0EFA7CBA8D}")
  // The base object has opened its tables object.
  virtual void EtapeOuverture(TNetBase* base) = 0;
  // End of a reading from a stream, for a base that is not the source of an import.
  virtual void EtapeLectureFlux(TNetBase* base) = 0;
  // The base closes, or a new base is about to be created in it.
  virtual void EtapeFermeture(TNetBase* base) = 0;
  // Just before the closing step when the base closes.
  virtual void EtapeAvantFermeture(TNetBase* base) = 0;
  // The file manager that the base object keeps: detects the format and version of a file and
  // gives its formatter.
  virtual IPtr<IInterface> GetGestionnaireFichier() = 0;
  virtual bool Interroger() = 0;
};

namespace InstanciateurBase {
// Makes the serialisation context of a published base (the object names "NetBase" and
// "BaseXi"), which the registry receives; without one the registry gets nil.
using TFabriqueContexteSerialisation = IPtr<IInterface> (*)(TNetBase* base);
void DefinirFabriqueContexteSerialisation(TFabriqueContexteSerialisation fabrique);
}  // namespace InstanciateurBase

class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IInstanciateurBase,
                                 public virtual IPersonnalisationNetBase {
  QL_CLASS(TCustomInstanciateurBase, TObjetInterfacable)

 public:
  // Freed by its last release.
  explicit TCustomInstanciateurBase(bool avecServices);

  void Instancier(Integer numeroBase, TBaseXi*& tables, TNetBase*& base) override = 0;
  TNetBase* GetNetBasePubliee() override;
  // Nothing when that base is already the published one; publishing a base while another is
  // published raises Exception "Impossible de publier deux bases".
  void PublierNetBase(TNetBase* base) override;

  void EtapeOuverture(TNetBase* base) override {}
  // Publishes the program's main base (number 0); no other number is ever published.
  void EtapeLectureFlux(TNetBase* base) override;
  // Withdraws the publication of that base when it is the published one.
  void EtapeFermeture(TNetBase* base) override;
  void EtapeAvantFermeture(TNetBase* base) override {}
  IPtr<IInterface> GetGestionnaireFichier() override { return nullptr; }
  // The registry that receives the published base.
  virtual IPtr<IInterlocuteur> GetRegistre() = 0;
  bool Interroger() override { return true; }

  bool AvecServices() const { return FAvecServices; }

 private:
  bool FAvecServices;
  TNetBase* FNetBasePubliee = nullptr;
};

}  // namespace ql
