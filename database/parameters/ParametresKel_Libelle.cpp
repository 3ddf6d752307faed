#include "database/parameters/ParametresKel_Libelle.h"

#include <cmath>

#include "database/parameters/OutilsParametres.h"
#include "foundation/containers/Times.h"
#include "foundation/values/DictionnaireParametres.h"
#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Grille.h"

namespace ql {

using namespace OutilsParametres;

namespace ParametresKel_Libelle {
namespace {

enum OrdreLibelle : Integer {
  OrdreSemaineA = 0,
  OrdreSemaineB = 1,
  OrdreVider = 3,
  OrdreHeure = 4,
  OrdreAfficherHeure = 5,
  OrdreRemplirHeures = 6,
  OrdreStrHeure = 7,
  OrdreStrSequence = 8,
  OrdreAffichageSequence = 9,
  OrdreSequencesParDefaut = 10,
};

constexpr StringView NomPos = u"HORAIREPOS";
constexpr StringView NomPlace = u"HORAIREPLACE";
constexpr StringView NomHeure = u"HORAIREHEURE";
constexpr StringView NomSortie = u"HORAIRESORTIE";
constexpr StringView NomVisible = u"HORAIREVISIBLE";
constexpr StringView NomRepercuter = u"HORAIREREPERCUTER";
constexpr StringView NomDepuisSaisie = u"HORAIREDEPUISSAISIE";
constexpr StringView NomStrHeure = u"HORAIRESTRHEURE";

// Labels are whole minutes: times are added as minutes, so 8:00 plus sixteen half hours is
// exactly 16:00.
Int64 MinutesDe(TDateTime heure) { return std::llround(heure.Valeur * MinsPerDay); }
TDateTime HeureDeMinutes(Int64 minutes) { return TDateTime(Double(minutes) / MinsPerDay); }

constexpr Int64 HuitHeures = 8 * 60;

String DeuxChiffres(Int64 n) { return n < 10 ? u"0" + IntToStr(n) : IntToStr(n); }

TypePositionPlage PositionDepuis(Cardinal valeur) {
  return static_cast<TypePositionPlage>(IndiceVerifie(valeur, 0, 1));
}
TypeSortie SortieDepuis(Cardinal valeur) { return static_cast<TypeSortie>(IndiceVerifie(valeur, 0, 1)); }

}  // namespace

String FormaterHeureLibelle(TDateTime heure) {
  const Int64 minutes = ((MinutesDe(heure) % MinsPerDay) + MinsPerDay) % MinsPerDay;
  return DeuxChiffres(minutes / 60) + String(1, Times::CarHeures) + DeuxChiffres(minutes % 60);
}

TDateTime ConvertirChaineEnHeure(const String& texte) {
  if (texte.empty()) return TDateTime();
  const std::size_t h = texte.find(u'h');
  String heures = h == String::npos ? texte : texte.substr(0, h);
  String minutes = h == String::npos ? String(u"0") : texte.substr(h + 1);
  if (minutes.empty()) minutes = u"0";
  Integer hh = 0, mm = 0;
  if (!TryStrToInt(Trim(heures), hh) || !TryStrToInt(Trim(minutes), mm)) return TDateTime();
  TDateTime resultat;
  if (hh < 0 || mm < 0 || !TryEncodeTime(Word(hh), Word(mm), 0, 0, resultat)) return TDateTime();
  return resultat;
}

void NormaliserTexteHeure(String& texte) {
  if (texte.size() == 4) texte = u"0" + texte;
  if (texte.size() == 5 && texte[2] != u'h') texte[2] = u'h';
}

}  // namespace ParametresKel_Libelle

using namespace ParametresKel_Libelle;

TParametresLibelle::TParametresLibelle(TParametresGrille* grille) : FGrille(grille) {}

Cardinal TParametresLibelle::PlacesParJour() const {
  return FGrille ? FGrille->SequencesParJour() * FGrille->PlacesParSequence() : 0;
}

Cardinal TParametresLibelle::SequencesParJour() const { return FGrille ? FGrille->SequencesParJour() : 0; }

Integer TParametresLibelle::MinutesPlace() const {
  if (!FGrille || FGrille->PlacesParSequence() == 0 || FGrille->DureeSequence().EstNulle()) return 0;
  return FGrille->DureeSequence().EnEntier(MinsPerDay) / Integer(FGrille->PlacesParSequence());
}

TypeInfosLibelleHoraire& TParametresLibelle::Libelle(TypePositionPlage position, Cardinal place) {
  TypeLibellesHoraire& libelles = FLibelles[position];
  if (place >= libelles.size()) LeverHorsLimites(place);
  return libelles[place];
}

void TParametresLibelle::Redimensionner(Cardinal nombre) {
  for (auto& libelles : FLibelles.Valeurs) libelles.assign(nombre, TypeInfosLibelleHoraire{});
}

void TParametresLibelle::InitialiserParDefaut() {
  FSemaineA = u"Q1";
  FSemaineB = u"Q2";
  ViderLibellesHoraires();
  RemplirLibelleHeures(0, TypePositionPlage::H_Debut, false, false, HeureDeMinutes(HuitHeures));
  SetSequences(FSequences);
  RemplirSequencesParDefaut();
}

// ---- Getters ----

TDateTime TParametresLibelle::GetHeure(TypePositionPlage position, Cardinal place) const {
  const TypeLibellesHoraire& l = FLibelles[position];
  return place < l.size() ? l[place].Heure : TDateTime();
}

String TParametresLibelle::GetStrHeure(TypePositionPlage position, Cardinal place) const {
  const TypeLibellesHoraire& l = FLibelles[position];
  return place < l.size() ? l[place].StrHeure : String();
}

bool TParametresLibelle::GetVisibiliteHeure(TypePositionPlage position, Cardinal place,
                                            TypeSortie sortie) const {
  const TypeLibellesHoraire& l = FLibelles[position];
  return place < l.size() && l[place].AffichageHeure[sortie];
}

String TParametresLibelle::GetStrSequence(Cardinal sequence) const {
  return sequence < FSequences.size() ? FSequences[sequence].StrSequence : String();
}

bool TParametresLibelle::GetAffichageSequence(Cardinal sequence, TypeSortie sortie) const {
  return sequence < FSequences.size() && FSequences[sequence].AffichageSequence[sortie];
}

String TParametresLibelle::GetStrHeureDebutPlace(Cardinal place) const {
  const Cardinal n = PlacesParJour();
  if (place == n && n > 0) return GetStrHeure(TypePositionPlage::H_Fin, n - 1);
  return GetStrHeure(TypePositionPlage::H_Debut, place);
}

String TParametresLibelle::GetStrHeureFinPlace(Cardinal place) const {
  const Cardinal n = PlacesParJour();
  if (n > 0 && (place == n - 1 || place == n)) return GetStrHeure(TypePositionPlage::H_Fin, n - 1);
  return GetStrHeure(TypePositionPlage::H_Debut, place + 1);
}

// ---- Setters ----

void TParametresLibelle::SetLibelleSemaineA(const String& valeur) {
  ModifierUn(*this, FSemaineA, valeur, OrdreSemaineA);
}

void TParametresLibelle::SetLibelleSemaineB(const String& valeur) {
  ModifierUn(*this, FSemaineB, valeur, OrdreSemaineB);
}

void TParametresLibelle::ViderLibellesHoraires() {
  TypeLibellesHoraires vides;
  for (auto& l : vides.Valeurs) l.assign(PlacesParJour() + 1, TypeInfosLibelleHoraire{});
  if (vides == FLibelles) return;
  DebuterModification();
  FLibelles = std::move(vides);
  if (!EnregistrementInutile()) EnregistrerModification(OrdreVider, {}, 0);
}

namespace ParametresKel_Libelle {
namespace {
// The order of one label: position and place always open it.
TValeursOrdre ValeursLibelle(TypePositionPlage position, Cardinal place) {
  TValeursOrdre v;
  v.Cle(Cardinal(position), String(NomPos));
  v.Cle(place, String(NomPlace));
  return v;
}
}  // namespace
}  // namespace ParametresKel_Libelle

void TParametresLibelle::SetHeureLibelleHoraire(TypePositionPlage position, Cardinal place,
                                                TDateTime heure) {
  TypeInfosLibelleHoraire& l = Libelle(position, place);
  const String texte = FormaterHeureLibelle(heure);
  if (l.Heure == heure && l.StrHeure == texte) return;
  TValeursOrdre v = ValeursLibelle(position, place);
  v.Toujours(heure, String(NomHeure));
  if (Modifier(*this, OrdreHeure, v, [&] {
        l.Heure = heure;
        l.StrHeure = texte;
      }))
    ++FCompteurModifications;
}

void TParametresLibelle::SetAfficherHeureLibelleHoraire(TypePositionPlage position, Cardinal place,
                                                        TypeSortie sortie, bool visible) {
  TypeInfosLibelleHoraire& l = Libelle(position, place);
  TValeursOrdre v = ValeursLibelle(position, place);
  v.Cle(Cardinal(sortie), String(NomSortie));
  v.SiDifferent(l.AffichageHeure[sortie], visible, String(NomVisible));
  if (Modifier(*this, OrdreAfficherHeure, v, [&] { l.AffichageHeure[sortie] = visible; }))
    ++FCompteurModifications;
}

void TParametresLibelle::SetStrLibelleHoraire(TypePositionPlage position, Cardinal place,
                                              const String& texte) {
  TypeInfosLibelleHoraire& l = Libelle(position, place);
  TValeursOrdre v = ValeursLibelle(position, place);
  v.SiDifferent(l.StrHeure, texte, String(NomStrHeure));
  if (Modifier(*this, OrdreStrHeure, v, [&] { l.StrHeure = texte; })) ++FCompteurModifications;
}

void TParametresLibelle::RegenererPlaces(Cardinal premierePlace, TDateTime heure) {
  const Integer n0 = Integer(FLibelles[TypePositionPlage::H_Debut].size());
  const Integer p = std::max<Integer>(1, Integer(FGrille ? FGrille->PlacesParSequence() : 1));
  const Integer finPause = FGrille ? Integer(FGrille->DemiPension().Fin) : 0;
  const Integer g = finPause % p;
  const bool pleines = FGrille && FGrille->AvecHeuresPleinesApresMidi();
  const Int64 debut = MinutesDe(heure);
  const Int64 duree = MinutesPlace();
  Integer k = 0;
  // The labels run to place N; a grid changed since they were built stops at their end.
  for (Integer i = Integer(premierePlace); i < n0 && i <= Integer(PlacesParJour()); ++i, ++k) {
    bool debutVisible, finVisible;
    if (pleines && i >= finPause && g != 0) {
      debutVisible = i % p == g;
      finVisible = (i + 1) % p == g;
      if (i == finPause && i > 0)
        SetAfficherHeureLibelleHoraire(TypePositionPlage::H_Fin, Cardinal(i - 1), TypeSortie::Imprimante,
                                       true);
    } else {
      debutVisible = i % p == 0;
      finVisible = (i + 1) % p == 0;
    }
    for (TypeSortie sortie : {TypeSortie::Ecran, TypeSortie::Imprimante}) {
      SetAfficherHeureLibelleHoraire(TypePositionPlage::H_Debut, Cardinal(i), sortie, debutVisible);
      SetAfficherHeureLibelleHoraire(TypePositionPlage::H_Fin, Cardinal(i), sortie, finVisible);
    }
    SetHeureLibelleHoraire(TypePositionPlage::H_Debut, Cardinal(i), HeureDeMinutes(debut + k * duree));
    SetHeureLibelleHoraire(TypePositionPlage::H_Fin, Cardinal(i), HeureDeMinutes(debut + (k + 1) * duree));
  }
}

void TParametresLibelle::RemplirLibelleHeures(Cardinal premierePlace, TypePositionPlage position,
                                              bool repercuter, bool depuisSaisie, TDateTime heure) {
  const std::size_t avant = FCompteurModifications;
  if (depuisSaisie && (heure.EstVide() || !repercuter))
    SetHeureLibelleHoraire(position, premierePlace, heure);
  if (depuisSaisie && repercuter && !heure.EstVide()) {
    const TDateTime ancienne = GetHeure(position, premierePlace);
    if (heure == ancienne) return;
    const Int64 decalage = MinutesDe(heure) - MinutesDe(ancienne);
    const Cardinal n0 = Cardinal(FLibelles[TypePositionPlage::H_Debut].size());
    for (Cardinal i = premierePlace; i < n0 && i <= PlacesParJour(); ++i) {
      if (i > premierePlace || position == TypePositionPlage::H_Debut)
        SetHeureLibelleHoraire(TypePositionPlage::H_Debut, i,
                               HeureDeMinutes(MinutesDe(GetHeure(TypePositionPlage::H_Debut, i)) + decalage));
      SetHeureLibelleHoraire(TypePositionPlage::H_Fin, i,
                             HeureDeMinutes(MinutesDe(GetHeure(TypePositionPlage::H_Fin, i)) + decalage));
    }
  }
  if (!depuisSaisie) RegenererPlaces(premierePlace, heure);
  // The labels' own orders went first; this one says how they were made, when anything changed.
  if (FCompteurModifications == avant) return;
  DebuterModification();
  if (EnregistrementInutile()) return;
  EnregistrerModification(OrdreRemplirHeures,
                          {CreerParametre(premierePlace, String(NomPlace)),
                           CreerParametre(Cardinal(position), String(NomPos)),
                           CreerParametre(repercuter, String(NomRepercuter)),
                           CreerParametre(depuisSaisie, String(NomDepuisSaisie)),
                           CreerParametre(heure, String(NomHeure))},
                          5);
}

void TParametresLibelle::SetStrSequence(Cardinal sequence, const String& texte) {
  if (sequence >= FSequences.size()) LeverHorsLimites(sequence);
  TValeursOrdre v;
  v.Cle(sequence, u"PL");
  v.SiDifferent(FSequences[sequence].StrSequence, texte, u"ST");
  Modifier(*this, OrdreStrSequence, v, [&] { FSequences[sequence].StrSequence = texte; });
}

void TParametresLibelle::SetAffichageSequence(Cardinal sequence, TypeSortie sortie, bool visible) {
  if (sequence >= FSequences.size()) LeverHorsLimites(sequence);
  TValeursOrdre v;
  v.Cle(sequence, u"PL");
  v.Cle(Cardinal(sortie), u"TS");
  v.SiDifferent(FSequences[sequence].AffichageSequence[sortie], visible, u"AF");
  Modifier(*this, OrdreAffichageSequence, v,
           [&] { FSequences[sequence].AffichageSequence[sortie] = visible; });
}

void TParametresLibelle::RemplirSequencesParDefaut() {
  TSequenceDynArray sequences(FSequences.size());
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    sequences[i].StrSequence = IntToStr(Int64(i + 1));
    sequences[i].AffichageSequence[TypeSortie::Ecran] = true;
    sequences[i].AffichageSequence[TypeSortie::Imprimante] = true;
  }
  if (sequences == FSequences) return;
  DebuterModification();
  FSequences = std::move(sequences);
  if (!EnregistrementInutile()) EnregistrerModification(OrdreSequencesParDefaut, {}, 0);
}

void TParametresLibelle::SetSequences(const TSequenceDynArray& sequences) {
  TSequenceDynArray nouvelles(SequencesParJour());
  for (std::size_t i = 0; i < nouvelles.size() && i < sequences.size(); ++i) nouvelles[i] = sequences[i];
  if (nouvelles == FSequences) return;
  DebuterModification();
  FSequences = std::move(nouvelles);
}

void TParametresLibelle::RecalculerHeures(TDateTime debut) {
  const Cardinal n = PlacesParJour();
  const Integer p = std::max<Integer>(1, Integer(FGrille ? FGrille->PlacesParSequence() : 1));
  const Int64 duree = MinutesPlace();
  Redimensionner(n + 1);
  for (Cardinal i = 0; i <= n; ++i) {
    TypeInfosLibelleHoraire& d = FLibelles[TypePositionPlage::H_Debut][i];
    TypeInfosLibelleHoraire& f = FLibelles[TypePositionPlage::H_Fin][i];
    d.AffichageHeure[TypeSortie::Ecran] = d.AffichageHeure[TypeSortie::Imprimante] = Integer(i) % p == 0;
    f.AffichageHeure[TypeSortie::Ecran] = f.AffichageHeure[TypeSortie::Imprimante] = Integer(i + 1) % p == 0;
    d.Heure = HeureDeMinutes(MinutesDe(debut) + Int64(i) * duree);
    f.Heure = HeureDeMinutes(MinutesDe(debut) + Int64(i + 1) * duree);
    d.StrHeure = FormaterHeureLibelle(d.Heure);
    f.StrHeure = FormaterHeureLibelle(f.Heure);
  }
}

void TParametresLibelle::ReinitialiserHeures() {
  DebuterModification();
  const Cardinal n = PlacesParJour();
  const Integer p = std::max<Integer>(1, Integer(FGrille ? FGrille->PlacesParSequence() : 1));
  const Int64 duree = MinutesPlace();
  Redimensionner(n + 1);
  for (Cardinal i = 0; i <= n; ++i) {
    for (TypeSortie sortie : {TypeSortie::Ecran, TypeSortie::Imprimante}) {
      SetAfficherHeureLibelleHoraire(TypePositionPlage::H_Debut, i, sortie, Integer(i) % p == 0);
      SetAfficherHeureLibelleHoraire(TypePositionPlage::H_Fin, i, sortie, Integer(i + 1) % p == 0);
    }
    SetHeureLibelleHoraire(TypePositionPlage::H_Debut, i, HeureDeMinutes(HuitHeures + Int64(i) * duree));
    SetHeureLibelleHoraire(TypePositionPlage::H_Fin, i, HeureDeMinutes(HuitHeures + Int64(i + 1) * duree));
  }
}

// ---- Replay ----

void TParametresLibelle::AppliquerParametre(Integer identifiant, const TDictionnaireParametres& p) {
  Cardinal pos = 0, place = 0, sortie = 0;
  TDateTime heure;
  bool b1 = false, b2 = false;
  String texte;
  switch (identifiant) {
    case OrdreSemaineA: SetLibelleSemaineA(p.GetChaine(u"")); break;
    case OrdreSemaineB: SetLibelleSemaineB(p.GetChaine(u"")); break;
    case OrdreVider: ViderLibellesHoraires(); break;
    case OrdreHeure:
      if (p.TryGetCardinal(String(NomPos), pos) && p.TryGetCardinal(String(NomPlace), place) &&
          p.TryGetDateTime(String(NomHeure), heure))
        SetHeureLibelleHoraire(PositionDepuis(pos), place, heure);
      break;
    case OrdreAfficherHeure:
      if (p.TryGetCardinal(String(NomPos), pos) && p.TryGetCardinal(String(NomPlace), place) &&
          p.TryGetCardinal(String(NomSortie), sortie) && p.TryGetBoolean(String(NomVisible), b1))
        SetAfficherHeureLibelleHoraire(PositionDepuis(pos), place, SortieDepuis(sortie), b1);
      break;
    case OrdreRemplirHeures:
      if (p.TryGetCardinal(String(NomPlace), place) && p.TryGetCardinal(String(NomPos), pos) &&
          p.TryGetBoolean(String(NomRepercuter), b1) && p.TryGetBoolean(String(NomDepuisSaisie), b2) &&
          p.TryGetDateTime(String(NomHeure), heure))
        RemplirLibelleHeures(place, PositionDepuis(pos), b1, b2, heure);
      break;
    case OrdreStrHeure:
      if (p.TryGetCardinal(String(NomPos), pos) && p.TryGetCardinal(String(NomPlace), place) &&
          p.TryGetChaine(String(NomStrHeure), texte))
        SetStrLibelleHoraire(PositionDepuis(pos), place, texte);
      break;
    case OrdreStrSequence: SetStrSequence(p.GetCardinal(u"PL"), p.GetChaine(u"ST")); break;
    case OrdreAffichageSequence:
      SetAffichageSequence(p.GetCardinal(u"PL"), SortieDepuis(p.GetCardinal(u"TS")), p.GetBoolean(u"AF"));
      break;
    case OrdreSequencesParDefaut: RemplirSequencesParDefaut(); break;
    default: break;
  }
}

}  // namespace ql
