/*
 * Carries out what a user asks of a stored purchase: looking one up, correcting its header,
 * voiding it or classifying it. Each action takes the database and the session from a set of
 * replaceable functions, reads the purchase as it is stored, lets the purchase classes decide and
 * write, and shows the outcome in a message box. The purchase read at the start is the one handed
 * to the write. The caller passes in whether the user may edit, and gets back a plain result: an
 * id, a success flag or the new classification.
 */
#include "ui/AccionesMantenimientoCompra.h"

#include <QWidget>

#include "IClasificacionContable.h"
#include "RegistroServicios.h"
#include "ServiciosNube.h"
#include "busqueda/IVentanaBusquedaTouch.h"
#include "busqueda/basBusquedaTouch.h"
#include "clsDB.h"
#include "compras/AnulacionCompra.h"
#include "compras/ClasificacionCompra.h"
#include "compras/IPreguntasCompra.h"
#include "cuentas/DerechosCuenta.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "preguntas/PreguntasDocumento.h"
#include "seguridad/Seguridad.h"
#include "ui/dlgClasificacionContable.h"
#include "ui/dlgRevisarCompras.h"

namespace {

// The checks' questions and refusals as message boxes, for a caller that
// has no balloons of its own.
class PreguntasCompraMensajes : public IPreguntasCompra {
 public:
  explicit PreguntasCompraMensajes(QString titulo) : titulo_(std::move(titulo)) {}
  // The field is ignored, as a message box cannot point at one; the text is shown under the given
  // title, or under the window's when that is empty.
  void Globo(Campo, const QString& texto, const QString& titulo) override {
    ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo.isEmpty() ? titulo_ : titulo);
  }
  void Avisar(const QString& texto, const QString& titulo) override {
    ServicioMensajes::MsgBox(texto, vb::Exclamation, titulo.isEmpty() ? titulo_ : titulo);
  }
  // Only OK counts as a yes; closing the box or cancelling is a no.
  bool Confirmar(const QString& texto) override {
    return ServicioMensajes::MsgBox(texto, vb::OKCancel | vb::Question, titulo_) == vb::OK;
  }
  // A header correction never reaches the import step.
  bool VerificarDatosImportacion() override { return false; }

 private:
  QString titulo_;
};

}  // namespace

AccionesMantenimientoCompra::AccionesMantenimientoCompra() : AccionesMantenimientoCompra(EntornoAplicacion()) {}

// Fills only the functions that the caller left empty, so a caller can replace one, such as the
// purchase picker, and keep the application's others. The validation options and the image removal
// are taken as given.
AccionesMantenimientoCompra::AccionesMantenimientoCompra(Entorno entorno) : e_(std::move(entorno)) {
  const Entorno a = EntornoAplicacion();
  if (!e_.base) e_.base = a.base;
  if (!e_.sesion) e_.sesion = a.sesion;
  if (!e_.esServidorVWeb) e_.esServidorVWeb = a.esServidorVWeb;
  if (!e_.elegirProveedor) e_.elegirProveedor = a.elegirProveedor;
  if (!e_.pedirNumero) e_.pedirNumero = a.pedirNumero;
  if (!e_.elegirCompra) e_.elegirCompra = a.elegirCompra;
  if (!e_.elegirClasificacion) e_.elegirClasificacion = a.elegirClasificacion;
}

// The functions run when an action calls them, not here, so the database and the session are the
// ones current at that moment.
AccionesMantenimientoCompra::Entorno AccionesMantenimientoCompra::EntornoAplicacion() {
  Entorno e;
  e.base = [] { return Core::BaseDatosAplicacion(); };
  e.sesion = [] { return SesionCaja::DeLaAplicacion(); };
  e.esServidorVWeb = [] { return Servicio<ServiciosNube>()->EsServidorVWeb(); };
  // A cancelled search gives an empty code.
  e.elegirProveedor = [](QWidget* parent) {
    QString elegido, secundario;
    if (!basBusquedaTouch::BusquedaTouch(elegido, IVentanaBusquedaTouch::kProveedores, parent, secundario)) return QString();
    return elegido.trimmed();
  };
  // Cancelling gives no value, which stays distinct from a number 0 typed by the user.
  e.pedirNumero = [](QWidget*, const QString& pregunta) -> std::optional<qint32> {
    qint32 n = 0;
    if (!PreguntasDocumento().PedirNumeroEntero(n, 0, pregunta)) return std::nullopt;
    return n;
  };
  // Returns 0 unless the dialog was accepted; no purchase is taken from a list that was just
  // closed.
  e.elegirCompra = [](QWidget* parent, clsDB& db, const SesionCaja& s, const ListaCompras::Filtro& f) -> qint32 {
    dlgRevisarCompras d(db, s, f, parent);
    d.exec();
    return d.SeAcepto ? d.CompraElegida() : 0;
  };
  // Tries three ways in turn: the accounting part's own picker, the plain dialog over the types it
  // lists, and, with no types at all, a notice that classification is not available. No value
  // means that nothing was chosen.
  e.elegirClasificacion = [](QWidget* parent, const QStringList& codigos, bool noCancelar, const QString& tipo,
                             const QString& subtipo) -> std::optional<std::pair<QString, QString>> {
    auto catalogo = Servicio<IClasificacionContable>();
    // The accounting part's picker, when it is installed, orders by use and
    // takes new concepts.
    if (catalogo->Disponible() && catalogo->TieneSelector())
      return catalogo->Elegir(parent, codigos, noCancelar, tipo, subtipo);
    const QList<IClasificacionContable::Tipo> tipos = catalogo->Disponible() ? catalogo->Tipos(codigos)
                                                                             : QList<IClasificacionContable::Tipo>();
    if (tipos.isEmpty()) {
      // Asked by itself after a save, it stays quiet: the purchase is
      // classified later, once the accounting types are there.
      if (noCancelar) return std::nullopt;
      ServicioMensajes::MsgBox(IClasificacionContable::TextoNoDisponible(), vb::Exclamation,
                               parent ? parent->windowTitle() : Seguridad::NombreProducto());
      return std::nullopt;
    }
    dlgClasificacionContable d(
        tipos, [catalogo](const QString& t) { return catalogo->SubTipos(t); }, noCancelar, tipo, subtipo, parent);
    d.exec();
    if (!d.SeAcepto) return std::nullopt;
    return std::make_pair(d.Tipo(), d.SubTipo());
  };
  return e;
}

// Works without a parent too: a null parent or an untitled window gives the product's name.
QString AccionesMantenimientoCompra::titulo(QWidget* parent) const {
  const QString t = parent ? parent->windowTitle() : QString();
  return t.isEmpty() ? Seguridad::NombreProducto() : t;
}

AccionesMantenimientoCompra::Clasificacion AccionesMantenimientoCompra::clasificacion(const QString& tipo,
                                                                                    const QString& subtipo,
                                                                                    bool deducible) const {
  return {tipo, subtipo, Servicio<IClasificacionContable>()->Etiqueta(tipo, subtipo), deducible};
}

// An unknown mode falls back to the full list. Only the supplier mode asks for a supplier, and
// only the two number modes ask for a number; a cancelled question does not stop the list from
// opening. Returns 0 when there is no database or nothing was chosen.
qint32 AccionesMantenimientoCompra::Revisar(QWidget* parent, qint32 modo) {
  clsDB* db = e_.base();
  if (!db) return 0;
  ListaCompras::Filtro f;
  f.modo = ListaCompras::ModoValido(modo) ? modo : ListaCompras::Todas;
  f.porFechaCreacion = e_.esServidorVWeb();
  if (f.modo == ListaCompras::DeProveedor) f.idProveedor = e_.elegirProveedor(parent);
  if (f.modo == ListaCompras::PorFactura || f.modo == ListaCompras::PorNotaCredito)
    f.numero = e_.pedirNumero(parent, ListaCompras::PreguntaNumero(f.modo));
  return e_.elegirCompra(parent, *db, e_.sesion(), f);
}

// The checks go from the right to edit, through reading the purchase and checking the header by
// itself, to the validation against the database; the first that fails ends it with nothing
// written. The header is also an output, since the validation may change its description and
// affected document.
bool AccionesMantenimientoCompra::GuardarEncabezado(QWidget* parent, EncabezadoCompra& encabezado,
                                                    bool permitirEdicion, IPreguntasCompra* preguntas) {
  const QString t = titulo(parent);
  if (!permitirEdicion) {
    ServicioMensajes::MsgBox(DerechosCuenta::TextoPermisoDenegado(), vb::Exclamation, t);
    return false;
  }
  clsDB* db = e_.base();
  if (!db) return false;
  const SesionCaja s = e_.sesion();
  CorreccionEncabezadoCompra c(*db, s);
  const std::optional<CorreccionEncabezadoCompra::Leido> l = c.Leer(encabezado.idCompra);
  // No value means that the read failed, and the database's error is shown; an id of 0 means that
  // the read worked but there is no such purchase.
  if (!l || l->idCompra == 0) {
    ServicioMensajes::MsgBox(l ? CorreccionEncabezadoCompra::TextoNoExiste()
                               : QStringLiteral("No se pudo leer la compra: ") + db->UltimoError().text(),
                             vb::Exclamation, t);
    return false;
  }
  if (const QString motivo = CorreccionEncabezadoCompra::Revisar(encabezado); !motivo.isEmpty()) {
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, t);
    return false;
  }
  // Supplier, tax flag and document type come from the stored purchase, not from the caller, since
  // the correction covers only the header's texts. With agregar false and its own id, the purchase
  // is validated as an existing one.
  DatosValidacionCompra d;
  d.proveedor = l->idProveedor;
  d.conImpuesto = l->Fiscal;
  d.agregar = false;
  d.idCompra = l->idCompra;
  d.tipoDocumento = l->TipoDocumento;
  d.documento = encabezado.Documento.trimmed();
  d.descripcion = encabezado.Descripcion;
  d.facturaAfectada = encabezado.DocumentoAfectado;
  ValidacionCompra::Opciones o = e_.validacion;
  // The session's company is filled into a copy of the options, so the ones the caller set up stay
  // unchanged for the next call.
  if (o.idCompania.isEmpty()) o.idCompania = s.idCompania;
  PreguntasCompraMensajes mensajes(t);
  ValidacionCompra v(*db, preguntas ? *preguntas : mensajes, o);
  // No message is added here when the validation refuses: the object passed to it does the
  // talking, either the caller's or the message boxes above.
  if (!v.ValidarAntesDeGuardar(d, true)) return false;
  // What the validation settled goes back into the header before the save, so the row stores the
  // validated texts. The caller keeps them even if the save then fails.
  encabezado.Descripcion = d.descripcion;
  encabezado.DocumentoAfectado = d.facturaAfectada;

  QString motivo;
  if (c.Guardar(*l, encabezado, motivo) != CorreccionEncabezadoCompra::Resultado::Guardado) {
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, t);
    return false;
  }
  ServicioMensajes::MsgBox(CorreccionEncabezadoCompra::TextoExito(), vb::Information, t);
  return true;
}

// Deletes the purchase when its shift is still open; when the shift is closed, offers to take it
// out of the book instead, after a second question. True means that one of the two was done. An id
// of zero or below returns false without a message.
bool AccionesMantenimientoCompra::Anular(QWidget* parent, qint32 idCompra, bool permitirEdicion) {
  using R = AnulacionCompra::Resultado;
  const QString t = titulo(parent);
  const QString programa = Seguridad::NombreProducto();
  if (!permitirEdicion || idCompra <= 0) {
    if (!permitirEdicion) ServicioMensajes::MsgBox(DerechosCuenta::TextoPermisoDenegado(), vb::Exclamation, t);
    return false;
  }
  // The second button is the default, so pressing Enter without reading answers No.
  if (ServicioMensajes::MsgBox(AnulacionCompra::TextoConfirmacion(), vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                               t) != vb::Yes)
    return false;
  clsDB* db = e_.base();
  if (!db) return false;
  AnulacionCompra a(*db, {e_.sesion(), e_.eliminarImagenes});
  std::optional<AnulacionCompra::Estado> e = a.Leer(idCompra);
  if (!e) {
    ServicioMensajes::MsgBox(AnulacionCompra::Mensaje(R::Fallido) + QStringLiteral("\n\n") + db->UltimoError().text(),
                             vb::Exclamation, programa);
    return false;
  }
  QString motivo;
  // Eliminada from this check means that nothing stands in the way of deleting; the deletion
  // itself has not happened yet.
  R r = AnulacionCompra::Impedimento(*e);
  if (r == R::Eliminada) {
    r = a.Eliminar(*e, motivo);
    if (r == R::Eliminada) {
      ServicioMensajes::MsgBox(motivo, vb::Information, t);
      return true;
    }
    // A shift closed while the user answered: the same offer as below, on
    // what is stored now.
    if (r == R::JornadaCerrada) e = a.Leer(idCompra);
    // Goes on to the book question only if the shift is the obstacle and the purchase could be
    // read again; any other outcome shows the reason that the deletion gave.
    if (r != R::JornadaCerrada || !e) {
      ServicioMensajes::MsgBox(motivo, vb::Exclamation, programa);
      return false;
    }
  } else if (r != R::JornadaCerrada) {
    ServicioMensajes::MsgBox(AnulacionCompra::Mensaje(r), vb::Exclamation, programa);
    return false;
  }
  if (ServicioMensajes::MsgBox(AnulacionCompra::TextoPreguntaLibro(), vb::YesNo | vb::Exclamation, programa) != vb::Yes)
    return false;
  r = a.QuitarDelLibro(*e, motivo);
  ServicioMensajes::MsgBox(motivo, r == R::QuitadaDelLibro ? vb::Information : vb::Exclamation, programa);
  return r == R::QuitadaDelLibro;
}

// No value means that the classification was not changed here: no right, no such purchase, a
// choice cancelled or a write refused. Only the refused write shows a message.
std::optional<AccionesMantenimientoCompra::Clasificacion> AccionesMantenimientoCompra::Clasificar(
    QWidget* parent, qint32 idCompra, bool noCancelar, bool permitirEdicion) {
  if (!permitirEdicion || idCompra <= 0) return std::nullopt;
  clsDB* db = e_.base();
  if (!db) return std::nullopt;
  ClasificacionCompra c(*db, e_.sesion());
  const std::optional<ClasificacionCompra::Leida> l = c.Leer(idCompra);
  // Unread links leave the classification as it is.
  if (!l || l->idCompra == 0) return std::nullopt;
  // Asked for (after validating, or with "Cambiar"), the rule classifies
  // and leaves the deductible credit as the purchase holds it.
  if (l->enlaces) return ClasificarAutomatica(parent, idCompra, ClasificacionCompra::Deducible::Conservar);
  // The types offered depend on whether the purchase is fiscal, and the dialog opens on the
  // proposed type and the stored subtype.
  const auto elegida = e_.elegirClasificacion(parent, ClasificacionCompra::TiposOfrecidos(l->Fiscal), noCancelar,
                                              ClasificacionCompra::TipoPropuesto(*l), l->subtipo);
  if (!elegida) return std::nullopt;
  QString motivo;
  if (c.Escribir(*l, elegida->first, elegida->second, motivo) != ClasificacionCompra::Resultado::Escrita) {
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, titulo(parent));
    return std::nullopt;
  }
  // The codes are returned trimmed and in upper case, whatever form the picker gave them in, and
  // the deductible flag is the one read with the purchase.
  return clasificacion(elegida->first.trimmed().toUpper(), elegida->second.trimmed().toUpper(),
                       l->CreditoFiscalDeducible);
}

// Takes no edit right of its own, so a caller acting for a user has to check it first, as
// Clasificar does. A purchase that does not exist ends quietly, while any other failure shows its
// reason.
std::optional<AccionesMantenimientoCompra::Clasificacion> AccionesMantenimientoCompra::ClasificarAutomatica(
    QWidget* parent, qint32 idCompra, ClasificacionCompra::Deducible deducible) {
  clsDB* db = e_.base();
  if (!db || idCompra <= 0) return std::nullopt;
  ClasificacionCompra c(*db, e_.sesion());
  ClasificacionCompra::Leida l;
  QString motivo;
  // The call fills l, and the label is then built from the type, subtype and deductible flag it
  // holds.
  const ClasificacionCompra::Resultado r = c.Automatica(idCompra, true, deducible, &l, motivo);
  if (r == ClasificacionCompra::Resultado::NoExiste) return std::nullopt;
  if (r != ClasificacionCompra::Resultado::Escrita) {
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, titulo(parent));
    return std::nullopt;
  }
  return clasificacion(l.tipo, l.subtipo, l.CreditoFiscalDeducible);
}
