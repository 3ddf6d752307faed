#include "foundation/core/OptionsLibrairies.h"

#include <cstddef>
#include <type_traits>

namespace ql::OptionsLibrairies {

TypeOptionsLibrairies Options;

void Initialiser() { Options = OptionsParDefaut; }

namespace {

static_assert(std::is_standard_layout_v<TypeOptionsLibrairies>);

template <typename T>
constexpr TypeGenreOption GenreDe() {
  if constexpr (std::is_same_v<T, Boolean>) return TypeGenreOption::goBoolean;
  else if constexpr (std::is_same_v<T, Integer>) return TypeGenreOption::goInteger;
  else if constexpr (std::is_same_v<T, Cardinal>) return TypeGenreOption::goCardinal;
  else return TypeGenreOption::goEnumeration;
}

#define QL_OPTION(groupe, champ, attribut)                                                   \
  TypeChampOption {                                                                          \
    Utf8ToString(#groupe "." #champ),                                                         \
        GenreDe<decltype(TypeOptionsLibrairies::groupe.champ)>(),                            \
        static_cast<Integer>(offsetof(TypeOptionsLibrairies, groupe) +                       \
                             offsetof(decltype(TypeOptionsLibrairies::groupe), champ)),      \
        static_cast<Integer>(sizeof(TypeOptionsLibrairies::groupe.champ)), &attribut, {}, {} \
  }

TypeDescriptionOptions Construire() {
  static const DeclNomOptions nom(u"Options Librairies");
  static const DeclOption dDebug(u"active le mode de debug (accès aux menus + infos détaillées)");
  static const DeclOption dTraceActif(u"activation des traces");
  static const DeclOption dDebugXi(u"debug des xi");
  static const DeclOption dDecalage(
      u"décalage numéros articles des xi (désactivez pour cacher les bugs)");
  static const DeclOption dVerifModifie(u"vérification de non validation");
  static const DeclOption dVerifIndexes(u"vérification des indexes");
  static const DeclOption dIgnoreCurrent(u"ignore interdiction usage article \"courant\"");
  static const DeclOption dAsmInt3(u"Point d'arrêt automatique sur assertion fausse");
  static const DeclOption dAffichageTrace(u"Affichage du compte rendu de la lecture et écriture");
  static const DeclOption dCoutVerif(
      u"Trace dans le journal d'événements du débogueur de la durée des vérificateurs les plus "
      u"coûteux");
  static const DeclOption dTracer(
      u"Trace dans le journal d'événements du débogueur de la levée d'un TResultatBase");
  static const DeclOption dTracerPile(
      u"Trace dans le journal d'événements du débogueur de la pile d'appels après la levée d'un "
      u"TResultatBase");
  static const DeclOption dProfondeur(
      u"Profondeur pile d'appels (-1 pour tracer la pile complète)");
  static const DeclOption dThreadEcoute(u"Active les traces du thread d'écoute du TServeurHttp");
  static const DeclOption dTaillePaquets(
      u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)");
  static const DeclOption dChargement(u"Trace des temps de transfert de flux");
  static const DeclOption dEmpreinte(u"Calcule une empreinte du flux complet côté serveur");

  TypeDescriptionOptions d;
  d.Nom = &nom;
  d.Champs = {
      TypeChampOption{u"debug", TypeGenreOption::goBoolean,
                      static_cast<Integer>(offsetof(TypeOptionsLibrairies, debug)),
                      static_cast<Integer>(sizeof(Boolean)), &dDebug, {}, {}},
      QL_OPTION(trace, actif, dTraceActif),
      QL_OPTION(xi, debugxi, dDebugXi),
      QL_OPTION(xi, decalagenumeros, dDecalage),
      QL_OPTION(xi, verifximodifie, dVerifModifie),
      QL_OPTION(xi, verifindexes, dVerifIndexes),
      QL_OPTION(xi, IgnoreCheckCurrent, dIgnoreCurrent),
      QL_OPTION(assertions, asm_int_3, dAsmInt3),
      QL_OPTION(netbase, affichageTrace, dAffichageTrace),
      QL_OPTION(database, coutVerificateurs, dCoutVerif),
      QL_OPTION(resultatbase, tracer, dTracer),
      QL_OPTION(resultatbase, tracerpileappel, dTracerPile),
      QL_OPTION(resultatbase, profondeurpileappels, dProfondeur),
      QL_OPTION(serveurhttp, TracesThreadEcoute, dThreadEcoute),
      QL_OPTION(reseau, TaillePaquetsFlux, dTaillePaquets),
      QL_OPTION(reseau, TraceChargementBase, dChargement),
      QL_OPTION(GestionTransfertFlux, CalculEmpreinteFluxComplet, dEmpreinte),
  };
  for (auto& c : d.Champs) {
    if (c.Genre == TypeGenreOption::goEnumeration) {
      c.NomType = u"TypeOptionAssert";
      c.NomsValeurs = {u"cAssertStd", u"cAssertAsmInt3", u"cAssertDialogue"};
    }
  }
  return d;
}

#undef QL_OPTION

}  // namespace

const TypeDescriptionOptions& Description() {
  static const TypeDescriptionOptions d = Construire();
  return d;
}

}  // namespace ql::OptionsLibrairies
