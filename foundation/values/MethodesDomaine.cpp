#include "foundation/values/MethodesDomaine.h"

#include <algorithm>
#include <cmath>

#include "foundation/values/Calendrier.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

using namespace MethodesDomaine;

namespace {

// "[a..b,c]" over the members of a range of ordinals, each number written by `texte`.
template <typename Present, typename Texte>
String FormeSeries(Integer AMin, Integer AMax, Present present, Texte texte) {
  String r = u"[";
  bool premier = true;
  for (Integer s = AMin; s <= AMax; ++s) {
    if (!present(s)) continue;
    Integer fin = s;
    while (fin < AMax && present(fin + 1)) ++fin;
    if (!premier) r += u',';
    premier = false;
    r += texte(s);
    if (fin > s) r += u".." + texte(fin);
    s = fin;
  }
  return r + u"]";
}

TypeDomaine Intervalle(Integer A, Integer B) {
  TypeDomaine d;
  d.InclureIntervalle(A, B);
  return d;
}

// The Monday of ISO week n of year AAnnee; false when the year has no such week.
bool LundiSemaineIso(Integer AAnnee, Integer ASemaine, TDateTime& ALundi) {
  TDateTime quatreJanvier, vingtHuitDecembre;
  if (ASemaine < 1 || AAnnee < 1 || AAnnee > 9998 ||
      !TryEncodeDate(static_cast<Word>(AAnnee), 1, 4, quatreJanvier) ||
      !TryEncodeDate(static_cast<Word>(AAnnee), 12, 28, vingtHuitDecembre))
    return false;
  const Integer semainesDansAnnee =
      TMethodesCalendrier::NumeroSemaine(true, vingtHuitDecembre, vingtHuitDecembre);
  if (ASemaine > semainesDansAnnee) return false;
  ALundi = TDateTime(quatreJanvier.Valeur - (DayOfTheWeek(quatreJanvier) - 1) + 7.0 * (ASemaine - 1));
  return true;
}

// The pattern of a date format: counts of "j" (day names), "d", "m" and "y" letters, or "fyy".
struct MotifDate {
  Integer NbJ = 0, NbD = 0, NbM = 0, NbY = 0;
  bool Fyy = false;
};

MotifDate LireMotif(StringView f) {
  MotifDate m;
  std::size_t i = 0;
  auto blancs = [&] {
    while (i < f.size() && f[i] == u' ') ++i;
  };
  auto compter = [&](Char c) {
    Integer n = 0;
    while (i < f.size() && f[i] == c) ++i, ++n;
    blancs();
    return n;
  };
  blancs();
  m.NbJ = compter(u'j');
  m.NbD = compter(u'd');
  m.NbM = compter(u'm');
  if (f.substr(i, 3) == u"fyy")
    m.Fyy = true;
  else
    m.NbY = compter(u'y');
  return m;
}

String FormaterDate(TDateTime ADate, const MotifDate& AMotif, Integer ANbM, Integer ANbY) {
  const String separateur = AMotif.NbM == 2 ? u"/" : u" ";
  String motif = Trim(String(static_cast<std::size_t>(AMotif.NbJ), u'd') + u" " +
                      String(static_cast<std::size_t>(AMotif.NbD), u'd') + separateur +
                      String(static_cast<std::size_t>(ANbM), u'm') + separateur +
                      String(static_cast<std::size_t>(ANbY), u'y'));
  if (!motif.empty() && motif.back() == u'/') motif.pop_back();
  return Trim(FormatDateTime(motif, ADate));
}

// Start of the first week + 7 x (week - 1) + day index, as a whole day.
double JourDeSemaine(TDateTime ADebutPremiereSemaine, Integer ASemaine, Integer AIndexJour) {
  return std::trunc(ADebutPremiereSemaine.Valeur + 7.0 * (ASemaine - 1) + AIndexJour);
}

}  // namespace

Int64 TMethodesDomaine::DomaineEnInt64(const TypeDomaine& ADomaine) {
  return static_cast<Int64>(ADomaine.Bits());
}

TypeDomaine TMethodesDomaine::Int64EnDomaine(Int64 AValeur) {
  return TypeDomaine::DepuisBits(static_cast<UInt64>(AValeur));
}

bool TMethodesDomaine::PlusTardQue(const TypeDomaine& D1, const TypeDomaine& D2) {
  return DomaineEnInt64(D1) > DomaineEnInt64(D2);
}

bool TMethodesDomaine::EstContinu(const TypeDomaine& ADomaine) {
  Integer debut, fin;
  return ADomaine.PremiereSerie(debut, fin);
}

void TMethodesDomaine::RendreContinu(TypeDomaine& ADomaine) {
  if (!ADomaine.EstVide())
    ADomaine = Intervalle(ADomaine.PremiereSemaine(), ADomaine.DerniereSemaine());
}

void TMethodesDomaine::SupprimerLesSemaines(Integer APremiere, Integer ADerniere,
                                            TypeDomaine& ADomaine) {
  if (ADerniere >= APremiere) ADomaine -= Intervalle(APremiere, ADerniere);
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& ADomaine, const TypeDomaine& AMasque) {
  ADomaine = ADomaine ^ AMasque;
}

Integer TMethodesDomaine::RangSemaine(Integer ASemaine, const TypeDomaine& ADomaine) {
  const bool present = ADomaine.Contient(ASemaine);
  Integer n = 0;
  for (Integer s = 1; s <= std::min(ASemaine, 52); ++s)
    if (ADomaine.Contient(s) == present) ++n;
  return n;
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& ADomaine, Integer ANombre) {
  TypeDomaine r;
  for (Integer s = 1, n = 0; s <= 52 && n < ANombre; ++s)
    if (ADomaine.Contient(s)) {
      r.Inclure(s);
      ++n;
    }
  return r;
}

bool TMethodesDomaine::Etendre(Integer ASemainesAvant, Integer ASemainesApres,
                               TypeDomaine& AEtendu, const TypeDomaine& ADomaine) {
  TypeDomaine etendu;
  TypeDomaine reste = ADomaine;
  while (!reste.EstVide()) {
    Integer a, b;
    const bool derniere = reste.PremiereSerie(a, b);
    const Integer serieDebut = a, serieFin = b;
    a = a - ASemainesAvant >= 1 ? a - ASemainesAvant : 1;
    b = std::min(b + ASemainesApres, 52);
    if (a < b)
      etendu.InclureIntervalle(a, b);
    else
      etendu.Inclure(a);
    reste -= etendu;
    // Negative widths may leave the run in place: drop it so that the walk always moves on.
    reste -= Intervalle(serieDebut, serieFin);
    if (derniere) break;
  }
  AEtendu = etendu;
  return !(etendu == ADomaine);
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& ADomaine, Integer& APremiere,
                                      bool& AEnQuinzaine, Integer& ADerniere) {
  APremiere = ADerniere = 0;
  AEnQuinzaine = false;
  if (ADomaine.EstVide()) return;
  Integer e, f;
  const bool seule = ADomaine.PremiereSerie(e, f);
  APremiere = e;
  ADerniere = f;
  if (f > e || seule) return;
  // A single week e with more after it: the pattern goes on while the next run is one week
  // exactly two after the previous one.
  TypeDomaine reste = ADomaine - Intervalle(e, f);
  Integer precedente = e;
  while (!reste.EstVide()) {
    Integer a, b;
    reste.PremiereSerie(a, b);
    if (a != b || a != precedente + 2) break;
    precedente = a;
    reste -= Intervalle(a, b);
  }
  ADerniere = precedente;
  AEnQuinzaine = precedente > e;
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& ADomaine) {
  TypeDomaine reste = ADomaine;
  while (!reste.EstVide()) {
    Integer premiere, derniere;
    bool enQuinzaine;
    EstEnQuinzaine(reste, premiere, enQuinzaine, derniere);
    if (enQuinzaine)
      ADomaine.InclureIntervalle(premiere, derniere);
    else
      reste.PremiereSerie(premiere, derniere);
    SupprimerLesSemaines(premiere, derniere, reste);
  }
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(bool ARemplir, bool ADateIncluse,
                                              TDateTime APremiereDate, TDateTime ADate) {
  const Integer w = TMethodesCalendrier::NumeroSemaine(false, ADate, APremiereDate);
  if (w <= 0) return TypeDomaine();
  if (w > 52) return ARemplir ? TypeDomaine::Plein() : TypeDomaine();
  if (!ARemplir) return Intervalle(w, w);
  return Intervalle(1, ADateIncluse ? w : w - 1);
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime APremiereDate, TDateTime ADebut,
                                               TDateTime AFin) {
  const Integer a = TMethodesCalendrier::NumeroSemaine(false, ADebut, APremiereDate);
  const Integer b = TMethodesCalendrier::NumeroSemaine(false, AFin, APremiereDate);
  if (a < 1 || a > 52 || b < 1 || b > 52) return TypeDomaine();
  return Intervalle(std::min(a, b), std::max(a, b));
}

TypeDomaine TMethodesDomaine::SemainesDuMois(Integer ARangMois, TDateTime APremiereDate) {
  if (ARangMois < 1 || ARangMois > 13) return TypeDomaine();
  TypeDomaineMensuel mois;
  mois.Include(static_cast<Byte>(ARangMois));
  return Domaine::DomaineDesMois(mois, APremiereDate);
}

Cardinal TMethodesDomaine::TypeDomaineMensuelToCardinal(const TypeDomaineMensuel& AMois) {
  Cardinal r = 0;
  for (Integer m = 1; m <= 13; ++m)
    if (AMois.Contains(static_cast<Byte>(m))) r |= 1u << (m - 1);
  return r;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(Cardinal AValeur) {
  TypeDomaineMensuel mois;
  for (Integer m = 1; m <= 13; ++m)
    if (AValeur & (1u << (m - 1))) mois.Include(static_cast<Byte>(m));
  return mois;
}

String TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& ADomaine) {
  String r(52, u'0');
  for (Integer s = 1; s <= 52; ++s)
    if (ADomaine.Contient(s)) r[static_cast<std::size_t>(s - 1)] = u'1';
  return r;
}

TypeDomaine TMethodesDomaine::CreerDepuisString(StringView AChaine) {
  TypeDomaine d;
  if (AChaine.size() < 52) return d;
  for (Integer s = 1; s <= 52; ++s)
    if (AChaine[static_cast<std::size_t>(s - 1)] != u'0') d.Inclure(s);
  return d;
}

String TMethodesDomaine::ToStrDomaine(const TypeDomaine& ADomaine, bool ACalendaire,
                                      TDateTime APremiereDate) {
  return FormeSeries(
      1, 52, [&](Integer s) { return ADomaine.Contient(s); },
      [&](Integer s) {
        return TMethodesCalendrier::NumeroSemaineEnChaine(static_cast<Cardinal>(s), ACalendaire,
                                                          APremiereDate);
      });
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(StringView AChaine, bool ACalendaire,
                                                    TDateTime APremiereDate) {
  TypeDomaine d;
  const String texte = Trim(AChaine);
  if (texte.empty() || texte.front() != u'[' || texte.find(u']') != texte.size() - 1) return d;
  const StringView dedans = StringView(texte).substr(1, texte.size() - 2);

  // Only numbers 1 to 53 can name a week: walking a range is bounded by them, whatever its
  // ends. A run a..b with b below a wraps from 53 to 1.
  std::vector<Integer> nombres;
  auto ajouterPlage = [&](Integer a, Integer b) {
    for (Integer n = std::max(a, 1); n <= std::min(b, 53); ++n) nombres.push_back(n);
  };
  std::size_t debut = 0;
  while (debut <= dedans.size()) {
    std::size_t virgule = dedans.find(u',', debut);
    if (virgule == StringView::npos) virgule = dedans.size();
    const StringView morceau = dedans.substr(debut, virgule - debut);
    const std::size_t points = morceau.find(u"..");
    Integer a, b;
    if (points != StringView::npos) {
      if (!TryStrToInt(Trim(morceau.substr(0, points)), a) ||
          !TryStrToInt(Trim(morceau.substr(points + 2)), b))
        return d;
      if (a <= b) {
        ajouterPlage(a, b);
      } else {
        ajouterPlage(a, 53);
        ajouterPlage(1, b);
      }
    } else {
      if (!TryStrToInt(Trim(morceau), a)) return d;
      nombres.push_back(a);
    }
    debut = virgule + 1;
  }

  if (!ACalendaire) {
    for (Integer n : nombres)
      if (n >= 1 && n <= 52) d.Inclure(n);
    return d;
  }
  const Integer annee = YearOf(APremiereDate);
  const Integer semaineDebut =
      TMethodesCalendrier::NumeroSemaine(true, APremiereDate, APremiereDate);
  for (Integer n : nombres) {
    TDateTime lundi;
    if (!LundiSemaineIso(n < semaineDebut ? annee + 1 : annee, n, lundi)) continue;
    const TypeDomaine semaine = CreerDepuisDates(APremiereDate, lundi, lundi);
    if (!semaine.EstVide()) d.Inclure(semaine.PremiereSemaine());
  }
  return d;
}

String TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& ADomaine, bool ACalendaire,
                                             TDateTime APremiereDate) {
  const Integer premiere = ADomaine.PremiereSemaine();
  const Integer derniere = ADomaine.DerniereSemaine();
  auto texte = [&](Integer s) {
    return TMethodesCalendrier::NumeroSemaineEnChaine(static_cast<Cardinal>(s), ACalendaire,
                                                      APremiereDate);
  };
  String r = String(MethodesDomaine_RS_Semaine) + u" " + texte(premiere);
  if (derniere != premiere) r += u" - " + texte(derniere);
  return r;
}

String TMethodesDomaine::ToStrDate(const TypeDomaine& ADomaine, Integer AIndexJourDebut,
                                   StringView AFormat, Integer AIndexJourFin, TDateTime ADateMax,
                                   TDateTime ADateMin, TDateTime ADebutPremiereSemaine) {
  if (ADomaine.EstVide()) return u"?";
  String format = LowerCase(Trim(AFormat));
  String ouverture, connecteur;
  bool cadreLe = false, tiret = false;
  if (format.find(u"au") != String::npos) {
    connecteur = MethodesDomaine_RS_DomaineAu;
    if (format.find(u"du") != String::npos) {
      ouverture = MethodesDomaine_RS_DomaineDu;
      cadreLe = true;
      format.erase(0, 4);
    } else {
      format.erase(0, 2);
    }
  } else if (format.find(u"entrele") != String::npos) {
    ouverture = MethodesDomaine_RS_DomaineEntreLe;
    connecteur = MethodesDomaine_RS_DomaineEtLe;
    cadreLe = true;
    format.erase(0, 7);
  } else if (format.find(u"tiret") != String::npos) {
    connecteur = u"-";
    tiret = true;
    format.erase(0, 5);
  }
  const Integer premiere = ADomaine.PremiereSemaine();
  const Integer derniere = ADomaine.DerniereSemaine();
  const bool unJour = premiere == derniere && AIndexJourDebut == AIndexJourFin;
  if (unJour) {
    connecteur.clear();
    if (cadreLe) ouverture = MethodesDomaine_RS_DomaineLe;
  }
  const MotifDate motif = LireMotif(format);

  TDateTime debut(JourDeSemaine(ADebutPremiereSemaine, premiere, AIndexJourDebut));
  if (debut < ADateMin) debut = ADateMin;
  TDateTime fin(JourDeSemaine(ADebutPremiereSemaine, derniere, AIndexJourFin));
  if (fin > ADateMax) fin = ADateMax;

  String texteDebut, texteFin;
  if (unJour) {
    texteDebut = FormaterDate(debut, motif, motif.NbM, motif.Fyy ? 0 : motif.NbY);
  } else {
    Word anneeDebut, moisDebut, jourDebut, anneeFin, moisFin, jourFin;
    DecodeDate(debut, anneeDebut, moisDebut, jourDebut);
    DecodeDate(fin, anneeFin, moisFin, jourFin);
    Integer nbYDebut = motif.NbY, nbYFin = motif.NbY, nbMDebut = motif.NbM;
    if (motif.Fyy) nbYDebut = nbYFin = anneeDebut != anneeFin ? 2 : 0;
    texteFin = FormaterDate(fin, motif, motif.NbM, nbYFin);
    if (!tiret && motif.NbM > 2 && anneeDebut == anneeFin) {
      nbYDebut = 0;
      if (moisDebut == moisFin) nbMDebut = 0;
    }
    texteDebut = FormaterDate(debut, motif, nbMDebut, nbYDebut);
  }

  String r = ouverture.empty() ? String() : ouverture + u" ";
  r += texteDebut;
  if (!connecteur.empty())
    r += u" " + connecteur + u" " + texteFin;
  else if (!unJour)
    r += u" " + texteFin;  // two dates without a frame still need a blank between them
  return Trim(r);
}

String TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& ADomaine,
                                                  Integer AIndexJourDebut, StringView AFormat,
                                                  Integer AIndexJourFin, TDateTime ADateMax,
                                                  TDateTime ADateMin,
                                                  TDateTime ADebutPremiereSemaine,
                                                  StringView ASeparateur) {
  String r;
  TypeDomaine reste = ADomaine;
  while (!reste.EstVide()) {
    Integer a, b;
    reste.PremiereSerie(a, b);
    const TypeDomaine serie = Intervalle(a, b);
    reste -= serie;
    if (!r.empty() && !ASeparateur.empty()) r += u" " + String(ASeparateur);
    r += u" " + ToStrDate(serie, AIndexJourDebut, AFormat, AIndexJourFin, ADateMax, ADateMin,
                          ADebutPremiereSemaine);
    r = Trim(r);
  }
  return r;
}

String TMethodesDomaine::ToStrDates(const TypeDomaine& ADomaine, Integer AIndexJourDebut,
                                    StringView AFormat, Integer AIndexJourFin, TDateTime ADateMax,
                                    TDateTime ADateMin, TDateTime ADebutPremiereSemaine) {
  return ToStrDatesAvecSeparateur(ADomaine, AIndexJourDebut, AFormat, AIndexJourFin, ADateMax,
                                  ADateMin, ADebutPremiereSemaine, StringView());
}

String TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& ADomaine,
                                                  Integer AIndexJourDebut, StringView AFormat,
                                                  TDateTime ADateMin,
                                                  TDateTime ADebutPremiereSemaine) {
  if (ADomaine.EstVide()) return u"?";
  String format = LowerCase(Trim(AFormat));
  String ouverture;
  if (format.find(u"le") != String::npos) {
    ouverture = String(MethodesDomaine_RS_DomaineLe) + u" ";
    format.erase(0, 2);
  }
  const MotifDate motif = LireMotif(format);
  TDateTime debut(JourDeSemaine(ADebutPremiereSemaine, ADomaine.PremiereSemaine(), AIndexJourDebut));
  if (debut < ADateMin) debut = ADateMin;
  return Trim(ouverture + FormaterDate(debut, motif, motif.NbM, motif.Fyy ? 0 : motif.NbY));
}

String TMethodesDomaine::TraceDebug(const TypeEnsembleOctets& AEnsemble) {
  return FormeSeries(
      0, 255, [&](Integer e) { return AEnsemble.Contains(static_cast<Byte>(e)); },
      [](Integer e) { return IntToStr(e); });
}

}  // namespace ql
