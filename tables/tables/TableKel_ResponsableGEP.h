// Guardians brought in by the national import.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCivilite;
class TXiPays;
class TXiProfession;
class TXiSituation;

struct TypeResponsableGEP {
  String Nom;
  String Prenoms;
  String Adresse1;
  String Adresse2;
  String Adresse3;
  String Adresse4;
  String CodePostal;
  String Ville;
  String Departement;
  Cardinal NumeroPays = 0;
  String Email;
  String Telephone;
  String TelephonePortable;
  String AutreTelephone;
  Cardinal NumeroCivilite = 0;
  ByteBool AvecSMS;
  Cardinal NumeroSituation = 0;
  Cardinal NumeroProfession = 0;
  ByteBool AdressePrivee;
  Cardinal IdPrv = 0;
};
QL_RECORD(TypeResponsableGEP, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, Departement,
          NumeroPays, Email, Telephone, TelephonePortable, AutreTelephone, NumeroCivilite, AvecSMS, NumeroSituation,
          NumeroProfession, AdressePrivee, IdPrv)

class TXiResponsableGEP_Base : public TXiClientServeur<TypeResponsableGEP> {
  QL_CLASS(TXiResponsableGEP_Base, TXiClientServeur<TypeResponsableGEP>)

 public:
  TXiResponsableGEP_Base(TXiCivilite* ACivilites, TXiPays* APays, TXiProfession* AProfessions,
                         TXiSituation* ASituations);
  void DeclarerReferences() override;
  // No identifier: the records are known by their numbers only.
  TypeModeIndexation ModeIndexationIdent() override { return TypeModeIndexation::modeNonIndexe; }

 protected:
  TXiCivilite* FCivilites;
  TXiPays* FPays;
  TXiProfession* FProfessions;
  TXiSituation* FSituations;
  TIndexComparaison<TypeResponsableGEP>* IndexNomPrenomsAdresseCivilite;  // U (Nom, Prenoms, Adresse1, NumeroCivilite)
  TIndexComparaison<TypeResponsableGEP>* IndexCivilite;                   // N (NumeroCivilite)
  TIndexComparaison<TypeResponsableGEP>* IndexPays;                       // N (NumeroPays)
  TIndexComparaison<TypeResponsableGEP>* IndexProfession;                 // N (NumeroProfession)
  TIndexComparaison<TypeResponsableGEP>* IndexSituation;                  // N (NumeroSituation)
};

class TXiResponsableGEP : public TXiResponsableGEP_Base {
  QL_CLASS(TXiResponsableGEP, TXiResponsableGEP_Base)

 public:
  using TXiResponsableGEP_Base::TXiResponsableGEP_Base;

  // The private identifier of a guardian imported without one.
  static constexpr Cardinal IdPrvAucun = 4294967295u;
  void InitialiserArticle(TypeResponsableGEP& AContenu) override;
  std::vector<Cardinal> ListeParCivilite(Cardinal ACivilite);
  std::vector<Cardinal> ListeParPays(Cardinal APays);
  std::vector<Cardinal> ListeParProfession(Cardinal AProfession);
  std::vector<Cardinal> ListeParSituation(Cardinal ASituation);
};

}  // namespace ql
