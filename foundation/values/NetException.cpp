#include "foundation/values/NetException.h"

namespace ql::NetException {

void Initialiser() {
  for (const TClasseExceptionSerialisable classe : {
           EExceptionArretServeurNecessaire::ClasseSerialisable(),
           EExceptionNet::ClasseSerialisable(),
           EExceptionAbandonUtilisateur::ClasseSerialisable(),
           EExceptionDeserializationNetDonnee::ClasseSerialisable(),
           EExceptionSerializationNetDonnee::ClasseSerialisable(),
           EExceptionLectureStream::ClasseSerialisable(),
           EExceptionLectureFichier::ClasseSerialisable(),
           EExceptionFormatFichierInconnu::ClasseSerialisable(),
           EExceptionFichierManquant::ClasseSerialisable(),
           EExceptionLectureCommandesSurConversion::ClasseSerialisable(),
           EExceptionAbandonLecture::ClasseSerialisable(),
           EExceptionEcritureFichier::ClasseSerialisable(),
           EExceptionEcritureFichierPhysique::ClasseSerialisable(),
           EExceptionEcritureCommande::ClasseSerialisable(),
           EExceptionSerialisationArticle::ClasseSerialisable(),
           EExceptionDeserialisationArticle::ClasseSerialisable(),
           EExceptionVerrouillageFichier::ClasseSerialisable(),
           EExceptionControlePostLecture::ClasseSerialisable(),
       })
    classe->DeclarerMetaInfoClasse();
}

}  // namespace ql::NetException
