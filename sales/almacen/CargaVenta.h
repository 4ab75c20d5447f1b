#pragma once
#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>

#include "almacen/EstadoVentaGuardada.h"
#include "encabezado/EncabezadoVenta.h"

class QSqlQuery;
class clsDB;
class clsRegTS;
class clsRenglonFactura;
struct LineaVenta;

// Reads a stored sale: its header with the customer's name and the issued
// documents, its lines with their companions and taxes, and the row stamp.
// Nothing here writes; every value is bound, never written into the SQL.
class CargaVenta {
 public:
  explicit CargaVenta(clsDB& db) : db_(db) {}

  // Readers of other areas handed to the line load (see CargaRenglones).
  std::function<bool(clsDB&, LineaVenta&, qint32 renglon, qint32 idMovimiento, bool historico)> CargarSeriales;
  std::function<bool(clsDB&, LineaVenta&)> CompletarInfoRenglon;

  // False when the sale or its lines cannot be read; the header, lines and
  // stamp are then left as they were, and Motivo() tells why. The lines'
  // tax engine, when it is the tax engine of the system, also takes the
  // sale's stored tax totals and its document discount.
  bool CargarVenta(qint32 idVenta, EncabezadoVenta& encabezado, clsRenglonFactura& lineas, clsRegTS& sello,
                   bool RenglonesComoSoloLectura);

  // The header row alone, with the issued documents, the customer's name
  // and the row stamp. A header that held another sale keeps nothing of it.
  // False (header and stamp untouched) when the sale is gone or unreadable.
  bool LeerEncabezadoVenta(qint32 idVenta, EncabezadoVenta& encabezado, clsRegTS& sello);

  // The six document slots of the sale, every slot first marked absent;
  // rows of kinds a sale does not keep are skipped, and of several rows of
  // one kind the last issued fills the slot. False only when the documents
  // cannot be read (the slots are then left as they were).
  bool LeerDocumentosVenta(qint32 idVenta, std::array<DatosDocumento, EncabezadoVenta::NumSlots>& documentos);
  // One row of Documentos (columns Serie, PrefijoNumero, Fecha, Numero,
  // SerialImpresoraFiscal, Z, TieneControl, NumeroControl,
  // PrefijoNumeroControl from column `desde` on) into its slot; the control
  // number only when the row has one.
  static void LeerDocumentoVenta(const QSqlQuery& fila, int desde, DatosDocumento& documento);

  // Whether the sale or account still exists and its state now. Existe
  // false (and blank fields but idVenta) for a deleted one or on a failed
  // read, which Motivo() then tells.
  EstadoVentaGuardada EstadoVenta(qint32 idVenta);
  // The same, field by field: true when the row exists; the fields are set
  // only then.
  bool LeerEstadoVenta(qint32 idVenta, bool& ventaRealizada, bool& anulado, bool& borrador, QString& idUsuario,
                       QString& ambiente, QString& mesa);

  const QString& Motivo() const { return motivo_; }

 private:
  clsDB& db_;
  QString motivo_;
};
