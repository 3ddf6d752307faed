// The generic proxy of a service interface: one description per method (its parameters with
// their modes, positions and serialisers), from which a call can travel in serialised form.
//
// A call's parameter area ("frame") is a block of the method's stack size + 8 bytes. Slot 0
// (8 bytes) holds a result kept in a register; every other parameter lies at its position
// (from 8 on), by value, or by its address when its mode has "by address". Slots are whole
// multiples of 8 bytes so that every value is aligned.
//
// Two roads use the descriptions: the serving side runs a serialised call on the implementation
// (Invoquer: sent parameters read in declaration order, the method called through its
// description's caller, returned parameters written in reverse order); the calling side turns a
// frame into a serialised call handed to the proxy's invoker and writes the returned values
// back (AppelerViaTransport).
#pragma once

#include <vector>

#include "foundation/values/ProxyServiceInvocable.h"

namespace ql {

class TListeInfoParametresServiceInvocable;
class TInfoParametreServiceInvocable;
struct ISerialisateurParametre;
class TInfoMethodeServiceInvocable;

inline constexpr StringView ProxyGeneriqueServiceInvocable_RS_IndiceMethodeInvalide_D =
    u"L'indice de méthode %d est invalide";
inline constexpr StringView ProxyGeneriqueServiceInvocable_RS_DescriptionIncoherente_S =
    u"Description incohérente de la méthode %s";

// Calls the method on the service with the values the frame designates; stores the function
// result at the place parameter 0 designates.
using TAppelMethodeService = void (*)(IInterface* service, TInfoMethodeServiceInvocable& methode,
                                      Byte* appel);

class TInfoMethodeServiceInvocable : public TObjetInterfacable,
                                     public virtual IFSComplet,
                                     public virtual IFSTraceInfoInvocation {
  QL_CLASS(TInfoMethodeServiceInvocable, TObjetInterfacable)

 public:
  // Owned by its proxy.
  TInfoMethodeServiceInvocable();
  ~TInfoMethodeServiceInvocable() override;

  // Name, stack size (16 bits), result in register (Boolean), transfer flags (32 bits), then
  // the parameter list. Reading re-links parameters that share a full name.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // "Classe", "Nom", "Parametres".
  void TracerInfoInvocation(IFormatter* formateur, TClasseFormatSerialisation format) override;

  // The parameter named by the text before the first "." (case ignored); the rest of the path
  // is asked of its serialiser. Nil when the first part matches nothing.
  TInfoParametreServiceInvocable* GetParametre(const String& chemin) const;
  // Raises EListError when the path designates no parameter.
  void AffecterSerialisateurParametre(const String& chemin, ISerialisateurParametre* serialisateur);
  // Every serialiser looks up the parameters it depends on by full name.
  void ResoudreReferences();

  const String& GetNom() const { return FNom; }
  void SetNom(const String& nom) { FNom = nom; }
  Word GetTaillePile() const { return FTaillePile; }
  void SetTaillePile(Word taille) { FTaillePile = taille; }
  bool GetResultatDansRegistre() const { return FResultatDansRegistre; }
  void SetResultatDansRegistre(bool valeur) { FResultatDansRegistre = valeur; }
  Cardinal GetDrapeauxTransfert() const { return FDrapeauxTransfert; }
  void SetDrapeauxTransfert(Cardinal drapeaux) { FDrapeauxTransfert = drapeaux; }
  Integer GetPositionSelf() const { return FPositionSelf; }
  void SetPositionSelf(Integer position) { FPositionSelf = position; }
  // Whether parameter 0 is the function result.
  bool GetAvecResultat() const { return FAvecResultat; }
  void SetAvecResultat(bool valeur) { FAvecResultat = valeur; }
  TListeInfoParametresServiceInvocable* GetParametres() const { return FParametres.get(); }
  // Nil for a description read from a stream whose interface this process does not describe.
  TAppelMethodeService GetAppel() const { return FAppel; }
  void SetAppel(TAppelMethodeService appel) { FAppel = appel; }

 private:
  String FNom;
  Word FTaillePile = 0;
  bool FResultatDansRegistre = false;
  bool FAvecResultat = false;
  Cardinal FDrapeauxTransfert = 0;
  Integer FPositionSelf = 0;
  Possede<TListeInfoParametresServiceInvocable> FParametres;
  TAppelMethodeService FAppel = nullptr;
};

class TProxyGeneriqueServiceInvocable : public TProxyServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyGeneriqueServiceInvocable, TProxyServiceInvocable)

 public:
  explicit TProxyGeneriqueServiceInvocable(bool liberationAutomatique = true);
  ~TProxyGeneriqueServiceInvocable() override;

  // The service GUID, the service name, the number of descriptions (32 bits), then each one.
  // Reading replaces the descriptions; methods of an interface this process describes get
  // their callers back.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The proxy's "Classe" and "Service", "NomService", then "Methodes" with one "Methode" per
  // description from index 3 on.
  void TracerInfoInvocation(IFormatter* formateur, TClasseFormatSerialisation format) override;

  // Runs a serialised call of method `identifiantMethode` on the implementation. Raises "L'indice
  // de méthode %d est invalide" for an index without a callable description.
  void Invoquer(Integer identifiantMethode, const TOctetsInvocation& arguments,
                TOctetsInvocation& resultat, Cardinal drapeaux) override;
  // Sends method `indice` of the frame through the invoker and writes the returned values back
  // into the frame. Same refusal for an index without description.
  void AppelerViaTransport(Integer indice, Byte* appel);

  // The description of that name, compared ignoring case in the user's locale; nil when none.
  TInfoMethodeServiceInvocable* GetMethode(const String& nom) const;
  // The index of that description, -1 when none.
  Integer IndiceMethode(const String& nom) const;
  Integer NombreMethodes() const { return Integer(FMethodes.size()); }
  // Frees the descriptions from `nombre` on, then creates empty ones up to `nombre`.
  void SetNombreMethodes(Integer nombre);
  TInfoMethodeServiceInvocable* Methode(Integer indice) const;
  const String& GetNomService() const { return FNomService; }
  void SetNomService(const String& nom) { FNomService = nom; }

 protected:
  // The description of a callable index (3 and above), else the invalid-index refusal.
  TInfoMethodeServiceInvocable& MethodeAppelable(Integer indice) const;

 private:
  std::vector<Possede<TInfoMethodeServiceInvocable>> FMethodes;
  String FNomService;
};

namespace ProxyGeneriqueServiceInvocable {

// Gives the descriptions of an interface this process describes their callers, by method name.
// Installed by the description layer; without it read descriptions stay without callers.
using TRetrouverAppels = void (*)(TProxyGeneriqueServiceInvocable& proxy);
void DefinirRetrouverAppels(TRetrouverAppels procedure);

// Raises EReadError "Description incohérente de la méthode %s" unless every place the method's
// description gives lies inside the frame it sizes (a description read from a stream could say
// otherwise) and, when `nombreParametres` is given, the description has that many parameters.
// Every caller checks before it writes into a frame.
void VerifierDisposition(TInfoMethodeServiceInvocable& m, Integer nombreParametres = -1);

// Start-up: declares the proxy class so that proxies can be read back.
void Initialiser();

}  // namespace ProxyGeneriqueServiceInvocable

}  // namespace ql
