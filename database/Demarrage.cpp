#include "database/Demarrage.h"

#include "database/base/BaseXiKelParametres.h"
#include "database/base/NetTransaction.h"
#include "database/blocks/NetParametresKel_AbsenceEleve.h"
#include "database/blocks/NetParametresKel_Annee.h"
#include "database/blocks/NetParametresKel_Brevet.h"
#include "database/blocks/NetParametresKel_Calculateur.h"
#include "database/blocks/NetParametresKel_Configuration.h"
#include "database/blocks/NetParametresKel_Contact.h"
#include "database/blocks/NetParametresKel_DEP.h"
#include "database/blocks/NetParametresKel_ExportNotanet.h"
#include "database/blocks/NetParametresKel_GEP.h"
#include "database/blocks/NetParametresKel_Grille.h"
#include "database/blocks/NetParametresKel_Identite.h"
#include "database/blocks/NetParametresKel_Impression.h"
#include "database/blocks/NetParametresKel_Libelle.h"
#include "database/blocks/NetParametresKel_Monoposte.h"
#include "database/blocks/NetParametresKel_Notation.h"
#include "database/blocks/NetParametresKel_Previsionnel.h"
#include "database/blocks/NetParametresKel_Propriete.h"
#include "database/blocks/NetParametresKel_QuillaryContenu.h"
#include "database/blocks/NetParametresKel_Ressources.h"
#include "database/blocks/NetParametresKel_Site.h"
#include "database/blocks/NetParametresKel_Statistiques.h"
#include "database/blocks/NetParametresKel_TachesAuto.h"
#include "database/blocks/RecepteurParametresAnciensKel.h"
#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_AbsenceEleve.h"
#include "database/parameters/ParametresKel_Brevet.h"
#include "database/parameters/ParametresKel_Calculateur.h"
#include "database/parameters/ParametresKel_CompteurIdentBaseDOrigine.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_DEP.h"
#include "database/parameters/ParametresKel_ExportNotanet.h"
#include "database/parameters/ParametresKel_GEP.h"
#include "database/parameters/ParametresKel_Identite.h"
#include "database/parameters/ParametresKel_Impression.h"
#include "database/parameters/ParametresKel_Libelle.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "database/parameters/ParametresKel_Site.h"
#include "database/parameters/ParametresKel_Statistiques.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "database/services/ExceptionsServices.h"
#include "database/services/ResultatsServices.h"
#include "database/services/SerialisateursParametresServices.h"
#include "engine/base/NetBaseKel.h"
#include "platform/rtl/Units.h"
#include "tables/Demarrage.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Contact.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/parameters/ParametresKel_Ressources.h"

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
  DeclarerUnite({"BaseXiKelParametres", &BaseXiKelParametres::Initialiser, &BaseXiKelParametres::Finaliser});
  // The edition's block reads and writes the edition's set.
  DeclarerUnite({"NetParametresKel_QuillaryContenu", &NetParametresKel_QuillaryContenu::Initialiser,
                 &NetParametresKel_QuillaryContenu::Finaliser});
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
