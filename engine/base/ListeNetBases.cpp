#include "engine/base/ListeNetBases.h"

#include "engine/base/NetBase.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/Stockage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"

namespace ql {

// ---- TPublisherListeBases ----

std::vector<String> TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase evenement) {
  const auto& noms = TypeInfoTrait<TypeEvenementListeBase>::Noms;
  return {S(noms[static_cast<std::size_t>(evenement)])};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase evenement,
                                                       void* argument) {
  const std::vector<String> chemin = EvenementListeBases(evenement);
  Notifier(TypeCheminEvenement(chemin), argument);
}

TypeEvenementListeBase TPublisherListeBases::QuelEvenementListeBases(StringView element) {
  const auto& noms = TypeInfoTrait<TypeEvenementListeBase>::Noms;
  for (std::size_t i = 0; i < std::size(noms); ++i)
    if (S(noms[i]) == element) return static_cast<TypeEvenementListeBase>(i);
  throw EConvertError(u"Événement de liste de bases inconnu : " + String(element));
}

// ---- TListeNetBases ----

TListeNetBases::TListeNetBases() : FPublisher(CreerPossede<TPublisherListeBases>()) {}

TListeNetBases::~TListeNetBases() {
  Vider();
  FPublisher.reset();
}

TNetBase* TListeNetBases::GetNetBase(Integer numero) {
  return GetNetBase(numero, FInstanciateurBase.get());
}

TNetBase* TListeNetBases::GetNetBase(Integer numero, IInstanciateurBase* instanciateur) {
  if (numero < 0) return nullptr;
  if (FCouplesBases.size() < static_cast<std::size_t>(numero) + 1)
    FCouplesBases.resize(static_cast<std::size_t>(numero) + 1);
  if (!FCouplesBases[numero].NetBase && instanciateur) {
    TypeCoupleBaseXiNetBase cree;
    try {
      instanciateur->Instancier(numero, cree.BaseXi, cree.NetBase);
    } catch (...) {
      // What the instantiator made before failing stays in the couple.
      FCouplesBases[numero] = cree;
      throw;
    }
    FCouplesBases[numero] = cree;
    if (cree.NetBase) cree.NetBase->SetBaseXi(cree.BaseXi);
    if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJour(numero, cree.BaseXi);
    TypeCoupleBaseXiNetBase argument = FCouplesBases[numero];
    FPublisher->NotifierEvenementListeBases(TypeEvenementListeBase::ELB_AjoutCreation, &argument);
  }
  return FCouplesBases[numero].NetBase;
}

TBaseXi* TListeNetBases::GetBaseXi(Integer numero) const {
  if (numero < 0 || numero >= NombreCouples()) return nullptr;
  return FCouplesBases[numero].BaseXi;
}

bool TListeNetBases::NetBaseAssignee(Integer numero) const {
  return numero >= 0 && numero < NombreCouples() && FCouplesBases[numero].NetBase;
}

bool TListeNetBases::NetBaseChargee(Integer numero) const {
  return NetBaseAssignee(numero) && FCouplesBases[numero].NetBase->EstChargee();
}

bool TListeNetBases::NetBaseModifiee(Integer numero) const {
  return NetBaseAssignee(numero) && FCouplesBases[numero].NetBase->SessionOuverte();
}

String TListeNetBases::NomFichierNetBase(Integer numero) const {
  if (!NetBaseChargee(numero)) return String();
  return ExtractFileName(FCouplesBases[numero].NetBase->GetNomFichier());
}

String TListeNetBases::RepertoireNetBase(Integer numero) const {
  if (!NetBaseChargee(numero)) return String();
  return ExtractFilePath(FCouplesBases[numero].NetBase->GetNomFichier());
}

String TListeNetBases::NomAffichageNetBase(Integer numero) const {
  if (!NetBaseChargee(numero)) return String();
  return FCouplesBases[numero].NetBase->GetNomAffiche();
}

Integer TListeNetBases::RangNetBase(const TNetBase* base) const {
  if (!base) return -1;
  for (Integer i = 0; i < NombreCouples(); ++i)
    if (FCouplesBases[i].NetBase == base) return i;
  return -1;
}

Integer TListeNetBases::RangLibre() const {
  for (Integer i = 0; i < NombreCouples(); ++i)
    if (!FCouplesBases[i].NetBase) return i;
  return NombreCouples();
}

void TListeNetBases::LibererCouple(Integer numero) {
  TypeCoupleBaseXiNetBase& couple = FCouplesBases[numero];
  if (couple.NetBase) couple.NetBase->SetBaseXi(nullptr);
  TNetBase* base = std::exchange(couple.NetBase, nullptr);
  TObject::Free(base);
  TBaseXi* tables = std::exchange(FCouplesBases[numero].BaseXi, nullptr);
  TObject::Free(tables);
}

void TListeNetBases::FreeNetBase(Integer numero) {
  if (!NetBaseAssignee(numero)) return;
  if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJour(numero, nullptr);
  TypeCoupleBaseXiNetBase argument = FCouplesBases[numero];
  FPublisher->NotifierEvenementListeBases(TypeEvenementListeBase::ELB_Suppression, &argument);
  LibererCouple(numero);
}

void TListeNetBases::Vider() {
  for (Integer i = 0; i < NombreCouples(); ++i) {
    if (!FCouplesBases[i].NetBase && !FCouplesBases[i].BaseXi) continue;
    // The globals must not keep pointing at freed tables.
    if (FMajGlobalesTablesXi) FMajGlobalesTablesXi->MettreAJour(i, nullptr);
    LibererCouple(i);
  }
  FCouplesBases.clear();
}

TNetBase* TListeNetBases::GetNetBasePubliee() const {
  if (!FInstanciateurBase) throw Exception(String(RS_AucuneBasePubliee));
  return FInstanciateurBase->GetNetBasePubliee();
}

// ---- TSingletonListeNetBases ----

namespace {
Possede<TListeNetBases>& Instance() {
  static Possede<TListeNetBases> instance;
  return instance;
}
}  // namespace

TListeNetBases& TSingletonListeNetBases::GetListeNetBases() {
  auto& i = Instance();
  if (!i) {
    i = CreerPossede<TListeNetBases>();
    TClasseFinalisable::InscrireFinalisation<TSingletonListeNetBases>();
  }
  return *i;
}

void TSingletonListeNetBases::Finaliser() { Instance().reset(); }

// ---- Process-wide access ----

namespace ListeNetBases {
namespace {
Integer& NumeroBaseCourante() {
  static Integer numero = 0;
  return numero;
}
}  // namespace

TListeNetBases& ObtenirListeNetBases() { return TSingletonListeNetBases::GetListeNetBases(); }
TNetBase* ObtenirNetBase(Integer numero) { return ObtenirListeNetBases().GetNetBase(numero); }
TBaseXi* ObtenirBaseXi(Integer numero) { return ObtenirListeNetBases().GetBaseXi(numero); }
void LibererNetBase(Integer numero) { ObtenirListeNetBases().FreeNetBase(numero); }
bool EstNetBaseAssignee(Integer numero) { return ObtenirListeNetBases().NetBaseAssignee(numero); }
bool EstNetBaseChargee(Integer numero) { return ObtenirListeNetBases().NetBaseChargee(numero); }
bool EstNetBaseModifiee(Integer numero) { return ObtenirListeNetBases().NetBaseModifiee(numero); }
String NomFichierNetBase(Integer numero) { return ObtenirListeNetBases().NomFichierNetBase(numero); }
String NomAffichageNetBase(Integer numero) {
  return ObtenirListeNetBases().NomAffichageNetBase(numero);
}
String RepertoireNetBase(Integer numero) { return ObtenirListeNetBases().RepertoireNetBase(numero); }

void ChangerBaseCourante(Integer numero) { NumeroBaseCourante() = numero; }
Integer BaseCourante() { return NumeroBaseCourante(); }
TNetBase* ObtenirNetBaseCourante() { return ObtenirNetBase(NumeroBaseCourante()); }
TBaseXi* ObtenirBaseXiCourante() { return ObtenirBaseXi(NumeroBaseCourante()); }

void SauverBaseCourante() { Stockage::PileGlobale().Add(NumeroBaseCourante()); }

void RestaurerBaseCourante() {
  TPile& pile = Stockage::PileGlobale();
  if (pile.Encore()) NumeroBaseCourante() = pile.Extraire();
}
}  // namespace ListeNetBases

}  // namespace ql
