#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;

// The VAT withholding of a stored sale, sale debit note or purchase set
// again under another scheme. The document's stored tax rows keep every
// posted amount (tax, bases, rounding adjustments): only their withholding
// is written again. A document on account gets its movement's own tax rows
// and its amounts brought in line; a cash sale without a movement gets the
// difference of the withholding as a cash movement of the workstation's
// register. All of it in one transaction, with its event row; nothing is
// asked while it is open.
class EditorRetencionIVA {
 public:
  static constexpr qint32 kTipoEvento = 31;

  // A tax row as listed.
  struct Fila {
    QString idImpuesto;
    TasaImpuesto alicuota;
    Monto impuesto;  // the tax with its rounding adjustment
    std::optional<TasaImpuesto> alicuotaRetencion;
    std::optional<Monto> retenido;
  };

  // The steps of an acceptance, in order (a test may fail any of them).
  enum class Paso { Cargar, FilasDocumento, FilasMovimiento, Movimiento, Caja, Evento };

  explicit EditorRetencionIVA(clsDB& db) : db_(db) {}

  // A sale: its account movement when it has one, else the sale itself.
  // False when it cannot be read.
  bool AbrirVenta(qint32 idVenta);
  // An account movement of a sale, sale debit note or purchase; another
  // origin lists nothing.
  bool AbrirMovimiento(qint32 idMovimientoCuenta);

  // At least one tax row is listed (the window is shown only then).
  bool Listo() const { return !filas_.empty(); }
  const std::vector<Fila>& Filas() const { return filas_; }
  const QStringList& Esquemas() const { return esquemas_; }
  // Sales have a withholding voucher of their own; purchases do not here.
  bool ConComprobante() const { return tipo_ == 1; }
  qint32 TipoMovimiento() const { return tipo_; }
  qint32 Documento() const { return documento_; }
  qint32 MovimientoCuenta() const { return movimiento_; }

  // Applies the scheme ("DEF": none) and stores the result; false with
  // the reason, everything rolled back.
  bool Aplicar(const QString& esquema, QString& motivo);

  // Called before each step; false fails the acceptance there.
  std::function<bool(Paso)> antesDePaso;

 private:
  bool paso(Paso p) const { return !antesDePaso || antesDePaso(p); }
  std::optional<qint32> movimientoDeVenta(qint32 idVenta);
  bool cargar();
  bool aplicar(const QString& esquema, QString& motivo);

  clsDB& db_;
  QString tabla_, clave_;
  qint32 tipo_ = 0;
  qint32 documento_ = 0;
  qint32 movimiento_ = 0;
  qint32 venta_ = 0;  // a sale opened without an account movement
  std::vector<Fila> filas_;
  QStringList esquemas_;
};
