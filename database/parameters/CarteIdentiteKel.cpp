#include "database/parameters/CarteIdentiteKel.h"

#include <string_view>

#include "engine/base/NetBase.h"
#include "engine/journal/FormateurXml.h"
#include "engine/tables/BaseXi.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Streams.h"
#include "tables/tables/TableKel_AbsenceEleve.h"
#include "tables/tables/TableKel_AbsenceRessource.h"
#include "tables/tables/TableKel_Appreciation.h"
#include "tables/tables/TableKel_CahierDeTexte.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_DocumentJoint.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_EleveHistorique.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_InformationBase.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Punition.h"
#include "tables/tables/TableKel_Rencontre.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/tables/TableKel_Retard.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/tables/TableKel_Sanction.h"
#include "tables/tables/TableKel_ServicePrevisionnel.h"
#include "tables/tables/TableKel_Site.h"
#include "tables/tables/TableKel_SuiviAbsenceRetard.h"

namespace ql {

namespace CarteIdentiteKel {

const StringView NomsComptes[TCarteIdentiteKel::NombreComptes] = {
    u"NBMATIERES",        u"NBPROFS",       u"NBCLASSES",     u"NBPARTIES",
    u"NBGROUPES",         u"NBSALLES",      u"NBSITES",       u"NBELEVES",
    u"NBRESPONSABLES",    u"NBPERSONNELS",  u"NBCOURS",       u"NBCONSEILS",
    u"NBRENCONTRES",      u"NBABSENCESRESSOURCES", u"NBMEFS", u"NBSERVICEPREVISIONNELS",
    u"NBDEVOIRS",         u"NBABSENCESELEVES", u"NBNOTES",    u"NBAPPREC",
    u"NBDOCJOINT",        u"NBANCIENELEVE", u"NBSANCTION",    u"NBRETARD",
    u"NBSUIVI",           u"NBPUNITION",    u"NBCAHIERTEXTE"};

namespace {

template <typename T>
T* TableDe(TBaseXi* tables) {
  return tables ? static_cast<T*>(tables->GetTableHeritee(T::ClassInfo())) : nullptr;
}

template <typename T>
Cardinal NombreDe(TBaseXi* tables) {
  T* table = TableDe<T>(tables);
  return table ? table->NombreArticles() : 0;
}

// The tables whose first record is reserved: counted without it (nothing below 0).
template <typename T>
Cardinal NombreSansReserve(TBaseXi* tables) {
  const Cardinal n = NombreDe<T>(tables);
  return n > 0 ? n - 1 : 0;
}

Cardinal NombreProfesseurs(TBaseXi* tables) {
  Cardinal n = NombreSansReserve<TXiProfesseur>(tables);
  const TXiProfesseur* professeurs = TableDe<TXiProfesseur>(tables);
  if (professeurs && professeurs->NumeroProfesseurNonDesigne() != 0 && n > 0) --n;
  return n;
}

void CompterCours(TBaseXi* tables, Cardinal& cours, Cardinal& conseils) {
  cours = conseils = 0;
  TXiCours* table = TableDe<TXiCours>(tables);
  if (!table) return;
  for (Cardinal numero : *table) {
    const auto* c = static_cast<const TypeCours*>(table->ContenuDe(numero));
    if (c->StatutCours == TypeStatutCours::EnseignementNormal) ++cours;
    else if (c->StatutCours == TypeStatutCours::ConseilDeClasse) ++conseils;
  }
}

}  // namespace

String NomBaseOriginal(TNetBase* base) {
  if (!base) return String();
  TNetBase* origine = base;
  if ((base->GetOptions() & EtatsNetBase::Copie) != 0 && base->GetBaseSource()) origine = base->GetBaseSource();
  return ChangeFileExt(ExtractFileName(origine->GetNomFichier()), u"");
}

String Calculer(TNetBase* base, TDateTime dateEcriture) {
  const Possede<TCarteIdentiteKel> carte(Construire<TCarteIdentiteKel>(false));
  carte->Remplir(base ? base->GetBaseXi() : nullptr, dateEcriture, NomBaseOriginal(base));
  return carte->EnTexte();
}

}  // namespace CarteIdentiteKel

void TCarteIdentiteKel::Remplir(TBaseXi* t, TDateTime dateEcriture, const String& nomBaseOriginal) {
  using namespace CarteIdentiteKel;
  Cardinal cours = 0, conseils = 0;
  CompterCours(t, cours, conseils);
  const Cardinal comptes[NombreComptes] = {
      NombreSansReserve<TXiMatiere>(t),      NombreProfesseurs(t),
      NombreSansReserve<TXiClasse>(t),       NombreSansReserve<TXiPartieDeClasse>(t),
      NombreSansReserve<TXiGroupe>(t),       NombreSansReserve<TXiSalle>(t),
      NombreDe<TXiSite>(t),                  NombreDe<TXiEleve>(t),
      NombreDe<TXiResponsable>(t),           NombreDe<TXiPersonnel>(t),
      cours,                                 conseils,
      NombreDe<TXiRencontre>(t),             NombreDe<TXiAbsenceRessource>(t),
      NombreDe<TXiMEF>(t),                   NombreDe<TXiServicePrevisionnel>(t),
      NombreDe<TXiDevoir>(t),                NombreDe<TXiAbsenceEleve>(t),
      NombreDe<TXiNoteDEleve>(t),            NombreDe<TXiAppreciation>(t),
      NombreDe<TXiDocumentJoint>(t),         NombreDe<TXiEleveHistorique>(t),
      NombreDe<TXiSanction>(t),              NombreDe<TXiRetard>(t),
      NombreDe<TXiSuiviAbsenceRetard>(t),    NombreDe<TXiPunition>(t),
      NombreDe<TXiCahierDeTexte>(t)};
  for (Integer i = 0; i < NombreComptes; ++i) Comptes[i] = comptes[i];
  TXiInformationBase* journal = TableDe<TXiInformationBase>(t);
  DateConstruction = journal ? journal->DatePremiereOperation() : TDateTime();
  DateEcriture = dateEcriture;
  NomBaseOriginal = nomBaseOriginal;
}

namespace {
void EcrireElement(IFormatter* f, StringView nom, const auto& ecrire) {
  f->DebuterEcritureBloc(String(nom));
  ecrire();
  f->TerminerEcritureBloc();
}
void LireElement(IFormatter* f, StringView nom, const auto& lire) {
  f->DebuterLectureBloc(String(nom));
  if (lire() < 0) throw EReadError(SErreurLectureFlux);
  f->TerminerLectureBloc();
}
}  // namespace

void TCarteIdentiteKel::SerialiserElements(IFormatter* f, TClasseFormatSerialisation) {
  f->DebuterEcritureBloc(u"CARTEIDENTITE");
  EcrireElement(f, u"VERSION", [&] { f->EcrireString(String(Version)); });
  for (Integer i = 0; i < NombreComptes; ++i)
    EcrireElement(f, CarteIdentiteKel::NomsComptes[i], [&] { f->EcrireCardinal(Comptes[i]); });
  EcrireElement(f, u"DATECONSTRUCTION", [&] { f->EcrireDateTime(DateConstruction); });
  EcrireElement(f, u"DATEECRITURE", [&] { f->EcrireDateTime(DateEcriture); });
  EcrireElement(f, u"NOMBASEORIGINAL", [&] { f->EcrireString(NomBaseOriginal); });
  f->TerminerEcritureBloc();
}

void TCarteIdentiteKel::DeserialiserElements(IFormatter* f, TClasseFormatSerialisation) {
  f->DebuterLectureBloc(u"CARTEIDENTITE");
  String version;
  LireElement(f, u"VERSION", [&] { return f->LireString(version); });
  for (Integer i = 0; i < NombreComptes; ++i)
    LireElement(f, CarteIdentiteKel::NomsComptes[i], [&] { return f->LireCardinal(Comptes[i]); });
  LireElement(f, u"DATECONSTRUCTION", [&] { return f->LireDateTime(DateConstruction); });
  LireElement(f, u"DATEECRITURE", [&] { return f->LireDateTime(DateEcriture); });
  LireElement(f, u"NOMBASEORIGINAL", [&] { return f->LireString(NomBaseOriginal); });
  f->TerminerLectureBloc();
}

String TCarteIdentiteKel::EnTexte() {
  TMemoryStream flux;
  {
    const IPtr<IFormatter> xml(Construire<TFormateurXml>(u"CARTEIDENTITE", &flux));
    TFSElements::Format()->SerialiserObjet(this, xml.get());
  }
  std::string_view octets(reinterpret_cast<const char*>(flux.Memory()), std::size_t(flux.GetSize()));
  // The text, not the file: no byte-order mark.
  if (octets.substr(0, 3) == "\xEF\xBB\xBF") octets.remove_prefix(3);
  return TEncoding::UTF8()->GetString(octets);
}

}  // namespace ql
