// The debugging options of the libraries: one process-wide record, set to its defaults when the
// unit starts. They only add checks, traces and longer messages.
#pragma once

#include "foundation/core/OptionsDynamiques.h"
#include "platform/rtl/Types.h"

namespace ql {

enum class TypeOptionAssert : Byte { cAssertStd, cAssertAsmInt3, cAssertDialogue };

// The member initialisers are the defaults.
struct TypeOptionsLibrairies {
  struct TypeTrace {
    Boolean actif = false;
  };
  struct TypeXi {
    Boolean debugxi = false;
    Boolean decalagenumeros = false;
    Boolean verifximodifie = false;
    Boolean verifindexes = false;
    Boolean IgnoreCheckCurrent = true;
  };
  struct TypeAssertions {
    TypeOptionAssert asm_int_3 = TypeOptionAssert::cAssertStd;
  };
  struct TypeNetbase {
    Boolean affichageTrace = false;
  };
  struct TypeDatabase {
    Boolean coutVerificateurs = false;
  };
  struct TypeResultatbase {
    Boolean tracer = false;
    Boolean tracerpileappel = false;
    Integer profondeurpileappels = -1;
  };
  struct TypeServeurhttp {
    Boolean TracesThreadEcoute = false;
  };
  struct TypeReseau {
    Cardinal TaillePaquetsFlux = 64;
    Cardinal TraceChargementBase = 0;
  };
  struct TypeGestionTransfertFlux {
    Boolean CalculEmpreinteFluxComplet = false;
  };

  Boolean debug = false;
  TypeTrace trace;
  TypeXi xi;
  TypeAssertions assertions;
  TypeNetbase netbase;
  TypeDatabase database;
  TypeResultatbase resultatbase;
  TypeServeurhttp serveurhttp;
  TypeReseau reseau;
  TypeGestionTransfertFlux GestionTransfertFlux;
};

namespace OptionsLibrairies {

inline constexpr TypeOptionsLibrairies OptionsParDefaut{};
// The process-wide options.
extern TypeOptionsLibrairies Options;

// Name attribute "Options Librairies" and the fields with their description attributes.
const TypeDescriptionOptions& Description();

// Unit start-up: the options receive their defaults.
void Initialiser();

}  // namespace OptionsLibrairies
}  // namespace ql
