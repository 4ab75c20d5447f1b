/*
 * Turns an account into a fixed-width text slip, either the pro-forma bill or the annulment
 * notice, and sends it to an output. Leer fills a DatosProforma from the database, the
 * DatosEmpresa callback may complete it, armar lays it out, and the text goes to the fiscal
 * printer or to imprimir. GenerarProformaVenta asks before a reprint and stamps the account with
 * marcar only after the output succeeded. EmitirAnulacionVenta follows the same path without the
 * question or the stamp.
 */
#include "restaurante/ProformaVenta.h"

#include <algorithm>

#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/IEnvioCrudoImpresora.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"

namespace {

using Texto = clsTextoPlanoLongitudFija;

// Uses the mask of the money columns, so the widths armar measures with it match what is printed.
QString monto(const Monto& m) { return FormatoValores::formatear(m, Texto::kMascaraMoneda); }

QString rellenar(qint32 ancho) { return QString(ancho, QLatin1Char('_')); }

void encabezado(Texto& t, const DatosProforma& d, const QString& titulo) {
  t.AgregarTexto(d.NombreFiscal, Texto::alCentrado, QStringLiteral(" "));
  t.AgregarTexto(d.RIF, Texto::alCentrado, QStringLiteral(" "));
  t.AgregarLineaEnBlanco();
  t.AgregarLineaSimple(titulo, Texto::alCentrado, QStringLiteral("-"));
  t.AgregarLineaSimple(QStringLiteral("ORDEN No. ") + QString::number(d.idVenta), Texto::alDerecha);
  t.AgregarLineaSimple(QStringLiteral("ÁREA/MESA: ") + d.Ambiente + QLatin1Char('/') + d.Mesa, Texto::alDerecha);
  t.AgregarLineaSimple(QStringLiteral("FECHA: ") + d.FechaCreacion.toString(QStringLiteral("dd/MM/yyyy hh:mm")),
                       Texto::alDerecha);
  t.AgregarHR(QStringLiteral("-"));
}

// Prints one consumption in up to four parts: the description, the variants, quantity by unit
// price, and the amount. A description that fits shares its line with the amount; a long one
// stands alone and the amount moves to the end.
void consumo(Texto& t, const DatosProforma& d, const DatosProforma::Renglon& r, qint32 ancho, qint32 anchoDesc,
             bool sumario, bool sinMonto) {
  // Returns before anything with a price is written, and before the variants, so this form is the
  // quantity and the description only.
  if (sinMonto) {
    t.AgregarLineaSimple(ProformaVenta::CantidadSinMonto(r.Cantidad) + QLatin1Char(' ') + r.Descripcion);
    return;
  }
  // With a description column of 28, a text of 27 characters keeps its amount beside it, while one
  // of 28 gets a line of its own, cut to the slip's width less 4.
  const bool largo = r.Descripcion.size() >= anchoDesc;
  if (largo)
    t.AgregarLineaSimple(r.Descripcion.left(ancho - 4));
  else
    t.AgregarLineaValor(r.Descripcion.left(anchoDesc), r.PrecioTotal, Texto::alIzquierda);
  // Leer joins two fields with a blank, so a line without variants arrives as a single blank;
  // trimming keeps it from printing an empty paragraph.
  if (sumario && !r.Sumario.trimmed().isEmpty()) {
    t.AgregarTexto(r.Sumario.trimmed());
    t.AgregarLineaEnBlanco();
  }
  if (r.Cantidad != Monto(1))
    t.AgregarLineaSimple(QStringLiteral("  ") + r.Cantidad.toString() + QStringLiteral(" x ") + d.Simbolo +
                         QLatin1Char(' ') + monto(r.PrecioUnit) + QStringLiteral(" c/u"));
  if (largo) t.AgregarLineaValor(QStringLiteral(" "), r.PrecioTotal, Texto::alDerecha);
}

}  // namespace

QString ProformaVenta::NoDisponible() {
  return QStringLiteral("El reporte Ventas - Proforma Venta no está disponible en esta instalación.");
}

ProformaVenta::ProformaVenta(qint32 ancho, std::function<qint32(const QString&, const QStringList&)> elegir,
                             std::shared_ptr<IProformaFiscal> fiscal)
    : ancho_(ancho < 32 ? 32 : ancho),
      elegir_(std::move(elegir)),
      fiscal_(fiscal ? std::move(fiscal) : Servicio<IProformaFiscal>()) {}

QString ProformaVenta::CantidadSinMonto(const Monto& cantidad) {
  const QString c = cantidad.toString();
  // Pads a single character with a zero, so 3 prints as 03 and 12 stays as it is.
  return c.size() < 2 ? QStringLiteral("0") + c : c;
}

// Gives the slip's lines without reading the database or printing, from data the caller has
// already filled.
QStringList ProformaVenta::Componer(const DatosProforma& d, Documento doc, qint32 ancho, bool detallado,
                                    bool sinMonto) {
  Texto t;
  armar(t, d, doc, ancho, detallado, sinMonto);
  return t.Lineas();
}

// Lays out either document from data already read. The annulment ends after its totals; the
// pro-forma goes on with service, payments and customer.
void ProformaVenta::armar(clsTextoPlanoLongitudFija& t, const DatosProforma& d, Documento doc, qint32 ancho,
                          bool detallado, bool sinMonto) {
  t.AnchoMaximo(ancho);
  // The amount column is as wide as the widest amount the slip prints (the
  // total, as a rule; a line, the consumption or the payment when larger,
  // as on a discounted or courtesy account), two blanks before it.
  Monto consumoTotal, servicioTotal;
  qint32 anchoMonto = static_cast<qint32>(monto(d.GranTotal).size());
  const auto abarcar = [&](const Monto& m) { anchoMonto = std::max<qint32>(anchoMonto, monto(m).size()); };
  for (const DatosProforma::Renglon& r : d.Renglones) {
    abarcar(r.PrecioTotal);
    (r.EsTip ? servicioTotal : consumoTotal) += r.PrecioTotal;
  }
  for (const Monto& m : {d.Neto, d.Impuestos, d.Abonado, d.GranTotal - d.Abonado, consumoTotal, servicioTotal}) abarcar(m);
  const qint32 n = anchoMonto + 2;
  t.MaximoEspacioNumerico(n);
  // For a slip 40 wide whose widest amount takes 8 characters, the amount column is 10 and 28 are
  // left for the description.
  const qint32 anchoDesc = ancho - n - 2;
  const bool proforma = doc == Documento::Proforma;
  encabezado(t, d,
             !proforma ? QStringLiteral("ANULACION CUENTA")
             : sinMonto ? QStringLiteral("RELACION DE CONSUMOS")
                        : QStringLiteral("ESTADO DE CUENTA"));
  Monto consumos, tips;
  QString etiquetaTip;
  for (const DatosProforma::Renglon& r : d.Renglones) {
    // On the pro-forma the service leaves the list and is added up for a line of its own below,
    // labelled with the description of the last service line found. The annulment lists it like
    // the other lines.
    if (proforma && r.EsTip) {
      tips += r.PrecioTotal;
      etiquetaTip = r.Descripcion;
      continue;
    }
    consumos += r.PrecioTotal;
    consumo(t, d, r, ancho, anchoDesc, proforma && detallado, sinMonto);
  }
  t.AgregarHR(QStringLiteral("-"));
  // The annulment stops here: Leer reads neither customer nor payments for it.
  if (!proforma) {
    if (!sinMonto) {
      t.AgregarLineaValor(QStringLiteral("SUBTOTAL"), d.Neto, Texto::alDerecha);
      t.AgregarLineaValor(d.SiglasImpuesto, d.Impuestos, Texto::alDerecha);
      t.AgregarHR(QStringLiteral("-"), true);
      t.AgregarLineaValor(QStringLiteral("MONTO "), d.GranTotal, Texto::alDerecha);
    }
    t.AgregarLineaEnBlanco();
    return;
  }
  if (!sinMonto) {
    if (tips > Monto(0)) {
      // The service keeps the money's four decimals (4.045 on 40.45): the
      // slip prints it as what it adds to the consumption, to the cent, so
      // the two lines add up to the sub-total printed below them.
      const Monto consumosImpresos = FormatoValores::Mostrado(consumos, Texto::kMascaraMoneda);
      // Taken as a difference of rounded sums. Consumption of 10.004 and service of 1.004 add to
      // 11.008, shown as 11.01, so the service prints as 1.01 beside 10.00; rounded by itself it
      // would print as 1.00 and the lines would miss the sum by a cent.
      const Monto tipsImpresos = FormatoValores::Mostrado(consumos + tips, Texto::kMascaraMoneda) - consumosImpresos;
      t.AgregarLineaValor(QStringLiteral("TOTAL CONSUMOS"), consumosImpresos, Texto::alDerecha);
      t.AgregarLineaValor(etiquetaTip, tipsImpresos, Texto::alDerecha);
    }
    t.AgregarLineaValor(QStringLiteral("SUBTOTAL"), d.Neto, Texto::alDerecha);
    t.AgregarLineaValor(d.SiglasImpuesto, d.Impuestos, Texto::alDerecha);
    t.AgregarHR(QStringLiteral("-"), true);
    t.AgregarLineaValor(QStringLiteral("MONTO A PAGAR"), d.GranTotal, Texto::alDerecha);
    // Appears only when something has been paid: a total of 50 with 20 paid adds a payment line of
    // 20 and a remainder of 30.
    if (d.Abonado > Monto(0)) {
      t.AgregarLineaValor(QStringLiteral("ABONO (-)"), d.Abonado, Texto::alDerecha);
      t.AgregarHR(QStringLiteral("-"), true);
      t.AgregarLineaValor(QStringLiteral("RESTA"), d.GranTotal - d.Abonado, Texto::alDerecha);
    }
  } else if (d.EsVenezuela) {
    t.AgregarTexto(QStringLiteral(
        "Estimado cliente, en cumplimiento del Art. 49 de la Providencia SENIAT No. 00071, publicada en Gaceta "
        "Oficial No. 39795 el 08-Nov-2011, está prohibido detallar los montos de su consumos en esta nota o en "
        "cualquier otro documento aparte de la correspondiente Factura Fiscal."));
  }
  t.AgregarLineaEnBlanco();
  // Without a customer on the account the slip leaves ruled blanks to fill in by hand, and ends
  // there.
  if (!d.Facturar) {
    t.AgregarLineaSimple(QStringLiteral("Facturar a nombre de:"));
    t.AgregarLineaEnBlanco();
    const QString etiqueta = d.EtiquetaIdCliente.isEmpty() ? QStringLiteral("CI o RIF") : d.EtiquetaIdCliente;
    // A full width of underscores is appended and the result cut, so the rule ends at the slip's
    // edge whatever the label's length. With a label of 8 characters on 40 columns, 31 underscores
    // remain.
    t.AgregarLineaSimple((etiqueta + u' ' + rellenar(ancho)).left(ancho));
    t.AgregarLineaSimple(QStringLiteral("Nombre "));
    t.AgregarLineaSimple(rellenar(ancho));
    t.AgregarLineaEnBlanco();
    return;
  }
  // The return above guarantees that the optional holds a customer here.
  const DatosProforma::Cliente& c = *d.Facturar;
  t.AgregarHR(QStringLiteral("-"));
  t.AgregarLineaSimple(QStringLiteral("Datos del Cliente:"));
  t.AgregarLineaSimple((d.EtiquetaIdCliente.isEmpty() ? QStringLiteral("CI/RIF") : d.EtiquetaIdCliente) +
                       QStringLiteral(": ") + c.RIF);
  t.AgregarTexto(c.Descripcion);
  t.AgregarLineaSimple(QStringLiteral("Dirección:"));
  t.AgregarTexto(c.Direccion);
  if (c.Referencia) {
    t.AgregarLineaSimple(QStringLiteral("Punto de referencia: "));
    t.AgregarTexto(*c.Referencia);
  }
  t.AgregarTexto(QStringLiteral("Teléfonos: ") + c.Telefonos);
  // The suggested payment method is printed only below a customer's data; the branch with blanks
  // has already returned.
  if (d.FormaDePagoSugerido) {
    t.AgregarHR(QStringLiteral("-"));
    t.AgregarTexto(QStringLiteral("Forma de pago: ") + *d.FormaDePagoSugerido);
  }
}

// Reads the account, its lines and, for a pro-forma, the customer and the payments. Lines are
// appended to d, so it must come in empty; after a failure it may be partly filled and only the
// reason counts.
bool ProformaVenta::Leer(clsDB& db, qint32 idVenta, Documento doc, bool detallado, DatosProforma& d,
                         QString& razon) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  auto error = [&] {
    razon = db.UltimoError().text();
    return false;
  };
  clsRecordset v;
  if (!db.AbrirRsParam(v,
                       QStringLiteral("SELECT idVenta, Ambiente, Mesa, FechaCreacion, Neto, Impuestos, GranTotal, "
                                      "FormaDePagoSugerido FROM Ventas WHERE idVenta = ?"),
                       {idVenta}, {.avisarError = false}))
    return error();
  if (v.Eof()) {
    razon = QStringLiteral("La cuenta %1 no existe").arg(idVenta);
    return false;
  }
  d.idVenta = idVenta;
  d.Ambiente = v.Texto(QStringLiteral("Ambiente"));
  d.Mesa = v.Texto(QStringLiteral("Mesa"));
  d.FechaCreacion = v.Valor(QStringLiteral("FechaCreacion")).toDateTime();
  d.Neto = v.MontoCampo(QStringLiteral("Neto"));
  d.Impuestos = v.MontoCampo(QStringLiteral("Impuestos"));
  d.GranTotal = v.MontoCampo(QStringLiteral("GranTotal"));
  // Left unset when the column is null, which is how armar knows to omit the payment section.
  if (!v.EsNulo(QStringLiteral("FormaDePagoSugerido")))
    d.FormaDePagoSugerido = v.Texto(QStringLiteral("FormaDePagoSugerido"));
  // Shared by both line queries, so the compact and the detailed slip leave out the same removed
  // lines.
  const QString desde = QStringLiteral(
                            " FROM MovimientoInventario_A M INNER JOIN ItemsUnidades IU ON M.idItem = IU.idItem AND "
                            "M.idUnidad = IU.idUnidad INNER JOIN Items I ON IU.idItem = I.idItem WHERE M.idVenta = ? "
                            "AND M.Quitado = ") +
                        s.sFalse();
  const bool proforma = doc == Documento::Proforma;
  QString sql;
  // The compact form adds up lines with the same description and net unit price: 2 and 1 of an
  // item at one price become a single line of 3, while the same item at another price stays apart.
  // Ordering by the lowest row number keeps the order in which the items were first entered. The
  // summed PorcentajeTip stays null when each value in the group is null, so service lines can
  // still be told apart.
  if (proforma && !detallado)
    sql = QStringLiteral("SELECT I.Descripcion AS Descripcion, SUM(M.Cant) AS Cantidad, (M.PrecioUnitario - "
                         "M.DescuentoUnitario) AS PrecioUnit, SUM(M.PrecioTotalNeto - M.DescuentoTotalNeto) AS "
                         "PrecioTotal, SUM(M.PorcentajeTip) AS PorcentajeTip") +
          desde +
          QStringLiteral(" GROUP BY I.Descripcion, (M.PrecioUnitario - M.DescuentoUnitario) ORDER BY "
                         "MIN(M.idMovimientoInventario)");
  else
    sql = QStringLiteral("SELECT ") +
          (proforma ? s.sIIF(QStringLiteral("M.TieneDescripcionPersonal = ") + s.sTrue(),
                             QStringLiteral("M.DescripcionPersonal"), QStringLiteral("I.Descripcion"))
                    : QStringLiteral("I.Descripcion")) +
          QStringLiteral(" AS Descripcion, M.SumarioVariantes, M.SumarioOpcionesCompuesto, M.Cant AS Cantidad, "
                         "(M.PrecioUnitario - M.DescuentoUnitario) AS PrecioUnit, (M.PrecioTotalNeto - "
                         "M.DescuentoTotalNeto) AS PrecioTotal, M.PorcentajeTip") +
          desde + QStringLiteral(" ORDER BY M.idMovimientoInventario");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, {idVenta}, {.soloAvance = true, .avisarError = false})) return error();
  // The grouped query does not select the variant columns, so they are looked for once before the
  // loop and read only if present.
  const bool conSumario = rs.ExisteCampo(QStringLiteral("SumarioVariantes"));
  for (; !rs.Eof(); rs.MoveNext()) {
    DatosProforma::Renglon r;
    r.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
    if (conSumario)
      r.Sumario = rs.Texto(QStringLiteral("SumarioVariantes")) + QLatin1Char(' ') +
                  rs.Texto(QStringLiteral("SumarioOpcionesCompuesto"));
    r.Cantidad = rs.MontoCampo(QStringLiteral("Cantidad"));
    r.PrecioUnit = rs.MontoCampo(QStringLiteral("PrecioUnit"));
    r.PrecioTotal = rs.MontoCampo(QStringLiteral("PrecioTotal"));
    // Null is what marks an ordinary line, so a service percentage of 0 still makes a service
    // line.
    r.EsTip = !rs.EsNulo(QStringLiteral("PorcentajeTip"));
    d.Renglones.push_back(r);
  }
  rs.Close();
  if (!proforma) return true;
  clsRecordset c;
  // The address and telephones of the customer's site win over the general ones when they are not
  // null. The generic customer DEF is excluded in the join, so such an account gives no row,
  // Facturar stays unset and the slip prints the blanks.
  if (!db.AbrirRsParam(
          c,
          QStringLiteral("SELECT C.RIF, C.Descripcion, ") +
              s.sIIF(QStringLiteral("CS.Direccion IS NULL"), QStringLiteral("C.Direccion"),
                     QStringLiteral("CS.Direccion")) +
              QStringLiteral(" AS cpoDireccion, ") +
              s.sIIF(QStringLiteral("CS.Telefonos IS NULL"), QStringLiteral("C.Telefonos"),
                     QStringLiteral("CS.Telefonos")) +
              QStringLiteral(" AS cpoTelefonos, CS.Referencia AS cpoReferencia FROM Clientes C INNER JOIN "
                             "ClientesSedes CS ON C.idCliente = CS.idCliente INNER JOIN Ventas V ON V.idCliente = "
                             "CS.idCliente AND V.idSede = CS.idSede AND V.idCliente <> 'DEF' AND V.idVenta = ?"),
          {idVenta}, {.avisarError = false}))
    return error();
  if (!c.Eof()) {
    DatosProforma::Cliente k;
    k.RIF = c.Texto(QStringLiteral("RIF"));
    k.Descripcion = c.Texto(QStringLiteral("Descripcion"));
    k.Direccion = c.Texto(QStringLiteral("cpoDireccion"));
    k.Telefonos = c.Texto(QStringLiteral("cpoTelefonos"));
    if (!c.EsNulo(QStringLiteral("cpoReferencia"))) k.Referencia = c.Texto(QStringLiteral("cpoReferencia"));
    d.Facturar = k;
  }
  c.Close();
  clsRecordset p;
  // An aggregate without grouping gives one row even for an account without payments, and COALESCE
  // turns its null sum into 0. Annulled payments are left out.
  if (!db.AbrirRsParam(p,
                       QStringLiteral("SELECT COALESCE(SUM(Monto), 0) AS Pagado FROM MovimientoCaja WHERE idVenta = ? "
                                      "AND Anulado = ") +
                           s.sFalse(),
                       {idVenta}, {.avisarError = false}) ||
      p.Eof())
    return error();
  d.Abonado = p.MontoCampo(QStringLiteral("Pagado"));
  return true;
}

// True means go on. An account without a stamp is not asked about.
bool ProformaVenta::confirmarReimpresion(clsDB& db, qint32 idVenta) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT idVenta FROM Ventas WHERE idVenta = ? AND SerialIFProforma IS NOT NULL"),
                       {idVenta}, {.avisarError = false}) ||
      rs.Eof())
    return true;
  rs.Close();
  // The second button, No, is the default, so pressing Enter does not reprint.
  if (ServicioMensajes::MsgBox(
          QStringLiteral("La proforma ya fue emitida con anterioridad. ¿Desea reimprimir de todos modos?"),
          vb::YesNo | vb::Question | vb::DefaultButton2) != vb::Yes)
    return false;
  // Logged once the user agrees, before the slip is composed or sent.
  Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEventoReimpresion, QStringLiteral("REPRO"),
                                                  QStringLiteral("Venta No: ") + QString::number(idVenta), idVenta,
                                                  {}, 0, &db);
  return true;
}

bool ProformaVenta::marcar(clsDB& db, qint32 idVenta, const QString& sello) {
  // The stamp is a change of the account: a window that still holds it
  // sees its RWVS moved on.
  qint32 n = 0;
  // Exactly one row must change, so a missing account gives false. The stamp is what
  // confirmarReimpresion looks for the next time.
  return db.EjecutarSQLParam(
             QStringLiteral("UPDATE Ventas SET SerialIFProforma = ?, RWVS = RWVS + 1 WHERE idVenta = ?"), &n,
             {sello, idVenta}, {.avisarError = false}) &&
         n == 1;
}

// Chooses one output in a fixed order: the station's queue, then the screen, then the report
// service. A failure of the chosen one is reported or returned and does not pass on to the next.
bool ProformaVenta::imprimir(clsDB& db, clsTextoPlanoLongitudFija& t, const QString& titulo) {
  // An empty text is never sent, nor stamped.
  if (t.NumeroLineas() == 0) return false;
  // The station's queue takes the slip as the text it is.
  const QString cola = ColaEstacion ? ColaEstacion().trimmed() : QString();
  if (!cola.isEmpty()) {
    QString razon;
    // A text printer ends each line with CR LF; the blanks at the right
    // are not sent.
    QString texto;
    for (const QString& l : t.Lineas()) texto += clsTextoPlanoLongitudFija::SinBlancosFinales(l) + QStringLiteral("\r\n");
    if (Envio && Envio->EnviarCrudo(cola, titulo, texto.toUtf8(), &razon)) return true;
    // Without a sender there is no reason from the print attempt, so the message gets this general
    // one.
    if (!Envio) razon = NoDisponible();
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo imprimir en la cola %1: %2").arg(cola, razon), vb::Exclamation,
                             titulo);
    return false;
  }
  // No queue on this station: the slip on screen, never a printer search.
  if (Vista) {
    QString razon;
    if (Vista(titulo, t.Lineas(), razon)) return true;
    // A preview that returns false with an empty reason ends without a message, but still as not
    // printed.
    if (!razon.isEmpty()) ServicioMensajes::MsgBox(razon, vb::Exclamation, titulo);
    return false;
  }
  if (!Servicio<IServicioReportes>()->Disponible()) {
    ServicioMensajes::MsgBox(NoDisponible(), vb::Exclamation, titulo);
    return false;
  }
  return t.Reportar(db, titulo, titulo, kReporte);
}

bool ProformaVenta::GenerarProformaVenta(clsDB& db, qint32 idVenta, const Opciones& o) {
  if (!confirmarReimpresion(db, idVenta)) return false;
  // A fiscal printer without a non-fiscal slip (width 0) would print empty
  // lines: the pro-forma then goes through the report service at the
  // station's width.
  const bool fiscal = o.SalidaImpresoraFiscal && fiscal_->Habilitada() && fiscal_->AnchoDNF() > 0;
  // Fiscal output that was asked for but is not enabled stops here. Only an enabled printer of
  // width 0 falls through to the other outputs.
  if (o.SalidaImpresoraFiscal && !fiscal_->Habilitada()) return false;
  const qint32 ancho = fiscal ? fiscal_->AnchoDNF() : ancho_;
  // Without a chooser the detailed form is taken.
  const qint32 forma = elegir_ ? elegir_(QStringLiteral("Seleccionar modo de impresión"),
                                         {QStringLiteral("Formato detallado"), QStringLiteral("Formato compacto")})
                               : Detallado;
  // An answer other than the two forms counts as a cancellation, before anything is read or
  // printed.
  if (forma != Detallado && forma != Compacto) return false;
  DatosProforma d;
  QString razon;
  if (!Leer(db, idVenta, Documento::Proforma, forma == Detallado, d, razon)) return false;
  // Runs after Leer, so what the callback sets is what the slip shows.
  if (DatosEmpresa) DatosEmpresa(d);
  Texto t;
  armar(t, d, Documento::Proforma, ancho, forma == Detallado, o.NoImprimirMonto);
  if (t.NumeroLineas() == 0) return false;
  if (fiscal) {
    QString serial;
    // The serial becomes the stamp, so an empty one is treated as a slip that did not print.
    if (!fiscal_->ImprimirNoFiscal(t.salida(), serial, razon) || serial.isEmpty()) return false;
    return marcar(db, idVenta, serial);
  }
  if (!imprimir(db, t, QStringLiteral("Proforma Venta"))) return false;
  // A slip from the other outputs has no serial, so a fixed mark fills the column. The result is
  // false also when the slip came out but the stamp could not be stored.
  return marcar(db, idVenta, QStringLiteral("SI"));
}

bool ProformaVenta::EmitirAnulacionVenta(clsDB& db, qint32 idVenta, bool noImprimirMonto) {
  DatosProforma d;
  QString razon;
  // The detail flag makes no difference here: for an annulment Leer always lists line by line,
  // with the items' own descriptions.
  if (!Leer(db, idVenta, Documento::Anulacion, false, d, razon)) return false;
  if (DatosEmpresa) DatosEmpresa(d);
  Texto t;
  armar(t, d, Documento::Anulacion, ancho_, false, noImprimirMonto);
  return imprimir(db, t, QStringLiteral("Anulacion Cuenta"));
}
