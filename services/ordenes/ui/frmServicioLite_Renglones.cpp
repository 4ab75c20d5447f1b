// The line work of the simplified order window: service lines only, each
// action on one line picked by the user.
#include "ordenes/AccionesOrdenServicio.h"
#include "ordenes/EntornoClinicaServicios.h"
#include "ordenes/ui/frmSeleccionarRenglonServicio.h"
#include "ordenes/ui/frmServicioLite.h"
#include "renglones/clsRenglonServicio.h"

namespace {

// Carries out the line commands of the simplified window on the shared renglones_ collection.
// Adding, modifying, removing and exchanging servers first pass abrirComunLinea, which checks the
// seal and the right to change the order, then a permission test and, except when adding,
// elegirLinea for the line. After a change to a stored order the seal is adopted before the event
// is recorded, because registrarEvento verifies the seal first. RefrescarTrasCambioRenglon ends
// these commands by reloading a stored order and repainting the list.
constexpr qint32 kServicios = typeLineaServicio::kServicios;
constexpr qint32 kInsumos = typeLineaServicio::kInsumos;
constexpr qint32 kEventoRenglon = 2;
const QString kNombreTipo = QStringLiteral("Servicios");

QString textoSinPermisoAgregar() { return QStringLiteral("No tiene permiso para agregar o quitar elementos de este tipo"); }
QString textoSinPermisoModificar() { return QStringLiteral("No tiene permiso para modificar renglones de esta pestaña"); }

}  // namespace

// On a new order Quitar has no effect, since kNueva is tested first. On a stored one it picks the
// column: type 0 with Quitar true reads Renglones[0][kCambiarGuardada], with false
// Renglones[0][kAgregarGuardada]. A type outside 0 to 3 is refused before it can index the table.
bool frmServicioLite::PermisoTipoRenglon(qint32 Tipo, bool Quitar) const {
  if (Tipo < 0 || Tipo > 3) return false;
  const int contexto = Agregar() ? typePermisosServicio::kNueva
                       : Quitar  ? typePermisosServicio::kCambiarGuardada
                                 : typePermisosServicio::kAgregarGuardada;
  return permisos_.Renglones[Tipo][contexto];
}

// Modifying a stored line takes both the right to add and the right to change; a new order has one
// right for everything.
bool frmServicioLite::PuedeModificarTipo(qint32 Tipo) const {
  if (Agregar()) return PermisoTipoRenglon(Tipo, false);
  return PermisoTipoRenglon(Tipo, false) && PermisoTipoRenglon(Tipo, true);
}

// The elegirRenglon callback, when set, replaces the selection dialog. Callers treat 0 or less as
// no line chosen.
qint32 frmServicioLite::elegirLinea() {
  if (elegirRenglon) return elegirRenglon();
  return frmSeleccionarRenglonServicio::SeleccionarIndiceRenglonServicios(*renglones_, this);
}

bool frmServicioLite::abrirComunLinea() {
  return ops_->VerificarSello(*this) && ops_->PuedeModificarServicio(*this, true);
}

// The collection's seal is taken only when it is bound to this same stored order and was really
// captured; in any other case the window keeps the seal it has.
void frmServicioLite::adoptarSelloRenglones() {
  if (Agregar() || numero_ <= 0) return;
  const clsRegTS& s = renglones_->SelloOrden();
  if (renglones_->VinculoRegistro() && renglones_->idOrdenRegistro() == numero_ && s.Capturado())
    datos_.Sello.AdoptarSello(s.Sello());
}

void frmServicioLite::RefrescarTrasCambioRenglon(bool recargar) {
  if (!Agregar() && recargar) ReAbrir(false);
  PintarListaServicios();
}

bool frmServicioLite::registrarEvento(const QString& texto, qint32 tipo) {
  if (!ops_->VerificarSello(*this)) return false;
  if (Agregar()) return false;
  QString t = texto;
  return ops_->RegistrarEventoServicio(*this, t, tipo, false) == basServicios::Resultado::Hecho;
}

void frmServicioLite::cmdAgregarServicio_Click() {
  if (!abrirComunLinea()) return;
  if (!PermisoTipoRenglon(kServicios, false)) {
    avisar(textoSinPermisoAgregar());
  } else {
    clsRenglonServicio::OpcionesAgregar o;
    o.Tipo = kServicios;
    o.ServidorPredeterminado = servidorPredeterminado_;
    // A result of 0 or less means that no line was added, so nothing is repainted or recorded.
    if (renglones_->PromptAgregar(o) > 0) {
      RepintarLV(kServicios, true);
      if (!Agregar()) {
        adoptarSelloRenglones();
        QString texto = QStringLiteral("Nuevo renglón de ") + kNombreTipo;
        ops_->RegistrarEventoServicio(*this, texto, kEventoRenglon, true);
      }
    }
  }
  // Reached after a refusal or a cancelled prompt too, so a stored order is read again on each
  // path past the first check.
  RefrescarTrasCambioRenglon(true);
}

// Adds the first service line only: an order that already has one is refused. Unlike the button it
// records no event and does not reload, and it returns true only when a line was added.
bool frmServicioLite::AgregarRenglonServicio() {
  if (!abrirComunLinea()) return false;
  if (renglones_->TieneRenglonesServicio()) return false;
  if (!PermisoTipoRenglon(kServicios, false)) {
    avisar(textoSinPermisoAgregar());
    return false;
  }
  clsRenglonServicio::OpcionesAgregar o;
  o.Tipo = kServicios;
  o.ServidorPredeterminado = servidorPredeterminado_;
  if (renglones_->PromptAgregar(o) <= 0) return false;
  RepintarLV(kServicios, true);
  return true;
}

void frmServicioLite::cmdModificarServicio_Click() {
  if (!abrirComunLinea()) return;
  if (!PuedeModificarTipo(kServicios)) {
    avisar(textoSinPermisoModificar());
  } else if (const qint32 i = elegirLinea(); i > 0) {
    if (renglones_->PromptEditar(i, false, false)) {
      RepintarLV(kServicios, true);
      if (!Agregar()) {
        adoptarSelloRenglones();
        registrarEvento(QStringLiteral("Modificación de ") + kNombreTipo, kEventoRenglon);
        ReAbrir(false);
      }
    }
  }
  RefrescarTrasCambioRenglon(true);
}

void frmServicioLite::cmdQuitarServicio_Click() {
  if (!abrirComunLinea()) return;
  if (!PermisoTipoRenglon(kServicios, true)) {
    avisar(textoSinPermisoModificar());
  } else if (const qint32 i = elegirLinea(); i > 0) {
    if (renglones_->EliminarItem33(i, false)) {
      RepintarLV(kServicios, true);
      if (!Agregar()) {
        adoptarSelloRenglones();
        registrarEvento(QStringLiteral("Eliminación de ") + kNombreTipo, kEventoRenglon);
        ReAbrir(false);
      }
    }
  }
  RefrescarTrasCambioRenglon(true);
}

void frmServicioLite::pbServidores_Click() {
  if (!abrirComunLinea()) return;
  // A new order is refused with the same message as a missing right.
  if (Agregar() || !permisos_.IntercambiarServidores) {
    avisar(QStringLiteral("No tiene permiso para intercambiar servidores"));
  } else if (const qint32 i = elegirLinea(); i > 0) {
    // The exchange writes its event and reloads the order.
    AccionesOrdenServicio(db_, entorno_).IntercambiarServidorRenglon(*this, *renglones_, i);
  }
  RefrescarTrasCambioRenglon(true);
}

void frmServicioLite::bEditarInsumos_Click() {
  bool recalcular = false;
  const std::optional<bool> r = ops_->EditarInsumosServicio(*renglones_, kInsumos, *this, recalcular);
  // A new order has no stored copy to reload, so repainting is enough and the result is not used.
  if (Agregar()) {
    RepintarLV(kServicios, true);
    return;
  }
  // The result has three states: empty adopts no seal, while false and true both do. Only true is
  // passed on to ReAbrir as true.
  if (r) adoptarSelloRenglones();
  ReAbrir(r.value_or(false));
}

void frmServicioLite::AjustarPrecioRenglon() {
  if (Agregar() || numero_ <= 0) return;
  const qint32 i = elegirLinea();
  if (i <= 0) return;
  AccionesOrdenServicio(db_, entorno_).AjustarPrecioRenglon(*this, *renglones_, i);
}
