#include "database/services/SerialisateursParametresServices.h"

#include <cstring>

#include "engine/base/NetXi.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/tables/XiCS.h"
#include "foundation/serialization/Formatter.h"
#include "foundation/serialization/SerialisationAuto.h"
#include "foundation/values/ProxyGeneriqueServiceInvocable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace SerialisateursParametresServices {
namespace {

void BlocTexteSerialisateur(IFormatter* f, const String& nom, const String& valeur) {
  f->DebuterEcritureBloc(nom);
  f->EcrireString(valeur);
  f->TerminerEcritureBloc();
}

String NomTable(const TXiClientServeur_* table) { return table ? table->ClassName() : String(); }

}  // namespace

void Initialiser() {
  for (const TClasseObjetSerialisable classe : {
           TSerialisateurParametreCardinal::ClasseSerialisable(),
           TSerialisateurNumeroArticle::ClasseSerialisable(),
           TSerialisateurNumeroEtGenreArticle::ClasseSerialisable(),
           TSerialisateurArticle::ClasseSerialisable(),
       })
    TObjetSerialisable::GetMetaInfoClasse(classe);
}

}  // namespace SerialisateursParametresServices

// ---- TSerialisateurParametreCardinal ----

Cardinal& TSerialisateurParametreCardinal::Valeur(TConteneurParametre* conteneur) {
  return *static_cast<Cardinal*>(conteneur->GetAdresseValeur());
}

TConteneurParametre* TSerialisateurParametreCardinal::CreerConteneur(TGestionnaireConteneurs*, const String& nom) {
  return Construire<TConteneurParametreCardinal>(nom);
}

void TSerialisateurParametreCardinal::Copier(const void* source, void* destination, bool) {
  std::memcpy(destination, source, sizeof(Cardinal));
}

void TSerialisateurParametreCardinal::Vider(void* adresse, bool) { *static_cast<Cardinal*>(adresse) = 0; }

void TSerialisateurParametreCardinal::InitialiserValeur(void* adresse) { *static_cast<Cardinal*>(adresse) = 0; }

ISerialisateurParametre* TSerialisateurParametreCardinal::Disposition() {
  if (!FDisposition) FDisposition = IPtr<ISerialisateurParametre>(Construire<TSerialisateurParametreRaw>(4));
  return FDisposition.get();
}

void TSerialisateurParametreCardinal::SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool) {
  formateur->EcrireCardinal(Valeur(conteneur));
}

void TSerialisateurParametreCardinal::DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool) {
  formateur->LireCardinal(Valeur(conteneur));
}

// ---- TSerialisateurNumeroArticle ----

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(TXiClientServeur_* table)
    : TSerialisateurParametreCardinal(true), FTable(table) {}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TSerialisateurParametreCardinal::Serialiser(formateur, format);
  formateur->EcrireString(SerialisateursParametresServices::NomTable(FTable));
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TSerialisateurParametreCardinal::Deserialiser(formateur, format);
  String nom;
  formateur->LireString(nom);
  FTable = ContexteSerialisation::TableDeNom(formateur, nom);
}

void TSerialisateurNumeroArticle::SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool) {
  const Cardinal numero = Valeur(conteneur);
  if (numero != 0 && !FTable) throw EExceptionArticleInexistant(nullptr, numero);
  formateur->EcrireCardinal(numero == 0 ? 0 : FTable->IdentDepuisNumeroVerifie(numero));
}

void TSerialisateurNumeroArticle::DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool) {
  Cardinal ident = 0;
  formateur->LireCardinal(ident);
  if (ident != 0 && !FTable) throw EExceptionArticleInexistant(nullptr, ident);
  Valeur(conteneur) = ident == 0 ? 0 : FTable->NumeroDepuisIdentVerifie(ident);
}

void TSerialisateurNumeroArticle::Tracer(IFormatter* formateur, TClasseFormatSerialisation format) {
  TSerialisateurParametreCardinal::Tracer(formateur, format);
  SerialisateursParametresServices::BlocTexteSerialisateur(formateur, u"NomTable",
                                                          SerialisateursParametresServices::NomTable(FTable));
}

// ---- TSerialisateurNumeroEtGenreArticle ----

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(
    TInfoParametreServiceInvocable* parametreGenre, std::vector<TXiClientServeur_*> tables)
    : TSerialisateurParametreCardinal(true),
      FParametreGenre(parametreGenre),
      FNomCompletGenre(parametreGenre ? parametreGenre->GetNomComplet() : String()),
      FTables(std::move(tables)) {}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TSerialisateurParametreCardinal::Serialiser(formateur, format);
  formateur->EcrireString(FNomCompletGenre);
  formateur->EcrireLongInt(Integer(FTables.size()));
  for (const TXiClientServeur_* table : FTables)
    formateur->EcrireString(SerialisateursParametresServices::NomTable(table));
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TSerialisateurParametreCardinal::Deserialiser(formateur, format);
  formateur->LireString(FNomCompletGenre);
  FParametreGenre = nullptr;
  Integer nombre = 0;
  formateur->LireLongInt(nombre);
  // Each name takes at least its length: a count the stream cannot hold is a damaged stream.
  TStream* flux = formateur->GetFlux();
  const Int64 reste = flux ? flux->GetSize() - flux->GetPosition() : 0;
  if (nombre < 0 || Int64(nombre) * 4 > reste) throw EReadError(String(SErreurLectureFlux));
  std::vector<TXiClientServeur_*> tables;
  for (Integer i = 0; i < nombre; ++i) {
    String nom;
    formateur->LireString(nom);
    tables.push_back(ContexteSerialisation::TableDeNom(formateur, nom));
  }
  FTables = std::move(tables);
}

void TSerialisateurNumeroEtGenreArticle::ResoudreReferences(TInfosParametresParNomComplet* infos) {
  if (infos) FParametreGenre = infos->Chercher(FNomCompletGenre);
}

TConteneurParametre* TSerialisateurNumeroEtGenreArticle::CreerConteneur(TGestionnaireConteneurs* gestionnaire,
                                                                        const String& nom) {
  auto* c = Construire<TConteneurNumeroEtGenreArticle>(nom);
  if (FParametreGenre && gestionnaire) c->FConteneurGenreArticle = gestionnaire->GetOrCreate(FParametreGenre);
  return c;
}

void TSerialisateurNumeroEtGenreArticle::PreparerEnvoi(Byte* adresseAppel, Integer, TConteneurParametre* conteneur) {
  auto* c = static_cast<TConteneurNumeroEtGenreArticle*>(conteneur);
  if (!FParametreGenre || !c->FConteneurGenreArticle) return;
  if (FParametreGenre->GetMode() & ModeParametreEntree)
    FParametreGenre->Copier(FParametreGenre->GetAdresseValeur(adresseAppel),
                            c->FConteneurGenreArticle->GetAdresseValeur(), false);
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(Byte genre) const {
  // The kind indexes the array: never beyond it.
  if (genre >= FTables.size())
    throw ERangeError(Format(SerialisateursParametresServices::RS_GenreHorsTables_DD,
                             {Integer(genre), Integer(FTables.size())}));
  return FTables[genre];
}

void TSerialisateurNumeroEtGenreArticle::SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                                                          bool) {
  auto* c = static_cast<TConteneurNumeroEtGenreArticle*>(conteneur);
  if (!c->FConteneurGenreArticle)
    throw EListError(Format(SerialisateursParametresServices::RS_ParametreInconnu_SS,
                            {FNomCompletGenre, c->GetNom()}));
  // The kind is an enumeration of at most 256 values: its first byte.
  const Byte genre = *static_cast<const Byte*>(c->FConteneurGenreArticle->GetAdresseValeur());
  TXiClientServeur_* table = TableDuGenre(genre);
  Cardinal numero = Valeur(conteneur);
  if (table && numero != 0) numero = table->IdentDepuisNumeroVerifie(numero);
  formateur->EcrireByte(genre);
  formateur->EcrireCardinal(numero);
}

void TSerialisateurNumeroEtGenreArticle::DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur,
                                                            bool) {
  Byte genre = 0;
  formateur->LireByte(genre);
  Cardinal valeur = 0;
  formateur->LireCardinal(valeur);
  TXiClientServeur_* table = TableDuGenre(genre);
  Valeur(conteneur) = table && valeur != 0 ? table->NumeroDepuisIdentVerifie(valeur) : valeur;
}

void TSerialisateurNumeroEtGenreArticle::Tracer(IFormatter* formateur, TClasseFormatSerialisation format) {
  TSerialisateurParametreCardinal::Tracer(formateur, format);
  SerialisateursParametresServices::BlocTexteSerialisateur(
      formateur, u"InfoParametreGenre", FParametreGenre ? FParametreGenre->GetNom() : FNomCompletGenre);
  formateur->DebuterEcritureBloc(u"Tables");
  for (const TXiClientServeur_* table : FTables)
    SerialisateursParametresServices::BlocTexteSerialisateur(
        formateur, u"Table", table ? SerialisateursParametresServices::NomTable(table) : String(u"NIL"));
  formateur->TerminerEcritureBloc();
}

// ---- TSerialisateurArticle ----

TSerialisateurArticle::TSerialisateurArticle(TXiClientServeur_* table)
    : TSerialisateurParametreRaw(table ? table->Descripteur().TailleContenu : 0), FTable(table) {}

TNetXi& TSerialisateurArticle::NetXi() const {
  IPtr<IPersistanceXi> persistance;
  if (FTable) FTable->GetGestionnaireCS(persistance);
  auto* netXi = dynamic_cast<TNetXi*>(persistance.get());
  if (!netXi) throw EListError(String(SElementIntrouvable));
  return *netXi;
}

void TSerialisateurArticle::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TSerialisateurParametreRaw::Serialiser(formateur, format);
  formateur->EcrireString(SerialisateursParametresServices::NomTable(FTable));
}

void TSerialisateurArticle::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TSerialisateurParametreRaw::Deserialiser(formateur, format);
  String nom;
  formateur->LireString(nom);
  TXiClientServeur_* table = ContexteSerialisation::TableDeNom(formateur, nom);
  // The values this serialiser builds are records of that table: its size, whatever was read.
  if (table && table->Descripteur().TailleContenu != GetTaille()) throw EReadError(String(SErreurLectureFlux));
  FTable = table;
}

void TSerialisateurArticle::Copier(const void* source, void* destination, bool) {
  if (FTable && source != destination) FTable->Descripteur().Copier(source, destination);
}

void TSerialisateurArticle::Vider(void* adresse, bool) {
  if (FTable) FTable->Descripteur().Finaliser(adresse, true);
}

void TSerialisateurArticle::InitialiserValeur(void* adresse) {
  if (FTable)
    FTable->Descripteur().Initialiser(adresse);
  else
    TSerialisateurParametreRaw::InitialiserValeur(adresse);
}

void TSerialisateurArticle::FinaliserValeur(void* adresse) {
  if (FTable) FTable->Descripteur().Finaliser(adresse, false);
}

void TSerialisateurArticle::SerialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool) {
  TNetXi& netXi = NetXi();
  netXi.EcrireArticle(conteneur->GetAdresseValeur(), netXi.GetTampon(), nullptr, String(), false);
  netXi.GetSerialisateur()->SerialiserValeur(netXi.GetTampon(), formateur, true);
}

void TSerialisateurArticle::DeserialiserValeur(TConteneurParametre* conteneur, IFormatter* formateur, bool) {
  TNetXi& netXi = NetXi();
  netXi.GetSerialisateur()->Vider(netXi.GetTampon()->GetAdresseValeur(), false);
  netXi.GetSerialisateur()->DeserialiserValeur(netXi.GetTampon(), formateur, true);
  IPtr<IErreur> erreur;
  netXi.LireArticle(netXi.GetTampon(), conteneur->GetAdresseValeur(), erreur, false);
  if (erreur) erreur->Declencher();
}

ISerialisateurParametre* TSerialisateurArticle::Disposition() {
  if (!FTable || !FTable->Descripteur().TypeInfo) return this;
  if (!FDisposition || FTableDisposition != FTable) {
    FDisposition = nullptr;
    SerialisationAuto::CreerSerialisateurParametre(u"Article", FTable->Descripteur().TypeInfo, false, FDisposition,
                                                   nullptr);
    FTableDisposition = FTable;
  }
  return FDisposition ? FDisposition.get() : this;
}

void TSerialisateurArticle::Tracer(IFormatter* formateur, TClasseFormatSerialisation format) {
  TSerialisateurParametreRaw::Tracer(formateur, format);
  SerialisateursParametresServices::BlocTexteSerialisateur(formateur, u"NomNetTable",
                                                          SerialisateursParametresServices::NomTable(FTable));
}

// ---- Declarations ----

namespace {
TInfoMethodeServiceInvocable& MethodeDeclaree(TProxyGeneriqueServiceInvocable* proxy, const String& methode) {
  TInfoMethodeServiceInvocable* m = proxy ? proxy->GetMethode(methode) : nullptr;
  if (!m)
    throw EListError(Format(SerialisateursParametresServices::RS_MethodeInconnue_SS,
                            {methode, proxy ? proxy->GetNomService() : String()}));
  return *m;
}
}  // namespace

void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable* proxy, const String& methode,
                                    const String& parametre, TXiClientServeur_* table) {
  TInfoMethodeServiceInvocable& m = MethodeDeclaree(proxy, methode);
  const IPtr<ISerialisateurParametre> s(Construire<TSerialisateurNumeroArticle>(table));
  m.AffecterSerialisateurParametre(parametre, s.get());
}

void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable* proxy, const String& methode,
                                           const String& parametre, const String& parametreGenre,
                                           std::vector<TXiClientServeur_*> tables) {
  TInfoMethodeServiceInvocable& m = MethodeDeclaree(proxy, methode);
  TInfoParametreServiceInvocable* genre = m.GetParametre(parametreGenre);
  if (!genre)
    throw EListError(Format(SerialisateursParametresServices::RS_ParametreInconnu_SS, {parametreGenre, methode}));
  const IPtr<ISerialisateurParametre> s(Construire<TSerialisateurNumeroEtGenreArticle>(genre, std::move(tables)));
  m.AffecterSerialisateurParametre(parametre, s.get());
}

}  // namespace ql
