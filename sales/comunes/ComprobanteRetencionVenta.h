#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class clsDB;

// The VAT withholding voucher the customer gave for a sale: its 14-digit
// number on the sale, and the book period and date of the sale's invoice
// (document kind 0) or credit note (kind 6) it covers. Loaded before the
// window opens; saved, both rows or neither, after it closes.
struct ComprobanteRetencionVenta {
  static constexpr qint32 kFactura = 0;
  static constexpr qint32 kNotaCredito = 6;
  static constexpr qsizetype kLongitudNumero = 14;

  struct Documento {
    bool Existe = false;
    QString PrefijoNumero;
    qint32 Numero = 0;
    QDateTime Fecha;
    QString Texto() const { return PrefijoNumero + QString::number(Numero); }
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
  // Empty when the voucher may be saved, else why not.
  static QString Validar(const ComprobanteRetencionVenta& c);
  // The period a voucher number names: year in its first four digits and
  // month in the next two (2000-2999, 1-12). False, period untouched, for
  // any other number.
  static bool PeriodoDeNumero(const QString& numero, QDate& periodo);
  // Writes the voucher (or clears it) with who and when, and the chosen
  // document's date and period (cleared: the period of its own date), in
  // one transaction. False with the reason after the rollback.
  static bool Guardar(clsDB& db, const ComprobanteRetencionVenta& c, const QString& usuario, const QDateTime& ahora,
                      QString& motivo);

  static QString TextoSinDocumento();
  static QString TextoNumeroInvalido();
};
