// The automatic proxy of a service interface, described from a table of its methods.
//
// C++ has no method type information, so each invocable interface is described once by a table
// (no code is generated at run time): its header declares the description, one unit defines it
// with a line per method in declaration order, naming its parameters ("out " before a parameter
// the method only writes):
//
//   // ServiceKel_X.h
//   struct IServiceX : virtual IInterface { QL_INTERFACE(IServiceX, "{...}") ... };
//   QL_DECLARER_INTERFACE_INVOCABLE(IServiceX)
//   // ServiceKel_X.cpp
//   QL_INTERFACE_INVOCABLE(IServiceX,
//       QL_METHODE(Creer, u"ALibelle", u"out ANumeroCree"),
//       QL_METHODE(Supprimer, u"ANumero"))
//
// The parameter types and passing modes come from the C++ signature: a value is sent; a const
// reference is sent (by address beyond 4 bytes, except floats and open arrays); a non-const
// reference is sent and returned by address; "out" makes it returned only. A value passed by
// value must be trivially copyable (strings and records go by const reference). The function
// result is parameter 0 ("Result"), kept in the frame's slot 0 for small plain values, else
// returned by address before Self.
#pragma once

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/core/TypesUtiles.h"
#include "foundation/serialization/SerialisationParametres.h"
#include "foundation/values/ProxyGeneriqueServiceInvocable.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct IInfosADeclarer;

namespace DescriptionInvocable {

// How the C++ signature passes one parameter.
struct TGenreParametre {
  bool TableauOuvert = false;
  bool Const = false;
  bool Var = false;
  bool ParValeur = false;
  bool Flottant = false;
};

struct TParametreDecrit {
  String Nom;
  bool Sortie = false;
};

using TDecrireMethode = void (*)(TInfoMethodeServiceInvocable& methode,
                                 const std::vector<TParametreDecrit>& parametres,
                                 IInfosADeclarer* collecteur);

struct TDescriptionMethode {
  String Nom;
  std::vector<TParametreDecrit> Parametres;
  TDecrireMethode Decrire = nullptr;
  TAppelMethodeService Appel = nullptr;
};

}  // namespace DescriptionInvocable

struct TDescriptionInterface {
  String Nom;
  TGUID Guid;
  std::vector<DescriptionInvocable::TDescriptionMethode> Methodes;
};

class TProxyAutoServiceInvocable : public TProxyGeneriqueServiceInvocable {
  QL_OBJET_SERIALISABLE(TProxyAutoServiceInvocable, TProxyGeneriqueServiceInvocable)

 public:
  using TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable;
  // A proxy (mask 0xFFFFFFFF) describing the interface.
  explicit TProxyAutoServiceInvocable(const TDescriptionInterface& description);

  // The service name, descriptions 0 to 2 (QueryInterface, _AddRef, _Release), then one per
  // method in table order with its parameters; the classes met among the parameter types are
  // declared to the metadata registry.
  void DecrireInterface(const TDescriptionInterface& description);

  // A new proxy of the interface I (described by QL_INTERFACE_INVOCABLE).
  template <typename I>
  static TProxyAutoServiceInvocable* Creer();
};

namespace DescriptionInvocable {

// "out ANom" marks a parameter that is only returned.
TParametreDecrit Decoder(const char16_t* texte);
// Sizes the parameter list (the result first when there is one) after checking the count of
// names given against the signature.
void DebuterMethode(TInfoMethodeServiceInvocable& methode, bool avecResultat, std::size_t nombre,
                    std::size_t nombreNoms);
// Name, serialiser, mode and position of one parameter; returns the new stack size.
Integer DecrireParametre(TInfoParametreServiceInvocable* parametre, const String& nom,
                         IInfosADeclarer* collecteur, bool resultatDansRegistre, Integer pile,
                         PTypeInfo type, const TGenreParametre& genre, bool sortie);
// Before a call from this process goes through a method read from a stream: its layout must be
// the one `decrire` (the C++ signature's) makes, kinds of values included, or EReadError; the
// method then gets `appel` when it had no caller. Descriptions made here already have it.
void VerifierMethodeLue(TInfoMethodeServiceInvocable& m, TDecrireMethode decrire, TAppelMethodeService appel);
// Raised by a caller when the implementation does not offer the described interface.
[[noreturn]] void LeverInterfaceAbsente(const TGUID& guid);
// Remembers a description, so that proxies read back get their callers.
const TDescriptionInterface& Recenser(const TDescriptionInterface& description);
// The description of an interface already described in this process, nil otherwise.
const TDescriptionInterface* Chercher(const TGUID& guid);
// Start-up: installs the retrieval of callers and declares the proxy classes.
void Initialiser();

// The type information of an object pointer parameter (T a TObject class).
template <typename T>
PTypeInfo TypeInfoObjet() {
  static const TTypeInfo info = [] {
    TTypeInfo t;
    t.Kind = TTypeKind::tkClass;
    t.Name = "TObject";
    t.Size = sizeof(TObject*);
    t.ClassType = T::ClassInfo();
    return t;
  }();
  return &info;
}

// What a C++ parameter type means for the description and for the frame.
template <typename A>
struct TraitParametre {
  using V = std::remove_cvref_t<A>;
  static constexpr bool Ref = std::is_reference_v<A>;
  static constexpr bool Const = std::is_const_v<std::remove_reference_t<A>>;
  static constexpr TGenreParametre Genre() {
    return {false, Ref && Const, Ref && !Const, !Ref, std::is_floating_point_v<V>};
  }
  static_assert(Ref || std::is_trivially_copyable_v<V>,
                "a service parameter passed by value must be trivially copyable");
  static PTypeInfo Type() { return TypeInfoOf<V>(); }
  // The argument from the address of its value.
  static A Argument(void* adresse) { return *static_cast<V*>(adresse); }
  // The value the frame holds for a parameter passed by value.
  static const V& Image(const V& valeur) { return valeur; }
};

template <typename E>
struct TraitParametre<TOpenArray<E>> {
  using V = TypeTableauOuvert;
  static constexpr TGenreParametre Genre() { return {true, true, false, true, false}; }
  static PTypeInfo Type() { return TypeInfoOf<E>(); }
  static TOpenArray<E> Argument(void* adresse) {
    const auto* t = static_cast<const TypeTableauOuvert*>(adresse);
    if (t->TailleMoinsUn < 0 || !t->PtrValeurs) return {};
    return TOpenArray<E>(static_cast<const E*>(t->PtrValeurs), std::size_t(t->TailleMoinsUn) + 1);
  }
  static TypeTableauOuvert Image(TOpenArray<E> valeurs) {
    return {const_cast<E*>(valeurs.data()), Integer(valeurs.size()) - 1};
  }
};
template <typename E>
struct TraitParametre<const TOpenArray<E>&> : TraitParametre<TOpenArray<E>> {};

// Interfaces travel as their interface variable (IPtr<I>); a raw pointer by value as one too.
template <typename I>
struct TraitParametre<I*> {
  using V = I*;
  static constexpr TGenreParametre Genre() { return {false, false, false, true, false}; }
  static PTypeInfo Type() {
    if constexpr (std::is_base_of_v<TObject, I>) {
      return TypeInfoObjet<I>();
    } else {
      SerialisationParametres::DeclarerInterface<I>();
      return TypeInfoOf<IPtr<I>>();
    }
  }
  static I* Argument(void* adresse) {
    if constexpr (std::is_base_of_v<TObject, I>)
      return static_cast<I*>(*static_cast<TObject**>(adresse));
    else
      return static_cast<IPtr<I>*>(adresse)->get();
  }
  static void* Image(I* valeur) {
    if constexpr (std::is_base_of_v<TObject, I>)
      return static_cast<TObject*>(valeur);
    else
      return valeur;
  }
};

template <typename I>
struct TraitIPtr {
  static PTypeInfo Type() {
    SerialisationParametres::DeclarerInterface<I>();
    return TypeInfoOf<IPtr<I>>();
  }
};
template <typename I>
struct TraitParametre<const IPtr<I>&> {
  using V = IPtr<I>;
  static constexpr TGenreParametre Genre() { return {false, true, false, false, false}; }
  static PTypeInfo Type() { return TraitIPtr<I>::Type(); }
  static const IPtr<I>& Argument(void* adresse) { return *static_cast<IPtr<I>*>(adresse); }
  static void* Image(const IPtr<I>& valeur) { return valeur.get(); }
};
template <typename I>
struct TraitParametre<IPtr<I>&> {
  using V = IPtr<I>;
  static constexpr TGenreParametre Genre() { return {false, false, true, false, false}; }
  static PTypeInfo Type() { return TraitIPtr<I>::Type(); }
  static IPtr<I>& Argument(void* adresse) { return *static_cast<IPtr<I>*>(adresse); }
  static void* Image(const IPtr<I>& valeur) { return valeur.get(); }
};

// The function result: small plain values come back in the frame's slot 0.
template <typename R>
struct TraitResultat {
  static constexpr bool DansRegistre =
      std::is_trivially_copyable_v<R> && sizeof(R) <= 8 &&
      (std::is_arithmetic_v<R> || std::is_enum_v<R> || std::is_pointer_v<R> || sizeof(R) <= 4) &&
      !std::is_same_v<R, long double>;
  static PTypeInfo Type() { return TypeInfoOf<R>(); }
};
template <typename I>
struct TraitResultat<IPtr<I>> {
  static constexpr bool DansRegistre = false;
  static PTypeInfo Type() { return TraitIPtr<I>::Type(); }
};

template <typename F, F M>
struct TAppel;

template <typename I, typename R, typename... A, R (I::*M)(A...)>
struct TAppel<R (I::*)(A...), M> {
  static constexpr Integer Decalage = std::is_void_v<R> ? 0 : 1;

  static void Decrire(TInfoMethodeServiceInvocable& m, const std::vector<TParametreDecrit>& noms,
                      IInfosADeclarer* collecteur) {
    DebuterMethode(m, !std::is_void_v<R>, sizeof...(A), noms.size());
    TListeInfoParametresServiceInvocable& liste = *m.GetParametres();
    Integer pile = 0;
    if constexpr (!std::is_void_v<R>) {
      m.SetResultatDansRegistre(TraitResultat<R>::DansRegistre);
      pile = DecrireParametre(liste.GetParametre(0), u"Result", collecteur,
                              TraitResultat<R>::DansRegistre, pile, TraitResultat<R>::Type(), {},
                              true);
    }
    m.SetPositionSelf(pile + 8);
    pile += 8;
    Integer k = 0;
    ((pile = DecrireParametre(liste.GetParametre(Decalage + k), noms[std::size_t(k)].Nom, collecteur,
                              false, pile, TraitParametre<A>::Type(), TraitParametre<A>::Genre(),
                              noms[std::size_t(k)].Sortie),
      ++k),
     ...);
    m.SetTaillePile(Word(pile));
  }

  // The serving side: the method called with the values the frame designates.
  static void Appeler(IInterface* service, TInfoMethodeServiceInvocable& m, Byte* appel) {
    IPtr<I> s;
    if (!service || !Supports<I>(service, s)) LeverInterfaceAbsente(I::IID);
    Executer(s.get(), *m.GetParametres(), appel, std::index_sequence_for<A...>{});
  }

  // The calling side: the arguments put in a frame, the call sent through the proxy's invoker.
  static R AppelerViaProxy(TProxyGeneriqueServiceInvocable& proxy, const String& nom, A... arguments) {
    const Integer indice = proxy.IndiceMethode(nom);
    TInfoMethodeServiceInvocable* m = proxy.Methode(indice);
    std::vector<std::max_align_t> zone(
        (std::size_t(m ? m->GetTaillePile() : 0) + 8) / sizeof(std::max_align_t) + 2);
    Byte* appel = reinterpret_cast<Byte*>(zone.data());
    if (m) {
      // Placed by the description: it must fit the frame and name every argument first.
      ProxyGeneriqueServiceInvocable::VerifierDisposition(*m, Decalage + Integer(sizeof...(A)));
      if (m->GetAppel() != &Appeler) VerifierMethodeLue(*m, &Decrire, &Appeler);
      Integer k = Decalage;
      (Placer<A>(*m->GetParametres()->GetParametre(k++), appel, arguments), ...);
    }
    if constexpr (std::is_void_v<R>) {
      proxy.AppelerViaTransport(indice, appel);
    } else {
      R resultat{};
      if (m && !TraitResultat<R>::DansRegistre)
        m->GetParametres()->GetParametre(0)->SetAdresseValeur(appel, &resultat);
      proxy.AppelerViaTransport(indice, appel);
      if constexpr (TraitResultat<R>::DansRegistre) std::memcpy(&resultat, appel, sizeof resultat);
      return resultat;
    }
  }

 private:
  template <std::size_t... K>
  static void Executer(I* s, TListeInfoParametresServiceInvocable& liste, Byte* appel,
                       std::index_sequence<K...>) {
    if constexpr (std::is_void_v<R>) {
      (s->*M)(TraitParametre<A>::Argument(liste.GetParametre(Decalage + Integer(K))->GetAdresseValeur(appel))...);
    } else {
      R resultat = (s->*M)(
          TraitParametre<A>::Argument(liste.GetParametre(Decalage + Integer(K))->GetAdresseValeur(appel))...);
      void* place = liste.GetParametre(0)->GetAdresseValeur(appel);
      if constexpr (TraitResultat<R>::DansRegistre)
        std::memcpy(place, &resultat, sizeof resultat);
      else
        *static_cast<R*>(place) = std::move(resultat);
    }
  }

  template <typename B>
  static void Placer(TInfoParametreServiceInvocable& p, Byte* appel, B& argument) {
    if (p.GetMode() & ModeParametreParAdresse) {
      p.SetAdresseValeur(appel, const_cast<void*>(static_cast<const void*>(&argument)));
    } else {
      const auto& image = TraitParametre<B>::Image(argument);
      std::memcpy(appel + p.GetPosition(), &image,
                  std::min(sizeof image, std::size_t(std::max(p.GetTaille(), 0))));
    }
  }
};

template <auto M>
TDescriptionMethode Methode(const char16_t* nom, std::initializer_list<const char16_t*> parametres) {
  TDescriptionMethode d;
  d.Nom = nom;
  for (const char16_t* p : parametres) d.Parametres.push_back(Decoder(p));
  d.Decrire = &TAppel<decltype(M), M>::Decrire;
  d.Appel = &TAppel<decltype(M), M>::Appeler;
  return d;
}

}  // namespace DescriptionInvocable

template <typename I>
TProxyAutoServiceInvocable* TProxyAutoServiceInvocable::Creer() {
  return Construire<TProxyAutoServiceInvocable>(DescriptionInterface(static_cast<const I*>(nullptr)));
}

// In the interface's header: declares its description.
#define QL_DECLARER_INTERFACE_INVOCABLE(I) \
  const ::ql::TDescriptionInterface& DescriptionInterface(const I*);

// In one unit: the description, one QL_METHODE per method in declaration order.
#define QL_INTERFACE_INVOCABLE(I, ...)                                                     \
  const ::ql::TDescriptionInterface& DescriptionInterface(const I*) {                      \
    using TInterfaceDecrite_ [[maybe_unused]] = I;                                                        \
    static const ::ql::TDescriptionInterface& description =                                \
        ::ql::DescriptionInvocable::Recenser({u"" #I, I::IID, {__VA_ARGS__}});              \
    return description;                                                                    \
  }

#define QL_METHODE(M, ...) \
  ::ql::DescriptionInvocable::Methode<&TInterfaceDecrite_::M>(u"" #M, {__VA_ARGS__})

// A call of I::M sent through the proxy's invoker (the calling side of a serialised call).
#define QL_APPELER_VIA_PROXY(proxy, I, M, ...)                                         \
  ::ql::DescriptionInvocable::TAppel<decltype(&I::M), &I::M>::AppelerViaProxy(proxy, u"" #M \
                                                                              __VA_OPT__(, ) __VA_ARGS__)

}  // namespace ql
