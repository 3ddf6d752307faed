// The layout a new teaching service copies from the base's configuration (its default service
// parameters). The configuration set belongs to the database, above the tables: the services
// table reads it through this view, which the configuration set implements.
#pragma once

namespace ql {

struct TypeAffichageServiceParDefaut {
  bool AfficherSousMatiere = true;                  // "ASS"
  bool AfficherMoyenneSousMatiere = true;           // "AMSS"
  bool AvecMoyenneMatiere = true;                   // "AMM"
  bool AppreciationParSousService = false;          // "APSS"
  bool AfficherToutProfSurLigneResponsable = false; // "TPLR"
  bool AfficherProfSousMatiere = true;              // "PSM"
  bool AfficherMatiereSousService = true;           // "MSS"
  bool AfficherMatiereProfSurMemeLigne = false;     // "MPSML"
};

class IParametresServiceParDefaut {
 public:
  virtual TypeAffichageServiceParDefaut AffichageServiceParDefaut() const = 0;

 protected:
  ~IParametresServiceParDefaut() = default;
};

}  // namespace ql
