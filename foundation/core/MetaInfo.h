// Metadata of the types that the serialisation layer writes or re-creates.
//
// A metadata object is extensible: the facets of its type (instantiator, comparer, serialiser,
// text form) are attached to it with Etendre under the GUID of the facet's interface and found
// again with QueryInterface. The registry that creates and finds them is TListeMetaInfo
// (ListeMetaInfo.h).
#pragma once

#include "foundation/core/ObjetInterfacableExtensible.h"
#include "platform/rtl/Object.h"

namespace ql {

// Etendre is the first operation, as in IInterfaceExtensible. It is declared again here rather
// than inherited: TObjetInterfacableExtensible holds the one IInterfaceExtensible sub-object of
// a metadata object, and a second one would make that interface ambiguous to look up.
struct IMetaInfo : virtual IInterface {
  QL_INTERFACE(IMetaInfo, "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}")
  virtual bool Etendre(const TGUID& iid, IAvecConteneur* extension) = 0;
  virtual String GetNom() = 0;
};

struct IMetaInfoClasse : virtual IMetaInfo {
  QL_INTERFACE(IMetaInfoClasse, "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}")
  virtual TClass GetClasse() = 0;
  // Nil for the root class.
  virtual IPtr<IMetaInfoClasse> GetParent() = 0;
};

struct IAvecMetaInfoClasse : virtual IInterface {
  QL_INTERFACE(IAvecMetaInfoClasse, "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}")
  // The metadata of the implementing object's class.
  virtual IPtr<IMetaInfoClasse> GetMetaInfoClasse() = 0;
};

struct ICacheGuid : virtual IInterface {
  QL_INTERFACE(ICacheGuid, "{47298CCE-EEB3-4DE8-9E02-82E05759F2D2}")
  virtual TGUID GetGuid() = 0;
  virtual void SetGuid(const TGUID& guid) = 0;
  virtual bool GetGuidConnu() = 0;
  virtual void SetGuidConnu(bool connu) = 0;
};

struct IInstanciateur : virtual IInterface {
  QL_INTERFACE(IInstanciateur, "{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}")
  // A new object of the class; nil when none could be made.
  virtual TObject* Instancier() = 0;
  // The same object as IInterface.
  virtual IPtr<IInterface> InstancierInterface() = 0;
};

class TMetaInfo : public TObjetInterfacableExtensible,
                  public virtual ICacheGuid,
                  public virtual IAvecMetaInfoClasse,
                  public virtual IMetaInfo {
  QL_CLASS(TMetaInfo, TObjetInterfacableExtensible)

 public:
  // Frees itself on its last release.
  TMetaInfo(const TGUID& guid, bool guidConnu, String nom);

  bool Etendre(const TGUID& iid, IAvecConteneur* extension) override;
  String GetNom() override { return FNom; }

  TGUID GetGuid() override { return FGuid; }
  void SetGuid(const TGUID& guid) override { FGuid = guid; }
  bool GetGuidConnu() override { return FGuidConnu; }
  void SetGuidConnu(bool connu) override { FGuidConnu = connu; }

  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

 protected:
  TGUID FGuid;
  bool FGuidConnu;
  String FNom;
};

class TMetaInfoClasse : public TMetaInfo, public virtual IMetaInfoClasse {
  QL_CLASS(TMetaInfoClasse, TMetaInfo)

 public:
  // An all-zero GUID, not known: class metadata receive one only on demand.
  TMetaInfoClasse(String nom, TClass classe, IMetaInfoClasse* parent);

  TClass GetClasse() override { return FClasse; }
  IPtr<IMetaInfoClasse> GetParent() override { return FParent; }

 private:
  TClass FClasse;
  IPtr<IMetaInfoClasse> FParent;
};

}  // namespace ql
