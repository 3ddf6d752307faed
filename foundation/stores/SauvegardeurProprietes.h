// The property store: a tree of named, typed values addressed by dotted paths ("a.b.c"), and
// the abstract saver that moves such trees to and from a storage.
//
// Trees are plain owned objects. A tree owns its nodes, and a node owns its sub-tree or blob.
// A value made by a Depuis... maker owns the sub-tree it was given until it is stored; a value
// copied out of a tree only refers to the tree's sub-tree and never owns it.
#pragma once

#include <array>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

// EExceptionProprieteInexistante for a property index out of range (the index as argument).
inline constexpr StringView RS_IndexProprieteHorsLimites = u"Index propriété hors limites (%d)";

class TStream;

class EExceptionPropriete : public Exception { QL_EXCEPTION(EExceptionPropriete, Exception) };
class EExceptionProprieteTypeMismatch : public EExceptionPropriete {
  QL_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete)
};
class EExceptionProprieteInexistante : public EExceptionPropriete {
  QL_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)
};
class EExceptionProprietePathInvalide : public EExceptionPropriete {
  QL_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete)
};
class EExceptionSauvegardeur : public EExceptionPropriete {
  QL_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete)
};

class TProprietes : public TObject {
  QL_CLASS(TProprietes, TObject)

 public:
  enum class TypeTypeProp : Byte {
    tvInteger, tvCardinal, tvInt64, tvExtended, tvString, tvBoolean, tvProprietes, tvSet,
    tvBlob, tvTDateTime
  };
  // A set of 0..255: bit n of byte n div 8.
  using TypeByteSet = std::array<Byte, 32>;
  enum class TypeSensLiaison : Byte { sLire, sEcrire };

  struct TypeValeurProp {
    std::string VString;  // UTF-8
    Boolean SeraFinalise = false;
    TypeTypeProp TypeProp = TypeTypeProp::tvInteger;
    Integer VInteger = 0;
    Cardinal VCardinal = 0;
    TProprietes* VProprietes = nullptr;
    TBytes VBuffer;
    Int64 VInt64 = 0;
    Extended VExtended = 0;
    TDateTime VTDateTime;
    Boolean VBoolean = false;
    TypeByteSet VSet{};

    TypeValeurProp();
    ~TypeValeurProp();
    // A copy refers to the same sub-tree without owning it; a move carries ownership along.
    TypeValeurProp(const TypeValeurProp& autre);
    TypeValeurProp& operator=(const TypeValeurProp& autre);
    TypeValeurProp(TypeValeurProp&& autre) noexcept;
    TypeValeurProp& operator=(TypeValeurProp&& autre) noexcept;

    static TypeValeurProp DepuisInteger(Integer v);
    static TypeValeurProp DepuisCardinal(Cardinal v);
    static TypeValeurProp DepuisInt64(Int64 v);
    static TypeValeurProp DepuisExtended(Extended v);
    static TypeValeurProp DepuisTDateTime(TDateTime v);
    static TypeValeurProp DepuisChaine(StringView v);
    static TypeValeurProp DepuisBoolean(Boolean v);
    // The value owns the sub-tree until a tree stores it.
    static TypeValeurProp DepuisProprietes(Possede<TProprietes> v);

    // Each raises EExceptionProprieteTypeMismatch unless the value is of the matching kind.
    Integer EnInteger() const;
    Cardinal EnCardinal() const;
    Int64 EnInt64() const;
    Extended EnExtended() const;
    TDateTime EnTDateTime() const;
    String EnChaine() const;
    Boolean EnBoolean() const;
    TProprietes* EnProprietes() const;
    // A sub-tree of elements "_0", "_1"...
    std::vector<Integer> EnIntegers() const;
    std::vector<String> EnStrings() const;
    TypeByteSet EnSet() const;
    Integer VTaille() const { return static_cast<Integer>(VBuffer.size()); }

    // Same kind and same content; see the comparison rules per kind in the .cpp.
    bool operator==(const TypeValeurProp& autre) const;

    // Raises the type mismatch unless the value is of kind `attendu`.
    void VerifierType(TypeTypeProp attendu) const;
    // Whether this value owns its sub-tree.
    bool PossedeProprietes() const { return static_cast<bool>(FProprietesPossedees); }

   private:
    friend class TProprietes;
    Possede<TProprietes> FProprietesPossedees;
  };

  // A node of the tree: always owns its value's sub-tree or blob.
  class TValeurProp : public TObject {
    QL_CLASS(TValeurProp, TObject)

   public:
    // Takes the value; a sub-tree the value does not own is copied, so that no two nodes ever
    // own one sub-tree.
    explicit TValeurProp(TypeValeurProp valeur);
    static Possede<TValeurProp> CreateIntegers(const std::vector<Integer>& valeurs);
    static Possede<TValeurProp> CreateStrings(const std::vector<String>& valeurs);
    // Copies `taille` bytes (at most 32) into a cleared set.
    static Possede<TValeurProp> CreateSet(Integer taille, const void* ensemble);
    static Possede<TValeurProp> CreateBlob(const void* tampon, Integer taille);
    static Possede<TValeurProp> CreateBlobVide();
    // The bytes from the stream's position to its end.
    static Possede<TValeurProp> CreateBlobFromStream(TStream& flux);

    const TypeValeurProp& Valeur() const { return FValeur; }
    // Gives the sub-tree to the caller; the node keeps referring to nothing.
    Possede<TProprietes> DetacherProprietes();

   private:
    TypeValeurProp FValeur;
  };

  struct TypeCoupleEnumere {
    String PathProp;
    TypeValeurProp ValeurProp;
  };

  // Walks the leaves depth first in name order; a sub-tree is not a leaf.
  class TEnumerateurProprietes : public TObject {
    QL_CLASS(TEnumerateurProprietes, TObject)

   public:
    TEnumerateurProprietes(TProprietes* props, String prefixe);
    bool MoveNext();
    TypeCoupleEnumere GetCurrent() const;

   private:
    TProprietes* Props;
    Integer Indice = -1;
    String Prefixe;
    Possede<TEnumerateurProprietes> Fils;
  };

  TProprietes();
  ~TProprietes() override;

  // Frees every node.
  void Vider();

  // Stores the node at the path, creating missing intermediate sub-trees. An existing name is
  // replaced when `modifiable`, refused otherwise (EListError "Doublons non autorisés"). The
  // node is freed on any failure.
  void SetValeur(StringView path, Possede<TValeurProp> noeud, bool modifiable);

  void Ajouter(StringView path, TypeValeurProp valeur);
  void Affecter(StringView path, TypeValeurProp valeur);
  void AjouterIntegers(StringView path, const std::vector<Integer>& valeurs);
  void AffecterIntegers(StringView path, const std::vector<Integer>& valeurs);
  void AjouterStrings(StringView path, const std::vector<String>& valeurs);
  void AffecterStrings(StringView path, const std::vector<String>& valeurs);
  void AjouterSet(StringView path, const void* ensemble, Integer taille);
  void AffecterSet(StringView path, const void* ensemble, Integer taille);
  void AjouterBlob(StringView path, const void* tampon, Integer taille);
  void AffecterBlob(StringView path, const void* tampon, Integer taille);
  void AjouterBlob(StringView path, TStream& flux);
  void AffecterBlob(StringView path, TStream& flux);

  // The value at the path, or the default when the path does not exist; a value of another
  // kind raises the type mismatch.
  Integer Get(StringView path, Integer defaut) const;
  Cardinal Get(StringView path, Cardinal defaut) const;
  Int64 Get(StringView path, Int64 defaut) const;
  Extended Get(StringView path, Extended defaut) const;
  TDateTime Get(StringView path, TDateTime defaut) const;
  String Get(StringView path, const String& defaut) const;
  String Get(StringView path, const Char* defaut) const;
  Boolean Get(StringView path, Boolean defaut) const;
  // The stored sub-tree stays owned by this tree.
  TProprietes* Get(StringView path, TProprietes* defaut) const;
  std::vector<Integer> GetIntegers(StringView path, const std::vector<Integer>& defauts) const;
  std::vector<String> GetStrings(StringView path, const std::vector<String>& defauts) const;
  // Copies `taille` bytes (at most 32) of the stored set; false when the path does not exist.
  bool GetSet(StringView path, void* ensemble, Integer taille) const;
  TBytes GetBlob(StringView path) const;
  // Appends the blob's bytes to the stream, then rewinds it; nothing when the path is missing.
  void BlobToStream(StringView path, TStream& flux) const;

  // Raises EExceptionProprieteInexistante when the path does not exist.
  TypeValeurProp GetAvecException(StringView path) const;

  // sLire copies the stored value into the variable when the path exists; sEcrire adds the
  // variable's value (Ajouter).
  void Lier(StringView path, Integer& variable, TypeSensLiaison sens);
  void Lier(StringView path, Cardinal& variable, TypeSensLiaison sens);
  void Lier(StringView path, Int64& variable, TypeSensLiaison sens);
  void Lier(StringView path, Extended& variable, TypeSensLiaison sens);
  void Lier(StringView path, TDateTime& variable, TypeSensLiaison sens);
  void Lier(StringView path, String& variable, TypeSensLiaison sens);
  void Lier(StringView path, Boolean& variable, TypeSensLiaison sens);
  // sLire: the variable then refers to the stored sub-tree. sEcrire: the tree takes the
  // variable's sub-tree over (the variable keeps referring to it); when the addition fails the
  // caller keeps it.
  void Lier(StringView path, TProprietes*& variable, TypeSensLiaison sens);
  void Lier(StringView path, std::vector<Integer>& variable, TypeSensLiaison sens);
  void Lier(StringView path, std::vector<String>& variable, TypeSensLiaison sens);
  // The ordinal is stored as tvInteger; reading takes the low byte.
  void LierEnum(StringView path, Byte& variable, TypeSensLiaison sens);
  void LierSet(StringView path, void* ensemble, TypeSensLiaison sens, Integer taille);
  void LierBlob(StringView path, TStream& flux, TypeSensLiaison sens);

  // False also when an intermediate entry is not a sub-tree.
  bool ProprieteExiste(StringView path) const;
  // With `supprimerVides`, sub-trees left empty by the removal go too, upwards.
  bool Supprimer(StringView path, bool supprimerVides);
  // Removes the entry and gives its sub-tree to the caller; null when the first name of the
  // path does not exist.
  Possede<TProprietes> DetacherSousPropriete(StringView path);

  Integer NbProprietes() const { return static_cast<Integer>(FProps.size()); }
  // The n-th entry in name order.
  void GetPropNumero(Integer n, String& nom, TypeValeurProp& valeur) const;

  Possede<TProprietes> CreerCopie() const;
  Possede<TEnumerateurProprietes> GetEnumerator();

  // Every leaf path of this tree that the source also has takes the source's value; with
  // `purger` the path is then removed from the source (with its emptied sub-trees).
  void Update(TProprietes& source, bool purger);

 private:
  struct TEntree {
    String Nom;
    Possede<TValeurProp> Noeud;
  };

  // Position of the name, or of its insertion point with `trouve` false.
  std::size_t Chercher(StringView nom, bool& trouve) const;
  // The node at the path, or null when it does not exist. With `exceptionSiPasArbre`, an
  // intermediate entry that is not a sub-tree raises; otherwise it answers null.
  const TValeurProp* Noeud(StringView path, bool exceptionSiPasArbre) const;
  // Stores the node; on failure the node is left with the caller.
  void Stocker(StringView path, Possede<TValeurProp>& noeud, bool modifiable);
  void Ajouter(StringView path, Possede<TValeurProp> noeud, bool modifiable);

  std::vector<TEntree> FProps;
};

// Reads a tree from a storage and writes one to it.
class TSauvegardeur : public TObject {
  QL_CLASS(TSauvegardeur, TObject)

 public:
  // Fills the tree from the storage; answers the number of stored entries not recognised.
  virtual Integer Lire(TProprietes& arbre) = 0;
  virtual void Ecrire(TProprietes& arbre) = 0;
  virtual void Rewind() = 0;

  // Reads the storage into `autres` (emptied first) or, without it, into a temporary tree,
  // then updates the reference from it: the reference takes the stored values of the paths it
  // has, and `autres` keeps only the stored paths the reference does not have.
  Integer MettreAJour(TProprietes& reference, TProprietes* autres);
};

}  // namespace ql
