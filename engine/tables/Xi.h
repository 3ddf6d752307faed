// Sorted indexes of a table, index walks, and the typed tables, cursors and indexes instantiated
// once per record type.
#pragma once

#include <cstring>
#include <vector>

#include "engine/tables/XiCS.h"
#include "engine/tables/XiCourant.h"
#include "engine/tables/XiObj.h"
#include "engine/tables/XiType.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/serialization/AttributsRTTI.h"

namespace ql {

// The entry kind of a record: 0 not in the index, 1 unique entry, 2 non-unique entry.
using TFiltreIndex = Delegate<Byte(const void* AContenu)>;

// The two filters of unfiltered indexes.
class TAuxDeclIndex {
 public:
  static Byte DeclIndexUnique(const void*) { return 1; }
  static Byte DeclIndexNonUnique(const void*) { return 2; }
  static TFiltreIndex DeclarationIndex(bool AUnique) {
    return TFiltreIndex(AUnique ? &DeclIndexUnique : &DeclIndexNonUnique);
  }
};

// Entry kind from a Boolean field: FVals[false value], FVals[true value].
class TFiltreChampBool : public TObject {
  QL_CLASS(TFiltreChampBool, TObject)

 public:
  TFiltreChampBool(Integer AOffset, Byte AValFaux, Byte AValVrai) : FOffset(AOffset), FVals{AValFaux, AValVrai} {}
  Byte Filtrer(const void* AContenu) const {
    return FVals[static_cast<const Byte*>(AContenu)[FOffset] != 0 ? 1 : 0];
  }

  Integer FOffset;
  Byte FVals[2];
};

struct TypeFiltreIndex {
  Possede<TFiltreChampBool> FObjet;  // null for an unfiltered declaration
  TFiltreIndex FFiltre;
};
// No name: the unfiltered declaration. A name: that Boolean field selects the records (true
// ones; false ones with a leading "!"), as unique entries when AUnique.
TypeFiltreIndex CreerFiltreChampBool(const TXi* ATable, const String& ANomChamp, bool AUnique);

class TIndexComparaison_ : public TIndexXi {
  QL_CLASS(TIndexComparaison_, TIndexXi)

 public:
  // The numbers of the sorted entries (XiObj.h).
  using TListeTrieeParNumeros = TListeNumerosTriee;

  // Compares by the field comparer (owned). ANoms: the declared names, for the "!" marks.
  TIndexComparaison_(TXi* ATable, Possede<TObject> AFiltreObjet, TFiltreIndex AFiltre,
                     Possede<TComparateurChamps> AComparateur, const std::vector<String>& ANoms);
  // Compares by any routine; AChamps: the compared fields, when known.
  TIndexComparaison_(TXi* ATable, Possede<TObject> AFiltreObjet, TFiltreIndex AFiltre,
                     TComparaisonContenus AComparaison, std::vector<TInfoChamp*> AChamps);
  ~TIndexComparaison_() override;

  void RetirerDeTable();

  // Rank of the first entry whose key is not less than the key (count + 1 when none); ATrouve
  // when an equal key was met.
  Integer ChercherRang(const void* ACle, Integer ANbChamps, bool& ATrouve);
  Cardinal ChercherPremier(const void* ACle, Integer ANbChamps);
  std::vector<Cardinal> ChercherTous(const void* ACle, Integer ANbChamps);
  std::vector<TArticleXi_*> ChercherArticles(const void* ACle, Integer ANbChamps);
  Integer CompterEgaux(const void* ACle, Integer ANbChamps);
  // The given numbers that exist and enter the index, in index order.
  std::vector<Cardinal> TrierNumeros(TOpenArray<Cardinal> ANumeros, bool ASansDoublons);
  const std::vector<TInfoChamp*>& GetChampsCompares() const { return FChampsCompares; }
  // The entries keep their keys beside their numbers (every key part an integer, at most three
  // parts): searches read no record, and walks may read the key fields from the index.
  bool ClesDansEntrees() const { return FListe.MotsParEntree() > 1; }
  // Writes the key fields of the entry at ARang (from 1) into AContenu, its other fields left as
  // they are, when the entries keep their keys and that entry is ANumero's; false otherwise.
  bool LireCleDeRang(Integer ARang, Cardinal ANumero, void* AContenu);

  bool EstUnique() const { return FFiltre == TAuxDeclIndex::DeclarationIndex(true); }
  bool EstNonFiltre() const { return FGenreConstant != 0; }
  // Whether the index may judge a load on a thread of its own: it then reads only the records
  // and writes only its own members (integer keys kept in the entries, the same kind for every
  // record: no filter routine or field comparer, which could reach shared state).
  bool JugeSansPartage() const { return ClesDansEntrees() && EstNonFiltre(); }
  // For the next load only: a non-unique index sorts its entries when it judges the load (on a
  // thread of its own) and places them with the load, instead of leaving them for its first use.
  void TrierNonUniquesEnBloc() { FTriNonUniquesEnBloc = true; }
  Byte Genre(const void* AContenu) const { return FGenreConstant ? FGenreConstant : FFiltre(AContenu); }
  // Negative, 0 or positive on the first ANbChamps key fields (0 or less: all).
  Integer Comparer(const void* A, const void* B, Integer ANbChamps) const;

  // Hook
  bool AvantCreation(Cardinal ANumero, const void* AContenu) override;
  void ApresCreation(Cardinal ANumero) override;
  bool AvantModification(Cardinal ANumero, const void* AContenuActuel, const void* ANouveauContenu) override;
  void ApresModification(Cardinal ANumero) override;
  bool AvantSuppression(Cardinal ANumero, const void* AContenu) override;
  void ApresSuppression(Cardinal ANumero) override;
  void ApresVider() override;
  void ReserverCreations(Integer ANombre) override;
  // A load into an empty index: its entries sorted once, the uniqueness checked on that order.
  bool AccepteCreationsEnBloc(Cardinal ANumeroPremier, Integer ANombre) override;
  void ApresCreationsEnBloc(Cardinal ANumeroPremier, Integer ANombre) override;
  TObject* DebutTransaction() override;
  void AnnulationTransaction(TObject* ACopie) override;
  void ValidationTransaction(TObject* ACopie) override;

  // Index
  Cardinal NumeroDeRang(Integer ARang) override;
  Integer RangDeNumero(Cardinal ANumero) override;
  std::vector<Cardinal> ListeNumeros() override;
  Integer NombreElements() override;
  String ToString() const override;

 private:
  struct TypePartieCle {
    Integer FOffset;
    Byte FNature;  // 0 by the routine, 1 signed 32-bit, 2 byte, 3 unsigned 16-bit
    bool FInverse;
    TComparateur_ FComparateur;
    // Integer parts: the width read and the mask that turns the value into an unsigned image in
    // the same order (sign bit flipped for signed values, every bit for descending parts).
    Byte FTaille = 0;
    Cardinal FMasque = 0;
  };
  static Cardinal ImagePartie(const TypePartieCle& APartie, const void* AContenu) {
    const Byte* champ = static_cast<const Byte*>(AContenu) + APartie.FOffset;
    Cardinal v;
    if (APartie.FTaille == 4) {
      std::memcpy(&v, champ, 4);
    } else if (APartie.FTaille == 2) {
      Word w;
      std::memcpy(&w, champ, 2);
      v = w;
    } else {
      v = *champ;
    }
    return v ^ APartie.FMasque;
  }

  const void* Contenu(Cardinal ANumero) const { return FXi->ContenuDe(ANumero); }
  Integer ComparerContenus(const void* A, const void* B, Integer ANbChamps) { return Comparer(A, B, ANbChamps); }
  // Order of two present entries: key, then kind, then number.
  Integer ComparerEntrees(Cardinal A, Cardinal B) const;
  // The words of an entry kept beside its number: the images of the key parts, the kind for a
  // filtered index, the number.
  void MotsEntree(const void* AContenu, Byte AGenre, Cardinal ANumero, Cardinal* AMots) const;
  // Places the present record ANumero at APos (0-based) of the sorted list.
  void InsererEntree(Integer APos, Cardinal ANumero);
  // The key parts compared for ANbChamps (0 or less: all).
  std::size_t NombreParties(Integer ANbChamps) const {
    return ANbChamps > 0 && std::size_t(ANbChamps) < FParties.size() ? std::size_t(ANbChamps) : FParties.size();
  }
  // Whether the entry at APos (0-based) has the key of ACle on ANbChamps fields; AImages: the
  // images of ACle's first parts when the entries keep their keys.
  bool CleEgaleA(Integer APos, const void* ACle, Integer ANbChamps, const Cardinal* AImages) const;
  // 1-based insertion rank of (key, kind, number) from ADebut (0-based).
  Integer RechercherRang(const void* ACle, Integer ANbChamps, Byte AGenre, Cardinal ANumero, bool& ATrouve,
                         Integer ADebut = 0) const;
  // Rank of a present entry, 0 when it is not met.
  Integer RangExact(const void* AContenu, Byte AGenre, Cardinal ANumero) const;
  void LocaliserAncien(Cardinal ANumero, const void* AContenu);
  bool CleUniqueLibre(const void* AContenu, Cardinal ANumero, Integer& ARang);
  void FusionnerEnAttente();
  // Puts present numbers in entry order: by compact keys sorted by bytes when every key part is
  // an integer, by the comparer otherwise (the same order: the number breaks every tie). With
  // AVerifierUnicite, false when a unique entry has an equal key beside it.
  // AMots, when the entries keep their keys: their words in that order.
  bool TrierEntrees(std::vector<Cardinal>& ANumeros, bool AVerifierUnicite = false,
                    std::vector<Cardinal>* AMots = nullptr) const;
  void Remplir();
  void Verifier() const;

  TListeTrieeParNumeros FListe;
  std::vector<TInfoChamp*> FChampsCompares;
  std::vector<TypePartieCle> FParties;  // empty: the comparison routine decides
  bool FClesEntieres = false;           // every part is an integer compared in place
  Byte FGenreOperation = 0;
  Byte FLocalisation = 0;  // 0 nothing to move, 1 pending, 2 not indexed, 3 sorted list
  TFiltreIndex FFiltre;
  Byte FGenreConstant = 0;  // the kind of every record for an unfiltered index
  Possede<TObject> FFiltreObjet;
  Integer FDernierRangTrouve = 0;
  Integer FPositionAncienne = 0;
  Integer FRangInsertion = 0;
  TEnsemble_Transactionnel FEnAttente;
  // The entries of a load in one step, sorted, between its check and its placing.
  std::vector<Cardinal> FTriEnBloc;
  std::vector<Cardinal> FMotsEnBloc;  // their words, when the entries keep their keys
  bool FTriNonUniquesEnBloc = false;
  bool FRetire = false;
};

// An index the engine makes for its own reference searches.
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
  QL_CLASS(TIndexComparaisonInterne_, TIndexComparaison_)

 public:
  using TIndexComparaison_::TIndexComparaison_;
  String ToString() const override { return u"IndexReferencement : " + TIndexComparaison_::ToString(); }
};

// A walk along an index: state 0 not started, 1 running, 2 ended.
struct TypeParcoursIndex {
  Byte FEtat = 0;
  Integer FRang = 0;
  Cardinal FNumero = 0;
  TIndexXi* FIndex = nullptr;
  TXi* FTable = nullptr;
  // Entries of the index at the last step: the walk follows the entries that left since.
  Integer FNombre = 0;
};

namespace Xi {
void InitialiserParcoursIndex(TypeParcoursIndex& AParcours, TIndexXi* AIndex);
bool InitialiserParcoursIndexDepuisCle(TypeParcoursIndex& AParcours, TIndexComparaison_* AIndex,
                                       const void* ACle, Integer ANbChamps);
bool AvancerParcoursIndex(TypeParcoursIndex& AParcours);
bool AvancerParcoursIndexEtLire(TypeParcoursIndex& AParcours, void* ABuffer);
// One step; the key fields of the new entry into ABuffer, from the index when its entries keep
// their keys, otherwise with the whole record (then every field is copied).
bool AvancerParcoursIndexEtLireCle(TypeParcoursIndex& AParcours, TIndexComparaison_* AIndex, void* ABuffer);
// The table's unique indexes, in hook order.
std::vector<TIndexComparaison_*> ListeIndexUniques(const TXi* ATable);
// An index made from field names ("!" descending; "a.b" nested), with a Boolean filter field.
TIndexComparaison_* DeclarerIndexChamps(TXi* ATable, bool AUnique, const std::vector<String>& ANoms,
                                        const String& ANomChampBool, bool AInterne = false);
}  // namespace Xi

// --- Computed fields -----------------------------------------------------------------------------

// Negative, 0 or positive.
using TComparateurContenuSimple_ = Delegate<Integer(const void* a, const void* b)>;
// The computed Boolean of a record.
using TCalculBool = Delegate<bool(Cardinal ANumero)>;

struct IChampTri : virtual IInterface {
  QL_INTERFACE(IChampTri, "{0B7E3C52-91D4-4A6F-8E2B-5C1D7F9A4E63}")
  virtual void Update() = 0;
};
struct IMajChampBool : virtual IInterface {
  QL_INTERFACE(IMajChampBool, "{D84F2A17-3B6C-4E95-A0D1-72C8E5B94F08}")
  virtual void Update() = 0;
};

// Keeps a 32-bit field of every record equal to the record's position (1, 2, ...) in an order.
class TChampTri : public TObjetInterfacable, public IChampTri {
  QL_CLASS(TChampTri, TObjetInterfacable)

 public:
  TChampTri(TXi* ATable, TInfoChamp* AChamp, TComparateurContenuSimple_ AComparateur);
  void Update() override;

 protected:
  virtual Integer Comparer(Cardinal A, Cardinal B);

  TXi* FXi;
  TInfoChamp* FChamp;
  TComparateurContenuSimple_ FComparateur;
  std::vector<Cardinal> FCacheDernierTri;
};

// The same for tree-shaped lists: a record follows its ancestors, and records of different
// parents compare by their first different ancestors.
class TChampTriAvecParente : public TChampTri {
  QL_CLASS(TChampTriAvecParente, TChampTri)

 public:
  TChampTriAvecParente(TXi* ATable, TInfoChamp* AChamp, TInfoChamp* AChampParent, TComparateurContenuSimple_ AComparateur)
      : TChampTri(ATable, AChamp, AComparateur), FComparateurSimple(AComparateur), FOffsetParent(AChampParent->FOffset) {}
  void Update() override;

 protected:
  Integer Comparer(Cardinal A, Cardinal B) override;

 private:
  Cardinal Parent(Cardinal ANumero) const;
  // The record, its parent, the parent's parent... (stops at 0, at a record that is its own
  // parent, and after as many steps as there are records, so that a cycle cannot hang).
  void Chaine(Cardinal ANumero, std::vector<Cardinal>& AChaine) const;

  TComparateurContenuSimple_ FComparateurSimple;
  Integer FOffsetParent;
  std::vector<Cardinal> FCacheParents1;
  std::vector<Cardinal> FCacheParents2;
};

// Keeps a Boolean field of every record equal to a computation.
class TCalculChampBool : public TObjetInterfacable, public IMajChampBool {
  QL_CLASS(TCalculChampBool, TObjetInterfacable)

 public:
  TCalculChampBool(TXi* ATable, TInfoChamp* AChampBool, TCalculBool ACalcul);
  ~TCalculChampBool() override;
  void Update() override;

 protected:
  // Rewrites one record when its stored value differs from the computation.
  void MettreAJour(Cardinal ANumero);

  TXi* FXi;
  TInfoChamp* FChampBool;
  TCalculBool FCalcul;
  void* FBuffer = nullptr;
};

// The same where a record's computation may read its parent's field: parents first.
class TCalculChampBoolAvecParente : public TCalculChampBool {
  QL_CLASS(TCalculChampBoolAvecParente, TCalculChampBool)

 public:
  TCalculChampBoolAvecParente(TXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent, TCalculBool ACalcul)
      : TCalculChampBool(ATable, AChampBool, ACalcul), FChampParent(AChampParent) {}
  void Update() override;

 private:
  TInfoChamp* FChampParent;
};

void CreerChampTri(TXi* ATable, TInfoChamp* AChamp, IPtr<IChampTri>& AChampTri,
                   TComparateurContenuSimple_ AComparateur);
void CreerChampTriAvecParente(TXi* ATable, TInfoChamp* AChamp, TInfoChamp* AChampParent, IPtr<IChampTri>& AChampTri,
                              TComparateurContenuSimple_ AComparateur);
void CreerCalculChampBoolAvecParente(TXi* ATable, TInfoChamp* AChampBool, TInfoChamp* AChampParent,
                                     IPtr<IMajChampBool>& AMaj, TCalculBool ACalcul);

// --- Typed forms -------------------------------------------------------------------------------

template <typename T>
struct TypeParcoursIndexT : TypeParcoursIndex {
  TArticle<T>* FArticle = nullptr;
};

template <typename T>
class TIndexComparaison : public TIndexComparaison_ {
  QL_CLASS(TIndexComparaison, TIndexComparaison_)

 public:
  using TIndexComparaison_::TIndexComparaison_;
  using TArticlesIteration = std::vector<TArticle<T>*>;

  void DebuterParcours(TypeParcoursIndexT<T>& AParcours) {
    Xi::InitialiserParcoursIndex(AParcours, this);
    AParcours.FArticle = nullptr;
  }
  bool DebuterParcoursCle(TypeParcoursIndexT<T>& AParcours, const T& ACle, Integer ANbChamps) {
    AParcours.FArticle = nullptr;
    return Xi::InitialiserParcoursIndexDepuisCle(AParcours, this, &ACle, ANbChamps);
  }
  // Keeps the current record object (the empty default record after the end).
  bool ParcoursSuivant(TypeParcoursIndexT<T>& AParcours) {
    const bool r = Xi::AvancerParcoursIndex(AParcours);
    AParcours.FArticle = static_cast<TArticle<T>*>(FXi->GetArticle(r ? AParcours.FNumero : 0, 2));
    return r;
  }
  bool ParcoursSuivantLire(TypeParcoursIndexT<T>& AParcours, T& AContenu) {
    return Xi::AvancerParcoursIndexEtLire(AParcours, &AContenu);
  }
  // For a walk that needs only the key fields: they come into ACle without the record being read
  // when the entries keep their keys (ClesDansEntrees); FArticle is not kept.
  bool ParcoursSuivantCle(TypeParcoursIndexT<T>& AParcours, T& ACle) {
    AParcours.FArticle = nullptr;
    return Xi::AvancerParcoursIndexEtLireCle(AParcours, this, &ACle);
  }
  Cardinal ChercherPremier(const T& ACle, Integer ANbChamps) {
    return TIndexComparaison_::ChercherPremier(&ACle, ANbChamps);
  }
  std::vector<Cardinal> ChercherNumeros(const T& ACle, Integer ANbChamps) { return ChercherTous(&ACle, ANbChamps); }
  Integer CompterEgaux(const T& ACle, Integer ANbChamps) { return TIndexComparaison_::CompterEgaux(&ACle, ANbChamps); }
  TArticlesIteration ChercherArticles(const T& ACle, Integer ANbChamps) {
    TArticlesIteration r;
    for (TArticleXi_* a : TIndexComparaison_::ChercherArticles(&ACle, ANbChamps)) r.push_back(static_cast<TArticle<T>*>(a));
    return r;
  }
  // Reads the first record equal to the key held in AContenu into it; its number, or 0 leaving
  // AContenu as it was.
  Cardinal ChercherEtLire(T& AContenu, Integer ANbChamps) {
    const Cardinal n = TIndexComparaison_::ChercherPremier(&AContenu, ANbChamps);
    if (n != 0) FXi->Lire(n, &AContenu);
    return n;
  }
  // The record at position p (from 1) of the index; its number, 0 when out of range.
  Cardinal LireParPosition(Integer APosition, T& AContenu) {
    const Cardinal n = NumeroDeRang(APosition);
    FXi->Lire(n, &AContenu);
    return n;
  }
};

// Answers the typed table behind an interface.
// Answers the typed table behind an interface (no look-up by identifier: one per record type).
template <typename T>
struct IXiType : virtual IInterface {
  virtual TXi* GetTableXi() = 0;
};

template <typename T>
class TGestionCourant : public TGestionCourant_ {
  QL_CLASS(TGestionCourant, TGestionCourant_)

 public:
  explicit TGestionCourant(TXiCourant* ATable) : TGestionCourant_(ATable, &Contenu) {}
  T Contenu{};
};

// The common typed operations of the typed tables.
template <typename T, typename Base>
class TXiTypeBase : public Base {
 public:
  using Base::Base;

  Cardinal CreerT(const T& AContenu) { return TXi::Creer(&AContenu); }
  bool ModifierT(Cardinal ANumero, const T& AContenu) { return TXi::Modifier(ANumero, &AContenu); }
  using TXi::Lire;
  // The record into AContenu (the empty value when missing); false when missing.
  bool Lire(Cardinal ANumero, T& AContenu) const { return TXi::Lire(ANumero, &AContenu); }
  void LireVerifie(Cardinal ANumero, T& AContenu) const {
    if (!TXi::Lire(ANumero, &AContenu)) throw EExceptionArticleInexistant(this, ANumero);
  }
  bool TrouverArticle(Cardinal ANumero, TArticle<T>*& AArticle) const {
    AArticle = static_cast<TArticle<T>*>(this->GetArticle(ANumero, 0));
    return AArticle != nullptr;
  }
  TArticle<T>* GetArticleT(Cardinal ANumero, Integer AMode) const {
    return static_cast<TArticle<T>*>(this->GetArticle(ANumero, AMode));
  }
  TArticle<T>* GetArticleExistant(Cardinal ANumero) const { return GetArticleT(ANumero, 1); }
  // Releases the managed fields and makes the empty value.
  void FinaliserT(T& AContenu) { this->FDescripteur.Finaliser(&AContenu, true); }
  void FinaliserArticle(void* AContenu) override { this->FDescripteur.Finaliser(AContenu, true); }

  // Raises EExceptionErreurCreationIndex for an unknown field or a field without comparer.
  TIndexComparaison<T>* DeclarerIndex(bool AUnique, const std::vector<String>& ANoms) {
    return DeclarerIndexFiltre(AUnique, ANoms, String());
  }
  TIndexComparaison<T>* DeclarerIndexFiltre(bool AUnique, const std::vector<String>& ANoms,
                                            const String& ANomChampBool) {
    TypeFiltreIndex f = CreerFiltreChampBool(this, ANomChampBool, AUnique);
    auto comparateur = TComparateurChamps::CreerDepuisChamps(ANoms, this->GetInfosChamps());
    return Construire<TIndexComparaison<T>>(this, Possede<TObject>(f.FObjet.release()), f.FFiltre,
                                            std::move(comparateur), ANoms);
  }
  // The filter decides per record (a method of the table class, typically).
  TIndexComparaison<T>* DeclarerIndexFiltreMethode(const std::vector<String>& ANoms,
                                                   Delegate<TypeModeIndexation(const T&)> AFiltre);
  // Sorted by any routine; no compared fields.
  TIndexComparaison<T>* DeclarerIndexFonction(bool AUnique, TComparaisonContenus AComparaison) {
    return Construire<TIndexComparaison<T>>(this, nullptr, TAuxDeclIndex::DeclarationIndex(AUnique), AComparaison,
                                            std::vector<TInfoChamp*>{});
  }
  // A walk in number order.
  void DebuterParcours(TypeParcoursIndexT<T>& AParcours) {
    Xi::InitialiserParcoursIndex(AParcours, this->IndexCreation());
    AParcours.FArticle = nullptr;
  }
  bool ParcoursSuivant(TypeParcoursIndexT<T>& AParcours) {
    const bool r = Xi::AvancerParcoursIndex(AParcours);
    AParcours.FArticle = GetArticleT(r ? AParcours.FNumero : 0, 2);
    return r;
  }
};

namespace Xi {
// Keeps a filter delegate alive with the index that uses it.
template <typename T>
class TFiltreMethode : public TObject {
  QL_CLASS(TFiltreMethode, TObject)

 public:
  explicit TFiltreMethode(Delegate<TypeModeIndexation(const T&)> AFiltre) : FFiltre(AFiltre) {}
  Byte Filtrer(const void* AContenu) const { return Byte(FFiltre(*static_cast<const T*>(AContenu))); }
  Delegate<TypeModeIndexation(const T&)> FFiltre;
};
}  // namespace Xi

template <typename T, typename Base>
TIndexComparaison<T>* TXiTypeBase<T, Base>::DeclarerIndexFiltreMethode(const std::vector<String>& ANoms,
                                                                     Delegate<TypeModeIndexation(const T&)> AFiltre) {
  auto* objet = Construire<Xi::TFiltreMethode<T>>(AFiltre);
  Possede<TObject> possede(objet);
  auto comparateur = TComparateurChamps::CreerDepuisChamps(ANoms, this->GetInfosChamps());
  return Construire<TIndexComparaison<T>>(this, std::move(possede), TFiltreIndex(objet, &Xi::TFiltreMethode<T>::Filtrer),
                                          std::move(comparateur), ANoms);
}

// The typed table without identifier (work and display tables). Named TXiT: the untyped table
// already holds the name TXi.
template <typename T>
class TXiT : public TXiTypeBase<T, TXiCourant>, public IXiType<T> {
  QL_CLASS(TXiT, TXiCourant)

 public:
  TXiT() : TXiTypeBase<T, TXiCourant>(TArticle<T>::Descripteur()) {}
  TXi* GetTableXi() override { return this; }

  using TXi::Creer;
  using TXi::Modifier;
  Cardinal Creer(const T& AContenu) { return TXi::Creer(&AContenu); }
  bool Modifier(Cardinal ANumero, const T& AContenu) { return TXi::Modifier(ANumero, &AContenu); }
};

// The typed table with its typed cursor.
template <typename T>
class TXiC : public TXiT<T> {
  QL_CLASS(TXiC, TXiT<T>)

 public:
  TGestionCourant<T>* Courant() const { return static_cast<TGestionCourant<T>*>(this->GestionCourant()); }

 protected:
  TGestionCourant_* CreerGestionCourant() override { return Construire<TGestionCourant<T>>(this); }
};

// The data table of a record type: identifier, references, typed cursor.
template <typename T>
class TXiClientServeur : public TXiTypeBase<T, TXiClientServeur_>, public IXiType<T> {
  QL_CLASS(TXiClientServeur, TXiClientServeur_)
  using Base = TXiTypeBase<T, TXiClientServeur_>;

 public:
  TXiClientServeur() : Base(TArticle<T>::Descripteur()) {}

  TXi* GetTableXi() override { return this; }
  TGestionCourant<T>* Courant() const { return static_cast<TGestionCourant<T>*>(this->GestionCourant()); }
  TIndexComparaison<T>* IndexIdentT() const { return static_cast<TIndexComparaison<T>*>(this->IndexIdent()); }

  using TXiClientServeur_::Creer;
  using TXiClientServeur_::Modifier;
  // Checked: references, identifier (written into AContenu).
  Cardinal Creer(T& AContenu) { return TXiClientServeur_::Creer(static_cast<void*>(&AContenu)); }
  bool Modifier(Cardinal ANumero, const T& AContenu) {
    return TXiClientServeur_::Modifier(ANumero, static_cast<const void*>(&AContenu));
  }
  // Without checks, handler or identifier.
  Cardinal AjouterArticle(const T& AContenu) { return TXi::Creer(&AContenu); }
  bool RemplacerArticle(Cardinal ANumero, const T& AContenu) { return TXi::Modifier(ANumero, &AContenu); }

  void InitialiserContenu(void* AContenu) override { InitialiserArticle(*static_cast<T*>(AContenu)); }
  // Tables with defaults call this first, then set their fields.
  virtual void InitialiserArticle(T& AContenu) { this->FinaliserT(AContenu); }
  // A record holding the table's defaults.
  T NouvelArticle() {
    T contenu{};
    InitialiserArticle(contenu);
    return contenu;
  }
  TIndexComparaison_* CreerIndexIdent(bool AUnique) override {
    if (this->OffsetIdent() < 0) return nullptr;
    return this->DeclarerIndex(AUnique, {u"ident"});
  }

 protected:
  TGestionCourant_* CreerGestionCourant() override { return Construire<TGestionCourant<T>>(this); }
};

}  // namespace ql
