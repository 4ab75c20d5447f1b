#pragma once
#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "caja/SesionCaja.h"

class clsDB;

// The header of a posted purchase as the user corrected it: its texts,
// book, issue and due dates and whether its fiscal credit is fully
// deductible. Supplier, document kind, amounts, taxes, goods links and
// payments stay as posted.
struct EncabezadoCompra {
  qint32 idCompra = 0;
  QString Descripcion;
  QString Documento;
  QString NumeroControl;
  QString DocumentoAfectado;
  QString NumeroPedido;
  QDateTime FechaCreacion;  // the day the purchase enters the purchase book
  QDateTime FechaFactura;   // the supplier's issue date; kept for an expense
  QDateTime Vencimiento;
  // Both "Con derecho a crédito fiscal" and "Crédito fiscal totalmente
  // deducible" are checked.
  bool CreditoFiscalDeducible = false;
};

// Stores a corrected header in one transaction: the purchase row, guarded
// by the stamp read, and the dates of its payable, which follow the book
// and due dates (the supplier's ageing moves with them, so its cached
// balance is marked). Nothing is asked or shown here; the caller asks
// before and tells after.
class CorreccionEncabezadoCompra {
 public:
  enum class Resultado { Guardado, NoExiste, Rechazado, DocumentoRepetido, Conflicto, Fallido };
  enum class Paso { Documento, Compra, Cuenta, Saldo, Confirmacion };

  struct Cuenta {
    qint32 idMovimientoCuenta = 0;
    qint32 RWVS = 0;
  };
  // The purchase as it stands in the session's company and branch.
  struct Leido {
    qint32 idCompra = 0;  // 0: no such purchase here
    qint32 RWVS = 0;
    bool Fiscal = false;
    qint32 TipoDocumento = 0;
    QString idProveedor;
    QVector<Cuenta> cuentas;
  };

  CorreccionEncabezadoCompra(clsDB& db, SesionCaja sesion);

  // Nothing when it could not be read.
  std::optional<Leido> Leer(qint32 idCompra);
  // Texts longer than their columns, or a purchase without a book date:
  // the reason; empty when the header can be stored.
  static QString Revisar(const EncabezadoCompra& e);
  // The transaction on what Leer gave.
  Resultado Guardar(const Leido& leido, const EncabezadoCompra& e, QString& motivo);

  static QString TextoExito() { return QString::fromUtf8("Datos del encabezado actualizados con éxito"); }
  static QString TextoConflicto() { return QStringLiteral("Conflicto de concurrencia"); }
  static QString TextoNoExiste() { return QStringLiteral("La compra ya no existe."); }

  std::function<bool(Paso)> AlPaso;

 private:
  bool paso(Paso p) { return !AlPaso || AlPaso(p); }

  clsDB& db_;
  SesionCaja sesion_;
};
