#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "LotesIngresoProductos.h"

class clsDB;
struct CodigoItemResuelto;

// The work of a receiving workstation's scanner window: every good read
// of a product is stored in the open batch (one is opened on the first
// read), shown in the reads list and reported in the events list; the batch
// is closed on "&Guardar Lote" or on its 501st read. The window only shows
// what this object keeps and tells.
class EntradaProductos {
 public:
  static constexpr qint32 kPermisoVentana = 26126;
  static constexpr qint32 kPermisoLecturas = 26127;
  // A batch closes by itself on the read after this many.
  static constexpr qint32 kMaximoLecturas = 500;

  struct Entorno {
    clsDB* db = nullptr;
    QString inventario = QStringLiteral("DEF");
    QString idEstacion;
    // The database server's date and time.
    std::function<QDateTime()> ahora;
    // The user's rights, checked silently.
    std::function<bool(qint32 permiso)> permiso;
    // Resolves a read as a typed item code (lot label, item code, barcode,
    // serial); unset: the program's resolution on db.
    std::function<void(CodigoItemResuelto& r)> resolver;
    // The read was not an item.
    std::function<void()> pitar;
    // The local date and time of an event line.
    std::function<QDateTime()> ahoraLocal;
  };

  // One stored read as the list shows it.
  struct Lectura {
    QString idItem;
    QString Descripcion;
    QDateTime Momento;
  };

  // A line of the events list: the local date and time, " -- " and the
  // text, with "ERROR -- " in front of an error.
  using Suceso = std::function<void(const QString& linea)>;

  EntradaProductos(Entorno entorno, Suceso suceso);

  // Rights read when the object is made.
  bool PermisoOK() const { return permisoOK_; }
  bool PermitirEdicion() const { return permitirEdicion_; }

  // Makes sure a batch is open; true when one is.
  bool CrearLoteIngreso();
  void LimpiarListaLote();
  // Stores one read of an item in the open batch, opening one first.
  bool AgregarDetalleLote(const QString& item);
  // Handles one read code; true when it was stored.
  bool ProcesarCodigoLeido(const QString& codigo);
  // Resolves and checks a read code; false (reported) when it is not a
  // visible, active item.
  bool ValidarCodigoItem(const QString& codigo, QString& item, QString& descripcion);
  // Closes the open batch; nothing when none is open. False when it could
  // not be closed (it stays open).
  bool CerrarLoteIngreso();
  // "Productos Escaneados: n. Lote número: b."
  QString TextoTotales() const;
  void RegistrarSuceso(const QString& texto, bool esError);

  qint32 Lote() const { return lote_; }
  const QList<Lectura>& Lecturas() const { return lecturas_; }
  // Number of the list's line; grows with each read, back to 0 with a new
  // batch.
  qint32 ContadorLecturas() const { return static_cast<qint32>(lecturas_.size()); }

  // Batches of this workstation and inventory left being scanned by a
  // window that is gone (the open batch of this one left out).
  QList<LotesIngresoProductos::Lote> LotesVarados() const;
  // Closes such a batch; false when it was no longer being scanned.
  bool CerrarLoteVarado(qint32 lote);

  // Null when the window has no database.
  LotesIngresoProductos* Lotes() { return lotes_.get(); }

 private:
  Entorno e_;
  Suceso suceso_;
  std::unique_ptr<LotesIngresoProductos> lotes_;
  bool permisoOK_ = false;
  bool permitirEdicion_ = false;
  qint32 lote_ = 0;
  QList<Lectura> lecturas_;
};
