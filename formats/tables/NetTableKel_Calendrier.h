// File formats of the school calendars: the current layout and the short-string one of bases before 20.
#pragma once

#include "engine/base/Type_ChaineCourte25.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "tables/types/Type_ModeleCalendrier.h"

namespace ql {

struct TypeNetCalendrier {
  Cardinal Ident = 0;
  String Libelle;
  TypeModeleCalendrier ModeleCalendrier{};
  Cardinal Rang = 0;
};
QL_RECORD(TypeNetCalendrier, Ident, Libelle, ModeleCalendrier, Rang)
QL_FORMAT_EMPAQUETE(TypeNetCalendrier, 13,
    QL_CHAMP_FORMAT(TypeNetCalendrier, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetCalendrier, Libelle, 4, 4),
    QL_CHAMP_FORMAT(TypeNetCalendrier, ModeleCalendrier, 8, 1),
    QL_CHAMP_FORMAT(TypeNetCalendrier, Rang, 9, 4))

#pragma pack(push, 1)
struct TypeNetCalendrierKelAvant2000 {
  Cardinal Ident = 0;
  TypeChaineCourte25 Libelle;
  TypeModeleCalendrier ModeleCalendrier{};
  Cardinal Rang = 0;
};
#pragma pack(pop)
QL_RECORD(TypeNetCalendrierKelAvant2000, Ident, Libelle, ModeleCalendrier, Rang)
QL_FORMAT_EMPAQUETE(TypeNetCalendrierKelAvant2000, 61,
    QL_CHAMP_FORMAT(TypeNetCalendrierKelAvant2000, Ident, 0, 4),
    QL_CHAMP_FORMAT(TypeNetCalendrierKelAvant2000, Libelle, 4, 52),
    QL_CHAMP_FORMAT(TypeNetCalendrierKelAvant2000, ModeleCalendrier, 56, 1),
    QL_CHAMP_FORMAT(TypeNetCalendrierKelAvant2000, Rang, 57, 4))

namespace NetTableKel_Calendrier {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableKel_Calendrier

struct TInstanciateurCalendrier {
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
