#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "compras/PosteoCompra.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "stock/typeDatosImportacion.h"

class clsDB;
class IImpuestosCompra;
struct typeMovimientoCuenta;

// The customs agent's bill of an import, booked in two sides: the agent's
// own charges (taxable and exempt) as a purchase from the agent with its
// VAT, and the concepts the agent paid for the importer as a debit note of
// the agent in payables ("CXPAGAR", origin "NDEBITO"), owed back without
// tax. Both sides are written in one transaction, or neither: a note that
// cannot be written takes its purchase with it, so a retry stores one
// purchase and one note. Nothing is asked: the purchase's payment mode
// comes from the user's rights (payables with right 614, else the open
// box), and everything is read before the first write.
class NotaDebitoAduana {
 public:
  enum class Paso { Compra, Nota, Confirmar };
  static constexpr qint32 kDiasVencimiento = 30;
  // The attempts a deadlocked bill is given in all (own transaction only).
  static constexpr qint32 kIntentosInterbloqueo = 4;

  struct Opciones {
    // The purchase posting's session, rights, box and cash payment; its
    // own step hook is kept.
    PosteoCompra::Opciones compra;
    // Asked before each step; false makes it fail. Unset: none fails.
    std::function<bool(Paso)> fallar;
  };

  // The bill's amounts: base B (the agent's taxable charges), exempt E, the
  // rate r of the agent's tax class, tax T = B x r, total B + E + T and the
  // reimbursable concepts R.
  struct Montos {
    Monto base;
    Monto exento;
    TasaImpuesto alicuota;
    Monto impuesto;
    Monto total;
    Monto reembolsable;
  };
  // False on an overflow.
  static bool Calcular(const typeDatosAgenteAduanal& agente, const TasaImpuesto& alicuota, Montos& montos);

  // The purchase's description from the purchase window and from a goods
  // entry.
  static QString DescripcionCompra(const QString& numeroCompra);
  static QString DescripcionEntrada(qint32 numeroEntrada);
  static QString ConceptoNota(const QString& factura);

  NotaDebitoAduana(clsDB& db, Opciones opciones);

  // Books the bill `factura` (control number `control`, dated `fecha`) of
  // the agent of `datos`, whose charges are of tax class `claseImpuesto`
  // (0 general, 1 reduced, 2 additional; another class breaks down only
  // the exempt part). idEntrada: the goods entry it comes with, 0 for
  // none. conTransaccion false: inside the caller's transaction, which the
  // caller rolls back on false. False with Motivo() (shown by the caller
  // after the rollback) when the purchase or its note was not written.
  bool GenerarNotaDebitoAduana(const typeDatosImportacion& datos, qint32 claseImpuesto, const QString& factura,
                               const QString& control, const QDateTime& fecha, const QString& descripcion,
                               qint32 idEntrada, bool conTransaccion);

  // Set on success.
  qint32 IdCompra() const { return idCompra_; }
  qint32 IdNotaDebito() const { return idNota_; }
  qint32 ModoPago() const { return modoPago_; }
  const QString& Motivo() const { return motivo_; }
  // The attempts the last bill took (more than one after a deadlock).
  qint32 Intentos() const { return intentos_; }

 private:
  bool escribir(RegistroCompra& compra, IImpuestosCompra& impuestos, typeMovimientoCuenta& nota, qint32& modo,
                qint32& idMovimiento);
  bool paso(Paso p);
  bool fallo(const QString& motivo);

  clsDB& db_;
  Opciones o_;
  qint32 idCompra_ = 0;
  qint32 idNota_ = 0;
  qint32 modoPago_ = 0;
  qint32 intentos_ = 0;
  QString motivo_;
};
