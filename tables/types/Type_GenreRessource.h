// The kinds of timetable resources and the (kind, record number) pair that names one resource.
#pragma once

#include <vector>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreRessource : Byte { Professeur, Groupe, Classe, PartieDivision, Salle };
QL_ENUM(TypeGenreRessource, Professeur, Groupe, Classe, PartieDivision, Salle)

struct TypeGenreRessourceEtNumero {
  TypeGenreRessource Genre{};
  Cardinal Numero = 0;  // a record number of the table of that kind

  static TypeGenreRessourceEtNumero Create(TypeGenreRessource AGenre, Cardinal ANumero) { return {AGenre, ANumero}; }
  bool operator==(const TypeGenreRessourceEtNumero&) const = default;
  // By kind, then by number.
  bool operator<(const TypeGenreRessourceEtNumero& o) const {
    return Genre != o.Genre ? Genre < o.Genre : Numero < o.Numero;
  }
};
QL_RECORD(TypeGenreRessourceEtNumero, Genre, Numero)

// The same without alignment (5 bytes), as a dictionary key.
#pragma pack(push, 1)
struct TypeGenreRessourceEtNumeroPacked {
  TypeGenreRessource Genre{};
  Cardinal Numero = 0;

  TypeGenreRessourceEtNumeroPacked() = default;
  TypeGenreRessourceEtNumeroPacked(const TypeGenreRessourceEtNumero& APaire)
      : Genre(APaire.Genre), Numero(APaire.Numero) {}
  operator TypeGenreRessourceEtNumero() const { return {Genre, Numero}; }
  bool operator==(const TypeGenreRessourceEtNumeroPacked& o) const { return Genre == o.Genre && Numero == o.Numero; }
  bool operator<(const TypeGenreRessourceEtNumeroPacked& o) const {
    return TypeGenreRessourceEtNumero(*this) < TypeGenreRessourceEtNumero(o);
  }
};
#pragma pack(pop)
static_assert(sizeof(TypeGenreRessourceEtNumeroPacked) == 5);

using TGenreRessourceEtNumeroDynArray = std::vector<TypeGenreRessourceEtNumero>;

// (kind, number) pairs in insertion order, repeats allowed (copy on write).
class TypeListeGenreRessourceEtNumero : public detail::ListeSequence<TypeGenreRessourceEtNumero> {
 public:
  Integer Ajouter(const TypeGenreRessourceEtNumero& APaire) { return AjouterFin(APaire); }
  friend bool operator==(const TypeListeGenreRessourceEtNumero& a, const TypeListeGenreRessourceEtNumero& b) {
    return a.EstEgal(b);
  }
};

// (kind, number) pairs in ascending pair order without repeats (copy on write).
class TypeEnsembleGenreRessourceEtNumero : public detail::ListeValeurs<TypeGenreRessourceEtNumero> {
 public:
  using ListeValeurs::GetItem;

  // Inserts at its sorted place unless present; true when added.
  bool Ajouter(const TypeGenreRessourceEtNumero& APaire) {
    Integer position;
    if (Chercher(APaire, position)) return false;
    InsererA(position, APaire);
    return true;
  }
  // Bisection; when absent, APosition is where the pair would be inserted.
  bool Chercher(const TypeGenreRessourceEtNumero& APaire, Integer& APosition) const {
    Integer bas = 0, haut = FCount;
    while (bas < haut) {
      const Integer milieu = (bas + haut) / 2;
      if (FItems[milieu] < APaire)
        bas = milieu + 1;
      else
        haut = milieu;
    }
    APosition = bas;
    return bas < FCount && FItems[bas] == APaire;
  }
  bool Contient(const TypeGenreRessourceEtNumero& APaire) const {
    Integer position;
    return Chercher(APaire, position);
  }
  friend bool operator==(const TypeEnsembleGenreRessourceEtNumero& a, const TypeEnsembleGenreRessourceEtNumero& b) {
    return a.MemesElements(b);
  }
};

// The kinds of resource whose timetable changes are dated, pupils, guardians and staff included.
enum class TypeGenreRessourceEx : Byte {
  ProfesseurEx,
  GroupeEx,
  ClasseEx,
  PartieEx,
  SalleEx,
  EleveEx,
  ResponsableEx,
  PersonnelEx,
  InvalideEx
};
QL_ENUM(TypeGenreRessourceEx, ProfesseurEx, GroupeEx, ClasseEx, PartieEx, SalleEx, EleveEx, ResponsableEx, PersonnelEx,
        InvalideEx)


}  // namespace ql
