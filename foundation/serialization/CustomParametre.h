// The base of typed parameters: a named, serialisable holder of one value of a given type, and
// the links between a parameter class and the metadata of its value type.
//
// Class-side operations. A concrete parameter class declares QL_PARAMETRE(TSelf, TParent) in
// place of QL_OBJET_SERIALISABLE, a constructor taking the free-on-last-release flag (its
// virtual constructor, giving an empty name) and a static GetMetaInfoTypeDonnee() answering
// the metadata of its value type. The macro gives the class MetaInfoClasse(): its class
// metadata, linked on first use to the metadata of its value type and back.
#pragma once

#include "foundation/core/Trace.h"
#include "foundation/serialization/FSElements.h"
#include "foundation/serialization/ObjetSerialisable.h"

namespace ql {

struct ICustomParametre : virtual IInterface {
  QL_INTERFACE(ICustomParametre, "{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}")
  virtual String GetNom() = 0;
};

class TCustomParametre : public TObjetSerialisable,
                         public virtual ICustomParametre,
                         public virtual IFSElements,
                         public virtual ITracable {
  QL_OBJET_SERIALISABLE(TCustomParametre, TObjetSerialisable)

 public:
  TCustomParametre(const String& nom, bool liberationAutomatique);
  explicit TCustomParametre(bool liberationAutomatique)
      : TCustomParametre(String(), liberationAutomatique) {}
  ~TCustomParametre() override;

  String GetNom() override { return FNom; }
  void SetNom(const String& nom) { FNom = nom; }
  bool GetPossedeValeur() const { return FPossedeValeur; }
  void SetPossedeValeur(bool possede) { FPossedeValeur = possede; }
  // Its meaning belongs to the parameter sets that set it.
  Integer GetAttribut() const { return FAttribut; }
  void SetAttribut(Integer attribut) { FAttribut = attribut; }

  // Complete form: the marker, the name, the owns-value flag, the attribute, then the value.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // Elements form: the value alone.
  void SerialiserElements(IFormatter* formateur, TClasseFormatSerialisation format) override {
    SerialiserContenu(formateur, format);
  }
  void DeserialiserElements(IFormatter* formateur, TClasseFormatSerialisation format) override {
    DeserialiserContenu(formateur, format);
  }
  virtual void SerialiserContenu(IFormatter* formateur, TClasseFormatSerialisation format) = 0;
  virtual void DeserialiserContenu(IFormatter* formateur, TClasseFormatSerialisation format) = 0;

  // Copies the name and the owns-value flag, not the attribute; descendants copy the value.
  virtual void Assigner(TCustomParametre* source);

  virtual String TracerValeur(TCustomTraceur* traceur);
  virtual String TracerDetails(bool options, TCustomTraceur* traceur);
  // A paragraph "classe" named after the class holding the value and the details; empty when
  // tracing is off. A null tracer stands for the default tracer.
  String Tracer(bool options, TCustomTraceur* traceur) override;
  virtual String TracerTexte();

  // ITracable: the switch is the trace object's, the texts are the parameter's.
  bool GetTracable() override { return ObjetTrace()->GetTracable(); }
  void SetTracable(bool tracable) override { ObjetTrace()->SetTracable(tracable); }
  String TracerAttributs(TCustomTraceur* traceur) override { return TracerValeur(traceur); }
  String TracerElements(bool complet, TCustomTraceur* traceur) override {
    return TracerDetails(complet, traceur);
  }
  String DescriptionTrace() override { return TracerTexte(); }

  // Two TInstanciateurParametre of the class, under IInstanciateur and IInstanciateurParametre.
  static void DeclarerMetaInfoClasse(TClasseObjetSerialisable classe, IMetaInfoClasse* metaInfo);
  // The class metadata, linked on first use to the value type's metadata
  // (IAvecMetaInfoTypeDonnee); the value type names back the first parameter class linked to
  // it (IAvecClasseParametre).
  static IPtr<IMetaInfoClasse> LierMetaInfoClasse(TClasseObjetSerialisable classe,
                                                  IPtr<IMetaInfo> (*metaInfoTypeDonnee)());

 protected:
  TCustomTracable* ObjetTrace();

  String FNom;
  // Passed to the emptying of the value, so that an owned object goes with the parameter.
  bool FPossedeValeur = false;
  Integer FAttribut = 0;

 private:
  Possede<TCustomTracable> FTrace;
  friend class TInstanciateurParametre;
};

#define QL_PARAMETRE(Self, Parent_)                                                         \
  QL_OBJET_SERIALISABLE(Self, Parent_)                                                      \
                                                                                            \
 public:                                                                                    \
  static ::ql::IPtr<::ql::IMetaInfoClasse> MetaInfoClasse() {                               \
    return ::ql::TCustomParametre::LierMetaInfoClasse(Self::ClasseSerialisable(),           \
                                                      &Self::GetMetaInfoTypeDonnee);        \
  }                                                                                         \
  ::ql::IPtr<::ql::IMetaInfoClasse> GetMetaInfoClasse() override { return MetaInfoClasse(); } \
                                                                                            \
 private:

struct IInstanciateurParametre : virtual IInterface {
  QL_INTERFACE(IInstanciateurParametre, "{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}")
  // A new self-freeing parameter of the class with the name; nil for an abstract class.
  virtual void Instancier(const String& nom, IPtr<ICustomParametre>& parametre) = 0;
};

class TInstanciateurParametre : public TCustomInstanciateur,
                                public virtual IInstanciateurParametre {
  QL_CLASS(TInstanciateurParametre, TCustomInstanciateur)

 public:
  explicit TInstanciateurParametre(TClasseObjetSerialisable classe);

  // A parameter with an empty name, freeing itself on its last release.
  TObject* Instancier() override;
  void Instancier(const String& nom, IPtr<ICustomParametre>& parametre) override;

 private:
  TClasseObjetSerialisable FClasseSerialisable;
};

struct IAvecMetaInfoTypeDonnee : virtual IInterface {
  QL_INTERFACE(IAvecMetaInfoTypeDonnee, "{562E19EB-E9DE-4043-8C4C-C79148289B61}")
  virtual IPtr<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(IMetaInfo* metaInfo) = 0;
};

// Extension of a parameter class's metadata: the metadata of its value type.
class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee {
  QL_CLASS(TAvecMetaInfoTypeDonnee, TObjetInterfacable)

 public:
  // Frees itself on its last release; `proprietaire` is the class metadata it extends.
  TAvecMetaInfoTypeDonnee(IMetaInfo* metaInfo, IMetaInfoClasse* proprietaire);
  ~TAvecMetaInfoTypeDonnee() override;

  IPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfo; }
  void SetMetaInfoTypeDonnee(IMetaInfo* metaInfo) override { FMetaInfo = metaInfo; }

 private:
  IPtr<IMetaInfo> FMetaInfo;
  // Not counted: it owns this object.
  IMetaInfoClasse* FProprietaire;
};

struct IAvecClasseParametre : virtual IInterface {
  QL_INTERFACE(IAvecClasseParametre, "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}")
  // Not counted: the parameter class's metadata clears the link when it goes.
  virtual IMetaInfoClasse* GetMetaInfoClasseParametre() = 0;
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* metaInfo) = 0;
};

// Extension of a value type's metadata: the metadata of its parameter class.
class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre {
  QL_CLASS(TAvecClasseParametre, TObjetInterfacable)

 public:
  // Frees itself on its last release.
  explicit TAvecClasseParametre(IMetaInfoClasse* metaInfo);
  ~TAvecClasseParametre() override { FMetaInfo = nullptr; }

  IMetaInfoClasse* GetMetaInfoClasseParametre() override { return FMetaInfo; }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* metaInfo) override { FMetaInfo = metaInfo; }

 private:
  IMetaInfoClasse* FMetaInfo;
};

}  // namespace ql
