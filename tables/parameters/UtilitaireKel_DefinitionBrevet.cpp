#include "tables/parameters/UtilitaireKel_DefinitionBrevet.h"

#include <initializer_list>
#include <vector>

namespace ql {
namespace UtilitaireKel_DefinitionBrevet {

using M = TypeOrigineCreationMetaMatiere;
using E = TypeOrigineCreationExamenScolaire;

const StringView LibelleMetaMatiereBrevet[NombreMetaMatieres] = {
    u"FRANCAIS", u"MATHEMATIQUES", u"LV1", u"SVT", u"PHYSIQUE-CHIMIE", u"EPS", u"ARTS PLASTIQUES",
    u"EDUCATION MUSICALE", u"TECHNOLOGIE", u"LV2", u"LATIN", u"GREC", u"LANGUE REGIONALE", u"HISTOIRE-GEOGRAPHIE",
    u"EDUCATION CIVIQUE", u"SCIENCES PHYSIQUES", u"PREVENTION SANTE ENVIRONNEMENT", u"EDUCATION ARTISTIQUE",
    u"HIST-GEO-ED.CIVIQUE", u"ECONOMIE FAMILIALE ET SOCIALE", u"EDUCATION SOCIO-CULTURELLE",
    u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES", u"SECT.TECHN.AGRIC.TERT.", u"DECOUV. PROFESSION. 6H",
    u"DECOUV. PROFESSION. 3H", u"VIE SCOLAIRE", u"B2I", u"NIVEAU A2 EN LANGUE ETRANGERE",
    u"NIVEAU A2 EN LANGUE REGIONALE"};

// Row 27's long label is shorter than its label, as the national definition gives it.
const StringView LibelleLongMetaMatiereBrevet[NombreMetaMatieres] = {
    u"FRANCAIS", u"MATHEMATIQUES", u"PREMIERE LANGUE VIVANTE", u"SCIENCES DE LA VIE ET DE LA TERRE",
    u"PHYSIQUE-CHIMIE", u"EDUCATION PHYSIQUE ET SPORTIVE", u"ARTS PLASTIQUES", u"EDUCATION MUSICALE", u"TECHNOLOGIE",
    u"DEUXIEME LANGUE VIVANTE", u"OPTION FACULTATIVE", u"OPTION FACULTATIVE", u"OPTION FACULTATIVE",
    u"HISTOIRE-GEOGRAPHIE", u"EDUCATION CIVIQUE", u"SCIENCES PHYSIQUES", u"PREVENTION SANTE ENVIRONNEMENT",
    u"EDUCATION ARTISTIQUE", u"HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE", u"ECONOMIE FAMILIALE ET SOCIALE",
    u"EDUCATION SOCIO-CULTURELLE", u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES",
    u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES", u"DECOUVERTE PROFESSIONNELLE 6H",
    u"OPTION FACULTATIVE", u"VIE SCOLAIRE", u"B2I", u"NIVEAU A2 EN LANGUE", u"NIVEAU A2 EN LANGUE REGIONALE"};

const StringView CodePilierMetaMatiereBrevet[NombreMetaMatieres] = {
    u"LANGFRANC", u"MATH",    u"LVE-A2",  u"MATH",  u"MATH",   u"AUTOINI", u"HUMAN",   u"HUMAN",   u"INFCOM",
    u"LVE-A2",    u"AUTOINI", u"AUTOINI", u"AUTOINI", u"HUMAN", u"CIVIQ",  u"MATH",    u"CIVIQ",   u"HUMAN",
    u"HUMAN",     u"CIVIQ",   u"CIVIQ",   u"MATH",  u"INFCOM", u"AUTOINI", u"AUTOINI", u"CIVIQ",   u"INFCOM",
    u"LVE-A2",    u"LVE-A2"};

const TypeOrigineCreationMetaMatiere OrigineCreationMetaMatiereBrevet[NombreMetaMatieres] = {
    M::OCMM_Pre_Francais,
    M::OCMM_Pre_Mathematiques,
    M::OCMM_Pre_LV1,
    M::OCMM_Pre_SVT,
    M::OCMM_Pre_PhysiqueChimie,
    M::OCMM_Pre_EPS,
    M::OCMM_Pre_ArtsPlastiques,
    M::OCMM_Pre_EducationMusicale,
    M::OCMM_Pre_Technologie,
    M::OCMM_Pre_LV2,
    M::OCMM_Pre_Latin,
    M::OCMM_Pre_Grec,
    M::OCMM_Pre_LangueRegionale,
    M::OCMM_Pre_HistoireGeographie,
    M::OCMM_Pre_EducationCivique,
    M::OCMM_Pre_SciencesPhysiques,
    M::OCMM_Pre_VieSocialeEtPprofessionnelle,
    M::OCMM_Pre_EducationArtistique,
    M::OCMM_Pre_HistGeoEdCivique,
    M::OCMM_Pre_EconomieFamillialeEtSociale,
    M::OCMM_Pre_EducationSocioCulturelle,
    M::OCMM_Pre_SciencesBiologiques,
    M::OCMM_Pre_SectTechnAgricTert,
    M::OCMM_Pre_DecouvProfession6H,
    M::OCMM_Pre_DecouvProfession3H,
    M::OCMM_Pre_VieScolaire,
    M::OCMM_Pre_B2I,
    M::OCMM_Pre_NiveauA2EnLangueEtrangere,
    M::OCMM_Pre_NiveauA2EnLangueRegionale,
};

const TypeOrigineCreationExamenScolaire OrigineCreationBrevet[NombreBrevets] = {
    E::OCES_Pre_BrevetSCLV2_LATIN,
    E::OCES_Pre_BrevetSCLV2_GREC,
    E::OCES_Pre_BrevetSCLV2_LANGUE,
    E::OCES_Pre_BrevetSCDPRO_LV2,
    E::OCES_Pre_BrevetSCDPRO_LANGUE,
    E::OCES_Pre_BrevetSP_LV1,
    E::OCES_Pre_BrevetSP_SCP,
    E::OCES_Pre_BrevetSPA,
    E::OCES_Pre_BrevetST,
    E::OCES_Pre_BrevetSTA,
    E::OCES_Pre_BrevetSCLV2_SANSOPTION,
    E::OCES_Pre_BrevetSCDPRO_SANSOPTION,
    E::OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
    E::OCES_Pre_BrevetSCDPRO_LATIN,
    E::OCES_Pre_BrevetSCDPRO_GREC,
    E::OCES_Pre_BrevetSPDPRO_LV1,
    E::OCES_Pre_BrevetSPDPRO_SCP,
    E::OCES_Pre_BrevetSTDPRO,
    E::OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
    E::OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS,
};

const StringView AbreviationBrevet[NombreBrevets] = {
    u"SC-LV2", u"SC-LV2", u"SC-LV2", u"SC DP6", u"SC DP6", u"SP",     u"SP",     u"SPA",    u"ST",     u"STA",
    u"SC-LV2", u"SC DP6", u"SC-LV2", u"SC DP6", u"SC DP6", u"SP DP6", u"SP DP6", u"ST DP6", u"SC-LV2", u"SC DP6"};

namespace {
constexpr StringView CourtCollegeLV2 = u"collège option LV2";
constexpr StringView CourtCollegeDP = u"collège option découverte professionnelle";
constexpr StringView CourtProDP = u"professionnelle, option découverte professionnelle";
}  // namespace

const StringView LibelleCourtBrevet[NombreBrevets] = {
    CourtCollegeLV2,
    CourtCollegeLV2,
    CourtCollegeLV2,
    CourtCollegeDP,
    CourtCollegeDP,
    u"professionnelle sans option",
    u"professionnelle sans option",
    u"professionnelle, option agricole",
    u"technologique, sans option",
    u"technologique, option agricole",
    CourtCollegeLV2,
    CourtCollegeDP,
    CourtCollegeLV2,
    CourtCollegeDP,
    CourtCollegeDP,
    CourtProDP,
    CourtProDP,
    u"technologique, option découverte professionnelle",
    CourtCollegeLV2,
    CourtCollegeDP,
};

// Series 5's long label ends with a blank, as the national definition gives it.
const StringView LibelleLongBrevet[NombreBrevets] = {
    u"collège, option LV2, option facultative Latin",
    u"collège, option LV2, option facultative Grec",
    u"collège, option LV2, option facultative Langue régionale",
    u"collège, option découverte professionnelle, option facultative LV2",
    u"collège, option découverte professionnelle, option facultative Langue régionale",
    u"professionnelle LV1 sans option ",
    u"professionnelle Sciences Physiques sans option",
    u"professionnelle, option agricole",
    u"technologique, sans option",
    u"technologique, option agricole",
    u"collège, option LV2, sans option facultative",
    u"collège, option découverte professionnelle, sans option facultative",
    u"collège, option LV2, option facultative découverte professionnelle",
    u"collège, option découverte professionnelle, option facultative Latin",
    u"collège, option découverte professionnelle, option facultative Grec",
    u"professionnelle LV1 option découverte professionnelle",
    u"professionnelle Sciences Physiques option découverte professionnelle",
    u"technologique, option découverte professionnelle",
    u"collège, option LV2, option facultative Histoire des Arts",
    u"collège, option découverte professionnelle, option facultative Histoire des Arts",
};

const StringView LibelleOptionBrevet[NombreBrevets] = {
    u"Option facultative Latin",
    u"Option facultative Grec",
    u"Option facultative Langue régionale",
    u"Option facultative LV2",
    u"Option facultative Langue régionale",
    u"Candidat inscrit en LV1",
    u"Candidat inscrit en Sc. Physiques",
    u"",
    u"",
    u"",
    u"Sans option facultative",
    u"Sans option facultative",
    u"Option facultative découverte professionnelle 3h",
    u"Option facultative Latin",
    u"Option facultative Grec",
    u"Candidat inscrit en LV1",
    u"Candidat inscrit en Sc. Physiques",
    u"",
    u"Option facultative Histoire des Arts",
    u"Option facultative Histoire des Arts",
};

namespace {
using MB = TypeEnumereMetaMatiereBrevet;
using B = TypeBrevet;

struct Epreuve {
  const char16_t* Code;
  MB MetaMatiere;
  Word Coefficient = 256;
};

// The nine common papers of the collège series, and their three closing papers.
const std::vector<Epreuve> PapiersC = {{u"101", MB::Francais},        {u"102", MB::Mathematiques},
                                       {u"103", MB::LV1},             {u"104", MB::SVT},
                                       {u"105", MB::Physique_Chimie}, {u"106", MB::EPS},
                                       {u"107", MB::Arts_plastiques}, {u"108", MB::Education_musicale},
                                       {u"109", MB::Technologie}};
const std::vector<Epreuve> PapiersT = {
    {u"121", MB::Histoire_Geographie}, {u"122", MB::Education_civique}, {u"130", MB::Socle_Niveau_A2_Langue_Regionale}};

std::vector<Epreuve> College(std::initializer_list<Epreuve> AMilieu) {
  std::vector<Epreuve> e = PapiersC;
  e.insert(e.end(), AMilieu);
  e.insert(e.end(), PapiersT.begin(), PapiersT.end());
  return e;
}

struct Serie {
  B Brevet;
  std::vector<Epreuve> Epreuves;
};

const std::vector<Serie>& Series() {
  static const std::vector<Serie> series = {
      {B::BrevetSCLV2_LATIN,
       College({{u"110", MB::LV2}, {u"112", MB::Vie_Scolaire}, {u"113", MB::Option_facultative_Latin}})},
      {B::BrevetSCLV2_GREC, College({{u"110", MB::LV2}, {u"112", MB::Vie_Scolaire}, {u"113", MB::Option_facultative_Grec}})},
      {B::BrevetSCLV2_LANGUE,
       College({{u"110", MB::LV2}, {u"112", MB::Vie_Scolaire}, {u"113", MB::Option_facultative_LangueRegionale}})},
      {B::BrevetSCDPRO_LV2,
       College({{u"110", MB::Decouverte_Professionnelle_6h, 512}, {u"112", MB::Vie_Scolaire}, {u"113", MB::LV2}})},
      // The optional paper is on LV2 here too, not on the regional language.
      {B::BrevetSCDPRO_LANGUE,
       College({{u"110", MB::Decouverte_Professionnelle_6h, 512}, {u"112", MB::Vie_Scolaire}, {u"113", MB::LV2}})},
      {B::BrevetSP_LV1,
       {{u"101", MB::Francais},
        {u"102", MB::Mathematiques},
        {u"103", MB::LV1},
        {u"105", MB::Prevention_Sante_Environnement},
        {u"106", MB::EPS},
        {u"107", MB::Education_artistique},
        {u"108", MB::Technologie, 768},
        {u"112", MB::Vie_Scolaire},
        {u"121", MB::Hist_Geo_Ed_civique},
        {u"130", MB::Socle_Niveau_A2_Langue_Regionale}}},
      {B::BrevetSP_SCP,
       {{u"101", MB::Francais},
        {u"102", MB::Mathematiques},
        {u"104", MB::Sciences_physiques},
        {u"105", MB::Prevention_Sante_Environnement},
        {u"106", MB::EPS},
        {u"107", MB::Education_artistique},
        {u"108", MB::Technologie, 768},
        {u"112", MB::Vie_Scolaire},
        {u"121", MB::Hist_Geo_Ed_civique},
        {u"130", MB::Socle_Niveau_A2_Langue_Regionale}}},
      {B::BrevetSPA,
       {{u"101", MB::Francais},
        {u"102", MB::Mathematiques},
        {u"103", MB::LV1},
        {u"105", MB::Economie_familiale_et_sociale},
        {u"106", MB::EPS},
        {u"107", MB::Education_socioculturelle},
        {u"109", MB::SPA_Techno_SciencesBio_SciencesPhys, 768},
        {u"112", MB::Vie_Scolaire},
        {u"121", MB::Hist_Geo_Ed_civique},
        {u"130", MB::Socle_Niveau_A2_Langue_Regionale}}},
      {B::BrevetST,
       {{u"101", MB::Francais},
        {u"102", MB::Mathematiques},
        {u"103", MB::LV1},
        {u"104", MB::Sciences_physiques},
        {u"105", MB::Economie_familiale_et_sociale},
        {u"106", MB::EPS},
        {u"107", MB::Education_artistique},
        {u"108", MB::Technologie, 512},
        {u"112", MB::Vie_Scolaire},
        {u"121", MB::Hist_Geo_Ed_civique},
        {u"130", MB::Socle_Niveau_A2_Langue_Regionale}}},
      {B::BrevetSTA,
       {{u"101", MB::Francais},
        {u"102", MB::Mathematiques},
        {u"103", MB::LV1},
        {u"104", MB::Sciences_physiques},
        {u"105", MB::Economie_familiale_et_sociale},
        {u"106", MB::EPS},
        {u"107", MB::Education_socioculturelle},
        {u"109", MB::STA_Sect_techn_agricoles_tert, 512},
        {u"112", MB::Vie_Scolaire},
        {u"121", MB::Hist_Geo_Ed_civique},
        {u"130", MB::Socle_Niveau_A2_Langue_Regionale}}},
      {B::BrevetSCLV2_SANSOPTION, College({{u"110", MB::LV2}, {u"112", MB::Vie_Scolaire}})},
      {B::BrevetSCDPRO_SANSOPTION,
       College({{u"110", MB::Decouverte_Professionnelle_6h, 512}, {u"112", MB::Vie_Scolaire}})},
      {B::BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
       College({{u"110", MB::LV2}, {u"112", MB::Vie_Scolaire}, {u"113", MB::Decouverte_Professionnelle_3h}})},
      {B::BrevetSCDPRO_LATIN,
       College({{u"110", MB::Decouverte_Professionnelle_6h, 512},
                {u"112", MB::Vie_Scolaire},
                {u"113", MB::Option_facultative_Latin}})},
      {B::BrevetSCDPRO_GREC,
       College({{u"110", MB::Decouverte_Professionnelle_6h, 512},
                {u"112", MB::Vie_Scolaire},
                {u"113", MB::Option_facultative_Grec}})},
      {B::BrevetSPDPRO_LV1,
       {{u"101", MB::Francais},
        {u"102", MB::Mathematiques},
        {u"103", MB::LV1},
        {u"105", MB::Prevention_Sante_Environnement},
        {u"106", MB::EPS},
        {u"107", MB::Education_artistique},
        {u"108", MB::Technologie, 512},
        {u"111", MB::Decouverte_Professionnelle_6h, 768},
        {u"112", MB::Vie_Scolaire},
        {u"121", MB::Hist_Geo_Ed_civique},
        {u"130", MB::Socle_Niveau_A2_Langue_Regionale}}},
      {B::BrevetSPDPRO_SCP,
       {{u"101", MB::Francais},
        {u"102", MB::Mathematiques},
        {u"104", MB::Sciences_physiques},
        {u"105", MB::Prevention_Sante_Environnement},
        {u"106", MB::EPS},
        {u"107", MB::Education_artistique},
        {u"108", MB::Technologie, 512},
        {u"111", MB::Decouverte_Professionnelle_6h, 768},
        {u"112", MB::Vie_Scolaire},
        {u"121", MB::Hist_Geo_Ed_civique},
        {u"130", MB::Socle_Niveau_A2_Langue_Regionale}}},
      {B::BrevetSTDPRO,
       {{u"101", MB::Francais},
        {u"102", MB::Mathematiques},
        {u"103", MB::LV1},
        {u"104", MB::Sciences_physiques},
        {u"105", MB::Economie_familiale_et_sociale},
        {u"106", MB::EPS},
        {u"107", MB::Education_artistique},
        {u"108", MB::Technologie},
        {u"110", MB::Decouverte_Professionnelle_6h, 512},
        {u"112", MB::Vie_Scolaire},
        {u"121", MB::Hist_Geo_Ed_civique},
        {u"130", MB::Socle_Niveau_A2_Langue_Regionale}}},
      // The two history-of-arts series have no paper.
  };
  return series;
}
}  // namespace
}  // namespace UtilitaireKel_DefinitionBrevet

void TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableau) {
  using namespace UtilitaireKel_DefinitionBrevet;
  for (auto& ligne : ATableau.Valeurs)
    for (TypeDonneesEpreuve& e : ligne.Valeurs) e = TypeDonneesEpreuve{0, String(), 256, false, false, false};
  for (const Serie& serie : Series()) {
    Cardinal ordre = 0;
    for (const Epreuve& epreuve : serie.Epreuves) {
      TypeDonneesEpreuve& e = ATableau[epreuve.MetaMatiere][serie.Brevet];
      const String code = epreuve.Code;
      e.Ordre = ++ordre;
      e.Code = code;
      e.Coefficient = epreuve.Coefficient;
      // The flags follow the code alone.
      e.Facultatif = code == u"113";
      e.NonCalculee = code == u"121" || code == u"122" || code == u"130";
      e.DansSocle = code == u"130";
    }
  }
}

}  // namespace ql
