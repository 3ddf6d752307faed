#include "formats/toolkit/GenerationLogins.h"

#include "engine/tables/BaseXi.h"
#include "tables/tables/TableKel_Authentifiant.h"

namespace ql::GenerationLogins {

namespace {
TRegles& Regles() {
  static TRegles regles;
  return regles;
}

}  // namespace

bool LoginDejaUtiliseParDefaut(TBaseXi& ATables, const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre) {
  TXiAuthentifiant* table = ATables.GetTable<TXiAuthentifiant>();
  if (!table) return false;
  for (const Cardinal n : table->ListeNumerosParIdent()) {
    TypeAuthentifiant a;
    if (table->Lire(n, a) && a.GenreAuthentifiant == AGenre && LoginsCryptesEgaux(a.Login, ALogin)) return true;
  }
  return false;
}

TRegles Definir(TRegles ARegles) {
  TRegles precedentes = std::move(Regles());
  Regles() = std::move(ARegles);
  return precedentes;
}

bool LoginDejaUtilise(TBaseXi& ATables, const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre) {
  if (Regles().LoginDejaUtilise) return Regles().LoginDejaUtilise(ATables, ALogin, AGenre);
  return LoginDejaUtiliseParDefaut(ATables, ALogin, AGenre);
}

String GenererLogin(TBaseXi& ATables, const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre) {
  if (Regles().GenererLogin) return Regles().GenererLogin(ATables, ANom, APrenom, AGenre);
  return String();
}

}  // namespace ql::GenerationLogins
