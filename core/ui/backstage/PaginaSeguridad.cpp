/*
 * Decides which security tools the session user may use and runs the one that was clicked. The
 * constructor builds the button records and asks four rights once; pulsar() then checks the stored
 * state and opens a card, the password change, the bin or the permission-activation switch. The
 * cards are opened by number through abrirFicha(), with propietario as their parent.
 * ActivarPermisos() needs the ribbon given earlier through EstablecerCommandBar() and leaves a
 * mode switched on after it returns.
 */
#include "ui/backstage/PaginaSeguridad.h"

#include "cambios/UsuarioActual.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/backstage/ICintaActivable.h"
#include "comandos/EstadoComandos.h"
#include "ServicioVecino.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"

const QString PaginaSeguridad::kModuloSeguridad = QStringLiteral("SEGURIDAD");

namespace {
// The gap is 165 twips both ways: 180 + 5055 = 5235 against a right column at 5400, and 780 + 915
// = 1695 against a second row at 1860.
constexpr int kIzquierda = 180;
constexpr int kDerecha = 5400;
constexpr int kFilas[] = {780, 1860, 2940, 4020};
constexpr int kAncho = 5055;
constexpr int kAlto = 915;

// fila is an index into kFilas and must be 0 to 3. ancho is given only where a button differs from
// the common width, as bUsuario does with 4995.
ElementoPaginaBackstage boton(const char* nombre, const char* titulo, const char* descripcion, const char* icono,
                              int izquierda, int fila, int ancho = kAncho) {
  ElementoPaginaBackstage e;
  e.nombre = QString::fromUtf8(nombre);
  e.titulo = QString::fromUtf8(titulo);
  e.descripcion = QString::fromUtf8(descripcion);
  e.icono = QString::fromUtf8(icono);
  e.izquierda = izquierda;
  e.arriba = kFilas[fila];
  e.ancho = ancho;
  e.alto = kAlto;
  return e;
}

// The right of the session user, asked the way a page asks: no supervisor
// prompt, no denial message. The main module has no tag.
bool permitido(qint32 permiso, const QString& modulo) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(permiso, UsuarioActual::nombre(), modulo, false, false);
}
}  // namespace

// elemento() indexes elementos_ with the enum value, so an entry out of place would give a button
// the text and right of another.
PaginaSeguridad::PaginaSeguridad(QString producto) : producto_(std::move(producto)) {
  // In the order of the enumeration.
  elementos_ = {
      boton("bCambiarContrasena", "Cambiar mi contraseña", "Cambiar la contraseña de acceso a Velmora del usuario Actual",
            "dialog-password", kIzquierda, 0),
      boton("bUsuario", "Cuentas de Usuario", "Permite agregar/quitar cuentas de usuario Velmora", "avatar-default",
            kDerecha, 0, 4995),
      boton("bsRecycle", "Papelera de Reciclaje",
            "Permite visualizar todos los elementos que fueron ocultados en la Base de Datos Velmora.", "user-trash",
            kIzquierda, 1),
      boton("bGrupos", "Grupos de Usuarios", "Permite configurar los grupos de usuario Velmora", "system-users",
            kDerecha, 1),
      boton("bDepositosUsuarios", "Asignar Depósitos a Usuarios",
            "Permite restringir a los usuarios el acceso a uno o más depósitos.", "drive-multidisk", kIzquierda, 2),
      boton("bPermisos", "Permisos de Grupos", "Permite configurar los Permisos asociados a los Grupos Velmora",
            "security-high", kDerecha, 2),
      boton("BSActivarPermiso", "Activar permisos a este usuario",
            "Permite habilitar uno o varios permisos a este usuario de manera visual. ", "changes-allow", kDerecha, 3),
  };
  // Asked once, in this order.
  elementos_[bUsuario].habilitado = permitido(kPermisoUsuarios, kModuloSeguridad);
  // The buttons for one's own password, the bin and the activation switch have no line here and so
  // stay enabled for everyone.
  elementos_[bGrupos].habilitado = permitido(kPermisoGrupos, kModuloSeguridad);
  elementos_[bPermisos].habilitado = permitido(kPermisoPermisos, kModuloSeguridad);
  // This right belongs to the main module, hence the empty module name instead of
  // kModuloSeguridad.
  elementos_[bDepositosUsuarios].habilitado = permitido(kPermisoDepositosUsuarios, QString());
}

bool PaginaSeguridad::abrirFicha(qint32 numero) {
  PeticionFicha p;
  p.numero = numero;
  p.padre = propietario;
  return Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

bool PaginaSeguridad::pulsar(Boton b) {
  // Rights are not asked again on a click; the state stored by the constructor decides.
  if (!habilitado(b)) return false;
  switch (b) {
    case bCambiarContrasena:
      return Servicio<ServiciosSeguridad>()->CambiarCredencialesUsuarioActual();
    case bUsuario:
      return abrirFicha(kFichaUsuarios);
    case bsRecycle:
      // abrirPapelera is set by the page window; without it the user gets a notice and that call's
      // result is returned.
      if (!abrirPapelera) return ServicioVecino::avisarNoDisponible(QStringLiteral("La papelera de reciclaje"));
      abrirPapelera();
      return true;
    case bGrupos:
      return abrirFicha(kFichaGrupos);
    case bDepositosUsuarios:
      return abrirFicha(kFichaDepositosUsuarios);
    case bPermisos:
      return abrirFicha(kFichaPermisos);
    case BSActivarPermiso:
      return ActivarPermisos();
  }
  return false;
}

bool PaginaSeguridad::ActivarPermisos() {
  // The comparison ignores case, so "def" is turned away as well as "DEF".
  if (UsuarioActual::nombre().compare(QStringLiteral("DEF"), Qt::CaseInsensitive) == 0) {
    ServicioMensajes::MsgBox(
        QStringLiteral("Esta herramienta solo está disponible si inicia sesión con un usuario diferente a \"DEF\""),
        vb::Exclamation, producto_);
    return false;
  }
  // Checked before anything changes, so without a ribbon the mode stays as it was and no message
  // claims otherwise.
  if (!cinta_) return false;
  // The controls are enabled first and the backstage closed next, so the ribbon is in view when
  // the message tells the user to click an icon on it. The mode is already on by then.
  cinta_->habilitarTodosLosControles();
  cinta_->cerrarBackstage();
  EstadoComandos::establecerModoActivacionPermisos(true);
  ServicioMensajes::MsgBox(QStringLiteral("Se activaron todos los botones del sistema\r\n\r\nPuede hacer clic en el "
                                          "icono deseado para aprobar los permisos correspondientes utilizando la "
                                          "contraseña del usuario DEF"),
                           vb::Question | vb::OKOnly, QStringLiteral("Conceder permisos"));
  return true;
}
