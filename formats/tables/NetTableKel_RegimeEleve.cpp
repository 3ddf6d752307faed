#include "formats/tables/NetTableKel_RegimeEleve.h"

#include "database/services/ServiceKel_RegimeEleve.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_RegimeEleve.h"

namespace ql {

namespace NetTableKel_RegimeEleve {

using F = Formats::TContexteConversion;

// A timetabling base names the regimes: boarders take both meals, half-boarders the midday one.
template <typename N>
void RegimeDepuisLibelle(const N&, TypeRegimeEleve& m, F&) {
  if (AnsiSameText(m.LibelleLong, u"INTERNE")) {
    m.GenreRegime = TypeRepasEleve{TypeGenreRepasEleve::RepasMidi, TypeGenreRepasEleve::RepasSoir};
    m.Internat = true;
  } else if (AnsiSameText(m.LibelleLong, u"DEMI-PENSIONNAIRE")) {
    m.GenreRegime = TypeRepasEleve{TypeGenreRepasEleve::RepasMidi};
  }
}

using ConversionCourante = Formats::TConversion<
    Formats::Copie<&TypeNetRegimeEleve::Ident, &TypeRegimeEleve::Ident>,
    Formats::Copie<&TypeNetRegimeEleve::LibelleCourt, &TypeRegimeEleve::LibelleCourt>,
    Formats::Copie<&TypeNetRegimeEleve::LibelleLong, &TypeRegimeEleve::LibelleLong>,
    Formats::Copie<&TypeNetRegimeEleve::GenreRegime, &TypeRegimeEleve::GenreRegime>,
    Formats::Copie<&TypeNetRegimeEleve::Internat, &TypeRegimeEleve::Internat>,
    Formats::Copie<&TypeNetRegimeEleve::CodeSconet, &TypeRegimeEleve::CodeSconet>>;
using ParentCourant = TNetXiDeclare<TypeRegimeEleve, TypeNetRegimeEleve, ConversionCourante, TNetXiKel>;

using ConversionVERAvant12_0_0 = Formats::TConversion<
    Formats::Copie<&TypeNetRegimeEleveVERAvant12_0_0::Ident, &TypeRegimeEleve::Ident>,
    Formats::Copie<&TypeNetRegimeEleveVERAvant12_0_0::LibelleLong, &TypeRegimeEleve::LibelleLong>,
    Formats::Copie<&TypeNetRegimeEleveVERAvant12_0_0::GenreRegime, &TypeRegimeEleve::GenreRegime>,
    Formats::Copie<&TypeNetRegimeEleveVERAvant12_0_0::Internat, &TypeRegimeEleve::Internat>,
    Formats::Copie<&TypeNetRegimeEleveVERAvant12_0_0::CodeSconet, &TypeRegimeEleve::CodeSconet>>;
using ParentVERAvant12_0_0 = TNetXiDeclareAncien<TypeRegimeEleve, TypeNetRegimeEleveVERAvant12_0_0, ConversionVERAvant12_0_0, TNetXiKel>;

using ConversionVERAvant11_0_0 = Formats::TConversion<
    Formats::Copie<&TypeNetRegimeEleveVERAvant11_0_0::Ident, &TypeRegimeEleve::Ident>,
    Formats::Copie<&TypeNetRegimeEleveVERAvant11_0_0::LibelleLong, &TypeRegimeEleve::LibelleLong>,
    Formats::Copie<&TypeNetRegimeEleveVERAvant11_0_0::GenreRegime, &TypeRegimeEleve::GenreRegime>,
    Formats::Copie<&TypeNetRegimeEleveVERAvant11_0_0::Internat, &TypeRegimeEleve::Internat>,
    Formats::Copie<&TypeNetRegimeEleveVERAvant11_0_0::CodeSconet, &TypeRegimeEleve::CodeSconet>>;
using ParentVERAvant11_0_0 = TNetXiDeclareAncien<TypeRegimeEleve, TypeNetRegimeEleveVERAvant11_0_0, ConversionVERAvant11_0_0, TNetXiKel>;

using ConversionTYMAvant1600 = Formats::TConversion<
    Formats::Copie<&TypeNetRegimeTYMAvant1600::Ident, &TypeRegimeEleve::Ident>,
    Formats::Copie<&TypeNetRegimeTYMAvant1600::LibelleLong, &TypeRegimeEleve::LibelleLong>,
    Formats::Copie<&TypeNetRegimeTYMAvant1600::LibelleCourt, &TypeRegimeEleve::LibelleCourt>,
    Formats::Copie<&TypeNetRegimeTYMAvant1600::CodeGEP, &TypeRegimeEleve::CodeSconet>,
    Formats::Perso<&RegimeDepuisLibelle<TypeNetRegimeTYMAvant1600>>>;
using ParentTYMAvant1600 = TNetXiDeclareAncien<TypeRegimeEleve, TypeNetRegimeTYMAvant1600, ConversionTYMAvant1600, TNetXiKel>;

}  // namespace NetTableKel_RegimeEleve

QL_NET_TABLE(TNetRegimeEleve, NetTableKel_RegimeEleve::ParentCourant)
QL_NET_TABLE(TNetRegimeEleveVERAvant12_0_0, NetTableKel_RegimeEleve::ParentVERAvant12_0_0)
QL_NET_TABLE(TNetRegimeEleveVERAvant11_0_0, NetTableKel_RegimeEleve::ParentVERAvant11_0_0)
QL_NET_TABLE(TNetRegimeTYMAvant1600, NetTableKel_RegimeEleve::ParentTYMAvant1600)

namespace NetTableKel_RegimeEleve {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetRegimeEleveVERAvant11_0_0>},
    {3, 12, &TNetXi::Instancier<TNetRegimeEleveVERAvant12_0_0>},
    {2, 16, &TNetXi::Instancier<TNetRegimeTYMAvant1600>},
};
IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxRegimeEleve>(tables);
}
const Formats::TypeDeclarationFormat Declaration{u"REGIMEELEVE", u".RGM", &TXiRegimeEleve::ClassInfo, Minimums, Regles,
                                            &TNetXi::Instancier<TNetRegimeEleve>, &Gestionnaire};

}  // namespace NetTableKel_RegimeEleve

TNetXi* TInstanciateurRegimeEleve::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_RegimeEleve::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurRegimeEleve::Declaration() { return NetTableKel_RegimeEleve::Declaration; }

void NetTableKel_RegimeEleve::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurRegimeEleve::Instancier);
}
void NetTableKel_RegimeEleve::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxRegimeEleve::CreerArticlesParDefaut(Integer ANombreArticlesAvant) {
  TXiRegimeEleve* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiRegimeEleve>() : nullptr;
  if (!table || ANombreArticlesAvant != 0) return;
  using G = TypeGenreRepasEleve;
  struct Ligne {
    StringView Libelle;
    TypeRepasEleve Repas;
    bool Internat;
  };
  const Ligne lignes[] = {{u"DEMI-PENSIONNAIRE", TypeRepasEleve{G::RepasMidi}, false},
                          {u"EXTERNE", TypeRepasEleve{}, false},
                          {u"INTERNE", TypeRepasEleve{G::RepasMidi, G::RepasSoir}, true}};
  for (const Ligne& l : lignes) {
    Cardinal numero = table->ChercherParLibelleLong(String(l.Libelle));
    if (numero == 0)
      Garder([&] { GetServiceRegimeEleve(GetServices())->Creer(String(l.Libelle), l.Repas, l.Internat, numero); });
    ArticleInitialTraite(false, numero);
  }
}

}  // namespace ql
