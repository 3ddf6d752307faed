#include "queries/data/Requetes_Authentifiant.h"

#include "foundation/containers/Codage.h"
#include "platform/rtl/Aleatoire.h"
#include "platform/rtl/Ascii.h"
#include "platform/rtl/SysUtils.h"
#include "tables/tables/TableKel_Authentifiant.h"

namespace ql {

namespace Requetes_Authentifiant {

Integer LongueurLogin(TypeGenreAuthentifiant AGenre) { return AGenre == TypeGenreAuthentifiant::GAut_ENT ? 16 : 5; }

String PreparerNom(StringView ANom) {
  String resultat;
  for (Char c : AnsiUpperCase(ANom))
    if (c != u'-' && c != u'_' && c != u',' && c != u'\'') resultat.push_back(c);
  return resultat;
}

}  // namespace Requetes_Authentifiant

TRequetesAuthentifiant::TRequetesAuthentifiant(TXiAuthentifiant* AAuthentifiants, TypeGenreConnexion AConnexion,
                                               const TypeEnsembleGenresAuthentifiant& AGenres)
    : FAuthentifiants(AAuthentifiants), FConnexion(AConnexion), FGenres(AGenres) {}

// ---- Records of a person ----

bool TRequetesAuthentifiant::GetAuthentifiantDeGenre(Cardinal APersonne, TypeGenreAuthentifiant AGenre,
                                                     TypeAuthentifiant& AResultat) {
  const Cardinal numero = GetNumeroAuthentifiant(APersonne, AGenre);
  if (numero != 0 && FAuthentifiants->Lire(numero, AResultat)) return true;
  AResultat = FAuthentifiants->NouvelArticle();
  AResultat.GenreAuthentifiant = AGenre;
  AResultat.GenreConnexion = FConnexion;
  return false;
}

bool TRequetesAuthentifiant::GetAuthentifiant(Cardinal APersonne, TypeAuthentifiant& AResultat) {
  return GetAuthentifiantDeGenre(APersonne, TypeGenreAuthentifiant::GAut_Kelvra, AResultat);
}
bool TRequetesAuthentifiant::GetAuthentifiantENT(Cardinal APersonne, TypeAuthentifiant& AResultat) {
  return GetAuthentifiantDeGenre(APersonne, TypeGenreAuthentifiant::GAut_ENT, AResultat);
}
bool TRequetesAuthentifiant::GetAuthentifiantCAS(Cardinal APersonne, TypeAuthentifiant& AResultat) {
  return GetAuthentifiantDeGenre(APersonne, TypeGenreAuthentifiant::GAut_CAS, AResultat);
}
bool TRequetesAuthentifiant::GetAuthentifiantQuillary(Cardinal APersonne, TypeAuthentifiant& AResultat) {
  return GetAuthentifiantDeGenre(APersonne, TypeGenreAuthentifiant::GAut_Quillary, AResultat);
}

TypeLoginCrypte TRequetesAuthentifiant::GetLoginDeGenre(Cardinal APersonne, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant a;
  GetAuthentifiantDeGenre(APersonne, AGenre, a);
  return a.Login;
}
TypeLoginCrypte TRequetesAuthentifiant::GetLogin(Cardinal APersonne) {
  return GetLoginDeGenre(APersonne, TypeGenreAuthentifiant::GAut_Kelvra);
}
TypeLoginCrypte TRequetesAuthentifiant::GetLoginENT(Cardinal APersonne) {
  return GetLoginDeGenre(APersonne, TypeGenreAuthentifiant::GAut_ENT);
}
TypeLoginCrypte TRequetesAuthentifiant::GetLoginCAS(Cardinal APersonne) {
  return GetLoginDeGenre(APersonne, TypeGenreAuthentifiant::GAut_CAS);
}

TypeMotDePasseCrypte TRequetesAuthentifiant::GetMotDePasseDeGenre(Cardinal APersonne, TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant a;
  GetAuthentifiantDeGenre(APersonne, AGenre, a);
  return a.MotDePasse;
}
TypeMotDePasseCrypte TRequetesAuthentifiant::GetMotDePasse(Cardinal APersonne) {
  return GetMotDePasseDeGenre(APersonne, TypeGenreAuthentifiant::GAut_Kelvra);
}
TypeMotDePasseCrypte TRequetesAuthentifiant::GetMotDePasseQuillary(Cardinal APersonne) {
  return GetMotDePasseDeGenre(APersonne, TypeGenreAuthentifiant::GAut_Quillary);
}

bool TRequetesAuthentifiant::EstMotDePasseMasque(Cardinal APersonne) {
  TypeAuthentifiant a;
  GetAuthentifiant(APersonne, a);
  return bool(a.MasquerMDP);
}

TypeMotDePasseCrypte TRequetesAuthentifiant::GetMotDePasseAffiche(Cardinal APersonne) {
  TypeAuthentifiant a;
  GetAuthentifiant(APersonne, a);
  return GetMotDePasseAfficheDeLArticle(a);
}

TypeMotDePasseCrypte TRequetesAuthentifiant::GetMotDePasseAfficheDeLArticle(const TypeAuthentifiant& AArticle) {
  if (!AArticle.MasquerMDP) return AArticle.MotDePasse;
  TypeMotDePasseCrypte masque;
  CrypterMotDePasse(masque, u"*****");
  return masque;
}

// ---- Who holds a login ----

bool TRequetesAuthentifiant::LoginUtiliseParUnAutre(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                                    Cardinal& AAuthentifiant, Cardinal APersonne) {
  AAuthentifiant = FAuthentifiants->ChercherParLoginGenreAuthentifiantGenreConnexion(ALogin, AGenre, FConnexion);
  if (AAuthentifiant == 0) return false;
  return APersonne == 0 || GetNumeroAuthentifiant(APersonne, AGenre) != AAuthentifiant;
}

bool TRequetesAuthentifiant::LoginLibre(TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin,
                                        Cardinal APersonne) {
  Cardinal numero = 0;
  return !LoginUtiliseParUnAutre(ALogin, AGenre, numero, APersonne);
}

bool TRequetesAuthentifiant::GetPersonneDuLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                                Cardinal& APersonne, Cardinal APersonneExclue) {
  APersonne = 0;
  Cardinal numero = 0;
  if (!LoginUtiliseParUnAutre(ALogin, AGenre, numero, APersonneExclue)) return false;
  APersonne = GetPersonneDAuthentifiant(numero, AGenre);
  return APersonne != 0;
}

Cardinal TRequetesAuthentifiant::GetPersonneDuLoginSansExclusion(const TypeLoginCrypte& ALogin,
                                                                 TypeGenreAuthentifiant AGenre) {
  Cardinal personne = 0;
  GetPersonneDuLogin(ALogin, AGenre, personne, 0);
  return personne;
}

Cardinal TRequetesAuthentifiant::GetPersonneDuLoginKelvra(const TypeLoginCrypte& ALogin) {
  return GetPersonneDuLoginSansExclusion(ALogin, TypeGenreAuthentifiant::GAut_Kelvra);
}

Cardinal TRequetesAuthentifiant::GetPersonneDuLoginENT(const TypeLoginCrypte& ALogin) {
  return GetPersonneDuLoginSansExclusion(ALogin, TypeGenreAuthentifiant::GAut_ENT);
}

bool TRequetesAuthentifiant::LoginDejaUtilise(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                              Cardinal AExclu) {
  // The unique index holds (login, kind, connection): one look-up per connection kind finds every
  // record of that login and kind.
  Integer trouves = 0;
  Cardinal dernier = 0;
  for (Byte c = 0; c <= Byte(TypeGenreConnexion::GConnex_Academie); ++c) {
    const Cardinal n =
        FAuthentifiants->ChercherParLoginGenreAuthentifiantGenreConnexion(ALogin, AGenre, TypeGenreConnexion(c));
    if (n == 0) continue;
    ++trouves;
    dernier = n;
  }
  if (trouves == 0) return false;
  return trouves > 1 || dernier != AExclu;
}

// ---- Generation ----

String TRequetesAuthentifiant::CompleterEtConvertir(String ATexte, Integer ALongueur) {
  while (Integer(ATexte.size()) < ALongueur) ATexte.push_back(Char(u'0' + Aleatoire::EntierCryptographique(9)));
  return ConvertirEnAscii(ATexte);
}

void TRequetesAuthentifiant::GenererLogin(const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre,
                                          Cardinal APersonne, String& ALogin) {
  ALogin.clear();
  switch (AGenre) {
    case TypeGenreAuthentifiant::GAut_Kelvra: ALogin = GenererLoginDepuisNom(AGenre, ANom, APrenom, APersonne); break;
    case TypeGenreAuthentifiant::GAut_ENT: ALogin = GenererLoginAleatoire(AGenre); break;
    case TypeGenreAuthentifiant::GAut_CAS: break;
    case TypeGenreAuthentifiant::GAut_Quillary: ALogin = GenererLoginDepuisNom(AGenre, ANom, String(), APersonne); break;
  }
}

void TRequetesAuthentifiant::GenererLoginSelonMode(Cardinal APersonne, TypeModeCalculLogin AMode, String& ALogin,
                                                   TypeGenreAuthentifiant AGenre) {
  String nom, prenom;
  GetNomEtPrenom(APersonne, nom, prenom);
  switch (AMode) {
    case TypeModeCalculLogin::MCL_Nom: ALogin = GenererLoginDepuisNom(AGenre, nom, prenom, APersonne); break;
    case TypeModeCalculLogin::MCL_3LettresNomEt2LettresPrenom:
      ALogin = GenererLoginTroisPlusDeux(AGenre, nom, prenom, APersonne);
      break;
    case TypeModeCalculLogin::MCL_Aleatoire: ALogin = GenererLoginAleatoire(AGenre); break;
  }
}

String TRequetesAuthentifiant::GenererLoginDepuisNom(TypeGenreAuthentifiant AGenre, const String& ANom,
                                                     const String& APrenom, Cardinal APersonne) {
  const Integer l = Requetes_Authentifiant::LongueurLogin(AGenre);
  String texte = Requetes_Authentifiant::PreparerNom(ANom);
  const String prenom = Requetes_Authentifiant::PreparerNom(APrenom);
  if (Integer(texte.size()) < l) {
    texte += prenom.substr(0, std::size_t(l) - texte.size());
    texte = CompleterEtConvertir(texte, l);
  } else {
    texte = ConvertirEnAscii(texte);
  }
  return RendreLoginUnique(texte, AGenre, APersonne);
}

String TRequetesAuthentifiant::GenererLoginTroisPlusDeux(TypeGenreAuthentifiant AGenre, const String& ANom,
                                                         const String& APrenom, Cardinal APersonne) {
  const String texte =
      Requetes_Authentifiant::PreparerNom(ANom).substr(0, 3) + Requetes_Authentifiant::PreparerNom(APrenom).substr(0, 2);
  return RendreLoginUnique(CompleterEtConvertir(texte, Requetes_Authentifiant::LongueurLogin(AGenre)), AGenre,
                           APersonne);
}

String TRequetesAuthentifiant::GenererLoginAleatoire(TypeGenreAuthentifiant AGenre) {
  const Integer l = Requetes_Authentifiant::LongueurLogin(AGenre);
  const bool chiffres = AGenre == TypeGenreAuthentifiant::GAut_ENT;
  for (Integer essai = 0; essai < Requetes_Authentifiant::NombreEssaisLogin; ++essai) {
    const String login = TCustomCodage::GetRandomString(l, true, false, chiffres);
    TypeLoginCrypte crypte;
    CrypterLogin(crypte, login);
    if (!LoginDejaUtilise(crypte, AGenre, 0)) return login;
  }
  // Keeping the last draw would hand out a login someone already holds.
  throw EEchecObtentionLoginUnique(String(Requetes_Authentifiant::RS_EchecObtentionLoginUnique));
}

String TRequetesAuthentifiant::RendreLoginUnique(const String& ABase, TypeGenreAuthentifiant AGenre,
                                                 Cardinal APersonne) {
  const Cardinal propre = APersonne == 0 ? 0 : GetNumeroAuthentifiant(APersonne, AGenre);
  for (Integer i = 0; i < Requetes_Authentifiant::NombreEssaisLogin; ++i) {
    const String candidat = i == 0 ? ABase : ABase + IntToStr(i);
    TypeLoginCrypte crypte;
    CrypterLogin(crypte, candidat);
    if (!LoginDejaUtilise(crypte, AGenre, propre)) return candidat;
  }
  throw EEchecObtentionLoginUnique(String(Requetes_Authentifiant::RS_EchecObtentionLoginUnique));
}

void TRequetesAuthentifiant::CompleterLogin(const String& ANom, const String& APrenom, String& ALogin,
                                            TypeGenreAuthentifiant AGenre) {
  if (ALogin.empty()) GenererLogin(ANom, APrenom, AGenre, 0, ALogin);
}

void TRequetesAuthentifiant::InitialiserMotDePasse(TypeGenreAuthentifiant AGenre, TypeMotDePasseCrypte& AMotDePasse) {
  switch (AGenre) {
    case TypeGenreAuthentifiant::GAut_Kelvra: GenererMotDePasse(6, AMotDePasse); break;
    case TypeGenreAuthentifiant::GAut_ENT:
    case TypeGenreAuthentifiant::GAut_CAS:
    case TypeGenreAuthentifiant::GAut_Quillary: AMotDePasse = TypeMotDePasseCrypte(); break;
  }
}

void TRequetesAuthentifiant::CompleterMotDePasse(const TypeMotDePasseCrypte& AMotDePasse,
                                                 TypeMotDePasseCrypte& AResultat) {
  if (!DecrypterMotDePasse(AMotDePasse).empty())
    AResultat = AMotDePasse;
  else
    GenererMotDePasse(12, AResultat);
}

void TRequetesAuthentifiant::GenererMotDePasse(Integer ALongueur, TypeMotDePasseCrypte& AMotDePasse) {
  CrypterMotDePasse(AMotDePasse, TCustomCodage::GetRandomString(ALongueur, true, false, true));
}

}  // namespace ql
