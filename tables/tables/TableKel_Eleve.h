// Pupils: identity, birth, contact details, schooling, regime and meals, entry and leaving,
// national-import links, identities, attestations and the marks the screens use.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_EtatAttestation.h"
#include "tables/types/Type_InfoNaissance.h"
#include "tables/types/Type_InfoParents.h"
#include "tables/types/Type_MotDePasseCrypte.h"
#include "tables/types/Type_RegimeHebdomadaire.h"
#include "tables/types/Type_ScolariteActive.h"
#include "tables/types/Type_ScolaritePrecedente.h"

namespace ql {

class TXiAuthentifiant;
class TXiCivilite;
class TXiCompagnieAssurance;
class TXiDivisionGEP;
class TXiDossierMedical;
class TXiEleveGEP;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiExamenScolaire;
class TXiVeraDud;
class TXiMEF;
class TXiMotifDeSortie;
class TXiPays;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiStatutEleve;
class TXiVille;

struct TypeEleve {
  Cardinal Ident = 0;
  Cardinal NumeroCivilite = 0;
  String Nom;
  String Prenom;
  String Prenom2;
  String Prenom3;
  String NumeroNational;
  TypeInfoNaissance InfoNaissance;
  Cardinal NumeroCoordonnees = 0;
  TypeScolariteActive ScolariteActive;
  TypeScolaritePrecedente ScolaritePrecedente;
  Cardinal NumeroDefautEtablissementBase = 0;
  TDateTime DateEntreeEtablissement;
  TDateTime DateSortieEtablissement;
  Cardinal NumeroDernierEtablissement = 0;
  Cardinal NumeroProvenance = 0;
  Cardinal NumeroMotifDeSortie = 0;
  TypeInfoParents InfoParents;
  ByteBool EstDelegue;
  ByteBool AdhesionTransport;
  Cardinal NumeroExamenScolaire = 0;
  ByteBool OptionHistoireDesArts;
  ByteBool OptionLangueRegionaleA2;
  TypeRegimeHebdomadaire RegimeHebdomadaire{};
  Cardinal NumeroDossierMedical = 0;
  ByteBool Appel;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  ByteBool RencontresSepareesDesResponsables;
  TypeEtatAttestation APER{};
  TDateTime DateAPER;
  TypeEtatAttestation ASSR1{};
  TDateTime DateASSR1;
  TypeEtatAttestation ASSR2{};
  TDateTime DateASSR2;
  TypeEtatAttestation APS{};
  TDateTime DateAPS;
  TypeEtatAttestation PSC1{};
  TDateTime DatePSC1;
  Cardinal NumeroCompagnieAssurance = 0;
  String PoliceAssurance;
  String NomDivisionGEP;
  Cardinal NumeroEleveGEP = 0;
  Cardinal IdentSconet = 0;
  String NumeroDansEtablissement;
  Cardinal IdPrv = 0;  // every bit set until the write service reserves one
  TDateTime DateModifSconet;
  ByteBool EstExportePostBac;
  ByteBool EstExtrait;
  Cardinal NumeroVeraDud = 0;
};
QL_RECORD(TypeEleve, Ident, NumeroCivilite, Nom, Prenom, Prenom2, Prenom3, NumeroNational, InfoNaissance,
          NumeroCoordonnees, ScolariteActive, ScolaritePrecedente, NumeroDefautEtablissementBase,
          DateEntreeEtablissement, DateSortieEtablissement, NumeroDernierEtablissement, NumeroProvenance,
          NumeroMotifDeSortie, InfoParents, EstDelegue, AdhesionTransport, NumeroExamenScolaire, OptionHistoireDesArts,
          OptionLangueRegionaleA2, RegimeHebdomadaire, NumeroDossierMedical, Appel, NumeroAuthentifiant,
          NumeroAuthentifiantENT, NumeroAuthentifiantCAS, RencontresSepareesDesResponsables, APER, DateAPER, ASSR1,
          DateASSR1, ASSR2, DateASSR2, APS, DateAPS, PSC1, DatePSC1, NumeroCompagnieAssurance, PoliceAssurance,
          NomDivisionGEP, NumeroEleveGEP, IdentSconet, NumeroDansEtablissement, IdPrv, DateModifSconet,
          EstExportePostBac, EstExtrait, NumeroVeraDud)

class TXiEleve_Base : public TXiClientServeur<TypeEleve> {
  QL_CLASS(TXiEleve_Base, TXiClientServeur<TypeEleve>)

 public:
  TXiEleve_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCompagnieAssurance* ACompagnies,
                TXiCoordonnees* ACoordonnees, TXiDivisionGEP* ADivisionsGEP, TXiDossierMedical* ADossiersMedicaux,
                TXiEleveGEP* AElevesGEP, TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                TXiExamenScolaire* AExamens, TXiVeraDud* AVeraDud, TXiMEF* AMEF, TXiMotifDeSortie* AMotifs,
                TXiPays* APays, TXiProvenance* AProvenances, TXiRegimeEleve* ARegimesEleve,
                TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatuts, TXiVille* AVilles);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreNumeroNational(const TypeEleve& AContenu) = 0;
  virtual TypeModeIndexation FiltreAuthentifiantCAS(const TypeEleve& AContenu) = 0;

  Cardinal ChercherParNomPrenomInfoNaissanceDate(const String& ANom, const String& APrenom, TDateTime ADate);
  std::vector<Cardinal> ListeParDernierEtablissement(Cardinal AEtablissement);
  std::vector<Cardinal> ListeParScolaritePrecedenteNumeroEtablissement(Cardinal AEtablissement);
  std::vector<Cardinal> ListeParExamenScolaire(Cardinal AExamen);

 protected:
  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCompagnieAssurance* FCompagnies;
  TXiCoordonnees* FCoordonnees;
  TXiDivisionGEP* FDivisionsGEP;
  TXiDossierMedical* FDossiersMedicaux;
  TXiEleveGEP* FElevesGEP;
  TXiEtablissement* FEtablissements;
  TXiEtablissementBase* FEtablissementsBase;
  TXiExamenScolaire* FExamens;
  TXiVeraDud* FVeraDud;
  TXiMEF* FMEF;
  TXiMotifDeSortie* FMotifs;
  TXiPays* FPays;
  TXiProvenance* FProvenances;
  TXiRegimeEleve* FRegimesEleve;
  TXiRegimeSortie* FRegimesSortie;
  TXiStatutEleve* FStatuts;
  TXiVille* FVilles;
  using TIndex = TIndexComparaison<TypeEleve>;
  TIndex* IndexNomPrenomDate;              // U (Nom, Prenom, InfoNaissance.Date)
  TIndex* IndexSconet;                     // N (IdentSconet, NumeroDefautEtablissementBase)
  TIndex* IndexExportePostBac;             // N (!EstExportePostBac, Nom, Prenom)
  TIndex* IndexEleveGEP;                   // N (NumeroEleveGEP)
  TIndex* IndexExtrait;                    // N (!EstExtrait, Nom, Prenom)
  TIndex* IndexNumeroNational;             // U by filter (NumeroNational)
  TIndex* IndexNumeroDansEtablissement;    // N
  TIndex* IndexIdPrv;                      // N
  TIndex* IndexAuthentifiantENT;           // N
  TIndex* IndexAuthentifiant;              // N
  TIndex* IndexAuthentifiantCAS;           // U by filter
  TIndex* IndexCivilite;                   // N
  TIndex* IndexCompagnieAssurance;         // N
  TIndex* IndexCoordonnees;                // N
  TIndex* IndexNomDivisionGEP;             // N
  TIndex* IndexDossierMedical;             // N
  TIndex* IndexDernierEtablissement;       // N
  TIndex* IndexEtablissementPrecedent;     // N (ScolaritePrecedente.NumeroEtablissement)
  TIndex* IndexEtablissementBase;          // N
  TIndex* IndexExamenScolaire;             // N
  TIndex* IndexVeraDud;                    // N
  TIndex* IndexMEF;                        // N (ScolariteActive.NumeroMEF)
  TIndex* IndexMEFPrecedent;               // N (ScolaritePrecedente.NumeroMEF)
  TIndex* IndexMotifDeSortie;              // N
  TIndex* IndexPaysNaissance;              // N
  TIndex* IndexPaysNat;                    // N
  TIndex* IndexProvenance;                 // N
  TIndex* IndexRegimeEleve;                // N
  TIndex* IndexRegimeSortie;               // N
  TIndex* IndexStatutEleve;                // N
  TIndex* IndexStatutElevePrecedent;       // N
  TIndex* IndexVilleNaissance;             // N
};

class TXiEleve : public TXiEleve_Base {
  QL_CLASS(TXiEleve, TXiEleve_Base)

 public:
  // A pupil is of age after that many days.
  static constexpr Integer JoursMajorite = 6575;

  using TXiEleve_Base::TXiEleve_Base;
  // The default exit regime and the principal establishment, read at the time of the call.
  void InitialiserArticle(TypeEleve& AContenu) override;
  // Only pupils with a national identifier, as unique entries.
  TypeModeIndexation FiltreNumeroNational(const TypeEleve& AContenu) override;
  // Only pupils with a CAS identity, as unique entries.
  TypeModeIndexation FiltreAuthentifiantCAS(const TypeEleve& AContenu) override;

  std::vector<Cardinal> ListeParAuthentifiant(Cardinal AValeur);
  std::vector<Cardinal> ListeParAuthentifiantCAS(Cardinal AValeur);
  std::vector<Cardinal> ListeParAuthentifiantENT(Cardinal AValeur);
  std::vector<Cardinal> ListeParCompagnieAssurance(Cardinal AValeur);
  std::vector<Cardinal> ListeParCoordonnees(Cardinal AValeur);
  std::vector<Cardinal> ListeParDossierMedical(Cardinal AValeur);
  std::vector<Cardinal> ListeParEleveGEP(Cardinal AValeur);
  std::vector<Cardinal> ListeParScolariteActiveNumeroMEF(Cardinal AValeur);
  std::vector<Cardinal> ListeParScolaritePrecedenteNumeroMEF(Cardinal AValeur);
  std::vector<Cardinal> ListeParMotifDeSortie(Cardinal AValeur);
  std::vector<Cardinal> ListeParInfoNaissanceNumeroPaysNaissance(Cardinal AValeur);
  std::vector<Cardinal> ListeParInfoNaissanceNumeroPaysNat(Cardinal AValeur);
  std::vector<Cardinal> ListeParProvenance(Cardinal AValeur);
  std::vector<Cardinal> ListeParScolariteActiveNumeroRegimeEleve(Cardinal AValeur);
  std::vector<Cardinal> ListeParScolariteActiveNumeroRegimeSortie(Cardinal AValeur);
  std::vector<Cardinal> ListeParScolariteActiveNumeroStatutEleve(Cardinal AValeur);
  std::vector<Cardinal> ListeParScolaritePrecedenteNumeroStatutEleve(Cardinal AValeur);
  std::vector<Cardinal> ListeParInfoNaissanceNumeroVilleNaissance(Cardinal AValeur);
  // Whatever the base establishment.
  std::vector<Cardinal> ListeParSconet(Cardinal AIdentSconet);

  // 0 without search for an empty identifier.
  Cardinal ChercherParNational(const String& ANumeroNational);
  // Ignoring case and accents with ATolerant: the first pupil at the names' ASCII form only.
  Cardinal SelectionParNomPrenomInfoNaissanceDateTer(const String& ANom, const String& APrenom, TDateTime ADate,
                                                     bool ATolerant);
  // The pupils of those names, ignoring case and accents, whatever their birth date.
  std::vector<Cardinal> SelectionParNomPrenomInfoNaissanceDateBis(const String& ANom, const String& APrenom);
  // The pupils of that surname, ignoring case and accents, born exactly on that date.
  std::vector<Cardinal> SelectionParNomPrenomInfoNaissanceDate(const String& ANom, TDateTime ADate);
  // The pupils whose division name is exactly the division's (case counts), in creation order.
  std::vector<Cardinal> ListeParDivisionGEP(Cardinal ADivision);
  // In ascending order; 0 for the pupils without contact details or without town.
  std::vector<Cardinal> ListeParVilleCoordonnees(Cardinal AVille);
  std::vector<Cardinal> ListeDelegues();
  Integer NombreDelegues() { return Integer(ListeDelegues().size()); }
  // Only mode 2 (by surname and first forename) yields pupils: those present today that no
  // other pupil shares the names with.
  std::vector<Cardinal> ListeElevesIdentifiablesParNomPrenom(Byte AMode, bool AExtraitsSeulement);
  bool EstDernierEtablissementDUnEleve(Cardinal AEtablissement);
  bool ExisteEleveSansRegime() { return !ListeParScolariteActiveNumeroRegimeEleve(0).empty(); }

  // Past the age of majority at the event loop's clock.
  bool EstMajeur(Cardinal ANumero) const;
  // Left strictly before the reference date (today when 0); ADateSortie is then the leaving
  // date, else 0.
  bool EstSorti(Cardinal ANumero, TDateTime& ADateSortie, TDateTime ADateReference) const;
  bool EstPresent(Cardinal ANumero, TDateTime ADateReference) const;
  bool AvecRencontresSeparees(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeEleve::RencontresSepareesDesResponsables));
  }
  bool APERDelivree(Cardinal ANumero) const { return Attestation(ANumero, &TypeEleve::APER) == TypeEtatAttestation::ATT_Delivree; }
  bool ASSR1Delivree(Cardinal ANumero) const { return Attestation(ANumero, &TypeEleve::ASSR1) == TypeEtatAttestation::ATT_Delivree; }
  bool ASSR2Delivree(Cardinal ANumero) const { return Attestation(ANumero, &TypeEleve::ASSR2) == TypeEtatAttestation::ATT_Delivree; }
  bool APSDelivree(Cardinal ANumero) const { return Attestation(ANumero, &TypeEleve::APS) == TypeEtatAttestation::ATT_Delivree; }
  bool PSC1Delivree(Cardinal ANumero) const { return Attestation(ANumero, &TypeEleve::PSC1) == TypeEtatAttestation::ATT_Delivree; }
  bool PSC1NonDelivree(Cardinal ANumero) const {
    return Attestation(ANumero, &TypeEleve::PSC1) == TypeEtatAttestation::ATT_NonDelivree;
  }
  String GetNumeroNational(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeEleve::NumeroNational); }
  Cardinal GetNumeroRegimeEleve(Cardinal ANumero) const;

  // The contact table's new-record defaults when the pupil or its record does not exist.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& AContenu);
  String Email(Cardinal ANumero);
  bool AEmail(Cardinal ANumero) { return !Trim(Email(ANumero)).empty(); }
  bool EmailAutorise(Cardinal ANumero);
  Cardinal NumeroVilleCoordonnees(Cardinal ANumero) const;
  String EmailVeraDud(Cardinal ANumero) const;
  Integer EtatVeraDud(Cardinal ANumero) const;
  // A zeroed value for a missing pupil; the protected empty password without an account.
  void LireMotDePasseVeraDud(Cardinal ANumero, TypeMotDePasseCrypte& AMotDePasse) const;

  // The marks of the current extraction, replaced without the client-server checks.
  void ModifierExtraitTous(bool AValeur);
  // Entries 0 to AIndiceMax; after the first refusal the others are left as they are. True when
  // nothing was refused.
  bool ModifierExtrait(const std::vector<Cardinal>& AEleves, Integer AIndiceMax, bool AValeur);
  // Only the pupils who left stay extracted.
  bool ExtraireElevesSortis();

 private:
  TypeEtatAttestation Attestation(Cardinal ANumero, TypeEtatAttestation TypeEleve::*AChamp) const {
    return OutilsTables::Champ(*this, ANumero, AChamp);
  }
  // The walks of the accent-tolerant searches start from the names folded to ASCII.
  TypeEleve CleTolerante(const String& ANom, const String& APrenom, TDateTime ADate) const;
};

}  // namespace ql
