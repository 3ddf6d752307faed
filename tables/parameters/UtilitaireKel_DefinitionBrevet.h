// The national diploma's definition, as constant data: its series with the labels of their
// exams, the meta-subjects its papers belong to, and the papers of each series.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"
#include "tables/types/Type_OrigineCreationExamenScolaire.h"
#include "tables/types/Type_OrigineCreationMetaMatiere.h"

namespace ql {

enum class TypeAnneeBrevet : Byte { Quatrieme, Troisieme };
QL_ENUM(TypeAnneeBrevet, Quatrieme, Troisieme)

enum class TypeBrevet : Byte {
  BrevetSCLV2_LATIN,
  BrevetSCLV2_GREC,
  BrevetSCLV2_LANGUE,
  BrevetSCDPRO_LV2,
  BrevetSCDPRO_LANGUE,
  BrevetSP_LV1,
  BrevetSP_SCP,
  BrevetSPA,
  BrevetST,
  BrevetSTA,
  BrevetSCLV2_SANSOPTION,
  BrevetSCDPRO_SANSOPTION,
  BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
  BrevetSCDPRO_LATIN,
  BrevetSCDPRO_GREC,
  BrevetSPDPRO_LV1,
  BrevetSPDPRO_SCP,
  BrevetSTDPRO,
  BrevetSCLV2_HISTOIRE_DES_ARTS,
  BrevetSCDPRO_HISTOIRE_DES_ARTS
};
QL_ENUM(TypeBrevet, BrevetSCLV2_LATIN, BrevetSCLV2_GREC, BrevetSCLV2_LANGUE, BrevetSCDPRO_LV2, BrevetSCDPRO_LANGUE,
        BrevetSP_LV1, BrevetSP_SCP, BrevetSPA, BrevetST, BrevetSTA, BrevetSCLV2_SANSOPTION, BrevetSCDPRO_SANSOPTION,
        BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, BrevetSCDPRO_LATIN, BrevetSCDPRO_GREC, BrevetSPDPRO_LV1,
        BrevetSPDPRO_SCP, BrevetSTDPRO, BrevetSCLV2_HISTOIRE_DES_ARTS, BrevetSCDPRO_HISTOIRE_DES_ARTS)

enum class TypeEnumereMetaMatiereBrevet : Byte {
  Francais,
  Mathematiques,
  LV1,
  SVT,
  Physique_Chimie,
  EPS,
  Arts_plastiques,
  Education_musicale,
  Technologie,
  LV2,
  Option_facultative_Latin,
  Option_facultative_Grec,
  Option_facultative_LangueRegionale,
  Histoire_Geographie,
  Education_civique,
  Sciences_physiques,
  Prevention_Sante_Environnement,
  Education_artistique,
  Hist_Geo_Ed_civique,
  Economie_familiale_et_sociale,
  Education_socioculturelle,
  SPA_Techno_SciencesBio_SciencesPhys,
  STA_Sect_techn_agricoles_tert,
  Decouverte_Professionnelle_6h,
  Decouverte_Professionnelle_3h,
  Vie_Scolaire,
  Socle_B2I,
  Socle_Niveau_A2,
  Socle_Niveau_A2_Langue_Regionale
};
QL_ENUM(TypeEnumereMetaMatiereBrevet, Francais, Mathematiques, LV1, SVT, Physique_Chimie, EPS, Arts_plastiques,
        Education_musicale, Technologie, LV2, Option_facultative_Latin, Option_facultative_Grec,
        Option_facultative_LangueRegionale, Histoire_Geographie, Education_civique, Sciences_physiques,
        Prevention_Sante_Environnement, Education_artistique, Hist_Geo_Ed_civique, Economie_familiale_et_sociale,
        Education_socioculturelle, SPA_Techno_SciencesBio_SciencesPhys, STA_Sect_techn_agricoles_tert,
        Decouverte_Professionnelle_6h, Decouverte_Professionnelle_3h, Vie_Scolaire, Socle_B2I, Socle_Niveau_A2,
        Socle_Niveau_A2_Langue_Regionale)

// One paper of one series; Ordre 0 and an empty code when the series has none in the meta-subject.
struct TypeDonneesEpreuve {
  Cardinal Ordre = 0;
  String Code;
  Word Coefficient = 0;  // 256 is 1.00
  ByteBool Facultatif;
  ByteBool NonCalculee;
  ByteBool DansSocle;
};
QL_RECORD(TypeDonneesEpreuve, Ordre, Code, Coefficient, Facultatif, NonCalculee, DansSocle)

// By meta-subject, then by series.
using TypeTableauEpreuveBrevet = TableauEnum<TypeEnumereMetaMatiereBrevet, TableauEnum<TypeBrevet, TypeDonneesEpreuve>>;

namespace UtilitaireKel_DefinitionBrevet {
inline constexpr std::size_t NombreMetaMatieres = TypeInfoTrait<TypeEnumereMetaMatiereBrevet>::Nombre;
inline constexpr std::size_t NombreBrevets = TypeInfoTrait<TypeBrevet>::Nombre;

extern const StringView LibelleMetaMatiereBrevet[NombreMetaMatieres];
extern const StringView LibelleLongMetaMatiereBrevet[NombreMetaMatieres];
extern const StringView CodePilierMetaMatiereBrevet[NombreMetaMatieres];
extern const TypeOrigineCreationMetaMatiere OrigineCreationMetaMatiereBrevet[NombreMetaMatieres];

extern const TypeOrigineCreationExamenScolaire OrigineCreationBrevet[NombreBrevets];
extern const StringView AbreviationBrevet[NombreBrevets];
extern const StringView LibelleCourtBrevet[NombreBrevets];
extern const StringView LibelleLongBrevet[NombreBrevets];
extern const StringView LibelleOptionBrevet[NombreBrevets];
}  // namespace UtilitaireKel_DefinitionBrevet

class TUtilitaireDefinitionBrevet {
 public:
  // Writes every entry: the papers of each series, every other entry reset (no paper).
  static void InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableau);
};

}  // namespace ql
