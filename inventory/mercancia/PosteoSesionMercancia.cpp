/*
 * Chooses the posting for a goods document and passes the document on to it. A posting given in
 * the options comes first; a given environment leads straight to the object's own posting; with
 * neither, the installed service is used unless it is a PosteoEntradaSalida, in which case the own
 * one takes over.
 */
#include "mercancia/PosteoSesionMercancia.h"

#include "RegistroServicios.h"
#include "ServiciosCaja.h"
#include "ServiciosSeguridad.h"
#include "clientes/ClientesVenta.h"
#include "mercancia/CompraEntradaMercancia.h"
#include "stock/ContextoAjusteSistema.h"

PosteoSesionMercancia::PosteoSesionMercancia(Opciones opciones) : o_(std::move(opciones)) {}

PosteoCompra::Opciones PosteoSesionMercancia::OpcionesCompraSesion() {
  PosteoCompra::Opciones o;
  o.sesion = SesionCaja::DeLaAplicacion();
  o.inventario = ContextoAjusteSistema::Actual().Inventario;
  if (o.inventario.isEmpty()) o.inventario = QStringLiteral("DEF");
  const QString usuario = o.sesion.usuario;
  // The user name is copied into the check, so these options go on asking for the user they were
  // made for, even if the session changes later.
  o.permiso = [usuario](qint32 p) {
    return RegistroServicios::obtener<ServiciosSeguridad>()->VerificarPermiso(p, usuario, QString(), false, false);
  };
  o.cajaAbierta = [] { return RegistroServicios::obtener<ServiciosCaja>()->EstadoCaja(QString()).value_or(false); };
  o.nombreTipoDocumento = &ClientesVenta::NombreTipoDocumentoCompra;
  return o;
}

bool PosteoSesionMercancia::ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget* dueno,
                                                           clsDB& db, QString& numeroPedido, QString& error) {
  ServiciosEntradaSalidaInventario* posteo = o_.Posteo;
  std::shared_ptr<ServiciosEntradaSalidaInventario> instalado;
  if (!posteo && !o_.Entorno) {
    // Another posting installed in the stock one's place (a hub's, a
    // test's) is used as it is.
    instalado = RegistroServicios::obtener<ServiciosEntradaSalidaInventario>();
    if (!dynamic_cast<PosteoEntradaSalida*>(instalado.get())) posteo = instalado.get();
  }
  if (!posteo) {
    // Built at the first call that needs it and kept, so later calls reuse the same environment
    // and purchase options.
    if (!propio_) {
      PosteoEntradaSalida::Entorno e = o_.Entorno ? *o_.Entorno : PosteoEntradaSalida::Entorno::Actual();
      if (!e.Compra) e.Compra = CompraEntradaMercancia::Crear(o_.Compra ? *o_.Compra : OpcionesCompraSesion());
      // A goods exit may leave a row below zero unless the installation
      // says otherwise.
      e.BajoCeroPorOmision = true;
      propio_ = std::make_unique<PosteoEntradaSalida>(std::move(e));
    }
    posteo = propio_.get();
  }
  // Only PosteoEntradaSalida has the overload that takes the settlement; another implementation
  // gets the document without it.
  if (auto* p = dynamic_cast<PosteoEntradaSalida*>(posteo))
    return p->ValidarEntradaSalidaInventario(documento, dueno, db, numeroPedido, error, o_.Liquidacion);
  return posteo->ValidarEntradaSalidaInventario(documento, dueno, db, numeroPedido, error);
}
