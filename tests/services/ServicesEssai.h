// The services' test kit: a school base built in memory with its registry of the real write
// services, records made from the tables' defaults, a registerable double that raises at its k-th
// call, and the all-or-nothing check every transactional operation passes (a content print of
// every table taken before, the operation made to fail in its last cascaded service, the very
// exception expected and the same print after).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/base/BaseXiVer.h"
#include "database/services/ServiceInvocable.h"
#include "engine/tables/BaseTransMemoire.h"
#include "engine/tables/XiCS.h"
#include "foundation/serialization/AttributsRTTI.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/SysUtils.h"
#include "services/Demarrage.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/types/Type_Note.h"

namespace ql::essai_services {

// The double's own failure: what reaches the caller must be this very class and text.
class EDefaillanceEssai : public Exception {
  QL_EXCEPTION(EDefaillanceEssai, Exception)
};

// Counts the calls of the doubles that share it and raises at the k-th (0: never).
struct TDefaillance {
  Integer Rang = 0;
  Integer Appels = 0;
  void Appel() {
    if (++Appels == Rang) throw EDefaillanceEssai(u"défaillance " + IntToStr(Rang));
  }
};

// A real service whose every operation named by the double first counts a call: created over
// the registry after the real one, it replaces it under the same interface.
//   class TDevoirDefaillant : public TDefaillant<TServiceDevoir> { ... void Op(...) override {
//     Appel(); TServiceDevoir::Op(...); } };
template <typename TReel>
class TDefaillant : public TReel {
 public:
  TDefaillant(TListeProxiesServicesInvocables* ARegistre, TBaseXiVer* ABase, TDefaillance* ADefaillance)
      : TReel(ARegistre, ABase, nullptr), FDefaillance(ADefaillance) {}

 protected:
  void Appel() { FDefaillance->Appel(); }

 private:
  TDefaillance* FDefaillance;
};

class BaseServicesEssai {
 public:
  BaseServicesEssai()
      : Base(Construire<TBaseXiVer>(0)),
        Gestionnaire(Construire<TBaseTransMemoire>(Base.get())),
        Registre(Construire<TListeProxiesServicesInvocables>()) {
    TSetupBaseXi::SetGestionnaireTransactions(*Base, Gestionnaire.get());
    Base->SetServices(Registre.get());
    services::CreerServicesEcole(Registre.get(), Base.get(), nullptr);
    // The tables the services only read are filled without their references' checks.
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             Base->XiEleve, Base->XiClasse, Base->XiProfesseur, Base->XiMatiere, Base->XiMetaMatiere,
             Base->XiNiveau, Base->XiService, Base->XiPeriodeNotation})
      t->SuspendreVerifications(true);
  }
  ~BaseServicesEssai() {
    Registre->Vider();
    Base->SetServices(nullptr);
    TSetupBaseXi::SetGestionnaireTransactions(*Base, nullptr);
  }
  BaseServicesEssai(const BaseServicesEssai&) = delete;
  BaseServicesEssai& operator=(const BaseServicesEssai&) = delete;

  template <typename I>
  IPtr<I> Service() const {
    return GetService<I>(Registre.get());
  }
  // Replaces the registered service by a double (see TDefaillant).
  template <typename TDouble>
  void Recenser(TDefaillance& ADefaillance) {
    CreerService<TDouble>(Registre.get(), Base.get(), &ADefaillance);
  }

  template <typename T, typename X>
  static Cardinal Creer(X* ATable, const std::function<void(T&)>& ARemplir = {}) {
    T contenu = ATable->NouvelArticle();
    if (ARemplir) ARemplir(contenu);
    return ATable->Creer(contenu);
  }
  Cardinal Eleve(const String& ANom) {
    return Creer<TypeEleve>(Base->XiEleve, [&](TypeEleve& e) { e.Nom = ANom; });
  }
  Cardinal Professeur(const String& ANom) {
    return Creer<TypeProfesseur>(Base->XiProfesseur, [&](TypeProfesseur& p) { p.Nom = ANom; });
  }
  Cardinal Niveau(const String& ALibelle) {
    return Creer<TypeNiveau>(Base->XiNiveau, [&](TypeNiveau& n) { n.Libelle = ALibelle; });
  }
  Cardinal MetaMatiere(const String& ALibelle) {
    return Creer<TypeMetaMatiere>(Base->XiMetaMatiere, [&](TypeMetaMatiere& m) { m.Libelle = ALibelle; });
  }
  Cardinal Matiere(const String& ACode, Cardinal AMetaMatiere) {
    return Creer<TypeMatiere>(Base->XiMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
      m.NumeroMetaMatiere = AMetaMatiere;
    });
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau) {
    return Creer<TypeClasse>(Base->XiClasse, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroNiveau = ANiveau;
    });
  }
  Cardinal ServiceDeClasse(Cardinal AMatiere, Cardinal AClasse, Cardinal AProfesseur) {
    return Creer<TypeService>(Base->XiService, [&](TypeService& s) {
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
      s.NumeroProfesseur = AProfesseur;
    });
  }
  Cardinal Periode(const String& ALibelle) {
    return Creer<TypePeriodeNotation>(Base->XiPeriodeNotation, [&](TypePeriodeNotation& p) { p.Libelle = ALibelle; });
  }

  // One print per table: its name and the text of every field of every record, by number.
  std::vector<std::size_t> Empreintes() const {
    std::vector<std::size_t> empreintes;
    for (Integer i = 0; i < Base->NombreTables(); ++i) {
      const TXiClientServeur_* table = Base->GetTableParIndice(i);
      std::u16string texte = table->ClassName();
      for (const Cardinal n : table->ListeNumerosArticles()) {
        texte += u'#' + IntToStr(Integer(n));
        for (const String& champ : table->GetInfosChamps()->StrContenu(table->ContenuDe(n), false))
          texte += u'|' + champ;
      }
      empreintes.push_back(std::hash<std::u16string>{}(texte));
    }
    return empreintes;
  }

  // The operation fails with the double's exception at the rank given (or, through an array
  // operation that stops at the first error, with that array's result carrying the message
  // given), and every table is as it was before it.
  void VerifierToutOuRien(TDefaillance& ADefaillance, Integer ARang, const std::function<void()>& AOperation,
                          const char16_t* AMessageTableau = nullptr) {
    const std::vector<std::size_t> avant = Empreintes();
    ADefaillance.Rang = ARang;
    ADefaillance.Appels = 0;
    try {
      AOperation();
      ADD_FAILURE() << "the operation did not fail at call " << ARang;
    } catch (const EDefaillanceEssai& e) {
      EXPECT_EQ(AMessageTableau, nullptr);
      EXPECT_EQ(e.Message(), u"défaillance " + IntToStr(ARang));
    } catch (const EResultat& e) {
      ASSERT_NE(AMessageTableau, nullptr) << StringToUtf8(e.Message());
      EXPECT_EQ(e.Message(), AMessageTableau);
      const IPtr<IResultat> resultat = const_cast<EResultat&>(e).GetResultat();
      ASSERT_TRUE(resultat);
      ASSERT_EQ(resultat->NombreResultats(), 1);
      EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), u"défaillance " + IntToStr(ARang));
    }
    ADefaillance.Rang = 0;
    const std::vector<std::size_t> apres = Empreintes();
    for (std::size_t i = 0; i < avant.size(); ++i)
      EXPECT_EQ(avant[i], apres[i]) << StringToUtf8(Base->GetTableParIndice(Integer(i))->ClassName());
  }

  Possede<TBaseXiVer> Base;
  Possede<TBaseTransMemoire> Gestionnaire;
  Possede<TListeProxiesServicesInvocables> Registre;
};

// Marks in the grade encoding.
inline TypeNote Note(Word AEntier, Word ACentiemes = 0) { return ComposerNote(AEntier, ACentiemes); }
inline constexpr TypeNote NoteAbs = TypeNote(-3);
inline constexpr TypeNote NoteDisp = TypeNote(-4);
inline constexpr TypeNote NoteVideEssai = TypeNote(-2);

}  // namespace ql::essai_services
