#include "formats/tables/NetTableKel_MEFGEP.h"

#include "engine/base/NetBaseKel.h"
#include "engine/tables/CustomNetDonnee.h"
#include "foundation/values/Erreur.h"
#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_MEFStat4GEP.h"

namespace ql {

namespace NetTableKel_MEFGEP {

using F = Formats::TContexteConversion;
using M = TypeMEFGEP;

template <typename N>
using ConversionCommune = Formats::TConversion<
    Formats::Copie<&N::Ident, &M::Ident>, Formats::Copie<&N::Matricule, &M::Matricule>, Formats::Copie<&N::Code, &M::Code>,
    Formats::Copie<&N::Code2, &M::Code2>, Formats::Copie<&N::Libelle, &M::Libelle>,
    Formats::Copie<&N::LibelleLong, &M::LibelleLong>, Formats::Copie<&N::Effectif, &M::Effectif>>;
template <typename N>
using Conversion = Formats::TConversion<
    ConversionCommune<N>,
    Formats::Reference<&N::IdentMEFStat4, &M::NumeroMEFStat4, TXiMEFStat4GEP, Formats::TypeReference::Optionnelle>>;

// Timetabling bases before 16 name the statistical grouping by its code.
void GroupementDepuisCode(const TypeNetMEFGEPAvant1600& n, M& m, F& c) {
  String code;
  const auto lu = n.CodeMEFStat4;
  Formats::Valeur::Lire(lu, code);
  m.NumeroMEFStat4 = 0;
  auto* groupements = static_cast<TXiMEFStat4GEP*>(c.Table(TXiMEFStat4GEP::ClassInfo()));
  Cardinal numero = 0;
  if (groupements && groupements->LireParCode(code, numero)) {
    m.NumeroMEFStat4 = numero;
  } else if (!code.empty()) {
    const IPtr<IErreur> erreur(Construire<TErreur>(String(u"Code MEF Stat4 Inexistant")));
    CustomNetDonnee::AjouterErreurAuResultat(erreur.get(), c.Erreur, u"Erreur conversion déserialisation %s (%s)",
                                             {c.Fichier->GetNom(), c.Fichier->ClassName()});
  }
}

using ParentCourant = TNetXiDeclare<M, TypeNetMEFGEP, Conversion<TypeNetMEFGEP>>;
using ParentKelAvant2000 = TNetXiDeclareAncien<M, TypeNetMEFGEPKelAvant2000, Conversion<TypeNetMEFGEPKelAvant2000>>;
using ParentTYMAvant1600 =
    TNetXiDeclareAncien<M, TypeNetMEFGEPAvant1600,
                        Formats::TConversion<ConversionCommune<TypeNetMEFGEPAvant1600>, Formats::Perso<&GroupementDepuisCode>>>;

}  // namespace NetTableKel_MEFGEP

QL_NET_TABLE(TNetMEFGEP, NetTableKel_MEFGEP::ParentCourant)
QL_NET_TABLE(TNetMEFGEPKelAvant2000, NetTableKel_MEFGEP::ParentKelAvant2000)
QL_NET_TABLE(TNetMEFGEPTYMAvant1600, NetTableKel_MEFGEP::ParentTYMAvant1600)

namespace NetTableKel_MEFGEP {

constexpr Formats::TypeVersionMinimale Minimums[] = {{1, 20}, {3, 12}};
const Formats::TypeRegleFormat Regles[] = {
    {2, 16, &TNetXi::Instancier<TNetMEFGEPTYMAvant1600>},
    {Formats::TousGenres, 20, &TNetXi::Instancier<TNetMEFGEPKelAvant2000>},
};

const Formats::TypeDeclarationFormat Declaration{u"MEFGEP", u"", &TXiMEFGEP::ClassInfo, Minimums, Regles,
                                                 &TNetXi::Instancier<TNetMEFGEP>};

}  // namespace NetTableKel_MEFGEP

TNetXi* TInstanciateurMEFGEP::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_MEFGEP::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurMEFGEP::Declaration() { return NetTableKel_MEFGEP::Declaration; }

void NetTableKel_MEFGEP::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurMEFGEP::Instancier);
}
void NetTableKel_MEFGEP::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
