// Times the query layer's hot answers against SQLite in memory holding the same rows with its
// best indexes (covering ones): 1,500 pupils in 50 classes, 10 services a class, 400,000 grades
// over the year; each pupil in one class (one in ten changes class on 1 February) and three
// groups. Lines: a pupil's period average over all services (service averages by the average
// engine, then their mean), a class's average for every subject (each pupil's service average,
// then the class's), the members of every class at a date, a teacher's services in 8 classes with
// each service's pupils and current grading period at a date, every pupil's display text sorted
// in French collation (SQLite given the same collation).
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/BenchCommun.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Units.h"
#include "queries/Demarrage.h"
#include "queries/data/RequetesVer_Eleve.h"
#include "queries/data/Requetes_CalculMoyenne.h"
#include "queries/data/Requetes_ServiceNotation.h"
#include "queries/texts/RequetesVisu_Eleve.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/toolkit/OutilsTables.h"

using namespace ql;
using bench::Mesurer;
using bench::Sqlite;

namespace {

constexpr Cardinal NbClasses = 50, ElevesParClasse = 30, ServicesParClasse = 10, NbGroupes = 120;
constexpr Cardinal NbEleves = NbClasses * ElevesParClasse, NbServices = NbClasses * ServicesParClasse;
constexpr Cardinal NbNotes = 400000;
constexpr double PremierJour = 45901;                 // 1 September 2025
constexpr double Fevrier = 46054, DernierJour = 46206;  // 1 February, 3 July 2026
constexpr double DebutPeriode = 45901, FinPeriode = 46022;  // the first term
Int64 somme = 0;  // keeps the answers from being optimised away

struct TConfiguration final : IParametresServiceParDefaut {
  TypeAffichageServiceParDefaut AffichageServiceParDefaut() const override { return {}; }
};

Cardinal ClasseDe(Cardinal AEleve) { return (AEleve - 1) / ElevesParClasse + 1; }
// Each teacher teaches one subject in 8 neighbouring classes: teacher 1 has the first subject of
// classes 1 to 8.
Cardinal ProfesseurDe(Cardinal AService) {
  const Cardinal classe = (AService - 1) / ServicesParClasse, matiere = (AService - 1) % ServicesParClasse;
  return (classe / 8) * ServicesParClasse + matiere + 1;
}
constexpr Cardinal ProfesseurDeHuitClasses = 1;
constexpr double Aujourdhui = 46100;  // 19 March 2026

struct TEcole {
  TEcole() {
    for (Cardinal e = 1; e <= NbEleves; ++e) {
      TypeEleve eleve{};
      eleve.Ident = e;
      eleve.Nom = u"Élève " + IntToStr(Integer(e));
      eleve.Prenom = (e % 3 == 0 ? u"Émile" : e % 3 == 1 ? u"Eva" : u"éric") + String(u" ") + IntToStr(Integer(e % 97));
      if (Eleves->AjouterArticle(eleve) == 0) throw std::runtime_error("élève refusé");
    }
    for (Cardinal s = 1; s <= NbServices; ++s) {
      TypeService service{};
      service.Ident = s;
      service.NumeroMatiere = s;
      service.NumeroProfesseur = ProfesseurDe(s);
      service.NumeroClasse = (s - 1) / ServicesParClasse + 1;
      Services->AjouterArticle(service);
    }
    Annee->SetPremiereEtDerniereDate(TDateTime(PremierJour), TDateTime(DernierJour), true);
    // The three trimesters, between the year's period dates.
    using PO = TypePeriodeNotationOfficielle;
    const double bornes[4] = {PremierJour, Annee->DateDebutPeriode(PO::PremierTrimestre).Valeur,
                              Annee->DateDebutPeriode(PO::SecondTrimestre).Valeur, DernierJour};
    const TypeNotationTrimestrielle trimestres[3] = {TypeNotationTrimestrielle::Trimestre1,
                                                     TypeNotationTrimestrielle::Trimestre2,
                                                     TypeNotationTrimestrielle::Trimestre3};
    for (Cardinal t = 0; t < 3; ++t) {
      TypePeriodeNotation p{};
      p.Ident = t + 1;
      p.Libelle = u"Trimestre " + IntToStr(Integer(t + 1));
      p.InfosPeriodeNotation.GenreNotation = TypeGenreNotation::Trimestrielle;
      p.InfosPeriodeNotation.NotationTrimestrielle = trimestres[t];
      p.DateDebut = TDateTime(bornes[t]);
      p.DateFin = TDateTime(bornes[t + 1] - 1);
      if (Periodes->AjouterArticle(p) == 0) throw std::runtime_error("période refusée");
    }
    Cardinal ident = 0;
    const auto relation = [&](TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AEleve, double ADe, double AA) {
      TypeRelationRessourceEleve r{};
      r.Ident = ++ident;
      r.GenreRessource = AGenre;
      r.NumeroRessource = ARessource;
      r.NumeroEleve = AEleve;
      r.DateDebut = TDateTime(ADe);
      r.DateFin = TDateTime(AA);
      if (Relations->AjouterArticle(r) == 0) throw std::runtime_error("appartenance refusée");
    };
    for (Cardinal e = 1; e <= NbEleves; ++e) {
      if (e % 10 == 0) {
        relation(TypeGenreRessource::Classe, ClasseDe(e), e, PremierJour, Fevrier - 1);
        relation(TypeGenreRessource::Classe, ClasseDe(e) % NbClasses + 1, e, Fevrier, DernierJour);
      } else {
        relation(TypeGenreRessource::Classe, ClasseDe(e), e, PremierJour, DernierJour);
      }
      for (Cardinal g = 0; g < 3; ++g) relation(TypeGenreRessource::Groupe, (e * 7 + g * 31) % NbGroupes + 1, e, PremierJour, DernierJour);
    }
    Cardinal notes = 0;
    for (Cardinal k = 0; notes < NbNotes; ++k) {
      const Cardinal service = k % NbServices + 1;
      TypeDevoir d{};
      d.Ident = k + 1;
      d.NumeroService = service;
      d.DateDevoir = TDateTime(PremierJour + double(k / NbServices) * 2);
      d.DateCreation = TDateTime(double(k + 1));
      d.IdentifiantGUID = TGUID::Nouveau();
      const Cardinal devoir = Devoirs->AjouterArticle(d);
      if (devoir == 0) throw std::runtime_error("devoir refusé");
      const Cardinal premier = ((service - 1) / ServicesParClasse) * ElevesParClasse + 1;
      for (Cardinal e = premier; e < premier + ElevesParClasse && notes < NbNotes; ++e, ++notes) {
        TypeNoteDEleve n{};
        n.Ident = notes + 1;
        n.NumeroDevoir = devoir;
        n.NumeroEleve = e;
        n.Note = TypeNote((((e + k) % 21) << 8) + (e * k) % 100);
        if (Notes->AjouterArticle(n) == 0) throw std::runtime_error("note refusée");
      }
    }
  }
  TConfiguration Configuration;
  Possede<TXiService> Services = CreerPossede<TXiService>(&Configuration, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                          nullptr);
  Possede<TXiEleve> Eleves =
      CreerPossede<TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiDevoir> Devoirs = CreerPossede<TXiDevoir>(Services.get());
  Possede<TXiNoteDEleve> Notes = CreerPossede<TXiNoteDEleve>(Devoirs.get(), Eleves.get());
  Possede<TXiRelationRessourceEleve> Relations =
      CreerPossede<TXiRelationRessourceEleve>(nullptr, Eleves.get(), nullptr, nullptr);
  Possede<TParametresGrille> Grille = CreerPossede<TParametresGrille>();
  Possede<TParametresAnnee> Annee = CreerPossede<TParametresAnnee>(Grille.get());
  Possede<TXiPeriodeNotation> Periodes = CreerPossede<TXiPeriodeNotation>(Annee.get());
  Possede<TParametresNotation> Notation = CreerPossede<TParametresNotation>();
  Possede<TRequetesCalculMoyenne> Moteur = CreerPossede<TRequetesCalculMoyenne>(Notation.get());
  Possede<TRequetesEleveVer> RequetesEleve = CreerPossede<TRequetesEleveVer>(
      Relations.get(), nullptr, nullptr, Eleves.get(), nullptr, nullptr, nullptr, nullptr, Annee.get(), nullptr);
  // Only what the services' pupils and the period of a date read.
  Possede<TRequetesServiceNotation> RequetesService = CreerPossede<TRequetesServiceNotation>(
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, Annee.get(), nullptr,
      RequetesEleve.get(), nullptr, Periodes.get(), Services.get(), nullptr);
};

std::unique_ptr<Sqlite> ConstruireSqlite(TEcole& AEcole) {
  auto q = std::make_unique<Sqlite>(":memory:");
  q->Exec("CREATE TABLE devoir(ident INTEGER PRIMARY KEY, service INTEGER NOT NULL, date REAL NOT NULL)");
  q->Exec("CREATE TABLE note(ident INTEGER PRIMARY KEY, devoir INTEGER NOT NULL, eleve INTEGER NOT NULL, "
          "note REAL NOT NULL)");
  q->Exec("CREATE TABLE relation(ident INTEGER PRIMARY KEY, genre INTEGER, ressource INTEGER, eleve INTEGER, "
          "debut REAL, fin REAL)");
  q->Exec("CREATE TABLE eleve(ident INTEGER PRIMARY KEY, nom TEXT NOT NULL, prenom TEXT NOT NULL)");
  q->Exec("CREATE TABLE service(ident INTEGER PRIMARY KEY, professeur INTEGER NOT NULL, classe INTEGER NOT NULL)");
  q->Exec("CREATE TABLE periode(ident INTEGER PRIMARY KEY, genre INTEGER NOT NULL, debut REAL NOT NULL, "
          "fin REAL NOT NULL)");
  sqlite3_stmt* se = q->Preparer("INSERT INTO service VALUES(?, ?, ?)");
  for (Cardinal s = 1; s <= NbServices; ++s) {
    const TypeService* service = OutilsTables::ContenuSiExiste(*AEcole.Services, s);
    sqlite3_bind_int(se, 1, int(s));
    sqlite3_bind_int(se, 2, int(service->NumeroProfesseur));
    sqlite3_bind_int(se, 3, int(service->NumeroClasse));
    q->Executer(se);
  }
  sqlite3_stmt* pe = q->Preparer("INSERT INTO periode VALUES(?, 1, ?, ?)");
  for (Cardinal p = 1; p <= 3; ++p) {
    const TypePeriodeNotation* periode = OutilsTables::ContenuSiExiste(*AEcole.Periodes, p);
    sqlite3_bind_int(pe, 1, int(p));
    sqlite3_bind_double(pe, 2, periode->DateDebut.Valeur);
    sqlite3_bind_double(pe, 3, periode->DateFin.Valeur);
    q->Executer(pe);
  }
  sqlite3_stmt* el = q->Preparer("INSERT INTO eleve VALUES(?, ?, ?)");
  for (Cardinal e = 1; e <= NbEleves; ++e) {
    const TypeEleve* eleve = OutilsTables::ContenuSiExiste(*AEcole.Eleves, e);
    const std::string nom = StringToUtf8(eleve->Nom), prenom = StringToUtf8(eleve->Prenom);
    sqlite3_bind_int(el, 1, int(e));
    sqlite3_bind_text(el, 2, nom.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(el, 3, prenom.c_str(), -1, SQLITE_TRANSIENT);
    q->Executer(el);
  }
  // The program's French collation, as the lists sort.
  sqlite3_create_collation(
      q->Db(), "FRANCAIS", SQLITE_UTF8, nullptr, [](void*, int la, const void* a, int lb, const void* b) {
        return int(AnsiCompareText(Utf8ToString(std::string(static_cast<const char*>(a), std::size_t(la))),
                                   Utf8ToString(std::string(static_cast<const char*>(b), std::size_t(lb)))));
      });
  sqlite3_stmt* d = q->Preparer("INSERT INTO devoir VALUES(?, ?, ?)");
  sqlite3_stmt* n = q->Preparer("INSERT INTO note VALUES(?, ?, ?, ?)");
  sqlite3_stmt* r = q->Preparer("INSERT INTO relation VALUES(?, ?, ?, ?, ?, ?)");
  q->Exec("BEGIN");
  TypeParcoursIndexT<TypeDevoir> pd;
  AEcole.Devoirs->DebuterParcours(pd);
  while (AEcole.Devoirs->ParcoursSuivant(pd)) {
    sqlite3_bind_int(d, 1, int(pd.FNumero));
    sqlite3_bind_int(d, 2, int(pd.FArticle->Contenu.NumeroService));
    sqlite3_bind_double(d, 3, pd.FArticle->Contenu.DateDevoir.Valeur);
    q->Executer(d);
  }
  TypeParcoursIndexT<TypeNoteDEleve> pn;
  AEcole.Notes->DebuterParcours(pn);
  while (AEcole.Notes->ParcoursSuivant(pn)) {
    sqlite3_bind_int(n, 1, int(pn.FNumero));
    sqlite3_bind_int(n, 2, int(pn.FArticle->Contenu.NumeroDevoir));
    sqlite3_bind_int(n, 3, int(pn.FArticle->Contenu.NumeroEleve));
    sqlite3_bind_double(n, 4, NoteEnReel(pn.FArticle->Contenu.Note));
    q->Executer(n);
  }
  TypeParcoursIndexT<TypeRelationRessourceEleve> pr;
  AEcole.Relations->DebuterParcours(pr);
  while (AEcole.Relations->ParcoursSuivant(pr)) {
    const TypeRelationRessourceEleve& c = pr.FArticle->Contenu;
    sqlite3_bind_int(r, 1, int(pr.FNumero));
    sqlite3_bind_int(r, 2, int(c.GenreRessource));
    sqlite3_bind_int(r, 3, int(c.NumeroRessource));
    sqlite3_bind_int(r, 4, int(c.NumeroEleve));
    sqlite3_bind_double(r, 5, c.DateDebut.Valeur);
    sqlite3_bind_double(r, 6, c.DateFin.Valeur);
    q->Executer(r);
  }
  q->Exec("COMMIT");
  // Covering indexes for each question.
  q->Exec("CREATE INDEX devoir_service ON devoir(service, date, ident)");
  q->Exec("CREATE INDEX devoir_date ON devoir(ident, date, service)");
  q->Exec("CREATE INDEX note_eleve ON note(eleve, devoir, note)");
  q->Exec("CREATE INDEX note_devoir ON note(devoir, eleve, note)");
  q->Exec("CREATE INDEX relation_ressource ON relation(genre, ressource, fin, debut, eleve)");
  q->Exec("CREATE INDEX service_professeur ON service(professeur, ident, classe)");
  q->Exec("CREATE INDEX periode_genre ON periode(genre, debut, fin, ident)");
  q->Exec("ANALYZE");
  return q;
}

// Every pupil's average over the first term: each service's average by the engine, then the
// mean of the service averages.
double MoyennesDesEleves(TEcole& AEcole) {
  TRequetesCalculMoyenne& moteur = *AEcole.Moteur;
  return Mesurer([&] {
    std::map<Cardinal, TypeTableauDeNotes> parService;
    for (Cardinal e = 1; e <= NbEleves; ++e) {
      parService.clear();
      for (Cardinal n : AEcole.Notes->ListeParEleve(e)) {
        const TypeNoteDEleve* note = OutilsTables::ContenuSiExiste(*AEcole.Notes, n);
        const TypeDevoir* devoir = OutilsTables::ContenuSiExiste(*AEcole.Devoirs, note->NumeroDevoir);
        if (devoir->DateDevoir.Valeur < DebutPeriode || devoir->DateDevoir.Valeur > FinPeriode) continue;
        TypeTableauDeNotes& t = parService[devoir->NumeroService];
        if (t.FTableNotes.empty()) InitialiserTableauDeNotes(t);
        moteur.AjouterNote(note->Note, 256, false, false, false, 20 * 256, false, t);
      }
      TypeTableauDeNotes moyennes;
      InitialiserTableauDeNotes(moyennes);
      for (auto& [service, t] : parService)
        moteur.AjouterNote(moteur.CalculerMoyenne(t, true, 256, 256, TypeArrondi::PasDArrondi), 256, false, false,
                           false, 20 * 256, false, moyennes);
      somme += moteur.CalculerMoyenne(moyennes, true, 256, 256, TypeArrondi::PasDArrondi);
    }
  });
}

double MoyennesDesElevesSqlite(Sqlite& AQ) {
  sqlite3_stmt* s = AQ.Preparer(
      "SELECT AVG(m) FROM (SELECT AVG(n.note) AS m FROM note n JOIN devoir d ON d.ident = n.devoir "
      "WHERE n.eleve = ? AND d.date BETWEEN ? AND ? GROUP BY d.service)");
  return Mesurer([&] {
    for (Cardinal e = 1; e <= NbEleves; ++e) {
      sqlite3_bind_int(s, 1, int(e));
      sqlite3_bind_double(s, 2, DebutPeriode);
      sqlite3_bind_double(s, 3, FinPeriode);
      while (sqlite3_step(s) == SQLITE_ROW) somme += Int64(sqlite3_column_double(s, 0) * 100);
      sqlite3_reset(s);
    }
  });
}

// Every class's average in each of its services: each pupil's average, then their mean.
double MoyennesDesClasses(TEcole& AEcole) {
  TRequetesCalculMoyenne& moteur = *AEcole.Moteur;
  return Mesurer([&] {
    std::map<Cardinal, TypeTableauDeNotes> parEleve;
    for (Cardinal s = 1; s <= NbServices; ++s) {
      parEleve.clear();
      for (Cardinal d : AEcole.Devoirs->ListeParService(s))
        for (Cardinal n : AEcole.Notes->ListeParDevoir(d)) {
          const TypeNoteDEleve* note = OutilsTables::ContenuSiExiste(*AEcole.Notes, n);
          TypeTableauDeNotes& t = parEleve[note->NumeroEleve];
          if (t.FTableNotes.empty()) InitialiserTableauDeNotes(t);
          moteur.AjouterNote(note->Note, 256, false, false, false, 20 * 256, false, t);
        }
      TypeTableauDeNotes moyennes;
      InitialiserTableauDeNotes(moyennes);
      for (auto& [eleve, t] : parEleve)
        moteur.AjouterNote(moteur.CalculerMoyenne(t, true, 256, 256, TypeArrondi::PasDArrondi), 256, false, false,
                           false, 20 * 256, false, moyennes);
      somme += moteur.CalculerMoyenne(moyennes, false, 256, 256, TypeArrondi::PasDArrondi);
    }
  });
}

double MoyennesDesClassesSqlite(Sqlite& AQ) {
  sqlite3_stmt* s = AQ.Preparer(
      "SELECT AVG(m) FROM (SELECT AVG(n.note) AS m FROM devoir d JOIN note n ON n.devoir = d.ident "
      "WHERE d.service = ? GROUP BY n.eleve)");
  return Mesurer([&] {
    for (Cardinal service = 1; service <= NbServices; ++service) {
      sqlite3_bind_int(s, 1, int(service));
      while (sqlite3_step(s) == SQLITE_ROW) somme += Int64(sqlite3_column_double(s, 0) * 100);
      sqlite3_reset(s);
    }
  });
}

double MembresDesClasses(TEcole& AEcole) {
  return Mesurer([&] {
    std::vector<Cardinal> eleves;
    for (Cardinal c = 1; c <= NbClasses; ++c) {
      AEcole.RequetesEleve->GetElevesDeLaClasse(c, eleves, TDateTime(46100), TDateTime(46100));
      for (Cardinal e : eleves) somme += e;
    }
  });
}

double MembresDesClassesSqlite(Sqlite& AQ) {
  sqlite3_stmt* s = AQ.Preparer(
      "SELECT DISTINCT eleve FROM relation WHERE genre = 2 AND ressource = ? AND fin >= ? AND debut <= ? "
      "ORDER BY eleve");
  return Mesurer([&] {
    for (Cardinal c = 1; c <= NbClasses; ++c) {
      sqlite3_bind_int(s, 1, int(c));
      sqlite3_bind_double(s, 2, 46100);
      sqlite3_bind_double(s, 3, 46100);
      while (sqlite3_step(s) == SQLITE_ROW) somme += sqlite3_column_int(s, 0);
      sqlite3_reset(s);
    }
  });
}

// The services of a teacher of 8 classes, each with its pupils and its current grading period at
// a date (the grade book's opening).
double ServicesDuProfesseur(TEcole& AEcole) {
  return Mesurer([&] {
    std::vector<Cardinal> eleves;
    for (Cardinal s : AEcole.Services->ListeParProfesseur(ProfesseurDeHuitClasses)) {
      const TypeService* service = OutilsTables::ContenuSiExiste(*AEcole.Services, s);
      AEcole.RequetesEleve->GetElevesDeLaClasse(service->NumeroClasse, eleves, TDateTime(Aujourdhui),
                                                TDateTime(Aujourdhui));
      Cardinal periode = 0;
      AEcole.RequetesService->GetPeriodeNotationDeLaDate(periode, 1, TDateTime(Aujourdhui));
      somme += Int64(periode);
      for (Cardinal e : eleves) somme += e;
    }
  });
}

// The line above measures what it says: 8 services, each with pupils and a period found.
void VerifierServicesDuProfesseur(TEcole& AEcole) {
  const std::vector<Cardinal> services = AEcole.Services->ListeParProfesseur(ProfesseurDeHuitClasses);
  if (services.size() != 8) throw std::runtime_error("le professeur n'a pas 8 services");
  std::vector<Cardinal> eleves;
  for (Cardinal s : services) {
    AEcole.RequetesEleve->GetElevesDeLaClasse(OutilsTables::ContenuSiExiste(*AEcole.Services, s)->NumeroClasse, eleves,
                                              TDateTime(Aujourdhui), TDateTime(Aujourdhui));
    Cardinal periode = 0;
    if (eleves.empty() || !AEcole.RequetesService->GetPeriodeNotationDeLaDate(periode, 1, TDateTime(Aujourdhui)))
      throw std::runtime_error("service sans élèves ou sans période");
  }
}

double ServicesDuProfesseurSqlite(Sqlite& AQ) {
  sqlite3_stmt* s = AQ.Preparer(
      "SELECT DISTINCT s.ident, r.eleve FROM service s JOIN relation r ON r.genre = 2 AND r.ressource = s.classe "
      "AND r.fin >= ?2 AND r.debut <= ?2 WHERE s.professeur = ?1 ORDER BY s.ident, r.eleve");
  sqlite3_stmt* p = AQ.Preparer("SELECT ident FROM periode WHERE genre = 1 AND debut <= ?1 AND fin >= ?1 LIMIT 1");
  return Mesurer([&] {
    sqlite3_bind_int(s, 1, int(ProfesseurDeHuitClasses));
    sqlite3_bind_double(s, 2, Aujourdhui);
    Int64 service = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      if (sqlite3_column_int64(s, 0) != service) {
        // A new service: its current period.
        service = sqlite3_column_int64(s, 0);
        sqlite3_bind_double(p, 1, Aujourdhui);
        while (sqlite3_step(p) == SQLITE_ROW) somme += sqlite3_column_int(p, 0);
        sqlite3_reset(p);
      }
      somme += sqlite3_column_int(s, 1);
    }
    sqlite3_reset(s);
  });
}

// Every pupil's name and first name as the lists show it, sorted in French collation.
double TextesDesEleves(TEcole& AEcole) {
  return Mesurer([&] {
    std::vector<String> textes;
    textes.reserve(NbEleves);
    for (Cardinal e = 1; e <= NbEleves; ++e) {
      const TypeEleve* eleve = OutilsTables::ContenuSiExiste(*AEcole.Eleves, e);
      textes.push_back(TRequetesVisuEleve::StrNomEtPrenomSelonMode(*eleve, TypeModeNomEtPrenom::MNP_Nom_Prenom));
    }
    std::sort(textes.begin(), textes.end(), [](const String& a, const String& b) { return AnsiCompareText(a, b) < 0; });
    somme += Int64(textes.front().size());
  });
}

double TextesDesElevesSqlite(Sqlite& AQ) {
  sqlite3_stmt* s = AQ.Preparer("SELECT nom || ' ' || prenom AS t FROM eleve ORDER BY t COLLATE FRANCAIS");
  return Mesurer([&] {
    while (sqlite3_step(s) == SQLITE_ROW) somme += sqlite3_column_bytes(s, 0);
    sqlite3_reset(s);
  });
}

}  // namespace

int main(int argc, char** argv) {
  queries::DeclarerUnites();
  DemarrerUnites();
  const int code = bench::Lancer([&] {
    const int repetitions = bench::Repetitions(argc, argv, 5);
    TEcole ecole;
    std::unique_ptr<Sqlite> eux = ConstruireSqlite(ecole);
    VerifierServicesDuProfesseur(ecole);
    const std::string sqlite = "SQLite in memory, covering";
    std::vector<bench::Ligne> lignes;
    lignes.push_back({"term average, 1500 pupils", {"", [&] { return MoyennesDesEleves(ecole); }},
                      {{sqlite, [&] { return MoyennesDesElevesSqlite(*eux); }}}});
    lignes.push_back({"class averages, 500 subj.", {"", [&] { return MoyennesDesClasses(ecole); }},
                      {{sqlite, [&] { return MoyennesDesClassesSqlite(*eux); }}}});
    lignes.push_back({"members of 50 classes", {"", [&] { return MembresDesClasses(ecole); }},
                      {{sqlite, [&] { return MembresDesClassesSqlite(*eux); }}}});
    lignes.push_back({"teacher of 8 classes", {"", [&] { return ServicesDuProfesseur(ecole); }},
                      {{sqlite, [&] { return ServicesDuProfesseurSqlite(*eux); }}}});
    lignes.push_back({"pupil texts, 1500 sorted", {"", [&] { return TextesDesEleves(ecole); }},
                      {{sqlite, [&] { return TextesDesElevesSqlite(*eux); }}}});
    bench::ComparerAvecCharge(lignes, repetitions);
    std::printf("[%lld]\n", static_cast<long long>(somme));
  });
  ArreterUnites();
  return code;
}
