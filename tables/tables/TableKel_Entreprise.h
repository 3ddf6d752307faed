// Companies that take pupils as interns: name, contact person, contact details, registration
// numbers, insurance, head office and the extraction flag of the company lists.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCivilite;
class TXiCompagnieAssurance;
class TXiDomaineProfessionnel;
class TXiFonctionEntreprise;
class TXiSiegeSocial;

struct TypeEntreprise {
  Cardinal Ident = 0;
  Cardinal NumeroCoordonnees = 0;
  String RaisonSociale;
  Cardinal NumeroDomaineProfessionnel = 0;
  Cardinal NumeroCiviliteResponsable = 0;
  String NomResponsable;
  String PrenomResponsable;
  Cardinal NumeroFonctionResponsable = 0;
  String TelephoneFixeResponsable;
  String FaxResponsable;
  String EmailResponsable;
  String Commentaire;
  String NoSIRET;
  String NoURSSAF;
  String NoAPE;
  ByteBool EstExtrait;
  Cardinal NumeroCompagnieAssurance = 0;
  String PoliceAssurance;
  ByteBool Hebergement;
  TypeTelephonePortable TelephoneMobileResponsable;
  Cardinal NumeroSiegeSocial = 0;
};
QL_RECORD(TypeEntreprise, Ident, NumeroCoordonnees, RaisonSociale, NumeroDomaineProfessionnel,
          NumeroCiviliteResponsable, NomResponsable, PrenomResponsable, NumeroFonctionResponsable,
          TelephoneFixeResponsable, FaxResponsable, EmailResponsable, Commentaire, NoSIRET, NoURSSAF, NoAPE, EstExtrait,
          NumeroCompagnieAssurance, PoliceAssurance, Hebergement, TelephoneMobileResponsable, NumeroSiegeSocial)

class TXiEntreprise_Base : public TXiClientServeur<TypeEntreprise> {
  QL_CLASS(TXiEntreprise_Base, TXiClientServeur<TypeEntreprise>)

 public:
  TXiEntreprise_Base(TXiCivilite* ACivilites, TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees,
                     TXiDomaineProfessionnel* ADomaines, TXiFonctionEntreprise* AFonctions,
                     TXiSiegeSocial* ASiegesSociaux);
  void DeclarerReferences() override;
  // The contact details of company N; a new record's defaults when N or its details are missing.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees);

 protected:
  TXiCivilite* FCivilites;
  TXiCompagnieAssurance* FCompagniesAssurance;
  TXiCoordonnees* FCoordonnees;
  TXiDomaineProfessionnel* FDomaines;
  TXiFonctionEntreprise* FFonctions;
  TXiSiegeSocial* FSiegesSociaux;
  using TIndex = TIndexComparaison<TypeEntreprise>;
  TIndex* IndexRaisonSociale;        // N (RaisonSociale)
  TIndex* IndexExtrait;              // N (!EstExtrait)
  TIndex* IndexSiegeSocial;          // N (NumeroSiegeSocial)
  TIndex* IndexCiviliteResponsable;  // N (NumeroCiviliteResponsable)
  TIndex* IndexCompagnieAssurance;   // N (NumeroCompagnieAssurance)
  TIndex* IndexCoordonnees;          // N (NumeroCoordonnees)
  TIndex* IndexDomaineProfessionnel; // N (NumeroDomaineProfessionnel)
  TIndex* IndexFonctionResponsable;  // N (NumeroFonctionResponsable)
};

class TXiEntreprise : public TXiEntreprise_Base {
  QL_CLASS(TXiEntreprise, TXiEntreprise_Base)

 public:
  using TXiEntreprise_Base::TXiEntreprise_Base;

  // A new company belongs to the extraction.
  void InitialiserArticle(TypeEntreprise& AContenu) override;

  std::vector<Cardinal> ListeParCiviliteResponsable(Cardinal ACivilite);
  std::vector<Cardinal> ListeParCompagnieAssurance(Cardinal ACompagnie);
  std::vector<Cardinal> ListeParDomaineProfessionnel(Cardinal ADomaine);
  std::vector<Cardinal> ListeParSiegeSocial(Cardinal ASiege);
  Integer NombreParEstExtrait();
  // With ASansCasseNiAccents, only the first company at the name's accent-free form is looked at.
  Cardinal ChercherParRaisonSociale(const String& ARaisonSociale, bool ASansCasseNiAccents);
  // The companies of a domain, by name.
  std::vector<Cardinal> ListeOrdonneeParDomaineProfessionnel(Cardinal ADomaine);
  // ARemplacer: exactly the given companies are extracted; otherwise they leave the extraction.
  // Numbers that are no company are ignored.
  void AppliquerExtraction(const std::vector<Cardinal>& ANumeros, bool ARemplacer);
  // Unchecked; nothing for a missing company.
  void ModifierEstExtrait(Cardinal ANumero, bool AValeur);
};

}  // namespace ql
