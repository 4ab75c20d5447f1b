#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "companias/FormatoNumeroDocumento.h"
#include "numeros/Monto.h"

class clsDB;

// The VAT withholding voucher the customer gave for a sale: its 14-digit
// number on the sale, and the book period and date of the sale's invoice
// (document kind 0) or credit note (kind 6) it covers. Loaded before the
// window opens; saved after it closes as one correction: the sale row
// under the stamp read (another station's change meanwhile is a conflict),
// stamped with the server's clock, the document row and an event naming
// the sale with the old and new voucher; all of it or nothing.
struct ComprobanteRetencionVenta {
  static constexpr qint32 kFactura = 0;
  static constexpr qint32 kNotaCredito = 6;
  static constexpr qsizetype kLongitudNumero = 14;

  struct Documento {
    bool Existe = false;
    QString PrefijoNumero;
    qint32 Numero = 0;
    QDateTime Fecha;
    QString Texto() const { return FormatoNumeroDocumento::Texto(PrefijoNumero, Numero); }
  };

  // What the window shows.
  qint32 idVenta = 0;
  QDateTime FechaValidacion;
  QString Cliente;
  Monto SubTotal;  // less the line and document discounts
  Monto Impuestos;
  Monto GranTotal;
  Documento Factura;
  Documento NotaCredito;
  // The voucher and row stamp as read.
  QString NumeroAnterior;
  qint64 Sello = 0;
  // What the user sets.
  qint32 TipoElegido = kFactura;
  bool Establecer = false;
  QString Numero;
  QDate Periodo;  // the first day of the book month
  QDate FechaDocumento;

  const Documento& Elegido() const { return TipoElegido == kNotaCredito ? NotaCredito : Factura; }

  // Reads the sale. False with an empty motivo for a sale that is not
  // stored, with the reason when it has neither an invoice nor a credit
  // note. The invoice is chosen when there is one. ahora: the server's
  // time, the period of a sale without a voucher.
  static bool Cargar(clsDB& db, qint32 idVenta, const QDateTime& ahora, ComprobanteRetencionVenta& c, QString& motivo);
  // Empty when the voucher may be saved, else why not: 14 ASCII digits
  // whose first six name a year and a month (see PeriodoDeNumero).
  static QString Validar(const ComprobanteRetencionVenta& c);
  // The period a voucher number names: year in its first four digits and
  // month in the next two (2000-2999, 1-12). False, period untouched, for
  // any other number.
  static bool PeriodoDeNumero(const QString& numero, QDate& periodo);
  // Writes the voucher (or clears it) with who and the server's time, and
  // the chosen document's date and period (cleared: the period of its own
  // date), with the event, in one transaction. False with the reason after
  // the rollback; *conflicto tells a stale stamp.
  static bool Guardar(clsDB& db, const ComprobanteRetencionVenta& c, const QString& usuario, QString& motivo,
                      bool* conflicto = nullptr);

  // The event of a voucher change.
  static constexpr qint32 kTipoEvento = 2;
  static QString NombreEvento() { return QStringLiteral("CRV"); }
  // The right of the permission tree that allows the change: the office
  // sales right, as for the other corrections of a stored sale.
  static constexpr qint32 kPermiso = 20069;

  static QString TextoSinDocumento();
  static QString TextoNumeroInvalido();
};
