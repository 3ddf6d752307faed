#include "foundation/values/ProxyAutoServiceInvocable.h"

#include <map>
#include <memory>

#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/SerialisationAuto.h"
#include "foundation/values/ProxyServiceLocal.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace DescriptionInvocable {
namespace {

// The classes met among the parameter types while an interface is described, without repeats.
class TInfosADeclarer : public TObjetInterfacable, public virtual IInfosADeclarer {
  QL_CLASS(TInfosADeclarer, TObjetInterfacable)

 public:
  TInfosADeclarer() : TObjetInterfacable(true) {}
  void DeclarerClasse(TClass classe) override {
    if (!classe) return;
    for (TClass c : FClasses)
      if (c == classe) return;
    FClasses.push_back(classe);
  }
  const std::vector<TClass>& Classes() const { return FClasses; }

 private:
  std::vector<TClass> FClasses;
};

std::map<TGUID, std::unique_ptr<TDescriptionInterface>>& Descriptions() {
  static std::map<TGUID, std::unique_ptr<TDescriptionInterface>> descriptions;
  return descriptions;
}

constexpr Integer TailleEmplacement = 8;

Integer Arrondi(Integer taille) {
  return (std::max(taille, 0) + TailleEmplacement - 1) / TailleEmplacement * TailleEmplacement;
}

// Whether a description read from a stream lays its frame out as this process's own: only then
// may the typed caller read the frame it builds.
bool MemeDisposition(TInfoMethodeServiceInvocable& lue, TInfoMethodeServiceInvocable& locale) {
  TListeInfoParametresServiceInvocable& a = *lue.GetParametres();
  TListeInfoParametresServiceInvocable& b = *locale.GetParametres();
  if (lue.GetTaillePile() != locale.GetTaillePile() || lue.GetPositionSelf() != locale.GetPositionSelf() ||
      lue.GetResultatDansRegistre() != locale.GetResultatDansRegistre() ||
      lue.GetAvecResultat() != locale.GetAvecResultat() || a.GetNombre() != b.GetNombre())
    return false;
  for (Integer i = 0; i < a.GetNombre(); ++i) {
    TInfoParametreServiceInvocable* p = a.GetParametre(i);
    TInfoParametreServiceInvocable* q = b.GetParametre(i);
    // Same size is not enough: a string read as plain bytes, or a number as an object, would
    // be decoded into the typed caller's values.
    if (p->GetMode() != q->GetMode() || p->GetPosition() != q->GetPosition() || !p->GetSerialisateur() ||
        p->GetTaille() != q->GetTaille() ||
        !SerialisationParametres::MemeGenreValeur(p->GetSerialisateur(), q->GetSerialisateur()))
      return false;
  }
  return true;
}

void RetrouverAppelsDescription(TProxyGeneriqueServiceInvocable& proxy) {
  const TDescriptionInterface* d = Chercher(proxy.GetGuidService());
  if (!d) return;
  // The interface as this process describes it, to compare each method read with.
  const IPtr<IProxyServiceInvocable> garde(Construire<TProxyAutoServiceInvocable>(*d));
  auto& locale = dynamic_cast<TProxyAutoServiceInvocable&>(*garde.get());
  for (const TDescriptionMethode& dm : d->Methodes) {
    TInfoMethodeServiceInvocable* m = proxy.GetMethode(dm.Nom);
    TInfoMethodeServiceInvocable* l = locale.GetMethode(dm.Nom);
    if (m && l && MemeDisposition(*m, *l)) m->SetAppel(dm.Appel);
  }
}

}  // namespace

TParametreDecrit Decoder(const char16_t* texte) {
  TParametreDecrit p;
  p.Nom = texte ? String(texte) : String();
  static const String prefixe = u"out ";
  if (p.Nom.compare(0, prefixe.size(), prefixe) == 0) {
    p.Sortie = true;
    p.Nom.erase(0, prefixe.size());
  }
  return p;
}

void DebuterMethode(TInfoMethodeServiceInvocable& methode, bool avecResultat, std::size_t nombre,
                    std::size_t nombreNoms) {
  if (nombre != nombreNoms)
    throw Exception(Format(u"La méthode %s a %d paramètres et %d noms",
                           {methode.GetNom(), Integer(nombre), Integer(nombreNoms)}));
  methode.SetAvecResultat(avecResultat);
  methode.GetParametres()->SetNombre(Integer(nombre) + (avecResultat ? 1 : 0));
}

Integer DecrireParametre(TInfoParametreServiceInvocable* parametre, const String& nom,
                         IInfosADeclarer* collecteur, bool resultatDansRegistre, Integer pile,
                         PTypeInfo type, const TGenreParametre& genre, bool sortie) {
  parametre->SetNom(nom);
  parametre->SetNomComplet(nom);
  IPtr<ISerialisateurParametre> serialisateur;
  if (genre.TableauOuvert)
    SerialisationAuto::CreerSerialisateurTableauOuvert(nom, type, false, serialisateur, collecteur);
  else
    SerialisationAuto::CreerSerialisateurParametre(nom, type, false, serialisateur, collecteur);
  if (!serialisateur)
    throw Exception(Format(u"Le paramètre %s est d'un type qui ne peut être transmis", {nom}));
  parametre->SetSerialisateur(serialisateur.get());

  // The first rule that applies.
  Byte mode = 0;
  if (resultatDansRegistre) {
    mode = ModeParametreSortie;
  } else if (sortie) {
    if (!genre.Var && !genre.ParValeur && !genre.Const && !genre.TableauOuvert)
      mode = ModeParametreSortie | ModeParametreParAdresse;  // a result returned by address
    else if (genre.Var)
      mode = ModeParametreSortie | ModeParametreParAdresse;
    else
      throw Exception(Format(u"Le paramètre %s ne peut être seulement rendu", {nom}));
  } else if (genre.ParValeur && !genre.TableauOuvert) {
    mode = ModeParametreEntree;
  } else if (genre.Var) {
    mode = ModeParametreEntree | ModeParametreSortie | ModeParametreParAdresse;
  } else if (genre.Const || genre.TableauOuvert) {
    if (genre.TableauOuvert || genre.Flottant || serialisateur->GetTaille() <= 4)
      mode = ModeParametreEntree;
    else
      mode = ModeParametreEntree | ModeParametreParAdresse;
  }
  parametre->SetMode(mode);

  if (resultatDansRegistre) {
    parametre->SetPosition(0);
    return pile;
  }
  parametre->SetPosition(pile + 8);
  return pile + ((mode & ModeParametreParAdresse) ? TailleEmplacement : Arrondi(serialisateur->GetTaille()));
}

void VerifierMethodeLue(TInfoMethodeServiceInvocable& m, TDecrireMethode decrire, TAppelMethodeService appel) {
  // The names and "out" marks are the description's own; what it lays out is compared.
  TListeInfoParametresServiceInvocable& lus = *m.GetParametres();
  std::vector<TParametreDecrit> noms;
  for (Integer i = m.GetAvecResultat() ? 1 : 0; i < lus.GetNombre(); ++i) {
    const Byte mode = lus.GetParametre(i)->GetMode();
    noms.push_back({lus.GetParametre(i)->GetNom(),
                    (mode & ModeParametreSortie) != 0 && (mode & ModeParametreEntree) == 0});
  }
  bool meme = false;
  try {
    Possede<TInfoMethodeServiceInvocable> locale(Construire<TInfoMethodeServiceInvocable>());
    locale->SetNom(m.GetNom());
    decrire(*locale, noms, nullptr);
    meme = MemeDisposition(m, *locale);
  } catch (const Exception&) {
    meme = false;  // a parameter count or mode the signature cannot have
  }
  if (!meme)
    throw EReadError(Format(ProxyGeneriqueServiceInvocable_RS_DescriptionIncoherente_S, {m.GetNom()}));
  if (!m.GetAppel()) m.SetAppel(appel);
}

void LeverInterfaceAbsente(const TGUID& guid) {
  throw EIntfCastError(Format(u"Le service n'offre pas l'interface %s", {GUIDToString(guid)}));
}

const TDescriptionInterface& Recenser(const TDescriptionInterface& description) {
  auto& d = Descriptions()[description.Guid];
  if (!d) d = std::make_unique<TDescriptionInterface>(description);
  return *d;
}

const TDescriptionInterface* Chercher(const TGUID& guid) {
  const auto it = Descriptions().find(guid);
  return it == Descriptions().end() ? nullptr : it->second.get();
}

void Initialiser() {
  ProxyGeneriqueServiceInvocable::DefinirRetrouverAppels(&RetrouverAppelsDescription);
  ProxyGeneriqueServiceInvocable::Initialiser();
  TObjetSerialisable::GetMetaInfoClasse(TProxyAutoServiceInvocable::ClasseSerialisable());
  TObjetSerialisable::GetMetaInfoClasse(TProxyServiceLocal::ClasseSerialisable());
}

}  // namespace DescriptionInvocable

TProxyAutoServiceInvocable::TProxyAutoServiceInvocable(const TDescriptionInterface& description)
    : TProxyGeneriqueServiceInvocable(true) {
  DecrireInterface(description);
}

void TProxyAutoServiceInvocable::DecrireInterface(const TDescriptionInterface& description) {
  const IPtr<DescriptionInvocable::TInfosADeclarer> collecteur(
      Construire<DescriptionInvocable::TInfosADeclarer>());
  SetNomService(description.Nom);
  SetGuidService(description.Guid);
  SetNombreMethodes(0);
  SetNombreMethodes(Integer(description.Methodes.size()) + 3);
  // The interface's own three, which never travel: Self and their arguments' addresses.
  const struct {
    const char16_t* Nom;
    Word Pile;
  } propres[] = {{u"QueryInterface", 24}, {u"_AddRef", 8}, {u"_Release", 8}};
  for (Integer i = 0; i < 3; ++i) {
    Methode(i)->SetNom(propres[i].Nom);
    Methode(i)->SetTaillePile(propres[i].Pile);
    Methode(i)->SetPositionSelf(8);
  }
  Integer i = 3;
  for (const DescriptionInvocable::TDescriptionMethode& d : description.Methodes) {
    TInfoMethodeServiceInvocable* m = Methode(i++);
    m->SetNom(d.Nom);
    d.Decrire(*m, d.Parametres, collecteur.get());
    m->SetAppel(d.Appel);
    m->ResoudreReferences();
  }
  if (collecteur->Classes().empty()) return;
  TVerrouMetaInfo verrou;
  for (TClass classe : collecteur->Classes())
    if (classe->InheritsFrom(TObjetSerialisable::ClassInfo())) TSingletonMetaInfo::GetMetaInfoClasse(classe);
}

}  // namespace ql
