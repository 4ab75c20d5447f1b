#include "cuentas/VentaNotaFiscalPosteo.h"

#include <memory>

#include "cuentas/ImpuestosNotaCuenta.h"
#include "cuentas/typeMovimientoCuenta.h"
#include "lineas/LineaVenta.h"
#include "posteo/PosteoVenta.h"
#include "stock/ConsultasInventario.h"
#include "taxes/ImpuestoEnCentimos.h"
#include "taxes/clsImpuesto.h"

namespace {

const QString kDef = QStringLiteral("DEF");

// The note as the one line its document prints: the concept item "DEF",
// described by the note's concept, one unit at the note's amount before
// tax (a credit note gives it back: one unit less), with the tax of the
// note's one rate.
LineaVenta lineaNota(const QString& item, const typeMovimientoCuenta& nota, const clsImpuesto& impuestos) {
  LineaVenta l;
  l.idItem = item;
  l.Descripcion = nota.Concepto;
  l.TieneDescripcionPersonal = true;
  l.idLista = l.idDeposito = l.idUnidad = l.ItemCapaCodigo = kDef;
  const bool credito = nota.MontoBruto > Monto();
  l.Cant = credito ? Monto(-1) : Monto(1);
  l.PrecioUnitario = credito ? nota.MontoBruto : -nota.MontoBruto;
  l.Impuesto = impuestos.TotalImpuestoGlobal();
  l.Exento = l.Impuesto.esCero();
  for (qint32 p = 1; p <= impuestos.NumeroImpuestos(); ++p) {
    const ImpuestoDocumento* i = impuestos.Posicion(p);
    if (i->ocurrencias() <= 0 || i->totalImpuesto.esCero()) continue;
    l.AlicuotaImpuesto = i->fila.alicuota.aMonto();
    l.ClaseI = qMax(0, i->fila.indiceClase);
    break;
  }
  l.Ext_Moneda = QStringLiteral("USD");
  l.Ext_FactorCambio = Monto(1);
  l.Ext_PrecioUnitario = l.PrecioUnitario;
  l.CalcularTotales();
  return l;
}

}  // namespace

bool VentaNotaFiscalPosteo::CrearVenta(clsDB& db, const typeMovimientoCuenta& nota, const clsImpuesto& impuestos,
                                       qint32 idVentaAfectada, qint32& idVenta, QString& motivo) {
  // The sale's taxes carry the document's sign: a debit note's positive, a
  // credit note's negative, whichever sign the note's tax object holds (its
  // amount dialog computes with the ledger's, a charge negative).
  auto motor = std::make_shared<clsImpuesto>(impuestos);
  const bool credito = nota.MontoBruto > Monto();
  if (!ImpuestosNotaCuenta::ConSignoDelDocumento(*motor, !credito) || !motor->Totalizar()) {
    motivo = QStringLiteral("No se pudieron calcular los impuestos de la venta de la nota.");
    return false;
  }
  // The concept item the line names, there for every note.
  QString item;
  if (!ConsultasInventario(db, inventario_).AsegurarItemConcepto(kDef, QStringLiteral("PREDETERMINADO"), item, kDef)) {
    motivo = QStringLiteral("No se pudo preparar el artículo de la nota.");
    return false;
  }
  SolicitudPosteoVenta s;
  s.Lineas = {lineaNota(item, nota, *motor)};
  EncabezadoVenta& e = s.Encabezado;
  e.idVentaAfectada = idVentaAfectada;
  e.idCliente = nota.idCliente;
  // The seller column names staff; the note is the user's.
  e.RealizadoPor = sesion_.usuario.toUpper();
  e.FechaCreacion = nota.Fecha;
  e.SubTotal = -nota.MontoBruto;
  // Its classes' taxes as the note charged them, each to its own cents.
  e.Impuestos = ImpuestoEnCentimos::DelDocumento(*motor, ImpuestoEnCentimos::DecimalesMoneda());
  e.GranTotal = e.SubTotal + e.Impuestos;
  e.MonedaExtranjeraUtilizada = QStringLiteral("USD");
  e.FactorDeCambioUtilizado = Monto(1);
  e.EsNota = true;
  e.Notas = nota.Concepto;
  s.EsNueva = true;
  s.Contado = true;
  s.SoloGuardar = true;
  s.ImpuestosDocumento = motor;
  // The note's company, branch and user, not whatever the process holds.
  PosteoVenta posteo(&db);
  ContextoAjusteSistema c = ContextoAjusteSistema::Actual(sesion_.usuario);
  c.Compania = sesion_.idCompania;
  c.Sede = sesion_.idSedeCompania;
  c.Usuario = sesion_.usuario;
  if (!inventario_.isEmpty()) c.Inventario = inventario_;
  const SesionCaja sesion = sesion_;
  c.LoteAbierto = [sesion](clsDB& d, const QString&, const QString&) { return qMax(0, sesion.LoteAbierto(d)); };
  posteo.Contexto = c;
  posteo.Estacion = sesion_.idEstacion;
  const ResultadoPosteoVenta r = posteo.GuardarVenta(s, nullptr);
  if (!r.Guardado || r.Encabezado.idVenta <= 0) {
    motivo = r.Motivo.isEmpty() ? QStringLiteral("No se pudo registrar la venta de la nota fiscal.") : r.Motivo;
    return false;
  }
  idVenta = r.Encabezado.idVenta;
  return true;
}
