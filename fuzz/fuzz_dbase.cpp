// Fuzz target of the dBase reader: the header and field descriptors, then every record scanned
// with each field read by its own kind and by every other kind.
#include "foundation/Demarrage.h"
#include "foundation/stores/DBase.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"

namespace fuzz_dbase {

using namespace ql;

int Initialiser(int*, char***) {
  fuzz::Demarrer(&foundation::DeclarerUnites);
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  TMemoryStream flux;
  flux.Write(donnees, static_cast<Int64>(taille));
  std::size_t enregistrements = 0;
  try {
    DBase::ParcourirFluxDBase(flux, u"FUZZ.DBF", [&enregistrements](TFichierDBase* fichier) {
      for (Integer i = 0; i < fichier->NombreChamps(); ++i) {
        const String nom = fichier->Champ(i)->Nom();
        try { fichier->LireValeurChaine(nom, true); } catch (Exception&) {}
        try { fichier->LireValeurChaine(nom, false); } catch (Exception&) {}
        try { fichier->LireValeurBooleen(nom); } catch (Exception&) {}
        try { fichier->LireValeurDate(nom); } catch (Exception&) {}
        try { fichier->LireValeurDateHeure(nom); } catch (Exception&) {}
        try { fichier->LireValeurReel(nom); } catch (Exception&) {}
      }
      fichier->GetDescription();
      return ++enregistrements >= 10000;
    });
  } catch (Exception&) {
  }
  return 0;
}

}  // namespace fuzz_dbase

QL_FUZZ_CIBLE(fuzz_dbase)
