// Internship tutors: people of a company, with their contact details and their logins to the
// web space.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/tables/TableKel_Coordonnees.h"

namespace ql {

class TXiAuthentifiant;
class TXiCivilite;
class TXiEntreprise;
class TXiFonctionEntreprise;
struct TypeLoginCrypte;

struct TypeMaitreDeStage {
  Cardinal Ident = 0;
  String Nom;
  String Prenoms;
  ByteBool DestinataireBulletin;
  ByteBool DestinataireLettre;
  ByteBool EstExtrait;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  Cardinal NumeroCivilite = 0;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroFonctionEntreprise = 0;
  Cardinal NumeroEntreprise = 0;
};
QL_RECORD(TypeMaitreDeStage, Ident, Nom, Prenoms, DestinataireBulletin, DestinataireLettre, EstExtrait,
          NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroCivilite, NumeroCoordonnees,
          NumeroFonctionEntreprise, NumeroEntreprise)

class TXiMaitreDeStage_Base : public TXiClientServeur<TypeMaitreDeStage> {
  QL_CLASS(TXiMaitreDeStage_Base, TXiClientServeur<TypeMaitreDeStage>)

 public:
  TXiMaitreDeStage_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                        TXiEntreprise* AEntreprises, TXiFonctionEntreprise* AFonctions);
  void DeclarerReferences() override;
  // The tutor's contact details; a new record's defaults when the tutor or its details are missing.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees);

 protected:
  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TXiEntreprise* FEntreprises;
  TXiFonctionEntreprise* FFonctions;
  using TIndex = TIndexComparaison<TypeMaitreDeStage>;
  TIndex* IndexEntrepriseNom;        // U (NumeroEntreprise, Nom, Prenoms)
  TIndex* IndexNom;                  // N (Nom, Prenoms)
  TIndex* IndexAuthentifiant;        // N (NumeroAuthentifiant)
  TIndex* IndexAuthentifiantCAS;     // N (NumeroAuthentifiantCAS)
  TIndex* IndexAuthentifiantENT;     // N (NumeroAuthentifiantENT)
  TIndex* IndexCivilite;             // N (NumeroCivilite)
  TIndex* IndexCoordonnees;          // N (NumeroCoordonnees)
  TIndex* IndexFonctionEntreprise;   // N (NumeroFonctionEntreprise)
};

class TXiMaitreDeStage : public TXiMaitreDeStage_Base {
  QL_CLASS(TXiMaitreDeStage, TXiMaitreDeStage_Base)

 public:
  using TXiMaitreDeStage_Base::TXiMaitreDeStage_Base;

  // Extracted, receiving letters and report cards, no civility, details, function or logins:
  // the caller gives the company and both required logins.
  void InitialiserArticle(TypeMaitreDeStage& AContenu) override;

  Cardinal ChercherParEntrepriseNomPrenoms(Cardinal AEntreprise, const String& ANom, const String& APrenoms);
  // By name.
  std::vector<Cardinal> ListeParEntreprise(Cardinal AEntreprise);
  std::vector<Cardinal> ListeParAuthentifiant(Cardinal AAuthentifiant);
  std::vector<Cardinal> ListeParAuthentifiantCAS(Cardinal AAuthentifiant);
  std::vector<Cardinal> ListeParAuthentifiantENT(Cardinal AAuthentifiant);
  std::vector<Cardinal> ListeParCivilite(Cardinal ACivilite);
  bool EmailAutorise(Cardinal ANumero);
  bool AUnEmail(Cardinal ANumero);
  // The tutor whose own login (the base's authentication, tutors' connection) is ALogin; 0 when none.
  Cardinal NumeroParLogin(const TypeLoginCrypte& ALogin);
};

}  // namespace ql
