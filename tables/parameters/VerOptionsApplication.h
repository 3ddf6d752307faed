// The application options: switches that open optional menus, exports and behaviours, and the
// size of the hosting packets. One process-wide record, set to its defaults when the unit starts;
// the options layer then binds each field, by its path, to the program's options file.
#pragma once

#include "foundation/core/OptionsDynamiques.h"
#include "platform/rtl/String.h"
#include "platform/rtl/Types.h"

namespace ql {

// The member initialisers are the defaults.
struct TypeOptionsApplication {
  struct TypeVerificationSynchroRequete {
    Boolean actif = false;
  };

  Boolean debug = false;
  TypeVerificationSynchroRequete VerificationSynchroRequete;
  Boolean AdmissionPostBac = true;
  Boolean ExportLPC = true;
  Boolean ImportGIBIIViaLPC = true;
  Boolean IdentDevoirDansCommentaire = false;
  Boolean AfficherCoutSMS = false;
  Boolean TestHebergement = true;
  Integer TaillePaquetPourHebergement = 0;  // in megabytes
  Boolean ToujoursCahierTexte = false;
  Boolean ImportGIBII = true;
  Boolean EditerAvecTinyMCE = true;
  Boolean ProgressionSansSousDossier = false;
  Boolean AutoriseAccesAuxProgressions = false;
  Boolean ActiverLaGestionDesTAFsDansLesProgressions = false;
  Boolean AutoriseAffectationElementsProgressionAuxCours = false;
  Boolean ActiverRemplissageProgressionsDepuisCahierDeTextes = false;
  Boolean ParametreCommentaireOrientation = false;
  Boolean AutorisationsPersonnelsAgenda = false;
  Boolean ExportNotaNet = false;
  Boolean SaisiePersonnelsActualites = false;
  Boolean TracePublipostage = false;
  Boolean ExportInfoEleveEnClaire = false;
  Boolean ModifierModaliteDElection = false;
  Boolean AdmissionPostBac_3emeEtape = true;
};

inline constexpr TypeOptionsApplication OptionsApplicationParDefaut{};
// Read by the whole program, written only by the options layer.
extern TypeOptionsApplication OptionsApplication;

namespace VerOptionsApplication {

inline constexpr const Char* NomOptions = u"Options VERDANE";

// The option record's name attribute and its option fields in declaration order, each with its
// description attribute (a nested field named "record.field"); the options layer binds the
// field of the global and of the defaults at its offset.
const TypeDescriptionOptions& Description();

// Unit start-up: the options receive their defaults.
void Initialiser();

}  // namespace VerOptionsApplication
}  // namespace ql
