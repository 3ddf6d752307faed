#include "foundation/values/FormateurDuree.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "foundation/serialization/Mathematique.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

// A slot of a parsed duration: its unit and the message of a value of 60 or more (none for the
// hours).
struct Emplacement {
  String Unite;
  StringView MessageTrop;
};

// What one token of a duration text holds.
struct Jeton {
  Int64 Nombre = 0;
  bool Deborde = false;
  std::ptrdiff_t PosSeparateur = -1;
  String Unite;
  std::ptrdiff_t PosParenthese = -1;
};

class Lecteur {
 public:
  explicit Lecteur(StringView texte) : FTexte(texte) {}

  bool Fini() const { return FPos >= FTexte.size(); }
  std::size_t Position() const { return FPos; }

  // The longest run of characters of the set.
  String LireSuite(StringView ensemble) {
    const std::size_t debut = FPos;
    while (!Fini() && ensemble.find(FTexte[FPos]) != StringView::npos) ++FPos;
    return String(FTexte.substr(debut, FPos - debut));
  }

  Jeton LireJeton(StringView masqueUnites, StringView masqueSeparateur) {
    Jeton j;
    while (!Fini()) {
      const Char c = FTexte[FPos];
      if (c >= u'0' && c <= u'9') {
        if (!j.Deborde) {
          j.Nombre = j.Nombre * 10 + (c - u'0');
          j.Deborde = j.Nombre > std::numeric_limits<Integer>::max();
        }
      } else if (masqueSeparateur.find(c) != StringView::npos) {
        if (j.PosSeparateur < 0) j.PosSeparateur = static_cast<std::ptrdiff_t>(FPos);
      } else {
        break;
      }
      ++FPos;
    }
    LireSuite(u" ");
    j.Unite = LireSuite(masqueUnites);
    while (!Fini() && (FTexte[FPos] == u' ' || FTexte[FPos] == u')')) {
      if (FTexte[FPos] == u')' && j.PosParenthese < 0)
        j.PosParenthese = static_cast<std::ptrdiff_t>(FPos);
      ++FPos;
    }
    return j;
  }

 private:
  StringView FTexte;
  std::size_t FPos = 0;
};

bool MemeUnite(StringView a, StringView b) { return AnsiLowerCase(a) == AnsiLowerCase(b); }

String MasqueMajMin(StringView s) { return AnsiUpperCase(s) + AnsiLowerCase(s); }

IPtr<IErreur> ErreurDuree(const String& texte, const String& detail = String()) {
  return IPtr<IErreur>(Construire<TErreurChaineEnDuree>(texte, detail));
}

String CaractereInattendu(const String& texte, std::ptrdiff_t position) {
  const auto p = static_cast<std::size_t>(position);
  return Format(FormateurDuree_RS_CaractereInattendu_SS, {String(1, texte[p]), texte.substr(0, p)});
}

// Reads "[sign] token token ..." into the slots, hours first. A token whose unit is the hours
// unit fills slot 0; one without unit fills the last slot; each slot once and in order.
// `uniteInconnue` gives the detail of a unit that names no slot.
template <typename F>
IPtr<IErreur> Analyser(const String& texte, const std::vector<Emplacement>& emplacements,
                       StringView masqueUnites, StringView masqueSeparateur, F uniteInconnue,
                       std::vector<Int64>& valeurs, bool& negatif) {
  const std::size_t dernier = emplacements.size() - 1;
  valeurs.assign(emplacements.size(), 0);
  Lecteur l(texte);
  l.LireSuite(u" (");
  negatif = l.LireSuite(u"+-") == u"-";
  l.LireSuite(u" (");
  std::size_t prochain = 0;
  bool unJeton = false;
  while (!l.Fini()) {
    const Jeton j = l.LireJeton(masqueUnites, masqueSeparateur);
    unJeton = true;
    if (j.PosParenthese >= 0 && !l.Fini())
      return ErreurDuree(texte, CaractereInattendu(texte, j.PosParenthese));
    std::size_t emplacement;
    if (MemeUnite(j.Unite, emplacements[0].Unite)) {
      emplacement = 0;
    } else if (j.PosSeparateur >= 0) {
      return ErreurDuree(texte, CaractereInattendu(texte, j.PosSeparateur));
    } else if (j.Unite.empty() || MemeUnite(j.Unite, emplacements[dernier].Unite)) {
      emplacement = dernier;
    } else {
      emplacement = 0;
      for (std::size_t i = 1; i < dernier && emplacement == 0; ++i)
        if (MemeUnite(j.Unite, emplacements[i].Unite)) emplacement = i;
      if (emplacement == 0) return ErreurDuree(texte, uniteInconnue(j.Unite));
    }
    if (emplacement < prochain || j.Deborde) return ErreurDuree(texte);
    if (emplacement > 0 && j.Nombre >= 60)
      return ErreurDuree(texte, Format(emplacements[emplacement].MessageTrop, {j.Nombre}));
    valeurs[emplacement] = j.Nombre;
    prochain = emplacement + 1;
  }
  if (!unJeton) return ErreurDuree(texte);
  return nullptr;
}

String DeuxChiffres(Int64 n) { return n < 10 ? u"0" + IntToStr(n) : IntToStr(n); }

// '1234' -> '1', separator, '234'.
String Grouper(Int64 n, const String& separateur) {
  const String chiffres = IntToStr(n);
  String r;
  const std::size_t longueur = chiffres.size();
  for (std::size_t i = 0; i < longueur; ++i) {
    if (i > 0 && (longueur - i) % 3 == 0) r += separateur;
    r += chiffres[i];
  }
  return r;
}

String SigneNegatif(const TypeDuree& ADuree, const String& texte) {
  return ADuree < 0.0 ? Format(FormateurDuree_RS_FormatDureeNegative_S, {texte}) : texte;
}

}  // namespace

// ---- TErreurChaineEnDuree ----

TErreurChaineEnDuree::TErreurChaineEnDuree(const String& AChaine, const String& ADetail)
    : TErreur(Format(FormateurDuree_RS_ErreurChaineEnDuree_S, {AChaine}) +
              (ADetail.empty() ? String() : u" " + ADetail)) {}

// ---- TCustomFormateurDuree ----

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(const String& AChaine, const TypeDuree& ADefaut) {
  TypeDuree d;
  return TryChaineEnDuree(AChaine, d) ? ADefaut : d;
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(const String& AChaine) {
  TypeDuree d;
  if (const IPtr<IErreur> erreur = TryChaineEnDuree(AChaine, d))
    throw Exception(erreur->GetMessage());
  return d;
}

// ---- TFormateurDureeEnHeuresEtMinutes ----

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(
    const String& AUniteHeures, const String& AUniteMinutes, const String& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(MasqueMajMin(AUniteHeures) + MasqueMajMin(AUniteMinutes)),
      FMasqueSeparateurMilliers(MasqueMajMin(ASeparateurMilliers)) {}

String TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(const TypeDuree& ADuree) {
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return String();
  const Int64 minutes = std::llabs(Int64(ADuree.EnEntier(MinsPerDay)));
  return SigneNegatif(ADuree, Grouper(minutes / 60, FSeparateurMilliers) + FUniteHeures +
                                  DeuxChiffres(minutes % 60) + FUniteMinutes);
}

IPtr<IErreur> TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const String& AChaine,
                                                                 TypeDuree& ADuree) {
  ADuree = DureeNulle;
  std::vector<Int64> v;
  bool negatif;
  const auto inconnue = [this](const String& unite) {
    if (FUniteMinutes.empty())
      return Format(FormateurDuree_RS_UniteInconnue_SS, {unite, FUniteHeures});
    return Format(FormateurDuree_RS_UniteInconnue_SSS, {unite, FUniteHeures, FUniteMinutes});
  };
  IPtr<IErreur> erreur = Analyser(
      AChaine, {{FUniteHeures, {}}, {FUniteMinutes, FormateurDuree_RS_NombreDeMinutesIncorrect_D}},
      FMasqueUnites, FMasqueSeparateurMilliers, inconnue, v, negatif);
  if (erreur) return erreur;
  const Double jours = (Double(v[0]) * 60 + Double(v[1])) / MinsPerDay;
  ADuree = TypeDuree::CreerDepuisValeur(negatif ? -jours : jours);
  return nullptr;
}

// ---- TFormateurDureeEnHeuresEtMinutesEtSecondes ----

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    const String& AUniteHeures, const String& AUniteMinutes, const String& AUniteSecondes,
    const String& ASeparateurMilliers)
    : FUniteHeures(AUniteHeures),
      FUniteMinutes(AUniteMinutes),
      FUniteSecondes(AUniteSecondes),
      FSeparateurMilliers(ASeparateurMilliers),
      FMasqueUnites(MasqueMajMin(AUniteHeures) + MasqueMajMin(AUniteMinutes) +
                    MasqueMajMin(AUniteSecondes)),
      FMasqueSeparateurMilliers(MasqueMajMin(ASeparateurMilliers)) {}

String TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(const TypeDuree& ADuree) {
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return String();
  const Int64 secondes = std::llabs(Int64(ADuree.EnEntier(SecsPerDay)));
  return SigneNegatif(ADuree, Grouper(secondes / 3600, FSeparateurMilliers) + FUniteHeures + u" " +
                                  DeuxChiffres(secondes / 60 % 60) + FUniteMinutes + u" " +
                                  DeuxChiffres(secondes % 60) + FUniteSecondes);
}

IPtr<IErreur> TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(const String& AChaine,
                                                                           TypeDuree& ADuree) {
  ADuree = DureeNulle;
  std::vector<Int64> v;
  bool negatif;
  const auto inconnue = [this](const String& unite) {
    return Format(FormateurDuree_RS_UniteInconnue_SSSS,
                  {unite, FUniteHeures, FUniteMinutes, FUniteSecondes});
  };
  IPtr<IErreur> erreur = Analyser(AChaine,
                                  {{FUniteHeures, {}},
                                   {FUniteMinutes, FormateurDuree_RS_NombreDeMinutesIncorrect_D},
                                   {FUniteSecondes, FormateurDuree_RS_NombreDeSecondesIncorrect_D}},
                                  FMasqueUnites, FMasqueSeparateurMilliers, inconnue, v, negatif);
  if (erreur) return erreur;
  const Double jours = (Double(v[0]) * 3600 + Double(v[1]) * 60 + Double(v[2])) / SecsPerDay;
  ADuree = TypeDuree::CreerDepuisValeur(negatif ? -jours : jours);
  return nullptr;
}

// ---- TFormateurDureeEnNombreDecimalDHeures, TFormateurDureeEnHeuresEtCentiemes ----

String TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(const TypeDuree& ADuree) {
  if (ADuree.EstNulle() || ADuree.EstInfinie()) return String();
  return FormatFloat(FormateurDuree_RS_FormatNombreDecimalDHeures, ADuree.EnNombre(HoursPerDay));
}

IPtr<IErreur> TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const String& AChaine,
                                                                      TypeDuree& ADuree) {
  ADuree = DureeNulle;
  Extended heures;
  if (!TryStrToFloat(AChaine, heures)) return ErreurDuree(AChaine);
  ADuree = TypeDuree::CreerDepuisNombre(Double(heures), HoursPerDay);
  return nullptr;
}

String TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(const TypeDuree& ADuree) {
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(ADuree.MinutesVersCentiemes());
}

IPtr<IErreur> TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(const String& AChaine,
                                                                   TypeDuree& ADuree) {
  IPtr<IErreur> erreur = TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(AChaine, ADuree);
  if (!erreur) ADuree = ADuree.CentiemesVersMinutes();
  return erreur;
}

// ---- TFormateurDureePourDebogage ----

String TFormateurDureePourDebogage::DureeEnChaine(const TypeDuree& ADuree) {
  const Double v = ADuree.Valeur();
  if (std::isnan(v)) return u"NAN";
  if (std::isinf(v)) return v > 0 ? u"+ infini" : u"- infini";
  if (v == 0.0) return u"0";
  static const struct {
    Double Facteur;
    const Char* Singulier;
    const Char* Pluriel;
  } unites[] = {{1, u"jour", u"jours"},
                {24, u"heure", u"heures"},
                {60, u"minute", u"minutes"},
                {60, u"seconde", u"secondes"},
                {1000, u"milli-seconde", u"milli-secondes"}};
  String r = FloatToStr(v, TFormatSettings::Invariant()) + u" soit";
  if (v < 0) r += u"- ";
  Double reste = std::fabs(v);
  for (const auto& u : unites) {
    reste *= u.Facteur;
    const Integer n = TMethodesMathematique::PartieEntiere(reste);
    reste -= n;
    if (n == 1)
      r += String(u" 1 ") + u.Singulier;
    else if (n != 0)
      r += u" " + IntToStr(n) + u" " + u.Pluriel;
  }
  return r;
}

IPtr<IErreur> TFormateurDureePourDebogage::TryChaineEnDuree(const String& AChaine,
                                                            TypeDuree& ADuree) {
  ADuree = DureeNulle;
  if (AChaine == u"NAN") return nullptr;
  if (AChaine == u"+ infini" || AChaine == u"- infini") {
    const Double infini = std::numeric_limits<Double>::infinity();
    ADuree = TypeDuree::CreerDepuisValeur(AChaine[0] == u'+' ? infini : -infini);
    return nullptr;
  }
  Extended jours;
  if (!TryStrToFloat(StringView(AChaine).substr(0, AChaine.find(u' ')), jours,
                     TFormatSettings::Invariant()))
    return ErreurDuree(AChaine);
  ADuree = TypeDuree::CreerDepuisValeur(Double(jours));
  return nullptr;
}

}  // namespace ql
