#pragma once
#include "SolicitudReporte.h"
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cuentas/ClaseCuenta.h"
#include "numeros/Monto.h"

class clsDB;
class IServicioReportes;

// The documents behind one movement of the statement: the documents issued
// for it, the tax breakdown stored with it, the printing of a debit or
// credit note (report 49) and the voucher of an advance. A note is
// registered as an issued document only once the report engine is there
// to print it, so that a printing that cannot happen takes no document
// number; a registered note prints again under the same number.
class DocumentosMovimientoCuenta {
 public:
  static constexpr qint16 kReporteNota = 49;
  // The issued-document kinds of notes: with an originating document, and
  // without one.
  static constexpr qint32 kNotaDebitoConOrigen = 5, kNotaCreditoConOrigen = 6, kNotaDebito = 7, kNotaCredito = 8;

  struct Movimiento {
    qint32 idMovimientoCuenta = 0;
    QString idCuenta, Origen, idActor, Concepto;
    qint32 CodigoOrigen = 0;
    Monto Importe;
    QDateTime Fecha;
  };
  struct DocumentoEmitido {
    qint32 idFactura = 0;
    qint32 Tipo = 0;
    QString Texto;  // abbreviation, prefix and the number in five digits
  };
  struct RenglonImpuesto {
    QString idImpuesto;
    Monto AlicuotaPorCiento;  // the stored rate as a percentage, for showing
    Monto BaseImponible, Exento, Impuesto, Retencion;
  };
  // How a note is registered as the sale's issued document: asks its own
  // questions (issue it? the footer note) and takes the number; false when
  // declined or failed. By default RegistroNotasCuenta without a footer
  // prompt.
  using Registrar = std::function<bool(qint32 idDocumento, qint32 tipo, QString& motivo)>;

  explicit DocumentosMovimientoCuenta(clsDB& db, std::shared_ptr<IServicioReportes> reportes = nullptr,
                                      Registrar registrar = nullptr);

  std::optional<Movimiento> Leer(qint32 idMovimientoCuenta);
  // Up to three documents, in the order of the movement's links.
  std::optional<std::vector<DocumentoEmitido>> DocumentosEmitidos(qint32 idMovimientoCuenta);
  std::optional<std::vector<RenglonImpuesto>> DesgloseImpuesto(qint32 idMovimientoCuenta);

  // The note kind of a movement (0: not a note).
  static qint32 TipoNota(const QString& origen, qint32 codigoOrigen);
  // The note report's values: the movement, the document it reads (the
  // movement itself for a note of its own, the originating document for
  // one that has it) and the note kind.
  static ParametrosReporte ParametrosNota(qint32 tipo, qint32 idMovimientoCuenta, qint32 codigoOrigen);

  // Prints what the movement's kind prints: a note, or an advance's
  // voucher; nothing on the suppliers' account. `titulo` is the window's
  // caption. True when something was handed to the report engine.
  bool ImprimirMovimiento(ClaseCuenta clase, qint32 idMovimientoCuenta, const QString& titulo);
  bool ImprimirComprobanteAdelanto(ClaseCuenta clase, const Movimiento& m);

 private:
  clsDB& db_;
  std::shared_ptr<IServicioReportes> reportes_;
  Registrar registrar_;
};
