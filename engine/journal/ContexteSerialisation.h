// The serialization context: a keyed bag of objects and interfaces handed to the formatters while
// a base is read or written.
#pragma once

#include <map>

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

struct IFormatter;
class TXiClientServeur_;

struct IContexteSerialisation : virtual IInterface {
  QL_INTERFACE(IContexteSerialisation, "{0B9E4D73-58C1-4A26-B3F8-6D2E91A07C54}")
  // A missing key raises EListError "Elément introuvable".
  virtual TObject* GetObjet(const String& cle) = 0;
  // Nil removes the key; anything else adds it or replaces the previous value.
  virtual void SetObjet(const String& cle, TObject* objet) = 0;
  virtual IPtr<IInterface> GetInterface(const String& cle) = 0;
  virtual void SetInterface(const String& cle, IInterface* valeur) = 0;
};

// Keys compare case-sensitively. Objects are not owned; interfaces are counted.
class TContexteSerialisation : public TObjetInterfacable, public virtual IContexteSerialisation {
  QL_CLASS(TContexteSerialisation, TObjetInterfacable)

 public:
  // Frees itself on its last release.
  TContexteSerialisation() : TObjetInterfacable(true) {}
  ~TContexteSerialisation() override;

  TObject* GetObjet(const String& cle) override;
  void SetObjet(const String& cle, TObject* objet) override;
  IPtr<IInterface> GetInterface(const String& cle) override;
  void SetInterface(const String& cle, IInterface* valeur) override;

 private:
  std::map<String, TObject*> FObjets;
  std::map<String, IPtr<IInterface>> FInterfaces;
};

namespace ContexteSerialisation {
// The table with this class name among the tables of the base being read (the object "BaseXi"
// of the formatter's context); nil for an empty name; EListError "Elément introuvable" without
// such a base or table.
TXiClientServeur_* TableDeNom(IFormatter* formateur, const String& nom);
}  // namespace ContexteSerialisation

}  // namespace ql
