#include "formats/tables/NetTableVer_Responsables.h"

#include "database/services/ServiceKel_Responsable.h"
#include "engine/base/ConvertisseurVilleDepartement.h"
#include "engine/base/NetBaseKel.h"
#include "engine/tables/BaseXi.h"
#include "formats/toolkit/GenerationLogins.h"
#include "foundation/serialization/DictionnaireConvertisseurs.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Profession.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_Situation.h"

namespace ql {

TXiResponsables::TXiResponsables() {
  FResponsables.Initialiser(false);
  FRangs.Initialiser(false);
  FDestinatairesBulletin.Initialiser(false);
  FDestinatairesCourrier.Initialiser(false);
  FEmailsProfAutorises.Initialiser(false);
  FNumerosEREGEP.Initialiser(false);
}

void TXiResponsables::Vider() {
  TXiClientServeur<TypeResponsables>::Vider();
  FResponsables.Initialiser(false);
  FRangs.Initialiser(false);
  FDestinatairesBulletin.Initialiser(false);
  FDestinatairesCourrier.Initialiser(false);
  FEmailsProfAutorises.Initialiser(false);
  FNumerosEREGEP.Initialiser(false);
}

void TXiResponsables::GetResponsables(Cardinal AIdentResponsables, TypeEnsembleCardinal& AResponsables) const {
  AResponsables = FResponsables.GetValeur(AIdentResponsables);
}

Integer TXiResponsables::GetRang(Cardinal AResponsable) const { return Integer(FRangs.GetValeur(AResponsable)); }
bool TXiResponsables::EstDestinataireBulletin(Cardinal AResponsable) const {
  return FDestinatairesBulletin.GetValeur(AResponsable) != 0;
}
bool TXiResponsables::EstDestinataireCourrier(Cardinal AResponsable) const {
  return FDestinatairesCourrier.GetValeur(AResponsable) != 0;
}
bool TXiResponsables::EstEmailProfAutorise(Cardinal AResponsable) const {
  return FEmailsProfAutorises.GetValeur(AResponsable) != 0;
}
Cardinal TXiResponsables::GetNumeroEREGEP(Cardinal AResponsable) const { return FNumerosEREGEP.GetValeur(AResponsable); }

void TXiResponsables::AjouterResponsable(Cardinal AIdentResponsables, Cardinal AResponsable,
                                         const TypeResponsableOLD& AAncien, Cardinal ANumeroEREGEP) {
  FResponsables.AjouterAEnsemble(AIdentResponsables, AResponsable);
  FRangs.Associer(AResponsable, Cardinal(FResponsables.GetValeur(AIdentResponsables).Count()));
  FDestinatairesBulletin.Associer(AResponsable, AAncien.DestinataireBulletin ? 1 : 0);
  FDestinatairesCourrier.Associer(AResponsable, AAncien.DestinataireCourrier ? 1 : 0);
  FEmailsProfAutorises.Associer(AResponsable, AAncien.EmailProfAutorise ? 1 : 0);
  FNumerosEREGEP.Associer(AResponsable, ANumeroEREGEP);
}

namespace NetTableVer_Responsables {

using F = Formats::TContexteConversion;

constexpr StringView NomConvertisseurVille = u"VilleDepartementAvantKelvra";

Cardinal Numero(F& c, TClass table, Cardinal ident) {
  return TNetBaseMonoFichier::IdentVersNumero(c.Table(table), ident, false, 0, false, c.Erreur, c.Fichier->GetTable());
}

template <int N>
String Texte(const TypeChaineCourteAnsi<N>& s) {
  String r;
  Formats::Valeur::Lire(s, r);
  return r;
}

void ConvertirResponsable(const TypeResponsableAvant11_0_0& n, TypeResponsableOLD& m, F& c) {
  m.Nom = Texte(n.Nom);
  m.Prenoms = Texte(n.Prenoms);
  m.Adresse1 = Texte(n.Adresse1);
  m.Adresse2 = Texte(n.Adresse2);
  m.Adresse3 = Texte(n.Adresse3);
  m.Adresse4 = Texte(n.Adresse4);
  m.CodePostal = Texte(n.CodePostal);
  m.Ville = Texte(n.Ville);
  m.NumeroPays = Numero(c, TXiPays::ClassInfo(), n.IdentPays);
  m.Email = Texte(n.Email);
  m.NumeroSituation = Numero(c, TXiSituation::ClassInfo(), n.IdentSituation);
  m.NumeroCivilite = Numero(c, TXiCivilite::ClassInfo(), n.IdentCivilite);
  m.SeulResponsable = n.SeulResponsable;
  m.DestinataireBulletin = n.DestinataireBulletin;
  m.DestinataireCourrier = n.DestinataireCourrier;
  m.MotDePasse = Type_CrypteAV11_0_0::ConvertirMotDePasse(n.MotDePasse);
  m.TelephoneFixe = Texte(n.TelephoneFixe);
  m.TelephonePortable.Indicatif = Texte(n.TelephonePortableIndicatif);
  m.TelephonePortable.Numero = Texte(n.TelephonePortableNumero);
  m.TelephoneBureau = Texte(n.TelephoneBureau);
  m.SMSAutorise = n.SMSAutorise;
  m.EmailAutorise = n.EmailAutorise;
  m.EmailProfAutorise = n.EmailProfAutorise;
  m.MasquerMDP = n.MasquerMDP;
  m.Login = Type_CrypteAV11_0_0::ConvertirLogin(n.Login);
  m.LoginENT = Type_CrypteAV11_0_0::ConvertirLogin(n.LoginENT);
  m.NumeroProfession = Numero(c, TXiProfession::ClassInfo(), n.IdentProfession);
  m.IdentSconet = n.IdentSconet;
  m.AdressePrivee = n.AdressePrivee;
  m.NbEnfantsACharge = n.NbEnfantsACharge;
  m.NbEnfantsSecondDegre = n.NbEnfantsSecondDegre;
  m.NbEnfantsEtablissement = n.NbEnfantsEtablissement;
  m.EstExtrait = c.Commande != TypeNetCommande::M;
}

void ConvertirPaire(const TypeNetResponsablesVERAvant11_0_0& n, TypeResponsables& m, F& c) {
  for (std::size_t i = 0; i < 2; ++i) ConvertirResponsable(n.Responsables[i], m.Responsables[i], c);
}

using Conversion = Formats::TConversion<Formats::Copie<&TypeNetResponsablesVERAvant11_0_0::Ident, &TypeResponsables::Ident>,
                                        Formats::Copie<&TypeNetResponsablesVERAvant11_0_0::NumeroEREGEP,
                                                       &TypeResponsables::NumeroEREGEP>,
                                        Formats::Perso<&ConvertirPaire>>;
using Parent = TNetXiDeclareAncien<TypeResponsables, TypeNetResponsablesVERAvant11_0_0, Conversion>;

// The login read when no other account of its kind holds it, else one made from the names.
TypeLoginCrypte LoginLibre(TBaseXi& tables, const TypeLoginCrypte& lu, const TypeResponsableOLD& r,
                           TypeGenreAuthentifiant genre) {
  if (!GenerationLogins::LoginDejaUtilise(tables, lu, genre)) return lu;
  TypeLoginCrypte genere;
  CrypterLogin(genere, GenerationLogins::GenererLogin(tables, r.Nom, r.Prenoms, genre));
  return genere;
}

// The current guardian of one guardian read: found by name, first names, civility and first
// address line, else created with its contact details and logins; 0 when the service refused.
Cardinal Responsable(TBaseXi& tables, TDictionnaireConvertisseurs* convertisseurs, const TypeResponsableOLD& r) {
  auto* responsables = tables.GetTable<TXiResponsable>();
  auto* coordonnees = tables.GetTable<TXiCoordonnees>();
  auto* authentifiants = tables.GetTable<TXiAuthentifiant>();
  if (!responsables || !coordonnees || !authentifiants) return 0;

  Cardinal ville = 0;
  Cardinal departement = 0;
  if (auto* convertisseur =
          dynamic_cast<TConvertisseurVilleDepartement*>(convertisseurs ? convertisseurs->Get(String(NomConvertisseurVille)) : nullptr))
    convertisseur->ConvertirDepuisLibelles(String(), r.Ville, ville, departement);

  TypeResponsable responsable = responsables->NouvelArticle();
  responsable.Nom = r.Nom;
  responsable.Prenoms = r.Prenoms;
  responsable.NumeroCivilite = r.NumeroCivilite;
  responsable.NumeroSituation = r.NumeroSituation;
  responsable.NumeroProfession = r.NumeroProfession;
  responsable.IdPrv = r.IdentSconet;
  responsable.EstExtrait = true;
  responsable.DestinataireInfosGenerales = false;
  responsable.NbEnfantsACharge = r.NbEnfantsACharge;
  responsable.NbEnfantsSecondDegre = r.NbEnfantsSecondDegre;
  responsable.NbEnfantsEtablissement = r.NbEnfantsEtablissement;

  TypeCoordonnees c = coordonnees->NouvelArticle();
  c.Adresse1 = r.Adresse1;
  c.Adresse2 = r.Adresse2;
  c.Adresse3 = r.Adresse3;
  c.Adresse4 = r.Adresse4;
  c.CodePostal = r.CodePostal;
  c.NumeroVille = ville;
  c.NumeroDepartement = departement;
  c.NumeroPays = r.NumeroPays;
  c.Email = r.Email;
  c.TelephoneFixe = r.TelephoneFixe;
  c.TelephonePortable = r.TelephonePortable;
  c.AutreTelephone = r.TelephoneBureau;
  c.SMSAutorise = r.SMSAutorise;
  c.EmailAutorise = r.EmailAutorise;
  c.AdressePrivee = r.AdressePrivee;

  if (const Cardinal existant =
          responsables->ChercherResponsableIdentique(r.Nom, r.Prenoms, r.Adresse1, r.NumeroCivilite, false))
    return existant;

  TypeAuthentifiant authentifiant = authentifiants->NouvelArticle();
  authentifiant.GenreConnexion = TypeGenreConnexion::GConnex_Resp;
  authentifiant.MotDePasse = r.MotDePasse;
  authentifiant.MasquerMDP = r.MasquerMDP;
  TypeAuthentifiant authentifiantENT = authentifiant;
  authentifiant.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Kelvra;
  authentifiantENT.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_ENT;
  Cardinal numero = 0;
  try {
    authentifiant.Login = LoginLibre(tables, r.Login, r, TypeGenreAuthentifiant::GAut_Kelvra);
    authentifiantENT.Login = LoginLibre(tables, r.LoginENT, r, TypeGenreAuthentifiant::GAut_ENT);
    if (IPtr<IServiceResponsable> service = GetServiceResponsable(tables.GetServices()))
      service->CreerAvecInfosComplet(responsable.Nom, responsable.Prenoms, responsable.NumeroSituation,
                                     responsable.NumeroCivilite, responsable.NumeroProfession, responsable.IdPrv,
                                     bool(responsable.EstDelegue), false, responsable.NbEnfantsACharge,
                                     responsable.NbEnfantsSecondDegre, responsable.NbEnfantsEtablissement, c,
                                     authentifiant, authentifiantENT, numero);
  } catch (Exception&) {
    // The guardian is left out; the read goes on.
    numero = 0;
  }
  return numero;
}

}  // namespace NetTableVer_Responsables

class TNetResponsablesVERAvant11_0_0 : public NetTableVer_Responsables::Parent {
  QL_OBJET_SERIALISABLE(TNetResponsablesVERAvant11_0_0, NetTableVer_Responsables::Parent)

 public:
  using TParentNet = NetTableVer_Responsables::Parent;
  using TParentNet::TParentNet;

 protected:
  // Each guardian of the pair just read becomes a current guardian, kept with the pair.
  void ApresLectureArticle(const void* articleFichier, Cardinal numero, IPtr<IErreur>& erreur,
                           void* article) override {
    TParentNet::ApresLectureArticle(articleFichier, numero, erreur, article);
    const auto* paire = static_cast<const TypeResponsables*>(article);
    auto* table = dynamic_cast<TXiResponsables*>(GetTable());
    if (numero == 0 || !paire || paire->Ident == 0 || !table || !GetBaseXi()) return;
    for (const TypeResponsableOLD& r : paire->Responsables) {
      if (r.Nom.empty()) continue;
      const Cardinal responsable = NetTableVer_Responsables::Responsable(*GetBaseXi(), GetConvertisseurs(), r);
      if (responsable != 0) table->AjouterResponsable(paire->Ident, responsable, r, paire->NumeroEREGEP);
    }
  }
};

namespace NetTableVer_Responsables {

const Formats::TypeRegleFormat Regles[] = {{Formats::TousGenres, 11, &TNetXi::Instancier<TNetResponsablesVERAvant11_0_0>}};

void AjouterConvertisseurs(TNetBaseKel*, TNetXi* fichier) {
  TDictionnaireConvertisseurs* convertisseurs = fichier->GetConvertisseurs();
  if (!convertisseurs || convertisseurs->Get(String(NomConvertisseurVille))) return;
  convertisseurs->AjouterTranslateur(String(NomConvertisseurVille),
                                     Possede<TObject>(Construire<TConvertisseurVilleDepartement>(fichier->GetBaseXi())));
}

const Formats::TypeDeclarationFormat Declaration{u"RESPONSABLES", u".REP", &TXiResponsables::ClassInfo, {}, Regles,
                                                 nullptr, nullptr, &AjouterConvertisseurs};

}  // namespace NetTableVer_Responsables

TNetXi* TInstanciateurResponsables::Instancier(TNetBaseKel* ABase, const TDeclarationTableKel&) {
  const Formats::TypeDeclarationFormat& declaration = NetTableVer_Responsables::Declaration;
  if (!Formats::ChoisirClasse(declaration, ABase->GetGenreFichier(), ABase->GetVersionDonnees(), false)) return nullptr;
  if (TBaseXi* tables = ABase->GetBaseXi(); tables && !tables->GetTable(TXiResponsables::ClassInfo()))
    tables->AjouterTable(Construire<TXiResponsables>());
  return Formats::Instancier(ABase, declaration);
}

const Formats::TypeDeclarationFormat& TInstanciateurResponsables::Declaration() {
  return NetTableVer_Responsables::Declaration;
}

void NetTableVer_Responsables::Initialiser() {
  NetBaseKel::DefinirInstanciateur(Declaration.Tag, &TInstanciateurResponsables::Instancier);
}
void NetTableVer_Responsables::Finaliser() { NetBaseKel::DefinirInstanciateur(Declaration.Tag, nullptr); }

}  // namespace ql
