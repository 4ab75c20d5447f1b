#include "restaurante/CuentasRestaurantVenta.h"

#include "clsDB.h"
#include "posteo/PosteoVenta.h"
#include "venta/clsRegistroVenta.h"

bool CuentasRestaurantVenta::RecalcularCuenta(clsDB& db, qint32 idVenta, QString& razon) {
  razon.clear();
  clsRegistroVenta cuenta(nullptr, {}, &db);
  if (!cuenta.Abrir(idVenta, false)) {
    razon = QStringLiteral("No se pudo leer la cuenta %1").arg(idVenta);
    return false;
  }
  // The figures the accounts window would show are the ones stored.
  SolicitudPosteoVenta s;
  s.Encabezado = cuenta.Encabezado();
  const TotalesVenta t = cuenta.TotalesVentaParaRepintar();
  s.Encabezado.SubTotal = t.TotalImporte;
  s.Encabezado.Descuentos = t.TotalDescuento;
  s.Encabezado.OtroDescuento = t.DescuentoGlobal;
  s.Encabezado.Impuestos = t.Impuesto;
  s.Encabezado.GranTotal = t.Total;
  if (s.Encabezado.RetencionISLR.AplicaRetISLR) {
    s.Encabezado.RetencionISLR.RetISLR_Base = t.BaseImponible;
    s.Encabezado.RetencionISLR.RetISLR_Monto = t.RetencionISLR;
  }
  clsRenglonFactura& lineas = cuenta.Renglones();
  s.Lineas.reserve(static_cast<size_t>(lineas.Renglones()));
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) s.Lineas.push_back(lineas.Linea(i));
  s.Quitados = lineas.RenglonesQuitados();
  // The serials read with the lines are stored again with them.
  if (lineas.TieneRenglonesConSeriales()) s.Seriales = &lineas.SerialesRenglones();
  s.Sello = cuenta.Sello();
  s.EsNueva = false;
  s.SoloGuardar = true;
  s.Contado = false;
  s.PermitirRenglonVacio = false;
  PosteoVenta posteo(&db);
  posteo.Contexto = Contexto;
  const ResultadoPosteoVenta r = posteo.GuardarVenta(s, nullptr);
  if (r.Guardado) return true;
  razon = !r.Motivo.isEmpty()        ? r.Motivo
          : r.ConflictoConcurrencia ? QStringLiteral("Otra estación modificó la cuenta %1").arg(idVenta)
                                    : QStringLiteral("No se pudo guardar la cuenta %1").arg(idVenta);
  return false;
}
