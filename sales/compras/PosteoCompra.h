#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "caja/SesionCaja.h"
#include "compras/RegistroCompra.h"

class clsDB;
class IImpuestosCompra;

// Stores a supplier's document in Compras and settles how it is paid: a
// payable of the supplier (account "CXPAGAR") or cash leaving this
// workstation's box. The mode is chosen, and the box read, before any
// write; inside the transaction nothing is asked or shown, and on false the
// caller shows Motivo() after the rollback. With its own transaction the
// header adopts the new key only after the commit.
class PosteoCompra {
 public:
  enum ModoPago : qint32 { Ninguno = 0, CuentasPorPagar = 1, Efectivo = 2 };
  // What the register window tells the purchase card it opens: a purchase
  // or expense registered from the register is paid with its cash.
  static QString OrigenCaja() { return QStringLiteral("CAJA"); }
  // The two answers of "Seleccionar forma de pago", payables first. A
  // document that brings money back (a credit note: its subtotal below 0)
  // puts the cash into the register instead of paying out of it.
  static QStringList TextosFormaPago(bool devolucion);
  // A document whose cash comes into the register rather than leaving it.
  static bool Devolucion(const RegistroCompra& encabezado) { return encabezado.SubTotal < Monto(); }
  enum class Paso { Encabezado, Enlace, Impuestos, Redondeo, Importacion, Pago, Confirmar };
  static constexpr qint32 kPermisoEfectivo = 613;
  static constexpr qint32 kPermisoCuentasPorPagar = 614;

  struct Opciones {
    SesionCaja sesion;
    QString inventario = QStringLiteral("DEF");
    // The user's rights, checked silently. Unset: none.
    std::function<bool(qint32 permiso)> permiso;
    // Whether this workstation's box is open, read without cache. Unset:
    // closed.
    std::function<bool()> cajaAbierta;
    // The payment mode question (default: payables); 0 when cancelled.
    // Unset: payables.
    std::function<qint32()> preguntarModo;
    // The short name of a supplier's document kind, for the payable's
    // concept. Unset: the kind's number.
    std::function<QString(qint32 tipo)> nombreTipoDocumento;
    // The cash payment: one movement leaving the box for the purchase, on
    // the caller's connection and in the open transaction. Unset: from
    // this workstation's box through the payment lines.
    std::function<bool(clsDB&, qint32 idCompra, const Monto& monto, const QString& documento, bool fiscal,
                       QString& motivo)>
        pagarEfectivo;
    // Why the box's cash cannot pay `pagar` now; empty when it can. Asked
    // before any write; the cash payment itself reads it again under the
    // register's lock. Unset: the drawer of this workstation's box when the
    // cash goes through the payment lines, nothing when pagarEfectivo pays
    // its own way.
    std::function<QString(const Monto& pagar)> efectivoInsuficiente;
    // The tax engine's rounding of the stored totals, asked after the tax
    // rows and inside the transaction (no question may be shown there):
    // false fails the posting; cambiado true takes the new base (with the
    // exempt part), tax and discount onto the row and the header. Unset: no
    // rounding.
    struct Redondeo {
      bool cambiado = false;
      Monto base;
      Monto impuesto;
      Monto descuento;
    };
    std::function<bool(clsDB&, qint32 idCompra, const RegistroCompra&, Redondeo&, QString& motivo)> redondear;
    // The import header of an import purchase with tax, written on the new
    // row in the open transaction; false fails the posting. Unset: the
    // header's DatosImportacion on the row's import columns.
    std::function<bool(clsDB&, qint32 idCompra, QString& motivo)> escribirImportacion;
    // The accounting plan and account the window's chooser picked, stored
    // on the row; empty: none chosen.
    QString ctIdPlan;
    QString tcIdCuenta;
    // Asked before each step; false makes it fail. Unset: none fails.
    std::function<bool(Paso)> fallar;
  };

  PosteoCompra(clsDB& db, Opciones opciones);

  // iniciarTransaccion false: runs inside the caller's transaction, which
  // the caller rolls back on false. fiscal: the document carries tax (the
  // tax object is then required). modoPago and idMovimientoCuenta are set
  // on success.
  bool ValidarCompra(RegistroCompra& encabezado, IImpuestosCompra* impuestos, bool iniciarTransaccion, bool fiscal,
                     bool preguntarModoPago, qint32& modoPago, qint32& idMovimientoCuenta);

  const QString& Motivo() const { return motivo_; }

  // What the supplier is paid for the document, as the posting books it:
  // its total with the tax engine's tax, less the discount (never more
  // than the total) and the withheld VAT.
  static Monto MontoAPagar(const RegistroCompra& encabezado, const IImpuestosCompra* impuestos, bool fiscal);
  // Why the box cannot pay the document in cash now; empty when it can.
  QString EfectivoInsuficiente(const RegistroCompra& encabezado, const IImpuestosCompra* impuestos, bool fiscal);

  static QString TextoSinPermisos();
  static QString TextoCajaCerrada();
  static QString TextoEfectivoNoDisponible();
  static QString TextoEnlaceEntrada();
  static QString TextoDocumentoRepetido(const QString& documento);

 private:
  bool paso(Paso p);
  bool fallo(const QString& motivo);
  bool escribir(RegistroCompra& c, IImpuestosCompra* impuestos, bool fiscal, qint32 modo, qint32& idMovimiento);
  bool escribirImportacion(const RegistroCompra& c, QString& motivo);
  QString concepto(const RegistroCompra& c) const;

  clsDB& db_;
  Opciones o_;
  QString motivo_;
};
