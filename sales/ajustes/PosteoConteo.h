#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>

#include "ajustes/EncabezadoConteo.h"
#include "stock/ContextoAjusteSistema.h"

class clsDB;
class RenglonesConteo;

// Posts the documents of a physical count in one transaction each: an
// adjustment sets the counted stock rows and stores its header and ledger
// rows; a stock check stores its header and ledger rows and never touches
// stock. Both end with the document realised and an event in the log,
// written inside the same transaction so that neither is kept without the
// other.
// The posting works on a copy of the header: the stored number, totals and
// realised mark reach the caller's header only after the commit, so a
// failed posting can be retried as it stands and posts exactly one document.
// Nothing is asked while the transaction is open; a failure is shown after
// the rollback.
class PosteoConteo {
 public:
  // The steps of a posting, in their order.
  enum class Paso { Existencia, Encabezado, Renglones, Realizado, Evento, Confirmacion };

  PosteoConteo(clsDB& db, ContextoAjusteSistema contexto, QString estacion);
  // On db with the current company, branch, inventory and upload batch,
  // and this workstation.
  static PosteoConteo Actual(clsDB& db);

  bool ValidarAjusteInventario(EncabezadoConteo& encabezado, RenglonesConteo& renglones);
  bool ValidarChequeoInventario(EncabezadoConteo& encabezado, RenglonesConteo& renglones);

  // Writes the ledger rows of the document just stored as idDocumento,
  // dated fecha, inside the posting's transaction; false stops the posting
  // and undoes it, with motivo (when filled) as what the user is told. It
  // runs again, from the start, when the posting is retried after a
  // deadlock, so it must write its rows afresh each time and keep nothing
  // of a failed run.
  using EscritorRenglones = std::function<bool(qint32 idDocumento, const QDateTime& fecha, QString& motivo)>;
  using EscritorRenglonesSimple = std::function<bool(qint32 idDocumento, const QDateTime& fecha)>;

  // A stock check whose ledger rows are written by its own line collection
  // through escritor instead of renglones: renglones still give the count
  // of lines, the totals and the preload's choice, and are checked before
  // anything is written, as above. Retries, rollback and the header adopted
  // after the commit are those of the plain posting.
  bool ValidarChequeoInventario(EncabezadoConteo& encabezado, RenglonesConteo& renglones,
                                const EscritorRenglones& escritor);
  // The same with a writer that tells no reason of its own.
  bool ValidarChequeoInventario(EncabezadoConteo& encabezado, RenglonesConteo& renglones,
                                const EscritorRenglonesSimple& escritor);

  // Told of each step before it runs (the window shows it as its progress);
  // answering false stops the posting there and undoes it.
  std::function<bool(Paso)> AlPaso;

  // Why the last posting failed; empty after one that was stored.
  const QString& Motivo() const { return motivo_; }

  // The counted and book quantities of the log entry of a count, with the
  // difference and the number of lines.
  static QString DescripcionEvento(bool chequeo, const EncabezadoConteo& e, qint32 renglones);

  static constexpr qint32 kTipoEventoAjuste = 3;
  static constexpr qint32 kTipoEventoChequeo = 5;

 private:
  bool validar(bool chequeo, EncabezadoConteo& encabezado, RenglonesConteo& renglones,
               const EscritorRenglones& escritor);
  bool asentar(bool chequeo, EncabezadoConteo& e, RenglonesConteo& renglones, const QVariant& vLote,
               const EscritorRenglones& escritor);
  bool paso(Paso p);

  static constexpr int kIntentos = 3;

  clsDB& db_;
  ContextoAjusteSistema contexto_;
  QString estacion_;
  QString motivo_;
};
