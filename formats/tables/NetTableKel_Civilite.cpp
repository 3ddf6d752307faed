#include "formats/tables/NetTableKel_Civilite.h"

#include "database/services/ServiceKel_Civilite.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/core/Type_Version.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/toolkit/Chaines_Kelvra.h"

namespace ql {

namespace NetTableKel_Civilite {

using F = Formats::TContexteConversion;

// Older layouts have no origin: the name tells it, as the product that wrote the base named it.
template <Integer Produit, typename N>
void OrigineDepuisNom(const N&, TypeCivilite& m, F&) {
  m.OrigineCreation = OrigineCreationCiviliteDepuisLibelle(m.Nom, Produit);
}

using ConversionCourante =
    Formats::TConversion<Formats::Copie<&TypeNetCivilite::Ident, &TypeCivilite::Ident>,
                         Formats::OctetBas<&TypeNetCivilite::OrigineCreation, &TypeCivilite::OrigineCreation>,
                         Formats::Copie<&TypeNetCivilite::Nom, &TypeCivilite::Nom>>;
using ConversionVERAvant12 = Formats::TConversion<
    Formats::Copie<&TypeNetCiviliteVERAvant12_0_0::Ident, &TypeCivilite::Ident>,
    Formats::Copie<&TypeNetCiviliteVERAvant12_0_0::Nom, &TypeCivilite::Nom>,
    Formats::Perso<&OrigineDepuisNom<3, TypeNetCiviliteVERAvant12_0_0>>>;
using ConversionVERAvant11 = Formats::TConversion<
    Formats::Copie<&TypeNetCiviliteVERAvant11_0_0::Ident, &TypeCivilite::Ident>,
    Formats::Copie<&TypeNetCiviliteVERAvant11_0_0::Nom, &TypeCivilite::Nom>,
    Formats::Perso<&OrigineDepuisNom<3, TypeNetCiviliteVERAvant11_0_0>>>;
using ConversionTYMAvant1600 = Formats::TConversion<
    Formats::Copie<&TypeNetCiviliteTYMAvant1600::Ident, &TypeCivilite::Ident>,
    Formats::Copie<&TypeNetCiviliteTYMAvant1600::Libelle, &TypeCivilite::Nom>,
    Formats::Perso<&OrigineDepuisNom<2, TypeNetCiviliteTYMAvant1600>>>;

using ParentCourant = TNetXiDeclare<TypeCivilite, TypeNetCivilite, ConversionCourante>;
using ParentVERAvant12 = TNetXiDeclareAncien<TypeCivilite, TypeNetCiviliteVERAvant12_0_0, ConversionVERAvant12>;
using ParentVERAvant11 = TNetXiDeclareAncien<TypeCivilite, TypeNetCiviliteVERAvant11_0_0, ConversionVERAvant11>;
using ParentTYMAvant1600 = TNetXiDeclareAncien<TypeCivilite, TypeNetCiviliteTYMAvant1600, ConversionTYMAvant1600>;

}  // namespace NetTableKel_Civilite

QL_NET_TABLE(TNetCivilite, NetTableKel_Civilite::ParentCourant)
QL_NET_TABLE(TNetCiviliteVERAvant12_0_0, NetTableKel_Civilite::ParentVERAvant12)
QL_NET_TABLE(TNetCiviliteVERAvant11_0_0, NetTableKel_Civilite::ParentVERAvant11)
QL_NET_TABLE(TNetCiviliteTYMAvant1600, NetTableKel_Civilite::ParentTYMAvant1600)

namespace NetTableKel_Civilite {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetCiviliteVERAvant11_0_0>},
    {3, 12, &TNetXi::Instancier<TNetCiviliteVERAvant12_0_0>},
    {2, 16, &TNetXi::Instancier<TNetCiviliteTYMAvant1600>},
};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel* base, TBaseXiKel* tables) {
  const bool renommer =
      base->GetGenreFichier() == 2 &&
      Type_Version::VersionInferieure(base->GetVersionDonnees(), Type_Version::FabriqueVersion({16}, u""));
  return Construire<TGestionnaireArticlesInitiauxCivilite>(tables, renommer);
}

const Formats::TypeDeclarationFormat Declaration{
    u"CIVILITE", u".CIV", &TXiCivilite::ClassInfo, Minimums, Regles,
    &TNetXi::Instancier<TNetCivilite>, &Gestionnaire};

}  // namespace NetTableKel_Civilite

TNetXi* TInstanciateurCivilite::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Civilite::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurCivilite::Declaration() {
  return NetTableKel_Civilite::Declaration;
}

void NetTableKel_Civilite::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurCivilite::Instancier);
}
void NetTableKel_Civilite::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxCivilite::CreerArticlesPredefinis(bool ASansCreation) {
  using O = TypeOrigineCreationCivilite;
  struct Ligne {
    O Origine;
    StringView Nom;
    bool Renommer;
  };
  const Ligne lignes[] = {{O::OCC_Pre_Monsieur, Chaines_Kelvra::RS_Mr, false},
                          {O::OCC_Pre_Mademoiselle, Chaines_Kelvra::RS_Mlle, false},
                          {O::OCC_Pre_Madame, Chaines_Kelvra::RS_Mme, false},
                          {O::OCC_Pre_MonsieurMadame, Chaines_Kelvra::RS_MrEtMme, FRenommer}};
  TXiCivilite* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiCivilite>() : nullptr;
  if (!table) return;
  for (const Ligne& l : lignes) {
    Cardinal numero = table->ChercherParOrigineCreation(l.Origine);
    if (numero == 0) {
      numero = table->ChercherParNom(String(l.Nom));
      if (!ASansCreation) {
        if (numero != 0) {
          Garder([&] { GetServiceCivilite(GetServices())->ModifierOrigineCreation(numero, l.Origine); });
        } else {
          Garder([&] {
            TypeCivilite c = table->NouvelArticle();
            c.OrigineCreation = l.Origine;
            c.Nom = String(l.Nom);
            Cardinal cree = 0;
            GetServiceCivilite(GetServices())->CreerSurModele(c, cree);
            numero = cree;
          });
        }
      }
    } else if (l.Renommer && !ASansCreation) {
      Garder([&] {
        TypeCivilite c;
        if (table->Lire(numero, c) && c.Nom != l.Nom) {
          c.Nom = String(l.Nom);
          table->Modifier(numero, c);
        }
      });
    }
    ArticleInitialTraite(ASansCreation, numero);
    if (numero != 0) table->AjouterCivilitePredefinie(numero);
  }
}

}  // namespace ql
