// The few templates every school table unit is written with: keys built from (field, value)
// pairs, one-line finders over an index (ListePar, ChercherPar, CompterPar, SelectionPar),
// accessors "field F of record N, default D", the accent-tolerant search, and state kept beside
// the records (copied with the transaction state, emptied by Vider), and the guard and walks of
// trees of linked records.
//
//   Cardinal ChercherParCode(const String& ACode) { return ChercherPar(IndexCode, &TypeContrat::Code, ACode); }
//   String LibelleVille(Cardinal N) const { return Champ(*this, N, &TypeVille::Libelle); }
//
// Finders never raise for a missing key: 0, an empty list or the default.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/String.h"

namespace ql {
class TypeEnsembleCardinal;

struct TypeDomaine;

namespace OutilsTables {

// --- Keys --------------------------------------------------------------------------------------

inline void PoserCle(void*) {}
template <typename T, typename M, typename V, typename... R>
void PoserCle(T* ACle, M T::*AChamp, const V& AValeur, const R&... AReste) {
  ACle->*AChamp = static_cast<M>(AValeur);
  if constexpr (sizeof...(R) > 0) PoserCle(ACle, AReste...);
}

// A record in which only the named fields are set: (field, value) pairs in the index's order.
template <typename T, typename... R>
T Cle(const R&... APaires) {
  static_assert(sizeof...(R) % 2 == 0, "(field, value) pairs");
  T cle{};
  if constexpr (sizeof...(R) > 0) PoserCle(&cle, APaires...);
  return cle;
}

template <typename... R>
constexpr Integer NombreParties() {
  return Integer(sizeof...(R) / 2);
}

// --- Finders over the leading parts of an index -------------------------------------------------

// Record numbers in index order; empty when none.
template <typename T, typename... R>
std::vector<Cardinal> ListePar(TIndexComparaison<T>* AIndex, const R&... APaires) {
  return AIndex->ChercherNumeros(Cle<T>(APaires...), NombreParties<R...>());
}

// The first record number in index order; 0 when none.
template <typename T, typename... R>
Cardinal ChercherPar(TIndexComparaison<T>* AIndex, const R&... APaires) {
  return AIndex->ChercherPremier(Cle<T>(APaires...), NombreParties<R...>());
}

template <typename T, typename... R>
Integer CompterPar(TIndexComparaison<T>* AIndex, const R&... APaires) {
  return AIndex->CompterEgaux(Cle<T>(APaires...), NombreParties<R...>());
}

// The number of the only record with that key; 0 when none or several.
template <typename T, typename... R>
Cardinal ChercherUniquePar(TIndexComparaison<T>* AIndex, const R&... APaires) {
  const T cle = Cle<T>(APaires...);
  return AIndex->CompterEgaux(cle, NombreParties<R...>()) == 1 ? AIndex->ChercherPremier(cle, NombreParties<R...>())
                                                                 : 0;
}

// Walks the records of the key in index order and keeps those that pass ACondition (number,
// record); the walk stops at the first record whose key differs.
template <typename T, typename F, typename... R>
std::vector<Cardinal> SelectionPar(TIndexComparaison<T>* AIndex, F&& ACondition, const R&... APaires) {
  std::vector<Cardinal> numeros;
  const T cle = Cle<T>(APaires...);
  constexpr Integer k = NombreParties<R...>();
  TypeParcoursIndexT<T> parcours;
  AIndex->DebuterParcoursCle(parcours, cle, k);
  while (AIndex->ParcoursSuivant(parcours)) {
    const T& contenu = parcours.FArticle->Contenu;
    if (AIndex->Comparer(&contenu, &cle, k) != 0) break;
    if (ACondition(parcours.FNumero, contenu)) numeros.push_back(parcours.FNumero);
  }
  return numeros;
}

// The same over an index whose only part is field AChamp of the nested record ARecord.
template <typename T, typename S, typename M, typename V>
std::vector<Cardinal> ListeParChampImbrique(TIndexComparaison<T>* AIndex, S T::*ARecord, M S::*AChamp,
                                            const V& AValeur) {
  T cle{};
  (cle.*ARecord).*AChamp = static_cast<M>(AValeur);
  return AIndex->ChercherNumeros(cle, 1);
}

// The numbers of a set of record numbers, ascending (the finders that answer a set).
std::vector<Cardinal> NumerosDeEnsemble(const TypeEnsembleCardinal& AEnsemble);

// --- Accessors ---------------------------------------------------------------------------------

// The record of number N; null when N is no record.
template <typename T>
const T* ContenuSiExiste(const TXiClientServeur<T>& ATable, Cardinal ANumero) {
  return ATable.ArticleExiste(ANumero) ? static_cast<const T*>(ATable.ContenuDe(ANumero)) : nullptr;
}

// Field F of record N; ADefaut when N is no record.
template <typename T, typename M>
M Champ(const TXiClientServeur<T>& ATable, Cardinal ANumero, M T::*AChamp, const M& ADefaut = M{}) {
  const T* contenu = ContenuSiExiste(ATable, ANumero);
  return contenu ? contenu->*AChamp : ADefaut;
}

// Field F of each of the records ANumeros, in their order (M{} for a number that is no record):
// the values a relation table answers for a list of its links.
template <typename T, typename M>
std::vector<M> ChampDesArticles(const TXiClientServeur<T>& ATable, const std::vector<Cardinal>& ANumeros,
                                M T::*AChamp) {
  std::vector<M> valeurs;
  valeurs.reserve(ANumeros.size());
  for (Cardinal n : ANumeros) valeurs.push_back(Champ(ATable, n, AChamp));
  return valeurs;
}

// The length of the longest text field F among the records ACondition accepts (0 when none).
template <typename T, typename C>
Cardinal LongueurMaxTexte(const TXiClientServeur<T>& ATable, String T::*AChamp, C&& ACondition) {
  Cardinal longueur = 0;
  for (Cardinal n : ATable.ListeNumerosArticles()) {
    const T* contenu = ContenuSiExiste(ATable, n);
    if (contenu && ACondition(*contenu)) longueur = std::max(longueur, Cardinal((contenu->*AChamp).size()));
  }
  return longueur;
}

// --- Labels ------------------------------------------------------------------------------------

// The label of an enumeration value read from a file or a user: a value outside the table
// raises ERangeError instead of reading past it.
template <std::size_t N>
StringView LibelleEnum(const StringView (&ALibelles)[N], Integer AValeur) {
  if (AValeur < 0 || std::size_t(AValeur) >= N) throw ERangeError(SValeurHorsLimites);
  return ALibelles[AValeur];
}

// An index a parameter set takes from a caller or a replayed order (a service, a day, a
// period...): outside [AMin, AMax] it is refused before anything changes, with ERangeError
// "Paramètres <AJeu> : <ANom> hors limites (<value>, attendu de <AMin> à <AMax>)".
void VerifierIndiceParametres(StringView AJeu, Int64 AValeur, Int64 AMin, Int64 AMax, StringView ANom);

// --- Accent-tolerant search --------------------------------------------------------------------

// The text folded to 7-bit ASCII, as the key of a tolerant search.
String CleTolerante(StringView ATexte);
// Equal ignoring case and non-spacing marks (the acceptance test of a tolerant search).
bool MemeTexteTolerant(StringView A, StringView B);

// The records met from the ASCII form of ATexte on, in the order of an index whose first part
// is the text field AChamp, while their text equals ATexte ignoring case and accents; at most
// AMaximum of them. Callers take the first one, or refuse when a second one makes the text
// ambiguous.
template <typename T>
std::vector<Cardinal> ListeParTexteTolerant(TIndexComparaison<T>* AIndex, String T::*AChamp, StringView ATexte,
                                           std::size_t AMaximum) {
  std::vector<Cardinal> numeros;
  const T cle = Cle<T>(AChamp, CleTolerante(ATexte));
  TypeParcoursIndexT<T> parcours;
  AIndex->DebuterParcoursCle(parcours, cle, 1);
  while (numeros.size() < AMaximum && AIndex->ParcoursSuivant(parcours)) {
    if (!MemeTexteTolerant(parcours.FArticle->Contenu.*AChamp, ATexte)) break;
    numeros.push_back(parcours.FNumero);
  }
  return numeros;
}

template <typename T, std::size_t N>
Cardinal ChercherParTextesTolerants(TIndexComparaison<T>* AIndex, const std::array<String T::*, N>& AChamps,
                                    const std::array<StringView, N>& ATextes, bool ARogner) {
  T cle{};
  for (std::size_t i = 0; i < N; ++i) cle.*AChamps[i] = CleTolerante(ATextes[i]);
  TypeParcoursIndexT<T> parcours;
  AIndex->DebuterParcoursCle(parcours, cle, Integer(N));
  if (!AIndex->ParcoursSuivant(parcours)) return 0;
  for (std::size_t i = 0; i < N; ++i) {
    const String& stocke = parcours.FArticle->Contenu.*AChamps[i];
    const bool egal = ARogner ? MemeTexteTolerant(Trim(stocke), Trim(ATextes[i])) : MemeTexteTolerant(stocke, ATextes[i]);
    if (!egal) return 0;
  }
  return parcours.FNumero;
}

// The first record of the index at or after the key made of the texts folded to 7-bit ASCII,
// when each of its texts equals the given one ignoring case and accents (both trimmed of
// spaces and control characters first when ARogner); 0 otherwise. Only that first record is
// looked at, so an outside name finds the record stored in the accent-free form.
template <typename T>
Cardinal ChercherParTexteTolerant(TIndexComparaison<T>* AIndex, String T::*AChamp, StringView ATexte,
                                  bool ARogner = true) {
  return ChercherParTextesTolerants<T, 1>(AIndex, {AChamp}, {ATexte}, ARogner);
}
template <typename T>
Cardinal ChercherParTexteTolerant(TIndexComparaison<T>* AIndex, String T::*AChamp1, StringView ATexte1,
                                  String T::*AChamp2, StringView ATexte2, bool ARogner = true) {
  return ChercherParTextesTolerants<T, 2>(AIndex, {AChamp1, AChamp2}, {ATexte1, ATexte2}, ARogner);
}

// --- Predefined records --------------------------------------------------------------------------

// The entry kind of an origin index: a predefined origin (1 to AMaximum) enters as a unique
// entry, the user's records stay out.
template <typename E>
TypeModeIndexation FiltreOriginePredefinie(E AOrigine, Integer AMaximum) {
  const Integer o = Integer(AOrigine);
  return o >= 1 && o <= AMaximum ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonIndexe;
}

// Whether record N exists with a predefined origin (1 to AMaximum).
template <typename T, typename E>
bool EstOriginePredefinie(const TXiClientServeur<T>& ATable, Cardinal ANumero, E T::*AChamp, Integer AMaximum) {
  const T* contenu = ContenuSiExiste(ATable, ANumero);
  if (!contenu) return false;
  const Integer o = Integer(contenu->*AChamp);
  return o >= 1 && o <= AMaximum;
}

// --- Week domains ------------------------------------------------------------------------------

// Whether two domains share one of the weeks 1 to 52 (the only weeks the tables test).
bool DomainesSeRencontrent(const TypeDomaine& A, const TypeDomaine& B);

// --- Trees of links -----------------------------------------------------------------------------

// Whether the (father, child) links make a node its own ancestor (a node that is its own father
// included). Each child is taken with its last father.
bool LiensFormentUnCycle(const std::vector<std::pair<Cardinal, Cardinal>>& ALiens);
// The (father, child) links of records about to be created in one step.
template <typename T>
std::vector<std::pair<Cardinal, Cardinal>> LiensPereFils(const std::vector<const void*>& AContenus, Cardinal T::*APere,
                                                         Cardinal T::*AFils) {
  std::vector<std::pair<Cardinal, Cardinal>> liens;
  liens.reserve(AContenus.size());
  for (const void* c : AContenus) {
    const T& contenu = *static_cast<const T*>(c);
    liens.emplace_back(contenu.*APere, contenu.*AFils);
  }
  return liens;
}
// The guard of every table whose records link a father and a child: whether linking AFils under
// APere would make AFils its own ancestor (a node its own father included; 0 is no node, so a
// link naming none never does). The fathers are climbed from APere, APeresDe adding those of a
// node to the list (none at a root); each node is climbed from once, so a loop already stored
// ends the climb.
bool FormeraitUnCycle(Cardinal APere, Cardinal AFils,
                      const std::function<void(Cardinal, std::vector<Cardinal>&)>& APeresDe);
// The same where a node has one father at most: APereDe answers it, 0 at a root.
bool FormeraitUnCyclePereUnique(Cardinal APere, Cardinal AFils, const std::function<Cardinal(Cardinal)>& APereDe);

// A walk down a tree of records from a root (depth first, without recursion however long the
// chain): each node is handed out once, the root included, so a loop stored in the data ends it.
class TParcoursDescendants {
 public:
  explicit TParcoursDescendants(Cardinal ARacine) : FAVisiter{ARacine}, FVus{ARacine} {}
  // The next node whose children are to be looked at; false when none is left.
  bool Suivant(Cardinal& ANoeud) {
    if (FAVisiter.empty()) return false;
    ANoeud = FAVisiter.back();
    FAVisiter.pop_back();
    return true;
  }
  // A child whose own children are to be looked at in turn; false when it was met already.
  bool Ajouter(Cardinal AFils) {
    const auto place = std::lower_bound(FVus.begin(), FVus.end(), AFils);
    if (place != FVus.end() && *place == AFils) return false;
    FVus.insert(place, AFils);
    FAVisiter.push_back(AFils);
    return true;
  }

 private:
  std::vector<Cardinal> FAVisiter;
  std::vector<Cardinal> FVus;  // sorted
};

// --- Older stored forms ----------------------------------------------------------------------

// Copies every plain field (numbers, booleans, enumerations, sets, fixed arrays; nested fields by
// their path) whose name and type the two record types share; leaves the others as they are.
// Older stored forms convert through it, then set what their conversion changes.
void CopierChampsDeMemeNom(PTypeInfo ATypeSource, const void* ASource, PTypeInfo ATypeDestination,
                           void* ADestination);
template <typename S, typename D>
void CopierChampsDeMemeNom(const S& ASource, D& ADestination) {
  CopierChampsDeMemeNom(TypeInfoOf<S>(), &ASource, TypeInfoOf<D>(), &ADestination);
}

}  // namespace OutilsTables

// --- State kept beside the records -------------------------------------------------------------

// The transaction state of a table that keeps a record S of its own.
template <typename S>
class TEtatXiPropre : public TEtatXiCS {
  QL_CLASS(TEtatXiPropre, TEtatXiCS)

 public:
  S FPropre{};
};

// A table class Base with state S beside its records: saved when a transaction level first
// changes the table, restored by its rollback, S{} after construction and after Vider. Setters
// go through ModifierEtat so that a change of the state alone opens the pending level first.
template <typename Base, typename S>
class TXiAvecEtat : public Base {
 public:
  using Base::Base;

  Possede<TEtatXi> CreerEtat() const override { return CreerPossede<TEtatXiPropre<S>>(); }
  void SauverEtat(TEtatXi& AEtat) const override {
    Base::SauverEtat(AEtat);
    static_cast<TEtatXiPropre<S>&>(AEtat).FPropre = FEtat;
  }
  void RestaurerEtat(const TEtatXi& AEtat) override {
    Base::RestaurerEtat(AEtat);
    FEtat = static_cast<const TEtatXiPropre<S>&>(AEtat).FPropre;
  }
  void Vider() override {
    Base::Vider();
    FEtat = S{};
  }

  const S& EtatPropre() const { return FEtat; }

 protected:
  template <typename M, typename V>
  void ModifierEtat(M S::*AChamp, const V& AValeur) {
    this->OuvrirTransactionEnAttente();
    FEtat.*AChamp = AValeur;
  }

 private:
  S FEtat{};
};

}  // namespace ql

namespace ql {

// --- Default record ------------------------------------------------------------------------------

struct TypeEtatArticleParDefaut {
  Cardinal NumeroArticleParDefaut = 0;
};

// A table whose default record, set by its initial-records manager, can be neither modified
// (unless AModifiable) nor deleted; the number follows the transactions and goes with Vider.
template <typename Base, bool AModifiable = false>
class TXiAvecArticleParDefaut : public TXiAvecEtat<Base, TypeEtatArticleParDefaut> {
 public:
  using TXiAvecEtat<Base, TypeEtatArticleParDefaut>::TXiAvecEtat;

  bool EstModifiable(Cardinal ANumero) override { return AModifiable || ANumero != NumeroArticleParDefaut(); }
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroArticleParDefaut(); }

  Cardinal NumeroArticleParDefaut() const { return this->EtatPropre().NumeroArticleParDefaut; }
  void SetNumeroArticleParDefaut(Cardinal ANumero) {
    this->ModifierEtat(&TypeEtatArticleParDefaut::NumeroArticleParDefaut, ANumero);
  }
};

}  // namespace ql
