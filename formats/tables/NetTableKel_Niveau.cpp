#include "formats/tables/NetTableKel_Niveau.h"

#include "database/services/ServiceKel_Niveau.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXiKel.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {

namespace NetTableKel_Niveau {

using F = Formats::TContexteConversion;
using O = TypeOrigineCreationNiveau;

constexpr StringView RS_Niveau6EME = u"6EME";
constexpr StringView RS_Niveau5EME = u"5EME";
constexpr StringView RS_Niveau4EME = u"4EME";
constexpr StringView RS_Niveau3EME = u"3EME";
constexpr StringView RS_Niveau2ND = u"2NDE";
constexpr StringView RS_Niveau1ERE = u"1ERE";
constexpr StringView RS_NiveauTERMINALE = u"TERMINALE";

O OrigineDepuisLibelle(const String& ALibelle) {
  struct Ligne {
    StringView Libelle;
    O Origine;
  };
  static constexpr Ligne lignes[] = {{u"6EME", O::OCN_Pre_6EME}, {u"5EME", O::OCN_Pre_5EME},
                                     {u"4EME", O::OCN_Pre_4EME}, {u"3EME", O::OCN_Pre_3EME},
                                     {u"2ND", O::OCN_Pre_2ND},   {u"1ERE", O::OCN_Pre_1ERE},
                                     {u"TERMINALE", O::OCN_Pre_TERMINALE}};
  for (const Ligne& l : lignes)
    if (AnsiSameText(ALibelle, l.Libelle)) return l.Origine;
  return O::OCN_Utilisateur;
}

// Older layouts have no origin: the label tells it.
template <typename N>
void OrigineDepuisLibelleLu(const N&, TypeNiveau& m, F&) {
  m.OrigineCreation = OrigineDepuisLibelle(m.Libelle);
}
// Timetabling bases have no informative text.
void SansTexteInformatif(const TypeNetNiveauTYMAvant1600&, TypeNiveau& m, F&) {
  m.TexteInformatif.clear();
  m.PublierTexteInformatif = false;
}

using N = TypeNetNiveau;
using M = TypeNiveau;
using ConversionCourante = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::OrigineCreation, &M::OrigineCreation>,
    Formats::Copie<&N::Libelle, &M::Libelle>, Formats::Copie<&N::TexteInformatif, &M::TexteInformatif>,
    Formats::Copie<&N::PublierTexteInformatif, &M::PublierTexteInformatif>,
    Formats::Copie<&N::OptionsDemandeFamille, &M::OptionsDemandeFamille>,
    Formats::Copie<&N::OptionsDecisionOrientation, &M::OptionsDecisionOrientation>,
    Formats::Copie<&N::NombreMaxDemandeFamille, &M::NombreMaxDemandeFamille>>;

using N21 = TypeNetNiveauKelvraAvant21_0_0;
using ConversionKelvraAvant21 = Formats::TConversion<
    Formats::Copie<&N21::Ident, &M::Ident>, Formats::Copie<&N21::Libelle, &M::Libelle>,
    Formats::OctetBas<&N21::OrigineCreation, &M::OrigineCreation>,
    Formats::Copie<&N21::TexteInformatif, &M::TexteInformatif>,
    Formats::Copie<&N21::PublierTexteInformatif, &M::PublierTexteInformatif>>;

template <typename NV>
using ConversionVER = Formats::TConversion<
    Formats::Copie<&NV::Ident, &M::Ident>, Formats::Copie<&NV::Libelle, &M::Libelle>,
    Formats::Perso<&OrigineDepuisLibelleLu<NV>>, Formats::Copie<&NV::TexteInformatif, &M::TexteInformatif>,
    Formats::Copie<&NV::PublierTexteInformatif, &M::PublierTexteInformatif>>;

using NT = TypeNetNiveauTYMAvant1600;
using ConversionTYMAvant1600 =
    Formats::TConversion<Formats::Copie<&NT::Ident, &M::Ident>, Formats::Copie<&NT::Libelle, &M::Libelle>,
                         Formats::Perso<&OrigineDepuisLibelleLu<NT>>, Formats::Perso<&SansTexteInformatif>>;

using ParentCourant = TNetXiDeclare<TypeNiveau, TypeNetNiveau, ConversionCourante>;
using ParentKelvraAvant21 = TNetXiDeclareAncien<TypeNiveau, N21, ConversionKelvraAvant21>;
using ParentVERAvant12 =
    TNetXiDeclareAncien<TypeNiveau, TypeNetNiveauVERAvant12_0_0, ConversionVER<TypeNetNiveauVERAvant12_0_0>>;
using ParentVERAvant11 =
    TNetXiDeclareAncien<TypeNiveau, TypeNetNiveauVERAvant11_0_0, ConversionVER<TypeNetNiveauVERAvant11_0_0>>;
using ParentTYMAvant1600 = TNetXiDeclareAncien<TypeNiveau, NT, ConversionTYMAvant1600>;

}  // namespace NetTableKel_Niveau

QL_NET_TABLE(TNetNiveau, NetTableKel_Niveau::ParentCourant)
QL_NET_TABLE(TNetNiveauKelvraAvant21_0_0, NetTableKel_Niveau::ParentKelvraAvant21)
QL_NET_TABLE(TNetNiveauVERAvant12_0_0, NetTableKel_Niveau::ParentVERAvant12)
QL_NET_TABLE(TNetNiveauVERAvant11_0_0, NetTableKel_Niveau::ParentVERAvant11)
QL_NET_TABLE(TNetNiveauTYMAvant1600, NetTableKel_Niveau::ParentTYMAvant1600)

namespace NetTableKel_Niveau {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {3, 11, &TNetXi::Instancier<TNetNiveauVERAvant11_0_0>},
    {3, 12, &TNetXi::Instancier<TNetNiveauVERAvant12_0_0>},
    {2, 16, &TNetXi::Instancier<TNetNiveauTYMAvant1600>},
    {Formats::TousGenres, 21, &TNetXi::Instancier<TNetNiveauKelvraAvant21_0_0>},
};

IGestionnaireArticlesInitiaux* Gestionnaire(TNetBaseKel*, TBaseXiKel* tables) {
  return Construire<TGestionnaireArticlesInitiauxNiveau>(tables);
}

const Formats::TypeDeclarationFormat Declaration{u"NIVEAU", u".NIV", &TXiNiveau::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetNiveau>, &Gestionnaire};

}  // namespace NetTableKel_Niveau

TNetXi* TInstanciateurNiveau::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Niveau::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurNiveau::Declaration() { return NetTableKel_Niveau::Declaration; }

void NetTableKel_Niveau::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurNiveau::Instancier);
}
void NetTableKel_Niveau::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

void TGestionnaireArticlesInitiauxNiveau::CreerArticlesPredefinis(bool ASansCreation) {
  using namespace NetTableKel_Niveau;
  struct Ligne {
    O Origine;
    StringView Libelle;
  };
  const Ligne lignes[] = {{O::OCN_Pre_6EME, RS_Niveau6EME}, {O::OCN_Pre_5EME, RS_Niveau5EME},
                          {O::OCN_Pre_4EME, RS_Niveau4EME}, {O::OCN_Pre_3EME, RS_Niveau3EME},
                          {O::OCN_Pre_2ND, RS_Niveau2ND},   {O::OCN_Pre_1ERE, RS_Niveau1ERE},
                          {O::OCN_Pre_TERMINALE, RS_NiveauTERMINALE}};
  TXiNiveau* table = GetBaseXi() ? GetBaseXi()->GetTable<TXiNiveau>() : nullptr;
  if (!table) return;
  for (const Ligne& l : lignes) {
    Cardinal numero = table->ChercherParOrigineCreation(l.Origine);
    if (numero == 0) {
      numero = table->ChercherParLibelle(String(l.Libelle));
      if (numero == 0 && !ASansCreation)
        Garder([&] {
          Cardinal cree = 0;
          if (const IPtr<IServiceNiveau> service = GetServiceNiveau(GetServices())) {
            service->Creer(String(l.Libelle), cree);
            numero = cree;
          }
        });
      if (numero != 0 && !ASansCreation) {
        // Not guarded: a level that cannot be read or written back ends the run.
        TypeNiveau n;
        table->Lire(numero, n);
        n.OrigineCreation = l.Origine;
        table->Modifier(numero, n);
      }
    }
    ArticleInitialTraite(ASansCreation, numero);
    table->DeclarerNiveauPredefini(l.Origine, numero);
  }
}

}  // namespace ql
