// Teachers: identity, administrative situation, links to contact details, online account,
// authentication identities and rights profile. Two reserved teachers (the empty one and
// "- Non encore désigné -"), registered at each opening, can be neither modified nor deleted and
// are left out of the counts and name lists.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/values/Duree.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_EtatVeraDud.h"
#include "tables/types/Type_MotDePasseCrypte.h"
#include "tables/types/Type_TableauTentativeConnexionCompte.h"

namespace ql {

class TParametresRessources;
class TXiAuthentifiant;
class TXiAutorisationProfesseur;
class TXiCivilite;
class TXiContraintesProfesseur;
class TXiDiscipline;
class TXiEtablissement;
class TXiFonctionProf;
class TXiGrade;
class TXiInspecteurPedagogique;
class TXiVeraDud;
class TXiMatiere;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiNatureSupport;
class TXiStatut;
class TXiVille;
struct TypeAutorisationProfesseur;

enum class TypeSupport : Byte { Principal, Secondaire, Gele };
QL_ENUM(TypeSupport, Principal, Secondaire, Gele)

struct TypeProfesseur {
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  String AbreviationNom;
  String Infos;
  Integer NombreDOccurences = 0;
  Cardinal NumeroCivilite = 0;
  Cardinal NumeroDiscipline = 0;
  String NumeroIndividu;
  Cardinal NumeroStatut = 0;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  TypeDuree OccupationPonderee;
  TypeDuree AHE;
  TypeDuree Decharge;
  TypeDuree DureeRestante;
  ByteBool EstExtrait;
  ByteBool RemplacantPotentiel;
  Cardinal NombreHeuresP1 = 0;
  Cardinal DemiJourneesAbsence = 0;
  TDateTime DateNaissance;
  Cardinal NumeroVilleNaissance = 0;
  String Diplome;
  Cardinal NumeroEtablissementVS = 0;
  String Commentaire;
  String NumeroInsee;
  TDateTime DateEntreeEchelon;
  Double NoteInspection = 0;
  Cardinal NumeroInspecteur = 0;
  Cardinal NumeroMatierePref = 0;
  Cardinal NumeroAutorisation = 0;
  Cardinal NumeroContraintes = 0;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroVeraDud = 0;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantQuillary = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  String NomJeuneFille;
  Cardinal NumeroGrade = 0;
  Cardinal EchelonGrade = 0;
  Cardinal NumeroModaliteAffectation = 0;
  Cardinal NumeroModaliteService = 0;
  Cardinal NumeroFonctionProf = 0;
  Cardinal NumeroNatureSupport = 0;
  Cardinal NumeroDisciplineRecrut = 0;
  TypeSupport Support{};
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  Cardinal NumeroGeneration = 0;
  String NUMEN;
  String ParametresInternet;
  ByteBool ConsultationCDTAutorisee;
  String CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
  ByteBool DestinataireInfosGenerales;
  ByteBool DestinataireInfosParent;
};
QL_RECORD(TypeProfesseur, Ident, Nom, Prenom, AbreviationNom, Infos, NombreDOccurences, NumeroCivilite, NumeroDiscipline,
          NumeroIndividu, NumeroStatut, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresServices,
          OccupationPonderee, AHE, Decharge, DureeRestante, EstExtrait, RemplacantPotentiel, NombreHeuresP1,
          DemiJourneesAbsence, DateNaissance, NumeroVilleNaissance, Diplome, NumeroEtablissementVS, Commentaire,
          NumeroInsee, DateEntreeEchelon, NoteInspection, NumeroInspecteur, NumeroMatierePref, NumeroAutorisation,
          NumeroContraintes, NumeroCoordonnees, NumeroVeraDud, NumeroAuthentifiant, NumeroAuthentifiantENT,
          NumeroAuthentifiantQuillary, NumeroAuthentifiantCAS, NomJeuneFille, NumeroGrade, EchelonGrade,
          NumeroModaliteAffectation, NumeroModaliteService, NumeroFonctionProf, NumeroNatureSupport,
          NumeroDisciplineRecrut, Support, DateGrade, DateAffectation, DateInspection, NumeroGeneration, NUMEN,
          ParametresInternet, ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
          TentativeConnexionCompteAvecEchec, DestinataireInfosGenerales, DestinataireInfosParent)

class TXiProfesseur_Base : public TXiClientServeur<TypeProfesseur> {
  QL_CLASS(TXiProfesseur_Base, TXiClientServeur<TypeProfesseur>)

 public:
  TXiProfesseur_Base(TParametresRessources* AParametresRessources, TXiAuthentifiant* AAuthentifiants,
                     TXiAutorisationProfesseur* AAutorisations, TXiCivilite* ACivilites,
                     TXiContraintesProfesseur* AContraintes, TXiCoordonnees* ACoordonnees, TXiDiscipline* ADisciplines,
                     TXiEtablissement* AEtablissements, TXiFonctionProf* AFonctions, TXiGrade* AGrades,
                     TXiInspecteurPedagogique* AInspecteurs, TXiVeraDud* AVeraDud, TXiMatiere* AMatieres,
                     TXiModaliteAffectation* AModalitesAffectation, TXiModaliteService* AModalitesService,
                     TXiNatureSupport* ANaturesSupport, TXiStatut* AStatuts, TXiVille* AVilles);
  void DeclarerReferences() override;

 protected:
  TParametresRessources* FParametresRessources;
  TXiAuthentifiant* FAuthentifiants;
  TXiAutorisationProfesseur* FAutorisations;
  TXiCivilite* FCivilites;
  TXiContraintesProfesseur* FContraintes;
  TXiCoordonnees* FCoordonnees;
  TXiDiscipline* FDisciplines;
  TXiEtablissement* FEtablissements;
  TXiFonctionProf* FFonctions;
  TXiGrade* FGrades;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiVeraDud* FVeraDud;
  TXiMatiere* FMatieres;
  TXiModaliteAffectation* FModalitesAffectation;
  TXiModaliteService* FModalitesService;
  TXiNatureSupport* FNaturesSupport;
  TXiStatut* FStatuts;
  TXiVille* FVilles;
  using TIndex = TIndexComparaison<TypeProfesseur>;
  TIndex* IndexNomPrenom;                  // U (Nom, Prenom)
  TIndex* IndexExtraitNomPrenom;           // N (!EstExtrait, Nom, Prenom)
  TIndex* IndexDureeRestante;              // N
  TIndex* IndexNom;                        // N
  TIndex* IndexNUMEN;                      // N
  TIndex* IndexAuthentifiant;              // N
  TIndex* IndexAuthentifiantCAS;           // N
  TIndex* IndexAuthentifiantENT;           // N
  TIndex* IndexAuthentifiantQuillary;      // N
  TIndex* IndexAutorisation;               // N
  TIndex* IndexCivilite;                   // N
  TIndex* IndexContraintes;                // N
  TIndex* IndexCoordonnees;                // N
  TIndex* IndexDiscipline;                 // N
  TIndex* IndexDisciplineRecrut;           // N
  TIndex* IndexEtablissementVS;            // N
  TIndex* IndexFonctionProf;               // N
  TIndex* IndexGrade;                      // N
  TIndex* IndexInspecteur;                 // N
  TIndex* IndexVeraDud;                    // N
  TIndex* IndexMatierePref;                // N
  TIndex* IndexModaliteAffectation;        // N
  TIndex* IndexModaliteService;            // N
  TIndex* IndexNatureSupport;              // N
  TIndex* IndexStatut;                     // N
  TIndex* IndexVilleNaissance;             // N
};

struct TypeEtatProfesseur {
  Cardinal NumeroProfesseurVide = 0;
  Cardinal NumeroProfesseurNonDesigne = 0;
};

namespace TableKel_Professeur {
inline constexpr StringView RS_NonEncoreDesigne = u"- Non encore désigné -";
}

class TXiProfesseur : public TXiAvecEtat<TXiProfesseur_Base, TypeEtatProfesseur> {
  QL_CLASS(TXiProfesseur, TXiProfesseur_Base)

 public:
  using TXiAvecEtat<TXiProfesseur_Base, TypeEtatProfesseur>::TXiAvecEtat;
  bool EstModifiable(Cardinal ANumero) override { return EstProfesseurOrdinaire(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return EstProfesseurOrdinaire(ANumero); }
  // The quota, status, preferred subject and rights profile are read at the time of the call.
  void InitialiserArticle(TypeProfesseur& AContenu) override;

  // Set by the initial-records manager; not stored with the records.
  Cardinal NumeroProfesseurVide() const { return EtatPropre().NumeroProfesseurVide; }
  Cardinal NumeroProfesseurNonDesigne() const { return EtatPropre().NumeroProfesseurNonDesigne; }
  void SetNumeroProfesseurVide(Cardinal ANumero) { ModifierEtat(&TypeEtatProfesseur::NumeroProfesseurVide, ANumero); }
  void SetNumeroProfesseurNonDesigne(Cardinal ANumero) {
    ModifierEtat(&TypeEtatProfesseur::NumeroProfesseurNonDesigne, ANumero);
  }
  bool EstProfesseurOrdinaire(Cardinal ANumero) const {
    return ANumero != NumeroProfesseurVide() && ANumero != NumeroProfesseurNonDesigne();
  }

  Cardinal ChercherParNomPrenom(const String& ANom, const String& APrenom);
  // With ATolerant, the names found ignoring case and accents (first record at their ASCII form).
  Cardinal SelectionParNomPrenom(const String& ANom, const String& APrenom, bool ATolerant);

  // The readers answer the value in brackets of each when N is no teacher.
  Cardinal NumeroAutorisation(Cardinal ANumero);  // (the default rights profile)
  void LireAutorisation(Cardinal ANumero, TypeAutorisationProfesseur& AAutorisation);
  bool EstRemplacantPotentiel(Cardinal ANumero) const { return bool(OutilsTables::Champ(*this, ANumero, &TypeProfesseur::RemplacantPotentiel)); }
  bool ConsultationCDTAutorisee(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeProfesseur::ConsultationCDTAutorisee));
  }
  bool DestinataireInfosGenerales(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeProfesseur::DestinataireInfosGenerales));
  }
  bool DestinataireInfosParent(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeProfesseur::DestinataireInfosParent));
  }
  TypeEtatVeraDud EtatVeraDud(Cardinal ANumero) const;
  String EmailVeraDud(Cardinal ANumero) const;
  void LireMotDePasseVeraDud(Cardinal ANumero, TypeMotDePasseCrypte& AMotDePasse) const;
  // The contact record the teacher names; the contact table's new record when the teacher or the
  // record is missing.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& AContenu);
  void LireCoordonneesDeArticle(const TypeProfesseur& AProfesseur, TypeCoordonnees& AContenu);
  Cardinal NumeroVilleCoordonnees(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::NumeroVille); }
  Cardinal NumeroPaysCoordonnees(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::NumeroPays); }
  bool SMSAutorise(Cardinal ANumero) { return bool(ChampCoordonnees(ANumero, &TypeCoordonnees::SMSAutorise)); }
  bool EmailAutorise(Cardinal ANumero) { return bool(ChampCoordonnees(ANumero, &TypeCoordonnees::EmailAutorise)); }
  bool CourrierPapierAutorise(Cardinal ANumero) {
    return bool(ChampCoordonnees(ANumero, &TypeCoordonnees::CourrierPapierAutorise));
  }
  bool EmailInfosGeneralesAutorise(Cardinal ANumero) { return EmailAutorise(ANumero) && DestinataireInfosGenerales(ANumero); }
  bool EmailInfosParentAutorise(Cardinal ANumero) { return EmailAutorise(ANumero) && DestinataireInfosParent(ANumero); }
  bool ATelephonePortable(Cardinal ANumero) { return !Trim(TelephonePortable(ANumero).Numero).empty(); }
  bool AEmail(Cardinal ANumero) { return !Trim(Email(ANumero)).empty(); }
  TypeTelephonePortable TelephonePortable(Cardinal ANumero) {
    return ChampCoordonnees(ANumero, &TypeCoordonnees::TelephonePortable);
  }
  String Email(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::Email); }

  std::vector<Cardinal> ListeParAuthentifiant(Cardinal AValeur);
  std::vector<Cardinal> ListeParAuthentifiantCAS(Cardinal AValeur);
  std::vector<Cardinal> ListeParAuthentifiantENT(Cardinal AValeur);
  std::vector<Cardinal> ListeParAuthentifiantQuillary(Cardinal AValeur);
  std::vector<Cardinal> ListeParAutorisation(Cardinal AValeur);
  std::vector<Cardinal> ListeParCivilite(Cardinal AValeur);
  std::vector<Cardinal> ListeParCoordonnees(Cardinal AValeur);
  std::vector<Cardinal> ListeParDiscipline(Cardinal AValeur);
  std::vector<Cardinal> ListeParDisciplineRecrut(Cardinal AValeur);
  std::vector<Cardinal> ListeParFonctionProf(Cardinal AValeur);
  std::vector<Cardinal> ListeParGrade(Cardinal AValeur);
  std::vector<Cardinal> ListeParInspecteur(Cardinal AValeur);
  std::vector<Cardinal> ListeParMatierePref(Cardinal AValeur);
  std::vector<Cardinal> ListeParModaliteAffectation(Cardinal AValeur);
  std::vector<Cardinal> ListeParModaliteService(Cardinal AValeur);
  std::vector<Cardinal> ListeParNatureSupport(Cardinal AValeur);
  std::vector<Cardinal> ListeParStatut(Cardinal AValeur);
  std::vector<Cardinal> ListeParVilleNaissance(Cardinal AValeur);

  // By name, the reserved teachers left out.
  std::vector<Cardinal> ListeProfesseursParNom();
  // In ascending number, the reserved teachers left out.
  std::vector<Cardinal> ListeParEstExtrait();
  Integer NombreProfesseurs() const;
  // In ascending number.
  std::vector<Cardinal> ListeParVilleCoordonnees(Cardinal AVille);
  Integer NombreParVilleCoordonnees(Cardinal AVille) { return Integer(ListeParVilleCoordonnees(AVille).size()); }
  std::vector<Cardinal> ListeParPaysCoordonnees(Cardinal APays);

 private:
  template <typename M>
  M ChampCoordonnees(Cardinal ANumero, M TypeCoordonnees::*AChamp) {
    TypeCoordonnees coordonnees;
    LireCoordonnees(ANumero, coordonnees);
    return coordonnees.*AChamp;
  }
  std::vector<Cardinal> SansReserves(std::vector<Cardinal> ANumeros) const;
};

}  // namespace ql
