#include "restaurante/CuentasRestaurantVenta.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "posteo/PosteoVenta.h"
#include "precios/TipVenta.h"
#include "venta/clsRegistroVenta.h"

namespace {

qint32 renglonDe(const clsRenglonFactura& lineas, qint32 idMovimiento) {
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaVenta& l = lineas.Linea(i);
    if (l.idMovimientoInventario == idMovimiento && !l.Quitado) return i;
  }
  return 0;
}

bool abierta(const EncabezadoVenta& e) { return !e.VentaRealizada && !e.Anulado && e.idVenta > 0; }

// The service share of the account's ambient (none without one); false
// when it could not be read.
bool porcentajeServicio(clsDB& db, const QString& ambiente, Monto& porcentaje) {
  porcentaje = Monto();
  if (ambiente.isEmpty()) return true;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT PorcentajeTip FROM Ambientes WHERE idAmbiente = ?"), {ambiente},
                       {.soloAvance = true, .avisarError = false}))
    return false;
  if (!rs.Eof() && !rs.EsNulo(QStringLiteral("PorcentajeTip"))) porcentaje = rs.MontoCampo(QStringLiteral("PorcentajeTip"));
  return true;
}

// An ordinary line of the account: not removed, not its service.
qint32 renglonesPropios(const clsRenglonFactura& lineas) {
  qint32 n = 0;
  for (qint32 i = 1; i <= lineas.Renglones(); ++i)
    if (!lineas.Linea(i).Quitado && !lineas.Linea(i).EsTip) ++n;
  return n;
}

}  // namespace

bool CuentasRestaurantVenta::guardar(clsDB& db, clsRegistroVenta& cuenta, bool nueva, qint32& idVenta,
                                     QString& razon) const {
  // The service follows the lines the account holds now: one service line
  // on the others, whatever it held before (two after a combine).
  Monto porcentaje;
  if (!porcentajeServicio(db, cuenta.Encabezado().Ambiente, porcentaje) ||
      !TipVenta(cuenta.Renglones(), db).RefrescarTipOK(porcentaje)) {
    razon = QStringLiteral("No se pudo calcular el servicio de la cuenta %1").arg(cuenta.Encabezado().idVenta);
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
  s.EsNueva = nueva;
  s.SoloGuardar = true;
  s.Contado = false;
  s.PermitirRenglonVacio = false;
  PosteoVenta posteo(&db);
  posteo.Contexto = Contexto;
  posteo.AlPaso = AlPaso;
  const ResultadoPosteoVenta r = posteo.GuardarVenta(s, nullptr);
  if (r.Guardado) {
    idVenta = r.Encabezado.idVenta;
    return true;
  }
  const qint32 id = s.Encabezado.idVenta;
  razon = !r.Motivo.isEmpty()        ? r.Motivo
          : r.ConflictoConcurrencia ? QStringLiteral("Otra estación modificó la cuenta %1").arg(id)
          : nueva                   ? QStringLiteral("No se pudo crear la cuenta nueva")
                                    : QStringLiteral("No se pudo guardar la cuenta %1").arg(id);
  return false;
}

bool CuentasRestaurantVenta::RecalcularCuenta(clsDB& db, qint32 idVenta, QString& razon) {
  razon.clear();
  clsRegistroVenta cuenta(nullptr, {}, &db);
  if (!cuenta.Abrir(idVenta, false)) {
    razon = QStringLiteral("No se pudo leer la cuenta %1").arg(idVenta);
    return false;
  }
  // Its last line of its own moved away: the account would hold nothing
  // but its service.
  if (renglonesPropios(cuenta.Renglones()) == 0) {
    razon = UnicoRenglon();
    return false;
  }
  qint32 id = 0;
  return guardar(db, cuenta, false, id, razon);
}

bool CuentasRestaurantVenta::DividirRenglon(clsDB& db, qint32 origen, qint32 idMovimiento, const Monto& cantidad,
                                            qint32& destino, QString& razon) {
  razon.clear();
  clsRegistroVenta cuenta(nullptr, {}, &db);
  if (!cuenta.Abrir(origen, false) || !abierta(cuenta.Encabezado())) {
    razon = QStringLiteral("La cuenta %1 ya no está abierta").arg(origen);
    return false;
  }
  clsRenglonFactura& lineas = cuenta.Renglones();
  const qint32 i = renglonDe(lineas, idMovimiento);
  if (i == 0) {
    razon = QStringLiteral("El renglón ya no está en la cuenta %1: otra estación pudo moverlo o quitarlo").arg(origen);
    return false;
  }
  const LineaVenta l = lineas.Linea(i);
  if (l.EsTip) {
    razon = ServicioNoSeMueve();
    return false;
  }
  if (!(cantidad > Monto()) || cantidad > l.Cant) {
    razon = QStringLiteral("La cantidad a mover debe ser mayor que cero y no mayor que %1").arg(l.Cant.toString());
    return false;
  }
  const bool completo = cantidad == l.Cant;
  if (!completo && (l.RequiereSeriales || l.RequiereSerialesCompuesto || !l.Patron.idPatron.isEmpty() ||
                    !l.Componentes.empty() || l.idApartado != 0)) {
    razon = QStringLiteral("Este renglón solo se puede mover completo");
    return false;
  }
  if (completo && renglonesPropios(lineas) <= 1) {
    razon = UnicoRenglon();
    return false;
  }
  // The waiter the part moved counts for: the line's own, else the
  // source account's.
  QString vendedor = cuenta.Encabezado().idUsuario;
  {
    clsRecordset rs;
    if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idVendedor FROM MovimientoInventario_A WHERE idMovimientoInventario = ?"),
                         {idMovimiento}, {.soloAvance = true, .avisarError = false})) {
      razon = QStringLiteral("No se pudo leer el renglón");
      return false;
    }
    if (!rs.Eof() && !rs.EsNulo(QStringLiteral("idVendedor"))) vendedor = rs.Texto(QStringLiteral("idVendedor"));
  }

  // The part moved: the same line (sent or not, read-only or not) for the
  // quantity moved.
  LineaVenta parte = l;
  parte.idMovimientoInventario = 0;
  parte.Cant = cantidad;
  lineas.CalcularTotalesRenglon(parte);

  clsRegistroVenta otra(nullptr, {}, &db);
  const bool nueva = destino == 0;
  if (nueva) {
    EncabezadoVenta e = cuenta.Encabezado();
    e.idVenta = 0;
    e.FechaCreacion = {};
    e.SubTotal = e.Descuentos = e.OtroDescuento = e.Impuestos = e.GranTotal = Monto();
    e.Borrador = true;
    e.PuntoDeVenta = true;
    otra.Encabezado(e);
  } else if (destino == origen) {
    razon = QStringLiteral("Se ha seleccionado esta misma cuenta");
    return false;
  } else if (!otra.Abrir(destino, false) || !abierta(otra.Encabezado())) {
    razon = QStringLiteral("No se pudo mover el renglón. La cuenta destino podría no estar disponible");
    return false;
  }
  bool condensar = false;
  const qint32 j = otra.Renglones().AgregarLinea(parte, condensar);
  LineaVenta& agregada = otra.Renglones().LineaEditable(j);
  agregada.SoloLectura = l.SoloLectura;
  agregada.RenglonProtegido = l.RenglonProtegido;

  // The source: the line less the quantity moved, or without it.
  if (completo) {
    lineas.EliminarRenglonSistema(i);
  } else {
    std::vector<LineaVenta> quedan;
    for (qint32 k = 1; k <= lineas.Renglones(); ++k) quedan.push_back(lineas.Linea(k));
    LineaVenta& resto = quedan[static_cast<size_t>(i - 1)];
    resto.Cant = l.Cant - cantidad;
    lineas.CalcularTotalesRenglon(resto);
    lineas.SustituirLineas(std::move(quedan));
  }

  qint32 id = 0;
  if (!guardar(db, otra, nueva, id, razon)) return false;
  destino = id;
  qint32 nada = 0;
  if (!guardar(db, cuenta, false, nada, razon)) return false;
  // The row of the part moved is the target's last line of its own: the
  // save writes the lines in their order with the service, recomputed on
  // them, after them, and that service line is the target waiter's. The
  // part names its waiter on its own row whatever account it went to (a new
  // account's waiter is whoever opens it next), as a whole line moved does.
  if (!vendedor.isEmpty()) {
    clsRecordset rs;
    if (!db.AbrirRsParam(rs,
                         QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A WHERE idVenta = "
                                        "? AND PorcentajeTip IS NULL"),
                         {destino}, {.soloAvance = true, .avisarError = false}) ||
        rs.Eof() || rs.Valor(0).isNull() ||
        !db.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET idVendedor = ? WHERE idMovimientoInventario = ?"),
                             nullptr, {vendedor, rs.Valor(0)},
                             {.avisarError = false})) {
      razon = QStringLiteral("No se pudo guardar el vendedor del renglón movido");
      return false;
    }
  }
  return true;
}
