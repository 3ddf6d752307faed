#include "tables/types/Type_Note.h"

#include <cmath>
#include <cstdint>

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace Type_Note {

// Trunc of the original; a real beyond 32 bits keeps its low 32 bits, as the compositions do.
Int64 Tronquer(Double x) {
  if (!std::isfinite(x)) return 0;  // no integer stands for it: converting would be undefined
  const Double t = std::trunc(x);
  if (std::fabs(t) < 9.0e18) return static_cast<Int64>(t);
  return static_cast<Int64>(std::fmod(t, 4294967296.0));
}

struct EntierEtCentiemes {
  Int64 Entier;
  Int64 Centiemes;
};

// Steps 2 and 3 of the real-to-mark conversion on |x| (or x for the non-negative forms).
EntierEtCentiemes Decouper(Double x) {
  Int64 w = Tronquer(x);
  const Double fraction = x - std::trunc(x);
  const Double centiemes = fraction * 100.0;
  Int64 h = Tronquer(centiemes + 0.01);
  if (h == 100) {
    ++w;
    h = 0;
  }
  return {w, h};
}

// Nearest integer, halves to even (the default rounding mode).
Double AuPlusProche(Double x) { return std::nearbyint(x); }

void VerifierPosition(const TypeTableauDeNotes& tableau, Integer position) {
  if (position < 1 || position > Integer(tableau.NombreMaxNotes) ||
      std::size_t(position) > tableau.FTableNotes.size())
    throw ERangeError(SErreurVerificationEtendue);
}

// True when the entry is left out of the best/worst/sum walks: optional-bonus entries count
// only when the array holds nothing else.
bool BonusEcarte(const TypeTableauDeNotes& t, std::size_t i) {
  return t.FTableFacultatifsBonus[i] && (t.NombreNotes != 0 || t.NombreNotesFacultativesNotes != 0);
}

Word CleComparaison(const TypeTableauDeNotes& t, std::size_t i) {
  if (t.NombreNotesSurBaremeAutreQue20 != 0)
    return Word(DiviserValeursNotes(t.FTableNotes[i], t.FTableBaremes[i]));
  return t.FTableNotes[i];
}

// One pass for the best or the worst mark: F says whether an entry replaces the one kept.
template <typename F>
Integer Indice(const TypeTableauDeNotes& t, Word cleDepart, F remplace) {
  Word cleGardee = cleDepart, coefficientGarde = 0;
  Integer position = -1;
  for (std::size_t i = 0; i < t.NombreTotalNotes && i < t.FTableNotes.size(); ++i) {
    if (BonusEcarte(t, i) || !EstNoteChiffree(t.FTableNotes[i])) continue;
    const Word cle = CleComparaison(t, i);
    const Word coefficient = t.FTableCoefficients[i];
    if (remplace(cle, coefficient, cleGardee, coefficientGarde)) {
      cleGardee = cle;
      coefficientGarde = coefficient;
      position = Integer(i + 1);
    }
  }
  return position;
}

template <typename F>
Integer Rang(TypeNote note, TypeNote bareme, const TypeTableauDeNotes& t, F compte) {
  if (!EstNoteChiffree(note)) return 0;
  const bool ratio = t.NombreNotesSurBaremeAutreQue20 != 0;
  const TypeValeurNote cle = ratio ? DiviserValeursNotes(note, bareme) : note;
  Integer rang = 1;
  for (std::size_t i = 0; i < t.NombreTotalNotes && i < t.FTableNotes.size(); ++i) {
    const TypeNote n = t.FTableNotes[i];
    if (!EstNoteChiffree(n)) continue;
    const TypeValeurNote v = ratio ? DiviserValeursNotes(n, t.FTableBaremes[i]) : n;
    if (compte(v, cle)) ++rang;
  }
  return rang;
}

}  // namespace Type_Note

TypeNote ComposerNote(Word entier, Word centiemes) {
  return TypeNote(Cardinal(entier) * 256 + centiemes);
}

void DecomposerNote(TypeNote note, Word& entier, Word& centiemes) {
  entier = PartieEntiereNote(note);
  centiemes = CentiemesNote(note);
}

Word PartieEntiereNote(TypeNote note) { return Word(note >> 8); }
Word CentiemesNote(TypeNote note) { return Word(note & 0xFF); }
TypeNote NoteNegative(TypeNote note) { return TypeNote(note | 0x8000); }
TypeNote NoteSansSigne(TypeNote note) { return TypeNote(note & 0x7FFF); }

ShortInt SigneDeNote(TypeNote note) {
  if (!EstNoteChiffree(note)) return 0;
  return (note & 0x8000) ? -1 : 1;
}

bool EstNoteChiffree(TypeNote note) { return note < NoteNonRendue; }
bool EstNoteSaisie(TypeNote note) { return note != NoteNonSaisie && note != NoteVide; }

Word NoteEnCleDeTri(TypeNote note) {
  switch (note) {
    case NoteNonRendue: return 65529;
    case NoteAbsent: return 65530;
    case NoteInapte: return 65531;
    case NoteDispense: return 65532;
    case NoteNonNotee: return 65533;
    case NoteVide: return 65534;
    case NoteNonSaisie: return 65535;
    default: return Word(65435 - note);
  }
}

String LibelleCodeNote(TypeNote note, bool court) {
  switch (note) {
    case NoteAbsent: return court ? u"AB" : u"Abs";
    case NoteDispense: return court ? u"DI" : u"Disp";
    case NoteNonNotee: return court ? u"NN" : u"N.Not";
    case NoteInapte: return court ? u"DI" : u"Inap";
    case NoteNonRendue: return court ? u"NN" : u"N.Rdu";
    default: return String();
  }
}

TypeValeurNote AdditionnerNotes(TypeNote a, TypeNote b) {
  return AdditionnerValeursNotes(a, b);
}

TypeNote EcartNotes(TypeNote a, TypeNote b) { return TypeNote(EcartValeursNotes(a, b)); }

TypeValeurNote MultiplierNotes(TypeNote a, TypeNote b) {
  return ReelEnValeurNote(NoteEnReel(a) * NoteEnReel(b));
}

TypeValeurNote ComposerValeurNote(Cardinal entier, Cardinal centiemes) {
  return entier * 256 + centiemes;
}
Cardinal PartieEntiereValeurNote(TypeValeurNote valeur) { return valeur >> 8; }
Cardinal CentiemesValeurNote(TypeValeurNote valeur) { return valeur & 0xFF; }

TypeValeurNote AdditionnerValeursNotes(TypeValeurNote a, TypeValeurNote b) {
  Cardinal h = (a & 0xFF) + (b & 0xFF);
  // 100 hundredths leave the low byte and one unit enters the whole part: -100 + 256.
  if (h >= 100) h += 156;
  return (a & ~0xFFu) + (b & ~0xFFu) + h;
}

TypeValeurNote EcartValeursNotes(TypeValeurNote a, TypeValeurNote b) {
  const TypeValeurNote grand = a > b ? a : b;
  const TypeValeurNote petit = a > b ? b : a;
  Cardinal w = (grand & ~0xFFu) - (petit & ~0xFFu);
  Cardinal hGrand = grand & 0xFF;
  const Cardinal hPetit = petit & 0xFF;
  if (hPetit > hGrand) {
    hGrand += 100;
    w -= 256;
  }
  return w + hGrand - hPetit;
}

TypeValeurNote MultiplierValeurNoteParEntier(TypeValeurNote a, Integer n) {
  Int64 entier = Int64(PartieEntiereValeurNote(a)) * n;
  Int64 h = Int64(CentiemesValeurNote(a)) * n;
  if (h >= 100) {
    entier += h / 100;
    h %= 100;
  }
  return TypeValeurNote(std::uint64_t(entier * 256 + h));
}

TypeValeurNote MultiplierValeursNotes(TypeValeurNote a, TypeNote c) {
  const Cardinal cEntier = PartieEntiereNote(c);
  const UInt64 cCentiemes = CentiemesNote(c);
  UInt64 p = UInt64(PartieEntiereValeurNote(a)) * cCentiemes;
  const UInt64 q = UInt64(CentiemesValeurNote(a)) * cCentiemes;
  if (q >= 100) p += q / 100;
  const TypeValeurNote fraction = TypeValeurNote((p / 100) * 256 + p % 100);
  const TypeValeurNote entier = MultiplierValeurNoteParEntier(a, Integer(cEntier));
  return AdditionnerValeursNotes(entier, fraction);
}

TypeValeurNote DiviserValeurNoteParEntier(TypeValeurNote a, Word n) {
  if (n == 0) return NoteVide;
  if (n == 1) return a;
  UInt64 q = PartieEntiereValeurNote(a) / n;
  const UInt64 r = PartieEntiereValeurNote(a) % n;
  UInt64 h = (CentiemesValeurNote(a) + 100 * r + n / 2) / n;
  // Rounding up may reach a whole unit (1.99 / 2 gives 1.00).
  q += h / 100;
  h %= 100;
  return TypeValeurNote(q * 256 + h);
}

TypeValeurNote DiviserValeursNotes(TypeValeurNote a, TypeValeurNote c) {
  const UInt64 enCentiemesA = 100 * UInt64(PartieEntiereValeurNote(a)) + CentiemesValeurNote(a);
  const UInt64 enCentiemesC = 100 * UInt64(PartieEntiereValeurNote(c)) + CentiemesValeurNote(c);
  if (enCentiemesC == 0) return NoteVide;
  UInt64 q = enCentiemesA / enCentiemesC;
  UInt64 h = ((enCentiemesA % enCentiemesC) * 100 + enCentiemesC / 2) / enCentiemesC;
  q += h / 100;
  h %= 100;
  return TypeValeurNote(q * 256 + h);
}

Double NoteSigneeEnReel(TypeNote note) {
  const ShortInt signe = SigneDeNote(note);
  if (signe == 0) return 0.0;
  const TypeNote absolue = NoteSansSigne(note);
  return (PartieEntiereNote(absolue) + CentiemesNote(absolue) / 100.0) * signe;
}

Double NoteEnReel(TypeNote note) { return PartieEntiereNote(note) + CentiemesNote(note) / 100.0; }

Double ValeurNoteEnReel(TypeValeurNote valeur) {
  return PartieEntiereValeurNote(valeur) + CentiemesValeurNote(valeur) / 100.0;
}

TypeNote ReelEnNote(Double x) {
  const bool negatif = x < 0;
  const Type_Note::EntierEtCentiemes e = Type_Note::Decouper(negatif ? -x : x);
  TypeNote note = TypeNote(e.Entier * 256 + e.Centiemes);
  if (negatif) note = NoteNegative(note);
  return note;
}

TypeValeurNote ReelSigneEnValeurNote(Double x) {
  const bool negatif = x < 0;
  const Type_Note::EntierEtCentiemes e = Type_Note::Decouper(negatif ? -x : x);
  const TypeValeurNote valeur = TypeValeurNote(std::uint64_t(e.Entier * 256 + e.Centiemes));
  if (!negatif) return valeur;
  return NoteNegative(TypeNote(valeur));
}

TypeNote ReelPositifEnNote(Double x) {
  const Type_Note::EntierEtCentiemes e = Type_Note::Decouper(x);
  return TypeNote(e.Entier * 256 + e.Centiemes);
}

TypeValeurNote ReelEnValeurNote(Double x) {
  const Type_Note::EntierEtCentiemes e = Type_Note::Decouper(x);
  return TypeValeurNote(std::uint64_t(e.Entier * 256 + e.Centiemes));
}

String NoteEnChaine(TypeNote note, bool deuxChiffres) {
  if (!EstNoteSaisie(note)) return String();
  return FormatFloat(deuxChiffres ? u"00.00" : u"0.00", NoteEnReel(note));
}

String NoteEnChaineSelonDecimales(TypeNote note, bool avecDecimales) {
  if (!EstNoteSaisie(note)) return String();
  return FormatFloat(avecDecimales ? u"0.00" : u"0", NoteEnReel(note));
}

TypeNote ChaineEnNote(StringView texte) {
  if (texte.empty()) return NoteVide;
  Extended valeur = 0;
  // A number beyond the reals' range (read as infinite) is as unreadable as any other text.
  if (!TryStrToFloat(texte, valeur) || !std::isfinite(Double(valeur))) return NoteVide;
  return ReelPositifEnNote(Double(valeur));
}

void ArrondirDemiPointSuperieur(TypeNote& note) {
  const Int64 demiPoints = Type_Note::Tronquer(NoteSigneeEnReel(note) * 100 + 49.9) / 50;
  note = ReelEnNote(demiPoints / 2.0);
}

void ArrondirPointSuperieur(TypeNote& note) {
  note = ReelEnNote(Double(Type_Note::Tronquer(NoteSigneeEnReel(note) * 100 + 99.9) / 100));
}

void ArrondirDixiemePointSuperieur(TypeNote& note) {
  const Int64 dixiemes = Type_Note::Tronquer(NoteSigneeEnReel(note) * 100 + 9.9) / 10;
  note = ReelEnNote(dixiemes / 10.0);
}

void ArrondirDemiPointLePlusProche(TypeNote& note) {
  note = ReelEnNote(Type_Note::AuPlusProche(NoteSigneeEnReel(note) * 2 + 0.0001) / 2);
}

void ArrondirPointLePlusProche(TypeNote& note) {
  note = ReelEnNote(Type_Note::AuPlusProche(NoteSigneeEnReel(note) + 0.0001));
}

void ArrondirDixiemePointLePlusProche(TypeNote& note) {
  note = ReelEnNote(Type_Note::AuPlusProche(NoteSigneeEnReel(note) * 10 + 0.0001) / 10);
}

void ArrondirValeurDemiPointLePlusProche(TypeValeurNote& valeur) {
  valeur = ReelSigneEnValeurNote(Type_Note::AuPlusProche(ValeurNoteEnReel(valeur) * 2 + 0.0001) / 2);
}

void InitialiserTableauDeNotes(TypeTableauDeNotes& tableau) {
  tableau = TypeTableauDeNotes();
  DimensionnerTableauDeNotes(tableau, 5);
}

void ViderTableauDeNotes(TypeTableauDeNotes& tableau) { tableau = TypeTableauDeNotes(); }

void ReinitialiserTableauDeNotes(TypeTableauDeNotes& tableau) {
  ViderTableauDeNotes(tableau);
  InitialiserTableauDeNotes(tableau);
}

void DimensionnerTableauDeNotes(TypeTableauDeNotes& tableau, Word nombre) {
  tableau.NombreMaxNotes = nombre;
  tableau.FTableNotes.resize(nombre, 0);
  tableau.FTableCoefficients.resize(nombre, 0);
  tableau.FTableBaremes.resize(nombre, 0);
  tableau.FTableFacultatifsBonus.resize(nombre, false);
  tableau.FTableFacultatifsNotes.resize(nombre, false);
  tableau.FTableSiSuperieuresA10.resize(nombre, false);
  tableau.FTableRamenerSur20.resize(nombre, false);
  // A released dynamic array of the original holds no memory.
  if (nombre == 0) tableau.FTableNotes.shrink_to_fit();
}

bool TableauDeNotesVide(const TypeTableauDeNotes& tableau) { return tableau.FTableNotes.empty(); }

void CopierTableauDeNotes(const TypeTableauDeNotes& source, TypeTableauDeNotes& destination) {
  destination = source;
}

void LibererTableauNotes(TypeTableauNotes& notes) { TypeTableauNotes().swap(notes); }

#define QL_ELEMENT_TABLEAU(Lire, Fixer, Champ, T)                                     \
  T Lire(const TypeTableauDeNotes& tableau, Integer position) {                       \
    Type_Note::VerifierPosition(tableau, position);                                              \
    return tableau.Champ[std::size_t(position - 1)];                                  \
  }                                                                                   \
  void Fixer(TypeTableauDeNotes& tableau, Integer position, T valeur) {               \
    Type_Note::VerifierPosition(tableau, position);                                              \
    tableau.Champ[std::size_t(position - 1)] = valeur;                                \
  }
QL_ELEMENT_TABLEAU(NoteDuTableau, FixerNoteDuTableau, FTableNotes, TypeNote)
QL_ELEMENT_TABLEAU(CoefficientDuTableau, FixerCoefficientDuTableau, FTableCoefficients, Word)
QL_ELEMENT_TABLEAU(BaremeDuTableau, FixerBaremeDuTableau, FTableBaremes, Word)
QL_ELEMENT_TABLEAU(EstFacultatifBonusDuTableau, FixerFacultatifBonusDuTableau,
                   FTableFacultatifsBonus, bool)
QL_ELEMENT_TABLEAU(EstFacultatifNoteDuTableau, FixerFacultatifNoteDuTableau,
                   FTableFacultatifsNotes, bool)
QL_ELEMENT_TABLEAU(SiSuperieureA10DuTableau, FixerSiSuperieureA10DuTableau,
                   FTableSiSuperieuresA10, bool)
QL_ELEMENT_TABLEAU(RamenerSur20DuTableau, FixerRamenerSur20DuTableau, FTableRamenerSur20, bool)
#undef QL_ELEMENT_TABLEAU

TypeValeurNote SommeCoefficientsTableau(const TypeTableauDeNotes& tableau) {
  TypeValeurNote somme = 0;
  for (std::size_t i = 0; i < tableau.NombreTotalNotes && i < tableau.FTableNotes.size(); ++i) {
    if (!EstNoteChiffree(tableau.FTableNotes[i]) || Type_Note::BonusEcarte(tableau, i)) continue;
    somme = AdditionnerValeursNotes(somme, tableau.FTableCoefficients[i]);
  }
  return somme;
}

Integer IndiceMeilleureNote(const TypeTableauDeNotes& tableau) {
  // Among equal marks with equal coefficients the last one wins.
  return Type_Note::Indice(tableau, 0, [](Word cle, Word coefficient, Word meilleureCle, Word meilleurCoefficient) {
    return cle > meilleureCle || (cle == meilleureCle && coefficient >= meilleurCoefficient);
  });
}

Integer IndiceMoinsBonneNote(const TypeTableauDeNotes& tableau) {
  // Among equal marks with equal coefficients the first one wins.
  return Type_Note::Indice(tableau, 65535, [](Word cle, Word coefficient, Word pireCle, Word pireCoefficient) {
    return cle < pireCle || (cle == pireCle && coefficient > pireCoefficient);
  });
}

void PonderationMeilleureEtMoinsBonneNote(TypeTableauDeNotes& tableau, TypeNote facteurMeilleure,
                                          TypeNote facteurMoinsBonne) {
  if (tableau.NombreNotes == 0) return;
  const auto ponderer = [&](Integer position, TypeNote facteur) {
    if (position < 1) return;
    Word& coefficient = tableau.FTableCoefficients[std::size_t(position - 1)];
    coefficient = Word(MultiplierNotes(coefficient, facteur));
  };
  if (facteurMeilleure != 256) ponderer(IndiceMeilleureNote(tableau), facteurMeilleure);
  if (facteurMoinsBonne != 256) ponderer(IndiceMoinsBonneNote(tableau), facteurMoinsBonne);
}

Integer RangDeLaNote(TypeNote note, TypeNote bareme, const TypeTableauDeNotes& tableau) {
  return Type_Note::Rang(note, bareme, tableau, [](TypeValeurNote v, TypeValeurNote cle) { return v > cle; });
}

Integer RangCroissantDeLaNote(TypeNote note, TypeNote bareme, const TypeTableauDeNotes& tableau) {
  return Type_Note::Rang(note, bareme, tableau, [](TypeValeurNote v, TypeValeurNote cle) { return v < cle; });
}

}  // namespace ql
