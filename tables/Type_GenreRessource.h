// The kinds of timetable resources and the (kind, record number) pair that names one resource.
#pragma once

#include <vector>

#include "platform/rtl/String.h"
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

class TXiClientServeur_;
// The reference of ANomChamp, by record number, to the table that the base associates with the
// resource kind held in ANomChampGenre.
void DeclarerReferenceRessource(TXiClientServeur_& ATable, const String& ANomChamp, const String& ANomChampGenre,
                                bool ANullAutorise);

}  // namespace ql
