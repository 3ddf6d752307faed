// Logins and passwords of the people who connect to the school's web services: each person keeps
// up to four authentication records, one per authentication kind. This query reads them for a
// person, tells whether a login is free, finds a login's owner and generates logins and initial
// passwords. One subclass per person table. Clear logins and passwords exist only in the
// caller's hands: nothing here logs or keeps them.
#pragma once

#include <array>
#include <vector>

#include "engine/tables/BaseXi.h"
#include "platform/rtl/Exception.h"
#include "tables/types/Type_GenreAuthentifiant.h"
#include "tables/types/Type_GenreConnexionAuthentifiant.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_ModeCalculLogin.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql {

class TXiAuthentifiant;
struct TypeAuthentifiant;

// Which authentication kinds a class's persons can have, by kind.
using TypeEnsembleGenresAuthentifiant = std::array<bool, 4>;

namespace Requetes_Authentifiant {
inline constexpr StringView RS_EchecObtentionLoginUnique = u"Impossible de générer un identifiant unique.";
// Candidates tried for one login: the text, then the text followed by 1 to 999.
inline constexpr Integer NombreEssaisLogin = 1000;
// 16 characters for the digital workspace, 5 for every other kind.
Integer LongueurLogin(TypeGenreAuthentifiant AGenre);
// Upper case (accents kept), without any of "-_,'"; blanks kept.
String PreparerNom(StringView ANom);
}  // namespace Requetes_Authentifiant

// No unique login could be found.
class EEchecObtentionLoginUnique : public Exception {
  QL_EXCEPTION(EEchecObtentionLoginUnique, Exception)
};

class TRequetesAuthentifiant : public TRequetesXi {
  QL_CLASS(TRequetesAuthentifiant, TRequetesXi)

 public:
  TRequetesAuthentifiant(TXiAuthentifiant* AAuthentifiants, TypeGenreConnexion AConnexion,
                         const TypeEnsembleGenresAuthentifiant& AGenres);

  // The person's record number of that kind; 0 when the person is missing or has none.
  virtual Cardinal GetNumeroAuthentifiant(Cardinal APersonne, TypeGenreAuthentifiant AGenre) = 0;
  // The one person whose field of that kind holds the number; 0 when none or several.
  virtual Cardinal GetPersonneDAuthentifiant(Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) = 0;
  virtual void GetNomEtPrenom(Cardinal APersonne, String& ANom, String& APrenom) = 0;

  TypeGenreConnexion GetGenreConnexion() const { return FConnexion; }
  bool AccepteGenre(TypeGenreAuthentifiant AGenre) const { return FGenres[std::size_t(AGenre)]; }

  // The person's record of that kind; without one, the table's default record for that kind
  // and the class's connection, and false.
  bool GetAuthentifiantDeGenre(Cardinal APersonne, TypeGenreAuthentifiant AGenre, TypeAuthentifiant& AResultat);
  bool GetAuthentifiant(Cardinal APersonne, TypeAuthentifiant& AResultat);
  bool GetAuthentifiantENT(Cardinal APersonne, TypeAuthentifiant& AResultat);
  bool GetAuthentifiantCAS(Cardinal APersonne, TypeAuthentifiant& AResultat);
  bool GetAuthentifiantQuillary(Cardinal APersonne, TypeAuthentifiant& AResultat);
  TypeLoginCrypte GetLoginDeGenre(Cardinal APersonne, TypeGenreAuthentifiant AGenre);
  TypeLoginCrypte GetLogin(Cardinal APersonne);
  TypeLoginCrypte GetLoginENT(Cardinal APersonne);
  TypeLoginCrypte GetLoginCAS(Cardinal APersonne);
  TypeMotDePasseCrypte GetMotDePasseDeGenre(Cardinal APersonne, TypeGenreAuthentifiant AGenre);
  TypeMotDePasseCrypte GetMotDePasse(Cardinal APersonne);
  TypeMotDePasseCrypte GetMotDePasseQuillary(Cardinal APersonne);
  bool EstMotDePasseMasque(Cardinal APersonne);
  // The stored form of "*****" when the password is hidden, else the password.
  TypeMotDePasseCrypte GetMotDePasseAffiche(Cardinal APersonne);
  static TypeMotDePasseCrypte GetMotDePasseAfficheDeLArticle(const TypeAuthentifiant& AArticle);

  // The login exists for this connection and kind, and is not the given person's own record.
  bool LoginUtiliseParUnAutre(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre, Cardinal& AAuthentifiant,
                              Cardinal APersonne);
  bool LoginLibre(TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin, Cardinal APersonne);
  bool GetPersonneDuLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre, Cardinal& APersonne,
                          Cardinal APersonneExclue);
  Cardinal GetPersonneDuLoginSansExclusion(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre);
  Cardinal GetPersonneDuLoginKelvra(const TypeLoginCrypte& ALogin);
  Cardinal GetPersonneDuLoginENT(const TypeLoginCrypte& ALogin);
  // Among the records of that kind, whatever their connection: one that is not AExclu, or two.
  bool LoginDejaUtilise(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre, Cardinal AExclu);

  // --- Generation (every generated login is unique for its kind, or EEchecObtentionLoginUnique) ---
  void GenererLogin(const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre, Cardinal APersonne,
                    String& ALogin);
  void GenererLoginSelonMode(Cardinal APersonne, TypeModeCalculLogin AMode, String& ALogin,
                             TypeGenreAuthentifiant AGenre);
  String GenererLoginDepuisNom(TypeGenreAuthentifiant AGenre, const String& ANom, const String& APrenom,
                               Cardinal APersonne);
  String GenererLoginTroisPlusDeux(TypeGenreAuthentifiant AGenre, const String& ANom, const String& APrenom,
                                   Cardinal APersonne);
  // At most 1,000 draws; when every one is taken, EEchecObtentionLoginUnique.
  String GenererLoginAleatoire(TypeGenreAuthentifiant AGenre);
  String RendreLoginUnique(const String& ABase, TypeGenreAuthentifiant AGenre, Cardinal APersonne);
  // Generates only when the given login is empty.
  void CompleterLogin(const String& ANom, const String& APrenom, String& ALogin, TypeGenreAuthentifiant AGenre);

  // Kind 0: 6 characters; kinds 1 to 3: empty; any other value leaves the password as it was.
  static void InitialiserMotDePasse(TypeGenreAuthentifiant AGenre, TypeMotDePasseCrypte& AMotDePasse);
  // The given password unless empty, else 12 characters.
  static void CompleterMotDePasse(const TypeMotDePasseCrypte& AMotDePasse, TypeMotDePasseCrypte& AResultat);
  // Letters without the confusable ones and digits 2-5, 7-9, no character twice, from the
  // system's cryptographic generator.
  static void GenererMotDePasse(Integer ALongueur, TypeMotDePasseCrypte& AMotDePasse);

 protected:
  TXiAuthentifiant* FAuthentifiants;
  TypeGenreConnexion FConnexion;
  TypeEnsembleGenresAuthentifiant FGenres;

  // ALongueur characters: the text padded with random digits 0 to 8, in US-ASCII.
  static String CompleterEtConvertir(String ATexte, Integer ALongueur);
};

namespace Requetes_Authentifiant {
// The record number of kinds 0 to 2 in a person record (0 without the record).
template <typename T>
Cardinal NumeroDeGenre(const T* APersonne, TypeGenreAuthentifiant AGenre) {
  if (!APersonne) return 0;
  switch (AGenre) {
    case TypeGenreAuthentifiant::GAut_Kelvra: return APersonne->NumeroAuthentifiant;
    case TypeGenreAuthentifiant::GAut_ENT: return APersonne->NumeroAuthentifiantENT;
    case TypeGenreAuthentifiant::GAut_CAS: return APersonne->NumeroAuthentifiantCAS;
    default: return 0;
  }
}
// The owner of a record number among the persons of a table: the only one, else 0.
template <typename X>
Cardinal PersonneDeGenre(X& ATable, Cardinal AAuthentifiant, TypeGenreAuthentifiant AGenre) {
  if (AAuthentifiant == 0) return 0;
  std::vector<Cardinal> personnes;
  switch (AGenre) {
    case TypeGenreAuthentifiant::GAut_Kelvra: personnes = ATable.ListeParAuthentifiant(AAuthentifiant); break;
    case TypeGenreAuthentifiant::GAut_ENT: personnes = ATable.ListeParAuthentifiantENT(AAuthentifiant); break;
    case TypeGenreAuthentifiant::GAut_CAS: personnes = ATable.ListeParAuthentifiantCAS(AAuthentifiant); break;
    default: return 0;
  }
  return personnes.size() == 1 ? personnes[0] : 0;
}
}  // namespace Requetes_Authentifiant

}  // namespace ql
