#include "formats/tables/NetTableKel_MatiereGEP.h"

#include "engine/base/NetBaseKel.h"
#include "foundation/serialization/DictionnaireConvertisseurs.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_MatiereGEP.h"

namespace ql {

namespace NetTableKel_MatiereGEP {

using F = Formats::TContexteConversion;

template <typename N>
using ConversionCommune = Formats::TConversion<
    Formats::Copie<&N::Ident, &TypeMatiereGEP::Ident>, Formats::Copie<&N::Matricule, &TypeMatiereGEP::Matricule>,
    Formats::Copie<&N::Code, &TypeMatiereGEP::Code>, Formats::Copie<&N::Libelle, &TypeMatiereGEP::Libelle>,
    Formats::Copie<&N::LibelleLong, &TypeMatiereGEP::LibelleLong>, Formats::Copie<&N::ETP, &TypeMatiereGEP::ETP>,
    Formats::Copie<&N::Traite, &TypeMatiereGEP::Traite>>;
template <typename N>
using Etablissement = Formats::Reference<&N::IdentEtablissement, &TypeMatiereGEP::NumeroEtablissementBase, TXiEtablissementBase>;

using ConversionCourante = Formats::TConversion<ConversionCommune<TypeNetMatiereGEP>, Etablissement<TypeNetMatiereGEP>>;
using ParentCourant = TNetXiDeclare<TypeMatiereGEP, TypeNetMatiereGEP, ConversionCourante>;

using ConversionKelAvant20 =
    Formats::TConversion<ConversionCommune<TypeNetMatiereGEPKelAvant20_0_0>, Etablissement<TypeNetMatiereGEPKelAvant20_0_0>>;
using ParentKelAvant20 = TNetXiDeclareAncien<TypeMatiereGEP, TypeNetMatiereGEPKelAvant20_0_0, ConversionKelAvant20>;

constexpr StringView NomTranslateurEtablissement = u"SuppressionEtablissementTYMAvantKelvra";

// The establishment of a timetabling base names a removed legacy establishment: its new
// identifier (0 without translation, or when the legacy tables registered no translator), then
// the mandatory reference.
void EtablissementTYM(const TypeNetMatiereGEPTYMAvant1600& n, TypeMatiereGEP& m, F& c) {
  TDictionnaireConvertisseurs* convertisseurs = c.Fichier->GetConvertisseurs();
  const String nom(NomTranslateurEtablissement);
  const Cardinal ident =
      convertisseurs && convertisseurs->Get(nom) ? convertisseurs->Translater(nom, n.IdentEtablissement) : 0;
  TypeNetMatiereGEPTYMAvant1600 traduit = n;
  traduit.IdentEtablissement = ident;
  Etablissement<TypeNetMatiereGEPTYMAvant1600>::Lire(traduit, m, c);
}

using ConversionTYMAvant1600 =
    Formats::TConversion<ConversionCommune<TypeNetMatiereGEPTYMAvant1600>, Formats::Perso<&EtablissementTYM>>;
using ParentTYMAvant1600 = TNetXiDeclareAncien<TypeMatiereGEP, TypeNetMatiereGEPTYMAvant1600, ConversionTYMAvant1600>;

}  // namespace NetTableKel_MatiereGEP

QL_NET_TABLE(TNetMatiereGEP, NetTableKel_MatiereGEP::ParentCourant)
QL_NET_TABLE(TNetMatiereGEPKelAvant20_0_0, NetTableKel_MatiereGEP::ParentKelAvant20)
QL_NET_TABLE(TNetMatiereGEPTYMAvant1600, NetTableKel_MatiereGEP::ParentTYMAvant1600)

namespace NetTableKel_MatiereGEP {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {
    {2, 16, &TNetXi::Instancier<TNetMatiereGEPTYMAvant1600>},
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetMatiereGEPKelAvant20_0_0>},
};
const Formats::TypeDeclarationFormat Declaration{u"MATIEREGEP", u"", &TXiMatiereGEP::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetMatiereGEP>};

}  // namespace NetTableKel_MatiereGEP

TNetXi* TInstanciateurMatiereGEP::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_MatiereGEP::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurMatiereGEP::Declaration() {
  return NetTableKel_MatiereGEP::Declaration;
}

void NetTableKel_MatiereGEP::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurMatiereGEP::Instancier);
}
void NetTableKel_MatiereGEP::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
