#include "formats/tables/NetTableKel_FichierExterne.h"

#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"

namespace ql {

QL_NET_TABLE(TNetFichierExterne, TNetFichierExterneCP)

namespace NetTableKel_FichierExterne {

// Kind 1 stays, kind 2 became 6; any other kind leaves the memory kind at its initial value.
void GenreAvant12(const TypeNetFichierExterneVERAvant12_0_0& n, TypeFichierExterne& m, Formats::TContexteConversion&) {
  if (n.Genre == 1) m.Genre = 1;
  if (n.Genre == 2) m.Genre = 6;
}

using ConversionVERAvant12 = Formats::TConversion<
    Formats::Copie<&TypeNetFichierExterneVERAvant12_0_0::Ident, &TypeFichierExterne::Ident>,
    Formats::Perso<&GenreAvant12>,
    Formats::Copie<&TypeNetFichierExterneVERAvant12_0_0::CheminRelatif, &TypeFichierExterne::CheminRelatif>,
    Formats::Copie<&TypeNetFichierExterneVERAvant12_0_0::Taille, &TypeFichierExterne::Taille>,
    Formats::Copie<&TypeNetFichierExterneVERAvant12_0_0::Checksum, &TypeFichierExterne::Checksum>>;
using ParentVERAvant12 =
    TNetXiDeclareAncien<TypeFichierExterne, TypeNetFichierExterneVERAvant12_0_0, ConversionVERAvant12, TNetXiCommunProduits>;

}  // namespace NetTableKel_FichierExterne

QL_NET_TABLE(TNetFichierExterneVERAvant12_0_0, NetTableKel_FichierExterne::ParentVERAvant12)

namespace NetTableKel_FichierExterne {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {2, 16}, {3, 11}};
const Formats::TypeRegleFormat Regles[] = {{3, 12, &TNetXi::Instancier<TNetFichierExterneVERAvant12_0_0>}};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel* base, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxFichiersExternes>(tables, base->GetNomFichier());
}

const Formats::TypeDeclarationFormat Declaration{u"FICHIEREXTERNE", u".SFX", &TXiFichierExterne::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetFichierExterne>, &Gestionnaire};

}  // namespace NetTableKel_FichierExterne

TNetXi* TInstanciateurFichierExterne::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_FichierExterne::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurFichierExterne::Declaration() {
  return NetTableKel_FichierExterne::Declaration;
}

void NetTableKel_FichierExterne::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurFichierExterne::Instancier);
}
void NetTableKel_FichierExterne::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxFichiersExternes::CreerArticlesPredefinis(bool) {
  if (TXiFichierExterne* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiFichierExterne>() : nullptr)
    table->ReinitialiserConfiguration(FNomBase);
}

}  // namespace ql
