// Serialisable objects whose whole content is one typed parameter per published property.
//
// A descendant declares QL_OBJET_SERIALISABLE(TSelf, TParent), a constructor taking the
// free-on-last-release flag, and QL_PROPRIETES_PUBLIEES (ProprietesPubliees.h) with one entry
// per value; its accessors read and write the parameters by position, e.g.
//   Cardinal GetIdentifiant() { return GetParametreCardinal(0); }
// The class's parameter instantiators are built once, on the first creation, and kept on its
// metadata under IInstanciateurParametres.
//
// The parameters are made in AfterConstruction, once the object knows its own class (C++ has no
// virtual constructor): a descendant's constructor cannot use them yet. When they cannot be
// made, the object is destroyed before the exception leaves, as a failing constructor of the
// original is.
#pragma once

#include <vector>

#include "foundation/serialization/CustomParametre.h"
#include "foundation/serialization/ProprietesPubliees.h"

namespace ql {

using ICustomParametres = std::vector<IPtr<ICustomParametre>>;

struct IInstanciateurParametres : virtual IInterface {
  QL_INTERFACE(IInstanciateurParametres, "{AD956616-1388-44EB-856F-2999D8559100}")
  // A new array: element i is the parameter that instantiator i makes under name i.
  virtual ICustomParametres InstancierParametres() = 0;
  virtual void AjouterParametre(const String& nom, IInstanciateurParametre* instanciateur) = 0;
};

// Frees itself on its last release.
class TInstanciateurParametres : public TObjetInterfacable,
                                 public virtual IInstanciateurParametres {
  QL_CLASS(TInstanciateurParametres, TObjetInterfacable)

 public:
  TInstanciateurParametres() : TObjetInterfacable(true) {}
  ~TInstanciateurParametres() override;

  ICustomParametres InstancierParametres() override;
  void AjouterParametre(const String& nom, IInstanciateurParametre* instanciateur) override;

  Integer Count() const { return static_cast<Integer>(FNoms.size()); }
  const String& Nom(Integer index) const { return FNoms.at(index); }

 private:
  std::vector<String> FNoms;
  std::vector<IPtr<IInstanciateurParametre>> FInstanciateurs;
};

class TSerializable : public TObjetSerialisable, public virtual ITracable {
  QL_OBJET_SERIALISABLE(TSerializable, TObjetSerialisable)

 public:
  explicit TSerializable(bool liberationAutomatique)
      : TObjetSerialisable(liberationAutomatique) {}
  ~TSerializable() override;

  // Builds the parameters of the object's class (see the header comment).
  void AfterConstruction() override;

  // The inherited form, then each parameter in position order in the same format; no count and
  // no names.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  // The class's metadata, given its parameter instantiators on first use.
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse(TClasseObjetSerialisable classe);
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;
  // Makes sure the metadata of the parameter classes exist.
  static void DeclarerTypesParametres();
  // One instantiator per published property of the class, in list order. Raises Exception
  // naming the type when a property's type has no parameter class.
  static void DeclarerParametres(TClasseObjetSerialisable classe,
                                 IInstanciateurParametres* instanciateur);

  // Tracing; empty when tracing is off. A null tracer stands for the default tracer.
  String TracerAttributs(TCustomTraceur* traceur) override;
  String TracerElements(bool complet, TCustomTraceur* traceur) override;
  String Tracer(bool complet, TCustomTraceur* traceur) override;
  String DescriptionTrace() override;
  bool GetTracable() override { return ObjetTrace()->GetTracable(); }
  void SetTracable(bool tracable) override { ObjetTrace()->SetTracable(tracable); }

  const ICustomParametres& GetParametres() const { return FParametres; }

 protected:
  // By position; EInvalidCast when the parameter there is of another class, EListError when
  // the position is out of range.
  Cardinal GetParametreCardinal(Integer index);
  void SetParametreCardinal(Integer index, Cardinal valeur);
  bool GetParametreBooleen(Integer index);
  void SetParametreBooleen(Integer index, bool valeur);
  String GetParametreString(Integer index);
  void SetParametreString(Integer index, const String& valeur);
  IPtr<IInterface> GetParametreInterface(Integer index);
  void SetParametreInterface(Integer index, const IPtr<IInterface>& valeur);

  TCustomTracable* ObjetTrace();

 private:
  template <typename P>
  P* Parametre(Integer index);

  Possede<TCustomTracable> FTrace;
  ICustomParametres FParametres;
};

}  // namespace ql
