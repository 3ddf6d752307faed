#include "foundation/serialization/SerialisationParametres.h"

#include <cstring>
#include <mutex>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/Formatter.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {

inline constexpr StringView RS_InterfaceNonDeclaree_S =
    u"Aucune variable d'interface déclarée pour %s";
inline constexpr StringView RS_TableauSansType = u"Tableau dynamique sans description de type";

[[noreturn]] void ErreurLecture() { throw EReadError(SErreurLectureFlux); }

// What is left to read on the formatter's stream; unbounded when it has none.
Int64 OctetsRestantsSerialisationParametres(IFormatter* formateur) {
  TStream* flux = formateur->GetFlux();
  if (!flux) return INT64_MAX;
  const Int64 position = flux->GetPosition();
  const Int64 taille = flux->GetSize();
  return taille < position ? 0 : taille - position;
}

// A count of values read from a message: refused before anything is allocated when the bytes
// left cannot hold that many values of at least `tailleMinimale` bytes (one byte at least, so
// that values with no bytes of their own cannot make a huge count pass).
void VerifierNombre(IFormatter* formateur, Int64 nombre, Integer tailleMinimale) {
  const Int64 minimum = tailleMinimale > 0 ? tailleMinimale : 1;
  if (nombre < 0 || nombre > OctetsRestantsSerialisationParametres(formateur) / minimum) ErreurLecture();
}

Byte* Decaler(void* adresse, Integer decalage) { return static_cast<Byte*>(adresse) + decalage; }
const Byte* Decaler(const void* adresse, Integer decalage) {
  return static_cast<const Byte*>(adresse) + decalage;
}

// The elements of an array pass one by one through the element's own container; `place(i)`
// is where element i stands.
template <typename Place>
void EcrireElementsTableau(TInfoParametreServiceInvocable* element, TConteneurParametre* ce,
                           IFormatter* formateur, bool contenuSeul, Integer nombre, Place place) {
  for (Integer i = 0; i < nombre; ++i) {
    element->Copier(place(i), ce->GetAdresseValeur(), false);
    element->SerialiserValeur(ce, formateur, contenuSeul);
  }
}
template <typename Place>
void LireElementsTableau(TInfoParametreServiceInvocable* element, TConteneurParametre* ce,
                         IFormatter* formateur, bool contenuSeul, Integer nombre, Place place) {
  for (Integer i = 0; i < nombre; ++i) {
    element->DeserialiserValeur(ce, formateur, contenuSeul);
    element->Copier(ce->GetAdresseValeur(), place(i), false);
  }
}

// Calls `f(decalage)` with the offset of each of `nombre` elements of `taille` bytes.
template <typename F>
void PourChaqueElementTableau(Integer nombre, Integer taille, F f) {
  for (Integer i = 0; i < nombre; ++i) f(i * taille);
}

// The container of an array, bound to its element's container in the same manager.
template <typename C, typename... A>
TConteneurParametre* CreerConteneurTableau(TGestionnaireConteneurs* gestionnaire,
                                          TInfoParametreServiceInvocable* element, A&&... args) {
  Possede<C> c(Construire<C>(static_cast<A&&>(args)...));
  c->FConteneurElement = gestionnaire->GetOrCreate(element);
  return c.release();
}
template <typename C>
TConteneurParametre* ConteneurElementTableau(TConteneurParametre* conteneur) {
  return static_cast<C*>(conteneur)->FConteneurElement;
}

// A size or count of a description: never negative.
Integer LireTailleDescription(IFormatter* formateur) {
  Integer taille = 0;
  formateur->LireInteger(taille);
  if (taille < 0) ErreurLecture();
  return taille;
}

// The interface variables declared, by GUID.
struct RegistreInterfaces {
  std::mutex Verrou;
  std::map<TGUID, TAccesInterface> Acces;
};
RegistreInterfaces& RegistreSerialisationParametres() {
  static RegistreInterfaces* r = [] {
    auto* nouveau = new RegistreInterfaces;
    TAccesInterface a;
    a.Initialiser = +[](void* v) { ::new (v) IPtr<IInterface>(); };
    a.Finaliser = +[](void* v) { static_cast<IPtr<IInterface>*>(v)->~IPtr<IInterface>(); };
    a.Lire = +[](const void* v) { return *static_cast<const IPtr<IInterface>*>(v); };
    a.Ecrire = +[](void* v, IInterface* valeur) {
      *static_cast<IPtr<IInterface>*>(v) = IPtr<IInterface>(valeur);
    };
    nouveau->Acces.emplace(IInterface::IID, a);
    return nouveau;
  }();
  return *r;
}

TClasseFormatSerialisation Complet() { return TFSComplet::Format(); }

}  // namespace

// ---- TTamponValeurs ----

TTamponValeurs::TTamponValeurs(ISerialisateurParametre* serialisateur, Integer nombre)
    : FSerialisateur(serialisateur), FNombre(nombre > 0 ? nombre : 0) {
  FTaille = serialisateur ? serialisateur->GetTaille() : 0;
  const std::size_t octets = std::size_t(FNombre) * std::size_t(FTaille > 0 ? FTaille : 0);
  const std::size_t blocs = (octets + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t);
  FOctets = std::make_unique<std::max_align_t[]>(blocs > 0 ? blocs : 1);
  Integer construits = 0;
  try {
    for (; construits < FNombre; ++construits)
      serialisateur->InitialiserValeur(Adresse() + std::size_t(construits) * FTaille);
  } catch (...) {
    FNombre = construits;
    Liberer();
    throw;
  }
}

TTamponValeurs::TTamponValeurs(TTamponValeurs&& autre) noexcept
    : FSerialisateur(std::move(autre.FSerialisateur)),
      FNombre(std::exchange(autre.FNombre, 0)),
      FTaille(autre.FTaille),
      FOctets(std::move(autre.FOctets)) {}

TTamponValeurs& TTamponValeurs::operator=(TTamponValeurs&& autre) noexcept {
  if (this != &autre) {
    Liberer();
    FSerialisateur = std::move(autre.FSerialisateur);
    FNombre = std::exchange(autre.FNombre, 0);
    FTaille = autre.FTaille;
    FOctets = std::move(autre.FOctets);
  }
  return *this;
}

TTamponValeurs::~TTamponValeurs() { Liberer(); }

void TTamponValeurs::Liberer() noexcept {
  if (FOctets && FSerialisateur) {
    for (Integer i = 0; i < FNombre; ++i) {
      try {
        FSerialisateur->FinaliserValeur(Adresse() + std::size_t(i) * FTaille);
      } catch (...) {
        // A destruction goes on whatever one value does.
      }
    }
  }
  FNombre = 0;
  FOctets.reset();
}

// ---- TSerialisateurParametre ----

TSerialisateurParametre::TSerialisateurParametre(bool) : TObjetSerialisable(true) {}

void TSerialisateurParametre::LibererConteneur(TConteneurParametre* conteneur, bool liberer) {
  Vider(conteneur->GetAdresseValeur(), liberer);
}

void TSerialisateurParametre::Tracer(IFormatter* formateur, TClasseFormatSerialisation format) {
  formateur->DebuterEcritureBloc(u"Classe");
  formateur->EcrireString(ClassName());
  formateur->TerminerEcritureBloc();
}

void TSerialisateurParametre::TracerBlocEntier(IFormatter* formateur, const String& nom,
                                               Integer valeur) {
  formateur->DebuterEcritureBloc(nom);
  formateur->EcrireInteger(valeur);
  formateur->TerminerEcritureBloc();
}

// ---- Raw ----

TSerialisateurParametreRaw::TSerialisateurParametreRaw(Integer taille)
    : TSerialisateurParametre(true), FTaille(taille) {}

void TSerialisateurParametreRaw::Serialiser(IFormatter* formateur,
                                            TClasseFormatSerialisation format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  formateur->EcrireInteger(FTaille);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* formateur,
                                              TClasseFormatSerialisation format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  FTaille = LireTailleDescription(formateur);
}

TConteneurParametre* TSerialisateurParametreRaw::CreerConteneur(TGestionnaireConteneurs*,
                                                                const String& nom) {
  return Construire<TConteneurParametreRaw>(nom, this);
}

void TSerialisateurParametreRaw::Copier(const void* source, void* destination, bool) {
  if (FTaille > 0 && source != destination) std::memmove(destination, source, std::size_t(FTaille));
}

void TSerialisateurParametreRaw::Vider(void* adresse, bool) {
  if (FTaille > 0) std::memset(adresse, 0, std::size_t(FTaille));
}

void TSerialisateurParametreRaw::InitialiserValeur(void* adresse) { Vider(adresse, false); }

void TSerialisateurParametreRaw::SerialiserValeur(TConteneurParametre* conteneur,
                                                  IFormatter* formateur, bool) {
  formateur->EcrireOctets(conteneur->GetAdresseValeur(), FTaille);
}

void TSerialisateurParametreRaw::DeserialiserValeur(TConteneurParametre* conteneur,
                                                    IFormatter* formateur, bool) {
  formateur->LireOctets(conteneur->GetAdresseValeur(), FTaille);
}

void TSerialisateurParametreRaw::Tracer(IFormatter* formateur, TClasseFormatSerialisation format) {
  TSerialisateurParametre::Tracer(formateur, format);
  TracerBlocEntier(formateur, u"Taille", FTaille);
}

// ---- Interface ----

TSerialisateurParametreInterface::TSerialisateurParametreInterface(const TGUID& guid)
    : TSerialisateurParametre(true), FGuid(guid) {}

const TAccesInterface& TSerialisateurParametreInterface::Acces() const {
  const TAccesInterface* a = SerialisationParametres::AccesInterface(FGuid);
  if (!a) throw Exception(Format(RS_InterfaceNonDeclaree_S, {GUIDToString(FGuid)}));
  return *a;
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* formateur,
                                                  TClasseFormatSerialisation format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  formateur->EcrireGUID(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* formateur,
                                                    TClasseFormatSerialisation format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  formateur->LireGUID(FGuid);
}

TConteneurParametre* TSerialisateurParametreInterface::CreerConteneur(TGestionnaireConteneurs*,
                                                                      const String& nom) {
  return Construire<TConteneurParametreInterface>(nom, this);
}

void TSerialisateurParametreInterface::Copier(const void* source, void* destination, bool) {
  const TAccesInterface& a = Acces();
  a.Ecrire(destination, a.Lire(source).get());
}

void TSerialisateurParametreInterface::Vider(void* adresse, bool) {
  Acces().Ecrire(adresse, nullptr);
}

void TSerialisateurParametreInterface::InitialiserValeur(void* adresse) {
  Acces().Initialiser(adresse);
}

void TSerialisateurParametreInterface::FinaliserValeur(void* adresse) {
  Acces().Finaliser(adresse);
}

void TSerialisateurParametreInterface::SerialiserValeur(TConteneurParametre* conteneur,
                                                        IFormatter* formateur,
                                                        bool contenuSeul) {
  const IPtr<IInterface> valeur = Acces().Lire(conteneur->GetAdresseValeur());
  if (!contenuSeul)
    formateur->EcrireInterface(valeur.get(), Complet());
  else if (valeur)
    Complet()->Serialiser(valeur.get(), formateur);
}

void TSerialisateurParametreInterface::DeserialiserValeur(TConteneurParametre* conteneur,
                                                          IFormatter* formateur,
                                                          bool contenuSeul) {
  const TAccesInterface& a = Acces();
  void* variable = conteneur->GetAdresseValeur();
  if (contenuSeul) {
    const IPtr<IInterface> valeur = a.Lire(variable);
    if (valeur) Complet()->Deserialiser(valeur.get(), formateur);
    return;
  }
  IPtr<IInterface> lu;
  formateur->LireInterface(Complet(), lu);
  if (!lu) {
    a.Ecrire(variable, nullptr);
    return;
  }
  void* offert = nullptr;
  if (lu->QueryInterface(FGuid, &offert) == S_OK && offert) {
    // The query's own reference is not kept: the variable takes one of its own.
    static_cast<IInterface*>(lu.get())->_Release();
    a.Ecrire(variable, lu.get());
  }
}

void TSerialisateurParametreInterface::Tracer(IFormatter* formateur,
                                              TClasseFormatSerialisation format) {
  TSerialisateurParametre::Tracer(formateur, format);
  formateur->DebuterEcritureBloc(u"Guid");
  formateur->EcrireGUID(FGuid);
  formateur->TerminerEcritureBloc();
}

// ---- Object ----

TConteneurParametre* TSerialisateurParametreObject::CreerConteneur(TGestionnaireConteneurs*,
                                                                   const String& nom) {
  return Construire<TConteneurParametreObjet>(nom);
}

void TSerialisateurParametreObject::Copier(const void* source, void* destination, bool liberer) {
  TObject* s = *static_cast<TObject* const*>(source);
  TObject*& d = *static_cast<TObject**>(destination);
  if (s == d) return;
  if (liberer) TObject::Free(d);
  d = s;
}

void TSerialisateurParametreObject::Vider(void* adresse, bool liberer) {
  TObject*& o = *static_cast<TObject**>(adresse);
  if (liberer) TObject::Free(o);
  o = nullptr;
}

void TSerialisateurParametreObject::InitialiserValeur(void* adresse) {
  *static_cast<TObject**>(adresse) = nullptr;
}

void TSerialisateurParametreObject::SerialiserValeur(TConteneurParametre* conteneur,
                                                     IFormatter* formateur, bool contenuSeul) {
  TObject* o = *static_cast<TObject**>(conteneur->GetAdresseValeur());
  if (!contenuSeul)
    formateur->EcrireObjet(o, Complet());
  else if (o)
    Complet()->SerialiserObjet(o, formateur);
}

void TSerialisateurParametreObject::DeserialiserValeur(TConteneurParametre* conteneur,
                                                       IFormatter* formateur, bool contenuSeul) {
  TObject*& o = *static_cast<TObject**>(conteneur->GetAdresseValeur());
  if (contenuSeul) {
    if (o) Complet()->DeserialiserObjet(o, formateur);
    return;
  }
  o = formateur->LireObjet(Complet());
}

// ---- Record ----

TSerialisateurParametreRecord::TSerialisateurParametreRecord(bool)
    : TSerialisateurParametre(true),
      FChamps(Construire<TListeInfoParametresServiceInvocable>()) {}

TSerialisateurParametreRecord::~TSerialisateurParametreRecord() = default;

void TSerialisateurParametreRecord::Serialiser(IFormatter* formateur,
                                               TClasseFormatSerialisation format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  formateur->EcrireInteger(FTailleRecord);
  FChamps->Serialiser(formateur, format);
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* formateur,
                                                 TClasseFormatSerialisation format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  Integer taille = 0;
  formateur->LireInteger(taille);
  if (taille < 0) ErreurLecture();
  FTailleRecord = taille;
  FChamps->Deserialiser(formateur, format);
  // A field outside the record would be reached outside its buffer.
  for (Integer i = 0; i < FChamps->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    if (champ->GetPosition() < 0 || !champ->GetSerialisateur() ||
        Int64(champ->GetPosition()) + champ->GetTaille() > FTailleRecord)
      ErreurLecture();
  }
}

TInfoParametreServiceInvocable* TSerialisateurParametreRecord::GetSousParametre(
    const String& nom) {
  return FChamps->GetParametreParNom(nom);
}

void TSerialisateurParametreRecord::EnregistrerParametres(TInfosParametresParNomComplet* infos) {
  FChamps->EnregistrerParametres(infos);
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(
    TGestionnaireConteneurs* gestionnaire, const String& nom) {
  Possede<TConteneurParametreRecord> c(Construire<TConteneurParametreRecord>(nom, this));
  for (Integer i = 0; i < FChamps->GetNombre(); ++i)
    c->FConteneursChamps.push_back(gestionnaire->GetOrCreate(FChamps->GetParametre(i)));
  return c.release();
}

void TSerialisateurParametreRecord::LibererConteneur(TConteneurParametre* conteneur,
                                                     bool liberer) {
  auto* c = static_cast<TConteneurParametreRecord*>(conteneur);
  for (std::size_t i = 0; i < c->FConteneursChamps.size(); ++i)
    FChamps->GetParametre(Integer(i))->LibererConteneur(c->FConteneursChamps[i], liberer);
  Vider(conteneur->GetAdresseValeur(), liberer);
}

void TSerialisateurParametreRecord::PreparerEnvoi(Byte* adresseAppel, Integer tailleAppel,
                                                  TConteneurParametre* conteneur) {
  auto* c = static_cast<TConteneurParametreRecord*>(conteneur);
  for (std::size_t i = 0; i < c->FConteneursChamps.size(); ++i)
    FChamps->GetParametre(Integer(i))->PreparerEnvoi(adresseAppel, tailleAppel,
                                                     c->FConteneursChamps[i]);
}

void TSerialisateurParametreRecord::TraiterReception(Byte* adresseAppel, Integer tailleAppel,
                                                     TConteneurParametre* conteneur) {
  auto* c = static_cast<TConteneurParametreRecord*>(conteneur);
  for (std::size_t i = 0; i < c->FConteneursChamps.size(); ++i)
    FChamps->GetParametre(Integer(i))->TraiterReception(adresseAppel, tailleAppel,
                                                        c->FConteneursChamps[i]);
}

void TSerialisateurParametreRecord::Copier(const void* source, void* destination, bool liberer) {
  if (source == destination) return;
  for (Integer i = 0; i < FChamps->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    champ->Copier(Decaler(source, champ->GetPosition()),
                  Decaler(destination, champ->GetPosition()), liberer);
  }
}

void TSerialisateurParametreRecord::Vider(void* adresse, bool liberer) {
  for (Integer i = 0; i < FChamps->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    champ->Vider(Decaler(adresse, champ->GetPosition()), liberer);
  }
}

void TSerialisateurParametreRecord::InitialiserValeur(void* adresse) {
  if (FTailleRecord > 0) std::memset(adresse, 0, std::size_t(FTailleRecord));
  for (Integer i = 0; i < FChamps->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    champ->GetSerialisateur()->InitialiserValeur(Decaler(adresse, champ->GetPosition()));
  }
}

void TSerialisateurParametreRecord::FinaliserValeur(void* adresse) {
  for (Integer i = 0; i < FChamps->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(i);
    champ->GetSerialisateur()->FinaliserValeur(Decaler(adresse, champ->GetPosition()));
  }
}

Integer TSerialisateurParametreRecord::TailleMinimaleMessage(bool contenuSeul) {
  Int64 total = 0;
  for (Integer i = 0; i < FChamps->GetNombre(); ++i)
    total += FChamps->GetParametre(i)->GetSerialisateur()->TailleMinimaleMessage(contenuSeul);
  return Integer(std::min<Int64>(total, INT32_MAX));
}

void TSerialisateurParametreRecord::SerialiserValeur(TConteneurParametre* conteneur,
                                                     IFormatter* formateur, bool contenuSeul) {
  auto* c = static_cast<TConteneurParametreRecord*>(conteneur);
  void* record = c->GetAdresseValeur();
  for (std::size_t i = 0; i < c->FConteneursChamps.size(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(Integer(i));
    TConteneurParametre* cc = c->FConteneursChamps[i];
    champ->Copier(Decaler(record, champ->GetPosition()), cc->GetAdresseValeur(), false);
    champ->SerialiserValeur(cc, formateur, contenuSeul);
  }
}

void TSerialisateurParametreRecord::DeserialiserValeur(TConteneurParametre* conteneur,
                                                       IFormatter* formateur, bool contenuSeul) {
  auto* c = static_cast<TConteneurParametreRecord*>(conteneur);
  void* record = c->GetAdresseValeur();
  for (std::size_t i = 0; i < c->FConteneursChamps.size(); ++i) {
    TInfoParametreServiceInvocable* champ = FChamps->GetParametre(Integer(i));
    TConteneurParametre* cc = c->FConteneursChamps[i];
    champ->DeserialiserValeur(cc, formateur, contenuSeul);
    champ->Copier(cc->GetAdresseValeur(), Decaler(record, champ->GetPosition()), false);
  }
}

void TSerialisateurParametreRecord::Tracer(IFormatter* formateur,
                                           TClasseFormatSerialisation format) {
  TSerialisateurParametre::Tracer(formateur, format);
  TracerBlocEntier(formateur, u"Taille", FTailleRecord);
  formateur->DebuterEcritureBloc(u"InfoChamps");
  FChamps->TracerInfoInvocation(formateur, format);
  formateur->TerminerEcritureBloc();
}

// ---- String, WideString ----

TConteneurParametre* TSerialisateurParametreString::CreerConteneur(TGestionnaireConteneurs*,
                                                                   const String& nom) {
  return Construire<TConteneurParametreString>(nom);
}

TConteneurParametre* TSerialisateurParametreWideString::CreerConteneur(TGestionnaireConteneurs*,
                                                                       const String& nom) {
  return Construire<TConteneurParametreWideString>(nom);
}

void TSerialisateurParametreString::Copier(const void* source, void* destination, bool) {
  *static_cast<String*>(destination) = *static_cast<const String*>(source);
}

void TSerialisateurParametreString::Vider(void* adresse, bool) {
  static_cast<String*>(adresse)->clear();
}

void TSerialisateurParametreString::InitialiserValeur(void* adresse) { ::new (adresse) String(); }

void TSerialisateurParametreString::FinaliserValeur(void* adresse) {
  static_cast<String*>(adresse)->~String();
}

void TSerialisateurParametreString::SerialiserValeur(TConteneurParametre* conteneur,
                                                     IFormatter* formateur, bool) {
  formateur->EcrireString(*static_cast<const String*>(conteneur->GetAdresseValeur()));
}

void TSerialisateurParametreString::DeserialiserValeur(TConteneurParametre* conteneur,
                                                       IFormatter* formateur, bool) {
  formateur->LireString(*static_cast<String*>(conteneur->GetAdresseValeur()));
}

// ---- Arrays ----

TSerialisateurParametreTableau::TSerialisateurParametreTableau(bool)
    : TSerialisateurParametre(true),
      FElement(Construire<TInfoParametreServiceInvocable>(u"Elements", String(), 0, 0, nullptr)) {}

TSerialisateurParametreTableau::~TSerialisateurParametreTableau() = default;

void TSerialisateurParametreTableau::Serialiser(IFormatter* formateur,
                                                TClasseFormatSerialisation format) {
  TSerialisateurParametre::Serialiser(formateur, format);
  FElement->Serialiser(formateur, format);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* formateur,
                                                  TClasseFormatSerialisation format) {
  TSerialisateurParametre::Deserialiser(formateur, format);
  FElement->Deserialiser(formateur, format);
}

TInfoParametreServiceInvocable* TSerialisateurParametreTableau::GetSousParametre(
    const String& nom) {
  const std::size_t point = nom.find(u'.');
  if (point == String::npos) return FElement.get();
  return FElement->GetSousParametre(nom.substr(point + 1));
}

void TSerialisateurParametreTableau::EnregistrerParametres(TInfosParametresParNomComplet* infos) {
  FElement->EnregistrerParametre(infos);
}

void TSerialisateurParametreTableau::LibererConteneur(TConteneurParametre* conteneur,
                                                      bool liberer) {
  FElement->LibererConteneur(GetConteneurElement(conteneur), liberer);
  TSerialisateurParametre::LibererConteneur(conteneur, liberer);
}

void TSerialisateurParametreTableau::PreparerEnvoi(Byte* adresseAppel, Integer tailleAppel,
                                                   TConteneurParametre* conteneur) {
  FElement->PreparerEnvoi(adresseAppel, tailleAppel, GetConteneurElement(conteneur));
}

void TSerialisateurParametreTableau::TraiterReception(Byte* adresseAppel, Integer tailleAppel,
                                                      TConteneurParametre* conteneur) {
  FElement->TraiterReception(adresseAppel, tailleAppel, GetConteneurElement(conteneur));
}

void TSerialisateurParametreTableau::Tracer(IFormatter* formateur,
                                            TClasseFormatSerialisation format) {
  TSerialisateurParametre::Tracer(formateur, format);
  formateur->DebuterEcritureBloc(u"SousParametreElements");
  FElement->TracerInfoInvocation(formateur, format);
  formateur->TerminerEcritureBloc();
}

// ---- Dynamic array ----

PTypeInfo TSerialisateurParametreTableauDynamique::TypeTableau() const {
  if (!FTypeTableau || !FTypeTableau->LongueurTableau || !FTypeTableau->DefinirLongueurTableau ||
      !FTypeTableau->ElementTableau)
    throw Exception(String(RS_TableauSansType));
  return FTypeTableau;
}

Integer TSerialisateurParametreTableauDynamique::GetTaille() {
  return FTypeTableau ? FTypeTableau->Size : Integer(sizeof(std::vector<Byte>));
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::CreerConteneur(
    TGestionnaireConteneurs* gestionnaire, const String& nom) {
  return CreerConteneurTableau<TConteneurParametreTableauDynamique>(gestionnaire, FElement.get(),
                                                                    nom, this);
}

TConteneurParametre* TSerialisateurParametreTableauDynamique::GetConteneurElement(
    TConteneurParametre* conteneur) {
  return ConteneurElementTableau<TConteneurParametreTableauDynamique>(conteneur);
}

void TSerialisateurParametreTableauDynamique::Copier(const void* source, void* destination,
                                                     bool) {
  if (source != destination) TypeTableau()->Copier(destination, source);
}

void TSerialisateurParametreTableauDynamique::Vider(void* adresse, bool liberer) {
  PTypeInfo type = TypeTableau();
  if (liberer) {
    const Integer n = type->LongueurTableau(adresse);
    for (Integer i = 0; i < n; ++i) FElement->Vider(type->ElementTableau(adresse, i), true);
  }
  type->DefinirLongueurTableau(adresse, 0);
}

void TSerialisateurParametreTableauDynamique::InitialiserValeur(void* adresse) {
  TypeTableau()->Initialiser(adresse);
}

void TSerialisateurParametreTableauDynamique::FinaliserValeur(void* adresse) {
  TypeTableau()->Finaliser(adresse);
}

void TSerialisateurParametreTableauDynamique::SerialiserValeur(TConteneurParametre* conteneur,
                                                               IFormatter* formateur,
                                                               bool contenuSeul) {
  PTypeInfo type = TypeTableau();
  void* tableau = conteneur->GetAdresseValeur();
  TConteneurParametre* ce = GetConteneurElement(conteneur);
  const Integer n = type->LongueurTableau(tableau);
  formateur->EcrireInteger(n);
  EcrireElementsTableau(FElement.get(), ce, formateur, contenuSeul, n,
                        [&](Integer i) { return type->ElementTableau(tableau, i); });
}

void TSerialisateurParametreTableauDynamique::DeserialiserValeur(TConteneurParametre* conteneur,
                                                                 IFormatter* formateur,
                                                                 bool contenuSeul) {
  PTypeInfo type = TypeTableau();
  void* tableau = conteneur->GetAdresseValeur();
  TConteneurParametre* ce = GetConteneurElement(conteneur);
  type->DefinirLongueurTableau(tableau, 0);
  Integer n = 0;
  if (formateur->LireInteger(n) < 0) return;
  VerifierNombre(formateur, n, FElement->GetSerialisateur()->TailleMinimaleMessage(contenuSeul));
  type->DefinirLongueurTableau(tableau, n);
  LireElementsTableau(FElement.get(), ce, formateur, contenuSeul, n,
                      [&](Integer i) { return type->ElementTableau(tableau, i); });
}

// ---- Open array ----

TConteneurParametre* TSerialisateurParametreTableauOuvert::CreerConteneur(
    TGestionnaireConteneurs* gestionnaire, const String& nom) {
  return CreerConteneurTableau<TConteneurParametreTableauOuvert>(gestionnaire, FElement.get(), nom);
}

TConteneurParametre* TSerialisateurParametreTableauOuvert::GetConteneurElement(
    TConteneurParametre* conteneur) {
  return ConteneurElementTableau<TConteneurParametreTableauOuvert>(conteneur);
}

void TSerialisateurParametreTableauOuvert::Copier(const void* source, void* destination, bool) {
  *static_cast<TypeTableauOuvert*>(destination) = *static_cast<const TypeTableauOuvert*>(source);
}

void TSerialisateurParametreTableauOuvert::Vider(void* adresse, bool liberer) {
  if (!liberer) return;
  const auto& t = *static_cast<const TypeTableauOuvert*>(adresse);
  PourChaqueElementTableau(t.TailleMoinsUn + 1, FElement->GetTaille(),
                           [&](Integer d) { FElement->Vider(Decaler(t.PtrValeurs, d), true); });
}

void TSerialisateurParametreTableauOuvert::InitialiserValeur(void* adresse) {
  ::new (adresse) TypeTableauOuvert();
}

void TSerialisateurParametreTableauOuvert::SerialiserValeur(TConteneurParametre* conteneur,
                                                            IFormatter* formateur,
                                                            bool contenuSeul) {
  const auto& t = *static_cast<const TypeTableauOuvert*>(conteneur->GetAdresseValeur());
  TConteneurParametre* ce = GetConteneurElement(conteneur);
  const Integer taille = FElement->GetTaille();
  formateur->EcrireInteger(t.TailleMoinsUn);
  EcrireElementsTableau(FElement.get(), ce, formateur, contenuSeul, t.TailleMoinsUn + 1,
                        [&](Integer i) { return Decaler(t.PtrValeurs, i * taille); });
}

void TSerialisateurParametreTableauOuvert::DeserialiserValeur(TConteneurParametre* conteneur,
                                                              IFormatter* formateur,
                                                              bool contenuSeul) {
  auto* c = static_cast<TConteneurParametreTableauOuvert*>(conteneur);
  auto& t = *static_cast<TypeTableauOuvert*>(c->GetAdresseValeur());
  Integer tailleMoinsUn = -1;
  if (formateur->LireInteger(tailleMoinsUn) < 0) return;
  VerifierNombre(formateur, Int64(tailleMoinsUn) + 1,
                 FElement->GetSerialisateur()->TailleMinimaleMessage(contenuSeul));
  const Integer nombre = tailleMoinsUn + 1;
  TTamponValeurs stockage(FElement->GetSerialisateur(), nombre);
  TConteneurParametre* ce = c->FConteneurElement;
  const Integer taille = FElement->GetTaille();
  LireElementsTableau(FElement.get(), ce, formateur, contenuSeul, nombre,
                      [&](Integer i) { return stockage.Adresse() + std::size_t(i) * taille; });
  c->FStockage = std::move(stockage);
  t.PtrValeurs = nombre > 0 ? c->FStockage.Adresse() : nullptr;
  t.TailleMoinsUn = tailleMoinsUn;
}

// ---- Fixed-size array ----

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(
    Integer nombreElements)
    : TSerialisateurParametreTableau(true), FNombreElements(nombreElements) {}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* formateur,
                                                          TClasseFormatSerialisation format) {
  TSerialisateurParametreTableau::Serialiser(formateur, format);
  formateur->EcrireInteger(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* formateur,
                                                            TClasseFormatSerialisation format) {
  TSerialisateurParametreTableau::Deserialiser(formateur, format);
  const Integer nombre = LireTailleDescription(formateur);
  // The whole array's size must stay a size.
  const Int64 taille = FElement->GetSerialisateur() ? FElement->GetTaille() : 0;
  if (Int64(nombre) * taille > INT32_MAX) ErreurLecture();
  FNombreElements = nombre;
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::CreerConteneur(
    TGestionnaireConteneurs* gestionnaire, const String& nom) {
  return CreerConteneurTableau<TConteneurParametreTableauTailleFixe>(gestionnaire, FElement.get(),
                                                                     nom, this);
}

TConteneurParametre* TSerialisateurParametreTableauTailleFixe::GetConteneurElement(
    TConteneurParametre* conteneur) {
  return ConteneurElementTableau<TConteneurParametreTableauTailleFixe>(conteneur);
}

Integer TSerialisateurParametreTableauTailleFixe::GetTaille() {
  return FElement->GetTaille() * FNombreElements;
}

void TSerialisateurParametreTableauTailleFixe::Copier(const void* source, void* destination,
                                                      bool liberer) {
  if (source == destination) return;
  PourChaqueElementTableau(FNombreElements, FElement->GetTaille(), [&](Integer d) {
    FElement->Copier(Decaler(source, d), Decaler(destination, d), liberer);
  });
}

void TSerialisateurParametreTableauTailleFixe::Vider(void* adresse, bool liberer) {
  PourChaqueElementTableau(FNombreElements, FElement->GetTaille(),
                           [&](Integer d) { FElement->Vider(Decaler(adresse, d), liberer); });
}

void TSerialisateurParametreTableauTailleFixe::InitialiserValeur(void* adresse) {
  ISerialisateurParametre* s = FElement->GetSerialisateur();
  PourChaqueElementTableau(FNombreElements, FElement->GetTaille(),
                           [&](Integer d) { s->InitialiserValeur(Decaler(adresse, d)); });
}

void TSerialisateurParametreTableauTailleFixe::FinaliserValeur(void* adresse) {
  ISerialisateurParametre* s = FElement->GetSerialisateur();
  PourChaqueElementTableau(FNombreElements, FElement->GetTaille(),
                           [&](Integer d) { s->FinaliserValeur(Decaler(adresse, d)); });
}

Integer TSerialisateurParametreTableauTailleFixe::TailleMinimaleMessage(bool contenuSeul) {
  const Int64 total =
      Int64(FElement->GetSerialisateur()->TailleMinimaleMessage(contenuSeul)) * FNombreElements;
  return Integer(std::min<Int64>(total, INT32_MAX));
}

void TSerialisateurParametreTableauTailleFixe::SerialiserValeur(TConteneurParametre* conteneur,
                                                                IFormatter* formateur,
                                                                bool contenuSeul) {
  void* tableau = conteneur->GetAdresseValeur();
  TConteneurParametre* ce = GetConteneurElement(conteneur);
  const Integer taille = FElement->GetTaille();
  EcrireElementsTableau(FElement.get(), ce, formateur, contenuSeul, FNombreElements,
                        [&](Integer i) { return Decaler(tableau, i * taille); });
}

void TSerialisateurParametreTableauTailleFixe::DeserialiserValeur(TConteneurParametre* conteneur,
                                                                  IFormatter* formateur,
                                                                  bool contenuSeul) {
  void* tableau = conteneur->GetAdresseValeur();
  TConteneurParametre* ce = GetConteneurElement(conteneur);
  const Integer taille = FElement->GetTaille();
  LireElementsTableau(FElement.get(), ce, formateur, contenuSeul, FNombreElements,
                      [&](Integer i) { return Decaler(tableau, i * taille); });
}

void TSerialisateurParametreTableauTailleFixe::Tracer(IFormatter* formateur,
                                                      TClasseFormatSerialisation format) {
  TSerialisateurParametreTableau::Tracer(formateur, format);
  TracerBlocEntier(formateur, u"NombreElements", FNombreElements);
}

// ---- TInfoParametreServiceInvocable ----

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable() : TObjetInterfacable(false) {}

TInfoParametreServiceInvocable::TInfoParametreServiceInvocable(
    String nom, String nomComplet, Integer position, Byte mode,
    ISerialisateurParametre* serialisateur)
    : TObjetInterfacable(false),
      FNom(std::move(nom)),
      FNomComplet(std::move(nomComplet)),
      FPosition(position),
      FMode(mode),
      FSerialisateur(serialisateur) {}

void TInfoParametreServiceInvocable::SetSerialisateur(ISerialisateurParametre* serialisateur) {
  FSerialisateur = IPtr<ISerialisateurParametre>(serialisateur);
}

ISerialisateurParametre& TInfoParametreServiceInvocable::Serialisateur() const {
  if (!FSerialisateur)
    throw Exception(Format(u"Paramètre sans sérialiseur : %s", {FNomComplet}));
  return *FSerialisateur;
}

void TInfoParametreServiceInvocable::Serialiser(IFormatter* formateur,
                                                TClasseFormatSerialisation) {
  formateur->EcrireString(FNom);
  formateur->EcrireString(FNomComplet);
  formateur->EcrireInteger(FPosition);
  formateur->EcrireByte(FMode);
  formateur->EcrireInterface(FSerialisateur.get(), Complet());
}

void TInfoParametreServiceInvocable::Deserialiser(IFormatter* formateur,
                                                  TClasseFormatSerialisation) {
  formateur->LireString(FNom);
  formateur->LireString(FNomComplet);
  formateur->LireInteger(FPosition);
  formateur->LireByte(FMode);
  IPtr<IInterface> lu;
  formateur->LireInterface(Complet(), lu);
  IPtr<ISerialisateurParametre> serialisateur;
  if (lu && !Supports<ISerialisateurParametre>(lu.get(), serialisateur))
    throw EIntfCastError(u"Interface non prise en charge");
  FSerialisateur = serialisateur;
}

void TInfoParametreServiceInvocable::TracerInfoInvocation(IFormatter* formateur,
                                                          TClasseFormatSerialisation format) {
  formateur->DebuterEcritureBloc(u"Classe");
  formateur->EcrireString(ClassName());
  formateur->TerminerEcritureBloc();
  formateur->DebuterEcritureBloc(u"Nom");
  formateur->EcrireString(FNom);
  formateur->TerminerEcritureBloc();
  const char16_t* mode = nullptr;
  switch (FMode) {
    case 0: case 2: case 6: mode = u"OUT"; break;
    case 7: mode = u"VAR"; break;
    case 5: mode = u"CONST"; break;
    default: break;
  }
  if (mode) {
    formateur->DebuterEcritureBloc(u"Mode");
    formateur->EcrireString(mode);
    formateur->TerminerEcritureBloc();
  }
  formateur->DebuterEcritureBloc(u"Serialisateur");
  IPtr<IFSTraceInfoInvocation> trace;
  if (Supports<IFSTraceInfoInvocation>(FSerialisateur.get(), trace))
    trace->TracerInfoInvocation(formateur, format);
  formateur->TerminerEcritureBloc();
}

void* TInfoParametreServiceInvocable::GetAdresseValeur(Byte* adresseAppel) const {
  Byte* place = adresseAppel + FPosition;
  if (FMode & ModeParametreParAdresse) {
    void* adresse = nullptr;
    std::memcpy(&adresse, place, sizeof adresse);
    return adresse;
  }
  return place;
}

void TInfoParametreServiceInvocable::SetAdresseValeur(Byte* adresseAppel, void* adresse) const {
  std::memcpy(adresseAppel + FPosition, &adresse, sizeof adresse);
}

TInfoParametreServiceInvocable* TInfoParametreServiceInvocable::GetSousParametre(
    const String& nom) {
  return FSerialisateur ? FSerialisateur->GetSousParametre(nom) : nullptr;
}

TConteneurParametre* TInfoParametreServiceInvocable::CreerConteneur(
    TGestionnaireConteneurs* gestionnaire) {
  return Serialisateur().CreerConteneur(gestionnaire, FNom);
}

void TInfoParametreServiceInvocable::PreparerEnvoi(Byte* adresseAppel, Integer tailleAppel,
                                                   TConteneurParametre* conteneur) {
  Serialisateur().PreparerEnvoi(adresseAppel, tailleAppel, conteneur);
}

void TInfoParametreServiceInvocable::TraiterReception(Byte* adresseAppel, Integer tailleAppel,
                                                      TConteneurParametre* conteneur) {
  Serialisateur().TraiterReception(adresseAppel, tailleAppel, conteneur);
}

void TInfoParametreServiceInvocable::SerialiserValeur(TConteneurParametre* conteneur,
                                                      IFormatter* formateur, bool contenuSeul) {
  Serialisateur().SerialiserValeur(conteneur, formateur, contenuSeul);
}

void TInfoParametreServiceInvocable::DeserialiserValeur(TConteneurParametre* conteneur,
                                                        IFormatter* formateur,
                                                        bool contenuSeul) {
  Serialisateur().DeserialiserValeur(conteneur, formateur, contenuSeul);
}

Integer TInfoParametreServiceInvocable::GetTaille() { return Serialisateur().GetTaille(); }

Integer TInfoParametreServiceInvocable::GetTaillePile() { return (GetTaille() + 3) / 4 * 4; }

void TInfoParametreServiceInvocable::Copier(const void* source, void* destination, bool liberer) {
  Serialisateur().Copier(source, destination, liberer && !FConserverValeur);
}

void TInfoParametreServiceInvocable::Vider(void* adresse, bool liberer) {
  Serialisateur().Vider(adresse, liberer && !FConserverValeur);
}

void TInfoParametreServiceInvocable::LibererConteneur(TConteneurParametre* conteneur,
                                                      bool liberer) {
  Serialisateur().LibererConteneur(conteneur, liberer && !FConserverValeur);
}

void TInfoParametreServiceInvocable::EnregistrerParametre(TInfosParametresParNomComplet* infos) {
  infos->EnregistrerParametre(this);
  if (FSerialisateur) FSerialisateur->EnregistrerParametres(infos);
}

// ---- TListeInfoParametresServiceInvocable ----

TListeInfoParametresServiceInvocable::TListeInfoParametresServiceInvocable()
    : TObjetInterfacable(false) {}

TListeInfoParametresServiceInvocable::~TListeInfoParametresServiceInvocable() = default;

void TListeInfoParametresServiceInvocable::Serialiser(IFormatter* formateur,
                                                      TClasseFormatSerialisation format) {
  formateur->EcrireInteger(GetNombre());
  for (const auto& p : FParametres) p->Serialiser(formateur, format);
}

void TListeInfoParametresServiceInvocable::Deserialiser(IFormatter* formateur,
                                                        TClasseFormatSerialisation format) {
  Integer nombre = 0;
  formateur->LireInteger(nombre);
  // A description takes at least its two names, its position and its mode.
  VerifierNombre(formateur, nombre, 13);
  SetNombre(nombre);
  for (const auto& p : FParametres) p->Deserialiser(formateur, format);
}

void TListeInfoParametresServiceInvocable::TracerInfoInvocation(
    IFormatter* formateur, TClasseFormatSerialisation format) {
  for (const auto& p : FParametres) {
    formateur->DebuterEcritureBloc(u"Parametre");
    p->TracerInfoInvocation(formateur, format);
    formateur->TerminerEcritureBloc();
  }
}

void TListeInfoParametresServiceInvocable::SetNombre(Integer nombre) {
  if (nombre < 0) nombre = 0;
  FParametres.resize(std::min<std::size_t>(FParametres.size(), std::size_t(nombre)));
  while (GetNombre() < nombre)
    FParametres.emplace_back(Construire<TInfoParametreServiceInvocable>());
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::GetParametre(
    Integer indice) const {
  if (indice < 0 || indice >= GetNombre())
    throw EListError(Format(SIndiceListeHorsLimites, {indice}));
  return FParametres[std::size_t(indice)].get();
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::Ajouter(
    TInfoParametreServiceInvocable* parametre) {
  FParametres.emplace_back(parametre);
  return parametre;
}

TInfoParametreServiceInvocable* TListeInfoParametresServiceInvocable::GetParametreParNom(
    const String& nom) const {
  const std::size_t point = nom.find(u'.');
  const String premier = nom.substr(0, point);
  for (const auto& p : FParametres) {
    if (CompareText(p->GetNom(), premier) != 0) continue;
    if (point == String::npos) return p.get();
    return p->GetSousParametre(nom.substr(point + 1));
  }
  return nullptr;
}

void TListeInfoParametresServiceInvocable::EnregistrerParametres(
    TInfosParametresParNomComplet* infos) {
  for (const auto& p : FParametres) p->EnregistrerParametre(infos);
}

// ---- TInfosParametresParNomComplet ----

void TInfosParametresParNomComplet::EnregistrerParametre(
    TInfoParametreServiceInvocable* parametre) {
  if (!FParametres.emplace(parametre->GetNomComplet(), parametre).second)
    throw EListError(SDoublonsNonAutorises);
}

TInfoParametreServiceInvocable* TInfosParametresParNomComplet::Chercher(
    const String& nomComplet) const {
  const auto it = FParametres.find(nomComplet);
  return it == FParametres.end() ? nullptr : it->second;
}

// ---- Containers ----

TConteneurParametreValeur::TConteneurParametreValeur(String nom,
                                                     ISerialisateurParametre* serialisateur)
    : TConteneurParametre(std::move(nom)), FValeur(serialisateur, 1) {
  FAdresseValeur = FValeur.Adresse();
}

TConteneurParametreObjet::TConteneurParametreObjet(String nom)
    : TConteneurParametre(std::move(nom)) {
  FAdresseValeur = &FValeur;
}

TConteneurParametreString::TConteneurParametreString(String nom)
    : TConteneurParametre(std::move(nom)) {
  FAdresseValeur = &FValeur;
}

TConteneurParametreWideString::TConteneurParametreWideString(String nom)
    : TConteneurParametre(std::move(nom)) {
  FAdresseValeur = &FValeur;
}

TConteneurParametreTableauOuvert::TConteneurParametreTableauOuvert(String nom)
    : TConteneurParametre(std::move(nom)) {
  FAdresseValeur = &FValeur;
}

TGestionnaireConteneurs::~TGestionnaireConteneurs() = default;

TConteneurParametre* TGestionnaireConteneurs::GetOrCreate(
    TInfoParametreServiceInvocable* infoParametre) {
  const auto it = FConteneurs.find(infoParametre);
  if (it != FConteneurs.end()) return it->second.get();
  // Created before it is entered: a record's fields enter theirs meanwhile.
  Possede<TConteneurParametre> cree(infoParametre->CreerConteneur(this));
  TConteneurParametre* c = cree.get();
  FConteneurs.emplace(infoParametre, std::move(cree));
  return c;
}

// ---- unit routines ----

namespace SerialisationParametres {

void DeclarerInterface(const TGUID& guid, const TAccesInterface& acces) {
  RegistreInterfaces& r = RegistreSerialisationParametres();
  std::lock_guard verrou(r.Verrou);
  r.Acces.emplace(guid, acces);
}

const TAccesInterface* AccesInterface(const TGUID& guid) {
  RegistreInterfaces& r = RegistreSerialisationParametres();
  std::lock_guard verrou(r.Verrou);
  const auto it = r.Acces.find(guid);
  // Entries are never removed: the address stays valid.
  return it == r.Acces.end() ? nullptr : &it->second;
}

namespace {

enum class TGenreValeur { Inconnu, Octets, Chaine, Objet, Interface, Enregistrement, TableauDynamique,
                          TableauOuvert, TableauTailleFixe };

ISerialisateurParametre* DispositionDe(ISerialisateurParametre* s) {
  auto* t = dynamic_cast<TSerialisateurParametre*>(s);
  return t ? t->Disposition() : s;
}

// Subclasses first: a wide string is a string, and both are String in memory.
TGenreValeur GenreValeur(ISerialisateurParametre* s) {
  if (dynamic_cast<TSerialisateurParametreRecord*>(s)) return TGenreValeur::Enregistrement;
  if (dynamic_cast<TSerialisateurParametreTableauTailleFixe*>(s)) return TGenreValeur::TableauTailleFixe;
  if (dynamic_cast<TSerialisateurParametreTableauOuvert*>(s)) return TGenreValeur::TableauOuvert;
  if (dynamic_cast<TSerialisateurParametreTableauDynamique*>(s)) return TGenreValeur::TableauDynamique;
  if (dynamic_cast<TSerialisateurParametreInterface*>(s)) return TGenreValeur::Interface;
  if (dynamic_cast<TSerialisateurParametreObject*>(s)) return TGenreValeur::Objet;
  if (dynamic_cast<TSerialisateurParametreString*>(s)) return TGenreValeur::Chaine;
  if (dynamic_cast<TSerialisateurParametreRaw*>(s)) return TGenreValeur::Octets;
  return TGenreValeur::Inconnu;
}

bool MemesElements(ISerialisateurParametre* a, ISerialisateurParametre* b) {
  TInfoParametreServiceInvocable* x = dynamic_cast<TSerialisateurParametreTableau&>(*a).GetElement();
  TInfoParametreServiceInvocable* y = dynamic_cast<TSerialisateurParametreTableau&>(*b).GetElement();
  return x && y && MemeGenreValeur(x->GetSerialisateur(), y->GetSerialisateur());
}

bool MemesChamps(ISerialisateurParametre* a, ISerialisateurParametre* b) {
  TListeInfoParametresServiceInvocable* x = dynamic_cast<TSerialisateurParametreRecord&>(*a).GetChamps();
  TListeInfoParametresServiceInvocable* y = dynamic_cast<TSerialisateurParametreRecord&>(*b).GetChamps();
  if (!x || !y || x->GetNombre() != y->GetNombre()) return false;
  for (Integer i = 0; i < x->GetNombre(); ++i) {
    TInfoParametreServiceInvocable* p = x->GetParametre(i);
    TInfoParametreServiceInvocable* q = y->GetParametre(i);
    if (p->GetPosition() != q->GetPosition() || !MemeGenreValeur(p->GetSerialisateur(), q->GetSerialisateur()))
      return false;
  }
  return true;
}

}  // namespace

// The recursion follows both descriptions at once, so it ends with the shallower one.
bool MemeGenreValeur(ISerialisateurParametre* a, ISerialisateurParametre* b) {
  if (!a || !b) return false;
  a = DispositionDe(a);
  b = DispositionDe(b);
  const TGenreValeur genre = GenreValeur(a);
  if (genre == TGenreValeur::Inconnu || genre != GenreValeur(b) || a->GetTaille() != b->GetTaille()) return false;
  switch (genre) {
    case TGenreValeur::Interface:
      return dynamic_cast<TSerialisateurParametreInterface&>(*a).GetGuid() ==
             dynamic_cast<TSerialisateurParametreInterface&>(*b).GetGuid();
    case TGenreValeur::Enregistrement:
      return MemesChamps(a, b);
    case TGenreValeur::TableauTailleFixe:
      return dynamic_cast<TSerialisateurParametreTableauTailleFixe&>(*a).GetNombreElements() ==
                 dynamic_cast<TSerialisateurParametreTableauTailleFixe&>(*b).GetNombreElements() &&
             MemesElements(a, b);
    case TGenreValeur::TableauOuvert:
    case TGenreValeur::TableauDynamique:
      return MemesElements(a, b);
    default:
      return true;
  }
}

void Initialiser() {
  for (TClasseObjetSerialisable c :
       {TSerialisateurParametreRaw::ClasseSerialisable(),
        TSerialisateurParametreInterface::ClasseSerialisable(),
        TSerialisateurParametreObject::ClasseSerialisable(),
        TSerialisateurParametreRecord::ClasseSerialisable(),
        TSerialisateurParametreString::ClasseSerialisable(),
        TSerialisateurParametreWideString::ClasseSerialisable(),
        TSerialisateurParametreTableauDynamique::ClasseSerialisable(),
        TSerialisateurParametreTableauOuvert::ClasseSerialisable(),
        TSerialisateurParametreTableauTailleFixe::ClasseSerialisable()})
    TObjetSerialisable::GetMetaInfoClasse(c);
}

}  // namespace SerialisationParametres

}  // namespace ql
