// File format of the previous school years.
#pragma once

#include "formats/toolkit/DeclarationFormat.h"
#include "platform/rtl/DateTime.h"

namespace ql {

struct TypeNetAnneePrecedente {
  Cardinal Ident = 0;
  String Libelle;
  TDateTime PremiereDate;
  TDateTime DerniereDate;
};
QL_RECORD(TypeNetAnneePrecedente, Ident, Libelle, PremiereDate, DerniereDate)
QL_FORMAT_EMPAQUETE(TypeNetAnneePrecedente, 24,
    QL_CHAMP_FORMAT(TypeNetAnneePrecedente, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetAnneePrecedente, Libelle, 4, 4),
    QL_CHAMP_FORMAT(TypeNetAnneePrecedente, PremiereDate, 8, 8),
    QL_CHAMP_FORMAT(TypeNetAnneePrecedente, DerniereDate, 16, 8))

namespace NetTableKel_AnneePrecedente {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_AnneePrecedente

struct TInstanciateurAnneePrecedente {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
