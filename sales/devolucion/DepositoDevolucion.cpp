/*
 * Lets the user pick the warehouse that receives a return, among those that accept goods from a
 * sale of that age. SeleccionarDepositoDevolucion turns the sale's date into days, builds the
 * query and passes it to the chooser. The clock and the chooser are replaceable callables that the
 * constructor fills.
 */
#include "devolucion/DepositoDevolucion.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"
#include "texto/TablaCadenas.h"

namespace {
constexpr int kPromptDeposito = 90150;  // "Seleccione el depósito para la devolución"
}

DepositoDevolucion::DepositoDevolucion(clsDB& db, ContextoAjusteSistema contexto)
    : db_(db), contexto_(std::move(contexto)) {
  Ahora = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false); };
  Elegir = [this](const QString& sql, QString& clave) {
    return Core::PedirElementoLista(sql, clave, TablaCadenas::zelVuzazir().texto(kPromptDeposito), {}, false, {}, &db_);
  };
}

// DiasParaDevolucion acts as a minimum age: for a sale 3 days old, warehouses with 0 to 3 are
// listed and one with 5 is not.
QString DepositoDevolucion::SQLDepositosDevolucion(qint64 dias) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return QStringLiteral("SELECT idDeposito, Descripcion FROM Depositos WHERE Inv = ") +
         s.Strg(contexto_.Inventario, false) + QStringLiteral(" AND ParaDevolucion = ") + s.sTrue() +
         QStringLiteral(" AND DiasParaDevolucion <= ") + QString::number(dias) + QStringLiteral(" ORDER BY idDeposito");
}

// An empty key means a failed query, no suitable warehouse or a cancelled choice.
QString DepositoDevolucion::SeleccionarDepositoDevolucion(const QDateTime& fechaVenta) {
  const QDateTime ahora = Ahora ? Ahora() : QDateTime::currentDateTime();
  // Calendar days: a sale of today is 0 days old whatever its hour.
  const qint64 dias = fechaVenta.isValid() && ahora.isValid() ? fechaVenta.date().daysTo(ahora.date()) : 0;
  const QString sql = SQLDepositosDevolucion(dias);
  clsRecordset rs;
  // Run once beforehand so that an empty list is not shown.
  if (!db_.AbrirRs(rs, sql) || rs.Eof()) return {};
  QString clave;
  if (!Elegir || !Elegir(sql, clave)) return {};
  return clave;
}
