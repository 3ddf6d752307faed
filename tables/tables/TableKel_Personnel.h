// Staff members who are not teachers: names, function, contact details, identities, profile,
// user link, e-mail recipient flags and the extraction mark. Each of the five roles the product
// creates a record for has at most one.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/tables/TableKel_AutorisationPersonnel.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_EtatLienUtilisateur.h"
#include "tables/types/Type_GenreFonctionPersonnel.h"
#include "tables/types/Type_MotDePasseCrypte.h"
#include "tables/types/Type_OrigineCreationPersonnel.h"

namespace ql {

class TXiAuthentifiant;
class TXiCivilite;
class TXiCopieUtilisateur;
class TXiFonctionPersonnel;
class TXiVeraDud;
struct TypeAuthentifiant;

struct TypePersonnel {
  Cardinal Ident = 0;
  TypeOrigineCreationPersonnel OrigineCreation{};
  Cardinal NumeroCivilite = 0;
  String Nom;
  String Prenom;
  Cardinal NumeroFonction = 0;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroAutorisation = 0;
  ByteBool AutoriseSanction;
  ByteBool PresidentConseil;
  ByteBool DestinataireInfosGenerales;
  ByteBool DestinataireInfosParent;
  ByteBool EstExtrait;
  Cardinal NumeroVeraDud = 0;
  Cardinal NumeroCopieUtilisateur = 0;
  TypeEtatLienUtilisateur EtatLienUtilisateur{};
};
QL_RECORD(TypePersonnel, Ident, OrigineCreation, NumeroCivilite, Nom, Prenom, NumeroFonction, NumeroAuthentifiant,
          NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroCoordonnees, NumeroAutorisation, AutoriseSanction,
          PresidentConseil, DestinataireInfosGenerales, DestinataireInfosParent, EstExtrait, NumeroVeraDud,
          NumeroCopieUtilisateur, EtatLienUtilisateur)

class TXiPersonnel_Base : public TXiClientServeur<TypePersonnel> {
  QL_CLASS(TXiPersonnel_Base, TXiClientServeur<TypePersonnel>)

 public:
  TXiPersonnel_Base(TXiAuthentifiant* AAuthentifiants, TXiAutorisationPersonnel* AAutorisations,
                    TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees, TXiCopieUtilisateur* ACopiesUtilisateur,
                    TXiFonctionPersonnel* AFonctions, TXiVeraDud* AVeraDud);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypePersonnel& AContenu) = 0;

 protected:
  TXiAuthentifiant* FAuthentifiants;
  TXiAutorisationPersonnel* FAutorisations;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TXiCopieUtilisateur* FCopiesUtilisateur;
  TXiFonctionPersonnel* FFonctions;
  TXiVeraDud* FVeraDud;
  using TIndex = TIndexComparaison<TypePersonnel>;
  TIndex* IndexNomPrenom;              // U (Nom, Prenom)
  TIndex* IndexFonctionNom;            // N (NumeroFonction, Nom, Prenom)
  TIndex* IndexExtrait;                // N (!EstExtrait, Nom, Prenom)
  TIndex* IndexSanctionFonctionNom;    // N (!AutoriseSanction, NumeroFonction, Nom, Prenom)
  TIndex* IndexOrigine;                // U by filter (OrigineCreation)
  TIndex* IndexAuthentifiant;          // N
  TIndex* IndexAuthentifiantCAS;       // N
  TIndex* IndexAuthentifiantENT;       // N
  TIndex* IndexAutorisation;           // N
  TIndex* IndexCivilite;               // N
  TIndex* IndexCoordonnees;            // N
  TIndex* IndexCopieUtilisateur;       // N
  TIndex* IndexVeraDud;                // N
};

class TXiPersonnel : public TXiPersonnel_Base {
  QL_CLASS(TXiPersonnel, TXiPersonnel_Base)

 public:
  using TXiPersonnel_Base::TXiPersonnel_Base;
  // The default profile is read at the time of the call.
  void InitialiserArticle(TypePersonnel& AContenu) override;
  // The five roles enter, as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypePersonnel& AContenu) override;

  Cardinal ChercherParNomPrenom(const String& ANom, const String& APrenom);
  // With ATolerant, ignoring case and accents: the first staff member at the names' ASCII form.
  Cardinal ChercherParNomPrenomEtendu(const String& ANom, const String& APrenom, bool ATolerant);
  // 0 without search for the users' origin.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationPersonnel AOrigine);
  std::vector<Cardinal> ListeParAuthentifiant(Cardinal AValeur);
  std::vector<Cardinal> ListeParAuthentifiantCAS(Cardinal AValeur);
  std::vector<Cardinal> ListeParAuthentifiantENT(Cardinal AValeur);
  std::vector<Cardinal> ListeParAutorisation(Cardinal AValeur);
  std::vector<Cardinal> ListeParCivilite(Cardinal AValeur);
  std::vector<Cardinal> ListeParCoordonnees(Cardinal AValeur);
  // In name order.
  std::vector<Cardinal> ListeParFonction(Cardinal AFonction);
  // Positions (from 1) in the name index of the staff of the functions of that kind, function
  // by function in creation order.
  std::vector<Integer> PositionsParGenreFonction(TypeGenreFonctionPersonnel AGenre);
  // Ascending.
  std::vector<Cardinal> ListeParVilleCoordonnees(Cardinal AVille);
  virtual Integer NombreParVilleCoordonnees(Cardinal AVille) { return Integer(ListeParVilleCoordonnees(AVille).size()); }

  Cardinal NumeroAutorisation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypePersonnel::NumeroAutorisation);
  }
  // No right at all without an existing profile.
  void LireAutorisation(Cardinal ANumero, TypeAutorisationPersonnel& AAutorisation) const;
  bool ConsulterDispense(Cardinal ANumero) const { return bool(DroitsAbsence(ANumero).ConsulterDispense); }
  bool ModifierMotifsAbsence(Cardinal ANumero) const { return bool(DroitsAbsence(ANumero).ModifierMotifs_Absence); }
  bool AutoriserSaisieDispense(Cardinal ANumero) const { return bool(DroitsAbsence(ANumero).AutoriserSaisie_Dispense); }
  bool AutoriserSaisieSuivi(Cardinal ANumero) const { return bool(DroitsAbsence(ANumero).AutoriserSaisie_Suivi); }
  bool EstDestinataireInfosGenerales(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypePersonnel::DestinataireInfosGenerales));
  }
  bool EstDestinataireInfosParents(Cardinal ANumero) const;
  bool PeutRecevoirEmailsParents(Cardinal ANumero) const;
  bool RecoitInfosGeneralesParEmail(Cardinal ANumero) { return EmailAutorise(ANumero) && EstDestinataireInfosGenerales(ANumero); }
  bool RecoitInfosParentsParEmail(Cardinal ANumero) { return EmailAutorise(ANumero) && EstDestinataireInfosParents(ANumero); }

  // Raise EExceptionArticleInexistant when N is no staff member.
  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& AContenu);
  String TelephoneFixe(Cardinal ANumero) { return Coordonnees(ANumero).TelephoneFixe; }
  String Email(Cardinal ANumero) { return Coordonnees(ANumero).Email; }
  TypeTelephonePortable TelephonePortable(Cardinal ANumero) { return Coordonnees(ANumero).TelephonePortable; }
  String NumeroTelephonePortable(Cardinal ANumero) { return TelephonePortable(ANumero).Numero; }
  String IndicatifTelephonePortable(Cardinal ANumero) { return TelephonePortable(ANumero).Indicatif; }
  bool ATelephonePortable(Cardinal ANumero) { return !Trim(NumeroTelephonePortable(ANumero)).empty(); }
  bool AEmail(Cardinal ANumero) { return !Trim(Email(ANumero)).empty(); }
  bool SMSAutorise(Cardinal ANumero) { return bool(Coordonnees(ANumero).SMSAutorise); }
  bool EmailAutorise(Cardinal ANumero) { return bool(Coordonnees(ANumero).EmailAutorise); }
  bool CourrierPapierAutorise(Cardinal ANumero) { return bool(Coordonnees(ANumero).CourrierPapierAutorise); }
  Cardinal NumeroVilleCoordonnees(Cardinal ANumero) { return Coordonnees(ANumero).NumeroVille; }
  // Entries 0 to AIndiceMax.
  bool ExisteEmailAutorise(const std::vector<Cardinal>& APersonnels, Integer AIndiceMax) const;
  void LireAuthentifiant(Cardinal ANumero, TypeAuthentifiant& AAuthentifiant);
  String EmailVeraDud(Cardinal ANumero) const;
  Integer EtatVeraDud(Cardinal ANumero) const;
  // 28 zero bytes for a missing staff member; the protected empty password without an account.
  void LireMotDePasseVeraDud(Cardinal ANumero, TypeMotDePasseCrypte& AMotDePasse) const;

  // The extraction marks, replaced without the client-server checks.
  Integer NombreExtraits() { return OutilsTables::CompterPar(IndexExtrait, &TypePersonnel::EstExtrait, ByteBool(true)); }
  std::vector<Cardinal> ListeExtraits() { return OutilsTables::ListePar(IndexExtrait, &TypePersonnel::EstExtrait, ByteBool(true)); }
  void ExtraireTous();
  void ModifierExtrait(Cardinal ANumero, bool AValeur);
  // Entries 0 to AIndiceMax. With ARemplacer the extraction becomes exactly those staff;
  // without, those staff leave it.
  void DefinirExtraction(const std::vector<Cardinal>& APersonnels, Integer AIndiceMax, bool ARemplacer);
  // The first extracted staff member at or after the surname in name order, else the last
  // extracted one; 0 when none is extracted.
  Cardinal ChercherExtraitDepuisNom(const String& ANom);

 private:
  TypeCoordonnees Coordonnees(Cardinal ANumero) {
    TypeCoordonnees c;
    LireCoordonnees(ANumero, c);
    return c;
  }
  Type_AutorisationModePersonnel::TypeAutorisationAbsence DroitsAbsence(Cardinal ANumero) const;
};

}  // namespace ql
