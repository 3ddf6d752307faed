#include "queries/toolkit/NomEtPrenom.h"

#include "tables/types/Type_ModeNomEtPrenom.h"

namespace ql::NomEtPrenom {

namespace {

using M = TypeModeNomEtPrenom;

String Initiale(const String& X) { return AnsiUpperCase(StringView(X).substr(0, 1)); }
String Espace(const String& X) { return X.empty() ? String() : u" " + X; }

String CommunSansCivilite(M AMode, const String& N, const String& P) {
  switch (AMode) {
    case M::MNP_Nom: return Trim(N);
    case M::MNP_Prenom:
    case M::MNP_1er_Prenom:
    case M::MNP_Prenoms:
    case M::MNP_1er_PrenomFormatte: return Trim(P);
    case M::MNP_Nom_Prenom:
    case M::MNP_Nom_Prenoms:
    case M::MNP_Nom_PremierPrenomFormatte: return Trim(N + Espace(P));
    case M::MNP_Nom_IPrenom: return Trim(N + (P.empty() ? String() : u" " + Initiale(P) + u"."));
    case M::MNP_INom_IPrenom: {
      String t = Trim((N.empty() ? String() : Initiale(N)) + (P.empty() ? String() : Initiale(P)));
      if (t.size() == 1) t += u".";
      return t;
    }
    case M::MNP_IPrenom_Nom: return Trim((P.empty() ? String() : Initiale(P) + u".") + Espace(N));
    case M::MNP_Prenom_Nom:
    case M::MNP_PremierPrenomFormatte_Nom: return Trim(P + Espace(N));
    default: return String();
  }
}

}  // namespace

String PremierMot(const String& APrenom) {
  const String p = Trim(APrenom);
  const std::size_t espace = p.find(u' ');
  return espace == String::npos ? p : p.substr(0, espace);
}

String PremierPrenomFormatte(const String& APrenom) {
  const String l = AnsiLowerCase(APrenom);
  String resultat;
  // Case mapping keeps the length for the letters of names; stop at the shorter text otherwise.
  for (std::size_t i = 0; i < l.size() && i < APrenom.size(); ++i) {
    if (i >= 3 && l[i] == u' ') break;
    if (i == 0 || l[i - 1] == u'-')
      resultat += APrenom[i];
    else
      resultat += l[i];
  }
  return resultat;
}

String Commun(Byte AMode, const String& ANom, const String& APrenom, const String& ACivilite) {
  if (AMode > Byte(M::MNP_1er_PrenomFormatte)) return String();
  const auto avecCivilite = [&](M AInterne) {
    const String interne = CommunSansCivilite(AInterne, ANom, APrenom);
    return Trim((ACivilite.empty() ? String() : ACivilite + u" ") + interne);
  };
  switch (M(AMode)) {
    case M::MNP_Civ_Nom: return avecCivilite(M::MNP_Nom);
    case M::MNP_Civ_Nom_Prenom:
    case M::MNP_Civ_Nom_Prenoms: return avecCivilite(M::MNP_Nom_Prenom);
    case M::MNP_Civ_Nom_IPrenom: return avecCivilite(M::MNP_Nom_IPrenom);
    case M::MNP_Civ_IPrenom_Nom: return avecCivilite(M::MNP_IPrenom_Nom);
    case M::MNP_Civ_Prenom_Nom: return avecCivilite(M::MNP_Prenom_Nom);
    default: return CommunSansCivilite(M(AMode), ANom, APrenom);
  }
}

String Eleve(Byte AMode, const String& N, const String& P, const String& P2, const String& P3) {
  if (AMode > Byte(M::MNP_1er_PrenomFormatte)) return String();
  String t;
  switch (M(AMode)) {
    case M::MNP_Nom: t = N; break;
    case M::MNP_Prenom:
    case M::MNP_1er_Prenom: t = P; break;
    case M::MNP_Nom_Prenom: t = N + Espace(P); break;
    case M::MNP_Nom_IPrenom: t = N + (P.empty() ? String() : u" " + Initiale(P) + u"."); break;
    case M::MNP_INom_IPrenom:
      t = (N.empty() ? String() : Initiale(N)) + (P.empty() ? String() : Initiale(P));
      if (t.size() == 1) t += u".";
      break;
    case M::MNP_IPrenom_Nom: t = P.empty() ? N : Initiale(P) + u". " + N; break;
    case M::MNP_Prenom_Nom: t = P + Espace(N); break;
    case M::MNP_2eme_Prenom: t = P2; break;
    case M::MNP_3eme_Prenom: t = P3; break;
    case M::MNP_Prenoms: t = Trim(P + u" " + Trim(P2 + u" " + P3)); break;
    case M::MNP_Nom_Prenoms: t = Trim(N + u" " + Trim(P + u" " + Trim(P2 + u" " + P3))); break;
    case M::MNP_Nom_PremierPrenomFormatte: t = P.empty() ? N : N + u" " + PremierPrenomFormatte(P); break;
    case M::MNP_PremierPrenomFormatte_Nom: t = P.empty() ? N : PremierPrenomFormatte(P) + u" " + N; break;
    case M::MNP_1er_PrenomFormatte: t = PremierMot(P); break;
    default: break;  // the civility formats: a pupil has none
  }
  return Trim(t);
}

String EleveHistorique(Byte AMode, const String& N, const String& P) {
  if (AMode > Byte(M::MNP_1er_PrenomFormatte)) return String();
  switch (M(AMode)) {
    case M::MNP_Nom: return N;
    case M::MNP_Prenom:
    case M::MNP_Prenoms: return P;
    case M::MNP_Nom_Prenom:
    case M::MNP_Nom_Prenoms:
    case M::MNP_Nom_PremierPrenomFormatte: return P.empty() ? N : N + u" " + P;
    case M::MNP_Nom_IPrenom: return P.empty() ? N : N + u" " + Initiale(P) + u".";
    case M::MNP_INom_IPrenom: {
      String t = (N.empty() ? String() : Initiale(N)) + (P.empty() ? String() : Initiale(P));
      if (t.size() == 1) t += u".";
      return t;
    }
    case M::MNP_IPrenom_Nom: return P.empty() ? N : Initiale(P) + u". " + N;
    case M::MNP_Prenom_Nom:
    case M::MNP_PremierPrenomFormatte_Nom: return P.empty() ? N : P + u" " + N;
    case M::MNP_1er_Prenom:
    case M::MNP_1er_PrenomFormatte: return PremierMot(P);
    default: return String();
  }
}

}  // namespace ql::NomEtPrenom
