#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "numeros/Monto.h"

class clsDB;

// The VAT withholding voucher of a sale: the 14-digit number the customer
// gave (its first six digits a year and a month), who registered it and
// when by the server's clock, and the book period and date of the sale's
// invoice or credit note it goes with. A change is one transaction: the
// sale row under the stamp read (another station's change meanwhile is a
// conflict), the document row and an event naming the sale with the old
// and new voucher; nothing stays when one of them fails.
class ComprobanteRetencionVenta {
 public:
  static constexpr qint32 kDigitos = 14;
  // The event kind and short name of a voucher change.
  static constexpr qint32 kTipoEvento = 2;

  // One issued document the voucher may go with.
  struct Documento {
    bool Existe = false;
    QString PrefijoNumero;
    QString Numero;
    QDateTime Fecha;
  };
  // The sale as the dialog shows it.
  struct Venta {
    qint32 idVenta = 0;
    QDateTime FechaValidacion;
    QString Cliente;
    Monto SubTotal;  // less both discounts
    Monto Impuestos;
    Monto GranTotal;
    QString Comprobante;
    QDateTime FechaRegistroComprobante;
    qint64 Sello = 0;
    Documento Factura;
    Documento NotaCredito;
  };
  // What the user sets: a voucher (Comprobante not empty) with the period
  // and the document's date, or none.
  struct Cambio {
    qint32 Tipo = 0;  // 0 invoice, 6 credit note
    bool ConComprobante = false;
    QString Comprobante;
    QDate Periodo;  // any day of the book month
    QDate FechaDocumento;
  };
  enum class Resultado { Guardado, Rechazado, SinPermiso, Conflicto, Error };

  explicit ComprobanteRetencionVenta(clsDB& db) : db_(db) {}

  // Reads the sale; false when it is not there or cannot be read. A
  // voucher without its registration time shows the server's now.
  bool Cargar(qint32 idVenta, Venta& v, QString& motivo);

  // 14 ASCII digits whose first four are a year 2000..2999 and next two a
  // month 01..12.
  static bool NumeroValido(const QString& numero);
  // The book month a voucher number names once it has six digits or more;
  // nothing otherwise.
  static std::optional<QDate> PeriodoDeNumero(const QString& numero);
  // The period's year kept within 1999..3000.
  static qint32 AnnoPeriodo(qint32 anno);
  // The first day of the month.
  static QDate PrimerDia(const QDate& d) { return QDate(d.year(), d.month(), 1); }

  // Stores the change for the sale read (its stamp); the user is the one
  // logged in unless given.
  Resultado Guardar(const Venta& v, const Cambio& c, QString& motivo);

  // Whether the user may change a voucher; asked before the transaction.
  // Unset: the sales right of the permission tree.
  std::function<bool()> Permitido;
  // The user who registers; empty: the one logged in.
  QString Usuario;
  // Called before each statement of the transaction (0 sale, 1 document,
  // 2 event); false makes that statement fail.
  std::function<bool(int)> AlPaso;

 private:
  clsDB& db_;
};
