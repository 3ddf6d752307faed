// The array template: one growable array class per element type, over the value methods M of
// the type (CustomMethodes.h) and its parameter class P. Each unit ArrayOf<Type> names the
// instance _ARRAY_Classe, its storage _ARRAY_TableauNatif and its iterator _ARRAY_Iterateur, and
// derives the public class TArrayOf<Type> from it.
//
// The storage is a TDynArray whose length is the capacity; places from the count to the capacity
// hold the type's empty value. The member functions are defined in TemplateArrayImpl.h, which
// only the unit that instantiates an element type includes.
#pragma once

#include <iterator>

#include "foundation/containers/CustomArray.h"
#include "foundation/core/TypesUtiles.h"

namespace ql::TemplateArray {

template <typename M, typename P>
class _ARRAY_Classe;

// Walks an array by index: starts before the first element; the array must outlive it.
template <typename M, typename P>
class _ARRAY_Iterateur : public TObject {
 public:
  using TypeValeur = typename M::TypeValeur;

  explicit _ARRAY_Iterateur(const _ARRAY_Classe<M, P>* tableau) : FTableau(tableau) {}

  bool MoveNext() { return ++FIndiceCourant < FTableau->GetNombreElements(); }
  TypeValeur GetCurrent() const { return FTableau->GetElement(FIndiceCourant); }

  // Range-for adaptor: begin() makes the first step, ++ the next ones.
  struct Position {
    _ARRAY_Iterateur* FIterateur;
    bool FFini;
    TypeValeur operator*() const { return FIterateur->GetCurrent(); }
    Position& operator++() {
      FFini = !FIterateur->MoveNext();
      return *this;
    }
    friend bool operator==(const Position& p, std::default_sentinel_t) { return p.FFini; }
  };
  Position begin() { return Position{this, !MoveNext()}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  const _ARRAY_Classe<M, P>* FTableau;
  Integer FIndiceCourant = -1;
};

template <typename M, typename P>
class _ARRAY_Classe : public TCustomArray {
  QL_CLASS(_ARRAY_Classe, TCustomArray)

 public:
  using TypeValeur = typename M::TypeValeur;
  using _ARRAY_TableauNatif = TDynArray<TypeValeur>;
  using _ARRAY_Iterateur = TemplateArray::_ARRAY_Iterateur<M, P>;

  _ARRAY_Classe(Integer taille, Integer increment);
  // The serialisable virtual constructor: size 0, increment 100; the flag is ignored.
  explicit _ARRAY_Classe(bool liberationAutomatique) : _ARRAY_Classe(0, 100) {}

  // The element's type metadata, declared by its value methods.
  static IPtr<IMetaInfo> DeclarerMetaInfoElements() { return M::DeclarerMetaInfo(); }

  Integer GetNombreElements() const override { return FNombreElements; }
  void SetNombreElements(Integer nombre) override;
  Integer GetTaille() const override { return FTableau.Length(); }
  void Agrandir(Integer taille) override;
  void ViderElement(Integer indice) override;
  Integer ComparerElements(Integer indice1, Integer indice2, TObject* param,
                           Integer mode) override;
  String TracerElement(Integer indice, bool complet, TCustomTraceur* traceur) override;
  void SerialiserElement(Integer indice, IFormatter* formateur,
                         TClasseFormatSerialisation format) override;
  void DeserialiserElement(Integer indice, IFormatter* formateur,
                           TClasseFormatSerialisation format) override;
  void Supprimer(Integer indice) override;
  bool EstNul(Integer indice) override;
  void Assigner(TCustomArray* source) override;
  void AjouterTableau(TCustomArray* tableau) override;
  void RetirerTableau(TCustomArray* tableau) override;
  void Permuter(Integer indice1, Integer indice2) override;
  void Deplacer(Integer indice, Integer nouvelIndice) override;
  void ElementVersParametre(Integer indice, TCustomParametre* parametre) override;
  void ParametreVersElement(Integer indice, TCustomParametre* parametre) override;
  void InsererParametre(TCustomParametre* parametre, Integer position) override;
  Integer AjouterDepuisParametre(TCustomParametre* parametre) override;
  Integer RetirerDepuisParametre(TCustomParametre* parametre, Integer n) override;
  bool ChercherParametre(TCustomParametre* parametre, Integer mode, bool enAvant, Integer debut,
                         Integer& position, TObject* param) override;

  // The empty value outside 0 .. count - 1.
  TypeValeur GetElement(Integer indice) const;
  // Ignored on an always-sorted array or outside 0 .. count - 1; clears Trie.
  void SetElement(Integer indice, TypeValeur valeur);
  // Ignored on an always-sorted array or outside 0 .. count; clears Trie.
  void Inserer(TypeValeur valeur, Integer position);
  // Appends (clearing Trie), or on an always-sorted array inserts at the place a forward search
  // from 0 finds, unless present with duplicates refused; the position of the value.
  Integer Ajouter(TypeValeur valeur);
  // Removes up to n occurrences (all for -1), each found by a forward search from 0.
  Integer RetirerN(const TypeValeur& valeur, Integer n);
  bool Retirer(const TypeValeur& valeur) { return RetirerN(valeur, -1) > 0; }
  // Binary when sorted under that mode and parameter, else linear. When absent the position is
  // the insertion point (binary), the count (linear forward) or -1 (linear backward).
  bool Chercher(const TypeValeur& valeur, Integer mode, bool enAvant, Integer debut,
                Integer& position, TObject* param) const;
  bool ChercherSelonTri(const TypeValeur& valeur, Integer& position, bool enAvant = true,
                        Integer debut = 0) const {
    return Chercher(valeur, FModeComparaison, enAvant, debut, position, FParamComparaison);
  }

  _ARRAY_Iterateur GetEnumerator() const { return _ARRAY_Iterateur(this); }

 protected:
  static TypeValeur ValeurVide() {
    TypeValeur v{};
    M::Vider(v, false);
    return v;
  }
  // Position already checked (0 .. count); grows by IncrementTaille when full.
  void InsererA(Integer position, TypeValeur valeur);
  // Index already checked; the element is taken out without being emptied.
  TypeValeur Extraire(Integer indice);
  static _ARRAY_Classe* MemeClasse(TCustomArray* tableau);
  static P* ParametreDuType(TCustomParametre* parametre);

  _ARRAY_TableauNatif FTableau;
  Integer FNombreElements = 0;
};

}  // namespace ql::TemplateArray
