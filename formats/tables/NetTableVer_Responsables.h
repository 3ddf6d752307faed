// The guardian pairs of bases before 11 (the two guardians of a pupil in one record): read with
// their old layout into a legacy memory table while such a base is read. Each guardian read
// becomes a guardian of the current tables (found, else created with its contact details and
// logins through the guardian service); the table keeps, for the pupils' conversions, which
// guardians came of which pair and what each was to receive. Never written.
#pragma once

#include <array>

#include "engine/tables/Xi.h"
#include "formats/toolkit/DeclarationFormat.h"
#include "formats/toolkit/Type_ChaineCourte10Ansi.h"
#include "formats/toolkit/Type_ChaineCourte25Ansi.h"
#include "formats/toolkit/Type_ChaineCourte32Ansi.h"
#include "formats/toolkit/Type_ChaineCourte60Ansi.h"
#include "formats/toolkit/Type_CrypteAV11_0_0.h"
#include "foundation/containers/MappingCardinalCardinal.h"
#include "foundation/containers/MappingCardinalEnsembleCardinal.h"
#include "foundation/stores/Type_ChaineCourte20.h"
#include "tables/tables/TableKel_Coordonnees.h"

namespace ql {

class TXiCivilite;
class TXiPays;
class TXiProfession;
class TXiSituation;

// One guardian of a pair, in memory.
struct TypeResponsableOLD {
  String Nom;
  String Prenoms;
  String Adresse1;
  String Adresse2;
  String Adresse3;
  String Adresse4;
  String CodePostal;
  String Ville;
  Cardinal NumeroPays = 0;
  String Email;
  Cardinal NumeroSituation = 0;
  Cardinal NumeroCivilite = 0;
  ByteBool SeulResponsable;
  ByteBool DestinataireBulletin;
  ByteBool DestinataireCourrier;
  TypeMotDePasseCrypte MotDePasse;
  String TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  String TelephoneBureau;
  ByteBool SMSAutorise;
  ByteBool EmailAutorise;
  ByteBool EmailProfAutorise;
  ByteBool MasquerMDP;
  TypeLoginCrypte Login;
  TypeLoginCrypte LoginENT;
  Cardinal NumeroProfession = 0;
  Cardinal IdentSconet = 0;
  ByteBool AdressePrivee;
  Cardinal NbEnfantsACharge = 0;
  Cardinal NbEnfantsSecondDegre = 0;
  Cardinal NbEnfantsEtablissement = 0;
  ByteBool EstExtrait;
};
QL_RECORD(TypeResponsableOLD, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, NumeroPays,
          Email, NumeroSituation, NumeroCivilite, SeulResponsable, DestinataireBulletin, DestinataireCourrier,
          MotDePasse, TelephoneFixe, TelephonePortable, TelephoneBureau, SMSAutorise, EmailAutorise,
          EmailProfAutorise, MasquerMDP, Login, LoginENT, NumeroProfession, IdentSconet, AdressePrivee,
          NbEnfantsACharge, NbEnfantsSecondDegre, NbEnfantsEtablissement, EstExtrait)

struct TypeResponsables {
  Cardinal Ident = 0;
  Cardinal NumeroEREGEP = 0;
  std::array<TypeResponsableOLD, 2> Responsables;
};
QL_RECORD(TypeResponsables, Ident, NumeroEREGEP, Responsables)

class TXiResponsables : public TXiClientServeur<TypeResponsables> {
  QL_CLASS(TXiResponsables, TXiClientServeur<TypeResponsables>)

 public:
  TXiResponsables();
  // The guardians kept for the pairs go with the records.
  void Vider() override;

  // The guardians that came of the pair (empty for an unknown pair).
  void GetResponsables(Cardinal AIdentResponsables, TypeEnsembleCardinal& AResponsables) const;
  // 1 or 2: the guardian's place in its pair; 0 for a guardian that came of no pair.
  Integer GetRang(Cardinal AResponsable) const;
  bool EstDestinataireBulletin(Cardinal AResponsable) const;
  bool EstDestinataireCourrier(Cardinal AResponsable) const;
  bool EstEmailProfAutorise(Cardinal AResponsable) const;
  // The pair's NumeroEREGEP (0 when unknown).
  Cardinal GetNumeroEREGEP(Cardinal AResponsable) const;

  // A guardian that came of the pair: its rank is the number of guardians of the pair so far.
  void AjouterResponsable(Cardinal AIdentResponsables, Cardinal AResponsable, const TypeResponsableOLD& AAncien,
                          Cardinal ANumeroEREGEP);

 private:
  MappingCardinalEnsembleCardinal::_TEMPLATE_MAPPING FResponsables;  // pair identifier -> guardians
  MappingCardinalCardinal::_TEMPLATE_MAPPING FRangs;
  MappingCardinalCardinal::_TEMPLATE_MAPPING FDestinatairesBulletin;
  MappingCardinalCardinal::_TEMPLATE_MAPPING FDestinatairesCourrier;
  MappingCardinalCardinal::_TEMPLATE_MAPPING FEmailsProfAutorises;
  MappingCardinalCardinal::_TEMPLATE_MAPPING FNumerosEREGEP;
};

// One guardian of a pair, data versions below 11 (508 bytes).
struct TypeResponsableAvant11_0_0 {
  TypeChaineCourte25Ansi Nom;
  TypeChaineCourte25Ansi Prenoms;
  TypeChaineCourte32Ansi Adresse1;
  TypeChaineCourte32Ansi Adresse2;
  TypeChaineCourte32Ansi Adresse3;
  TypeChaineCourte32Ansi Adresse4;
  TypeChaineCourte10Ansi CodePostal;
  TypeChaineCourte32Ansi Ville;
  Cardinal IdentPays = 0;
  TypeChaineCourte60Ansi Email;  // its place is 64 bytes: the alignment of what follows
  Cardinal IdentSituation = 0;
  Cardinal IdentCivilite = 0;
  ByteBool SeulResponsable;
  ByteBool DestinataireBulletin;
  ByteBool DestinataireCourrier;
  TypeMotDePasseCrypteAV11_0_0 MotDePasse;
  TypeChaineCourte20Ansi TelephoneFixe;
  TypeChaineCourte20Ansi TelephonePortableIndicatif;
  TypeChaineCourte20Ansi TelephonePortableNumero;
  TypeChaineCourte20Ansi TelephoneBureau;
  ByteBool SMSAutorise;
  ByteBool EmailAutorise;
  ByteBool EmailProfAutorise;
  ByteBool MasquerMDP;
  TypeLoginCrypteAV11_0_0 Login;
  TypeLoginCrypteAV11_0_0 LoginENT;
  Cardinal IdentProfession = 0;
  Cardinal IdentSconet = 0;
  ByteBool AdressePrivee;
  Cardinal NbEnfantsACharge = 0;
  Cardinal NbEnfantsSecondDegre = 0;
  Cardinal NbEnfantsEtablissement = 0;
};
QL_RECORD(TypeResponsableAvant11_0_0, Nom, Prenoms, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville,
          IdentPays, Email, IdentSituation, IdentCivilite, SeulResponsable, DestinataireBulletin,
          DestinataireCourrier, MotDePasse, TelephoneFixe, TelephonePortableIndicatif, TelephonePortableNumero,
          TelephoneBureau, SMSAutorise, EmailAutorise, EmailProfAutorise, MasquerMDP, Login, LoginENT,
          IdentProfession, IdentSconet, AdressePrivee, NbEnfantsACharge, NbEnfantsSecondDegre,
          NbEnfantsEtablissement)
#define QL_CHAMP_RESP(F, POS, LARG) QL_CHAMP_FORMAT(TypeResponsableAvant11_0_0, F, POS, LARG)
QL_FORMAT_ALIGNE(TypeResponsableAvant11_0_0, 508, QL_CHAMP_RESP(Nom, 0, 26), QL_CHAMP_RESP(Prenoms, 26, 26),
                 QL_CHAMP_RESP(Adresse1, 52, 33), QL_CHAMP_RESP(Adresse2, 85, 33), QL_CHAMP_RESP(Adresse3, 118, 33),
                 QL_CHAMP_RESP(Adresse4, 151, 33), QL_CHAMP_RESP(CodePostal, 184, 11), QL_CHAMP_RESP(Ville, 195, 33),
                 QL_CHAMP_RESP(IdentPays, 228, 4), QL_CHAMP_RESP(Email, 232, 61),
                 QL_CHAMP_RESP(IdentSituation, 296, 4), QL_CHAMP_RESP(IdentCivilite, 300, 4),
                 QL_CHAMP_RESP(SeulResponsable, 304, 1), QL_CHAMP_RESP(DestinataireBulletin, 305, 1),
                 QL_CHAMP_RESP(DestinataireCourrier, 306, 1), QL_CHAMP_RESP(MotDePasse, 307, 16),
                 QL_CHAMP_RESP(TelephoneFixe, 323, 21), QL_CHAMP_RESP(TelephonePortableIndicatif, 344, 21),
                 QL_CHAMP_RESP(TelephonePortableNumero, 365, 21), QL_CHAMP_RESP(TelephoneBureau, 386, 21),
                 QL_CHAMP_RESP(SMSAutorise, 407, 1), QL_CHAMP_RESP(EmailAutorise, 408, 1),
                 QL_CHAMP_RESP(EmailProfAutorise, 409, 1), QL_CHAMP_RESP(MasquerMDP, 410, 1),
                 QL_CHAMP_RESP(Login, 411, 36), QL_CHAMP_RESP(LoginENT, 447, 36),
                 QL_CHAMP_RESP(IdentProfession, 484, 4), QL_CHAMP_RESP(IdentSconet, 488, 4),
                 QL_CHAMP_RESP(AdressePrivee, 492, 1), QL_CHAMP_RESP(NbEnfantsACharge, 496, 4),
                 QL_CHAMP_RESP(NbEnfantsSecondDegre, 500, 4), QL_CHAMP_RESP(NbEnfantsEtablissement, 504, 4))
#undef QL_CHAMP_RESP

// A guardian pair, data versions below 11 (1,024 bytes).
struct TypeNetResponsablesVERAvant11_0_0 {
  Cardinal Ident = 0;
  Cardinal NumeroEREGEP = 0;
  TypeResponsableAvant11_0_0 Responsables[2];
};
QL_RECORD(TypeNetResponsablesVERAvant11_0_0, Ident, NumeroEREGEP, Responsables)
QL_FORMAT_ALIGNE(TypeNetResponsablesVERAvant11_0_0, 1024, QL_CHAMP_FORMAT(TypeNetResponsablesVERAvant11_0_0, Ident, 0, 4),
                 QL_CHAMP_FORMAT(TypeNetResponsablesVERAvant11_0_0, NumeroEREGEP, 4, 4),
                 QL_CHAMP_FORMAT(TypeNetResponsablesVERAvant11_0_0, Responsables, 8, 1016))

namespace NetTableVer_Responsables {
// Start-up: the instantiator registered under the table's tag (removed at the end).
void Initialiser();
void Finaliser();
}  // namespace NetTableVer_Responsables

struct TInstanciateurResponsables {
  // Bases before 11, whatever their kind: the legacy table is added to the tables (once), then the
  // table file declared; nil for any other base.
  static TNetXi* Instancier(TNetBaseKel* ABase, const TDeclarationTableKel& ADeclaration);
  static const Formats::TypeDeclarationFormat& Declaration();
};

}  // namespace ql
