#include "engine/tables/CustomNetDonnee.h"

#include "foundation/values/Erreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace {

constexpr StringView RS_ErreurSerialisation = u"Erreur de sérialisation NetDonnee %s";
constexpr StringView RS_ErreurDeserialisation = u"Erreur de désérialisation NetDonnee %s";

IResultat* CommeResultat(IInterface* erreur, IPtr<IResultat>& tenu) {
  if (!erreur) return nullptr;
  if (!Supports<IResultat>(erreur, tenu)) throw EIntfCastError(SInterfaceNonSupportee);
  return tenu.get();
}

// The accumulating variable's error, created with the message on the first error.
template <typename Message>
void Ajouter(IResultat* erreur, IPtr<IErreur>& resultat, Message&& message) {
  if (!erreur) return;
  if (!resultat) resultat = IPtr<IErreur>(Construire<TErreur>(String(message())));
  resultat->AjouterResultat(erreur);
}

template <typename Message>
void Ajouter(IResultat* erreur, IPtr<IResultat>& resultat, Message&& message) {
  if (!erreur) return;
  if (!resultat) resultat = IPtr<IResultat>(Construire<TErreur>(String(message())));
  resultat->AjouterResultat(erreur);
}

}  // namespace

TCustomNetDonnee::TCustomNetDonnee(TObject* proprietaire, String nom)
    : TObjetSerialisable(false), FNom(std::move(nom)), FProprietaire(proprietaire) {
  if (auto* interface = dynamic_cast<IInterface*>(proprietaire))
    Supports<IInfosNetBase>(interface, FInfosNetBase);
}

TCustomNetDonnee::~TCustomNetDonnee() = default;

void TCustomNetDonnee::BeforeDestruction() {
  FOnDelete.Invoquer(this);
  TObjetSerialisable::BeforeDestruction();
}

void TCustomNetDonnee::Serialiser(IFormatter* formateur, TClasseFormatSerialisation) {
  IPtr<IErreur> resultat;
  const auto message = [this] { return Format(RS_ErreurSerialisation, {FNom}); };
  IPtr<IErreur> erreur;
  AvantEcriture(erreur);
  Ajouter(erreur.get(), resultat, message);
  erreur = nullptr;
  EcrireEntete(formateur, erreur);
  Ajouter(erreur.get(), resultat, message);
  erreur = nullptr;
  EcrireContenu(formateur, erreur);
  Ajouter(erreur.get(), resultat, message);
  erreur = nullptr;
  ApresEcriture(erreur);
  Ajouter(erreur.get(), resultat, message);
  if (resultat) throw EExceptionSerializationNetDonnee(resultat.get());
}

void TCustomNetDonnee::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation) {
  IPtr<IErreur> resultat;
  const auto message = [this] { return Format(RS_ErreurDeserialisation, {FNom}); };
  IPtr<IErreur> erreur;
  AvantLecture(erreur);
  Ajouter(erreur.get(), resultat, message);
  erreur = nullptr;
  LireEntete(formateur, erreur);
  Ajouter(erreur.get(), resultat, message);
  erreur = nullptr;
  LireContenu(formateur, erreur);
  Ajouter(erreur.get(), resultat, message);
  erreur = nullptr;
  ApresLecture(erreur);
  Ajouter(erreur.get(), resultat, message);
  if (resultat) throw EExceptionDeserializationNetDonnee(resultat.get());
}

void TCustomNetDonnee::SetEnvoiPartiel(bool valeur) {
  if (valeur == FEnvoiPartiel) return;
  FEnvoiPartiel = valeur;
  if (valeur)
    ActiverEnvoiPartiel();
  else
    DesactiverEnvoiPartiel();
}

void TCustomNetDonnee::ExecuterCommande(TCommandeModification*, IPtr<IResultat>& resultat) {
  resultat = nullptr;
}

void TCustomNetDonnee::SetVersion(TOpenArray<Byte> numeros) {
  FVersion.Numeros.assign(numeros.begin(), numeros.end());
}

namespace CustomNetDonnee {

void AjouterErreurAuResultat(IResultat* erreur, IPtr<IErreur>& resultat, const String& message) {
  Ajouter(erreur, resultat, [&] { return message; });
}

void AjouterErreurAuResultat(IResultat* erreur, IPtr<IResultat>& resultat,
                             const String& message) {
  Ajouter(erreur, resultat, [&] { return message; });
}

void AjouterErreurAuResultat(IInterface* erreur, IPtr<IErreur>& resultat, const String& message) {
  IPtr<IResultat> tenu;
  Ajouter(CommeResultat(erreur, tenu), resultat, [&] { return message; });
}

void AjouterErreurAuResultat(IInterface* erreur, IPtr<IResultat>& resultat,
                             const String& message) {
  IPtr<IResultat> tenu;
  Ajouter(CommeResultat(erreur, tenu), resultat, [&] { return message; });
}

void AjouterErreurAuResultat(IResultat* erreur, IPtr<IErreur>& resultat, StringView format,
                             std::initializer_list<FormatArg> arguments) {
  Ajouter(erreur, resultat, [&] { return Format(format, arguments); });
}

void AjouterErreurAuResultat(IResultat* erreur, IPtr<IResultat>& resultat, StringView format,
                             std::initializer_list<FormatArg> arguments) {
  Ajouter(erreur, resultat, [&] { return Format(format, arguments); });
}

void AjouterErreurAuResultat(IInterface* erreur, IPtr<IErreur>& resultat, StringView format,
                             std::initializer_list<FormatArg> arguments) {
  IPtr<IResultat> tenu;
  Ajouter(CommeResultat(erreur, tenu), resultat, [&] { return Format(format, arguments); });
}

void AjouterErreurAuResultat(IInterface* erreur, IPtr<IResultat>& resultat, StringView format,
                             std::initializer_list<FormatArg> arguments) {
  IPtr<IResultat> tenu;
  Ajouter(CommeResultat(erreur, tenu), resultat, [&] { return Format(format, arguments); });
}

IPtr<IErreur> ErreurDeLException(EResultat& e) {
  const IPtr<IResultat> resultat = e.GetResultat();
  if (IPtr<IErreur> erreur = QueryAs<IErreur>(resultat.get())) return erreur;
  IPtr<IErreur> erreur;
  AjouterErreurAuResultat(resultat.get(), erreur, e.Message());
  if (!erreur) erreur = IPtr<IErreur>(Construire<TErreur>(e.Message()));
  return erreur;
}

}  // namespace CustomNetDonnee

}  // namespace ql
