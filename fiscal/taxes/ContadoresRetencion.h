#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

class clsDB;

// The numbers of the withholding vouchers of a company: one counter per
// company, kind of voucher and period (table ContadoresRetencion). The next
// number is taken by one UPDATE of the counter's row inside the caller's
// transaction, so the row stays locked until that transaction ends and two
// stations can never be given the same number; a number of a transaction
// rolled back is given again to the next one. A counter that does not exist
// yet starts after the highest number already stored in the kind's voucher
// table, so an existing database keeps counting where its vouchers stand.
class ContadoresRetencion {
 public:
  enum class Tipo : qint32 {
    // VAT vouchers of purchases (Compras.ComprobanteRetencion: the sequence
    // is the last eight characters of the voucher number).
    IVA = 1,
    // Income-tax vouchers of payments on account
    // (PagosCuentaRetenciones.ComprobanteCorrelativoNumero, by month).
    ISLR = 2,
  };

  explicit ContadoresRetencion(clsDB& db) : db_(db) {}

  // The next number of that counter; no value when a statement failed or
  // another station created the same counter at the same moment: either way
  // the caller's transaction can only be rolled back (and tried again).
  // Must run inside a transaction.
  std::optional<qint32> Siguiente(const QString& idCompania, Tipo tipo, const QString& periodo);

  // The last number that counter gave; before it gave any, the highest
  // stored (the one Siguiente counts on from). No value when it cannot be
  // read. Outside a transaction too: a preview reads it.
  std::optional<qint32> Ultimo(const QString& idCompania, Tipo tipo, const QString& periodo);

  // The period of a month, "YYYYMM": income-tax vouchers restart each month.
  static QString PeriodoMes(const QDate& fecha);
  // The period of a counter that never restarts.
  static QString SinPeriodo() { return QStringLiteral(""); }

 private:
  // The highest number stored in the kind's voucher table for that company
  // and period (0 without any); no value when it cannot be read.
  std::optional<qint32> MayorGuardado(const QString& idCompania, Tipo tipo, const QString& periodo);
  std::optional<qint32> MayorGuardadoIVA(const QString& idCompania, const QString& periodo);
  std::optional<qint32> MayorGuardadoISLR(const QString& idCompania, const QString& periodo);

  clsDB& db_;
};
