// The tables that teaching and assessment records point to, built light: teachers and classes
// are made without their own references (their tables get no neighbours they do not read), so
// each test checks only the references of the tables it is about.
#pragma once

#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/ParametresKel_Previsionnel.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_DisciplineGEP.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_SousMatiere.h"
#include "tables/tables/TableKel_SurMatiere.h"

namespace ql {

// The configuration's default service layout, as the test sets it.
struct TConfigurationServicesEssai final : IParametresServiceParDefaut {
  TypeAffichageServiceParDefaut AffichageServiceParDefaut() const override { return Affichage; }
  TypeAffichageServiceParDefaut Affichage;
};

struct TEnseignementEssai {
  TEnseignementEssai() {
    Assoc.Declarer(TypeGenreService::GS_Matiere, Matieres.get());
    Assoc.Declarer(TypeGenreService::GS_SousMatiere, SousMatieres.get());
    Services->SetAssocGenres(&Assoc);
    Previsionnel->InitialiserParDefaut();
    Grille->InitialiserParDefaut();
    TypeEnteteCP e = Entetes->NouvelArticle();
    e.Libelle = u"Principal";
    Entetes->SetNumeroEntetePrincipale(Entetes->Creer(e));
  }
  Cardinal AjouterMatiere(const String& ACode, bool AEstLVE = false) {
    TypeMatiere m = Matieres->NouvelArticle();
    m.Code = ACode;
    m.Libelle = ACode;
    m.EstLVE = AEstLVE;
    return Matieres->Creer(m);
  }
  Cardinal AjouterProfesseur(const String& ANom) {
    TypeProfesseur p{};
    p.Nom = ANom;
    return Professeurs->Creer(p);
  }
  Cardinal AjouterClasse(const String& ANom, TypeGenreNotation AGenre = TypeGenreNotation::Trimestrielle) {
    TypeClasse c{};
    c.Nom = ANom;
    c.GenreNotation = AGenre;
    return Classes->Creer(c);
  }
  Cardinal AjouterGroupe(const String& ANom) {
    TypeGroupe g{};
    g.NomTym = ANom;
    g.NomVERDANE = ANom;
    return Groupes->Creer(g);
  }
  Cardinal AjouterEleve(const String& ANom) {
    TypeEleve e{};
    e.Nom = ANom;
    return Eleves->Creer(e);
  }
  // APere 0 makes a root (its own parent).
  Cardinal AjouterService(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe,
                          Cardinal AProfesseur, Cardinal APere = 0, bool ACoEnseignement = false) {
    TypeService s = Services->NouvelArticle();
    FixerGenreService(s, AGenre);
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    s.NumeroProfesseur = AProfesseur;
    s.EstEnCoEnseignement = ACoEnseignement;
    s.IdentServicePere = Services->IdentDepuisNumero(APere);
    const Cardinal n = Services->Creer(s);
    if (APere == 0) {
      s.IdentServicePere = s.Ident;
      Services->Modifier(n, s);
    }
    return n;
  }
  Cardinal AjouterNiveau(const String& ALibelle) {
    TypeNiveau n = Niveaux->NouvelArticle();
    n.Libelle = ALibelle;
    return Niveaux->Creer(n);
  }
  Cardinal AjouterPeriode(const String& ALibelle, TypeOrigineCreationPeriodeNotation AOrigine,
                          TypePeriodeDeNotation AInfos = {}) {
    TypePeriodeNotation p = Periodes->NouvelArticle();
    p.Libelle = ALibelle;
    p.OrigineCreation = AOrigine;
    p.InfosPeriodeNotation = AInfos;
    return Periodes->Creer(p);
  }
  // The six predefined periods, registered as the initial-records manager does.
  void CreerPeriodesPredefinies() {
    using OP = TypeOrigineCreationPeriodeNotation;
    using G = TypeGenreNotation;
    using T = TypeNotationTrimestrielle;
    using S = TypeNotationSemestrielle;
    const struct {
      const char16_t* Libelle;
      OP Origine;
      TypePeriodeDeNotation Infos;
    } predefinies[] = {{u"Trimestre 1", OP::OCPN_Pre_Trimestre1, {G::Trimestrielle, T::Trimestre1, S::Semestre1}},
                       {u"Trimestre 2", OP::OCPN_Pre_Trimestre2, {G::Trimestrielle, T::Trimestre2, S::Semestre1}},
                       {u"Trimestre 3", OP::OCPN_Pre_Trimestre3, {G::Trimestrielle, T::Trimestre3, S::Semestre1}},
                       {u"Semestre 1", OP::OCPN_Pre_Semestre1, {G::Semestrielle, T::Trimestre1, S::Semestre1}},
                       {u"Semestre 2", OP::OCPN_Pre_Semestre2, {G::Semestrielle, T::Trimestre1, S::Semestre2}},
                       {u"Année continue", OP::OCPN_Pre_Annuelle, {G::Annuelle, T::Trimestre1, S::Semestre1}}};
    Integer k = 0;
    for (const auto& p : predefinies) {
      const Cardinal n = AjouterPeriode(p.Libelle, p.Origine, p.Infos);
      Periodes->ProtegerPeriode(n);
      Periodes->DeclarerPeriodePredefinie(n);
      Periodes->AffecterPeriodePredefinie(n, k++);
    }
  }

  Possede<TParametresPrevisionnel> Previsionnel = CreerPossede<TParametresPrevisionnel>();
  Possede<TParametresGrille> Grille = CreerPossede<TParametresGrille>();
  Possede<TParametresAnnee> Annee = CreerPossede<TParametresAnnee>(Grille.get());
  Possede<TXiPilierDeCompetence> Piliers = CreerPossede<TXiPilierDeCompetence>();
  Possede<TXiDisciplineGEP> DisciplinesGEP = CreerPossede<TXiDisciplineGEP>();
  Possede<TXiDiscipline> Disciplines = CreerPossede<TXiDiscipline>(DisciplinesGEP.get());
  Possede<TXiMetaMatiere> Metas = CreerPossede<TXiMetaMatiere>(Piliers.get());
  Possede<TXiMatiere> Matieres = CreerPossede<TXiMatiere>(Previsionnel.get(), Disciplines.get(), Metas.get());
  Possede<TXiNiveau> Niveaux = CreerPossede<TXiNiveau>();
  Possede<TXiEntete> Entetes = CreerPossede<TXiEntete>();
  Possede<TXiBulletin> Bulletins = CreerPossede<TXiBulletin>(Entetes.get());
  Possede<TXiProfesseur> Professeurs =
      CreerPossede<TXiProfesseur>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiClasse> Classes = CreerPossede<TXiClasse>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                       nullptr, nullptr, nullptr, Niveaux.get(), Professeurs.get());
  Possede<TXiPeriodeNotation> Periodes = CreerPossede<TXiPeriodeNotation>(Annee.get());
  TConfigurationServicesEssai Configuration;
  TAssocParGenreValeurEtTable Assoc;
  Possede<TXiGroupe> Groupes = CreerPossede<TXiGroupe>(nullptr, nullptr, nullptr, Niveaux.get());
  Possede<TXiSousMatiere> SousMatieres = CreerPossede<TXiSousMatiere>(Matieres.get());
  Possede<TXiSurMatiere> SurMatieres = CreerPossede<TXiSurMatiere>();
  Possede<TXiService> Services = CreerPossede<TXiService>(&Configuration, Classes.get(), Groupes.get(), Matieres.get(),
                                                          Professeurs.get(), SousMatieres.get(), SurMatieres.get());
  Possede<TXiEleve> Eleves = CreerPossede<TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr);
};

}  // namespace ql
