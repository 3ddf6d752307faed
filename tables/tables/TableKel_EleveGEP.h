// Pupils as the national import delivers them: birth information, current and previous year,
// and contact details held in the in-memory contact table.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/types/Type_InfoAnneeEnCoursGEP.h"
#include "tables/types/Type_InfoAnneePrecedenteGEP.h"
#include "tables/types/Type_InfoNaissance.h"

namespace ql {

class TXiCoordonneesMemoire;
class TXiDivisionGEP;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiMEFGEP;
class TXiMotifDeSortie;
class TXiPays;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiStatutEleve;
class TXiVille;

struct TypeEleveGEP {
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  String Prenom2;
  String Prenom3;
  String NumeroDansEtablissement;
  String NumeroNational;
  TypeInfoNaissance InfoNaissance;
  TypeInfoAnneeEnCoursGEP InfoAnneeEnCours;
  TypeInfoAnneePrecedenteGEP InfoAnneePrecedente;
  Cardinal NumeroDivision = 0;
  Cardinal NumeroCoordonneesMemoire = 0;  // never stored with the base
  Cardinal NumeroProvenance = 0;
  Cardinal NumeroMotifDeSortie = 0;
  TDateTime DateSortieEtablissement;
  ByteBool ATraiter;
  ByteBool AdhesionTransport;
  Cardinal IdPrv = 0;
  Cardinal IdentSconet = 0;
  Cardinal NumeroEtablissementBase = 0;
  TDateTime DateModifSconet;
};
QL_RECORD(TypeEleveGEP, Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement, NumeroNational, InfoNaissance,
          InfoAnneeEnCours, InfoAnneePrecedente, NumeroDivision, NumeroCoordonneesMemoire, NumeroProvenance,
          NumeroMotifDeSortie, DateSortieEtablissement, ATraiter, AdhesionTransport, IdPrv, IdentSconet,
          NumeroEtablissementBase, DateModifSconet)

class TXiEleveGEP_Base : public TXiClientServeur<TypeEleveGEP> {
  QL_CLASS(TXiEleveGEP_Base, TXiClientServeur<TypeEleveGEP>)

 public:
  TXiEleveGEP_Base(TXiCoordonneesMemoire* ACoordonneesMemoire, TXiDivisionGEP* ADivisions,
                   TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase, TXiMEFGEP* AMEFGEP,
                   TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays, TXiProvenance* AProvenances,
                   TXiRegimeEleve* ARegimesEleve, TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatuts,
                   TXiVille* AVilles);
  void DeclarerReferences() override;

 protected:
  TXiCoordonneesMemoire* FCoordonneesMemoire;
  TXiDivisionGEP* FDivisions;
  TXiEtablissement* FEtablissements;
  TXiEtablissementBase* FEtablissementsBase;
  TXiMEFGEP* FMEFGEP;
  TXiMotifDeSortie* FMotifsDeSortie;
  TXiPays* FPays;
  TXiProvenance* FProvenances;
  TXiRegimeEleve* FRegimesEleve;
  TXiRegimeSortie* FRegimesSortie;
  TXiStatutEleve* FStatuts;
  TXiVille* FVilles;
  TIndexComparaison<TypeEleveGEP>* IndexNomPrenomNaissance;        // U (Nom, Prenom, InfoNaissance.Date)
  TIndexComparaison<TypeEleveGEP>* IndexNumeroDansEtablissement;   // N
  TIndexComparaison<TypeEleveGEP>* IndexNumeroNational;            // N
  TIndexComparaison<TypeEleveGEP>* IndexEtablissementBase;         // N
  TIndexComparaison<TypeEleveGEP>* IndexIdentSconet;               // N
  TIndexComparaison<TypeEleveGEP>* IndexCoordonneesMemoire;        // N
  TIndexComparaison<TypeEleveGEP>* IndexDivision;                  // N
  TIndexComparaison<TypeEleveGEP>* IndexEtablissementPrecedent;    // N (InfoAnneePrecedente.NumeroEtablissement)
  TIndexComparaison<TypeEleveGEP>* IndexMEFGEPEnCours;             // N (InfoAnneeEnCours.NumeroMEFGEP)
  TIndexComparaison<TypeEleveGEP>* IndexMEFGEPPrecedent;           // N (InfoAnneePrecedente.NumeroMEFGEP)
  TIndexComparaison<TypeEleveGEP>* IndexMotifDeSortie;             // N
  TIndexComparaison<TypeEleveGEP>* IndexPaysNaissance;             // N (InfoNaissance.NumeroPaysNaissance)
  TIndexComparaison<TypeEleveGEP>* IndexPaysNat;                   // N (InfoNaissance.NumeroPaysNat)
  TIndexComparaison<TypeEleveGEP>* IndexProvenance;                // N
  TIndexComparaison<TypeEleveGEP>* IndexRegimeEleve;               // N (InfoAnneeEnCours.NumeroRegimeEleve)
  TIndexComparaison<TypeEleveGEP>* IndexRegimeSortie;              // N (InfoAnneeEnCours.NumeroRegimeSortie)
  TIndexComparaison<TypeEleveGEP>* IndexStatutEleve;               // N (InfoAnneeEnCours.NumeroStatutEleve)
  TIndexComparaison<TypeEleveGEP>* IndexVilleNaissance;            // N (InfoNaissance.NumeroVilleNaissance)
};

class TXiEleveGEP : public TXiEleveGEP_Base {
  QL_CLASS(TXiEleveGEP, TXiEleveGEP_Base)

 public:
  using TXiEleveGEP_Base::TXiEleveGEP_Base;
  // The default exit regime and the principal establishment at the time of the call.
  void InitialiserArticle(TypeEleveGEP& AContenu) override;

  std::vector<Cardinal> ListeParCoordonneesMemoire(Cardinal ANumero);
  std::vector<Cardinal> ListeParDivision(Cardinal ANumero);
  std::vector<Cardinal> ListeParInfoAnneeEnCoursNumeroMEFGEP(Cardinal ANumero);
  std::vector<Cardinal> ListeParInfoAnneePrecedenteNumeroMEFGEP(Cardinal ANumero);
  std::vector<Cardinal> ListeParMotifDeSortie(Cardinal ANumero);
  std::vector<Cardinal> ListeParInfoNaissanceNumeroPaysNaissance(Cardinal ANumero);
  std::vector<Cardinal> ListeParInfoNaissanceNumeroPaysNat(Cardinal ANumero);
  std::vector<Cardinal> ListeParProvenance(Cardinal ANumero);
  std::vector<Cardinal> ListeParInfoAnneeEnCoursNumeroRegimeEleve(Cardinal ANumero);
  std::vector<Cardinal> ListeParInfoAnneeEnCoursNumeroRegimeSortie(Cardinal ANumero);
  std::vector<Cardinal> ListeParInfoAnneeEnCoursNumeroStatutEleve(Cardinal ANumero);
  std::vector<Cardinal> ListeParInfoNaissanceNumeroVilleNaissance(Cardinal ANumero);
};

}  // namespace ql
