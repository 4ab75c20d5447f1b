#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "InsumoPendiente.h"
#include "PagoInsumos.h"

class clsDB;

// The supply lines of service orders still to be paid to their provider
// and their payments (PagoInsumosServicios). A payment, with the links of
// the lines it pays, is written in one transaction: it names a provider
// that exists and pays at least one line whose cost is final and which no
// other payment took first, or nothing is written.
class AlmacenPagoInsumos {
 public:
  enum class Resultado {
    Hecho,
    SinLineas,             // nothing ticked
    SinProveedor,          // no provider chosen
    ProveedorInexistente,  // no such provider
    NadaQuePagar,          // every ticked line was paid meanwhile or its cost is no longer final
    Fallido,               // a statement failed; nothing was written
  };

  explicit AlmacenPagoInsumos(clsDB& db) : db_(db) {}

  // Unpaid lines of valid orders, by order and service line.
  bool Pendientes(QList<InsumoPendiente>& insumos);
  bool Proveedores(QStringList& codigos);
  static QString TextoPaciente(const QString& cliente, const QString& paciente, const QString& historia);

  // idPago is the payment's number, pagadas the lines it took.
  Resultado Pagar(const PagoInsumos& pago, qint32& idPago, qint32& pagadas);

 private:
  clsDB& db_;
};
