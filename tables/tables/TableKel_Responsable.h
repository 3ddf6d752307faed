// Guardians: the parents and other adults responsible for pupils. Their address, telephones and
// e-mail live in their contact-details record; the accessors below read through it, a missing
// record giving the defaults of a new one.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_EtatVeraDud.h"
#include "tables/types/Type_MotDePasseCrypte.h"

namespace ql {

class TXiAuthentifiant;
class TXiCivilite;
class TXiProfession;
class TXiSituation;
class TXiVeraDud;

struct TypeResponsable {
  Cardinal Ident = 0;
  String Nom;
  String Prenoms;
  Cardinal NumeroSituation = 0;
  Cardinal NumeroCivilite = 0;
  ByteBool EstExtrait;
  Cardinal NumeroProfession = 0;
  Cardinal IdPrv = 0;  // exchange identifier; IdPrvNonAttribue when none was allocated
  ByteBool EstDelegue;
  ByteBool DestinataireInfosGenerales;
  Cardinal NbEnfantsACharge = 0;
  Cardinal NbEnfantsSecondDegre = 0;
  Cardinal NbEnfantsEtablissement = 0;
  Cardinal NumeroCoordonnees = 0;
  Cardinal NumeroAuthentifiant = 0;
  Cardinal NumeroAuthentifiantENT = 0;
  Cardinal NumeroAuthentifiantCAS = 0;
  Cardinal NumeroVeraDud = 0;
};
QL_RECORD(TypeResponsable, Ident, Nom, Prenoms, NumeroSituation, NumeroCivilite, EstExtrait, NumeroProfession, IdPrv,
          EstDelegue, DestinataireInfosGenerales, NbEnfantsACharge, NbEnfantsSecondDegre, NbEnfantsEtablissement,
          NumeroCoordonnees, NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS, NumeroVeraDud)

class TXiResponsable_Base : public TXiClientServeur<TypeResponsable> {
  QL_CLASS(TXiResponsable_Base, TXiClientServeur<TypeResponsable>)

 public:
  static constexpr Cardinal IdPrvNonAttribue = 0xFFFFFFFF;

  TXiResponsable_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                      TXiVeraDud* AVeraDud, TXiProfession* AProfessions, TXiSituation* ASituations);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreIndexIdPrv(const TypeResponsable& AContenu) = 0;

  // 0 without searching for IdPrvNonAttribue.
  Cardinal ChercherParIdPrv(Cardinal AIdPrv);

 protected:
  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TXiVeraDud* FVeraDud;
  TXiProfession* FProfessions;
  TXiSituation* FSituations;
  using TIndex = TIndexComparaison<TypeResponsable>;
  TIndex* IndexNom;                 // U (Nom, Prenoms, NumeroCivilite, NumeroCoordonnees)
  TIndex* IndexIdPrv;               // by filter (IdPrv)
  TIndex* IndexAuthentifiantENT;    // N
  TIndex* IndexAuthentifiant;       // N
  TIndex* IndexAuthentifiantCAS;    // N
  TIndex* IndexCivilite;            // N
  TIndex* IndexCoordonnees;         // N
  TIndex* IndexVeraDud;             // N
  TIndex* IndexProfession;          // N
  TIndex* IndexSituation;           // N
};

class TXiResponsable : public TXiResponsable_Base {
  QL_CLASS(TXiResponsable, TXiResponsable_Base)

 public:
  using TXiResponsable_Base::TXiResponsable_Base;

  // Extracted, receiving the general information, no exchange identifier yet.
  void InitialiserArticle(TypeResponsable& AContenu) override;
  // Every guardian enters; an allocated exchange identifier as a unique entry.
  TypeModeIndexation FiltreIndexIdPrv(const TypeResponsable& AContenu) override;

  std::vector<Cardinal> ListeParAuthentifiant(Cardinal AValeur);
  std::vector<Cardinal> ListeParAuthentifiantCAS(Cardinal AValeur);
  std::vector<Cardinal> ListeParAuthentifiantENT(Cardinal AValeur);
  std::vector<Cardinal> ListeParCivilite(Cardinal AValeur);
  std::vector<Cardinal> ListeParCoordonnees(Cardinal AValeur);
  std::vector<Cardinal> ListeParProfession(Cardinal AValeur);
  std::vector<Cardinal> ListeParSituation(Cardinal AValeur);

  void LireCoordonnees(Cardinal ANumero, TypeCoordonnees& AContenu);
  String Adresse1(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::Adresse1); }
  String Adresse2(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::Adresse2); }
  String Adresse3(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::Adresse3); }
  String Adresse4(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::Adresse4); }
  String CodePostal(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::CodePostal); }
  String TelephoneFixe(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::TelephoneFixe); }
  // The office telephone.
  String AutreTelephone(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::AutreTelephone); }
  String NumeroTelephonePortable(Cardinal ANumero) { return TelephonePortable(ANumero).Numero; }
  String IndicatifTelephonePortable(Cardinal ANumero) { return TelephonePortable(ANumero).Indicatif; }
  String Email(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::Email); }
  Cardinal NumeroPays(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::NumeroPays); }
  Cardinal NumeroVille(Cardinal ANumero) { return ChampCoordonnees(ANumero, &TypeCoordonnees::NumeroVille); }
  bool SMSAutorise(Cardinal ANumero) { return bool(ChampCoordonnees(ANumero, &TypeCoordonnees::SMSAutorise)); }
  bool EmailAutorise(Cardinal ANumero) { return bool(ChampCoordonnees(ANumero, &TypeCoordonnees::EmailAutorise)); }
  bool CourrierPapierAutorise(Cardinal ANumero) {
    return bool(ChampCoordonnees(ANumero, &TypeCoordonnees::CourrierPapierAutorise));
  }
  bool AdressePrivee(Cardinal ANumero) { return bool(ChampCoordonnees(ANumero, &TypeCoordonnees::AdressePrivee)); }
  // Labels of the town and the country; empty for a missing guardian.
  String Ville(Cardinal ANumero);
  String Pays(Cardinal ANumero);
  bool ATelephonePortable(Cardinal ANumero) { return !Trim(NumeroTelephonePortable(ANumero)).empty(); }
  bool AEmail(Cardinal ANumero) { return !Trim(Email(ANumero)).empty(); }

  bool EstDelegue(Cardinal ANumero) const;
  // EExceptionArticleInexistant for a missing guardian.
  bool EstDestinataireInfosGenerales(Cardinal ANumero) const;
  String EmailVeraDud(Cardinal ANumero) const;
  TypeEtatVeraDud EtatVeraDud(Cardinal ANumero) const;
  // Zeros for a missing guardian; the scrambled empty password when it has no account.
  void LireMotDePasseVeraDud(Cardinal ANumero, TypeMotDePasseCrypte& AMotDePasse) const;
  Integer NombreDelegues();

  std::vector<Cardinal> ListeTrieeParNom();
  std::vector<Cardinal> ListeAvecEmail();
  std::vector<Cardinal> ListeSansEmail();
  // By number.
  std::vector<Cardinal> ListeParVille(Cardinal AVille);
  // With AApproximative, the walk from the names' accent-free form goes on while the names are
  // equal ignoring case and accents.
  std::vector<Cardinal> ListeParNomPrenoms(const String& ANom, const String& APrenoms, bool AApproximative);
  // A guardian that a new one with these names, first address line and civility would
  // duplicate; 0 when none.
  Cardinal ChercherResponsableIdentique(const String& ANom, const String& APrenoms, const String& AAdresse1,
                                        Cardinal ACivilite, bool AApproximative);
  // Whether guardian B brings an address (lines 1 and 2, postcode, town) that differs from A's.
  bool AdresseDifferente(Cardinal A, Cardinal B);
  // Trimmed, then compared ignoring case and accents.
  static bool TextesDifferents(StringView A, StringView B);

 private:
  template <typename M>
  M ChampCoordonnees(Cardinal ANumero, M TypeCoordonnees::*AChamp) {
    TypeCoordonnees coordonnees;
    LireCoordonnees(ANumero, coordonnees);
    return coordonnees.*AChamp;
  }
  TypeTelephonePortable TelephonePortable(Cardinal ANumero) {
    return ChampCoordonnees(ANumero, &TypeCoordonnees::TelephonePortable);
  }
  std::vector<Cardinal> ListeParNomSi(bool AAvecEmail);
};

}  // namespace ql
