#include "formats/tables/NetTableKel_GroupeGEP.h"

#include "engine/base/NetBaseKel.h"
#include "foundation/serialization/DictionnaireConvertisseurs.h"
#include "tables/tables/TableKel_Contrat.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_GroupeGEP.h"

namespace ql {

namespace NetTableKel_GroupeGEP {

using F = Formats::TContexteConversion;
using M = TypeGroupeGEP;
constexpr auto Obligatoire = Formats::TypeReference::Obligatoire;

template <typename N>
using ConversionCommune = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Nom, &M::Nom>, Formats::Copie<&N::Effectif, &M::Effectif>,
    Formats::Copie<&N::Traite, &M::Traite>, Formats::Copie<&N::ANFF, &M::ANFF>>;
template <typename N>
using Contrat = Formats::Reference<&N::IdentContrat, &M::NumeroContrat, TXiContrat, Obligatoire>;
template <typename N>
using ConversionEtablissement = Formats::TConversion<
    ConversionCommune<N>,
    Formats::Reference<&N::IdentEtablissementBase, &M::NumeroEtablissementBase, TXiEtablissementBase, Obligatoire>,
    Contrat<N>>;

// The timetabling base's establishment is first translated to the one that replaced it.
struct TypeEtablissementTraduit {
  Cardinal IdentEtablissementBase = 0;
};
void EtablissementTraduit(const TypeNetGroupeGEPTYMAvant1600& n, M& m, F& c) {
  // No translator registered (the timetabling establishments were not read): no translation.
  const String nom(NomConvertisseurEtablissement);
  TDictionnaireConvertisseurs* convertisseurs = c.Fichier->GetConvertisseurs();
  TypeEtablissementTraduit t;
  if (convertisseurs && convertisseurs->Get(nom)) t.IdentEtablissementBase = convertisseurs->Translater(nom, n.IdentEtablissement);
  Formats::Reference<&TypeEtablissementTraduit::IdentEtablissementBase, &M::NumeroEtablissementBase,
                     TXiEtablissementBase, Obligatoire>::Lire(t, m, c);
}

using ParentCourant = TNetXiDeclare<M, TypeNetGroupeGEP, ConversionEtablissement<TypeNetGroupeGEP>>;
using ParentKelAvant2000 =
    TNetXiDeclareAncien<M, TypeNetGroupeGEPKelAvant2000, ConversionEtablissement<TypeNetGroupeGEPKelAvant2000>>;
using ParentTYMAvant1600 = TNetXiDeclareAncien<
    M, TypeNetGroupeGEPTYMAvant1600,
    Formats::TConversion<ConversionCommune<TypeNetGroupeGEPTYMAvant1600>, Formats::Perso<&EtablissementTraduit>,
                         Contrat<TypeNetGroupeGEPTYMAvant1600>>>;

}  // namespace NetTableKel_GroupeGEP

QL_NET_TABLE(TNetGroupeGEP, NetTableKel_GroupeGEP::ParentCourant)
QL_NET_TABLE(TNetGroupeGEPKelAvant2000, NetTableKel_GroupeGEP::ParentKelAvant2000)
QL_NET_TABLE(TNetGroupeGEPTYMAvant1600, NetTableKel_GroupeGEP::ParentTYMAvant1600)

namespace NetTableKel_GroupeGEP {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {
    {2, 16, &TNetXi::Instancier<TNetGroupeGEPTYMAvant1600>},
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetGroupeGEPKelAvant2000>},
};

const Formats::TypeDeclarationFormat Declaration{u"GROUPEGEP", u"", &TXiGroupeGEP::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetGroupeGEP>};

}  // namespace NetTableKel_GroupeGEP

TNetXi* TInstanciateurGroupeGEP::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_GroupeGEP::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurGroupeGEP::Declaration() {
  return NetTableKel_GroupeGEP::Declaration;
}

void NetTableKel_GroupeGEP::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurGroupeGEP::Instancier);
}
void NetTableKel_GroupeGEP::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
