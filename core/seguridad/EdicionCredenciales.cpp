/*
 * Carries out the changes to one user's credentials and reports each as a result code, showing the
 * message boxes itself. EstablecerUsuario comes first: with no user set, PIN, card and fingerprint
 * changes are refused. The methods for these that take the old password pass through puedeCambiar
 * before any service stores something. The password takes two calls: ValidarCambios decides
 * whether there is a change to make, and GuardarContrasena stores it without checking again.
 */
#include "seguridad/EdicionCredenciales.h"

#include "cambios/UsuarioActual.h"
#include "errores/ErrorVB.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/BioHuellas.h"
#include "seguridad/CredencialesUsuario.h"
#include "seguridad/Seguridad.h"
#include "texto/TablaCadenas.h"
#include "DatosMSR.h"
#include "LectorHuellas.h"
#include "ServiciosIdentificacion.h"

const QString EdicionCredenciales::kTituloDiseno = QStringLiteral("Credenciales del Usuario");

namespace {
constexpr int kErrorSubindice = 9;
constexpr int kCadenaDatosAlterados = 35289;
constexpr int kCadenaClaveCambiada = 37088;
constexpr int kCadenaClaveNoCambiada = 37089;

QString cadena(int n) { return TablaCadenas::zelVuzazir().texto(n); }
}  // namespace

EdicionCredenciales::EdicionCredenciales(Seguridad& seguridad) : seguridad_(seguridad) {}

void EdicionCredenciales::EstablecerUsuario(QString& usuario) {
  usuario = usuario.toUpper();
  usuario_ = usuario;
  tarjeta_ = seguridad_.Credenciales().TieneTarjeta(usuario_);
}

QString EdicionCredenciales::Titulo() const {
  return usuario_.isEmpty() ? kTituloDiseno : kTituloDiseno + QStringLiteral(" ") + usuario_;
}

void EdicionCredenciales::EstablecerPermitir(qint32 indice, bool permitir) {
  // Tested before the cast: as an unsigned size, -1 would become a huge index past the array.
  // Permitido answers false for the same indices instead of throwing.
  if (indice < 0 || indice >= kCuadros)
    throw ErrorVB(kErrorSubindice, QStringLiteral("frmCredencialesUsuario"),
                  QStringLiteral("El subíndice está fuera del intervalo"));
  permitido_[static_cast<std::size_t>(indice)] = permitir;
}

bool EdicionCredenciales::Permitido(qint32 indice) const {
  return indice >= 0 && indice < kCuadros && permitido_[static_cast<std::size_t>(indice)];
}

bool EdicionCredenciales::ComprobarAnterior(const QString& anterior) {
  if (!requiereAnterior_) return true;
  if (anterior.isEmpty()) return false;
  const CredencialesUsuario::Comprobacion c = seguridad_.Credenciales().ComprobarClave(usuario_, anterior);
  // An altered stored password gets a message box of its own but still returns false, so callers
  // see it as a wrong old password.
  if (c == CredencialesUsuario::Comprobacion::Alterada)
    ServicioMensajes::MsgBox(cadena(kCadenaDatosAlterados), vb::Critical, Seguridad::NombreProducto());
  return c == CredencialesUsuario::Comprobacion::Correcta;
}

EdicionCredenciales::Resultado EdicionCredenciales::puedeCambiar(Cuadro cuadro, const QString& anterior) {
  // The frame and the user come first, so a frame that is not offered never leads to a password
  // check or its message box.
  if (!Permitido(cuadro) || usuario_.isEmpty()) return Resultado::NoPermitido;
  if (!ComprobarAnterior(anterior)) return Resultado::AnteriorIncorrecta;
  return Resultado::Hecho;
}

// -------------------------------------------------------------------- PIN

EdicionCredenciales::Resultado EdicionCredenciales::GenerarPin(const QString& anterior, QString& pin) {
  // Cleared before any check, so after a refusal or a failure the caller never holds a PIN from an
  // earlier call.
  pin.clear();
  const Resultado r = puedeCambiar(kPin, anterior);
  if (r != Resultado::Hecho) return r;
  pin = seguridad_.Credenciales().GenerarPin(usuario_);
  if (pin.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo generar nuevo PIN de la Base de Datos, intente más tarde"),
                             vb::Exclamation, Seguridad::NombreProducto());
    return Resultado::Fallo;
  }
  return Resultado::Hecho;
}

EdicionCredenciales::Resultado EdicionCredenciales::EliminarPin(const QString& anterior) {
  const Resultado r = puedeCambiar(kPin, anterior);
  if (r != Resultado::Hecho) return r;
  // The database object has shown why it failed; the PIN stays as it was.
  return seguridad_.Credenciales().QuitarPin(usuario_) ? Resultado::Hecho : Resultado::Fallo;
}

// ------------------------------------------------------------------- card

EdicionCredenciales::Resultado EdicionCredenciales::LeerTarjeta(const QString& anterior, QWidget* dueno) {
  const Resultado r = puedeCambiar(kTarjetas, anterior);
  if (r != Resultado::Hecho) return r;
  DatosMSR datos;
  bool leida = false;
  // Two answers come back: the return value is false when the reader could not be used, while
  // leida tells whether a card was read. Waiting that ends without a card changes nothing and
  // shows no message here.
  if (!Servicio<ServiciosIdentificacion>()->EsperarLecturaTarjeta(dueno, datos, leida)) {
    ServicioMensajes::MsgBox(
        QStringLiteral("El dispositivo lector de bandas magnéticas no está correctamente configurado o bién está "
                       "ocupado por otra aplicación\r\n\r\nFavor verifique la configuración en la pantalla Opciones "
                       "del Sistema en la aplicación Velmora"),
        vb::Exclamation, QStringLiteral("No se tiene acceso al lector de bandas magnéticas"));
    return Resultado::Fallo;
  }
  if (!leida) return Resultado::SinCambio;
  return GuardarLecturaTarjeta(datos);
}

EdicionCredenciales::Resultado EdicionCredenciales::GuardarLecturaTarjeta(const DatosMSR& datos) {
  if (!Permitido(kTarjetas) || usuario_.isEmpty()) return Resultado::NoPermitido;
  QString identificador;
  // The first field that is not empty wins: with no account number, track 2 "123" and track 1
  // "B9", 123 is stored. With all three empty the identifier stays empty and is still passed on,
  // which removes the card.
  for (const QString* campo : {&datos.NumeroCuenta, &datos.Track2, &datos.Track1}) {
    if (!campo->isEmpty()) {
      identificador = *campo;
      break;
    }
  }
  if (!seguridad_.Credenciales().EstablecerTarjeta(usuario_, identificador)) {
    ServicioMensajes::MsgBox(QStringLiteral("Error al guardar la información de la tarjeta en la base de datos"),
                             vb::Exclamation, Seguridad::NombreProducto());
    return Resultado::Fallo;
  }
  // An identifier of blanks alone counts as no card.
  tarjeta_ = !identificador.trimmed().isEmpty();
  return Resultado::Hecho;
}

EdicionCredenciales::Resultado EdicionCredenciales::QuitarTarjeta(const QString& anterior) {
  const Resultado r = puedeCambiar(kTarjetas, anterior);
  if (r != Resultado::Hecho) return r;
  if (!seguridad_.Credenciales().QuitarTarjeta(usuario_)) return Resultado::Fallo;
  tarjeta_ = false;
  return Resultado::Hecho;
}

// ----------------------------------------------------------- fingerprints

EdicionCredenciales::Resultado EdicionCredenciales::RegistrarHuellas(const QString& anterior) {
  const Resultado r = puedeCambiar(kHuellas, anterior);
  if (r != Resultado::Hecho) return r;
  std::unique_ptr<LectorHuellas> lector;
  // The library tells the user itself why it could not start or enrol.
  if (!BioHuellas::CrearLectorHuellas(seguridad_.DB(), lector)) return Resultado::SinCambio;
  // Enrolar works on a copy, which goes in as the reference known so far and comes back as the one
  // to keep; an enrolment broken off leaves codigoHuella_ as it was.
  QString codigo = codigoHuella_;
  if (!lector->Enrolar(BioHuellas::kModuloUsuario, codigo)) return Resultado::SinCambio;
  // Releases the reader before the record is stored, so it is not held while the message box below
  // stays open.
  lector.reset();
  // Enrolling again in this window goes into the same record.
  if (!codigo.isEmpty()) codigoHuella_ = codigo;
  // codigoHuella_ is already set at this point, so trying again after a failed store starts from
  // the same reference.
  if (codigo.isEmpty() || !BioHuellas::GuardarHuella(seguridad_.DB(), usuario_, codigo)) return Resultado::Fallo;
  ServicioMensajes::MsgBox(QStringLiteral("Huellas guardadas con éxito"), vb::Information, Seguridad::NombreProducto());
  return Resultado::Hecho;
}

// --------------------------------------------------------------- password

EdicionCredenciales::Validacion EdicionCredenciales::ValidarCambios(const QString& anterior, const QString& nueva,
                                                                    const QString& confirmacion) {
  cambioClave_ = true;
  // Traced: "abc" and "abc" skip the block and stay a change; "abc" and "ABC" do not match; two
  // empty boxes clear the flag, so the old password is not asked for and the result is Aceptada.
  // An empty new password with a filled confirmation is a mismatch, never a blank password.
  if (nueva != confirmacion || nueva.isEmpty()) {
    if (!nueva.isEmpty() || !confirmacion.isEmpty()) return Validacion::NoCoinciden;
    cambioClave_ = false;
  }
  if (cambioClave_ && !ComprobarAnterior(anterior)) return Validacion::AnteriorIncorrecta;
  return Validacion::Aceptada;
}

bool EdicionCredenciales::GuardarContrasena(const QString& nueva) {
  const bool ok = seguridad_.Credenciales().EstablecerClave(usuario_, nueva);
  // Whoever changes another user's password (from the users' card, without
  // the old one) is told whose it was.
  const bool propia =
      requiereAnterior_ || usuario_.compare(UsuarioActual::nombre().trimmed(), Qt::CaseInsensitive) == 0;
  const QString texto = propia ? cadena(ok ? kCadenaClaveCambiada : kCadenaClaveNoCambiada)
                        : ok   ? QStringLiteral("Se cambió la contraseña de ") + usuario_
                               : QStringLiteral("No se pudo cambiar la contraseña de ") + usuario_;
  ServicioMensajes::MsgBox(texto, vb::Information, Titulo());
  return ok;
}
