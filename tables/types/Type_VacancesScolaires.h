// School-holiday zones, holiday ranges and the pair of dates used by selection criteria.
#pragma once

#include <iterator>
#include <vector>

#include "foundation/stores/Types_ParametreAbsence.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeZoneDeVacances : Byte {
  ZoneNulle,
  ZoneA,
  ZoneB,
  ZoneC,
  ZoneCorse,
  ZoneGuadeloupe,
  ZoneMartinique,
  ZoneGuyane,
  ZoneReunion,
  ZoneMayotte,
  ZoneCaledonie,
  ZonePolynesie,
  ZoneStPierreMiquelon,
  ZoneWallisFutuna
};
QL_ENUM(TypeZoneDeVacances, ZoneNulle, ZoneA, ZoneB, ZoneC, ZoneCorse, ZoneGuadeloupe, ZoneMartinique, ZoneGuyane,
        ZoneReunion, ZoneMayotte, ZoneCaledonie, ZonePolynesie, ZoneStPierreMiquelon, ZoneWallisFutuna)

// The name of each zone in the holidays file, indexed by the zone.
inline constexpr StringView LibelleZoneDeVacances[] = {
    u"",          u"A",          u"B",         u"C",         u"Corse",     u"Guadeloupe",       u"Martinique",
    u"Guyane",    u"Réunion",    u"Mayotte",   u"Calédonie", u"Polynésie", u"StPierreMiquelon", u"WallisFutuna"};
static_assert(std::size(LibelleZoneDeVacances) == 14);

// One holiday range as the file gives it.
struct TypePlageVacances {
  TDateTime DateDebut;
  TDateTime DateFin;
};
QL_RECORD(TypePlageVacances, DateDebut, DateFin)

// In the order of the file.
using TypeTableauVacancesScolaires = std::vector<TypePlageVacances>;


}  // namespace ql
