#include "formats/tables/NetTableKel_Eleve.h"

#include "engine/base/NetBaseKel.h"
#include "tables/tables/TableCP_VeraDud.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_DossierMedical.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_EleveGEP.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_MotifDeSortie.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Provenance.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_StatutEleve.h"
#include "tables/tables/TableKel_Ville.h"

namespace ql {

namespace NetTableKel_Eleve {

using F = Formats::TContexteConversion;

// A reference inside a group of the record: identifier to record number and back, with the
// flags the verbs use (optional unless mandatory).
template <typename TableY>
Cardinal VersNumero(F& c, Cardinal ident, bool obligatoire = false) {
  return TNetBaseMonoFichier::IdentVersNumero(c.Table(TableY::ClassInfo()), ident, obligatoire, 0, false, c.Erreur,
                                              c.Fichier->GetTable());
}
template <typename TableY>
Cardinal VersIdent(F& c, Cardinal numero, bool obligatoire = false) {
  return TNetBaseMonoFichier::NumeroVersIdent(c.Table(TableY::ClassInfo()), numero, obligatoire, 0, false, c.Erreur,
                                              c.Fichier->GetTable());
}

// The birth, the current and previous schooling and the parents, both ways.
template <typename N>
void LireGroupes(const N& n, TypeEleve& m, F& c) {
  const TypeNetInfoNaissance naissance = n.InfoNaissance;
  m.InfoNaissance.Date = Formats::ChampLu<&TypeNetInfoNaissance::Date>(naissance);
  m.InfoNaissance.NumeroVilleNaissance = VersNumero<TXiVille>(c, naissance.IdentVilleNaissance);
  m.InfoNaissance.NumeroPaysNat = VersNumero<TXiPays>(c, naissance.IdentPaysNat);
  m.InfoNaissance.NumeroPaysNaissance = VersNumero<TXiPays>(c, naissance.IdentPaysNaissance);
  m.InfoNaissance.Sexe = naissance.Sexe;
  const TypeNetScolariteActive active = n.ScolariteActive;
  m.ScolariteActive.NumeroMEF = VersNumero<TXiMEF>(c, active.IdentMEF);
  m.ScolariteActive.Redoublant = active.Redoublant;
  m.ScolariteActive.NumeroRegimeEleve = VersNumero<TXiRegimeEleve>(c, active.IdentRegimeEleve);
  m.ScolariteActive.NumeroRegimeSortie = VersNumero<TXiRegimeSortie>(c, active.IdentRegimeSortie, true);
  m.ScolariteActive.NumeroStatutEleve = VersNumero<TXiStatutEleve>(c, active.IdentStatutEleve);
  m.ScolariteActive.DateDebutScolarite = Formats::ChampLu<&TypeNetScolariteActive::DateDebutScolarite>(active);
  m.ScolariteActive.DateFinScolarite = Formats::ChampLu<&TypeNetScolariteActive::DateFinScolarite>(active);
  const TypeNetScolaritePrecedente precedente = n.ScolaritePrecedente;
  m.ScolaritePrecedente.NumeroMEF = VersNumero<TXiMEF>(c, precedente.IdentMEF);
  m.ScolaritePrecedente.NumeroStatutEleve = VersNumero<TXiStatutEleve>(c, precedente.IdentStatutEleve);
  m.ScolaritePrecedente.DateDebutScolarite = Formats::ChampLu<&TypeNetScolaritePrecedente::DateDebutScolarite>(precedente);
  m.ScolaritePrecedente.DateFinScolarite = Formats::ChampLu<&TypeNetScolaritePrecedente::DateFinScolarite>(precedente);
  m.ScolaritePrecedente.NumeroEtablissement = VersNumero<TXiEtablissement>(c, precedente.IdentEtablissement);
  m.ScolaritePrecedente.NomClasse = n.NomClasseScolaritePrecedente;
  const TypeNetInfoParents parents = n.InfoParents;
  m.InfoParents.Orphelin = parents.Orphelin;
  m.InfoParents.Pupille = parents.Pupille;
}

void EcrireGroupes(const TypeEleve& m, TypeNetEleve& n, F& c) {
  TypeNetInfoNaissance naissance;
  Formats::ChampEcrit<&TypeNetInfoNaissance::Date>(naissance, m.InfoNaissance.Date);
  naissance.IdentVilleNaissance = VersIdent<TXiVille>(c, m.InfoNaissance.NumeroVilleNaissance);
  naissance.IdentPaysNat = VersIdent<TXiPays>(c, m.InfoNaissance.NumeroPaysNat);
  naissance.IdentPaysNaissance = VersIdent<TXiPays>(c, m.InfoNaissance.NumeroPaysNaissance);
  naissance.Sexe = m.InfoNaissance.Sexe;
  n.InfoNaissance = naissance;
  TypeNetScolariteActive active;
  active.IdentMEF = VersIdent<TXiMEF>(c, m.ScolariteActive.NumeroMEF);
  active.Redoublant = m.ScolariteActive.Redoublant;
  active.IdentRegimeEleve = VersIdent<TXiRegimeEleve>(c, m.ScolariteActive.NumeroRegimeEleve);
  active.IdentRegimeSortie = VersIdent<TXiRegimeSortie>(c, m.ScolariteActive.NumeroRegimeSortie, true);
  active.IdentStatutEleve = VersIdent<TXiStatutEleve>(c, m.ScolariteActive.NumeroStatutEleve);
  Formats::ChampEcrit<&TypeNetScolariteActive::DateDebutScolarite>(active, m.ScolariteActive.DateDebutScolarite);
  Formats::ChampEcrit<&TypeNetScolariteActive::DateFinScolarite>(active, m.ScolariteActive.DateFinScolarite);
  n.ScolariteActive = active;
  TypeNetScolaritePrecedente precedente;
  precedente.IdentMEF = VersIdent<TXiMEF>(c, m.ScolaritePrecedente.NumeroMEF);
  precedente.IdentStatutEleve = VersIdent<TXiStatutEleve>(c, m.ScolaritePrecedente.NumeroStatutEleve);
  Formats::ChampEcrit<&TypeNetScolaritePrecedente::DateDebutScolarite>(precedente, m.ScolaritePrecedente.DateDebutScolarite);
  Formats::ChampEcrit<&TypeNetScolaritePrecedente::DateFinScolarite>(precedente, m.ScolaritePrecedente.DateFinScolarite);
  precedente.IdentEtablissement = VersIdent<TXiEtablissement>(c, m.ScolaritePrecedente.NumeroEtablissement);
  n.ScolaritePrecedente = precedente;
  n.NomClasseScolaritePrecedente = m.ScolaritePrecedente.NomClasse;
  TypeNetInfoParents parents;
  parents.Orphelin = m.InfoParents.Orphelin;
  parents.Pupille = m.InfoParents.Pupille;
  n.InfoParents = parents;
}

using O = Formats::TypeReference;

// The verbs both layouts share.
template <typename N, auto EcrireGroupesN>
using ConversionCommune = Formats::TConversion<
    Formats::Copie<&N::Ident, &TypeEleve::Ident>,
    Formats::Reference<&N::IdentCivilite, &TypeEleve::NumeroCivilite, TXiCivilite, O::Optionnelle>,
    Formats::Copie<&N::Nom, &TypeEleve::Nom>, Formats::Copie<&N::Prenom, &TypeEleve::Prenom>,
    Formats::Copie<&N::Prenom2, &TypeEleve::Prenom2>, Formats::Copie<&N::Prenom3, &TypeEleve::Prenom3>,
    Formats::Copie<&N::NumeroNational, &TypeEleve::NumeroNational>,
    Formats::Reference<&N::IdentCoordonnees, &TypeEleve::NumeroCoordonnees, TXiCoordonnees, O::Optionnelle>,
    Formats::Perso<&LireGroupes<N>, EcrireGroupesN>,
    Formats::Reference<&N::IdentDefautEtablissementBase, &TypeEleve::NumeroDefautEtablissementBase, TXiEtablissementBase,
                       O::Optionnelle>,
    Formats::Copie<&N::DateEntreeEtablissement, &TypeEleve::DateEntreeEtablissement>,
    Formats::Copie<&N::DateSortieEtablissement, &TypeEleve::DateSortieEtablissement>,
    Formats::Reference<&N::IdentDernierEtablissement, &TypeEleve::NumeroDernierEtablissement, TXiEtablissement,
                       O::Optionnelle>,
    Formats::Reference<&N::IdentProvenance, &TypeEleve::NumeroProvenance, TXiProvenance, O::Optionnelle>,
    Formats::Reference<&N::IdentMotifDeSortie, &TypeEleve::NumeroMotifDeSortie, TXiMotifDeSortie, O::Optionnelle>,
    Formats::Copie<&N::EstDelegue, &TypeEleve::EstDelegue>,
    Formats::Copie<&N::AdhesionTransport, &TypeEleve::AdhesionTransport>,
    Formats::Reference<&N::IdentExamenScolaire, &TypeEleve::NumeroExamenScolaire, TXiExamenScolaire, O::Optionnelle>,
    Formats::Copie<&N::OptionHistoireDesArts, &TypeEleve::OptionHistoireDesArts>,
    Formats::Copie<&N::OptionLangueRegionaleA2, &TypeEleve::OptionLangueRegionaleA2>,
    Formats::Copie<&N::RegimeHebdomadaire, &TypeEleve::RegimeHebdomadaire>,
    Formats::Reference<&N::IdentDossierMedical, &TypeEleve::NumeroDossierMedical, TXiDossierMedical, O::Optionnelle>,
    Formats::Copie<&N::Appel, &TypeEleve::Appel>,
    Formats::Reference<&N::IdentAuthentifiant, &TypeEleve::NumeroAuthentifiant, TXiAuthentifiant>,
    Formats::Reference<&N::IdentAuthentifiantENT, &TypeEleve::NumeroAuthentifiantENT, TXiAuthentifiant>,
    Formats::Reference<&N::IdentAuthentifiantCAS, &TypeEleve::NumeroAuthentifiantCAS, TXiAuthentifiant, O::Optionnelle>,
    Formats::Copie<&N::RencontresSepareesDesResponsables, &TypeEleve::RencontresSepareesDesResponsables>,
    Formats::Copie<&N::APER, &TypeEleve::APER>, Formats::Copie<&N::DateAPER, &TypeEleve::DateAPER>,
    Formats::Copie<&N::ASSR1, &TypeEleve::ASSR1>, Formats::Copie<&N::DateASSR1, &TypeEleve::DateASSR1>,
    Formats::Copie<&N::ASSR2, &TypeEleve::ASSR2>, Formats::Copie<&N::DateASSR2, &TypeEleve::DateASSR2>,
    Formats::Copie<&N::APS, &TypeEleve::APS>, Formats::Copie<&N::DateAPS, &TypeEleve::DateAPS>,
    Formats::Copie<&N::PSC1, &TypeEleve::PSC1>, Formats::Copie<&N::DatePSC1, &TypeEleve::DatePSC1>,
    Formats::Reference<&N::IdentCompagnieAssurance, &TypeEleve::NumeroCompagnieAssurance, TXiCompagnieAssurance,
                       O::Optionnelle>,
    Formats::Copie<&N::PoliceAssurance, &TypeEleve::PoliceAssurance>,
    Formats::Copie<&N::NomDivisionGEP, &TypeEleve::NomDivisionGEP>,
    Formats::Reference<&N::IdentEleveGEP, &TypeEleve::NumeroEleveGEP, TXiEleveGEP, O::Optionnelle>,
    Formats::Copie<&N::IdentSconet, &TypeEleve::IdentSconet>,
    Formats::Copie<&N::NumeroDansEtablissement, &TypeEleve::NumeroDansEtablissement>,
    Formats::Copie<&N::IdPrv, &TypeEleve::IdPrv>, Formats::Copie<&N::DateModifSconet, &TypeEleve::DateModifSconet>>;

using ConversionCourante = Formats::TConversion<
    ConversionCommune<TypeNetEleve, &EcrireGroupes>,
    Formats::Reference<&TypeNetEleve::IdentVeraDud, &TypeEleve::NumeroVeraDud, TXiVeraDud, O::Optionnelle>>;
using ParentCourant = TNetXiDeclare<TypeEleve, TypeNetEleve, ConversionCourante>;

// NumeroVeraDud is not set.
using ConversionAvant21 = ConversionCommune<TypeNetEleveAvant21, nullptr>;
using ParentAvant21 = TNetXiDeclareAncien<TypeEleve, TypeNetEleveAvant21, ConversionAvant21>;

}  // namespace NetTableKel_Eleve

QL_NET_TABLE(TNetEleve, NetTableKel_Eleve::ParentCourant)
QL_NET_TABLE(TNetEleveAvant21, NetTableKel_Eleve::ParentAvant21)

namespace NetTableKel_Eleve {

// The older layouts of the timetabling (kind 2) and product (kind 3) bases before 20 are not read
// yet: no table file for them. Any other kind before 20 holds the current layout.
const Formats::TypeRegleFormat Regles[] = {
    {2, 20, nullptr},
    {3, 20, nullptr},
    {0, 20, &TNetXi::Instancier<TNetEleve>},
    {1, 20, &TNetXi::Instancier<TNetEleve>},
    {4, 20, &TNetXi::Instancier<TNetEleve>},
    {5, 20, &TNetXi::Instancier<TNetEleve>},
    {Formats::TousGenres, 21, &TNetXi::Instancier<TNetEleveAvant21>},
};
const Formats::TypeDeclarationFormat Declaration{u"ELEVE", u".ELE", &TXiEleve::ClassInfo, {}, Regles,
                                                 &TNetXi::Instancier<TNetEleve>};

}  // namespace NetTableKel_Eleve

TNetXi* TInstanciateurEleve::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  return Formats::Instancier(ABase, NetTableKel_Eleve::Declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurEleve::Declaration() { return NetTableKel_Eleve::Declaration; }

void NetTableKel_Eleve::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurEleve::Instancier);
}
void NetTableKel_Eleve::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
