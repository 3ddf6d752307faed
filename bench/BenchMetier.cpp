// Times the business rules the screens call most: rights predicates (the menus' idle refresh
// asks dozens per turn) with a login whose decoding is kept, and with the decoding redone at each
// call; and the walks over a large school (1,500 pupils in 60 classes and 120 groups, two class
// memberships for a tenth of them): the pupils of every class in both modes, the classes of every
// pupil, the pupils of every group's services.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/BenchCommun.h"
#include "business/Demarrage.h"
#include "business/rules/I_UtilisateurConnecte.h"
#include "business/rules/VerParcours.h"
#include "business/rules/VerUtilisateurConnecte.h"
#include "database/base/BaseXiVer.h"
#include "database/base/MajGlobalesTablesXiVerdane.h"
#include "database/base/Type_GenreAutorisation.h"
#include "engine/base/ListeNetBases.h"
#include "platform/rtl/Units.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/types/Type_LoginCrypte.h"

namespace {
using namespace ql;
using Horloge = std::chrono::steady_clock;

double Mediane(std::vector<double> t) {
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

// Median milliseconds of AFois runs after a warm-up.
template <typename F>
double Mesurer(int AFois, F&& f) {
  f();
  std::vector<double> t;
  for (int i = 0; i < AFois; ++i) {
    const auto d = Horloge::now();
    f();
    t.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - d).count());
  }
  return Mediane(t);
}

class TSource : public ISourceUtilisateurConnecte {
 public:
  TSource() { CrypterLogin(Login, u"VIESCOLAIRE"); }
  void GetLogin(TypeLoginCrypte& ALogin) override { ALogin = Login; }
  Cardinal GetNumeroUtilisateur() override { return 1; }
  Byte GetModeAcces() override { return 0; }
  bool UtilisateurExiste(Cardinal) override { return true; }
  Cardinal GroupeDeLUtilisateur(Cardinal, TypeGroupeUtilisateurs& AGroupe) override {
    AGroupe.Autorisations = TypeGenreAutorisation::GA_Modif;
    AGroupe.Droits.assign(32, 0xFF);
    return 3;
  }
  bool AvecTableGroupes() override { return true; }
  Cardinal GroupeDeNom(const String&) override { return 4; }
  Cardinal CompteurModifications() override { return Changer ? ++Compteur : Compteur; }
  TypeLoginCrypte Login;
  Cardinal Compteur = 0;
  bool Changer = false;
};

template <typename T, typename X>
Cardinal Creer(X* table, T contenu) {
  table->SuspendreVerifications(true);
  return table->Creer(&contenu);
}

bool Compter(void* p) {
  ++*static_cast<long*>(p);
  return false;
}

void Lancer() {
  Possede<TBaseXiVer> base(Construire<TBaseXiVer>(0));
  IPtr<IMajGlobalesTablesXi> maj(Construire<TMajGlobalesTablesXiVerdane>());
  maj->MettreAJour(0, base.get());
  ListeNetBases::ChangerBaseCourante(0);

  std::vector<Cardinal> classes, groupes, eleves;
  for (int c = 0; c < 60; ++c) {
    TypeClasse k = base->XiClasse->NouvelArticle();
    k.Nom = u"C" + IntToStr(c);
    classes.push_back(Creer(base->XiClasse, k));
  }
  for (int g = 0; g < 120; ++g) {
    TypeGroupe k = base->XiGroupe->NouvelArticle();
    k.NomVERDANE = u"G" + IntToStr(g);
    k.NomTym = k.NomVERDANE;
    groupes.push_back(Creer(base->XiGroupe, k));
  }
  const auto d0 = Horloge::now();
  for (int e = 0; e < 1500; ++e) {
    TypeEleve k = base->XiEleve->NouvelArticle();
    k.Nom = u"Eleve" + IntToStr(e);
    const Cardinal n = Creer(base->XiEleve, k);
    eleves.push_back(n);
    TypeRelationRessourceEleve r = base->XiRelationRessourceEleve->NouvelArticle();
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroEleve = n;
    r.NumeroRessource = classes[std::size_t(e % 60)];
    r.DateDebut = TDateTime(45000);
    r.DateFin = TDateTime(e % 10 == 0 ? 45100 : TXiRelationRessourceEleve::DateSansFin);
    Creer(base->XiRelationRessourceEleve, r);
    if (e % 10 == 0) {  // a change of class in the year
      r.NumeroRessource = classes[std::size_t((e + 1) % 60)];
      r.DateDebut = TDateTime(45101);
      r.DateFin = TDateTime(TXiRelationRessourceEleve::DateSansFin);
      Creer(base->XiRelationRessourceEleve, r);
    }
    for (int g = 0; g < 2; ++g) {
      r.GenreRessource = TypeGenreRessource::Groupe;
      r.NumeroRessource = groupes[std::size_t((e * 7 + g * 13) % 120)];
      r.DateDebut = TDateTime(45000);
      Creer(base->XiRelationRessourceEleve, r);
    }
  }
  std::printf("école : 1500 élèves, 60 classes, 120 groupes (%.0f ms)\n",
              std::chrono::duration<double, std::milli>(Horloge::now() - d0).count());

  TSource source;
  VerUtilisateurConnecte::DefinirSource(&source);
  VerUtilisateurConnecte::SetNumeroUtilisateurConnecte(0);
  bool (*const predicats[])() = {&VerUtilisateurConnecte::LUtilisateurPeutSaisirLesNotes,
                                 &VerUtilisateurConnecte::LUtilisateurAccedeAuxReleves,
                                 &VerUtilisateurConnecte::EmploiDuTempsVisible,
                                 &VerUtilisateurConnecte::LUtilisateurAccedeALaVieScolaire,
                                 &VerUtilisateurConnecte::ResultatsParGroupeVisible,
                                 &VerUtilisateurConnecte::LUtilisateurPeutSaisirLAppreciationGenerale};
  constexpr int Appels = 60000;
  long oui = 0;
  auto tour = [&] {
    for (int i = 0; i < Appels; ++i) oui += predicats[i % 6]();
  };
  const double garde = Mesurer(5, tour);
  source.Changer = true;  // the users tables change at every call: the login is decoded each time
  const double redecode = Mesurer(5, tour);
  source.Changer = false;
  std::printf("droits : %.2f M appels/s (décodage gardé), %.2f M appels/s (décodé à chaque appel)\n",
              Appels / garde / 1000.0, Appels / redecode / 1000.0);

  long visites = 0;
  auto parClasse = [&](bool AOrdreRelations) {
    return Mesurer(5, [&] {
      for (const Cardinal c : classes) {
        base->XiClasse->Courant()->Acceder(c);
        VerParcours::ParcourirElevesDeLaClasse(&Compter, &visites, AOrdreRelations, TDateTime(45000), TDateTime(45200));
      }
    });
  };
  const double relations = parClasse(true), ensemble = parClasse(false);
  const double classesEleves = Mesurer(5, [&] {
    for (const Cardinal e : eleves)
      VerParcours::ParcourirClassesDeLEleve(e, &Compter, &visites, false, TDateTime(45000), TDateTime(45200));
  });
  const double groupesEleves = Mesurer(5, [&] {
    for (const Cardinal g : groupes) {
      base->XiGroupe->Courant()->Acceder(g);
      VerParcours::ParcourirElevesDuGroupe(&Compter, &visites, false, TDateTime(45000), TDateTime(45200));
    }
  });
  std::printf("parcours : élèves des 60 classes %.2f ms (ordre des relations), %.2f ms (ensemble) ; "
              "classes des 1500 élèves %.2f ms ; élèves des 120 groupes %.2f ms\n",
              relations, ensemble, classesEleves, groupesEleves);
  std::printf("(%ld prédicats vrais, %ld visites)\n", oui, visites);
  VerUtilisateurConnecte::DefinirSource(nullptr);
  maj->MettreAJour(0, nullptr);
}

}  // namespace

int main() {
  ql::business::DeclarerUnites();
  ql::DemarrerUnites();
  const int code = bench::Lancer([] { Lancer(); });
  ql::ArreterUnites();
  return code;
}
