/*
 * Serves the customer box of the sale window by joining the database to the sale's lines and
 * document. The class holds nothing but the database reference, so what must last between calls,
 * such as the sheet already charged, stays with the caller and passes through reference
 * parameters. EfectoCambio decides whether a new code concerns a sale being entered or a stored
 * one; the other methods carry out the work.
 */
#include "pos/ClienteVentaPos.h"

#include "abonados/AbonadosVenta.h"
#include "cambios/clsRegTS.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "devolucion/AlmacenApartados.h"
#include "lineas/ImpuestoLineasMotor.h"
#include "lineas/clsRenglonFactura.h"
#include "pos/CambioClienteVentaGuardada.h"
#include "precios/CargoActivacionAbonado.h"
#include "taxes/AlmacenImpuestos.h"
#include "venta/clsRegistroVenta.h"

namespace {
// The customers' card in the card registry.
constexpr qint32 kFichaClientes = 0;
}  // namespace

QString ClienteVentaPos::NombreCliente(const QString& idCliente) {
  clsRecordset rs;
  // The code goes in as a parameter, not as part of the statement. A query that fails and a
  // customer that does not exist give the same empty name.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Descripcion FROM Clientes WHERE idCliente = ?"),
                        {db_.Sintaxis().ValorStrg(idCliente, false)}, {.avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("Descripcion"));
}

ClienteVentaPos::Efecto ClienteVentaPos::EfectoCambio(bool agregar, bool campoMostrar, qint32 idVenta) {
  // Entering a sale wins over the other two values. A shown sale counts as stored only with an id
  // above 0, so false, true and 0 give Ninguno.
  if (agregar) return Efecto::RefrescarVenta;
  if (campoMostrar && idVenta > 0) return Efecto::CambiarGuardada;
  return Efecto::Ninguno;
}

bool ClienteVentaPos::RefrescarRetencion(clsRenglonFactura& lineas, const QString& idCliente) {
  // Only the ImpuestoLineasMotor implementation holds an engine to receive the scheme; with
  // another one there is nothing to refresh and the answer is false.
  auto* motor = dynamic_cast<ImpuestoLineasMotor*>(&lineas.IVARenglon());
  if (!motor) return false;
  return AlmacenImpuestos::RefrescarRetencion(db_, motor->Motor(), kFichaClientes, idCliente);
}

bool ClienteVentaPos::CambiarClienteVentaGuardada(clsRegistroVenta& venta, const QString& idCliente,
                                                  QString& motivo) {
  motivo.clear();
  qint64 sello = 0;
  QString anterior;
  // The document's own stamp goes along with the change. The new stamp and former customer handed
  // back are not used here, because the document is read again afterwards.
  const auto r = CambioClienteVentaGuardada(db_).Cambiar(venta.Encabezado().idVenta, idCliente, venta.Sello(), sello,
                                                         anterior, motivo);
  // Choosing the same customer counts as success and skips the second read.
  if (r == CambioClienteVentaGuardada::Resultado::SinCambio) return true;
  if (r != CambioClienteVentaGuardada::Resultado::Cambiado) return false;
  // The stored row is the truth now: its customer, name and stamp.
  if (!venta.ReAbrirOK()) {
    motivo = CambioClienteVentaGuardada::Motivo(CambioClienteVentaGuardada::Resultado::Error);
    return false;
  }
  return true;
}

bool ClienteVentaPos::CargarApartado(clsRenglonFactura& lineas, const QString& idCliente) {
  return AlmacenApartados(db_).CargarApartado(idCliente, lineas);
}

QStringList ClienteVentaPos::DatosAbonado(clsRenglonFactura& lineas, const QString& idCliente, qint32& planilla,
                                          qint32& planillaCargada, bool& serviciosAgregados) {
  // Must run first: it takes planilla by reference, and the comparisons below use the value it
  // leaves.
  const QStringList seriales = AbonadosVenta(&db_).SerialesAbonado(idCliente, planilla);
  if (lineas.Renglones() == 0) planillaCargada = 0;
  serviciosAgregados = false;
  // The test for 1 or more matters because both values can be 0, which would look like a sheet
  // already charged.
  if (planilla >= 1 && planilla == planillaCargada) return seriales;
  CargoActivacionAbonado cargo(lineas, db_);
  serviciosAgregados = cargo.Disponible() && cargo.VerificarServiciosHalvex(idCliente, planilla);
  // Recorded only when lines were added, so a sheet that added nothing is tried again at the next
  // refresh.
  if (serviciosAgregados) planillaCargada = planilla;
  return seriales;
}
