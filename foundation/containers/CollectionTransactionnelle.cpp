#include "foundation/containers/CollectionTransactionnelle.h"

#include "foundation/containers/OrdreNaturel.h"

namespace ql {

template class TCollection_Transactionnelle<Cardinal>;

namespace CollectionTransactionnelle {
void ErreurSansTransaction() { throw EInvalidOperation(u"Aucune transaction en cours"); }
}  // namespace CollectionTransactionnelle

TJournalRollback::TJournalRollback(Integer ATailleMaxAuxData)
    : TAllocateurParBloc(Integer(sizeof(TypeOpRollback)) + ATailleMaxAuxData, 3,
                         Integer(alignof(TypeOpRollback))),
      FTailleMaxAuxData(ATailleMaxAuxData) {}

TJournalRollback::~TJournalRollback() {
  while (FTransactionCourante) TerminerTrans();
}

void TJournalRollback::InitNewTrans() {
  TTransaction* t = Construire<TTransaction>();
  t->Next = FTransactionCourante;
  t->PrevOp = FOp;
  FTransactionCourante = t;
  ++FNbTrans;
}

TOpRollback TJournalRollback::NouvelleOp(TypeGenreRollback genre) {
  auto* op = static_cast<TOpRollback>(AllouerElement());
  op->Genre = genre;
  op->Next = FOp;
  FOp = op;
  return op;
}

void TJournalRollback::ErreurTailleAux() {
  throw EInvalidOperation(u"Données d'opération plus grandes que le journal");
}

void TJournalRollback::AjouterSauvegarde(Integer count, void* items) {
  TOpRollback op = NouvelleOp(TypeGenreRollback::opRestore);
  ::new (op->DonneesAux()) TypeDonneesRestauration{count, items};
  FTransactionCourante->FullBackup = op;
  ++FNbBackups;
}

void TJournalRollback::DisposerSauvegarde(TOpRollback op) {
  auto* r = static_cast<TypeDonneesRestauration*>(op->DonneesAux());
  if (r->Count < 0) return;
  std::free(r->Items);
  r->Items = nullptr;
  r->Count = -1;
  --FNbBackups;
}

void TJournalRollback::TerminerTrans() {
  TTransaction* t = FTransactionCourante;
  if (t->FullBackup) DisposerSauvegarde(t->FullBackup);
  FTransactionCourante = t->Next;
  TObject::Free(t);
  --FNbTrans;
}

void TListe_Transactionnelle::Assign(TOpenArray<Cardinal> valeurs) {
  Clear();
  const Integer n = Integer(valeurs.size());
  if (FCapacity < n) Reallouer(n + 20);
  FCount = n;
  if (n > 0) std::memcpy(FItems, valeurs.data(), std::size_t(n) * sizeof(Cardinal));
}

bool TListe_Transactionnelle::Contains(Cardinal AVal) const {
  for (Integer i = 0; i < FCount; ++i)
    if (FItems[i] == AVal) return true;
  return false;
}

Integer TListe_Transactionnelle::RemoveAll(Cardinal AVal) {
  Integer n = 0;
  for (Integer i = FCount - 1; i >= 0; --i)
    if (FItems[i] == AVal) {
      Delete(i);
      ++n;
    }
  return n;
}

Integer TEnsemble_Transactionnel::Find(Cardinal AVal) const {
  Integer position;
  const bool trouve = ChercherDichotomie(
      FCount,
      [&](Integer i) { return FItems[i] < AVal ? -1 : (FItems[i] > AVal ? 1 : 0); }, position);
  return trouve ? position : ~position;
}

bool TEnsemble_Transactionnel::Add(Cardinal AVal) {
  // Values often come in increasing order (records read or created one after another): appended
  // without a search.
  if (FCount == 0 || FItems[FCount - 1] < AVal) {
    InsererA(FCount, AVal);
    return true;
  }
  const Integer p = Find(AVal);
  if (p >= 0) return false;
  InsererA(~p, AVal);
  return true;
}

bool TEnsemble_Transactionnel::Remove(Cardinal AVal) {
  const Integer p = Find(AVal);
  if (p < 0) return false;
  Delete(p);
  return true;
}

void TEnsemble_Transactionnel::AssignSorted(TOpenArray<Cardinal> valeurs) {
  Clear();
  const Integer n = Integer(valeurs.size());
  if (FCapacity < n) Reallouer(n + 20);
  Integer k = 0;
  for (Integer i = 0; i < n; ++i) {
    const Cardinal v = valeurs[std::size_t(i)];
    if (k > 0) {
      if (v == FItems[k - 1]) continue;
      if (v < FItems[k - 1]) {
        FCount = 0;
        throw ERangeError(u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
      }
    }
    FItems[k++] = v;
  }
  FCount = k;
}

}  // namespace ql
