// The in-memory record table: a numbered collection of fixed-size records of one record type,
// with observers (hooks) told of every change and lazy nested transactions whose rollback
// restores the records, the numbering and every observer exactly.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>
#include <utility>
#include <vector>

#include "foundation/containers/AllocateurObjets.h"
#include "foundation/containers/CollectionTransactionnelle.h"
#include "platform/rtl/Delegate.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

class TXi;
class THookXi;
class TIndexXi;
class TIndexCreation_;
class TInfosTransaction;
class TInfosChamps;

// How a record enters an index.
enum class TypeModeIndexation : Byte { modeNonIndexe = 0, modeUnique = 1, modeNonUnique = 2 };

// Gives a class the interface look-up of its class without reference counting: tables and hooks
// are owned and freed by their owner.
class TObjIntf : public TObject, public virtual IInterface {
  QL_CLASS(TObjIntf, TObject)

 public:
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  Integer _AddRef() override { return -1; }
  Integer _Release() override { return -1; }
};

// One record object: a small header, then the content (a value of the table's record type,
// declared by TArticle<T>). Record objects come from the table's block allocators.
class TArticleXi_ : public TObject {
  QL_CLASS(TArticleXi_, TObject)

 public:
  // Transaction mark: level mark + 1 created at that level, + 2 backed up at that level; -1
  // released; -2 created in a transaction since committed.
  Integer FMarque = 0;
  // Record number; 0 for the table's empty default record. A backup keeps the live record's
  // number here.
  Cardinal FNumero = 0;
};

// Record numbers in an order of their owner's (an index's entries, a table's free numbers): blocks
// of at most TailleMaxBloc entries, so that an insertion or a deletion moves a few kilobytes
// whatever the count; changes are journaled per transaction level and undone exactly on rollback.
// An entry is a fixed number of words whose last one is the number: an index keeps its entries'
// keys beside their numbers, so that a search reads no record.
class TListeNumerosTriee {
 public:
  TListeNumerosTriee() = default;
  explicit TListeNumerosTriee(std::size_t AMotsParEntree) : FMots(AMotsParEntree == 0 ? 1 : AMotsParEntree) {}

  std::size_t MotsParEntree() const { return FMots; }
  Integer Count() const { return FCount; }
  // 0-based.
  Cardinal operator[](Integer APos) const { return Entree(APos)[FMots - 1]; }
  // The words of the entry at APos (0-based), its number last.
  const Cardinal* Entree(Integer APos) const {
    const Integer k = Bloc(APos);
    return FBlocs[std::size_t(k)].data() + std::size_t(APos - FDebuts[std::size_t(k)]) * FMots;
  }
  // A list of one word per entry.
  void InsererA(Integer APos, Cardinal AVal);
  // AMots: the entry's words.
  void InsererEntreeA(Integer APos, const Cardinal* AMots);
  Cardinal Delete(Integer APos);
  void DeplacerA(Integer ADe, Integer AVers);
  void Assign(TOpenArray<Cardinal> AValeurs);
  // ANombre entries of words, in order.
  void AssignerEntrees(const Cardinal* AMots, std::size_t ANombre);
  void Clear();
  // The numbers, in order.
  std::vector<Cardinal> Items() const;
  // The first position from ADebut whose number satisfies APred (Count when none), for a
  // predicate false then true along the list.
  template <typename Pred>
  Integer PremierVrai(Pred&& APred, Integer ADebut = 0) const {
    const std::size_t dernier = FMots - 1;
    return PremierVraiEntree([&](const Cardinal* e) { return APred(e[dernier]); }, ADebut);
  }
  // The same for a predicate on the entries' words: blocks first, then inside one block.
  template <typename Pred>
  Integer PremierVraiEntree(Pred&& APred, Integer ADebut = 0) const {
    if (ADebut >= FCount) return FCount;
    // Loads in key order (identifiers, for one) append: one comparison.
    if (!APred(DerniereEntree(FBlocs.size() - 1))) return FCount;
    std::size_t k = ADebut <= 0 ? 0 : std::size_t(Bloc(ADebut));
    // The last block holds a true entry: the first one lies in blocks k..fin.
    std::size_t fin = FBlocs.size() - 1;
    // Loads in nearly the list's order land among the last blocks: two probes there spare a
    // search over the whole list (whose probes miss the cache).
    for (std::size_t pas = 1; pas <= 2 && fin > k; pas *= 2) {
      const std::size_t j = fin - k >= pas ? fin - pas : k;
      if (!APred(DerniereEntree(j))) {
        k = j + 1;
        break;
      }
      fin = j;
    }
    while (k < fin) {
      const std::size_t milieu = (k + fin) / 2;
      if (APred(DerniereEntree(milieu)))
        fin = milieu;
      else
        k = milieu + 1;
    }
    if (k == FBlocs.size()) return FCount;
    const Cardinal* bloc = FBlocs[k].data();
    std::size_t lo = ADebut > FDebuts[k] ? std::size_t(ADebut - FDebuts[k]) : 0, hi = NombreDansBloc(k) - 1;
    while (lo < hi) {
      const std::size_t milieu = (lo + hi) / 2;
      if (APred(bloc + milieu * FMots))
        hi = milieu;
      else
        lo = milieu + 1;
    }
    return FDebuts[k] + Integer(lo);
  }

  void InitTrans();
  void Commit();
  void Rollback();

 private:
  static constexpr std::size_t TailleMaxBloc = 1024;  // entries
  enum class TypeOp : Byte { opInsere, opSupprime, opSauvegarde };
  struct TypeEntree {
    TypeOp Genre;
    Integer Position;  // opSauvegarde: the index of the saved blocks
    // opSupprime: where the removed entry's words start in FJournalMots; opSauvegarde: the size
    // of FJournalMots at the backup.
    std::size_t Mots;
  };
  struct TypeNiveau {
    std::size_t DebutJournal;
    bool Sauvegarde;  // the level holds a full backup: later changes need no entry
  };

  std::size_t NombreDansBloc(std::size_t k) const { return FBlocs[k].size() / FMots; }
  // The last entry of block k, from the copies kept side by side: a search over the blocks stays
  // in a few cache lines instead of touching one block's memory per step.
  const Cardinal* DerniereEntree(std::size_t k) const { return FDernieres.data() + k * FMots; }
  void CopierDerniere(std::size_t k) {
    std::copy(FBlocs[k].end() - std::ptrdiff_t(FMots), FBlocs[k].end(), FDernieres.begin() + std::ptrdiff_t(k * FMots));
  }
  Integer Bloc(Integer APos) const;
  bool Journalise() const { return !FNiveaux.empty() && !FNiveaux.back().Sauvegarde; }
  // Hands the present blocks to the journal (inside a level) and leaves the list empty.
  void Sauvegarder();
  void Reindexer();
  void InsererSansJournal(Integer APos, const Cardinal* AMots);
  // Removes the entry, its words appended to ARetires when given; answers its number.
  Cardinal SupprimerSansJournal(Integer APos, std::vector<Cardinal>* ARetires);

  std::size_t FMots = 1;  // words per entry
  std::vector<std::vector<Cardinal>> FBlocs;
  std::vector<Integer> FDebuts;  // rank (0-based) of each block's first entry
  std::vector<Cardinal> FDernieres;  // the words of each block's last entry
  Integer FCount = 0;
  std::vector<TypeEntree> FJournal;
  std::vector<Cardinal> FJournalMots;  // the words of the removed entries, in journal order
  std::vector<TypeNiveau> FNiveaux;
  std::vector<std::vector<std::vector<Cardinal>>> FSauvegardes;
  // The block of the last look-up: walks read neighbouring positions.
  mutable std::size_t FDernierBloc = 0;
};

// What a table needs to know of its record type. Filled by TArticle<T>::Descripteur().
struct TypeDescripteurArticle {
  PTypeInfo TypeInfo = nullptr;
  // The type holds strings, dynamic arrays or interfaces.
  bool GereMemoire = false;
  // Record objects are released without running a destructor of their own.
  bool DestructeurNecessaire = false;
  // Where the content begins inside a record object, measured on a real instance.
  Integer OffsetContenu = 0;
  Integer TailleContenu = 0;
  Integer AlignementContenu = 1;
  // Assigns one content to another (managed fields counted, never a byte copy of them).
  void (*Copier)(const void* ASource, void* ADest) = nullptr;
  // AZero: the content becomes the empty value (managed fields released, everything zero);
  // otherwise it is destroyed and the storage no longer holds a content.
  void (*Finaliser)(void* AContenu, bool AZero) = nullptr;
  // Builds an empty content in raw storage.
  void (*Initialiser)(void* AContenu) = nullptr;
  // How the allocators build and release record objects of the class.
  TypeInstanceClasse ClasseArticle;
};

// The fields of a table that a transaction level saves and a rollback restores. Table classes
// with state of their own derive it and override CreerEtat, SauverEtat and RestaurerEtat.
class TEtatXi : public TObject {
  QL_CLASS(TEtatXi, TObject)

 public:
  TInfosTransaction* FTransaction = nullptr;
  Integer FTransactionsEnAttente = 0;
  Integer FNombreArticles = 0;
};

// An observer of one table; the table owns its hooks and frees them with itself.
class THookXi : public TObjIntf {
  QL_CLASS(THookXi, TObjIntf)

 public:
  explicit THookXi(TXi* ATable) : FXi(ATable) {}

  // ANumero: the number the record will get.
  virtual bool AvantCreation(Cardinal ANumero, const void* AContenu) { return true; }
  virtual void ApresCreation(Cardinal ANumero) {}
  virtual bool AvantModification(Cardinal ANumero, const void* AContenuActuel,
                                 const void* ANouveauContenu) {
    return true;
  }
  virtual void ApresModification(Cardinal ANumero) {}
  virtual bool AvantSuppression(Cardinal ANumero, const void* AContenu) { return true; }
  virtual void ApresSuppression(Cardinal ANumero) {}
  virtual void ApresVider() {}
  // About ANombre creations are coming (a load): room may be made for them at once.
  virtual void ReserverCreations(Integer ANombre) {}
  // A load of records into an empty table in one step (TXi::CreerEnBloc): whether the hook can
  // take the records ANumeroPremier.. ANumeroPremier + ANombre - 1 at once; false where one of
  // them would be refused (the load then goes record by record and the refusal is reported
  // there); then told of them all at once.
  virtual bool AccepteCreationsEnBloc(Cardinal ANumeroPremier, Integer ANombre) { return false; }
  virtual void ApresCreationsEnBloc(Cardinal ANumeroPremier, Integer ANombre) {}
  // The table really opens a level: a private copy of the hook's state to restore on
  // rollback, or null. The table frees the copy after AnnulationTransaction or
  // ValidationTransaction.
  virtual TObject* DebutTransaction() = 0;
  virtual void AnnulationTransaction(TObject* ACopie) = 0;
  virtual void ValidationTransaction(TObject* ACopie) = 0;

  TXi* GetTable() const { return FXi; }

 protected:
  TXi* FXi;
};

// The comparison of two record contents on their first ANbChamps key fields (0 or less: all).
using TComparaisonContenus = Delegate<Integer(const void* A, const void* B, Integer ANbChamps)>;

// An ordered view of the numbers of a table.
class TIndexXi : public THookXi {
  QL_CLASS(TIndexXi, THookXi)

 public:
  explicit TIndexXi(TXi* ATable) : THookXi(ATable) {}
  ~TIndexXi() override;

  TObject* DebutTransaction() override { return nullptr; }
  void AnnulationTransaction(TObject* ACopie) override {}
  void ValidationTransaction(TObject* ACopie) override {}

  // One step of a walk from the entry ANumero, last seen at rank ARang; ANumero becomes the next
  // entry (0 at the end) and ARang its rank. A record that moved forward goes on after its new
  // place; one that moved back ends the walk (going on would visit records again, for ever when
  // each visit moves one back); one that left the index goes on with the entry now at its place,
  // ARang having been moved back by the entries that left (see Xi::AvancerParcoursIndex).
  virtual void Suivant(Integer& ARang, Cardinal& ANumero);
  // 1-based; 0 when out of range.
  virtual Cardinal NumeroDeRang(Integer ARang) = 0;
  // 0 when the number is not in the index.
  virtual Integer RangDeNumero(Cardinal ANumero) = 0;
  virtual std::vector<Cardinal> ListeNumeros() = 0;
  virtual Integer NombreElements() = 0;
  // The class name, then the owned object's text when there is one.
  virtual String ToString() const;

  const TComparaisonContenus& Comparaison() const { return FComparaison; }

 protected:
  TComparaisonContenus FComparaison;
  // Freed with the index (the field comparer of an index declared by field names).
  Possede<TObject> FObjetPossede;
};

// The index of every record in number order; it keeps nothing and answers from the table's count
// and free numbers.
class TIndexCreation_ : public TIndexXi {
  QL_CLASS(TIndexCreation_, TIndexXi)

 public:
  explicit TIndexCreation_(TXi* ATable) : TIndexXi(ATable) {}

  Cardinal NumeroDeRang(Integer ARang) override;
  Integer RangDeNumero(Cardinal ANumero) override;
  std::vector<Cardinal> ListeNumeros() override;
  Integer NombreElements() override;
};

// A backup made by a level: the record's content before the level changed it (in
// FSauvegarde, whose mark holds the record's mark before the level) and the live record.
struct TypeSauvegardeArticle {
  TArticleXi_* FSauvegarde;
  TArticleXi_* FArticle;
};

// One open transaction level of one table.
class TInfosTransaction : public TObject {
  QL_CLASS(TInfosTransaction, TObject)

 public:
  // The table's fields when the level opened (the enclosing level included).
  Possede<TEtatXi> FEtatSauve;
  // The copies returned by the hooks told of the level, in hook order.
  std::vector<std::pair<THookXi*, TObject*>> FCopiesHooks;
  // 4 for the outermost level, the enclosing mark + 4 for a nested one.
  Integer FMarque = 0;
  std::vector<TypeSauvegardeArticle> FSauvegardes;
  std::vector<TArticleXi_*> FCrees;
  // Deleted at this level; released at the commit.
  std::vector<TArticleXi_*> FLiberes;
};

class EExceptionArticleInexistant : public Exception {
  QL_EXCEPTION(EExceptionArticleInexistant, Exception)

 public:
  // "Article inexistant", prefixed by the table's class name when the debug option is on.
  EExceptionArticleInexistant(const TXi* ATable, Cardinal ANumero);

  const TXi* Table() const { return FTable; }
  Cardinal NumeroArticle() const { return FNumeroArticle; }

 private:
  const TXi* FTable = nullptr;
  Cardinal FNumeroArticle = 0;
};

class TXi : public TObjIntf {
  QL_CLASS(TXi, TObjIntf)

 public:
  explicit TXi(const TypeDescripteurArticle& ADescripteur);
  // Rolls back every open level, then frees the hooks (last first) and the records.
  ~TXi() override;

  // --- Transaction state ----------------------------------------------------------------
  // A new state object of the class's kind, and the copies between it and the table.
  virtual Possede<TEtatXi> CreerEtat() const;
  virtual void SauverEtat(TEtatXi& AEtat) const;
  virtual void RestaurerEtat(const TEtatXi& AEtat);
  // Takes over the saved state of another table object of the same class.
  void CopierEtat(const TXi& AAutre);

  // --- Slot operations --------------------------------------------------------------------
  virtual void ValiderTransaction();
  virtual void AnnulerTransaction();
  // Returns the new number; 0 when a hook refused (status -2). Status 1 on success.
  Cardinal Creer(const void* AContenu) { return CreerXi(AContenu); }
  // Status 0; -4 and false for a missing number; -5 and false when a hook refused.
  bool Modifier(Cardinal ANumero, const void* AContenu) { return ModifierXi(ANumero, AContenu); }
  // Finalises a content of the record type and makes it the empty value.
  virtual void FinaliserArticle(void* AContenu);
  // Status 0 and true; -3 and false for a missing number; -6 and false when a hook refused.
  bool Supprimer(Cardinal ANumero) { return SupprimerXi(ANumero); }
  // Whether the business layer may modify or delete that record.
  virtual bool EstModifiable(Cardinal ANumero) { return true; }
  virtual bool EstSupprimable(Cardinal ANumero) { return true; }
  // Requests a level; nothing is copied until the table is about to change.
  virtual TXi* DebuterTransaction();
  // Deletes every record; no hook can refuse.
  virtual void Vider();
  // Room for ANombre more records (a load that knows its count): the record list then does not
  // grow record by record. Changes nothing that can be seen or rolled back.
  void ReserverArticles(Integer ANombre);
  // Creates the contents as Creer would one by one, in one step: numbers from 1 in order
  // (APremier), each hook told once. Only for an empty table outside any level whose hooks all
  // take the load at once; otherwise, or when a hook would refuse one of the records, nothing
  // changes and the answer is false (the caller then creates them one by one).
  // A table class that adds to CreerXi adds the same to this.
  virtual bool CreerEnBloc(const std::vector<const void*>& AContenus, Cardinal& APremier);

  // --- Reading -----------------------------------------------------------------------------
  Integer NombreArticles() const { return FNombreArticles; }
  bool ArticleExiste(Cardinal ANumero) const {
    return ANumero != 0 && ANumero <= Cardinal(FListe.Count()) && FListe[Integer(ANumero - 1)];
  }
  // Raises EExceptionArticleInexistant unless the number exists (0 accepted when ANilAutorise).
  void VerifierArticleExiste(Cardinal ANumero, bool ANilAutorise) const;
  // Missing number: mode 0 null, 1 raises, 2 and 3 the empty default record.
  TArticleXi_* GetArticle(Cardinal ANumero, Integer AMode) const;
  // Copies the content into ABuffer (a content of the record type); the empty default content
  // when the number does not exist. True only for an existing non-zero number.
  bool Lire(Cardinal ANumero, void* ABuffer) const;
  void* ContenuArticle(TArticleXi_* AArticle) const {
    return reinterpret_cast<std::byte*>(AArticle) + FDescripteur.OffsetContenu;
  }
  const void* ContenuArticle(const TArticleXi_* AArticle) const {
    return reinterpret_cast<const std::byte*>(AArticle) + FDescripteur.OffsetContenu;
  }
  // The content of an existing number (no check beyond the list's range).
  const void* ContenuDe(Cardinal ANumero) const { return ContenuArticle(FListe[Integer(ANumero - 1)]); }
  // Every existing number, ascending.
  std::vector<Cardinal> ListeNumerosArticles() const;
  // The given numbers that exist, in the given order, repetitions kept.
  std::vector<Cardinal> FiltrerNumerosExistants(TOpenArray<Cardinal> ANumeros) const;

  // Existing numbers in ascending order.
  class TEnumerateurArticles {
   public:
    TEnumerateurArticles(const TXi* ATable, Integer APosition) : FXi(ATable), FPosition(APosition) {}
    bool MoveNext();
    Cardinal GetCurrent() const { return Cardinal(FPosition); }
    Cardinal operator*() const { return GetCurrent(); }
    TEnumerateurArticles& operator++() {
      MoveNext();
      return *this;
    }
    friend bool operator==(const TEnumerateurArticles& e, std::default_sentinel_t) {
      return e.FPosition > e.FXi->NombrePositions();
    }

   private:
    const TXi* FXi;
    Integer FPosition;
  };
  TEnumerateurArticles GetEnumerator() const { return {this, 0}; }
  TEnumerateurArticles begin() const;
  std::default_sentinel_t end() const { return {}; }

  // Field descriptions, built on first request.
  TInfosChamps* GetInfosChamps() const;
  const TypeDescripteurArticle& Descripteur() const { return FDescripteur; }
  TIndexCreation_* IndexCreation() const { return FIndexCreation.get(); }
  const TArticleXi_* ArticleVide() const { return FArticleVide; }
  // Positions of the record list: the highest number ever reached since it last shrank.
  Integer NombrePositions() const { return FListe.Count(); }
  // The free numbers, ascending.
  const TListeNumerosTriee& NumerosLibres() const { return FNumerosLibres; }

  // A scratch content (always an initialised empty content in this implementation; AZero is
  // kept for callers that ask for it). Given back with LibererBufferTmp, which destroys it.
  void* AllouerBufferTmp(bool AZero = true);
  void LibererBufferTmp(void* ABuffer, bool AFinaliser = true);

  // The hooks that would refuse the creation of that content, in hook order.
  std::vector<THookXi*> HooksRefusantCreation(const void* AContenu);
  void AjouterHook(THookXi* AHook);
  void RetirerHook(THookXi* AHook);
  const std::vector<THookXi*>& Hooks() const { return FHooks; }

  THookXi* HookRefusant() const { return FHookRefusant; }
  Integer DernierStatut() const { return FDernierStatut; }
  bool TransactionOuverte() const { return FTransaction != nullptr; }
  Integer TransactionsEnAttente() const { return FTransactionsEnAttente; }

  // The table's class name.
  virtual String ToString() const { return ClassName(); }

 protected:
  virtual Cardinal CreerXi(const void* AContenu);
  virtual bool ModifierXi(Cardinal ANumero, const void* AContenu);
  virtual bool SupprimerXi(Cardinal ANumero);

  // Makes a hook the first one told (the identifier index of identified tables).
  void PlacerHookEnTete(THookXi* AHook);
  // Opens the level requested by a pending DebuterTransaction, if any.
  void OuvrirTransactionEnAttente() {
    if (FTransactionsEnAttente > 0) OuvrirTransaction();
  }

  TypeDescripteurArticle FDescripteur;
  Integer FDernierStatut = 0;

 private:
  friend class TIndexCreation_;

  void OuvrirTransaction();
  void ValiderNiveau();
  void AnnulerNiveau();
  TArticleXi_* NouvelArticle();
  // The position of a free number, or of its place among them.
  Integer PositionLibre(Cardinal ANumero) const {
    return FNumerosLibres.PremierVrai([ANumero](Cardinal n) { return n >= ANumero; });
  }
  // Releases a record object, deferred to the commit inside a level.
  void LibererArticle(TArticleXi_* AArticle);
  void DetruireArticle(TArticleXi_* AArticle);
  void DetruireSauvegarde(TArticleXi_* ASauvegarde);

  TInfosTransaction* FTransaction = nullptr;
  Possede<TAllocateurRawObjects> FAllocSauvegardes;
  Possede<TAllocateurRawObjects> FAllocArticles;
  Possede<TAllocateurParBloc> FAllocBuffersTmp;
  Integer FNombreArticles = 0;
  std::vector<THookXi*> FHooks;
  TCollection_Transactionnelle<TArticleXi_*> FListe;
  TArticleXi_* FArticleVide = nullptr;
  // Blocks, not one array: a deletion or a creation among many free numbers moves a few hundred
  // bytes, not all of them.
  TListeNumerosTriee FNumerosLibres;
  mutable Possede<TInfosChamps> FInfosChamps;
  Possede<TIndexCreation_> FIndexCreation;
  THookXi* FHookRefusant = nullptr;
  Integer FTransactionsEnAttente = 0;
};

class TWrapperCollection;

// A list of numbers of one table (repetitions allowed, insertion order) that follows the table:
// deleted numbers leave it, rollbacks put them back. The table frees it with itself.
class TListeNumerosArticles : public TListe_Transactionnelle {
  QL_CLASS(TListeNumerosArticles, TListe_Transactionnelle)

 public:
  explicit TListeNumerosArticles(TXi* ATable);
  ~TListeNumerosArticles() override;

 private:
  friend class TWrapperCollection;
  TWrapperCollection* FWrapper;
};

// The same as an ascending set.
class TEnsembleNumerosArticles : public TEnsemble_Transactionnel {
  QL_CLASS(TEnsembleNumerosArticles, TEnsemble_Transactionnel)

 public:
  explicit TEnsembleNumerosArticles(TXi* ATable);
  ~TEnsembleNumerosArticles() override;

 private:
  friend class TWrapperCollection;
  TWrapperCollection* FWrapper;
};

// The hook that keeps a collection of numbers consistent with its table.
class TWrapperCollection : public THookXi {
  QL_CLASS(TWrapperCollection, THookXi)

 public:
  TWrapperCollection(TXi* ATable, TCollection_Transactionnelle_Cardinal* ACollection);
  // Frees the collection unless it is the one being destroyed.
  ~TWrapperCollection() override;

  void ApresSuppression(Cardinal ANumero) override { FCollection->RemoveValue(ANumero); }
  void ApresVider() override { FCollection->Clear(); }
  TObject* DebutTransaction() override;
  void AnnulationTransaction(TObject* ACopie) override { FCollection->Rollback(); }
  void ValidationTransaction(TObject* ACopie) override { FCollection->Commit(); }

  // The collection is being destroyed: forget it.
  void Detacher() { FCollection = nullptr; }

 private:
  TCollection_Transactionnelle_Cardinal* FCollection;
};

// Debugging aid: field names and record contents of a table as one block of strings.
class TDbgXi : public TObject {
  QL_CLASS(TDbgXi, TObject)

 public:
  virtual void Rien() {}
  // The block: 0xDEADBEEF, the 32-bit byte length of the strings, then the strings (each a
  // 32-bit byte count and UTF-8 bytes). Empty when the writing failed.
  virtual std::vector<Byte> NomsChamps(const TXi* ATable);
  // For ACount ranks of the index (null: the creation-order index) from APremierRang: the
  // number, then the field values, or the absent-content marks. Empty when ACount <= 0.
  virtual std::vector<Byte> Contenus(TXi* ATable, TIndexXi* AIndex, Integer ACount,
                                     Integer APremierRang);
};

}  // namespace ql
