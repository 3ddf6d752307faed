#include "database/blocks/NetParametresKel_Annee.h"

#include <cmath>

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_DEP.h"
#include "foundation/stores/Type_ChaineCourte12.h"
#include "platform/rtl/OctetsLE.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"

namespace ql {

using namespace OutilsParametres;

namespace NetParametresKel_Annee {
namespace {
constexpr TypeFrequencePlace Frequences[] = {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2};
constexpr Integer NombrePeriodes = 6;

TDateTime JourEntier(TDateTime d) { return TDateTime(std::trunc(d.Valeur)); }

}  // namespace
}  // namespace NetParametresKel_Annee

using namespace NetParametresKel_Annee;

TNetParametresAnnee::TNetParametresAnnee(TNetBase* base, TParametresAnnee* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresAnnee::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  const TParametresAnnee& a = *FJeu;
  f->EcrireDouble(JourEntier(a.PremiereDate()).Valeur);
  f->EcrireDouble(JourEntier(a.DerniereDate()).Valeur);
  f->EcrireCardinal(a.NombreSemaines());
  NetParametresBase::EcrireMarqueSection(f);
  for (TypeFrequencePlace frequence : Frequences) f->EcrireInt64(Int64(a.DomainesFrequences(frequence).Bits()));
  NetParametresBase::EcrireMarqueSection(f);
  for (Cardinal n = 1; n <= TParametresAnnee::NombreFrequences; ++n)
    f->EcrireInteger(a.CouleursFrequences(TParametresAnnee::NumerateurFrequences, n));
  NetParametresBase::EcrireMarqueSection(f);
  EcrireBooleen(f, a.FrequencesActives(TParametresAnnee::NumerateurFrequences));
  NetParametresBase::EcrireMarqueSection(f);
  NetParametresBase::EcrireMarqueSection(f);
  for (Integer p = 0; p < NombrePeriodes; ++p) f->EcrireDateTime(a.DateDebutPeriode(TypePeriodeNotationOfficielle(p)));
  NetParametresBase::EcrireMarqueSection(f);
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireDateTime(a.DateNotationDebut());
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireDateTime(a.DateNotationFin());
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireString(a.AnneeScolaire());
}

void TNetParametresAnnee::LireDatesPeriodes(IFormatter* f) {
  const TypeVersion version = GetVersionBase();
  const bool produit = CodeProduit(*this) == CodeProduitVer;
  TDateTime dates[NombrePeriodes];
  if (produit && VersionAvant(version, 11)) {
    // Older records: the dates as raw Doubles; before 9 without the continuous period's, which is
    // the year's last day.
    const Integer nombre = VersionAvant(version, 9) ? 5 : 6;
    Byte octets[8 * NombrePeriodes];
    NetParametresBase::LireOctets(f, octets, 8 * nombre);
    for (Integer p = 0; p < nombre; ++p) dates[p] = TDateTime(PrendreLE<Double>(octets + 8 * p));
    if (nombre == 5) dates[5] = FJeu->DerniereDate();
  } else {
    NetParametresBase::LireMarqueSection(f);
    for (TDateTime& d : dates) d = LireDateHeure(f);
    NetParametresBase::LireMarqueSection(f);
  }
  for (Integer p = 0; p < NombrePeriodes; ++p) FJeu->SetDatePeriode(TypePeriodeNotationOfficielle(p), dates[p]);
}

void TNetParametresAnnee::LireAnneeScolaire(IFormatter* f, bool toutesBases) {
  if ((toutesBases || CodeProduit(*this) == CodeProduitVer) && VersionAvant(GetVersionBase(), 11)) {
    TypeChaineCourte12Ansi texte;
    NetParametresBase::LireOctets(f, &texte, Integer(sizeof texte));
    FJeu->SetAnneeScolaire(texte.EnChaine());
    return;
  }
  FJeu->SetAnneeScolaire(LireChaine(f));
}

void TNetParametresAnnee::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  const TypeVersion version = GetVersionBase();
  const bool produit = CodeProduit(*this) == CodeProduitVer;
  if (produit && VersionAvant(version, 12)) {
    LireAncien(f);
    return;
  }
  TParametresAnnee& a = *FJeu;
  const TDateTime premiere = TDateTime(LireDouble(f));
  const TDateTime derniere = TDateTime(LireDouble(f));
  a.SetPremiereEtDerniereDate(JourEntier(premiere), JourEntier(derniere), true);
  a.SetNombreSemaines(LireCardinal(f));
  NetParametresBase::LireMarqueSection(f);
  // The product's bases before 20 kept week domains no longer used: read and left.
  const bool domaines = !(produit && VersionAvant(version, 20));
  for (TypeFrequencePlace frequence : Frequences) {
    const TypeDomaine domaine = TypeDomaine::DepuisBits(UInt64(LireInt64(f)));
    if (domaines) a.SetDomaineFrequence(frequence, domaine);
  }
  NetParametresBase::LireMarqueSection(f);
  for (Cardinal n = 1; n <= TParametresAnnee::NombreFrequences; ++n)
    a.SetCouleurFrequence(TParametresAnnee::NumerateurFrequences, n, LireInteger(f));
  NetParametresBase::LireMarqueSection(f);
  a.SetFrequenceActive(TParametresAnnee::NumerateurFrequences, LireBooleen(f));
  if (VersionAvant(version, 20)) {
    // The statistics export's closing days and worked half-days, kept here before 20.
    NetParametresBase::LireMarqueSection(f);
    Possede<TArrayDemiJourOfTDateTime> jours(Construire<TArrayDemiJourOfTDateTime>(false));
    jours->Deserialiser(f, nullptr);
    NetParametresBase::LireMarqueSection(f);
    const Integer demiJournees = LireInteger(f);
    if (auto* dep = ChercherParametres<TParametresDEP>(GetBaseXi())) {
      dep->SetJoursFermeture(*jours);
      dep->SetNbDemiJourneesOuvrees(demiJournees);
    }
  }
  NetParametresBase::LireMarqueSection(f);
  LireDatesPeriodes(f);
  NetParametresBase::LireMarqueSection(f);
  a.SetDateNotationDebut(LireDateHeure(f));
  NetParametresBase::LireMarqueSection(f);
  a.SetDateNotationFin(LireDateHeure(f));
  NetParametresBase::LireMarqueSection(f);
  LireAnneeScolaire(f);
}

void TNetParametresAnnee::LireAncien(IFormatter* f) {
  TParametresAnnee& a = *FJeu;
  const TDateTime premiere = LireDateHeure(f);
  const TDateTime derniere = LireDateHeure(f);
  a.SetPremiereEtDerniereDate(premiere, derniere, false);
  LireDatesPeriodes(f);
  a.SetDateNotationDebut(LireDateHeure(f));
  a.SetDateNotationFin(LireDateHeure(f));
  LireAnneeScolaire(f);
  LireJoursOuvres(f);
  LireDemiJourneesLibres(f);
  AppliquerDemiJourneesLibres();
}

void TNetParametresAnnee::LireJoursOuvres(IFormatter* f) {
  // The week's days from Monday.
  bool ouvres[7];
  if (VersionAvant(GetVersionBase(), 11)) {
    Byte octets[7];
    NetParametresBase::LireOctets(f, octets, 7);
    for (Integer i = 0; i < 7; ++i) ouvres[i] = octets[i] != 0;
  } else {
    NetParametresBase::LireMarqueSection(f);
    for (bool& o : ouvres) o = LireBooleen(f);
    NetParametresBase::LireMarqueSection(f);
  }
  TParametresGrille* grille = FJeu->ParametresGrille();
  if (!grille) return;
  TypeJoursGrille jours{};
  for (Integer i = 0; i < 7; ++i) jours[std::size_t(grille->JourDeSemaineRelatif(i))] = ouvres[i];
  grille->SetJoursOuvres(jours);
}

void TNetParametresAnnee::LireDemiJourneesLibres(IFormatter* f) {
  if (VersionAvant(GetVersionBase(), 11)) {
    Byte octets[14];
    NetParametresBase::LireOctets(f, octets, 14);
    for (Integer i = 0; i < 7; ++i) {
      FLibres[i][0] = octets[2 * i] != 0;
      FLibres[i][1] = octets[2 * i + 1] != 0;
    }
  } else {
    NetParametresBase::LireMarqueSection(f);
    for (auto& l : FLibres) {
      l[0] = LireBooleen(f);
      l[1] = LireBooleen(f);
    }
    NetParametresBase::LireMarqueSection(f);
  }
}

void TNetParametresAnnee::AppliquerDemiJourneesLibres() {
  TParametresGrille* grille = FJeu->ParametresGrille();
  if (!grille) return;
  const TypeJoursGrille& jours = grille->JoursOuvres();
  // Free half-days by worked column: a worked day's flags were stored the other way round.
  bool table[2][7] = {};
  for (Integer i = 0; i < 7; ++i) {
    const Integer jour = grille->JourDeSemaineRelatif(i);
    if (!jours[std::size_t(jour)]) continue;
    Integer colonne = 0;
    for (Integer d = 0; d < jour; ++d) colonne += jours[std::size_t(d)] ? 1 : 0;
    table[0][colonne] = !FLibres[i][0];
    table[1][colonne] = !FLibres[i][1];
  }
  for (Cardinal demi = 0; demi < 2; ++demi)
    for (Cardinal jour = 0; jour < 7; ++jour) grille->SetJourLibre(demi, jour, table[demi][jour]);
}

}  // namespace ql
