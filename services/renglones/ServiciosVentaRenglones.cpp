#include "renglones/ServiciosVentaRenglones.h"

#include "RegistroServicios.h"
#include "clsDB.h"
#include "ordenes/DescripcionesServicio.h"
#include "renglones/IEditorLineaServicio.h"
#include "renglones/RenglonServicioGuardado.h"

ServiciosVentaRenglones::ServiciosVentaRenglones(clsDB& db, std::shared_ptr<EntornoRenglonServicio> entorno)
    : db_(db), coleccion_(db, std::move(entorno)) {}

bool ServiciosVentaRenglones::Disponible() const { return Servicio<IEditorLineaServicio>()->Disponible(); }

qint32 ServiciosVentaRenglones::Agregar(const LineaVenta& l, const QString& servidorPredeterminado) {
  clsRenglonServicio::OpcionesAgregar o;
  o.Tipo = typeLineaServicio::kServicios;
  o.idItem = l.idItem;
  o.OcultarPBItem = true;
  o.ServidorPredeterminado = servidorPredeterminado.isEmpty() ? servidorVenta_ : servidorPredeterminado;
  // The price the sale gives the line is the service's.
  o.FijarPrecioUnitario = true;
  o.PrecioUnitarioFijado = l.PrecioUnitario;
  // Taxed as the sale line is: a price exempt of tax leaves the visit and
  // its instalments without tax.
  o.FijarImpuesto = true;
  o.ExentoFijado = l.Exento;
  o.ClaseIFijada = l.ClaseI;
  const qint32 n = coleccion_.PromptAgregar(o);
  if (n > 0) coleccion_.AplicarImpuestoRenglonVenta(n, l.Exento, l.ClaseI);
  return n;
}

void ServiciosVentaRenglones::Editar(qint32 indice, const LineaVenta& l) {
  if (indice < 1 || indice > coleccion_.Renglones()) return;
  const typeLineaServicio antes = coleccion_.DevolverLineaServicioT(indice);
  if (antes.Exento != l.Exento || antes.ClaseI != l.ClaseI) coleccion_.AplicarImpuestoRenglonVenta(indice, l.Exento, l.ClaseI);
  if (antes.PrecioUnitario != l.PrecioUnitario || antes.DescuentoUnitario != l.DescuentoUnitario ||
      antes.Cant != l.Cant)
    coleccion_.CambiarPrecioDesdeRenglonVentas(indice, l.PrecioUnitario, l.DescuentoUnitario, l.Cant);
  if (Disponible()) coleccion_.PromptEditar(indice, true, true);
}

void ServiciosVentaRenglones::Quitar(qint32 indice) { coleccion_.EliminarItem33(indice, false); }

bool ServiciosVentaRenglones::EsCambioUnidad(qint32 indice) const {
  if (indice < 1 || indice > coleccion_.Renglones()) return false;
  return coleccion_.DevolverLineaServicioT(indice).CambioItems.EsCambio();
}

QString ServiciosVentaRenglones::DescripcionRenglonVenta(qint32 indice) const {
  if (indice < 1 || indice > coleccion_.Renglones()) return {};
  const QString propio = coleccion_.DevolverLineaServicioT(indice).idPaciente;
  return coleccion_.DescripcionRenglonVenta(indice, propio.isEmpty() ? pacienteVenta_ : propio);
}

QString ServiciosVentaRenglones::TextoGuardadoRenglonVenta(qint32 indice) const {
  if (indice < 1 || indice > coleccion_.Renglones()) return {};
  const typeLineaServicio& l = coleccion_.DevolverLineaServicioT(indice);
  // Written as a line billed from a saved order names its patient, so the
  // invoice reopened or printed still says whom the work was for and by
  // whom.
  const QString paciente = l.idPaciente.isEmpty() ? pacienteVenta_ : l.idPaciente;
  QString t;
  if (!paciente.isEmpty()) t = QStringLiteral(" (") + paciente + u')';
  const QString personal = DescripcionesServicio::DescripcionPersonalAsignado(l, true, true);
  if (!personal.isEmpty()) t += QStringLiteral("\r\nPor: ") + personal;
  return t;
}

QString ServiciosVentaRenglones::PacienteServido() const {
  if (!pacienteVenta_.isEmpty()) return pacienteVenta_;
  QString unico;
  for (qint32 i = 1; i <= coleccion_.Renglones(); ++i) {
    const QString p = coleccion_.DevolverLineaServicioT(i).idPaciente;
    if (p.isEmpty()) continue;
    // Patients are codes: they compare as the database compares them.
    if (unico.isEmpty())
      unico = p;
    else if (unico.compare(p, Qt::CaseInsensitive) != 0)
      return {};
  }
  return unico;
}

void ServiciosVentaRenglones::PacienteVenta(const QString& idPaciente) {
  pacienteVenta_ = idPaciente.trimmed();
  coleccion_.idPacientePrecargar(pacienteVenta_);
}

void ServiciosVentaRenglones::EstablecerCliente(const QString& idCliente) {
  // The same customer keeps the lines' patients; another one is not the
  // sale's patient's.
  if (coleccion_.idClientePrecargar().compare(idCliente, Qt::CaseInsensitive) != 0) {
    coleccion_.idClientePrecargar(idCliente);
    pacienteVenta_.clear();
  }
}

bool ServiciosVentaRenglones::PrepararValidacionDesdeVenta(QString& razon) {
  // The lines that name no patient are the sale's patient's: his order
  // takes them.
  coleccion_.AsignarPacienteSinAsignar(pacienteVenta_);
  if (coleccion_.PrepararValidacionServicioSalidaDesdeVenta()) return true;
  razon = coleccion_.Motivo();
  return false;
}

bool ServiciosVentaRenglones::ValidarServicios(clsDB& db, QString& razon) {
  // The orders go in the sale's transaction: on its connection only.
  if (&db != &db_) {
    razon = QStringLiteral("Los servicios de la venta trabajan sobre otra conexión que la venta.");
    return false;
  }
  // Without a transaction of the caller the collection opens its own.
  if (coleccion_.ValidarServicios(false, true)) return true;
  razon = coleccion_.Motivo();
  return false;
}

bool ServiciosVentaRenglones::MarcarVentaServiciosSalida(clsDB& db, qint32 idVenta, QString& razon) {
  if (coleccion_.MarcarVentaServiciosSalida(db, idVenta)) return true;
  razon = coleccion_.Motivo();
  return false;
}

InfoCuotaServicio ServiciosVentaRenglones::OrdenGuardada(qint32 indice) const {
  const clsRenglonServicio::EntradaComisionServicio e = coleccion_.InfoCuotaComisionDesdeRenglonEntero(indice);
  InfoCuotaServicio c;
  if (e.Encabezado.idOrden <= 0 || e.Renglon.idOrdenServicioDetalle <= 0) return c;
  c.idOrden = e.Encabezado.idOrden;
  c.idCliente = e.Encabezado.idCliente;
  c.idPaciente = e.Renglon.idPaciente.isEmpty() ? e.Encabezado.idPaciente : e.Renglon.idPaciente;
  c.Linea.idOrdenServicioDetalle = e.Renglon.idOrdenServicioDetalle;
  return c;
}

QString ServiciosVentaRenglones::DatosGuardados(qint32 indice) const {
  if (indice < 1 || indice > coleccion_.Renglones()) return {};
  RenglonServicioGuardado::Guardado g{coleccion_.DevolverLineaServicioT(indice), coleccion_.idClientePrecargar()};
  // The patient it serves, its own or the sale's, as its stored text
  // names him: the sale opened again need not be told whose it was.
  if (g.Linea.idPaciente.isEmpty()) g.Linea.idPaciente = pacienteVenta_;
  return RenglonServicioGuardado::Texto(g);
}

qint32 ServiciosVentaRenglones::RecuperarGuardado(const QString& datos) {
  const std::optional<RenglonServicioGuardado::Guardado> g = RenglonServicioGuardado::Leer(datos);
  if (!g) return 0;
  // The lines are that customer's: his patients stay theirs.
  EstablecerCliente(g->idCliente);
  return coleccion_.AgregarT(g->Linea);
}
