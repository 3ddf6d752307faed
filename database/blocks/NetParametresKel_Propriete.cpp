#include "database/blocks/NetParametresKel_Propriete.h"

#include "database/blocks/NetParametresKel_Monoposte.h"
#include "database/blocks/NetParametresKel_TachesAuto.h"
#include "database/parameters/CarteIdentiteKel.h"
#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Configuration.h"
#include "database/parameters/ParametresKel_DEP.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "database/parameters/ParametresKel_TachesAuto.h"
#include "engine/base/DisqueVolumeInformations.h"
#include "engine/base/NetBase.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/String.h"

namespace ql {

using namespace OutilsParametres;

namespace NetParametresKel_Propriete {
namespace {
// The five numbers of the carried record, in every layout that holds them.
void LireValeursPortees(IFormatter* f, TypeEnregistrementPorte& e) {
  e.Valeur1 = OutilsParametres::LireCardinal(f);
  e.Valeur2 = OutilsParametres::LireInteger(f);
  e.Valeur3 = OutilsParametres::LireInteger(f);
  e.Valeur4 = OutilsParametres::LireCardinal(f);
  e.Valeur5 = OutilsParametres::LireCardinal(f);
}
// An origin's establishments: each at least 12 bytes, so a count past the block is a read error
// long before it could hold memory.
constexpr Integer MaxEtablissementsOrigine = 100000;
}  // namespace
}  // namespace NetParametresKel_Propriete


TNetParametresPropriete::TNetParametresPropriete(TNetBase* base, TParametresPropriete* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresPropriete::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  TParametresPropriete& j = *FJeu;
  f->EcrireDateTime(j.GetDatePortee(0));
  f->EcrireDateTime(j.GetDatePortee(1));
  NetParametresBase::EcrireMarqueSection(f);
  NetParametresBase::EcrireMarqueSection(f);
  const TypeEnregistrementPorte& e = j.GetEnregistrementPorte();
  for (bool b : e.Drapeaux) EcrireBooleen(f, b);
  f->EcrireCardinal(e.Valeur1);
  f->EcrireInteger(e.Valeur2);
  f->EcrireInteger(e.Valeur3);
  f->EcrireCardinal(e.Valeur4);
  f->EcrireCardinal(e.Valeur5);
  NetParametresBase::EcrireMarqueSection(f);
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireDateTime(j.GetDateDerniereModification());
  NetParametresBase::EcrireMarqueSection(f);
  // Only the base's own file takes the time of the write and a new identity card; any other
  // writing (the copy a transaction keeps) gives the values as they stand and changes nothing.
  TNetBase* base = GetNetBase();
  const bool fichier = base && (base->GetOptions() & EtatsNetBase::Ecriture) != 0;
  TDateTime ecriture = j.GetDateDerniereModification();
  if (fichier) {
    ecriture = (base->GetOptions() & OptionSansDateEcriture) != 0 ? TDateTime() : BoucleEvenements::Maintenant();
    j.SetCarteIdentiteSansCopie(CarteIdentiteKel::Calculer(base, ecriture));
  }
  f->EcrireString(j.GetCarteIdentite());
  NetParametresBase::EcrireMarqueSection(f);
  const TypeInfosOrigineClientServeur& o = j.GetInfosOrigineClientServeur();
  EcrireBooleen(f, o.FOrigineClientServeur);
  f->EcrireString(o.FNumeroClient);
  EcrireBooleen(f, o.FAvecExportSTS);
  f->EcrireInteger(Integer(o.FInfosEtablissementSconet.size()));
  for (const TypeInfosEtablissementSconet& s : o.FInfosEtablissementSconet) {
    f->EcrireString(s.NumeroRNESconet);
    f->EcrireInteger(s.AnneeScolaireSconet);
    f->EcrireCardinal(s.Ident);
  }
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireCardinal(j.GetIdentificateur());
  f->EcrireCardinal(j.GetIdentProfesseurProprietaire());
  NetParametresBase::EcrireMarqueSection(f);
  f->EcrireString(j.GetNomBaseVerdane());
  if (fichier) {
    // The volume as it is now (its name and flags stay as they were when it cannot be asked).
    const String chemin = GetCheminBase();
    if (!chemin.empty() && FileExists(chemin)) {
      j.SetTypeLecteur(Integer(TDisqueInfos::GetTypeDisque(chemin, false)));
      String nom = j.GetNomSystemeFichiers();
      Cardinal flags = j.GetFlagsSystemeFichiers();
      if (TDisqueInfos::GetSystemeFichiers(chemin, nom, flags)) {
        j.SetNomSystemeFichiers(nom);
        j.SetFlagsSystemeFichiers(flags);
      }
    }
  }
  f->EcrireDateTime(ecriture);
  f->EcrireInteger(j.GetTypeLecteur());
  f->EcrireString(j.GetNomSystemeFichiers());
  f->EcrireCardinal(j.GetFlagsSystemeFichiers());
  // The next write carries this one's time as the previous change.
  if (fichier) j.SetDateDerniereModificationSansCopie(ecriture);
}

void TNetParametresPropriete::LireEnregistrementPorte(IFormatter* f) {
  NetParametresBase::LireMarqueSection(f);
  TypeEnregistrementPorte e;
  for (bool& b : e.Drapeaux) b = LireBooleen(f);
  NetParametresKel_Propriete::LireValeursPortees(f, e);
  NetParametresBase::LireMarqueSection(f);
  FJeu->SetEnregistrementPorte(e);
}

void TNetParametresPropriete::LireOrigine(IFormatter* f) {
  TypeInfosOrigineClientServeur o;
  o.FOrigineClientServeur = LireBooleen(f);
  o.FNumeroClient = LireChaine(f);
  o.FAvecExportSTS = LireBooleen(f);
  const Integer n = Integer(IndiceVerifie(Cardinal(LireInteger(f)), 0, NetParametresKel_Propriete::MaxEtablissementsOrigine));
  for (Integer i = 0; i < n; ++i) {
    TypeInfosEtablissementSconet s;
    s.NumeroRNESconet = LireChaine(f);
    s.AnneeScolaireSconet = LireInteger(f);
    s.Ident = LireCardinal(f);
    o.FInfosEtablissementSconet.push_back(s);
  }
  FJeu->SetInfosOrigineClientServeur(o);
}

void TNetParametresPropriete::LireVolume(IFormatter* f) {
  FJeu->SetTypeLecteur(LireInteger(f));
  FJeu->SetNomSystemeFichiers(LireChaine(f));
  FJeu->SetFlagsSystemeFichiers(LireCardinal(f));
}

void TNetParametresPropriete::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  const TypeVersion version = GetVersionBase();
  if (!version.Numeros.empty()) FJeu->SetVersionDonnees(version);
  const Integer code = CodeProduit(*this);
  if (VersionAvant(version, 20) && (code == CodeProduitVer || code == CodeProduitTym)) {
    LireDisposition(f, code == CodeProduitVer);
    return;
  }
  TParametresPropriete& j = *FJeu;
  const TDateTime premiere = LireDateHeure(f);
  const TDateTime seconde = LireDateHeure(f);
  j.SetDatesPortees(premiere, seconde);
  NetParametresBase::LireMarqueSection(f);
  LireEnregistrementPorte(f);
  NetParametresBase::LireMarqueSection(f);
  j.SetDateDerniereModification(LireDateHeure(f));
  NetParametresBase::LireMarqueSection(f);
  j.SetCarteIdentite(LireChaine(f));
  NetParametresBase::LireMarqueSection(f);
  LireOrigine(f);
  NetParametresBase::LireMarqueSection(f);
  j.SetIdentificateur(LireCardinal(f));
  j.SetIdentProfesseurProprietaire(LireCardinal(f));
  NetParametresBase::LireMarqueSection(f);
  j.SetNomBaseVerdane(LireChaine(f));
  j.SetDateDerniereModification(LireDateHeure(f));
  LireVolume(f);
}

void TNetParametresPropriete::LireEnregistrementPorteAncien(IFormatter* f) {
  const TypeVersion version = GetVersionBase();
  // Before 11 a record whose layout nothing gives: read and left out. Then 3 flags, 5 numbers
  // and 4 (before 12) or 5 flags, mapped in order onto the current record.
  if (VersionAvant(version, 11)) {
    NetParametresBase::Sauter(f, 24);
    return;
  }
  NetParametresBase::LireMarqueSection(f);
  TypeEnregistrementPorte e;
  for (Integer i = 0; i < 3; ++i) e.Drapeaux[i] = LireBooleen(f);
  NetParametresKel_Propriete::LireValeursPortees(f, e);
  const Integer fin = VersionAvant(version, 12) ? 4 : 5;
  for (Integer i = 0; i < fin; ++i) e.Drapeaux[3 + i] = LireBooleen(f);
  NetParametresBase::LireMarqueSection(f);
  FJeu->SetEnregistrementPorte(e);
}

void TNetParametresPropriete::LireArchivageAncien(IFormatter* f) {
  const TypeParametresArchivageVerdane a = TNetParametresTachesAuto::LireArchivageVerdane(f);
  if (auto* taches = ChercherParametres<TParametresTachesAuto>(GetBaseXi())) {
    taches->SetArchivageVerdane(a);
    taches->SetArchivageVerdaneStocke(a);
  }
}

void TNetParametresPropriete::LireSauvegardeAncienne(IFormatter* f) {
  TypeParametresSauvegarde s = TNetParametresTachesAuto::LireSauvegardeVerdane(f);
  if (s.RepertoireSauvegarde.empty()) s.SauvegardeActive = false;  // likewise: nowhere to write
  if (auto* taches = ChercherParametres<TParametresTachesAuto>(GetBaseXi())) {
    taches->SetSauvegardeVerdane(s);
    taches->SetSauvegardeVerdaneStockee(s);
  }
}

void TNetParametresPropriete::LireDisposition(IFormatter* f, bool produit) {
  TParametresPropriete& j = *FJeu;
  const TypeVersion version = GetVersionBase();
  TBaseXi* tables = GetBaseXi();
  if (produit) {
    j.SetIdentificateur(LireCardinal(f));
    j.SetIdentProfesseurProprietaire(LireCardinal(f));
    LireEnregistrementPorteAncien(f);
    NetParametresBase::LireMarqueSection(f);
    LireArchivageAncien(f);
    NetParametresBase::LireMarqueSection(f);
    LireSauvegardeAncienne(f);
    NetParametresBase::LireMarqueSection(f);
    j.SetNomBaseVerdane(LireChaine(f));
    j.SetDateDerniereModification(LireDateHeure(f));
    j.SetDateDerniereMAJSMS(LireDateHeure(f));
    j.SetCarteIdentite(LireChaine(f));
    LireVolume(f);
    return;
  }
  // The timetabling product's older layout.
  auto* monoposte = ChercherParametres<TParametresMonoposte>(tables);
  const Byte drapeau = NetParametresBase::LireOctet(f);
  if (monoposte) monoposte->SetDrapeau(drapeau);
  const TDateTime premiere = LireDateHeure(f);
  const TDateTime seconde = LireDateHeure(f);
  j.SetDatesPortees(premiere, seconde);
  for (Integer mode = 1; mode <= 2; ++mode) {
    TypeMotDePasseCrypte motDePasse;
    NetParametresBase::LireOctets(f, motDePasse.FValeurCryptee.data(), 28);
    if (monoposte) monoposte->SetMotDePasseMode(mode, motDePasse);
  }
  NetParametresBase::LireMarqueSection(f);
  for (Integer mode = 0; mode < 2; ++mode) {
    const TypeDroitsEtendusModeConsultation d = TNetParametresMonoposte::LireDroitsEtendus(f);
    if (monoposte) monoposte->SetDroitsEtendusModeConsultation(mode, d);
  }
  NetParametresBase::LireMarqueSection(f);
  // The carried record's older form: a flag, five numbers, eight flags, mapped in order.
  TypeEnregistrementPorte e;
  e.Drapeaux[0] = LireBooleen(f);
  NetParametresKel_Propriete::LireValeursPortees(f, e);
  for (Integer i = 1; i <= 8; ++i) e.Drapeaux[i] = LireBooleen(f);
  j.SetEnregistrementPorte(e);
  const String racine = LireChaine(f);
  if (auto* configuration = ChercherParametres<TParametresConfiguration>(tables))
    configuration->SetFichierRacineHTML(racine);
  NetParametresBase::LireMarqueSection(f);
  const Double seuil = LireDouble(f);
  if (auto* dep = ChercherParametres<TParametresDEP>(tables)) dep->SetSeuilDEP(seuil);
  j.SetDateDerniereModification(LireDateHeure(f));
  NetParametresBase::LireMarqueSection(f);
  if (VersionAvant(version, {16, 0, 2})) {
    TypeInfosOrigineClientServeur vide;
    j.SetInfosOrigineClientServeur(vide);
    return;
  }
  j.SetCarteIdentite(LireChaine(f));
  NetParametresBase::LireMarqueSection(f);
  // The origin with exactly two establishments, each a number and a year, without identifier.
  TypeInfosOrigineClientServeur o;
  o.FOrigineClientServeur = LireBooleen(f);
  o.FNumeroClient = LireChaine(f);
  o.FAvecExportSTS = LireBooleen(f);
  for (Integer i = 0; i < 2; ++i) {
    TypeInfosEtablissementSconet s;
    s.NumeroRNESconet = LireChaine(f);
    s.AnneeScolaireSconet = LireInteger(f);
    o.FInfosEtablissementSconet.push_back(s);
  }
  j.SetInfosOrigineClientServeur(o);
  NetParametresBase::LireMarqueSection(f);
}

}  // namespace ql
