#include "queries/data/Requetes_CalculMoyenne.h"

#include <algorithm>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Notation.h"

namespace ql {

namespace Requetes_CalculMoyenne {

TypeNote ValeurEnNote(TypeValeurNote AValeur) {
  if (AValeur == NoteVide) return NoteVide;
  constexpr TypeValeurNote Maximum = 127 * 256 + 99;
  return TypeNote(std::min(AValeur, Maximum));
}

namespace {
bool EstBonusEcarte(const TypeTableauDeNotes& T, std::size_t I) {
  return T.FTableFacultatifsBonus[I] && (T.NombreNotes != 0 || T.NombreNotesFacultativesNotes != 0);
}
std::size_t NombreEntrees(const TypeTableauDeNotes& T) {
  return std::min<std::size_t>(T.NombreTotalNotes, T.FTableNotes.size());
}
}  // namespace

}  // namespace Requetes_CalculMoyenne

using Requetes_CalculMoyenne::ValeurEnNote;

// ---- Fractions of the default scale ----

TypeNote TRequetesCalculMoyenne::GetBaremeParDefaut() const { return TypeNote(FParametresNotation->BaremeServiceNotation()); }

TypeNote TRequetesCalculMoyenne::GetMoitieBareme() const {
  return TypeNote(DiviserValeurNoteParEntier(GetBaremeParDefaut(), 2));
}

TypeNote TRequetesCalculMoyenne::GetDeuxCinquiemesBareme() const {
  return ValeurEnNote(DiviserValeurNoteParEntier(MultiplierValeurNoteParEntier(GetBaremeParDefaut(), 2), 5));
}

TypeNote TRequetesCalculMoyenne::GetTroisCinquiemesBareme() const {
  return ValeurEnNote(DiviserValeurNoteParEntier(MultiplierValeurNoteParEntier(GetBaremeParDefaut(), 3), 5));
}

Word TRequetesCalculMoyenne::GetBaremeEntier() const { return Word(GetBaremeParDefaut() >> 8); }

TypeNote TRequetesCalculMoyenne::GetMoitieDuBareme(TypeNote ABareme) const {
  if (ABareme == GetBaremeParDefaut()) return GetMoitieBareme();
  return TypeNote(DiviserValeurNoteParEntier(ABareme, 2));
}

TypeNote TRequetesCalculMoyenne::Bareme(const TypeTableauDeNotes& ATableau, std::size_t AIndice) const {
  const TypeNote b = ATableau.FTableBaremes[AIndice];
  return b == 0 ? GetBaremeParDefaut() : b;
}

TypeNote TRequetesCalculMoyenne::RamenerSurDefaut(TypeNote ANote, TypeNote ABareme) const {
  if (ABareme == 0) return ANote;
  return ValeurEnNote(DiviserValeursNotes(MultiplierNotes(ANote, GetBaremeParDefaut()), ABareme));
}

// ---- Arrays ----

void TRequetesCalculMoyenne::AjouterNote(TypeNote ANote, TypeNote ACoefficient, bool AFacultatif, bool ABonus,
                                         bool ASiSuperieureA10, TypeNote ABareme, bool ARamenerSur20,
                                         TypeTableauDeNotes& ATableau) const {
  const TypeNote d = GetBaremeParDefaut();
  if (ABareme == 0) ABareme = d;
  // Room is counted in 16 bits: an array that full takes no more entries.
  if (ATableau.NombreTotalNotes >= 65530) return;
  if (ATableau.NombreMaxNotes <= ATableau.NombreTotalNotes || ATableau.FTableNotes.size() <= ATableau.NombreTotalNotes)
    DimensionnerTableauDeNotes(ATableau, Word(ATableau.NombreTotalNotes + 5));
  const std::size_t i = ATableau.NombreTotalNotes++;
  ATableau.FTableNotes[i] = ANote;
  if (EstNoteChiffree(ANote)) {
    if (ABonus) ++ATableau.NombreNotesFacultativesBonus;
    if (AFacultatif) ++ATableau.NombreNotesFacultativesNotes;
    if (!ABonus && !AFacultatif) ++ATableau.NombreNotes;
  } else {
    ACoefficient = 0;
  }
  ATableau.FTableCoefficients[i] = ACoefficient;
  ATableau.FTableFacultatifsBonus[i] = ABonus;
  ATableau.FTableFacultatifsNotes[i] = AFacultatif;
  ATableau.FTableSiSuperieuresA10[i] = ASiSuperieureA10;
  ATableau.FTableRamenerSur20[i] = ARamenerSur20;
  ATableau.FTableBaremes[i] = ABareme;
  if (ABareme != d) ++ATableau.NombreNotesSurBaremeAutreQue20;
}

TypeValeurNote TRequetesCalculMoyenne::SommePondereeDesNotes(const TypeTableauDeNotes& ATableau,
                                                             bool AAvecOptions) const {
  const TypeNote d = GetBaremeParDefaut();
  const bool avecNotes = ATableau.NombreNotes != 0 || ATableau.NombreNotesFacultativesNotes != 0;
  TypeValeurNote somme = 0;
  for (std::size_t i = 0; i < Requetes_CalculMoyenne::NombreEntrees(ATableau); ++i) {
    TypeNote n = ATableau.FTableNotes[i];
    if (!EstNoteChiffree(n)) continue;
    if (!AAvecOptions) {
      somme = AdditionnerValeursNotes(somme, n);
      continue;
    }
    TypeNote b = Bareme(ATableau, i);
    if (ATableau.FTableRamenerSur20[i]) {
      n = RamenerSurDefaut(n, b);
      b = d;
    }
    const TypeNote c = ATableau.FTableCoefficients[i];
    if (avecNotes && ATableau.FTableFacultatifsBonus[i]) {
      const TypeNote moitie = GetMoitieDuBareme(b);
      if (n > moitie) somme = AdditionnerValeursNotes(somme, MultiplierValeursNotes(EcartNotes(n, moitie), c));
    } else {
      somme = AdditionnerValeursNotes(somme, MultiplierNotes(n, c));
    }
  }
  return somme;
}

TypeValeurNote TRequetesCalculMoyenne::SommeDesPoids(const TypeTableauDeNotes& ATableau, bool AAvecOptions) const {
  TypeValeurNote somme = 0;
  for (std::size_t i = 0; i < Requetes_CalculMoyenne::NombreEntrees(ATableau); ++i) {
    if (!EstNoteChiffree(ATableau.FTableNotes[i])) continue;
    if (!AAvecOptions) {
      somme = AdditionnerValeursNotes(somme, Bareme(ATableau, i));
      continue;
    }
    if (Requetes_CalculMoyenne::EstBonusEcarte(ATableau, i)) continue;
    const TypeNote b = ATableau.FTableRamenerSur20[i] ? GetBaremeParDefaut() : Bareme(ATableau, i);
    somme = AdditionnerValeursNotes(somme, MultiplierNotes(b, ATableau.FTableCoefficients[i]));
  }
  return somme;
}

void TRequetesCalculMoyenne::CopierNotesSelectionnees(const TypeTableauDeNotes& ASource,
                                                      TypeTableauDeNotes& ADestination, bool ATous, bool ANormales,
                                                      bool AFacultatives, bool ABonus,
                                                      bool ARegleSiSuperieureA10) const {
  if (ATous && ADestination.FTableNotes.empty()) {
    ADestination = ASource;
    return;
  }
  if (ADestination.FTableNotes.empty()) InitialiserTableauDeNotes(ADestination);
  for (std::size_t i = 0; i < Requetes_CalculMoyenne::NombreEntrees(ASource); ++i) {
    const TypeNote n = ASource.FTableNotes[i];
    const TypeNote b = Bareme(ASource, i);
    const bool bonus = ASource.FTableFacultatifsBonus[i], facultative = ASource.FTableFacultatifsNotes[i];
    bool retenue = ATous || (ANormales && !facultative && !bonus) || (AFacultatives && facultative) ||
                   (ABonus && bonus && n > GetMoitieDuBareme(b));
    if (retenue && ARegleSiSuperieureA10 && ASource.FTableSiSuperieuresA10[i]) retenue = n > GetMoitieDuBareme(b);
    if (retenue)
      AjouterNote(n, ASource.FTableCoefficients[i], facultative, bonus, ASource.FTableSiSuperieuresA10[i], b,
                  ASource.FTableRamenerSur20[i], ADestination);
  }
}

// ---- Averages ----

TypeNote TRequetesCalculMoyenne::MoyenneDe(const TypeTableauDeNotes& ATableau, bool AMixte) const {
  const TypeValeurNote numerateur = SommePondereeDesNotes(ATableau, true);
  if (AMixte)
    return ValeurEnNote(DiviserValeursNotes(MultiplierValeursNotes(numerateur, GetBaremeParDefaut()),
                                            SommeDesPoids(ATableau, true)));
  return ValeurEnNote(DiviserValeursNotes(numerateur, SommeCoefficientsTableau(ATableau)));
}

TypeNote TRequetesCalculMoyenne::CalculerMoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool AAvecOptions,
                                                          TypeNote AFacteurMeilleure, TypeNote AFacteurMoinsBonne,
                                                          TypeArrondi AArrondi, TypeNote ABaremeResultat) const {
  const TypeNote d = GetBaremeParDefaut();
  const bool mixte = ABaremeResultat == d && ATableau.NombreNotesSurBaremeAutreQue20 != 0;
  const std::size_t total = Requetes_CalculMoyenne::NombreEntrees(ATableau);
  if (total == 0) return NoteVide;

  if (total == 1) {
    TypeNote n = ATableau.FTableNotes[0];
    if (EstNoteChiffree(n)) {
      const TypeNote b = Bareme(ATableau, 0);
      if (AAvecOptions && ATableau.FTableSiSuperieuresA10[0] && !(n > GetMoitieDuBareme(mixte ? b : d)))
        return NoteVide;
      if (mixte) n = RamenerSurDefaut(n, b);
    }
    if (AAvecOptions) ArrondirNote(n, AArrondi);
    return n;
  }

  const Integer marques =
      ATableau.NombreNotes + ATableau.NombreNotesFacultativesNotes + ATableau.NombreNotesFacultativesBonus;
  if (marques == 0) {
    // Only codes: the code all entries share, -1 yielding to any other, -2 when two others meet.
    TypeNote resultat = NoteVide;
    for (std::size_t i = 0; i < total; ++i) {
      const TypeNote code = ATableau.FTableNotes[i];
      if (code == NoteVide || code == resultat) continue;
      if (resultat == NoteNonSaisie || resultat == NoteVide) {
        resultat = code;
        continue;
      }
      if (code == NoteNonSaisie) continue;
      return NoteVide;
    }
    return resultat;
  }

  if (!AAvecOptions) {
    const TypeValeurNote somme = SommePondereeDesNotes(ATableau, false);
    if (mixte) return ValeurEnNote(DiviserValeursNotes(MultiplierValeursNotes(somme, d), SommeDesPoids(ATableau, false)));
    return ValeurEnNote(DiviserValeurNoteParEntier(somme, Word(marques)));
  }

  TypeTableauDeNotes w;
  InitialiserTableauDeNotes(w);
  if (ATableau.NombreNotes != 0) {
    CopierNotesSelectionnees(ATableau, w, false, true, false, false, true);
    PonderationMeilleureEtMoinsBonneNote(w, AFacteurMeilleure, AFacteurMoinsBonne);
    if (ATableau.NombreNotesFacultativesNotes != 0) {
      // Optional marks count only when above the average of the normal marks, taken once.
      const TypeNote a = MoyenneDe(w, mixte);
      if (a != NoteVide) {
        for (std::size_t i = 0; i < total; ++i) {
          const TypeNote n = ATableau.FTableNotes[i];
          if (!ATableau.FTableFacultatifsNotes[i] || !EstNoteChiffree(n)) continue;
          const TypeNote b = Bareme(ATableau, i);
          if (ATableau.FTableSiSuperieuresA10[i] && !(n > GetMoitieDuBareme(mixte ? b : d))) continue;
          if (mixte) {
            if (RamenerSurDefaut(n, b) > a)
              AjouterNote(n, ATableau.FTableCoefficients[i], true, ATableau.FTableFacultatifsBonus[i],
                          ATableau.FTableSiSuperieuresA10[i], b, ATableau.FTableRamenerSur20[i], w);
          } else if (n > a) {
            AjouterNote(n, ATableau.FTableCoefficients[i], true, ATableau.FTableFacultatifsBonus[i],
                        ATableau.FTableSiSuperieuresA10[i], d, false, w);
          }
        }
      }
    }
    if (ATableau.NombreNotesFacultativesBonus != 0) CopierNotesSelectionnees(ATableau, w, false, false, false, true, true);
  } else if (ATableau.NombreNotesFacultativesNotes != 0) {
    CopierNotesSelectionnees(ATableau, w, false, false, true, false, true);
    PonderationMeilleureEtMoinsBonneNote(w, AFacteurMeilleure, AFacteurMoinsBonne);
    if (ATableau.NombreNotesFacultativesBonus != 0) CopierNotesSelectionnees(ATableau, w, false, false, false, true, true);
  } else {
    CopierNotesSelectionnees(ATableau, w, true, false, false, false, false);
    PonderationMeilleureEtMoinsBonneNote(w, AFacteurMeilleure, AFacteurMoinsBonne);
  }
  TypeNote moyenne = MoyenneDe(w, mixte);
  ArrondirNote(moyenne, AArrondi);
  return moyenne;
}

TypeNote TRequetesCalculMoyenne::CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool AAvecOptions,
                                                 TypeNote AFacteurMeilleure, TypeNote AFacteurMoinsBonne,
                                                 TypeArrondi AArrondi) const {
  return CalculerMoyenneSurBareme(ATableau, AAvecOptions, AFacteurMeilleure, AFacteurMoinsBonne, AArrondi,
                                  GetBaremeParDefaut());
}

void TRequetesCalculMoyenne::Arrondir(TypeNote& ANote, TypeArrondi AArrondi) {
  switch (AArrondi) {
    case TypeArrondi::DemiPointSuperieur: ArrondirDemiPointSuperieur(ANote); break;
    case TypeArrondi::PointSuperieur: ArrondirPointSuperieur(ANote); break;
    case TypeArrondi::DixiemePointSuperieur: ArrondirDixiemePointSuperieur(ANote); break;
    case TypeArrondi::DemiPointLePlusProche: ArrondirDemiPointLePlusProche(ANote); break;
    case TypeArrondi::PointLePlusProche: ArrondirPointLePlusProche(ANote); break;
    case TypeArrondi::DixiemePointLePlusProche: ArrondirDixiemePointLePlusProche(ANote); break;
    default: break;
  }
}

void TRequetesCalculMoyenne::ArrondirNote(TypeNote& ANote, TypeArrondi AArrondi) const {
  if (ANote >= 65505) return;
  Arrondir(ANote, AArrondi);
  const TypeNote d = GetBaremeParDefaut();
  if (ANote > d) ANote = d;
}

TypeNote TRequetesCalculMoyenne::AppliquerBonusMalus(TypeNote ANote, TypeNote ABonus) const {
  if (!EstNoteChiffree(ANote) || !EstNoteChiffree(ABonus)) return ANote;
  TypeValeurNote resultat;
  if (ABonus & 0x8000) {
    const TypeNote malus = TypeNote(ABonus & 0x7FFF);
    resultat = malus > ANote ? 0 : EcartNotes(ANote, malus);
  } else {
    resultat = AdditionnerNotes(ANote, ABonus);
  }
  return TypeNote(std::min<TypeValeurNote>(resultat, GetBaremeParDefaut()));
}

// ---- Statistics ----

void TRequetesCalculMoyenne::CalculerEcartsMoyens(const TypeTableauDeNotes& ATableau, TypeNote& AEcartHaut,
                                                  TypeNote& AEcartBas, TypeNote AReference,
                                                  TypeArrondi AArrondi) const {
  AEcartHaut = 0;
  AEcartBas = 0;
  const std::size_t total = Requetes_CalculMoyenne::NombreEntrees(ATableau);
  if (!EstNoteChiffree(AReference) || total == 0 || ATableau.NombreNotes == 0) return;
  TypeValeurNote haut = 0, bas = 0;
  Word nombreHaut = 0, nombreBas = 0;
  for (std::size_t i = 0; i < total; ++i) {
    const TypeNote n = ATableau.FTableNotes[i];
    if (!EstNoteChiffree(n) || n == AReference) continue;
    if (n > AReference) {
      haut = AdditionnerValeursNotes(haut, EcartNotes(n, AReference));
      ++nombreHaut;
    } else {
      bas = AdditionnerValeursNotes(bas, EcartNotes(AReference, n));
      ++nombreBas;
    }
  }
  if (nombreHaut != 0) AEcartHaut = ValeurEnNote(DiviserValeurNoteParEntier(haut, nombreHaut));
  if (nombreBas != 0) AEcartBas = ValeurEnNote(DiviserValeurNoteParEntier(bas, nombreBas));
  if (AEcartHaut < 65505) Arrondir(AEcartHaut, AArrondi);
  if (AEcartBas < 65505) Arrondir(AEcartBas, AArrondi);
}

TypeNote TRequetesCalculMoyenne::CalculerMediane(const TypeTableauDeNotes& ATableau) const {
  if (ATableau.NombreNotes == 0) return NoteNonSaisie;
  TypeTableauDeNotes w;
  InitialiserTableauDeNotes(w);
  for (std::size_t i = 0; i < Requetes_CalculMoyenne::NombreEntrees(ATableau); ++i) {
    const TypeNote n = ATableau.FTableNotes[i];
    if (EstNoteChiffree(n))
      AjouterNote(n, 256, false, false, false, Bareme(ATableau, i), ATableau.FTableRamenerSur20[i], w);
  }
  TrierNotes(w);
  const std::size_t k = w.NombreTotalNotes;
  if (k % 2 == 1) return w.FTableNotes[k / 2];
  return ValeurEnNote(DiviserValeurNoteParEntier(AdditionnerNotes(w.FTableNotes[k / 2 - 1], w.FTableNotes[k / 2]), 2));
}

void TRequetesCalculMoyenne::TrierNotes(TypeTableauDeNotes& ATableau) const {
  const std::size_t total = Requetes_CalculMoyenne::NombreEntrees(ATableau);
  const bool rapport = ATableau.NombreNotesSurBaremeAutreQue20 != 0;
  std::vector<TypeValeurNote> cles(total);
  for (std::size_t i = 0; i < total; ++i)
    cles[i] = rapport ? DiviserValeursNotes(ATableau.FTableNotes[i], Bareme(ATableau, i)) : ATableau.FTableNotes[i];
  // Each entry goes before the first placed one whose key is not smaller.
  std::vector<std::size_t> ordre;
  ordre.reserve(total);
  for (std::size_t i = 0; i < total; ++i) {
    const auto place = std::lower_bound(ordre.begin(), ordre.end(), cles[i],
                                        [&](std::size_t j, TypeValeurNote cle) { return cles[j] < cle; });
    ordre.insert(place, i);
  }
  const TypeTableauDeNotes source = ATableau;
  for (std::size_t r = 0; r < total; ++r) {
    const std::size_t i = ordre[r];
    ATableau.FTableNotes[r] = source.FTableNotes[i];
    ATableau.FTableCoefficients[r] = source.FTableCoefficients[i];
    ATableau.FTableBaremes[r] = source.FTableBaremes[i];
    ATableau.FTableFacultatifsBonus[r] = source.FTableFacultatifsBonus[i];
    ATableau.FTableFacultatifsNotes[r] = source.FTableFacultatifsNotes[i];
    ATableau.FTableSiSuperieuresA10[r] = source.FTableSiSuperieuresA10[i];
    ATableau.FTableRamenerSur20[r] = source.FTableRamenerSur20[i];
  }
}

TypeNote TRequetesCalculMoyenne::GetNoteMaximale(const TypeTableauDeNotes& ATableau) const {
  const std::size_t total = Requetes_CalculMoyenne::NombreEntrees(ATableau);
  if (total == 0) return NoteVide;
  const bool rapport = ATableau.NombreNotesSurBaremeAutreQue20 != 0;
  TypeNote meilleure = 0;
  TypeValeurNote cleMeilleure = 0;
  for (std::size_t i = 0; i < total; ++i) {
    const TypeNote n = ATableau.FTableNotes[i];
    if (!EstNoteChiffree(n) || Requetes_CalculMoyenne::EstBonusEcarte(ATableau, i)) continue;
    const TypeValeurNote cle = rapport ? DiviserValeursNotes(n, Bareme(ATableau, i)) : n;
    if (cle > cleMeilleure) {
      meilleure = n;
      cleMeilleure = cle;
    }
  }
  return meilleure;
}

TypeNote TRequetesCalculMoyenne::GetNoteMinimale(const TypeTableauDeNotes& ATableau) const {
  const std::size_t total = Requetes_CalculMoyenne::NombreEntrees(ATableau);
  if (total == 0) return NoteVide;
  const bool rapport = ATableau.NombreNotesSurBaremeAutreQue20 != 0;
  TypeNote pire = NoteNonSaisie;
  TypeValeurNote clePire = 0;
  bool trouvee = false;
  for (std::size_t i = 0; i < total; ++i) {
    const TypeNote n = ATableau.FTableNotes[i];
    if (!EstNoteChiffree(n) || Requetes_CalculMoyenne::EstBonusEcarte(ATableau, i)) continue;
    const TypeValeurNote cle = rapport ? DiviserValeursNotes(n, Bareme(ATableau, i)) : n;
    if (!trouvee || cle < clePire) {
      pire = n;
      clePire = cle;
      trouvee = true;
    }
  }
  return pire;
}

Integer TRequetesCalculMoyenne::NombreDeNotesDansIntervalle(const TypeTableauDeNotes& ATableau, TypeNote ABasse,
                                                            TypeNote AHaute) const {
  const TypeNote d = GetBaremeParDefaut();
  Integer nombre = 0;
  for (std::size_t i = 0; i < Requetes_CalculMoyenne::NombreEntrees(ATableau); ++i) {
    const TypeNote n = ATableau.FTableNotes[i];
    if (!EstNoteChiffree(n) || Requetes_CalculMoyenne::EstBonusEcarte(ATableau, i)) continue;
    const TypeNote b = Bareme(ATableau, i);
    const TypeNote v = b == d ? n : RamenerSurDefaut(n, b);
    if (ABasse <= v && v <= AHaute) ++nombre;
  }
  return nombre;
}

Double TRequetesCalculMoyenne::PourcentageDeNotesDansIntervalle(const TypeTableauDeNotes& ATableau, TypeNote ABasse,
                                                                TypeNote AHaute, Integer ADecimales) const {
  if (ATableau.NombreNotes == 0) return 0;
  // Counted among the marks the count can reach (optional marks included), so never above 100 %.
  Int64 comptees = 0;
  for (std::size_t i = 0; i < Requetes_CalculMoyenne::NombreEntrees(ATableau); ++i)
    if (EstNoteChiffree(ATableau.FTableNotes[i]) && !Requetes_CalculMoyenne::EstBonusEcarte(ATableau, i)) ++comptees;
  if (comptees == 0) return 0;
  Int64 puissance = 1;
  for (Integer i = 0; i < std::clamp(ADecimales, 0, 9); ++i) puissance *= 10;
  const Int64 k = NombreDeNotesDansIntervalle(ATableau, ABasse, AHaute);
  // Integer arithmetic truncates exactly where a real product could fall just below.
  return Double((k * 100 * puissance) / comptees) / Double(puissance);
}

TypeNote TRequetesCalculMoyenne::LireBareme(StringView ATexte) const {
  const TypeNote d = GetBaremeParDefaut();
  Extended valeur = 0;
  if (ATexte.empty() || !TryStrToFloat(ATexte, valeur) || valeur > 100 || valeur <= 0) return d;
  return ReelPositifEnNote(Double(valeur));
}

TypeNote TRequetesCalculMoyenne::HarmoniserNote(TypeNote ANote, TypeNote AMoyenne, TypeNote AEcartHaut,
                                                TypeNote AEcartBas, TypeNote ACible, TypeNote ACibleHaut,
                                                TypeNote ACibleBas) const {
  if (!EstNoteChiffree(ANote)) return ANote;
  if (ANote == AMoyenne) return ACible;
  if (ANote > AMoyenne) {
    if (AEcartHaut == 0) return ACible;
    const TypeValeurNote delta = DiviserValeursNotes(MultiplierNotes(EcartNotes(ANote, AMoyenne), ACibleHaut), AEcartHaut);
    return TypeNote(std::min<TypeValeurNote>(AdditionnerValeursNotes(ACible, delta), GetBaremeParDefaut()));
  }
  if (AEcartBas == 0) return ACible;
  const TypeValeurNote m = DiviserValeursNotes(MultiplierNotes(EcartNotes(AMoyenne, ANote), ACibleBas), AEcartBas);
  if (m > ACible) return 0;
  return TypeNote(EcartValeursNotes(ACible, m));
}

void TRequetesCalculMoyenne::CalculerHarmonisation(TypeNote ANote, TypeNote AEcartHautAppelant,
                                                   TypeNote AEcartBasAppelant, TypeNote AMoyenne, TypeNote AEcartHaut,
                                                   TypeNote AEcartBas, TypeNote ACible, TypeNote ACibleHaut,
                                                   TypeNote ACibleBas, TypeNote& ANoteHarmonisee, TypeNote& AHaut,
                                                   TypeNote& ABas) const {
  ANoteHarmonisee = HarmoniserNote(ANote, AMoyenne, AEcartHaut, AEcartBas, ACible, ACibleHaut, ACibleBas);
  AHaut = AEcartHaut > 0
              ? ValeurEnNote(DiviserValeursNotes(MultiplierNotes(AEcartHautAppelant, ACibleHaut), AEcartHaut))
              : TypeNote(0);
  ABas = AEcartBas > 0 ? ValeurEnNote(DiviserValeursNotes(MultiplierNotes(AEcartBasAppelant, ACibleBas), AEcartBas))
                       : TypeNote(0);
}

}  // namespace ql
