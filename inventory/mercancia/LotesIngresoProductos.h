#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// The scanner batches of one inventory: a batch is opened by a
// workstation, takes one detail row per product read while it is being
// scanned, and is closed to wait until a goods entry is made from it. Every
// change is one statement guarded by the state it relies on, so a batch
// closed or taken at another station takes no more reads and is not closed
// twice. Only batches of the inventory given are seen.
class LotesIngresoProductos {
 public:
  // The state of a batch as the other stations may have left it.
  enum class Estado { EnConteo, EnEspera, Entregado, Invalido, NoExiste };

  struct Lote {
    qint32 id = 0;
    QString idEstacion;
    // The workstation's name (empty when it has none).
    QString Estacion;
    QDateTime Inicio;
    QDateTime Fin;
    qint32 Renglones = 0;
  };

  // The products of a batch added up per item, as the goods entry takes
  // them: a composite read counts as its components (component quantity x
  // the read's quantity, summed exactly), a read of an item that needs
  // serials is kept and marked so, reads of other kinds of item (services,
  // raw materials...) are left out. In the order each item was first read.
  struct TotalItem {
    QString idItem;
    Monto Cantidad;
    bool RequiereSeriales = false;
  };

  LotesIngresoProductos(clsDB& db, QString inventario, QString idEstacion);

  const QString& Inventario() const { return inv_; }
  const QString& Estacion() const { return estacion_; }

  // Opens a new batch of this workstation; its number, 0 when the row could
  // not be added.
  qint32 CrearLote();
  // One read of an item in an open batch; false, with nothing stored, when
  // the batch is no longer being scanned (closed elsewhere) or the insert
  // failed.
  bool AgregarLectura(qint32 lote, const QString& idItem);

  enum class Cierre { Cerrado, NoAbierto, Fallo };
  // Closes a batch being scanned: its end on the server's clock and its
  // number of reads as stored. NoAbierto when it is not being scanned in
  // this inventory (another station closed it first).
  Cierre CerrarLote(qint32 lote, qint32* renglones = nullptr);

  Estado EstadoLote(qint32 lote) const;
  // Reads stored in a batch; -1 when they cannot be counted.
  qint32 Lecturas(qint32 lote) const;

  // Closed batches waiting for their goods entry, by number.
  QList<Lote> LotesEnEspera() const;
  // Batches still being scanned; only this workstation's when soloEstacion.
  QList<Lote> LotesAbiertos(bool soloEstacion) const;
  // The query of the batch search window: the batch number first, then the
  // columns shown.
  QString SQLSeleccionLotes() const;

  // The per-item products of a batch of this inventory; ok false when the
  // batch could not be read.
  QList<TotalItem> TotalesLote(qint32 lote, bool& ok) const;

 private:
  QList<Lote> lotes(const QString& condicion, const QVariantList& valores) const;

  clsDB& db_;
  QString inv_;
  QString estacion_;
};
