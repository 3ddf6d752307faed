#include "database/Demarrage.h"

#include "database/BaseXiKel.h"
#include "database/ExceptionsServices.h"
#include "database/NetParametresKel_AbsenceEleve.h"
#include "database/NetParametresKel_Annee.h"
#include "database/NetParametresKel_Brevet.h"
#include "database/NetParametresKel_Calculateur.h"
#include "database/NetParametresKel_Configuration.h"
#include "database/NetParametresKel_Contact.h"
#include "database/NetParametresKel_DEP.h"
#include "database/NetParametresKel_ExportNotanet.h"
#include "database/NetParametresKel_GEP.h"
#include "database/NetParametresKel_Grille.h"
#include "database/NetParametresKel_Identite.h"
#include "database/NetParametresKel_Impression.h"
#include "database/NetParametresKel_Libelle.h"
#include "database/NetParametresKel_Monoposte.h"
#include "database/NetParametresKel_Notation.h"
#include "database/NetParametresKel_Previsionnel.h"
#include "database/NetParametresKel_Propriete.h"
#include "database/NetParametresKel_Quillary.h"
#include "database/NetParametresKel_Ressources.h"
#include "database/NetParametresKel_Site.h"
#include "database/NetParametresKel_Statistiques.h"
#include "database/NetParametresKel_TachesAuto.h"
#include "database/NetTransaction.h"
#include "database/OutilsParametres.h"
#include "database/ParametresKel_AbsenceEleve.h"
#include "database/ParametresKel_Brevet.h"
#include "database/ParametresKel_Calculateur.h"
#include "database/ParametresKel_CompteurIdentBaseDOrigine.h"
#include "database/ParametresKel_Configuration.h"
#include "database/ParametresKel_DEP.h"
#include "database/ParametresKel_ExportNotanet.h"
#include "database/ParametresKel_GEP.h"
#include "database/ParametresKel_Identite.h"
#include "database/ParametresKel_Impression.h"
#include "database/ParametresKel_Libelle.h"
#include "database/ParametresKel_Monoposte.h"
#include "database/ParametresKel_Propriete.h"
#include "database/ParametresKel_Site.h"
#include "database/ParametresKel_Statistiques.h"
#include "database/ParametresKel_TachesAuto.h"
#include "database/ResultatsServices.h"
#include "database/SerialisateursParametresServices.h"
#include "database/RecepteurParametresAnciensKel.h"
#include "engine/base/NetBaseKel.h"
#include "platform/rtl/Units.h"
#include "tables/Demarrage.h"
#include "tables/ParametresKel_Annee.h"
#include "tables/ParametresKel_Contact.h"
#include "tables/ParametresKel_Grille.h"
#include "tables/ParametresKel_Notation.h"
#include "tables/ParametresKel_Previsionnel.h"
#include "tables/ParametresKel_Ressources.h"

namespace ql::database {

namespace {

// The block of a school base over the base's set of that class; none when the tables hold no
// such set.
template <typename TNet, typename TJeu>
TNetParametresBase* CreerBloc(TNetBaseKel* base) {
  TJeu* jeu = OutilsParametres::ChercherParametres<TJeu>(base ? base->GetBaseXi() : nullptr);
  return jeu ? Construire<TNet>(static_cast<TNetBase*>(base), jeu) : nullptr;
}

struct TypeBloc {
  StringView NomClasse;
  TCreationNetParametresKel Creation;
};

const TypeBloc Blocs[] = {
    {u"TNetParametresAbsenceEleve", &CreerBloc<TNetParametresAbsenceEleve, TParametresAbsenceEleve>},
    {u"TNetParametresAnnee", &CreerBloc<TNetParametresAnnee, TParametresAnnee>},
    {u"TNetParametresBrevet", &CreerBloc<TNetParametresBrevet, TParametresBrevet>},
    {u"TNetParametresCalculateur", &CreerBloc<TNetParametresCalculateur, TParametresCalculateur>},
    {u"TNetParametresConfiguration",
     &CreerBloc<TNetParametresConfiguration, TParametresConfiguration>},
    {u"TNetParametresContact", &CreerBloc<TNetParametresContact, TParametresContact>},
    {u"TNetParametresNotation", &CreerBloc<TNetParametresNotation, TParametresNotation>},
    {u"TNetParametresPrevisionnel", &CreerBloc<TNetParametresPrevisionnel, TParametresPrevisionnel>},
    {u"TNetParametresRessources", &CreerBloc<TNetParametresRessources, TParametresRessources>},
    {u"TNetParametresDEP", &CreerBloc<TNetParametresDEP, TParametresDEP>},
    {u"TNetParametresExportNotanet",
     &CreerBloc<TNetParametresExportNotanet, TParametresExportNotanet>},
    {u"TNetParametresGEP", &CreerBloc<TNetParametresGEP, TParametresGEP>},
    {u"TNetParametresGrille", &CreerBloc<TNetParametresGrille, TParametresGrille>},
    {u"TNetParametresIdentite", &CreerBloc<TNetParametresIdentite, TParametresIdentite>},
    {u"TNetParametresImpression", &CreerBloc<TNetParametresImpression, TParametresImpression>},
    {u"TNetParametresLibelle", &CreerBloc<TNetParametresLibelle, TParametresLibelle>},
    {u"TNetParametresMonoposte", &CreerBloc<TNetParametresMonoposte, TParametresMonoposte>},
    {u"TNetParametresPropriete", &CreerBloc<TNetParametresPropriete, TParametresPropriete>},
    {u"TNetParametresSite", &CreerBloc<TNetParametresSite, TParametresSite>},
    {u"TNetParametresStatistiques",
     &CreerBloc<TNetParametresStatistiques, TParametresStatistiques>},
    {u"TNetParametresTachesAuto", &CreerBloc<TNetParametresTachesAuto, TParametresTachesAuto>},
};

void DeclarerBlocs() {
  for (const TypeBloc& bloc : Blocs) NetBaseKel::DefinirCreationParametres(bloc.NomClasse, bloc.Creation);
}

void RetirerBlocs() {
  for (const TypeBloc& bloc : Blocs) NetBaseKel::DefinirCreationParametres(bloc.NomClasse, nullptr);
}

}  // namespace

void DeclarerUnites() {
  tables::DeclarerUnites();
  // The base files' transactions: from now on they collect their orders until the outermost
  // commit.
  DeclarerUnite({"NetTransaction", &NetTransaction::Initialiser, &NetTransaction::Finaliser});
  // Teacher bases' origin counters are read back by class name.
  DeclarerUnite({"ParametresKel_CompteurIdentBaseDOrigine",
                 &ParametresKel_CompteurIdentBaseDOrigine::Initialiser, nullptr});
  // School bases make and reset their parameter sets.
  DeclarerUnite({"BaseXiKel", &BaseXiKel::Initialiser, &BaseXiKel::Finaliser});
  // The edition's block reads and writes the edition's set.
  DeclarerUnite({"NetParametresKel_Quillary", &NetParametresKel_Quillary::Initialiser,
                 &NetParametresKel_Quillary::Finaliser});
  // The school bases make the persistent block of each of their parameter sets.
  DeclarerUnite({"NetParametresKel", &DeclarerBlocs, &RetirerBlocs});
  // The services' results and exceptions travel with serialised calls.
  DeclarerUnite({"ResultatsServices", &ResultatsServices::Initialiser, nullptr});
  DeclarerUnite({"ExceptionsServices", &ExceptionsServices::Initialiser, nullptr});
  DeclarerUnite({"SerialisateursParametresServices", &SerialisateursParametresServices::Initialiser, nullptr});
  // ...and take the values of the old parameter layouts into their sets.
  DeclarerUnite({"RecepteurParametresAnciensKel", &RecepteurParametresAnciensKel::Initialiser,
                 &RecepteurParametresAnciensKel::Finaliser});
}

}  // namespace ql::database
