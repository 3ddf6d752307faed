// Contact details: one record per person, establishment or company that has some; the owners'
// tables hold its number in their NumeroCoordonnees fields.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TParametresContact;
class TXiDepartement;
class TXiPays;
class TXiVille;

struct TypeTelephonePortable {
  String Indicatif;
  String Numero;
};
QL_RECORD(TypeTelephonePortable, Indicatif, Numero)

// The stored form of TypeTelephonePortable.
struct TypeNetTelephonePortable {
  String Indicatif;
  String Numero;
};
QL_RECORD(TypeNetTelephonePortable, Indicatif, Numero)

struct TypeCoordonnees {
  Cardinal Ident = 0;
  String Adresse1;
  String Adresse2;
  String Adresse3;
  String Adresse4;
  String CodePostal;
  Cardinal NumeroVille = 0;
  Cardinal NumeroDepartement = 0;
  Cardinal NumeroPays = 0;
  ByteBool AdressePrivee;
  String TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  ByteBool SMSAutorise;
  String AutreTelephone;
  String Email;
  ByteBool EmailAutorise;
  ByteBool CourrierPapierAutorise;
  String SiteInternet;
};
QL_RECORD(TypeCoordonnees, Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroVille, NumeroDepartement,
          NumeroPays, AdressePrivee, TelephoneFixe, TelephonePortable, SMSAutorise, AutreTelephone, Email, EmailAutorise,
          CourrierPapierAutorise, SiteInternet)

class TXiCoordonnees_Base : public TXiClientServeur<TypeCoordonnees> {
  QL_CLASS(TXiCoordonnees_Base, TXiClientServeur<TypeCoordonnees>)

 public:
  TXiCoordonnees_Base(TParametresContact* AParametresContact, TXiDepartement* ADepartements, TXiPays* APays,
                      TXiVille* AVilles);
  void DeclarerReferences() override;

 protected:
  TParametresContact* FParametresContact;
  TXiDepartement* FDepartements;
  TXiPays* FPays;
  TXiVille* FVilles;
  TIndexComparaison<TypeCoordonnees>* IndexCodePostal;   // N (CodePostal)
  TIndexComparaison<TypeCoordonnees>* IndexDepartement;  // N (NumeroDepartement)
  TIndexComparaison<TypeCoordonnees>* IndexPays;         // N (NumeroPays)
  TIndexComparaison<TypeCoordonnees>* IndexVille;        // N (NumeroVille)
};

class TXiCoordonnees : public TXiCoordonnees_Base {
  QL_CLASS(TXiCoordonnees, TXiCoordonnees_Base)

 public:
  using TXiCoordonnees_Base::TXiCoordonnees_Base;
  void InitialiserArticle(TypeCoordonnees& AContenu) override;

  std::vector<Cardinal> ListeParDepartement(Cardinal ADepartement);
  std::vector<Cardinal> ListeParPays(Cardinal APays);
  std::vector<Cardinal> ListeParVille(Cardinal AVille);
  // The record's own department, else its town's; N must exist.
  Cardinal NumeroDepartementEffectif(Cardinal ANumero) const;
  Cardinal NumeroVilleCoordonnees(Cardinal ANumero) const;
  Cardinal NumeroPaysCoordonnees(Cardinal ANumero) const;
  String EmailCoordonnees(Cardinal ANumero) const;
  String LibelleVilleCoordonnees(Cardinal ANumero) const;
  String NomPaysCoordonnees(Cardinal ANumero) const;
  // Record N, or the defaults of a new record when N is 0 or no record (the contact readers of
  // the tables of people).
  void LireOuNouvelArticle(Cardinal ANumero, TypeCoordonnees& AContenu);
};

}  // namespace ql
