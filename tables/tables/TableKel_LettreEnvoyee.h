// Letters sent, school variant: the recipient and the target checked in the table of their
// kind of person, and the finders by this product's kinds.
#pragma once

#include "tables/tables/TableCP_LettreEnvoyee.h"
#include "tables/types/Type_GenreIndividuMessage.h"

namespace ql {

class TXiLettreEnvoyee : public TXiLettreEnvoyeeCP {
  QL_CLASS(TXiLettreEnvoyee, TXiLettreEnvoyeeCP)

 public:
  using TXiLettreEnvoyeeCP::TXiLettreEnvoyeeCP;
  // Those of the shared form, then the recipient and the target by kind.
  void DeclarerReferences() override;

  using TXiLettreEnvoyeeCP_Base::ListeParCible;
  using TXiLettreEnvoyeeCP_Base::ListeParDestinataire;
  // The kind converted to its stored integer first (ERangeError outside the enumeration).
  std::vector<Cardinal> ListeParDestinataire(Cardinal ADestinataire, TypeGenreIndividuMessage AGenre) {
    return ListeParDestinataire(ADestinataire, GenreIndividuMessageEnEntier(AGenre));
  }
  std::vector<Cardinal> ListeParCible(Cardinal ACible, TypeGenreIndividuMessage AGenre) {
    return ListeParCible(ACible, GenreIndividuMessageEnEntier(AGenre));
  }
  // The low byte of the stored kind.
  static TypeGenreIndividuMessage GenreCible(const TypeLettreEnvoyeeCP& ALettre) {
    return TypeGenreIndividuMessage(Byte(ALettre._GenreCible & 0xFF));
  }
};

}  // namespace ql
