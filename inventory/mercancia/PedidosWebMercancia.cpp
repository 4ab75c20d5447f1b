/*
 * Downloads web and cloud documents into a goods entry, saves that entry and reports its receipt
 * to the central service, and on the central side supports orders addressed to other points. A
 * download starts in TraerPedidoVWEB, which fills the line collection and remembers the kind and
 * number it received; GuardarDescarga on the same object then accepts that document and no other.
 * ConfirmarEntrada closes the cycle by sending the saved entry and setting vwebCompleto, and
 * ChequearEntregadoVWEB tries it again for an entry still pending when it is opened. The state the
 * methods share is the remembered kind and number, the web mode flag and the exchange client.
 * Questions and remote calls take place outside the database transactions.
 */
#include "PedidosWebMercancia.h"

#include <stdexcept>

#include "DocumentoEntradaSalida.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsZelVuzazir.h"
#include "entradas/PosteoEntradaSalida.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "mercancia/DepositosMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "traslados/ListaDepositos.h"

namespace {

// Asked twice on the way to a saved download: silently in GuardarAlDescargar, to decide whether to
// save at once, and again in GuardarDescarga, which refuses to save without it.
constexpr qint32 kPermisoValidarRecepcion = 1604;
// Works in reverse for a download without serials: a user who holds it is left to look the
// document over first, and one who lacks it has the document saved at once.
constexpr qint32 kPermisoRevisarDescarga = 1606;
// The event types of a goods receipt reported to the central service:
// taken, and not taken.
constexpr qint32 kTipoEventoEntradaReportada = 13;
// Goes with the event code "EARER"; its counterpart 13 goes with "EAROK". ConfirmarEntrada keeps
// each pair together.
constexpr qint32 kTipoEventoEntradaNoReportada = 17;

// Falls back to a fixed name when there is no running application object or it has no Zel, so
// messages have a title even then.
QString producto() {
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel()) return z->NombreProducto();
  return QStringLiteral("Velmora");
}

// An empty configured mask counts as none: the fixed mask is used then too, so the callers can
// format without checking.
QString mascaraFecha() {
  if (const Aplicacion* a = AplicacionActual::get())
    if (const clsZelVuzazir* z = a->Zel())
      if (!z->sDefaultMascaraFecha.isEmpty()) return z->sDefaultMascaraFecha;
  return QStringLiteral("dd-mmm-yy");
}

void avisar(const QString& texto, const QString& titulo) {
  ServicioMensajes::MsgBox(texto, vb::OKOnly | vb::Exclamation, titulo.isEmpty() ? producto() : titulo);
}

// Builds a column reference for SQL text: alias "I" and "vwebCompleto" give "I.vwebCompleto", and
// an empty alias gives the bare name without a dot.
QString columna(const QString& alias, const char* nombre) {
  return (alias.isEmpty() ? QString() : alias + QLatin1Char('.')) + QLatin1String(nombre);
}

// Blank text becomes "0" and other text is trimmed: "  " gives "0", " 45 " gives "45".
// GuardarDescarga uses it for the document and control numbers, which the service may have left
// empty.
QString numeroOCero(const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("0") : t.trimmed(); }

// Accepts unsigned whole numbers, with surrounding blanks allowed: " 120 " passes, while "", "-5"
// and "1.5" fail. There is no check of length or range.
bool esNumeroEntero(const QString& t) {
  const QString v = t.trimmed();
  if (v.isEmpty()) return false;
  // QChar::isDigit is also true for decimal digits of other scripts, so the limit at 0x7f is what
  // narrows the test to 0 through 9.
  for (QChar ch : v)
    if (!ch.isDigit() || ch.unicode() > 0x7f) return false;
  return true;
}

}  // namespace

QString PedidosWebMercancia::Punto::Texto() const { return Descripcion + QStringLiteral(" (") + idPunto + QLatin1Char(')'); }

PedidosWebMercancia::PedidosWebMercancia(clsDB& db, bool esEntrada, QString usuario, QString inventario)
    : db_(db), esEntrada_(esEntrada), usuario_(std::move(usuario)), inventario_(std::move(inventario)) {
  // The inventory is settled once, here: the one given, else the company's own, else "DEF". The
  // other methods can therefore count on inventario_ not being empty.
  if (inventario_.isEmpty()) inventario_ = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  if (inventario_.isEmpty()) inventario_ = QStringLiteral("DEF");
}

ServiciosIntercambioMercancia& PedidosWebMercancia::servicio() {
  // Fetched on first use, so a client handed in through EstablecerServicio beforehand is kept.
  // Handing in null later makes the next call fetch the installed one again.
  if (!servicio_) servicio_ = Servicio<ServiciosIntercambioMercancia>();
  return *servicio_;
}

// Resolved at each call and not stored, so with no explicit user the rights and warehouse lists
// follow whoever is logged in at that moment.
QString PedidosWebMercancia::usuario() const { return usuario_.isEmpty() ? UsuarioActual::nombre() : usuario_; }

// Lets the hook stop the saving at a named point. GuardarDescarga calls it inside its transaction,
// after the posting ("descarga") and after the sale is claimed ("venta"); a false there makes the
// transaction body fail, with the step's name in the error.
bool PedidosWebMercancia::paso(const char* nombre, QString& error) {
  if (!antesDe_ || antesDe_(QString::fromLatin1(nombre))) return true;
  error = QStringLiteral("El paso \"") + QString::fromLatin1(nombre) + QStringLiteral("\" del guardado falló.");
  return false;
}

// ---- web order mode

bool PedidosWebMercancia::RecepcionVWEBHabilitado() { return esEntrada_ && servicio().Capacidades().Recibe(); }

bool PedidosWebMercancia::ModoVelmoraWeb() const {
  // The flag set by the window is not enough by itself: the document must be an entry and the
  // installation must be the web server. Setting the mode elsewhere therefore has no effect.
  return modoWeb_ && esEntrada_ && Servicio<ServiciosNube>()->EsServidorVWeb();
}

QList<PedidosWebMercancia::Punto> PedidosWebMercancia::Puntos(bool soloPedidosInventario) {
  QList<Punto> puntos;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString sql = QStringLiteral("SELECT idPunto, Descripcion FROM Puntos");
  if (soloPedidosInventario) sql += QStringLiteral(" WHERE PtoVelmoraRecibePedidosInventario = ") + s.sTrue();
  sql += QStringLiteral(" ORDER BY idPunto");
  clsRecordset rs;
  // A failed read gives the same empty list as a table without points; the caller cannot tell them
  // apart.
  if (!db_.AbrirRsParam(rs, sql, {}, {.soloAvance = true, .avisarError = false})) return puntos;
  for (; !rs.Eof(); rs.MoveNext()) puntos << Punto{rs.Texto(QStringLiteral("idPunto")), rs.Texto(QStringLiteral("Descripcion"))};
  return puntos;
}

QString PedidosWebMercancia::InventarioPunto(const QString& idPunto) {
  if (idPunto.isEmpty()) return {};
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // A branch is identified by company and branch code together, so the join needs both columns;
  // joining on the branch code alone could pick up another company's inventory.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT P.idCompania, P.idSedeCompania, S.Inv FROM Puntos P INNER JOIN "
                                       "CompaniasSede S ON P.idCompania = S.idCompania AND P.idSedeCompania = "
                                       "S.idCompaniaSede WHERE P.idPunto = ?"),
                        {s.ValorStrg(idPunto, false)}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("Inv"));
}

bool PedidosWebMercancia::DepositosDocumento(const QString& idPunto, QStringList& codigos, QString& inventario) {
  codigos.clear();
  inventario.clear();
  // In web order mode the point decides the inventory, and a point without one ends here with
  // false and an empty list. Outside this mode inventario stays empty, both as the argument to
  // Llenar and as the value handed back.
  if (ModoVelmoraWeb()) {
    inventario = InventarioPunto(idPunto);
    if (inventario.isEmpty()) return false;
  }
  ListaDepositos lista(db_, usuario(), inventario_);
  ListaDepositos::Filtro f;
  // Exactly one of the two flags is set, so an entry is offered entry warehouses and an exit is
  // offered exit warehouses.
  f.Entrada = esEntrada_;
  f.Salida = !esEntrada_;
  const bool ok = lista.Llenar(f, inventario);
  if (ok) codigos = lista.Codigos();
  return ok;
}

// The list is emptied before reading, so after a failure it holds nothing. TraerPedidoVWEB relies
// on this: it ignores the result, and an empty list rejects whatever warehouse is chosen.
bool PedidosWebMercancia::depositosEntrada(QStringList& codigos) {
  DepositosMercancia lista(db_, usuario(), inventario_, true);
  codigos.clear();
  if (!lista.Llenar()) return false;
  codigos = lista.Codigos();
  return true;
}

bool PedidosWebMercancia::ComprobarOrdenWeb(const QString& idPunto, const QString& proveedor,
                                            const QString& numeroPedido, qint32 idDocumento, QString& error) {
  error.clear();
  if (idPunto.trimmed().isEmpty()) {
    error = QStringLiteral("Favor elija un punto de destino");
    return false;
  }
  if (!esNumeroEntero(numeroPedido)) {
    error = QStringLiteral("El número de pedido de una orden de entrada hacia los puntos debe ser numérico.");
    return false;
  }
  // The number is compared in its normalised form, the same one yaDescargado and
  // PedidoSinEntradaPendienteOK search by. Comparing the text as typed could miss an entry stored
  // under the normalised number.
  const QString numero = PosteoEntradaSalida::NormalizarNumeroPedido(numeroPedido.trimmed());
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // The last condition leaves out the entry being saved again, which would otherwise collide with
  // its own number. Annulled entries count as well, since the query does not filter on Anulado: a
  // number used by one stays taken for that supplier.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idIngreso FROM IngresoMercancia WHERE idProveedor = ? AND "
                                       "NumeroPedido = ? AND idIngreso <> ?"),
                        {s.ValorStrg(proveedor, false), numero, idDocumento}, {.soloAvance = true, .avisarError = false})) {
    error = QStringLiteral("No se pudo comprobar el número de pedido.");
    return false;
  }
  if (!rs.Eof()) {
    error = QStringLiteral("El número de pedido ") + numero +
            QStringLiteral(" ya está registrado para este proveedor (entrada ") +
            rs.Texto(QStringLiteral("idIngreso")) + QStringLiteral(").");
    return false;
  }
  return true;
}

QString PedidosWebMercancia::FechaEntrega(const QVariant& completo, const QVariant& ultimaConexion) {
  // Both values come from nullable columns, and either one missing means there is no date to show.
  // The date appears only for a completed order, even if the point has connected since.
  if (completo.isNull() || ultimaConexion.isNull() || !completo.isValid() || !ultimaConexion.isValid()) return {};
  if (!clsRecordset::LogicoDe(completo)) return {};
  return FormatoValores::formatear(ultimaConexion.toDateTime(), mascaraFecha());
}

QString PedidosWebMercancia::CondicionConfirmada(const clsSQLSyntaxEngine& s, const QString& alias) {
  return columna(alias, "vwebCompleto") + QStringLiteral(" = ") + s.sTrue();
}

// NULL has to be tested explicitly: in SQL a comparison with NULL is not true, so a row whose
// vwebCompleto was never set would match neither this condition nor CondicionConfirmada. The
// parentheses matter because callers append the text after other conditions with AND; without them
// the OR would escape those conditions and let in other entries.
QString PedidosWebMercancia::CondicionPorConfirmar(const clsSQLSyntaxEngine& s, const QString& alias) {
  const QString c = columna(alias, "vwebCompleto");
  return QStringLiteral("(") + c + QStringLiteral(" IS NULL OR ") + c + QStringLiteral(" <> ") + s.sTrue() +
         QStringLiteral(")");
}

QString PedidosWebMercancia::FiltroBusquedaOrdenes(const clsSQLSyntaxEngine& s, qint32 modo, const QString& alias) {
  // A destination point is what marks an entry as a web order, so each of the three modes starts
  // from this test. With alias "I", mode 2 yields "I.vwebPuntoDestino IS NOT NULL AND
  // (I.vwebCompleto IS NULL OR I.vwebCompleto <> ...)", ending in the engine's own literal for
  // true.
  const QString orden = columna(alias, "vwebPuntoDestino") + QStringLiteral(" IS NOT NULL");
  switch (modo) {
    case 1:
      return orden + QStringLiteral(" AND ") + CondicionConfirmada(s, alias);
    case 2:
      return orden + QStringLiteral(" AND ") + CondicionPorConfirmar(s, alias);
    case 3:
      return orden;
    default:
      return {};
  }
}

// ---- download

bool PedidosWebMercancia::PedidoSinEntradaPendienteOK(qint32 tipo, const QString& numero) {
  if (tipo != kPedido) return true;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // Looks for posted, standing entries with this order number that the central service has not
  // confirmed. The supplier is not part of the search, because at this point the document has not
  // been fetched and its supplier is unknown.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idIngreso, Documento, FechaValidacion FROM IngresoMercancia WHERE "
                                       "MovimientoRealizado = ") +
                            s.sTrue() + QStringLiteral(" AND Anulado <> ") + s.sTrue() +
                            QStringLiteral(" AND NumeroPedido = ? AND ") + CondicionPorConfirmar(s) +
                            QStringLiteral(" ORDER BY idIngreso"),
                        {PosteoEntradaSalida::NormalizarNumeroPedido(numero)},
                        {.soloAvance = true, .avisarError = false}))
    return false;
  if (rs.Eof()) return true;
  // Only the first entry by code is named. If entries 40 and 52 both wait, the message names 40,
  // and 52 is named on the next attempt after 40 has been confirmed.
  avisar(QStringLiteral("No se puede procesar esta operación antes de validar en servidor central la siguiente "
                        "entrada de artículos registrada anteriormente: \n\nCódigo Ingreso: ") +
             rs.Texto(QStringLiteral("idIngreso")) + QStringLiteral("\nNumero Documento: ") +
             rs.Texto(QStringLiteral("Documento")) + QStringLiteral("\nFecha: ") +
             FormatoValores::formatear(rs.Valor(QStringLiteral("FechaValidacion")).toDateTime(), mascaraFecha()) +
             QStringLiteral("\n\nPara validar ese movimiento solo debe abrirlo haciendo click en Revisar y buscando "
                            "por el código suministrado."),
         {});
  return false;
}

// Finds the standing entry a document was already saved as, by supplier, kind and number. Annulled
// entries are left out, so annulling one lets its document be downloaded again. False with
// idIngreso 0 also covers a failed read, the opposite of what ventaIngresada answers.
bool PedidosWebMercancia::yaDescargado(const QString& proveedor, qint32 tipo, const QString& numero,
                                      qint32& idIngreso) {
  idIngreso = 0;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idIngreso FROM IngresoMercancia WHERE idProveedor = ? AND "
                                       "vwebTipoDescarga = ? AND NumeroPedido = ? AND Anulado = ") +
                            s.sFalse(),
                        {s.ValorStrg(proveedor, false), tipo, PosteoEntradaSalida::NormalizarNumeroPedido(numero)},
                        {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return false;
  idIngreso = rs.Valor(QStringLiteral("idIngreso")).toInt();
  return true;
}

bool PedidosWebMercancia::ventaIngresada(qint32 venta, qint32& idIngreso) {
  idIngreso = 0;
  clsRecordset rs;
  // Unreadable counts as entered: a sale is never entered twice.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idIngreso FROM vwebVentasDescargadas WHERE idVenta = ?"), {venta},
                        {.soloAvance = true, .avisarError = false}))
    return true;
  if (rs.Eof()) return false;
  // The caller gets the entry's code for its message. When the read failed, the method has already
  // returned true with idIngreso 0, which is why callers word the message without a code in that
  // case.
  idIngreso = rs.Valor(QStringLiteral("idIngreso")).toInt();
  return true;
}

// Works in a fixed order: choose the document, fetch it, check it against the local database,
// settle the warehouse, and only then touch the collection. A refusal at any of the earlier steps
// thus leaves the caller's lines as they were.
bool PedidosWebMercancia::TraerPedidoVWEB(clsRenglonESInventario& c, const Preguntas& p) {
  if (!esEntrada_) return false;
  ServiciosIntercambioMercancia& srv = servicio();
  if (!srv.Disponible()) {
    avisar(ServiciosIntercambioMercancia::TextoNoDisponible(), {});
    return false;
  }
  // Which document: the dialog offers only the kinds this branch receives.
  const CapacidadesRecepcionVWEB cap = srv.Capacidades();
  if (!cap.Recibe()) {
    avisar(QStringLiteral("Esta base de datos no está habilitada para descargar documentos desde VelmoraWeb"), {});
    return false;
  }
  qint32 tipo = -1;
  qint32 numero = 0;
  // An unset question, a cancelled dialog and a number of zero or less all end here without a
  // message.
  if (!p.PedirDocumento || !p.PedirDocumento(cap, tipo, numero) || numero <= 0) return false;
  // The answer is checked against the capabilities again and not taken from the dialog on trust.
  // Orders need RecibePedidosInventario, invoices and delivery notes need RecibeCompraProductos;
  // the initial -1 matches neither and is refused.
  const bool permitido = (tipo == kPedido && cap.RecibePedidosInventario) ||
                         ((tipo == kFacturaVenta || tipo == kNotaEntrega) && cap.RecibeCompraProductos);
  if (!permitido) {
    avisar(QStringLiteral("Esta base de datos no está habilitada para descargar documentos desde VelmoraWeb"), {});
    return false;
  }
  const QString numeroTexto = QString::number(numero);
  // Comes before the query to the service, so an order with an unconfirmed earlier entry is
  // stopped without a remote call.
  if (!PedidoSinEntradaPendienteOK(tipo, numeroTexto)) return false;

  DocumentoDescargadoVWEB doc;
  QString error;
  // Orders are looked up by number alone; for a sale the kind goes along too, because an invoice
  // and a delivery note may carry the same number.
  const ServiciosIntercambioMercancia::Resultado r =
      tipo == kPedido ? srv.ConsultarEntradaPedido(numeroTexto, doc, error)
                      : srv.ConsultarEntradaVenta(tipo, numero, doc, error);
  switch (r) {
    case ServiciosIntercambioMercancia::Resultado::Exito:
      break;
    case ServiciosIntercambioMercancia::Resultado::Rechazada:
      avisar(QStringLiteral("Verifique que haya introducido el número correcto de pedido, factura o nota de "
                            "entrega.\n\nEspere unos minutos, compruebe la conexión a Internet e intente nuevamente."),
             QStringLiteral("Error al realizar consulta"));
      return false;
    case ServiciosIntercambioMercancia::Resultado::SinConexion:
      avisar(QStringLiteral("Favor compruebe su conexión a Internet y al Servidor VelmoraCloud antes de volver a "
                            "intentar."),
             QStringLiteral("No hay conexión al Servicio VelmoraCloud"));
      return false;
    case ServiciosIntercambioMercancia::Resultado::NoDisponible:
      avisar(error.isEmpty() ? ServiciosIntercambioMercancia::TextoNoDisponible() : error, {});
      return false;
  }
  if (doc.Renglones.isEmpty()) {
    avisar(QStringLiteral("El documento descargado no tiene renglones."), {});
    return false;
  }
  // Can only be asked now: the supplier, part of the key, is known from the fetched document.
  // GuardarDescarga repeats the test, since another station may save the document in between.
  if (qint32 previa = 0; yaDescargado(doc.Proveedor, tipo, numeroTexto, previa)) {
    avisar(QStringLiteral("Este documento ya fue descargado en la entrada de mercancía ") + QString::number(previa) +
               QStringLiteral("."),
           {});
    return false;
  }
  if (tipo != kPedido && doc.VentaServidor > 0) {
    if (qint32 previa = 0; ventaIngresada(doc.VentaServidor, previa)) {
      avisar(previa > 0 ? QStringLiteral("Este documento ya fue descargado en la entrada de mercancía ") +
                              QString::number(previa) + QStringLiteral(".")
                        : QStringLiteral("Este documento ya fue descargado."),
             {});
      return false;
    }
  }
  // Every item must be known here; its serial flag comes from this
  // installation's item master.
  QList<bool> seriales;
  {
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    for (const RenglonDescargadoVWEB& l : doc.Renglones) {
      clsRecordset rs;
      if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT RequiereSeriales FROM Items WHERE idItem = ?"),
                            {s.ValorStrg(l.idItem, false)}, {.soloAvance = true, .avisarError = false}) ||
          rs.Eof()) {
        avisar(QStringLiteral("El artículo ") + l.idItem +
                   QStringLiteral(" del documento descargado no existe en esta base de datos."),
               {});
        return false;
      }
      // Appended in line order, so seriales[i] belongs to doc.Renglones[i] in the loop that fills
      // the collection.
      seriales << clsRecordset::LogicoDe(rs.Valor(QStringLiteral("RequiereSeriales")));
    }
  }
  // Lines the service sent without a warehouse go to one the user picks.
  bool faltaDeposito = false;
  for (const RenglonDescargadoVWEB& l : doc.Renglones) faltaDeposito = faltaDeposito || l.idDeposito.trimmed().isEmpty();
  QString deposito;
  if (faltaDeposito) {
    QStringList depositos;
    // Read only when some line lacks a warehouse. Warehouses named by the service are not compared
    // with the user's list here; GuardarDescarga does that for each line before saving.
    depositosEntrada(depositos);
    if (p.ElegirDeposito) deposito = p.ElegirDeposito(depositos);
    if (deposito.isEmpty() || !depositos.contains(deposito, Qt::CaseInsensitive)) {
      avisar(QStringLiteral("Usuario no seleccionó depósito para recibir pedido"), {});
      return false;
    }
  }

  // The lines go into the emptied collection; on any failure it is left
  // empty again, as before a download.
  c.Limpiar();
  try {
    for (qsizetype i = 0; i < doc.Renglones.size(); ++i) {
      const RenglonDescargadoVWEB& l = doc.Renglones[i];
      DatosLineaMercancia d;
      d.RequiereSerial = seriales[i];
      d.idItem = l.idItem;
      d.Descripcion = l.Descripcion;
      d.Cant = l.Cantidad;
      // The picked warehouse fills the gaps only. With lines for "A", "" and "B" and "C" picked,
      // the result is "A", "C" and "B".
      d.idDeposito = l.idDeposito.trimmed().isEmpty() ? deposito : l.idDeposito;
      d.Unidad = l.idUnidad;
      d.PrecioUnitario = l.CostoUnitario;
      d.Entrada = true;
      d.vwebMI = l.idMovimientoCentral;
      // The quantity sent is kept apart from Cant as a 32-bit integer, and GuardarDescarga later
      // writes it to the ledger row. A quantity with no such integer form is recorded as 0.
      const std::optional<qint32> tope = l.Cantidad.aEntero32();
      d.vwebCantidad = tope.value_or(0);
      d.Descuento = l.DescuentoUnitario;
      d.Exento = l.Exento;
      d.Capa = l.Capa;
      // The pattern cells are copied into an array of fixed size, so the pattern is taken over
      // only when the service sent exactly that many cells. With any other count the line enters
      // without a pattern, and no index runs past either side.
      if (!l.idPatron.isEmpty() && l.CeldasPatron.size() == static_cast<qsizetype>(d.Patron.size())) {
        d.idPatron = l.idPatron;
        for (size_t k = 0; k < d.Patron.size(); ++k) d.Patron[k] = l.CeldasPatron[static_cast<qsizetype>(k)];
      }
      bool condensar = false;
      const qint32 id = c.Agregar(d, condensar);
      // Agregar reports a refused line with 0. Throwing brings that case to the same handler as
      // real exceptions, so a half-filled collection is never left behind.
      if (id == 0) throw std::runtime_error("renglón rechazado");
      // The local item master decides: serials sent for an item that does not require them here
      // are ignored.
      if (d.RequiereSerial)
        for (const QString& serial : l.Seriales) c.InsertarSerialEnRenglon(id, serial);
    }
    c.RegistrarCargosImpuesto(doc.CargosImponibles, doc.CargosNoImponibles);
  } catch (const std::exception&) {
    c.Limpiar();
    avisar(QStringLiteral("No se pudieron cargar los renglones del documento descargado."), {});
    return false;
  }
  // The document's identity is set after all lines are in, so a failed load does not reach it. An
  // order carries its central entry and no sale; an invoice or delivery note carries its sale and
  // no central entry.
  c.ProveedorVWEB = doc.Proveedor;
  c.IngresoVWEB = tipo == kPedido ? doc.IngresoCentral : 0;
  c.DocumentoVWEB = doc.Documento;
  c.ControlVWEB = doc.Control;
  c.PedidoVWEB = numeroTexto;
  c.VentaVWEB = tipo == kPedido ? 0 : doc.VentaServidor;
  c.RestringidoVWEB = true;
  // GuardarDescarga compares these with the collection, which ties the saving to the document
  // received last by this object.
  tipoDescargado_ = tipo;
  pedidoDescargado_ = numeroTexto;
  return true;
}

bool PedidosWebMercancia::GuardarAlDescargar(const clsRenglonESInventario& c, bool serialesCompletos) {
  // Saved at once only for a user who may save it: the same right every
  // path that validates a received entry asks, asked here without a word.
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoValidarRecepcion, usuario(), QString(), false, false))
    return false;
  // One serialised line is enough to make completeness of the serials decide; permission 1606 is
  // then not asked. Example: a user with 1604 and complete serials saves at once even when holding
  // 1606.
  bool haySeriales = false;
  for (qint32 i = 1; i <= c.Renglones(); ++i) haySeriales = haySeriales || c.Linea(i).RequiereSeriales;
  if (haySeriales) return serialesCompletos;
  return !Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoRevisarDescarga, usuario(), QString(), false, false);
}

bool PedidosWebMercancia::GuardarDescarga(clsRenglonESInventario& c, const DocumentoEntradaSalida& encabezado,
                                          ServiciosEntradaSalidaInventario& posteo, qint32& idIngreso,
                                          QString& error) {
  idIngreso = 0;
  error.clear();
  // Everything is asked and checked here, before the transaction.
  if (!esEntrada_ || !c.RestringidoVWEB || tipoDescargado_ < 0 || c.PedidoVWEB != pedidoDescargado_) {
    error = QStringLiteral("No hay un documento descargado del Servicio VelmoraCloud que guardar.");
    return false;
  }
  if (!servicio().Disponible()) {
    error = ServiciosIntercambioMercancia::TextoNoDisponible();
    return false;
  }
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoValidarRecepcion, usuario(), QString(), true, false)) {
    error = QStringLiteral("No tiene permiso para validar la recepción de mercancía.");
    return false;
  }
  QStringList depositos;
  // Unlike in TraerPedidoVWEB, a failed read is reported by itself here; otherwise the first line
  // would be blamed for a warehouse that is not available.
  if (!depositosEntrada(depositos)) {
    error = QStringLiteral("No se pudieron leer los depósitos de entrada del usuario.");
    return false;
  }
  for (qint32 i = 1; i <= c.Renglones(); ++i) {
    const LineaMovimientoInventario& l = c.Linea(i);
    if (!depositos.contains(l.idDeposito, Qt::CaseInsensitive)) {
      error = QStringLiteral("El depósito ") + l.idDeposito + QStringLiteral(" del renglón ") + QString::number(i) +
              QStringLiteral(" (") + l.idItem + QStringLiteral(") no está disponible para entradas de este usuario.");
      return false;
    }
  }
  // Taken into a local so that the checks, the transaction and the lookup after a failure all work
  // with the same kind.
  const qint32 tipo = tipoDescargado_;
  if (qint32 previa = 0; yaDescargado(c.ProveedorVWEB, tipo, c.PedidoVWEB, previa)) {
    error = QStringLiteral("Este documento ya fue descargado en la entrada de mercancía ") + QString::number(previa) +
            QStringLiteral(".");
    return false;
  }

  // Works on a copy of the window's header and overrides what the download dictates. idDocumento 0
  // makes it a new entry, and the destination point is cleared because this is a receipt, not an
  // order for another point. The identity fields are set before DocumentoParaPosteo receives the
  // header.
  DocumentoEntradaSalida base = encabezado;
  base.idDocumento = 0;
  base.EsEntrada = true;
  base.PuntoDestino.clear();
  base.idProveedor = c.ProveedorVWEB;
  base.NumeroPedido = c.PedidoVWEB;
  base.Documento = numeroOCero(c.DocumentoVWEB);
  base = c.DocumentoParaPosteo(base);
  const QString control = numeroOCero(c.ControlVWEB);
  QList<qint32> centrales;
  for (qint32 i = 1; i <= c.Renglones(); ++i) centrales << c.Linea(i).vwebidMovimientoInventario;
  QList<QVariant> topes;
  for (qint32 i = 1; i <= c.Renglones(); ++i) topes << c.Linea(i).vwebCantidad;
  const qint32 central = c.IngresoVWEB;
  // For an order this is 0, which switches off every sale step below: the check before saving, the
  // claim inside the transaction and the lookup after a failure.
  const qint32 venta = tipo == kPedido ? 0 : c.VentaVWEB;
  if (qint32 previa = 0; venta > 0 && ventaIngresada(venta, previa)) {
    error = previa > 0 ? QStringLiteral("Este documento ya fue descargado en la entrada de mercancía ") +
                             QString::number(previa) + QStringLiteral(".")
                       : QStringLiteral("Este documento ya fue descargado.");
    return false;
  }

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  qint32 nuevo = 0;
  bool claveRepetida = false;
  // The posting runs inside this transaction: the entry, its stock and the
  // marks of the download stand or fall together.
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // The captured variables are set afresh on entry, so a repeated run of the body would not
    // inherit an id, a flag or an error from the run before.
    nuevo = 0;
    claveRepetida = false;
    error.clear();
    // The posting works on its own copy: it puts the new code in d.idDocumento, while base keeps 0
    // and its lines remain available for the comparison below.
    DocumentoEntradaSalida d = base;
    QString numero;
    if (!posteo.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error)) return false;
    if (!paso("descarga", error)) return false;
    nuevo = d.idDocumento;
    // The sale is claimed for good by the entry saved from it: of two
    // stations saving it at once, the key lets one through.
    if (venta > 0) {
      qint32 claim = 0;
      if (!db_.EjecutarSQLParam(QStringLiteral("INSERT INTO vwebVentasDescargadas (idVenta, idIngreso, Fecha) VALUES "
                                               "(?, ?, ") +
                                    s.AhoraServidor() + QStringLiteral(")"),
                                &claim, {venta, nuevo}, {.avisarError = false}) ||
          claim != 1) {
        // Leaves error empty and only raises the flag; the message, with the code of the entry
        // that holds the sale, is composed once the transaction has ended.
        claveRepetida = true;
        return false;
      }
      if (!paso("venta", error)) return false;
    }
    qint32 n = 0;
    // Marks the posted entry as a download pending confirmation. The conditions make the mark a
    // one-time step: the entry must be posted and still have no download kind, so anything but
    // exactly one row changed undoes the whole saving. A central code of 0 is stored as NULL,
    // typed as an integer for the binding.
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE IngresoMercancia SET vwebTipoDescarga = ?, NumeroControl = ?, "
                                             "vwebCodigoMovimiento = ?, vwebCompleto = ") +
                                  s.sFalse() +
                                  QStringLiteral(" WHERE idIngreso = ? AND MovimientoRealizado = ") + s.sTrue() +
                                  QStringLiteral(" AND vwebTipoDescarga IS NULL"),
                              &n,
                              {tipo, control, central != 0 ? QVariant(central) : QVariant(QMetaType(QMetaType::Int)),
                               nuevo},
                              {.avisarError = false})) {
      claveRepetida = true;
      return false;
    }
    if (n != 1) {
      error = QStringLiteral("Conflicto de concurrencia");
      return false;
    }
    // The ledger rows of the entry, in the order of its lines.
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idMovimientoInventario, idItem FROM MovimientoInventario_A WHERE "
                                         "Tipo = 0 AND idIngreso = ? ORDER BY idMovimientoInventario"),
                          {nuevo}, {.soloAvance = true, .avisarError = false})) {
      error = db_.UltimoError().text();
      return false;
    }
    QList<qint32> filas;
    QStringList items;
    for (; !rs.Eof(); rs.MoveNext()) {
      filas << rs.Valor(QStringLiteral("idMovimientoInventario")).toInt();
      items << rs.Texto(QStringLiteral("idItem"));
    }
    // The result set is closed before the updates of the same table that follow on this
    // connection.
    rs.Close();
    // Position is the only link between ledger rows and downloaded lines, so the counts must
    // agree. Three lines posted as two rows would give a row the central identity of the wrong
    // line.
    if (filas.size() != centrales.size()) {
      error = QStringLiteral("Los renglones guardados no corresponden a los del documento descargado.");
      return false;
    }
    for (qsizetype i = 0; i < filas.size(); ++i) {
      // Second guard on the pairing: the item at each position must be the same, compared without
      // regard to case. With A, B, B downloaded, rows A, B, B pass and rows B, A, B are refused.
      if (items[i].compare(base.Renglones[i].idItem, Qt::CaseInsensitive) != 0) {
        error = QStringLiteral("Los renglones guardados no corresponden a los del documento descargado.");
        return false;
      }
      // Exactly one row must change per line. If the statement ran but changed none, the database
      // may have no error text to give; the general message set after the transaction covers that.
      if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET vwebidMovimientoInventario = ?, "
                                               "vwebCantidad = ? WHERE idMovimientoInventario = ?"),
                                &n, {centrales[i], topes[i], filas[i]}, {.avisarError = false}) ||
          n != 1) {
        error = db_.UltimoError().text();
        return false;
      }
    }
    return true;
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    qint32 previa = 0;
    // Looks for the cause after the transaction failed: if another station saved the same document
    // or sale meanwhile, the user is told so in place of a technical error.
    if (claveRepetida || yaDescargado(c.ProveedorVWEB, tipo, c.PedidoVWEB, previa) ||
        (venta > 0 && ventaIngresada(venta, previa))) {
      // Asked again because a raised claveRepetida short-circuits the condition above and leaves
      // previa at 0. The document is looked up first and the sale second, since yaDescargado
      // resets previa when it finds nothing.
      if (!yaDescargado(c.ProveedorVWEB, tipo, c.PedidoVWEB, previa) && venta > 0) ventaIngresada(venta, previa);
      error = previa > 0 ? QStringLiteral("Este documento ya fue descargado en la entrada de mercancía ") +
                               QString::number(previa) + QStringLiteral(".")
                         : QStringLiteral("Este documento ya fue descargado.");
    } else if (error.isEmpty()) {
      error = db_.UltimoError().text();
      if (error.trimmed().isEmpty()) error = QStringLiteral("No se pudo guardar la entrada descargada.");
    }
    return false;
  }
  // Handed out only after the commit; on every failure path the caller keeps the 0 set at the
  // start.
  idIngreso = nuevo;
  return true;
}

// ---- confirmation

bool PedidosWebMercancia::EntradaPorConfirmar(qint32 idIngreso) {
  if (idIngreso <= 0) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // Requires the entry to be posted, not annulled and still pending. A failed read counts as
  // nothing to confirm, so ChequearEntregadoVWEB then lets the entry open.
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idIngreso FROM IngresoMercancia WHERE idIngreso = ? AND "
                                         "MovimientoRealizado = ") +
                              s.sTrue() + QStringLiteral(" AND Anulado = ") + s.sFalse() + QStringLiteral(" AND ") +
                              CondicionPorConfirmar(s),
                          {idIngreso}, {.soloAvance = true, .avisarError = false}) &&
         !rs.Eof();
}

// Used after a lost update in ConfirmarEntrada, to tell an entry that another station has
// confirmed from one that was changed in some other way.
bool PedidosWebMercancia::confirmada(qint32 idIngreso) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idIngreso FROM IngresoMercancia WHERE idIngreso = ? AND ") +
                              CondicionConfirmada(s),
                          {idIngreso}, {.soloAvance = true, .avisarError = false}) &&
         !rs.Eof();
}

bool PedidosWebMercancia::ChequearEntregadoVWEB(qint32 idIngreso) {
  // True means that opening may go on, not that the entry is confirmed: windows that do not
  // receive and entries that are not pending pass here without a call to the service.
  if (!RecepcionVWEBHabilitado() || !EntradaPorConfirmar(idIngreso)) return true;
  QString error;
  if (ConfirmarEntrada(idIngreso, error)) return true;
  avisar(error, {});
  return false;
}

bool PedidosWebMercancia::ConfirmarEntrada(qint32 idIngreso, QString& error) {
  error.clear();
  ServiciosIntercambioMercancia& srv = servicio();
  if (!srv.Disponible()) {
    error = ServiciosIntercambioMercancia::TextoNoDisponible();
    return false;
  }
  // The row as it was when it was sent: marked only while it is still so.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT RWVS FROM IngresoMercancia WHERE idIngreso = ? AND MovimientoRealizado = ") +
                            s.sTrue() + QStringLiteral(" AND Anulado = ") + s.sFalse() + QStringLiteral(" AND ") +
                            CondicionPorConfirmar(s),
                        {idIngreso}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof()) {
    error = QStringLiteral("La entrada ") + QString::number(idIngreso) +
            QStringLiteral(" no está validada, fue anulada o ya fue confirmada en el servidor central.");
    return false;
  }
  // The row version is read before sending and demanded again when marking. If it was 7 and
  // another station's change has made it 8, the update matches no row and the answer is not
  // applied to an entry that differs from the one reported.
  const qint32 version = rs.Valor(QStringLiteral("RWVS")).toInt();
  rs.Close();

  auto seguridad = Servicio<ServiciosSeguridad>();
  // Common exit for failures from the sending onwards: composes the error, logs the event and
  // returns false, so callers can return its result directly. The two refusals above, before
  // anything is sent, log nothing.
  const auto fallo = [&](const QString& motivo) {
    error = QStringLiteral("Error al registrar la operación en servidor central");
    if (!motivo.isEmpty()) error += QStringLiteral(":\n\n") + motivo;
    seguridad->RegistrarEvento(kTipoEventoEntradaNoReportada, QStringLiteral("EARER"),
                               QStringLiteral("Código Entrada: ") + QString::number(idIngreso), idIngreso, {}, 0, &db_);
    return false;
  };
  qint32 respuesta = 0;
  QString motivo;
  // The remote call is made with no transaction open, so no row stays locked while the service
  // answers. Sending comes before marking: if the mark then fails, the entry stays pending and is
  // sent again on a later attempt, so the service can receive the same entry twice.
  if (srv.EnviarEntradaInventario(idIngreso, respuesta, motivo) != ServiciosIntercambioMercancia::Resultado::Exito)
    return fallo(motivo);
  // Only the entry sent is marked: an answer about another one confirms
  // nothing.
  if (respuesta != idIngreso)
    return fallo(QStringLiteral("La respuesta del servidor central corresponde a la entrada ") +
                 QString::number(respuesta) + QStringLiteral(", no a la enviada (") + QString::number(idIngreso) +
                 QStringLiteral(")."));
  qint32 n = 0;
  bool conflicto = false;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    conflicto = false;
    if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE IngresoMercancia SET vwebCompleto = ") + s.sTrue() +
                                  QStringLiteral(" WHERE idIngreso = ? AND RWVS = ? AND MovimientoRealizado = ") +
                                  s.sTrue() + QStringLiteral(" AND Anulado = ") + s.sFalse() + QStringLiteral(" AND ") +
                                  CondicionPorConfirmar(s),
                              &n, {idIngreso, version}, {.avisarError = false}))
      return false;
    // Separates the two ways to fail: no row matched (conflict) and a failed statement, which
    // leaves this false and is reported with the database's own text.
    conflicto = n != 1;
    return !conflicto;
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    // Another station marked it meanwhile from the same answer: it stands
    // confirmed, which is all that was asked.
    if (conflicto && confirmada(idIngreso)) {
      seguridad->RegistrarEvento(kTipoEventoEntradaReportada, QStringLiteral("EAROK"),
                                 QStringLiteral("Código Entrada: ") + QString::number(idIngreso), idIngreso, {}, 0,
                                 &db_);
      return true;
    }
    return fallo(conflicto ? QStringLiteral("Conflicto de concurrencia") : db_.UltimoError().text());
  }
  // Logged after the commit, so the success event is not written for a mark that was rolled back.
  seguridad->RegistrarEvento(kTipoEventoEntradaReportada, QStringLiteral("EAROK"),
                             QStringLiteral("Código Entrada: ") + QString::number(idIngreso), idIngreso, {}, 0, &db_);
  return true;
}
