/*
 * Takes a goods document from the window's state to the posting. Guardar runs Validar, the serial
 * step, ConstruirDocumento, the import step and the question in that order, and only then calls
 * the posting, so a stop or refusal before that point posts nothing. Each stage reports through
 * ResultadoGuardadoMercancia, and the first one that fails ends the save. Rights, user, inventory
 * and posting options come from entorno_, given once at construction.
 */
#include "mercancia/GuardadoMercancia.h"

#include <QSet>
#include <QVariant>

#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosEntradaSalidaInventario.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "entradas/PosteoEntradaSalida.h"
#include "mercancia/PosteoLineasMercancia.h"
#include "mercancia/PosteoSesionMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "stock/ContextoAjusteSistema.h"
#include "texto/TablaCadenas.h"
#include "traslados/ListaDepositos.h"

namespace {

// An empty text from the table falls back to the literal, decoded as UTF-8 because several of them
// carry accents.
QString cadena(int numero, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

ResultadoGuardadoMercancia rechazo(CampoMercancia campo, bool globo, const QString& mensaje) {
  ResultadoGuardadoMercancia r;
  r.estado = ResultadoGuardadoMercancia::Rechazado;
  r.campo = campo;
  r.globo = globo;
  r.mensaje = mensaje;
  return r;
}

ResultadoGuardadoMercancia detenido() {
  ResultadoGuardadoMercancia r;
  r.estado = ResultadoGuardadoMercancia::Detenido;
  return r;
}

// The text is trimmed before one blank is added, so the result reads "... en el campo Documento"
// whether or not the table's text ends in a blank.
QString campoRequerido(const char* campo) {
  return cadena(10007, "Debe ingresar un valor en el campo ").trimmed() + QLatin1Char(' ') + QLatin1String(campo);
}

// Digits only: an empty text, a sign, an inner blank or a decimal point is refused, so "0042"
// passes and "-5" or "4.2" does not. Length is not limited here.
bool esNumero(const QString& t) {
  if (t.isEmpty()) return false;
  for (const QChar c : t)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

// Fills rights, user and inventory only. The posting fields stay unset, which selects the
// session's posting with the application's settings, and RecibeEntradasWeb stays unset too.
GuardadoMercancia::Entorno GuardadoMercancia::Entorno::Actual() {
  Entorno e;
  e.Permiso = PermisosMercancia::DelUsuarioActual();
  e.Usuario = UsuarioActual::nombre();
  e.Inventario = ContextoAjusteSistema::Actual().Inventario;
  return e;
}

GuardadoMercancia::GuardadoMercancia(clsDB& db, Entorno entorno) : db_(db), entorno_(std::move(entorno)) {}

QString GuardadoMercancia::PreguntaOrden() {
  return cadena(37174, "¿Seguro desea guardar como orden de compra?");
}
QString GuardadoMercancia::PreguntaValidar() { return cadena(35165, "¿Seguro desea validar esta transacción?"); }
QString GuardadoMercancia::MensajeExito() { return cadena(10025, "Transacción realizada con éxito"); }

// Web mode counts only on an entry, while a source purchase gives 0 in either direction. An import
// that generates just the customs agent's purchase still gives 1.
qint32 GuardadoMercancia::TipoEntrada(const DocumentoMercanciaEnVentana& v, bool comoOrden) {
  const bool web = v.ModoVelmoraWeb && v.EsEntrada;
  if (comoOrden || web || v.idCompraOrigen != 0) return 0;
  if (v.EsModoImportado && v.GeneraCompraProveedor) return 0;
  return 1;
}

// Sorts the warehouses of the lines by direction, in upper case so that "dep1" and "DEP1" count
// once, then checks each group against the warehouses this user may use that way. r is written
// only when the answer is false.
bool GuardadoMercancia::depositosValidos(const DocumentoMercanciaEnVentana& v, const clsRenglonESInventario& lineas,
                                         ResultadoGuardadoMercancia& r) {
  QSet<QString> entrada, salida;
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) {
    const LineaMovimientoInventario& l = lineas.Linea(i);
    (l.Entrada ? entrada : salida) << l.idDeposito.toUpper();
  }
  const auto comprobar = [&](const QSet<QString>& usados, bool paraEntrada) {
    // A direction without lines needs no list, so a document of entries alone never queries the
    // exit warehouses.
    if (usados.isEmpty()) return true;
    ListaDepositos lista(db_, entorno_.Usuario, entorno_.Inventario);
    ListaDepositos::Filtro f;
    (paraEntrada ? f.Entrada : f.Salida) = true;
    QString inv;
    const bool hubo = lista.Llenar(f, inv);
    // A failed load refuses here only when it brought no codes; any codes it did bring are still
    // used for the check. A successful but empty list goes on and refuses the first warehouse
    // below.
    if (!hubo && lista.Codigos().isEmpty()) {
      r = rechazo(CampoMercancia::Deposito, false,
                  QStringLiteral("No se pudo leer la lista de depósitos: ") + db_.UltimoError().text());
      return false;
    }
    QSet<QString> permitidos;
    for (const QString& c : lista.Codigos()) permitidos << c.toUpper();
    // The set has no order: with several warehouses not allowed, the message names one of them,
    // not necessarily that of the first line.
    for (const QString& d : usados)
      if (!permitidos.contains(d)) {
        r = rechazo(CampoMercancia::Deposito, false,
                    QStringLiteral("El depósito ") + d +
                        (paraEntrada ? QStringLiteral(" no está disponible para entradas")
                                     : QStringLiteral(" no está disponible para salidas")) +
                        QStringLiteral(" de este usuario en el inventario ") + inv +
                        QStringLiteral(". Corrija los renglones antes de validar."));
        return false;
      }
    return true;
  };
  return comprobar(entrada, true) && comprobar(salida, false);
}

// The first check that fails decides the answer. A null lineas skips the discount and warehouse
// checks. Guardado here means only that the document may be saved: nothing is stored and id stays
// 0.
ResultadoGuardadoMercancia GuardadoMercancia::Validar(const DocumentoMercanciaEnVentana& v,
                                                      const clsRenglonESInventario* lineas, bool comoOrden,
                                                      OrigenGuardadoMercancia origen) {
  if (v.DocumentoRealizado || v.DocumentoAnulado) return detenido();
  // With no Permiso function set, every right is denied.
  const auto permiso = [&](qint32 p) { return entorno_.Permiso && entorno_.Permiso(p); };
  const bool web = v.ModoVelmoraWeb && v.EsEntrada;
  // Every path that validates a received entry asks the same right: the
  // window, the hub's exit dialog and the save after a download.
  const bool recibe = v.RecepcionVWEB || (entorno_.RecibeEntradasWeb && entorno_.RecibeEntradasWeb());
  if (v.EsEntrada && (recibe || origen == OrigenGuardadoMercancia::DescargaWeb) &&
      !permiso(PermisosMercancia::kValidarRecepcionWeb))
    return rechazo(CampoMercancia::Ninguno, false,
                   QStringLiteral("No tiene permiso para validar la recepción de mercancía enviada por el Servicio "
                                  "VelmoraCloud."));
  if (comoOrden && (!v.EsEntrada || !permiso(PermisosMercancia::kGuardarOrdenCompra)))
    return rechazo(CampoMercancia::Ninguno, false, QStringLiteral("No tiene permiso para guardar órdenes de compra."));
  // A blank number passes only with the right for that direction, and on a received entry not even
  // then. Purchase orders skip this check and the next; web orders do not.
  if (!comoOrden && v.Documento.trimmed().isEmpty() &&
      (!permiso(PermisosMercancia::SinDocumento(v.EsEntrada)) || (v.EsEntrada && recibe)))
    return rechazo(CampoMercancia::Documento, true, campoRequerido("Documento"));
  if (!comoOrden && v.NumeroControl.trimmed().isEmpty() &&
      (!permiso(PermisosMercancia::SinControl(v.EsEntrada)) || (v.EsEntrada && recibe)))
    return rechazo(CampoMercancia::Control, true, campoRequerido("Control"));
  // A discount on the total comes off lines of one tax only: one the lines
  // cannot take is refused here, never posted as none.
  if (lineas && v.OtroDescuento > Monto() && !lineas->UnicoImpuestoHomogeneo())
    return rechazo(CampoMercancia::Ninguno, false, TotalesDocumentoMercancia::TextoDescuentoNoAplicable());
  if (web) {
    if (v.PuntoDestino.trimmed().isEmpty())
      return rechazo(CampoMercancia::PuntoDestino, false, QStringLiteral("Favor elija un punto de destino"));
    const QString pedido = v.NumeroPedido.trimmed();
    if (!esNumero(pedido))
      return rechazo(CampoMercancia::Pedido, true, QStringLiteral("Debe colocar un valor numérico en el campo Pedidos"));
    // The number is stored without its leading zeros: "0042" is taken by
    // a stored "42".
    const QString guardado = PosteoEntradaSalida::NormalizarNumeroPedido(pedido);
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    clsRecordset rs;
    // Both spellings are searched: typing "0042" looks for "0042" and "42". The document's own id
    // is left out, so a stored draft does not collide with itself. One row is enough to refuse,
    // and a failed query refuses as well, since uniqueness could not be checked.
    if (!db_.AbrirRsParam(rs,
                          s.LimitarRegistrosSQL(1, QStringLiteral("SELECT idIngreso FROM IngresoMercancia WHERE "
                                                                  "idProveedor = ? AND NumeroPedido IN (?, ?) AND "
                                                                  "idIngreso <> ?")),
                          {s.ValorStrg(v.idProveedor), pedido, guardado, v.NumeroCC},
                          {.soloAvance = true, .avisarError = false}))
      return rechazo(CampoMercancia::Pedido, false, db_.UltimoError().text());
    if (!rs.Eof())
      return rechazo(CampoMercancia::Pedido, false,
                     QStringLiteral("Ya existe otro movimiento cuyo número de pedido es ") + v.NumeroPedido +
                         QStringLiteral("\r\nFavor coloque un numero único de pedido según el proveedor"));
  }
  // Starts as Rechazado, the default state; it becomes Guardado only once the warehouse check has
  // passed or was not needed.
  ResultadoGuardadoMercancia r;
  if (lineas && !web && (v.RenglonesExternos || v.idIngresoProductosOrigen != 0) && !depositosValidos(v, *lineas, r))
    return r;
  r.estado = ResultadoGuardadoMercancia::Guardado;
  return r;
}

// lineas is not const because the window's charges may be registered in it before the document is
// put together.
DocumentoEntradaSalida GuardadoMercancia::ConstruirDocumento(const DocumentoMercanciaEnVentana& v,
                                                            clsRenglonESInventario& lineas, bool comoOrden) {
  const bool web = v.ModoVelmoraWeb && v.EsEntrada;
  DocumentoEntradaSalida e;
  e.idDocumento = v.NumeroCC;
  // The row version goes along only with a stored draft; a new document has none to compare.
  if (v.NumeroCC != 0) e.RWVSBorrador = v.RWVSBorrador;
  e.idProveedor = v.idProveedor.trimmed().isEmpty() ? QStringLiteral("DEF") : v.idProveedor.trimmed();
  // Must be set before Vence, which reads it to choose between the window's due date and the
  // document's date.
  e.TipoEntrada = TipoEntrada(v, comoOrden);
  e.EsEntrada = v.EsEntrada;
  e.FechaDoc = v.FechaDoc;
  // A document of kind 0 (an order, a purchase's, a web order) and a
  // receipt fall due on the date the window shows, the supplier's credit
  // days unless the user changed it: the purchase made from the receipt
  // later owes on that date. An exit is due on its own date.
  e.Vence = (e.TipoEntrada == 0 || v.EsEntrada) && v.Vence.isValid() ? v.Vence : v.FechaDoc;
  e.Documento = v.Documento.trimmed();
  e.NumeroControl = v.NumeroControl.trimmed();
  e.NumeroPedido = v.NumeroPedido.trimmed();
  e.Categoria = v.Categoria;
  // Only a purchase order is a draft; a web order has kind 0 too but is not marked as one.
  e.Borrador = comoOrden;
  // A purchase order is no purchase yet, nor a web order one.
  e.idCompra = comoOrden || web ? 0 : v.idCompraOrigen;
  e.idIngresoProductos = v.idIngresoProductosOrigen;
  if (web) e.PuntoDestino = v.PuntoDestino.trimmed();
  // The customs agent's bill the import step kept goes with an import
  // entry, not with an order.
  if (v.EsEntrada && v.EsModoImportado && v.GeneraCompraAduana && !comoOrden && !web) {
    e.FacturaAgente = v.FacturaAduana.trimmed();
    e.ControlAgente = v.ControlAduana.trimmed();
    e.FechaFacturaAgente = v.FechaFacturaAduana;
  }
  // The charges the window shows are the ones the totals take.
  if (lineas.CargosImponibles() != v.CargosImponibles || lineas.CargosNoImponibles() != v.CargosNoImponibles)
    lineas.RegistrarCargosImpuesto(v.CargosImponibles, v.CargosNoImponibles);
  // The serials are the lines' own, as their serial step left them, unless
  // the caller brought its own.
  return PosteoLineasMercancia::Documento(lineas, e, v.OtroDescuento,
                                          v.Seriales.isEmpty() ? lineas.SerialesPorRenglon() : v.Seriales);
}

ResultadoGuardadoMercancia GuardadoMercancia::Guardar(const DocumentoMercanciaEnVentana& v,
                                                      clsRenglonESInventario& lineas, bool preguntar, bool comoOrden,
                                                      OrigenGuardadoMercancia origen, const Pasos& pasos) {
  ResultadoGuardadoMercancia r = Validar(v, &lineas, comoOrden, origen);
  if (!r.ok()) return r;
  const bool web = v.ModoVelmoraWeb && v.EsEntrada;
  // Runs before the document is built, because ConstruirDocumento copies the serials this step
  // leaves in the lines. Purchase orders and web orders skip it.
  if (!comoOrden && !web && pasos.ValidarSeriales && !pasos.ValidarSeriales(lineas)) return detenido();
  DocumentoEntradaSalida d;
  try {
    d = ConstruirDocumento(v, lineas, comoOrden);
  } catch (const std::overflow_error&) {
    // Totals out of range become an ordinary refusal, before the user is asked anything.
    return rechazo(CampoMercancia::Ninguno, false,
                   QStringLiteral("Los totales del documento exceden el monto máximo permitido."));
  }
  // Needs the built header, since the step writes the import settlement into it.
  if (pasos.ValidarImportacion && !pasos.ValidarImportacion(d)) return detenido();
  // A web order gets the purchase order question even when comoOrden is false. Without preguntar
  // or a Confirmar step the save goes on unasked.
  if (preguntar && pasos.Confirmar && !pasos.Confirmar(comoOrden || web ? PreguntaOrden() : PreguntaValidar()))
    return detenido();
  PosteoSesionMercancia::Opciones po;
  po.Posteo = entorno_.Posteo;
  po.Entorno = entorno_.EntornoPosteo;
  po.Compra = entorno_.Compra;
  // Points into v rather than copying, so v must stay alive until the posting returns.
  if (v.EsModoImportado && v.Liquidacion) po.Liquidacion = &*v.Liquidacion;
  PosteoSesionMercancia sesion(std::move(po));
  ServiciosEntradaSalidaInventario* posteo = &sesion;
  QString numero, error;
  if (!posteo->ValidarEntradaSalidaInventario(d, entorno_.Dueno, db_, numero, error)) {
    // r still says Guardado from Validar, so a failed posting has to overwrite it.
    r.estado = ResultadoGuardadoMercancia::Fallido;
    r.mensaje = error.isEmpty() ? QStringLiteral("No se pudo guardar el documento.") : error;
    return r;
  }
  r.estado = ResultadoGuardadoMercancia::Guardado;
  // Read after the posting: d went in with NumeroCC, which is 0 for a new document.
  r.id = d.idDocumento;
  r.mensaje = MensajeExito();
  return r;
}
