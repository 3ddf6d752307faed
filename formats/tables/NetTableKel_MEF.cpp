#include "formats/tables/NetTableKel_MEF.h"

#include "engine/base/NetBaseKel.h"
#include "foundation/core/Type_Version.h"
#include "foundation/serialization/DictionnaireConvertisseurs.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {

namespace NetTableKel_MEF {

using F = Formats::TContexteConversion;
using M = TypeMEF;
constexpr auto Optionnelle = Formats::TypeReference::Optionnelle;

template <typename N>
using ConversionFamille = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Matricule, &M::Matricule>, Formats::Copie<&N::Code, &M::Code>,
    Formats::Copie<&N::Code2, &M::Code2>, Formats::Copie<&N::Libelle, &M::Libelle>,
    Formats::Copie<&N::LibelleLong, &M::LibelleLong>,
    Formats::Reference<&N::IdentNiveau, &M::NumeroNiveau, TXiNiveau, Optionnelle>,
    Formats::Reference<&N::IdentMEFGEP, &M::NumeroMEFGEP, TXiMEFGEP, Optionnelle>,
    Formats::Copie<&N::EffectifParClasse, &M::EffectifParClasse>, Formats::Copie<&N::EffectifMEF, &M::EffectifMEF>,
    Formats::Copie<&N::CreationManuelle, &M::CreationManuelle>>;

void SansEffectifMEF(const TypeNetMEF&, M& m, F&) { m.EffectifMEF = 0; }
void SansMatricule(const TypeNetMEFVERAvant10_0_1&, M& m, F&) { m.Matricule.clear(); }

// The first programme of a pair of codes is kept; the others are dropped without a word, their
// identifiers translated to the kept one's.
template <typename N>
void Fusionner(const N&, M& m, F& c) {
  auto* table = static_cast<TXiMEF*>(c.Fichier->GetTable());
  TDictionnaireConvertisseurs* convertisseurs = c.Fichier->GetConvertisseurs();
  const String nom(NomConvertisseurClePrimaire);
  const auto traduire = [&](Cardinal AIdent) {
    if (!convertisseurs || !convertisseurs->Get(nom)) return;
    // An identifier met twice keeps its first translation.
    if (convertisseurs->Translater(nom, m.Ident) == 0) convertisseurs->AjouterTranslation(nom, m.Ident, AIdent);
  };
  const Cardinal garde = table ? table->ChercherParCodeCode2(m.Code, m.Code2) : 0;
  TypeMEF autre;
  if (garde != 0 && table->Lire(garde, autre)) {
    traduire(autre.Ident);
    c.Erreur = IPtr<IErreur>(Construire<TErreurAbandonLectureArticle>(String()));
  } else {
    traduire(m.Ident);
  }
}

template <typename N>
using ConversionVER = Formats::TConversion<Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Code, &M::Code>,
                                           Formats::Copie<&N::Code2, &M::Code2>>;

using N12 = TypeNetMEFVERAvant12_0_0;
using N11 = TypeNetMEFVERAvant11_0_0;
using N10 = TypeNetMEFVERAvant10_0_1;
using ParentCourant = TNetXiDeclare<M, TypeNetMEF, ConversionFamille<TypeNetMEF>>;
using ParentVERAvant2000 = TNetXiDeclareAncien<
    M, TypeNetMEF, Formats::TConversion<ConversionFamille<TypeNetMEF>, Formats::Perso<&SansEffectifMEF>>>;
using ParentTYMAvant2000 = TNetXiDeclareAncien<M, TypeNetMEFTYMAvant2000, ConversionFamille<TypeNetMEFTYMAvant2000>>;
using ParentVERAvant12 = TNetXiDeclareAncien<
    M, N12,
    Formats::TConversion<ConversionVER<N12>, Formats::Copie<&N12::LibelleLong, &M::LibelleLong>,
                         Formats::Copie<&N12::Matricule, &M::Matricule>, Formats::Perso<&Fusionner<N12>>>>;
using ParentVERAvant11 = TNetXiDeclareAncien<
    M, N11,
    Formats::TConversion<ConversionVER<N11>, Formats::Copie<&N11::Libelle, &M::LibelleLong>,
                         Formats::Copie<&N11::Matricule, &M::Matricule>, Formats::Perso<&Fusionner<N11>>>>;
using ParentVERAvant10_0_1 = TNetXiDeclareAncien<
    M, N10,
    Formats::TConversion<ConversionVER<N10>, Formats::Copie<&N10::Libelle, &M::LibelleLong>,
                         Formats::Perso<&SansMatricule>, Formats::Perso<&Fusionner<N10>>>>;

}  // namespace NetTableKel_MEF

QL_NET_TABLE(TNetMEF, NetTableKel_MEF::ParentCourant)
QL_NET_TABLE(TNetMEFVERAvant2000, NetTableKel_MEF::ParentVERAvant2000)
QL_NET_TABLE(TNetMEFTYMAvant2000, NetTableKel_MEF::ParentTYMAvant2000)
QL_NET_TABLE_UN_PAR_UN(TNetMEFVERAvant12_0_0, NetTableKel_MEF::ParentVERAvant12)
QL_NET_TABLE_UN_PAR_UN(TNetMEFVERAvant11_0_0, NetTableKel_MEF::ParentVERAvant11)
QL_NET_TABLE_UN_PAR_UN(TNetMEFVERAvant10_0_1, NetTableKel_MEF::ParentVERAvant10_0_1)

namespace NetTableKel_MEF {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}};
const Formats::TypeRegleFormat Regles[] = {
    {2, 20, &TNetXi::Instancier<TNetMEFTYMAvant2000>},
    {3, 10, &TNetXi::Instancier<TNetMEFVERAvant10_0_1>, false, 0, 1},
    {3, 11, &TNetXi::Instancier<TNetMEFVERAvant11_0_0>},
    {3, 12, &TNetXi::Instancier<TNetMEFVERAvant12_0_0>},
    {3, 20, &TNetXi::Instancier<TNetMEFVERAvant2000>},
};

// Product bases before 12 get the translator their programmes are merged through.
void AjouterConvertisseurs(TNetBaseKel* base, TNetXi*) {
  if (base->GetGenreFichier() != 3 ||
      !Type_Version::VersionInferieure(base->GetVersionDonnees(), Type_Version::FabriqueVersion({12}, u"")))
    return;
  TDictionnaireConvertisseurs* convertisseurs = base->GetConvertisseurs();
  const String nom(NomConvertisseurClePrimaire);
  if (convertisseurs && !convertisseurs->Get(nom)) convertisseurs->AjouterTranslateurCardinal(nom);
}

const Formats::TypeDeclarationFormat Declaration{u"MEF", u".MEF", &TXiMEF::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetMEF>, nullptr, &AjouterConvertisseurs};

}  // namespace NetTableKel_MEF

TNetXi* TInstanciateurMEF::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_MEF::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurMEF::Declaration() { return NetTableKel_MEF::Declaration; }

void NetTableKel_MEF::Initialiser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurMEF::Instancier); }
void NetTableKel_MEF::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
