// The base of the user-parameter fuzz target: the base of the engine's file tests, its user's
// settings grown to a few values of each kind the formatter reads, named after a base file in the
// process's folder so its users' file is where the program looks for it.
#pragma once

#include <vector>

#include "fuzz/BaseMonoFichierFuzz.h"
#include "fuzz/Fuzz.h"
#include "tests/engine/base/NetBaseEssai.h"

namespace ql::fuzz {

// After the setting: a name, a flag, a ratio, then a counted list of integers.
class TBaseParametresUtilisateurFuzz : public essai_netbase::TBaseEssaiFichiers {
  QL_CLASS(TBaseParametresUtilisateurFuzz, essai_netbase::TBaseEssaiFichiers)

 public:
  using essai_netbase::TBaseEssaiFichiers::TBaseEssaiFichiers;

  String Nom;
  ByteBool Drapeau;
  Double Rapport = 0;
  std::vector<Integer> Liste;

  void LireParametresUtilisateur(IFormatter* flux, IProgression* progression,
                                 IPtr<IErreur>& erreur) override {
    TBaseEssaiFichiers::LireParametresUtilisateur(flux, progression, erreur);
    flux->LireString(Nom);
    flux->LireBoolean(Drapeau);
    flux->LireDouble(Rapport);
    Cardinal nombre = 0;
    flux->LireCardinal(nombre);
    Liste.clear();
    // The count comes from the file: the list ends with the file.
    for (Cardinal i = 0; i < nombre; ++i) {
      Integer valeur = 0;
      if (flux->LireInteger(valeur) < 0) break;
      Liste.push_back(valeur);
    }
  }
  void EcrireParametresUtilisateur(IFormatter* flux, IPtr<IErreur>& erreur) override {
    TBaseEssaiFichiers::EcrireParametresUtilisateur(flux, erreur);
    flux->EcrireString(Nom);
    flux->EcrireBoolean(Drapeau);
    flux->EcrireDouble(Rapport);
    flux->EcrireCardinal(static_cast<Cardinal>(Liste.size()));
    for (const Integer valeur : Liste) flux->EcrireInteger(valeur);
  }
};

// The base with its tables, named "ecole.nb" in the process's folder; its users' folder exists.
struct TBaseUtilisateurOuverte {
  static constexpr Integer Genre = 1;
  static constexpr Cardinal Ident = 42;

  Possede<essai_netbase::TBaseXiNetBase> Tables{Construire<essai_netbase::TBaseXiNetBase>()};
  Possede<TBaseParametresUtilisateurFuzz> Base{Construire<TBaseParametresUtilisateurFuzz>(0, Tables.get())};

  TBaseUtilisateurOuverte() {
    Base->SetNomFichier(DossierFuzz() + u"/ecole.nb", false);
    ForceDirectories(ExtractFilePath(Fichier()));
  }
  // The user's file, as the base names it.
  String Fichier() const {
    String nom;
    Base->GetNomFichierParametresUtilisateur(Genre, Ident, nom);
    return nom;
  }
};

}  // namespace ql::fuzz
