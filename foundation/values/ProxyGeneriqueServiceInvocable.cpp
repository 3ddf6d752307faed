#include "foundation/values/ProxyGeneriqueServiceInvocable.h"

#include <cstring>
#include <memory>

#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/SerialisationParametres.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace ProxyGeneriqueServiceInvocable {
namespace {
TRetrouverAppels RetrouverAppels = nullptr;

// The fewest bytes one method description takes: name length, stack size, flag, transfer
// flags, parameter count.
constexpr Int64 TailleMinimaleMethode = 4 + 2 + 1 + 4 + 4;

// A frame: zeroed, aligned for every value.
class TZoneAppelProxy {
 public:
  explicit TZoneAppelProxy(Integer taille)
      : FNombre((std::size_t(taille) + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t) + 1),
        FOctets(new std::max_align_t[FNombre]) {
    std::memset(FOctets.get(), 0, FNombre * sizeof(std::max_align_t));
  }
  Byte* Adresse() const { return reinterpret_cast<Byte*>(FOctets.get()); }

 private:
  std::size_t FNombre;
  std::unique_ptr<std::max_align_t[]> FOctets;
};

// The containers of one call, finalised in reverse order however the call ends.
class TConteneursAppelProxy {
 public:
  explicit TConteneursAppelProxy(bool liberer)
      : FGestionnaire(Construire<TGestionnaireConteneurs>()), FLiberer(liberer) {}
  ~TConteneursAppelProxy() {
    for (auto it = FCrees.rbegin(); it != FCrees.rend(); ++it) {
      try {
        it->first->LibererConteneur(it->second, FLiberer);
      } catch (...) {
        // The call's own outcome goes on; one failing finalisation does not stop the others.
      }
    }
  }
  TConteneurParametre* Conteneur(TInfoParametreServiceInvocable* parametre) {
    TConteneurParametre* c = FGestionnaire->GetOrCreate(parametre);
    FCrees.emplace_back(parametre, c);
    return c;
  }

 private:
  Possede<TGestionnaireConteneurs> FGestionnaire;
  std::vector<std::pair<TInfoParametreServiceInvocable*, TConteneurParametre*>> FCrees;
  bool FLiberer;
};

IPtr<IFormatter> FormateurSur(TStream* flux) {
  return IPtr<IFormatter>(Construire<TBinaryFormatter>(nullptr, true, flux, false));
}

TOctetsInvocation OctetsDe(TMemoryStream& flux) {
  return TOctetsInvocation(flux.Memory(), flux.Memory() + flux.GetSize());
}

void Bloc(IFormatter* f, const String& nom, const String& valeur) {
  f->DebuterEcritureBloc(nom);
  f->EcrireString(valeur);
  f->TerminerEcritureBloc();
}

bool EstResultatDansRegistre(const TInfoMethodeServiceInvocable& m, Integer indice) {
  return indice == 0 && m.GetAvecResultat() && m.GetResultatDansRegistre();
}

}  // namespace

// Every place the description gives lies inside the frame it sizes (a description read from a
// stream could say otherwise): slot 0 for a result kept in a register, Self and each parameter
// from 8 on.
void VerifierDisposition(TInfoMethodeServiceInvocable& m, Integer nombreParametres) {
  const Integer taille = Integer(m.GetTaillePile()) + 8;
  TListeInfoParametresServiceInvocable& parametres = *m.GetParametres();
  bool correcte = m.GetPositionSelf() >= 8 && m.GetPositionSelf() + 8 <= taille &&
                  (nombreParametres < 0 || parametres.GetNombre() == nombreParametres);
  for (Integer i = 0; correcte && i < parametres.GetNombre(); ++i) {
    TInfoParametreServiceInvocable* p = parametres.GetParametre(i);
    if (!p->GetSerialisateur()) {
      correcte = false;
      break;
    }
    const Integer place = (p->GetMode() & ModeParametreParAdresse) ? 8 : p->GetTaille();
    if (EstResultatDansRegistre(m, i))
      correcte = p->GetPosition() == 0 && place >= 0 && place <= 8;
    else
      correcte = p->GetPosition() >= 8 && place >= 0 && p->GetPosition() <= taille - place;
  }
  if (!correcte) throw EReadError(Format(ProxyGeneriqueServiceInvocable_RS_DescriptionIncoherente_S, {m.GetNom()}));
}

void DefinirRetrouverAppels(TRetrouverAppels procedure) { RetrouverAppels = procedure; }

void Initialiser() {
  TObjetSerialisable::GetMetaInfoClasse(TProxyGeneriqueServiceInvocable::ClasseSerialisable());
}

}  // namespace ProxyGeneriqueServiceInvocable

// ---- TInfoMethodeServiceInvocable ----

TInfoMethodeServiceInvocable::TInfoMethodeServiceInvocable()
    : TObjetInterfacable(false), FParametres(Construire<TListeInfoParametresServiceInvocable>()) {}

TInfoMethodeServiceInvocable::~TInfoMethodeServiceInvocable() = default;

void TInfoMethodeServiceInvocable::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  formateur->EcrireString(FNom);
  formateur->EcrireWord(FTaillePile);
  formateur->EcrireBoolean(FResultatDansRegistre);
  formateur->EcrireCardinal(FDrapeauxTransfert);
  FParametres->Serialiser(formateur, format);
}

void TInfoMethodeServiceInvocable::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  formateur->LireString(FNom);
  formateur->LireWord(FTaillePile);
  ByteBool registre = false;
  formateur->LireBoolean(registre);
  FResultatDansRegistre = bool(registre);
  formateur->LireCardinal(FDrapeauxTransfert);
  FParametres->Deserialiser(formateur, format);
  // Self follows the function result passed by address, when there is one.
  const TInfoParametreServiceInvocable* premier =
      FParametres->GetNombre() > 0 ? FParametres->GetParametre(0) : nullptr;
  FAvecResultat = premier && (premier->GetNom() == u"Result" || premier->GetNom() == u"HResult");
  FPositionSelf = 8;
  if (FAvecResultat && (premier->GetMode() & ModeParametreParAdresse)) FPositionSelf = 16;
  FAppel = nullptr;
  ResoudreReferences();
}

void TInfoMethodeServiceInvocable::TracerInfoInvocation(IFormatter* formateur,
                                                        TClasseFormatSerialisation format) {
  ProxyGeneriqueServiceInvocable::Bloc(formateur, u"Classe", ClassName());
  ProxyGeneriqueServiceInvocable::Bloc(formateur, u"Nom", FNom);
  formateur->DebuterEcritureBloc(u"Parametres");
  FParametres->TracerInfoInvocation(formateur, format);
  formateur->TerminerEcritureBloc();
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::GetParametre(const String& chemin) const {
  return FParametres->GetParametreParNom(chemin);
}

void TInfoMethodeServiceInvocable::AffecterSerialisateurParametre(const String& chemin,
                                                                  ISerialisateurParametre* serialisateur) {
  TInfoParametreServiceInvocable* parametre = GetParametre(chemin);
  if (!parametre)
    throw EListError(Format(u"Paramètre %s inconnu de la méthode %s", {chemin, FNom}));
  parametre->SetSerialisateur(serialisateur);
}

void TInfoMethodeServiceInvocable::ResoudreReferences() {
  Possede<TInfosParametresParNomComplet> infos(Construire<TInfosParametresParNomComplet>());
  FParametres->EnregistrerParametres(infos.get());
  for (Integer i = 0; i < FParametres->GetNombre(); ++i)
    if (ISerialisateurParametre* s = FParametres->GetParametre(i)->GetSerialisateur())
      s->ResoudreReferences(infos.get());
}

// ---- TProxyGeneriqueServiceInvocable ----

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(bool liberationAutomatique)
    : TProxyServiceInvocable(liberationAutomatique) {}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() = default;

void TProxyGeneriqueServiceInvocable::Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TProxyServiceInvocable::Serialiser(formateur, format);
  formateur->EcrireString(FNomService);
  formateur->EcrireLongInt(NombreMethodes());
  for (const auto& m : FMethodes) m->Serialiser(formateur, format);
}

void TProxyGeneriqueServiceInvocable::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) {
  TProxyServiceInvocable::Deserialiser(formateur, format);
  formateur->LireString(FNomService);
  Integer nombre = 0;
  formateur->LireLongInt(nombre);
  // Checked against what the stream still holds before anything is made.
  TStream* flux = formateur->GetFlux();
  const Int64 reste = flux ? flux->GetSize() - flux->GetPosition() : 0;
  if (nombre < 0 || Int64(nombre) * ProxyGeneriqueServiceInvocable::TailleMinimaleMethode > reste)
    throw EReadError(String(SErreurLectureFlux));
  SetNombreMethodes(0);
  SetNombreMethodes(nombre);
  for (const auto& m : FMethodes) m->Deserialiser(formateur, format);
  if (ProxyGeneriqueServiceInvocable::RetrouverAppels) ProxyGeneriqueServiceInvocable::RetrouverAppels(*this);
}

void TProxyGeneriqueServiceInvocable::TracerInfoInvocation(IFormatter* formateur,
                                                           TClasseFormatSerialisation format) {
  TProxyServiceInvocable::TracerInfoInvocation(formateur, format);
  ProxyGeneriqueServiceInvocable::Bloc(formateur, u"NomService", FNomService);
  formateur->DebuterEcritureBloc(u"Methodes");
  for (std::size_t i = 3; i < FMethodes.size(); ++i) {
    formateur->DebuterEcritureBloc(u"Methode");
    FMethodes[i]->TracerInfoInvocation(formateur, format);
    formateur->TerminerEcritureBloc();
  }
  formateur->TerminerEcritureBloc();
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::GetMethode(const String& nom) const {
  return Methode(IndiceMethode(nom));
}

Integer TProxyGeneriqueServiceInvocable::IndiceMethode(const String& nom) const {
  for (std::size_t i = 0; i < FMethodes.size(); ++i)
    if (AnsiCompareText(FMethodes[i]->GetNom(), nom) == 0) return Integer(i);
  return -1;
}

void TProxyGeneriqueServiceInvocable::SetNombreMethodes(Integer nombre) {
  if (nombre < 0) nombre = 0;
  if (std::size_t(nombre) < FMethodes.size()) FMethodes.resize(std::size_t(nombre));
  while (FMethodes.size() < std::size_t(nombre))
    FMethodes.emplace_back(Construire<TInfoMethodeServiceInvocable>());
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::Methode(Integer indice) const {
  if (indice < 0 || indice >= NombreMethodes()) return nullptr;
  return FMethodes[std::size_t(indice)].get();
}

TInfoMethodeServiceInvocable& TProxyGeneriqueServiceInvocable::MethodeAppelable(Integer indice) const {
  // 0 to 2 are the interface's own counting and look-up: they never travel.
  if (indice < 3 || indice >= NombreMethodes())
    throw Exception(Format(ProxyGeneriqueServiceInvocable_RS_IndiceMethodeInvalide_D, {indice}));
  return *FMethodes[std::size_t(indice)];
}

void TProxyGeneriqueServiceInvocable::Invoquer(Integer identifiantMethode, const TOctetsInvocation& arguments,
                                               TOctetsInvocation& resultat, Cardinal) {
  TInfoMethodeServiceInvocable& m = MethodeAppelable(identifiantMethode);
  if (!m.GetAppel())
    throw Exception(Format(ProxyGeneriqueServiceInvocable_RS_IndiceMethodeInvalide_D, {identifiantMethode}));
  // Held for the call: the service may change the registry meanwhile.
  const IPtr<IInterface> implementation = FImplementation;
  if (!implementation)
    throw Exception(Format(ProxyServiceInvocable_RS_ProxyIntrouvable_S, {GUIDToString(FGuidService)}));

  ProxyGeneriqueServiceInvocable::VerifierDisposition(m);
  ProxyGeneriqueServiceInvocable::TZoneAppelProxy zone(Integer(m.GetTaillePile()) + 8);
  Byte* appel = zone.Adresse();
  TListeInfoParametresServiceInvocable& parametres = *m.GetParametres();
  // The values read belong to the call: finalised with everything they own.
  ProxyGeneriqueServiceInvocable::TConteneursAppelProxy conteneurs(true);
  std::vector<TConteneurParametre*> parConteneur;

  TMemoryStream requete;
  if (!arguments.empty()) requete.Write(arguments.data(), Int64(arguments.size()));
  requete.SetPosition(0);
  const IPtr<IFormatter> lecteur = ProxyGeneriqueServiceInvocable::FormateurSur(&requete);
  for (Integer i = 0; i < parametres.GetNombre(); ++i) {
    TInfoParametreServiceInvocable* p = parametres.GetParametre(i);
    TConteneurParametre* c = conteneurs.Conteneur(p);
    parConteneur.push_back(c);
    if (p->GetMode() & ModeParametreEntree) p->DeserialiserValeur(c, lecteur.get(), false);
    if (ProxyGeneriqueServiceInvocable::EstResultatDansRegistre(m, i)) continue;
    if (p->GetMode() & ModeParametreParAdresse)
      p->SetAdresseValeur(appel, c->GetAdresseValeur());
    else
      std::memcpy(appel + p->GetPosition(), c->GetAdresseValeur(), std::size_t(p->GetTaille()));
  }
  IInterface* self = implementation.get();
  std::memcpy(appel + m.GetPositionSelf(), &self, sizeof self);

  m.GetAppel()(implementation.get(), m, appel);

  if (m.GetAvecResultat() && m.GetResultatDansRegistre())
    std::memcpy(parConteneur[0]->GetAdresseValeur(), appel,
                std::size_t(parametres.GetParametre(0)->GetTaille()));
  TMemoryStream reponse;
  const IPtr<IFormatter> ecrivain = ProxyGeneriqueServiceInvocable::FormateurSur(&reponse);
  for (Integer i = parametres.GetNombre() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* p = parametres.GetParametre(i);
    if (p->GetMode() & ModeParametreSortie) p->SerialiserValeur(parConteneur[std::size_t(i)], ecrivain.get(), false);
  }
  resultat = ProxyGeneriqueServiceInvocable::OctetsDe(reponse);
}

void TProxyGeneriqueServiceInvocable::AppelerViaTransport(Integer indice, Byte* appel) {
  TInfoMethodeServiceInvocable& m = MethodeAppelable(indice);
  const IPtr<IInvocateurServiceInvocable> invocateur = FInvocateur;
  if (!invocateur)
    throw Exception(Format(ProxyServiceInvocable_RS_InvocateurAbsent_S, {GUIDToString(FGuidService)}));
  ProxyGeneriqueServiceInvocable::VerifierDisposition(m);
  TListeInfoParametresServiceInvocable& parametres = *m.GetParametres();
  const Integer taille = Integer(m.GetTaillePile()) + 8;
  // The values stay the caller's: the containers only carry copies.
  ProxyGeneriqueServiceInvocable::TConteneursAppelProxy conteneurs(false);
  std::vector<TConteneurParametre*> parConteneur;

  TMemoryStream requete;
  const IPtr<IFormatter> ecrivain = ProxyGeneriqueServiceInvocable::FormateurSur(&requete);
  for (Integer i = 0; i < parametres.GetNombre(); ++i) {
    TInfoParametreServiceInvocable* p = parametres.GetParametre(i);
    TConteneurParametre* c = conteneurs.Conteneur(p);
    parConteneur.push_back(c);
    if (!(p->GetMode() & ModeParametreEntree)) continue;
    p->PreparerEnvoi(appel, taille, c);
    p->Copier(p->GetAdresseValeur(appel), c->GetAdresseValeur(), false);
    p->SerialiserValeur(c, ecrivain.get(), false);
  }
  TOctetsInvocation reponse;
  invocateur->Invoquer(FGuidService, indice, ProxyGeneriqueServiceInvocable::OctetsDe(requete), reponse, m.GetDrapeauxTransfert());

  TMemoryStream flux;
  if (!reponse.empty()) flux.Write(reponse.data(), Int64(reponse.size()));
  flux.SetPosition(0);
  const IPtr<IFormatter> lecteur = ProxyGeneriqueServiceInvocable::FormateurSur(&flux);
  for (Integer i = parametres.GetNombre() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable* p = parametres.GetParametre(i);
    if (!(p->GetMode() & ModeParametreSortie)) continue;
    TConteneurParametre* c = parConteneur[std::size_t(i)];
    p->DeserialiserValeur(c, lecteur.get(), false);
    p->TraiterReception(appel, taille, c);
    p->Copier(c->GetAdresseValeur(), p->GetAdresseValeur(appel), false);
  }
}

}  // namespace ql
