#include "screens/files/VerTablesFichierNotes.h"

#include <vector>

#include "engine/base/NetBaseKel.h"
#include "engine/base/NetXiKel.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_ContraintesClasse.h"
#include "tables/tables/TableKel_ContraintesProfesseur.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_MaquetteReleve.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_Statut.h"
#include "tables/tables/TableKel_Eleve.h"

namespace ql::VerTablesFichierNotes {
namespace {

// A table file storing each record by its description: every field, strings as counted UTF-8.
template <typename T>
class TNetXiFichierNotes_ : public TNetXiKel {
 public:
  using TNetXiKel::TNetXiKel;

 protected:
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<T>(), Integer(sizeof(T)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur, bool) override {
    erreur = nullptr;
    *static_cast<T*>(article) = *static_cast<const T*>(fichier);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&, bool) override {
    *static_cast<T*>(fichier) = *static_cast<const T*>(article);
  }
};

#define QL_FICHIER_TABLE_NOTES(Nom, Article)                                      \
  class TNetXi##Nom##FichierNotes : public TNetXiFichierNotes_<Article> {         \
    QL_OBJET_SERIALISABLE(TNetXi##Nom##FichierNotes, TNetXiFichierNotes_<Article>) \
                                                                                  \
   public:                                                                        \
    using TNetXiFichierNotes_<Article>::TNetXiFichierNotes_;                      \
  };

QL_FICHIER_TABLE_NOTES(Civilite, TypeCivilite)
QL_FICHIER_TABLE_NOTES(RegimeSortie, TypeRegimeSortie)
QL_FICHIER_TABLE_NOTES(Entete, TypeEnteteCP)
QL_FICHIER_TABLE_NOTES(Etablissement, TypeEtablissement)
QL_FICHIER_TABLE_NOTES(EtablissementBase, TypeEtablissementBase)
QL_FICHIER_TABLE_NOTES(MaquetteReleve, TypeMaquetteReleve)
QL_FICHIER_TABLE_NOTES(Niveau, TypeNiveau)
QL_FICHIER_TABLE_NOTES(ContraintesClasse, TypeContraintesClasse)
QL_FICHIER_TABLE_NOTES(AutorisationProfesseur, TypeAutorisationProfesseur)
QL_FICHIER_TABLE_NOTES(Statut, TypeStatut)
QL_FICHIER_TABLE_NOTES(ContraintesProfesseur, TypeContraintesProfesseur)
QL_FICHIER_TABLE_NOTES(Authentifiant, TypeAuthentifiant)
QL_FICHIER_TABLE_NOTES(Matiere, TypeMatiere)
QL_FICHIER_TABLE_NOTES(Professeur, TypeProfesseur)
QL_FICHIER_TABLE_NOTES(Classe, TypeClasse)
QL_FICHIER_TABLE_NOTES(Eleve, TypeEleve)
QL_FICHIER_TABLE_NOTES(RelationRessourceEleve, TypeRelationRessourceEleve)
QL_FICHIER_TABLE_NOTES(Service, TypeService)
QL_FICHIER_TABLE_NOTES(Devoir, TypeDevoir)
QL_FICHIER_TABLE_NOTES(NoteDEleve, TypeNoteDEleve)

#undef QL_FICHIER_TABLE_NOTES

template <typename X, typename N>
TNetXi* InstancierTableNotes(TNetBaseKel* base, const TDeclarationTableKel& declaration) {
  return base->DeclarerTable(&TNetXi::Instancier<N>, X::ClassInfo(), {}, String(declaration.Extension),
                             String(declaration.Tag));
}

struct TTableNotes {
  StringView Tag;
  TInstanciateurTableKel Instanciateur;
};

#define QL_TABLE_NOTES(Tag, Nom) \
  TTableNotes { u##Tag, &InstancierTableNotes<TXi##Nom, TNetXi##Nom##FichierNotes> }

const TTableNotes TablesNotes[] = {
    QL_TABLE_NOTES("CIVILITE", Civilite),
    QL_TABLE_NOTES("REGIMESORTIE", RegimeSortie),
    QL_TABLE_NOTES("ENTETE", Entete),
    QL_TABLE_NOTES("ETABLISSEMENT", Etablissement),
    QL_TABLE_NOTES("ETABLISSEMENTBASE", EtablissementBase),
    QL_TABLE_NOTES("MAQUETTERELEVE", MaquetteReleve),
    QL_TABLE_NOTES("NIVEAU", Niveau),
    QL_TABLE_NOTES("CONTRAINTESCLASSE", ContraintesClasse),
    QL_TABLE_NOTES("AUTORISATIONPROFESSEUR", AutorisationProfesseur),
    QL_TABLE_NOTES("STATUT", Statut),
    QL_TABLE_NOTES("CONTRAINTESPROFESSEUR", ContraintesProfesseur),
    QL_TABLE_NOTES("AUTHENTIFIANT", Authentifiant),
    QL_TABLE_NOTES("MATIERE", Matiere),
    QL_TABLE_NOTES("PROFESSEUR", Professeur),
    QL_TABLE_NOTES("CLASSE", Classe),
    QL_TABLE_NOTES("ELEVE", Eleve),
    QL_TABLE_NOTES("RELATIONRESSOURCEELEVE", RelationRessourceEleve),
    QL_TABLE_NOTES("SERVICE", Service),
    QL_TABLE_NOTES("DEVOIR", Devoir),
    QL_TABLE_NOTES("NOTEDELEVE", NoteDEleve),
};

#undef QL_TABLE_NOTES

// The tags this unit registered.
std::vector<StringView>& Enregistres() {
  static std::vector<StringView> e;
  return e;
}

}  // namespace

void Initialiser() {
  for (const TTableNotes& t : TablesNotes)
    if (!NetBaseKel::GetInstanciateur(t.Tag)) {
      NetBaseKel::DefinirInstanciateur(t.Tag, t.Instanciateur);
      Enregistres().push_back(t.Tag);
    }
}

void Finaliser() {
  for (const StringView tag : Enregistres())
    if (NetBaseKel::GetInstanciateur(tag) == [&] {
          for (const TTableNotes& t : TablesNotes)
            if (t.Tag == tag) return t.Instanciateur;
          return TInstanciateurTableKel(nullptr);
        }())
      NetBaseKel::DefinirInstanciateur(tag, nullptr);
  Enregistres().clear();
}

}  // namespace ql::VerTablesFichierNotes
