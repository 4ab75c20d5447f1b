#include "ordenes/ui/BuscadorServiciosQt.h"

#include <QWidget>

#include "RegistroServicios.h"
#include "busqueda/IVentanaBusquedaTouch.h"
#include "busqueda/basBusquedaTouch.h"
#include "clsDB.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "preguntas/PreguntasDocumento.h"

namespace {

// The order number a search key stands for; 0 for an empty or foreign key.
qint32 numeroDeClave(const QString& clave) {
  bool ok = false;
  const qint32 n = clave.trimmed().toInt(&ok);
  return ok && n > 0 ? n : 0;
}

// A customer (and, in the customer-and-patient mode, a patient) from the
// touch search; false when cancelled.
bool elegirCliente(QWidget* dueno, qint32 modo, ContextoBusquedaServicio& ctx) {
  QString cliente;
  QString secundario;
  if (!basBusquedaTouch::BusquedaTouch(cliente, modo, dueno, secundario) || cliente.trimmed().isEmpty()) return false;
  ctx.idCliente = cliente.trimmed();
  // In customer mode the second value is the customer's name, not a patient.
  ctx.idPaciente = modo == IVentanaBusquedaTouch::kClientesConServicio2 ? secundario.trimmed() : QString();
  return true;
}

bool pedirNumero(const QString& prompt, ContextoBusquedaServicio& ctx) {
  qint32 n = 0;
  if (!PreguntasDocumento().PedirNumeroEntero(n, 0, prompt)) return false;
  ctx.numero = n;
  return true;
}

}  // namespace

BuscadorServiciosQt::BuscadorServiciosQt(clsDB& db) : db_(db) {}

qint32 BuscadorServiciosQt::Elegir(QWidget* dueno, BusquedaServicio b, ContextoBusquedaServicio& ctx,
                                   bool aplicaActor) {
  using B = BusquedaServicio;
  using M = IVentanaBusquedaTouch;
  // What the kind needs asked first; a cancelled prompt ends the search
  // with no message.
  switch (b) {
    case B::PorCliente:
    case B::FinanciadosCliente:
      if (!elegirCliente(dueno, M::kClientes, ctx)) return 0;
      break;
    case B::ClientePaciente:
      if (!elegirCliente(dueno, aplicaActor ? M::kClientesConServicio2 : M::kClientes, ctx)) return 0;
      break;
    case B::PorDetalle: {
      QString orden;
      QString secundario;
      if (!basBusquedaTouch::BusquedaTouch(orden, M::kServiciosPorDetalle, dueno, secundario)) return 0;
      ctx.numero = numeroDeClave(orden);
      if (ctx.numero == 0) return 0;
      break;
    }
    case B::PorNumero:
      if (!pedirNumero(QStringLiteral("Favor introduzca o escanee el número de orden a abrir"), ctx)) return 0;
      break;
    case B::PorFactura:
      if (!pedirNumero(QStringLiteral("Favor introduzca el número de factura"), ctx)) return 0;
      break;
    case B::PorVenta:
      if (!pedirNumero(QStringLiteral("Favor introduzca el código de la venta"), ctx)) return 0;
      break;
    default:
      break;
  }

  PeticionVentanaBusqueda p;
  p.vSQL = BuscadorServicios(db_).Consulta(b, ctx);
  p.FormOrigen = dueno;
  p.db = &db_;
  p.LimiteRegistro = 0;
  p.NoAvisarSiNoSeEncontro = false;
  p.MostrarSiempre = false;
  QString clave;
  qint32 total = 0;
  if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, clave, total)) return 0;
  return numeroDeClave(clave);
}
