#include "formats/tables/NetTableKel_MetaMatiere.h"

#include "database/services/ServiceKel_MetaMatiere.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"

namespace ql {

namespace NetTableKel_MetaMatiere {

using F = Formats::TContexteConversion;
using M = TypeMetaMatiere;
using O = TypeOrigineCreationMetaMatiere;

// The predefined groupings, in the order both the manager and the label rule walk them.
struct TypeMetaMatierePredefinie {
  O Origine;
  StringView Libelle;
  StringView LibelleLong;
  StringView CodePilier;
};
constexpr StringView OptionFacultative = u"OPTION FACULTATIVE";
constexpr TypeMetaMatierePredefinie Predefinies[] = {
    {O::OCMM_Pre_Francais, u"FRANCAIS", u"FRANCAIS", u"LANGFRANC"},
    {O::OCMM_Pre_Mathematiques, u"MATHEMATIQUES", u"MATHEMATIQUES", u"MATH"},
    {O::OCMM_Pre_LV1, u"LV1", u"PREMIERE LANGUE VIVANTE", u"LVE-A2"},
    {O::OCMM_Pre_SVT, u"SVT", u"SCIENCES DE LA VIE ET DE LA TERRE", u"MATH"},
    {O::OCMM_Pre_PhysiqueChimie, u"PHYSIQUE-CHIMIE", u"PHYSIQUE-CHIMIE", u"MATH"},
    {O::OCMM_Pre_EPS, u"EPS", u"EDUCATION PHYSIQUE ET SPORTIVE", u"AUTOINI"},
    {O::OCMM_Pre_ArtsPlastiques, u"ARTS PLASTIQUES", u"ARTS PLASTIQUES", u"HUMAN"},
    {O::OCMM_Pre_EducationMusicale, u"EDUCATION MUSICALE", u"EDUCATION MUSICALE", u"HUMAN"},
    {O::OCMM_Pre_Technologie, u"TECHNOLOGIE", u"TECHNOLOGIE", u"INFCOM"},
    {O::OCMM_Pre_LV2, u"LV2", u"DEUXIEME LANGUE VIVANTE", u"LVE-A2"},
    {O::OCMM_Pre_Latin, u"LATIN", OptionFacultative, u"AUTOINI"},
    {O::OCMM_Pre_Grec, u"GREC", OptionFacultative, u"AUTOINI"},
    {O::OCMM_Pre_LangueRegionale, u"LANGUE REGIONALE", OptionFacultative, u"AUTOINI"},
    {O::OCMM_Pre_HistoireGeographie, u"HISTOIRE-GEOGRAPHIE", u"HISTOIRE-GEOGRAPHIE", u"HUMAN"},
    {O::OCMM_Pre_EducationCivique, u"EDUCATION CIVIQUE", u"EDUCATION CIVIQUE", u"CIVIQ"},
    {O::OCMM_Pre_SciencesPhysiques, u"SCIENCES PHYSIQUES", u"SCIENCES PHYSIQUES", u"MATH"},
    {O::OCMM_Pre_VieSocialeEtPprofessionnelle, u"PREVENTION SANTE ENVIRONNEMENT", u"PREVENTION SANTE ENVIRONNEMENT",
     u"CIVIQ"},
    {O::OCMM_Pre_EducationArtistique, u"EDUCATION ARTISTIQUE", u"EDUCATION ARTISTIQUE", u"HUMAN"},
    {O::OCMM_Pre_HistGeoEdCivique, u"HIST-GEO-ED.CIVIQUE", u"HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE", u"HUMAN"},
    {O::OCMM_Pre_EconomieFamillialeEtSociale, u"ECONOMIE FAMILIALE ET SOCIALE", u"ECONOMIE FAMILIALE ET SOCIALE",
     u"CIVIQ"},
    {O::OCMM_Pre_EducationSocioCulturelle, u"EDUCATION SOCIO-CULTURELLE", u"EDUCATION SOCIO-CULTURELLE", u"CIVIQ"},
    {O::OCMM_Pre_SciencesBiologiques, u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES",
     u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES", u"MATH"},
    {O::OCMM_Pre_SectTechnAgricTert, u"SECT.TECHN.AGRIC.TERT.",
     u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES", u"INFCOM"},
    {O::OCMM_Pre_DecouvProfession6H, u"DECOUV. PROFESSION. 6H", u"DECOUVERTE PROFESSIONNELLE 6H", u"AUTOINI"},
    {O::OCMM_Pre_DecouvProfession3H, u"DECOUV. PROFESSION. 3H", OptionFacultative, u"AUTOINI"},
    {O::OCMM_Pre_VieScolaire, u"VIE SCOLAIRE", u"VIE SCOLAIRE", u"CIVIQ"},
    {O::OCMM_Pre_B2I, u"B2I", u"B2I", u"INFCOM"},
    {O::OCMM_Pre_NiveauA2EnLangueEtrangere, u"NIVEAU A2 EN LANGUE ETRANGERE", u"NIVEAU A2 EN LANGUE", u"LVE-A2"},
    {O::OCMM_Pre_NiveauA2EnLangueRegionale, u"NIVEAU A2 EN LANGUE REGIONALE", u"NIVEAU A2 EN LANGUE REGIONALE",
     u"LVE-A2"},
};

O OrigineDepuisLibelle(const String& ALibelle, bool ASupprimable) {
  if (!ASupprimable) return O::OCMM_Utilisateur;
  for (const TypeMetaMatierePredefinie& p : Predefinies)
    if (AnsiSameText(ALibelle, p.Libelle)) return p.Origine;
  return O::OCMM_Utilisateur;
}

template <typename N>
void OrigineDepuisLibelleLu(const N& n, M& m, F&) {
  m.OrigineCreation = OrigineDepuisLibelle(m.Libelle, bool(n.Supprimable));
}

template <typename N>
using ConversionCommune = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Libelle, &M::Libelle>,
    Formats::Copie<&N::LibelleLong, &M::LibelleLong>, Formats::Copie<&N::CouleurMeta, &M::CouleurMeta>>;
template <typename N>
using ConversionFamille =
    Formats::TConversion<ConversionCommune<N>, Formats::Copie<&N::OrigineCreation, &M::OrigineCreation>>;
template <typename N>
using Pilier = Formats::Reference<&N::IdentPilierDeCompetence, &M::NumeroPilierDeCompetence, TXiPilierDeCompetence,
                                  Formats::TypeReference::Optionnelle>;
template <typename N>
using ConversionVER = Formats::TConversion<ConversionCommune<N>, Formats::Perso<&OrigineDepuisLibelleLu<N>>>;

using N = TypeNetMetaMatiere;
using NQ = TypeNetMetaMatiereQuillaryVERAvant11_0_0;
using ParentCourant = TNetXiDeclare<M, N, Formats::TConversion<ConversionFamille<N>, Pilier<N>>>;
using ParentVerAvant2000 = TNetXiDeclareAncien<
    M, TypeNetMetaMatiereVerAvant2000,
    Formats::TConversion<ConversionFamille<TypeNetMetaMatiereVerAvant2000>, Pilier<TypeNetMetaMatiereVerAvant2000>>>;
using ParentTYMAvant20 =
    TNetXiDeclareAncien<M, TypeNetMetaMatiereTYMAvant20_0_0, ConversionFamille<TypeNetMetaMatiereTYMAvant20_0_0>>;
using ParentVERAvant12 =
    TNetXiDeclareAncien<M, TypeNetMetaMatiereVERAvant12_0_0, ConversionVER<TypeNetMetaMatiereVERAvant12_0_0>>;
using ParentVERAvant11 =
    TNetXiDeclareAncien<M, TypeNetMetaMatiereVERAvant11_0_0, ConversionVER<TypeNetMetaMatiereVERAvant11_0_0>>;
using ParentQuillaryVERAvant11 = TNetXiDeclareAncien<
    M, NQ,
    Formats::TConversion<ConversionVER<NQ>, Formats::Copie<&NQ::Ordre, &M::Ordre>,
                         Formats::Copie<&NQ::EstAffichee, &M::EstAffichee>>>;

}  // namespace NetTableKel_MetaMatiere

QL_NET_TABLE(TNetMetaMatiere, NetTableKel_MetaMatiere::ParentCourant)
QL_NET_TABLE(TNetMetaMatiereVerAvant2000, NetTableKel_MetaMatiere::ParentVerAvant2000)
QL_NET_TABLE(TNetMetaMatiereTYMAvant20_0_0, NetTableKel_MetaMatiere::ParentTYMAvant20)
QL_NET_TABLE(TNetMetaMatiereVERAvant12_0_0, NetTableKel_MetaMatiere::ParentVERAvant12)
QL_NET_TABLE(TNetMetaMatiereVERAvant11_0_0, NetTableKel_MetaMatiere::ParentVERAvant11)
QL_NET_TABLE(TNetMetaMatiereQuillaryVERAvant11_0_0, NetTableKel_MetaMatiere::ParentQuillaryVERAvant11)

namespace NetTableKel_MetaMatiere {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 16}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetMetaMatiereQuillaryVERAvant11_0_0>, true},
    {3, 11, &TNetXi::Instancier<TNetMetaMatiereVERAvant11_0_0>},
    {3, 12, &TNetXi::Instancier<TNetMetaMatiereVERAvant12_0_0>},
    {3, 20, &TNetXi::Instancier<TNetMetaMatiereVerAvant2000>},
    {2, 20, &TNetXi::Instancier<TNetMetaMatiereTYMAvant20_0_0>},
};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxMetaMatiere>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"METAMATIERE", u".MTM", &TXiMetaMatiere::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetMetaMatiere>, &Gestionnaire};

}  // namespace NetTableKel_MetaMatiere

TNetXi* TInstanciateurMetaMatiere::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_MetaMatiere::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurMetaMatiere::Declaration() {
  return NetTableKel_MetaMatiere::Declaration;
}

void NetTableKel_MetaMatiere::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurMetaMatiere::Instancier);
}
void NetTableKel_MetaMatiere::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxMetaMatiere::CreerArticlesPredefinis(bool ASansCreation) {
  using namespace NetTableKel_MetaMatiere;
  TXiMetaMatiere* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiMetaMatiere>() : nullptr;
  if (!table) return;
  TXiPilierDeCompetence* piliers = GetBaseXi()->GetTable<TXiPilierDeCompetence>();
  for (const TypeMetaMatierePredefinie& p : Predefinies) {
    Cardinal numero = table->ChercherParOrigineCreation(p.Origine);
    if (numero == 0) {
      numero = table->ChercherParLibelle(String(p.Libelle));
      if (numero == 0 && !ASansCreation) {
        Garder([&] {
          const Cardinal pilier = piliers ? piliers->ChercherParCode(String(p.CodePilier), false) : 0;
          Cardinal cree = 0;
          if (const IPtr<IServiceMetaMatiere> service = GetServiceMetaMatiere(GetServices())) {
            service->Creer(String(p.Libelle), String(p.LibelleLong), pilier, cree);
            numero = cree;
          }
        });
      }
      // Also when looking only: a grouping found by its label takes the predefined origin.
      if (numero != 0) {
        TypeMetaMatiere m;
        table->Lire(numero, m);
        m.OrigineCreation = p.Origine;
        table->Modifier(numero, m);
      }
    }
    ArticleInitialTraite(ASansCreation, numero);
  }
}

}  // namespace ql
