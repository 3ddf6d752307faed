// Service-parameter serialisation: the description of each parameter of an invocable method, the
// serialiser of each kind of parameter type, the containers that hold a value between the
// caller's memory and a message, and the registry of parameters by full name.
//
// Services are called locally by ordinary virtual calls; these descriptions and the messages
// they build serve the traces, the proxy dumps and the forwarded calls. A call's parameter area
// ("frame") is plain memory laid out by the invocation layer: a parameter lies at its position,
// or, with mode bit 4, the address of its value lies there.
//
// Values in memory are C++ objects of the kind's type: Raw values are their bytes, strings are
// String, objects TObject*, interfaces IPtr<I> of the parameter's interface (declared with
// SerialisationParametres::DeclarerInterface<I>, IInterface being built in), records their
// fields at their positions, dynamic arrays std::vector<T> (described by its type information),
// open arrays TypeTableauOuvert and fixed-size arrays their elements in a row. Every value
// storage is constructed and destroyed through its serialiser (InitialiserValeur,
// FinaliserValeur), never left as zero bytes.
//
// Descriptions and lists are owned objects; serialisers free themselves on their last release;
// containers are owned by their manager.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/serialization/FSTraceInfoInvocation.h"
#include "foundation/serialization/ObjetSerialisable.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

using WideString = String;

class TInfoParametreServiceInvocable;
class TInfosParametresParNomComplet;
class TGestionnaireConteneurs;
class TConteneurParametre;

// Mode bits of a parameter.
inline constexpr Byte ModeParametreEntree = 1;
inline constexpr Byte ModeParametreSortie = 2;
inline constexpr Byte ModeParametreParAdresse = 4;

struct ISerialisateurParametre : virtual IInterface {
  QL_INTERFACE(ISerialisateurParametre, "{BAC53061-D6D5-4963-857D-48129418906F}")
  // The description of a field or element by its path; null here.
  virtual TInfoParametreServiceInvocable* GetSousParametre(const String& nom) = 0;
  virtual void EnregistrerParametres(TInfosParametresParNomComplet* infos) = 0;
  virtual void ResoudreReferences(TInfosParametresParNomComplet* infos) = 0;
  virtual TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                              const String& nom) = 0;
  virtual void LibererConteneur(TConteneurParametre* conteneur, bool liberer) = 0;
  virtual void PreparerEnvoi(Byte* adresseAppel, Integer tailleAppel,
                             TConteneurParametre* conteneur) = 0;
  virtual void TraiterReception(Byte* adresseAppel, Integer tailleAppel,
                                TConteneurParametre* conteneur) = 0;
  virtual void Copier(const void* source, void* destination, bool liberer) = 0;
  virtual void Vider(void* adresse, bool liberer) = 0;
  virtual void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                                bool contenuSeul) = 0;
  virtual void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                                  bool contenuSeul) = 0;
  // Bytes the value occupies in a frame or a record.
  virtual Integer GetTaille() = 0;
  // Construct and destroy a value in raw storage of GetTaille bytes.
  virtual void InitialiserValeur(void* adresse) = 0;
  virtual void FinaliserValeur(void* adresse) = 0;
  // The fewest bytes a value takes in a message, so that counts read can be checked.
  virtual Integer TailleMinimaleMessage(bool contenuSeul) = 0;
};

// Storage for `nombre` values of one serialiser, constructed and destroyed through it.
class TTamponValeurs {
 public:
  TTamponValeurs() = default;
  TTamponValeurs(ISerialisateurParametre* serialisateur, Integer nombre);
  TTamponValeurs(TTamponValeurs&& autre) noexcept;
  TTamponValeurs& operator=(TTamponValeurs&& autre) noexcept;
  ~TTamponValeurs();

  Byte* Adresse() const { return reinterpret_cast<Byte*>(FOctets.get()); }

 private:
  void Liberer() noexcept;

  IPtr<ISerialisateurParametre> FSerialisateur;
  Integer FNombre = 0;
  Integer FTaille = 0;
  std::unique_ptr<std::max_align_t[]> FOctets;
};

class TSerialisateurParametre : public TObjetSerialisable,
                                public virtual ISerialisateurParametre,
                                public virtual IFSTraceInfoInvocation {
  QL_OBJET_SERIALISABLE(TSerialisateurParametre, TObjetSerialisable)

 public:
  // A serialiser always frees itself on its last release: the flag is ignored.
  explicit TSerialisateurParametre(bool liberationAutomatique = true);

  TInfoParametreServiceInvocable* GetSousParametre(const String& nom) override { return nullptr; }
  // The serialiser whose class and layout say how this one's values lie in memory (what
  // SerialisationParametres::MemeGenreValeur compares): itself, unless a descendant moves values
  // laid out otherwise than its base class says (a table's records, a 32-bit number).
  virtual ISerialisateurParametre* Disposition() { return this; }
  void EnregistrerParametres(TInfosParametresParNomComplet* infos) override {}
  void ResoudreReferences(TInfosParametresParNomComplet* infos) override {}
  // Vider on the container's value.
  void LibererConteneur(TConteneurParametre* conteneur, bool liberer) override;
  void PreparerEnvoi(Byte* adresseAppel, Integer tailleAppel,
                     TConteneurParametre* conteneur) override {}
  void TraiterReception(Byte* adresseAppel, Integer tailleAppel,
                        TConteneurParametre* conteneur) override {}

  // A block "Classe" holding the class name; descendants add theirs.
  virtual void Tracer(IFormatter* formateur, TClasseFormatSerialisation format);
  void TracerInfoInvocation(IFormatter* formateur, TClasseFormatSerialisation format) final {
    Tracer(formateur, format);
  }

 protected:
  static void TracerBlocEntier(IFormatter* formateur, const String& nom, Integer valeur);
};

// A fixed number of bytes, moved as they lie in memory.
class TSerialisateurParametreRaw : public TSerialisateurParametre {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreRaw(Integer taille);
  explicit TSerialisateurParametreRaw(bool liberationAutomatique) : TSerialisateurParametreRaw(0) {}

  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                      const String& nom) override;
  void Copier(const void* source, void* destination, bool liberer) override;
  void Vider(void* adresse, bool liberer) override;
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                        bool contenuSeul) override;
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                          bool contenuSeul) override;
  Integer GetTaille() override { return FTaille; }
  void InitialiserValeur(void* adresse) override;
  void FinaliserValeur(void* adresse) override {}
  Integer TailleMinimaleMessage(bool contenuSeul) override { return FTaille; }
  void Tracer(IFormatter* formateur, TClasseFormatSerialisation format) override;

 private:
  Integer FTaille;
};

// How a parameter's interface variable (IPtr<I>) is reached without knowing I.
struct TAccesInterface {
  void (*Initialiser)(void* variable) = nullptr;
  void (*Finaliser)(void* variable) = nullptr;
  IPtr<IInterface> (*Lire)(const void* variable) = nullptr;
  // Stores the value as I (nil when it does not offer I).
  void (*Ecrire)(void* variable, IInterface* valeur) = nullptr;
};

class TSerialisateurParametreInterface : public TSerialisateurParametre {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreInterface(const TGUID& guid);
  explicit TSerialisateurParametreInterface(bool liberationAutomatique)
      : TSerialisateurParametreInterface(TGUID{}) {}

  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                      const String& nom) override;
  void Copier(const void* source, void* destination, bool liberer) override;
  void Vider(void* adresse, bool liberer) override;
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                        bool contenuSeul) override;
  // Complete form: nil empties the value, an object offering the GUID replaces it, any other
  // object leaves it as it was.
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                          bool contenuSeul) override;
  Integer GetTaille() override { return Integer(sizeof(void*)); }
  void InitialiserValeur(void* adresse) override;
  void FinaliserValeur(void* adresse) override;
  Integer TailleMinimaleMessage(bool contenuSeul) override { return contenuSeul ? 0 : 4; }
  void Tracer(IFormatter* formateur, TClasseFormatSerialisation format) override;

  const TGUID& GetGuid() const { return FGuid; }

 private:
  // Raises when no interface variable of the GUID was declared.
  const TAccesInterface& Acces() const;

  TGUID FGuid;
};

class TSerialisateurParametreObject : public TSerialisateurParametre {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre)

 public:
  using TSerialisateurParametre::TSerialisateurParametre;

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                      const String& nom) override;
  void Copier(const void* source, void* destination, bool liberer) override;
  void Vider(void* adresse, bool liberer) override;
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                        bool contenuSeul) override;
  // Complete form: the value becomes the object read; the one held before is not freed.
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                          bool contenuSeul) override;
  Integer GetTaille() override { return Integer(sizeof(TObject*)); }
  void InitialiserValeur(void* adresse) override;
  void FinaliserValeur(void* adresse) override {}
  Integer TailleMinimaleMessage(bool contenuSeul) override { return contenuSeul ? 0 : 4; }
};

class TListeInfoParametresServiceInvocable;

class TSerialisateurParametreRecord : public TSerialisateurParametre {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre)

 public:
  // Creates its (empty) field list.
  explicit TSerialisateurParametreRecord(bool liberationAutomatique = true);
  ~TSerialisateurParametreRecord() override;

  // The record size, then the field list.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  TInfoParametreServiceInvocable* GetSousParametre(const String& nom) override;
  void EnregistrerParametres(TInfosParametresParNomComplet* infos) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                      const String& nom) override;
  void LibererConteneur(TConteneurParametre* conteneur, bool liberer) override;
  void PreparerEnvoi(Byte* adresseAppel, Integer tailleAppel,
                     TConteneurParametre* conteneur) override;
  void TraiterReception(Byte* adresseAppel, Integer tailleAppel,
                        TConteneurParametre* conteneur) override;
  void Copier(const void* source, void* destination, bool liberer) override;
  void Vider(void* adresse, bool liberer) override;
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                        bool contenuSeul) override;
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                          bool contenuSeul) override;
  Integer GetTaille() override { return FTailleRecord; }
  void InitialiserValeur(void* adresse) override;
  void FinaliserValeur(void* adresse) override;
  Integer TailleMinimaleMessage(bool contenuSeul) override;
  void Tracer(IFormatter* formateur, TClasseFormatSerialisation format) override;

  void SetTailleRecord(Integer taille) { FTailleRecord = taille; }
  TListeInfoParametresServiceInvocable* GetChamps() const { return FChamps.get(); }

 private:
  Integer FTailleRecord = 0;
  Possede<TListeInfoParametresServiceInvocable> FChamps;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre)

 public:
  using TSerialisateurParametre::TSerialisateurParametre;

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                      const String& nom) override;
  void Copier(const void* source, void* destination, bool liberer) override;
  void Vider(void* adresse, bool liberer) override;
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                        bool contenuSeul) override;
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                          bool contenuSeul) override;
  Integer GetTaille() override { return Integer(sizeof(String)); }
  void InitialiserValeur(void* adresse) override;
  void FinaliserValeur(void* adresse) override;
  Integer TailleMinimaleMessage(bool contenuSeul) override { return 4; }
};

// Wide strings are the string type here: the conversions are identities.
class TSerialisateurParametreWideString : public TSerialisateurParametreString {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreWideString, TSerialisateurParametreString)

 public:
  using TSerialisateurParametreString::TSerialisateurParametreString;

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                      const String& nom) override;
};

// The arrays: an element description named "Elements", owned and freed with the serialiser.
class TSerialisateurParametreTableau : public TSerialisateurParametre {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreTableau, TSerialisateurParametre)

 public:
  explicit TSerialisateurParametreTableau(bool liberationAutomatique = true);
  ~TSerialisateurParametreTableau() override;

  // The element's description, in place.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The element description for a name without "."; otherwise the element's sub-parameter for
  // what follows the first ".".
  TInfoParametreServiceInvocable* GetSousParametre(const String& nom) override;
  void EnregistrerParametres(TInfosParametresParNomComplet* infos) override;
  void LibererConteneur(TConteneurParametre* conteneur, bool liberer) override;
  void PreparerEnvoi(Byte* adresseAppel, Integer tailleAppel,
                     TConteneurParametre* conteneur) override;
  void TraiterReception(Byte* adresseAppel, Integer tailleAppel,
                        TConteneurParametre* conteneur) override;
  void Tracer(IFormatter* formateur, TClasseFormatSerialisation format) override;

  virtual TConteneurParametre* GetConteneurElement(TConteneurParametre* conteneur) = 0;
  TInfoParametreServiceInvocable* GetElement() const { return FElement.get(); }

 protected:
  Possede<TInfoParametreServiceInvocable> FElement;
};

class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)

 public:
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                      const String& nom) override;
  TConteneurParametre* GetConteneurElement(TConteneurParametre* conteneur) override;
  // Array variables are values: a copy is the source's elements, nothing is freed.
  void Copier(const void* source, void* destination, bool liberer) override;
  // Empties the elements when asked to free them, then the array.
  void Vider(void* adresse, bool liberer) override;
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                        bool contenuSeul) override;
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                          bool contenuSeul) override;
  Integer GetTaille() override;
  void InitialiserValeur(void* adresse) override;
  void FinaliserValeur(void* adresse) override;
  Integer TailleMinimaleMessage(bool contenuSeul) override { return 4; }

  // The type information of the array variable (std::vector<T>), which moving values needs; a
  // serialiser read from a description has none and only describes.
  void SetTypeTableau(PTypeInfo type) { FTypeTableau = type; }
  PTypeInfo GetTypeTableau() const { return FTypeTableau; }

 private:
  PTypeInfo TypeTableau() const;

  PTypeInfo FTypeTableau = nullptr;
};

// An open-array parameter: the address of the first element and the highest index.
struct TypeTableauOuvert {
  void* PtrValeurs = nullptr;
  Integer TailleMoinsUn = -1;
};

class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)

 public:
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                      const String& nom) override;
  TConteneurParametre* GetConteneurElement(TConteneurParametre* conteneur) override;
  void Copier(const void* source, void* destination, bool liberer) override;
  // Empties every element, only when asked to free them.
  void Vider(void* adresse, bool liberer) override;
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                        bool contenuSeul) override;
  // The elements read are owned by the container's storage.
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                          bool contenuSeul) override;
  Integer GetTaille() override { return Integer(sizeof(TypeTableauOuvert)); }
  void InitialiserValeur(void* adresse) override;
  void FinaliserValeur(void* adresse) override {}
  Integer TailleMinimaleMessage(bool contenuSeul) override { return 4; }
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  QL_OBJET_SERIALISABLE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)

 public:
  explicit TSerialisateurParametreTableauTailleFixe(Integer nombreElements);
  explicit TSerialisateurParametreTableauTailleFixe(bool liberationAutomatique)
      : TSerialisateurParametreTableauTailleFixe(0) {}

  // The element's description, then the element count.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                      const String& nom) override;
  TConteneurParametre* GetConteneurElement(TConteneurParametre* conteneur) override;
  void Copier(const void* source, void* destination, bool liberer) override;
  void Vider(void* adresse, bool liberer) override;
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                        bool contenuSeul) override;
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                          bool contenuSeul) override;
  Integer GetTaille() override;
  void InitialiserValeur(void* adresse) override;
  void FinaliserValeur(void* adresse) override;
  Integer TailleMinimaleMessage(bool contenuSeul) override;
  void Tracer(IFormatter* formateur, TClasseFormatSerialisation format) override;

  Integer GetNombreElements() const { return FNombreElements; }

 private:
  Integer FNombreElements;
};

// ---- Descriptions ----

class TInfoParametreServiceInvocable : public TObjetInterfacable,
                                       public virtual IFSComplet,
                                       public virtual IFSTraceInfoInvocation {
  QL_CLASS(TInfoParametreServiceInvocable, TObjetInterfacable)

 public:
  // Owned by whoever made it.
  TInfoParametreServiceInvocable();
  TInfoParametreServiceInvocable(String nom, String nomComplet, Integer position, Byte mode,
                                 ISerialisateurParametre* serialisateur);

  // Nom, NomComplet, position, mode, then the serialiser in the complete form.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The serialiser read must offer ISerialisateurParametre (EIntfCastError otherwise).
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // Blocks "Classe", "Nom", "Mode" ("OUT", "VAR" or "CONST"; none for modes 1 and 3) and
  // "Serialisateur".
  void TracerInfoInvocation(IFormatter* formateur, TClasseFormatSerialisation format) override;

  const String& GetNom() const { return FNom; }
  void SetNom(const String& nom) { FNom = nom; }
  const String& GetNomComplet() const { return FNomComplet; }
  void SetNomComplet(const String& nomComplet) { FNomComplet = nomComplet; }
  Integer GetPosition() const { return FPosition; }
  void SetPosition(Integer position) { FPosition = position; }
  Byte GetMode() const { return FMode; }
  void SetMode(Byte mode) { FMode = mode; }
  bool GetConserverValeur() const { return FConserverValeur; }
  void SetConserverValeur(bool conserver) { FConserverValeur = conserver; }
  ISerialisateurParametre* GetSerialisateur() const { return FSerialisateur.get(); }
  void SetSerialisateur(ISerialisateurParametre* serialisateur);

  // The frame address plus the position; with mode bit 4 the address stored there.
  void* GetAdresseValeur(Byte* adresseAppel) const;
  void SetAdresseValeur(Byte* adresseAppel, void* adresse) const;
  bool EstEntreeSortieParValeur() const { return FMode == 3; }

  TInfoParametreServiceInvocable* GetSousParametre(const String& nom);
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* gestionnaire);
  void PreparerEnvoi(Byte* adresseAppel, Integer tailleAppel, TConteneurParametre* conteneur);
  void TraiterReception(Byte* adresseAppel, Integer tailleAppel, TConteneurParametre* conteneur);
  void SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool contenuSeul);
  void DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                          bool contenuSeul);
  Integer GetTaille();
  // GetTaille rounded up to a multiple of 4.
  Integer GetTaillePile();
  // With `liberer` unless the value is to be kept.
  void Copier(const void* source, void* destination, bool liberer);
  void Vider(void* adresse, bool liberer);
  void LibererConteneur(TConteneurParametre* conteneur, bool liberer);
  // Under its full name, then its fields and elements.
  void EnregistrerParametre(TInfosParametresParNomComplet* infos);

 private:
  ISerialisateurParametre& Serialisateur() const;

  String FNom;
  String FNomComplet;
  Integer FPosition = 0;
  Byte FMode = 0;
  IPtr<ISerialisateurParametre> FSerialisateur;
  bool FConserverValeur = false;
};

class TListeInfoParametresServiceInvocable : public TObjetInterfacable,
                                             public virtual IFSComplet,
                                             public virtual IFSTraceInfoInvocation {
  QL_CLASS(TListeInfoParametresServiceInvocable, TObjetInterfacable)

 public:
  // Owned by whoever made it.
  TListeInfoParametresServiceInvocable();
  ~TListeInfoParametresServiceInvocable() override;

  // The count, then each description.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // One block "Parametre" per description.
  void TracerInfoInvocation(IFormatter* formateur, TClasseFormatSerialisation format) override;

  Integer GetNombre() const { return Integer(FParametres.size()); }
  // Frees the descriptions beyond n, creates empty ones up to n.
  void SetNombre(Integer nombre);
  TInfoParametreServiceInvocable* GetParametre(Integer indice) const;
  // Takes ownership; returns the description.
  TInfoParametreServiceInvocable* Ajouter(TInfoParametreServiceInvocable* parametre);
  // The text before the first "." compared, ignoring case, with each name in order; the rest
  // of the path asked of the first match. Null when nothing matches.
  TInfoParametreServiceInvocable* GetParametreParNom(const String& nom) const;
  void EnregistrerParametres(TInfosParametresParNomComplet* infos);

 private:
  std::vector<Possede<TInfoParametreServiceInvocable>> FParametres;
};

// The descriptions of a method by full name; not owned.
class TInfosParametresParNomComplet : public TObject {
  QL_CLASS(TInfosParametresParNomComplet, TObject)

 public:
  // EListError "Doublons non autorisés" for a full name already registered.
  void EnregistrerParametre(TInfoParametreServiceInvocable* parametre);
  // Null when absent.
  TInfoParametreServiceInvocable* Chercher(const String& nomComplet) const;
  Integer Nombre() const { return Integer(FParametres.size()); }
  const std::map<String, TInfoParametreServiceInvocable*>& Parametres() const {
    return FParametres;
  }

 private:
  std::map<String, TInfoParametreServiceInvocable*> FParametres;
};

// ---- Containers ----

class TConteneurParametre : public TObject {
  QL_CLASS(TConteneurParametre, TObject)

 public:
  explicit TConteneurParametre(String nom) : FNom(std::move(nom)) {}

  const String& GetNom() const { return FNom; }
  void* GetAdresseValeur() const { return FAdresseValeur; }

 protected:
  String FNom;
  // The descendant's own storage.
  void* FAdresseValeur = nullptr;
};

// A container whose storage is one value built through its serialiser.
class TConteneurParametreValeur : public TConteneurParametre {
  QL_CLASS(TConteneurParametreValeur, TConteneurParametre)

 public:
  TConteneurParametreValeur(String nom, ISerialisateurParametre* serialisateur);

 protected:
  TTamponValeurs FValeur;
};

class TConteneurParametreRaw : public TConteneurParametreValeur {
  QL_CLASS(TConteneurParametreRaw, TConteneurParametreValeur)

 public:
  using TConteneurParametreValeur::TConteneurParametreValeur;
};

class TConteneurParametreInterface : public TConteneurParametreValeur {
  QL_CLASS(TConteneurParametreInterface, TConteneurParametreValeur)

 public:
  using TConteneurParametreValeur::TConteneurParametreValeur;
};

class TConteneurParametreObjet : public TConteneurParametre {
  QL_CLASS(TConteneurParametreObjet, TConteneurParametre)

 public:
  explicit TConteneurParametreObjet(String nom);
  TObject* GetValeur() const { return FValeur; }

 private:
  TObject* FValeur = nullptr;
};

class TConteneurParametreRecord : public TConteneurParametreValeur {
  QL_CLASS(TConteneurParametreRecord, TConteneurParametreValeur)

 public:
  using TConteneurParametreValeur::TConteneurParametreValeur;
  // Owned by the manager, in field order.
  std::vector<TConteneurParametre*> FConteneursChamps;
};

class TConteneurParametreString : public TConteneurParametre {
  QL_CLASS(TConteneurParametreString, TConteneurParametre)

 public:
  explicit TConteneurParametreString(String nom);
  const String& GetValeur() const { return FValeur; }

 private:
  String FValeur;
};

class TConteneurParametreWideString : public TConteneurParametre {
  QL_CLASS(TConteneurParametreWideString, TConteneurParametre)

 public:
  explicit TConteneurParametreWideString(String nom);
  const WideString& GetValeur() const { return FValeur; }

 private:
  WideString FValeur;
};

class TConteneurParametreTableauDynamique : public TConteneurParametreValeur {
  QL_CLASS(TConteneurParametreTableauDynamique, TConteneurParametreValeur)

 public:
  using TConteneurParametreValeur::TConteneurParametreValeur;
  TConteneurParametre* FConteneurElement = nullptr;  // owned by the manager
};

class TConteneurParametreTableauOuvert : public TConteneurParametre {
  QL_CLASS(TConteneurParametreTableauOuvert, TConteneurParametre)

 public:
  explicit TConteneurParametreTableauOuvert(String nom);
  const TypeTableauOuvert& GetValeur() const { return FValeur; }

  TConteneurParametre* FConteneurElement = nullptr;  // owned by the manager
  // The elements read from a message.
  TTamponValeurs FStockage;

 private:
  TypeTableauOuvert FValeur;
};

class TConteneurParametreTableauTailleFixe : public TConteneurParametreValeur {
  QL_CLASS(TConteneurParametreTableauTailleFixe, TConteneurParametreValeur)

 public:
  using TConteneurParametreValeur::TConteneurParametreValeur;
  TConteneurParametre* FConteneurElement = nullptr;  // owned by the manager
};

// The containers of one call, by description; freeing the manager frees them all.
class TGestionnaireConteneurs : public TObject {
  QL_CLASS(TGestionnaireConteneurs, TObject)

 public:
  ~TGestionnaireConteneurs() override;
  // The container of the description, created through it on first request.
  TConteneurParametre* GetOrCreate(TInfoParametreServiceInvocable* infoParametre);

 private:
  std::map<TInfoParametreServiceInvocable*, Possede<TConteneurParametre>> FConteneurs;
};

namespace SerialisationParametres {

// Declares how interface variables of I are reached (idempotent). IInterface is built in.
void DeclarerInterface(const TGUID& guid, const TAccesInterface& acces);
template <typename I>
void DeclarerInterface() {
  TAccesInterface a;
  a.Initialiser = +[](void* v) { ::new (v) IPtr<I>(); };
  a.Finaliser = +[](void* v) { static_cast<IPtr<I>*>(v)->~IPtr<I>(); };
  a.Lire = +[](const void* v) -> IPtr<IInterface> {
    return IPtr<IInterface>(static_cast<const IPtr<I>*>(v)->get());
  };
  a.Ecrire = +[](void* v, IInterface* valeur) {
    IPtr<I> p;
    if (valeur) Supports<I>(valeur, p);
    *static_cast<IPtr<I>*>(v) = p;
  };
  DeclarerInterface(I::IID, a);
}
// Null when the GUID was not declared.
const TAccesInterface* AccesInterface(const TGUID& guid);

// Whether the values of two serialisers lie in memory alike, so that typed code may read through
// one what the other built: the same kind (plain bytes, string, object, interface, record,
// dynamic, open or fixed-size array), the same size, the same interface GUID, and for records
// and arrays the same fields at the same places and the same elements. A serialiser of a class
// outside these kinds is never alike.
bool MemeGenreValeur(ISerialisateurParametre* a, ISerialisateurParametre* b);

// Start-up: declares the serialiser classes' metadata, so that descriptions can be read back.
void Initialiser();

}  // namespace SerialisationParametres

}  // namespace ql
