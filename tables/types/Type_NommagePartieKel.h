// The naming rule of class parts and partitions.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeNommagePartie {
  ByteBool FPrefixerAvecClasse;
  ByteBool FPrefixerAvecMatiere;
  String FPrefixeStd;
  String FNomPartieFille;
  String FNomPartieGarcon;
  String FNomPartie1Tiers;
  String FNomPartie2Tiers;
  String FPartitionDedoublement;
  String FPartitionUnTiersDeuxTiers;
  String FPartitionGarconsFilles;
  String FPartitionArbitraire;
  ByteBool FPrefixerPartiesDblAvecClasse;
  String FSuffixePartiesDbl;
};
QL_RECORD(TypeNommagePartie, FPrefixerAvecClasse, FPrefixerAvecMatiere, FPrefixeStd, FNomPartieFille, FNomPartieGarcon,
          FNomPartie1Tiers, FNomPartie2Tiers, FPartitionDedoublement, FPartitionUnTiersDeuxTiers,
          FPartitionGarconsFilles, FPartitionArbitraire, FPrefixerPartiesDblAvecClasse, FSuffixePartiesDbl)

namespace Type_NommagePartieKel {
inline constexpr StringView RS_PrefixeStd = u"P#";
inline constexpr StringView RS_NomPartieFille = u"Filles";
inline constexpr StringView RS_NomPartieGarcon = u"Garçons";
inline constexpr StringView RS_NomPartie1Tiers = u"1Tiers";
inline constexpr StringView RS_NomPartie2Tiers = u"2Tiers";
inline constexpr StringView RS_PartitionDedoublement = u"Dédoublement";
inline constexpr StringView RS_PartitionUnTiersDeuxTiers = u"UnTiersDeuxTiers";
inline constexpr StringView RS_PartitionGarconsFilles = u"Fille/Garçon";
inline constexpr StringView RS_PartitionArbitraire = u"Partition";
inline constexpr StringView RS_SuffixePartiesDbl = u"P.";
}  // namespace Type_NommagePartieKel

void NommagePartieParDefaut(TypeNommagePartie& ANommage);

}  // namespace ql
