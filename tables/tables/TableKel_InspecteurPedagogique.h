// Pedagogical inspectors: persons outside the school who inspect teachers, with a civility,
// contact details, authentication identities and a place in the current extraction.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/tables/TableKel_Coordonnees.h"

namespace ql {

class TXiAuthentifiant;
class TXiCivilite;

struct TypeInspecteurPedagogique {
  Cardinal Ident = 0;
  Cardinal NumeroCivilite = 0;
  String Nom;
  String Prenom;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  Cardinal NumeroCoordonnees = 0;
  ByteBool EstExtrait;
};
QL_RECORD(TypeInspecteurPedagogique, Ident, NumeroCivilite, Nom, Prenom, NumeroAuthentifiant, NumeroAuthentifiantENT,
          NumeroAuthentifiantCAS, NumeroCoordonnees, EstExtrait)

class TXiInspecteurPedagogique_Base : public TXiClientServeur<TypeInspecteurPedagogique> {
  QL_CLASS(TXiInspecteurPedagogique_Base, TXiClientServeur<TypeInspecteurPedagogique>)

 public:
  TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees);
  void DeclarerReferences() override;

  Cardinal ChercherParNomPrenom(const String& ANom, const String& APrenom);
  // The contact readers need inspector N (EExceptionArticleInexistant otherwise); a missing
  // contact record reads as the contact table's new record.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& AContenu);
  Cardinal NumeroVilleCoordonnees(Cardinal ANumero);
  bool SMSAutorise(Cardinal ANumero);
  bool EmailAutorise(Cardinal ANumero);
  bool CourrierPapierAutorise(Cardinal ANumero);
  TypeTelephonePortable TelephonePortable(Cardinal ANumero);
  String NumeroTelephonePortable(Cardinal ANumero) { return TelephonePortable(ANumero).Numero; }
  String IndicatifTelephonePortable(Cardinal ANumero) { return TelephonePortable(ANumero).Indicatif; }
  String Email(Cardinal ANumero);
  bool AEmail(Cardinal ANumero) { return !Trim(Email(ANumero)).empty(); }

 protected:
  template <typename M>
  M ChampCoordonnees(Cardinal ANumero, M TypeCoordonnees::*AChamp) {
    TypeCoordonnees coordonnees;
    LireCoordonnees(ANumero, coordonnees);
    return coordonnees.*AChamp;
  }

  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TIndexComparaison<TypeInspecteurPedagogique>* IndexNomPrenom;          // U (Nom, Prenom)
  TIndexComparaison<TypeInspecteurPedagogique>* IndexExtraitNomPrenom;   // N (!EstExtrait, Nom, Prenom)
  TIndexComparaison<TypeInspecteurPedagogique>* IndexAuthentifiant;      // N (NumeroAuthentifiant)
  TIndexComparaison<TypeInspecteurPedagogique>* IndexAuthentifiantCAS;   // N (NumeroAuthentifiantCAS)
  TIndexComparaison<TypeInspecteurPedagogique>* IndexAuthentifiantENT;   // N (NumeroAuthentifiantENT)
  TIndexComparaison<TypeInspecteurPedagogique>* IndexCivilite;           // N (NumeroCivilite)
  TIndexComparaison<TypeInspecteurPedagogique>* IndexCoordonnees;        // N (NumeroCoordonnees)
};

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
  QL_CLASS(TXiInspecteurPedagogique, TXiInspecteurPedagogique_Base)

 public:
  using TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base;
  void InitialiserArticle(TypeInspecteurPedagogique& AContenu) override;
  virtual Integer NombreParVilleCoordonnees(Cardinal AVille) { return Integer(ListeParVilleCoordonnees(AVille).size()); }

  // With ATolerant, the names found ignoring case and accents (first record at their ASCII form).
  Cardinal SelectionParNomPrenom(const String& ANom, const String& APrenom, bool ATolerant);
  std::vector<Cardinal> ListeParAuthentifiant(Cardinal AAuthentifiant);
  std::vector<Cardinal> ListeParAuthentifiantCAS(Cardinal AAuthentifiant);
  std::vector<Cardinal> ListeParAuthentifiantENT(Cardinal AAuthentifiant);
  std::vector<Cardinal> ListeParCivilite(Cardinal ACivilite);
  Integer NombreParEstExtrait();
  // By surname then first name.
  std::vector<Cardinal> ListeParEstExtrait();
  // In ascending number.
  std::vector<Cardinal> ListeParVilleCoordonnees(Cardinal AVille);
  bool ExisteAvecEmail(const std::vector<Cardinal>& AInspecteurs);

  void ExtraireTous();
  // With AExact, exactly the listed inspectors end extracted; without it, the listed inspectors
  // that are extracted leave the extraction.
  void ModifierExtraction(const std::vector<Cardinal>& AInspecteurs, bool AExact);
};

}  // namespace ql
