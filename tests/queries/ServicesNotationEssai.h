// Records of the grading side for the query tests: levels, subjects, services (a root is its own
// parent), grading periods (optionally registered as predefined), the service-period and
// class-period relations, assignments and their services.
#pragma once

#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_SousMatiere.h"
#include "tests/queries/BaseRequetesEssai.h"

namespace ql::ServicesNotationEssai {

using BaseRequetesEssai::Creer;

inline TDateTime Decaler(TDateTime ADate, double AJours) { return TDateTime(ADate.Valeur + AJours); }

// Teachers numbered 1 to ANombre in an empty base, so that services may name them.
inline void Professeurs(TBaseXiVer& B, Integer ANombre) {
  for (Integer i = 1; i <= ANombre; ++i) {
    TypeProfesseur p = B.XiProfesseur->NouvelArticle();
    p.Nom = u"P" + IntToStr(i);
    p.NumeroAuthentifiant = p.NumeroAuthentifiantCAS = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantQuillary = 0;
    p.NumeroAutorisation = p.NumeroCivilite = p.NumeroContraintes = p.NumeroCoordonnees = 0;
    p.NumeroDiscipline = p.NumeroDisciplineRecrut = p.NumeroEtablissementVS = p.NumeroFonctionProf = 0;
    p.NumeroGrade = p.NumeroInspecteur = p.NumeroVeraDud = p.NumeroMatierePref = 0;
    p.NumeroModaliteAffectation = p.NumeroModaliteService = p.NumeroNatureSupport = p.NumeroStatut = 0;
    p.NumeroVilleNaissance = 0;
    Creer(B.XiProfesseur, p);
  }
}

inline Cardinal Niveau(TBaseXiVer& B, const char16_t* ALibelle) {
  TypeNiveau n = B.XiNiveau->NouvelArticle();
  n.Libelle = ALibelle;
  return Creer(B.XiNiveau, n);
}
inline Cardinal MetaMatiere(TBaseXiVer& B, const char16_t* ALibelle,
                            TypeOrigineCreationMetaMatiere AOrigine = TypeOrigineCreationMetaMatiere::OCMM_Utilisateur) {
  TypeMetaMatiere m = B.XiMetaMatiere->NouvelArticle();
  m.Libelle = ALibelle;
  m.OrigineCreation = AOrigine;
  m.NumeroPilierDeCompetence = 0;
  return Creer(B.XiMetaMatiere, m);
}
inline Cardinal Matiere(TBaseXiVer& B, const char16_t* ACode, Cardinal AMeta = 0, bool ALVE = false) {
  TypeMatiere m = B.XiMatiere->NouvelArticle();
  m.Code = ACode;
  m.Libelle = ACode;
  m.NumeroMetaMatiere = AMeta;
  m.NumeroDiscipline = 0;
  m.EstLVE = ALVE;
  return Creer(B.XiMatiere, m);
}
// A service of a class, a group or both; APere is the parent service's number (0: a root). A
// sub-subject service gets a sub-subject of its own under AMatiere.
inline Cardinal Service(TBaseXiVer& B, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur = 0,
                        Cardinal APere = 0, TypeGenreService AGenre = TypeGenreService::GS_Matiere,
                        Cardinal ARattachement = 0) {
  const auto ident = [&](Cardinal N) { return N != 0 ? OutilsTables::ContenuSiExiste(*B.XiService, N)->Ident : 0; };
  TypeService s = B.XiService->NouvelArticle();
  s.GenreService = AGenre;
  s.NumeroMatiere = AMatiere;
  if (AGenre == TypeGenreService::GS_SousMatiere) {
    TypeSousMatiere sm = B.XiSousMatiere->NouvelArticle();
    sm.NumeroMatiereMere = AMatiere;
    sm.Libelle = u"SM" + IntToStr(Integer(B.XiSousMatiere->NombreArticles()) + 1);
    s.NumeroMatiere = Creer(B.XiSousMatiere, sm);
  }
  s.NumeroClasse = AClasse;
  s.NumeroGroupe = AGroupe;
  s.NumeroProfesseur = AProfesseur;
  s.NumeroSurMatiere = 0;
  s.IdentServicePere = ident(APere);
  s.IdentServiceRattachement = ident(ARattachement);
  const Cardinal n = Creer(B.XiService, s);
  if (APere == 0) {
    s = *OutilsTables::ContenuSiExiste(*B.XiService, n);
    s.IdentServicePere = s.Ident;
    B.XiService->Modifier(n, s);
  }
  return n;
}
// APredefinie >= 0: registered as the predefined period of that kind.
inline Cardinal Periode(TBaseXiVer& B, const char16_t* ALibelle, TypeGenreNotation AGenre, Integer AIndice,
                        Integer APredefinie = -1) {
  TypePeriodeNotation p = B.XiPeriodeNotation->NouvelArticle();
  p.Libelle = ALibelle;
  p.InfosPeriodeNotation.GenreNotation = AGenre;
  if (AGenre == TypeGenreNotation::Trimestrielle)
    p.InfosPeriodeNotation.NotationTrimestrielle = TypeNotationTrimestrielle(AIndice);
  if (AGenre == TypeGenreNotation::Semestrielle)
    p.InfosPeriodeNotation.NotationSemestrielle = TypeNotationSemestrielle(AIndice);
  const Cardinal n = Creer(B.XiPeriodeNotation, p);
  if (APredefinie >= 0) {
    B.XiPeriodeNotation->AffecterPeriodePredefinie(n, APredefinie);
    B.XiPeriodeNotation->DeclarerPeriodePredefinie(n);
  }
  return n;
}
inline Cardinal RelationService(TBaseXiVer& B, Cardinal AService, Cardinal APeriode, bool AActive = true) {
  TypeRelationPeriodeNotationService r = B.XiRelationPeriodeNotationService->NouvelArticle();
  r.NumeroService = AService;
  r.NumeroPeriodeNotation = APeriode;
  r.PeriodeActive = AActive;
  return Creer(B.XiRelationPeriodeNotationService, r);
}
inline Cardinal RelationClasse(TBaseXiVer& B, Cardinal AClasse, Cardinal APeriode, bool ANotes, bool AApp) {
  TypeRelationPeriodeNotationClasse r = B.XiRelationPeriodeNotationClasse->NouvelArticle();
  r.NumeroClasse = AClasse;
  r.NumeroPeriodeNotation = APeriode;
  r.NumeroBulletin = 0;
  r.NoteCloturee = ANotes;
  r.AppCloturee = AApp;
  return Creer(B.XiRelationPeriodeNotationClasse, r);
}
inline Cardinal Devoir(TBaseXiVer& B, TDateTime ADate, Cardinal AService, bool AVerrouille = false) {
  TypeDevoir d = B.XiDevoir->NouvelArticle();
  d.DateDevoir = ADate;
  d.NumeroService = AService;
  d.Verrouille = AVerrouille;
  return Creer(B.XiDevoir, d);
}
inline Cardinal DevoirService(TBaseXiVer& B, Cardinal ADevoir, Cardinal AService, Cardinal APrincipale,
                              Cardinal ASecondaire = 0) {
  TypeRelationDevoirService r = B.XiRelationDevoirService->NouvelArticle();
  r.NumeroDevoir = ADevoir;
  r.NumeroService = AService;
  r.NumeroPeriodeNotationPrincipale = APrincipale;
  r.NumeroPeriodeNotationSecondaire = ASecondaire;
  return Creer(B.XiRelationDevoirService, r);
}

}  // namespace ql::ServicesNotationEssai
