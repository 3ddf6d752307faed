// The exceptions of the base-file layer. They carry the result gathered while reading or writing
// a base and are told apart by class.
#pragma once

#include "foundation/values/Resultat.h"

namespace ql {

class EExceptionNet : public EResultat {
  QL_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat)

 public:
  EExceptionNet() = default;
};

#define QL_EXCEPTION_NET(Self, Parent_)       \
  class Self : public Parent_ {               \
    QL_EXCEPTION_SERIALISABLE(Self, Parent_)  \
                                              \
   public:                                    \
    Self() = default;                         \
  };

// The user abandoned a long operation.
QL_EXCEPTION_NET(EExceptionAbandonUtilisateur, EExceptionNet)
// Reading a data unit of the base failed.
QL_EXCEPTION_NET(EExceptionDeserializationNetDonnee, EExceptionNet)
// Writing a data unit of the base failed.
QL_EXCEPTION_NET(EExceptionSerializationNetDonnee, EExceptionNet)
QL_EXCEPTION_NET(EExceptionLectureStream, EExceptionNet)
QL_EXCEPTION_NET(EExceptionLectureFichier, EExceptionNet)
QL_EXCEPTION_NET(EExceptionFormatFichierInconnu, EExceptionNet)
// A file of the base is missing.
QL_EXCEPTION_NET(EExceptionFichierManquant, EExceptionNet)
// Stored orders met while converting an old base.
QL_EXCEPTION_NET(EExceptionLectureCommandesSurConversion, EExceptionNet)
QL_EXCEPTION_NET(EExceptionEcritureFichier, EExceptionNet)
// The physical write to disk failed.
QL_EXCEPTION_NET(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
// Writing an order to the journal failed.
QL_EXCEPTION_NET(EExceptionEcritureCommande, EExceptionNet)
QL_EXCEPTION_NET(EExceptionSerialisationArticle, EExceptionNet)
QL_EXCEPTION_NET(EExceptionDeserialisationArticle, EExceptionNet)
QL_EXCEPTION_NET(EExceptionVerrouillageFichier, EExceptionNet)
// The checks run after reading failed.
QL_EXCEPTION_NET(EExceptionControlePostLecture, EExceptionNet)

#undef QL_EXCEPTION_NET

// Why a reading was abandoned.
enum class TypeCauseAbandonLecture : Byte {
  PasDErreur = 0,
  VersionUlterieure = 1,
  VersionTropAncienne = 2,
  ResterSilencieux = 3,  // abandon without any message
  ErreurInconnue = 9,
  CommandeSurConversion = 10,
};

class EExceptionAbandonLecture : public EExceptionNet {
  QL_EXCEPTION_SERIALISABLE(EExceptionAbandonLecture, EExceptionNet)

 public:
  EExceptionAbandonLecture() = default;
  explicit EExceptionAbandonLecture(TypeCauseAbandonLecture cause, IResultat* resultat = nullptr)
      : EExceptionNet(resultat), FCause(cause) {}
  // A refusal whose message says why, without a carried result (the refusing reader shows or
  // reports it itself; a carried result would be shown a second time).
  EExceptionAbandonLecture(TypeCauseAbandonLecture cause, const String& message) : FCause(cause) {
    SetMessage(message);
  }

  TypeCauseAbandonLecture Cause() const { return FCause; }
  const String& Titre() const { return FTitre; }
  void SetTitre(String titre) { FTitre = std::move(titre); }

 private:
  TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::PasDErreur;
  String FTitre;
};

// The failure requires the server to stop.
class EExceptionArretServeurNecessaire : public EExceptionNet, public virtual IArretServeurNecessaire {
  QL_EXCEPTION_SERIALISABLE(EExceptionArretServeurNecessaire, EExceptionNet)

 public:
  EExceptionArretServeurNecessaire() = default;
};

namespace NetException {

inline constexpr StringView RS_LectureImpossibleVersionUlterieure =
    u"Cette base est illisible car enregistrée avec une version ultérieure !";
// Two text arguments: the product to save the base again with, the product that opens it.
inline constexpr StringView RS_LectureImpossibleCommandeSurConversion =
    u"La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la "
    u"dernière version de %s pour pouvoir l'ouvrir dans %s.";

// Start-up: declares the metadata of every exception of the unit, so that any of them written
// by another process reads back.
void Initialiser();

}  // namespace NetException

}  // namespace ql
