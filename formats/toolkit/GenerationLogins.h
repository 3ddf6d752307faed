// What the table formats need of the login rules while an older base is read: whether a login is
// already held by an account of a kind, and a new login made from a person's names. The rules
// live with the authentication queries, above the formats: they install themselves here at
// start-up. Without them, a login counts as held when an account of that kind has it, and no
// login is generated (empty).
#pragma once

#include <functional>

#include "tables/types/Type_GenreAuthentifiant.h"
#include "tables/types/Type_LoginCrypte.h"

namespace ql {

class TBaseXi;

namespace GenerationLogins {

struct TRegles {
  std::function<bool(TBaseXi& ATables, const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre)> LoginDejaUtilise;
  std::function<String(TBaseXi& ATables, const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre)>
      GenererLogin;
};

// Installs the rules (an empty member: the default) and answers those they replace.
TRegles Definir(TRegles ARegles);

bool LoginDejaUtilise(TBaseXi& ATables, const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre);
// The default: an account of that kind holds the login.
bool LoginDejaUtiliseParDefaut(TBaseXi& ATables, const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre);
String GenererLogin(TBaseXi& ATables, const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre);

}  // namespace GenerationLogins
}  // namespace ql
