/*
 * Opens a message in the desktop's mail program by running xdg-email and translating how that run
 * ended into the class's own codes. The public overloads all end in enviar, which checks in order
 * that xdg-email was found, that the attachment is a file and that it can be read, and only then
 * builds the arguments and runs the command. A failure fills the caller's message from the string
 * table and, when interactive, shows a box too. The program's path is looked up once, in the
 * constructor, so an object made before xdg-email was installed keeps reporting that there is no
 * mail.
 */
#include "correo/clsMAPIEnviarEmail.h"

#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"

#include <QFileInfo>

namespace {
// xdg-email's documented exit codes.
enum SalidaXdg { kXdgExito = 0, kXdgSintaxis = 1, kXdgFaltaArchivo = 2, kXdgImposible = 3, kXdgFallo = 4,
                 kXdgNoLegible = 5 };

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// Trimming comes first so that leading blanks do not hide the prefix: "  MAILTO:ana" gives "ana",
// the 7 characters of "mailto:" being dropped in any letter case. A blank address gives an empty
// text, which leaves --to out.
QString sinPrefijoMailto(const QString& direccion) {
  const QString d = direccion.trimmed();
  return d.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) ? d.mid(7) : d;
}
}  // namespace

clsMAPIEnviarEmail::clsMAPIEnviarEmail(IEjecutorComandos& ejecutor)
    : ejecutor_(ejecutor), xdgEmail_(ejecutor.buscarPrograma(QStringLiteral("xdg-email"))) {}

QStringList clsMAPIEnviarEmail::argumentosXdgEmail(const QString& adjunto, const QString& asunto,
                                                   const QString& cuerpo, const QString& direccion) {
  // Qt hands arguments over in UTF-8; --utf8 tells xdg-email so.
  QStringList a{QStringLiteral("--utf8")};
  if (!asunto.isEmpty()) a << QStringLiteral("--subject") << asunto;
  if (!cuerpo.isEmpty()) a << QStringLiteral("--body") << cuerpo;
  if (!adjunto.isEmpty()) a << QStringLiteral("--attach") << adjunto;
  // --to, unlike a bare address or a mailto: text, has xdg-email encode
  // everything, so an address holding "?attach=..." cannot add to the message.
  const QString d = sinPrefijoMailto(direccion);
  if (!d.isEmpty()) a << QStringLiteral("--to") << d;
  return a;
}

// The exit code is read only for a run that started, ended and did not fail, so those three cases
// must be settled before the switch.
int clsMAPIEnviarEmail::codigoDeResultado(const ResultadoComando& r) {
  if (!r.iniciado()) return kSinCorreo;
  if (r.estado == ResultadoComando::SigueCorriendo) return kExito;
  if (r.fallo) return kDesconocido;
  switch (r.codigoSalida) {
    case kXdgExito: return kExito;
    case kXdgSintaxis:
    case kXdgFallo: return kFallo;
    case kXdgFaltaArchivo: return kAdjuntoNoEncontrado;
    case kXdgNoLegible: return kAdjuntoNoAbre;
    // Shares its code with a command that never started, so both get the "no mail" message.
    case kXdgImposible: return kSinCorreo;
    default: return kDesconocido;
  }
}

// kSinCorreo has no case here because enviar sends it to reportarSinCorreo, which uses text 45209.
int clsMAPIEnviarEmail::cadenaDeCodigo(int codigo) {
  switch (codigo) {
    case kCancelado: return 45208;
    case kFallo: return 45205;
    case kErrorSesion: return 45202;
    case kSinMemoria: return 45204;
    case kAdjuntoNoEncontrado:
    case kAdjuntoNoAbre: return 45206;
    case kAdjuntoEscritura: return 45207;
    default: return 45203;
  }
}

void clsMAPIEnviarEmail::reportarCodigo(int codigo, bool interactivo, QString& mensajeError) const {
  const QString texto = cadena(cadenaDeCodigo(codigo));
  // Two lines, since the caller's text has no title bar to carry the heading; the box shows the
  // same heading as its title.
  mensajeError = cadena(45201) + QStringLiteral("\r\n") + texto;
  if (interactivo) ServicioMensajes::MsgBox(texto, vb::Exclamation, cadena(45201));
}

void clsMAPIEnviarEmail::reportarSinCorreo(bool interactivo, QString& mensajeError) const {
  mensajeError = cadena(45209);
  if (interactivo) ServicioMensajes::MsgBox(mensajeError, vb::Critical, QStringLiteral("Velmora"));
}

bool clsMAPIEnviarEmail::enviar(const QString& rutaArchivo, const QString& asunto, const QString& cuerpo,
                                const QString& direccion, bool interactivo, QString& mensajeError) {
  if (!MAPIHabilitado()) {
    reportarSinCorreo(interactivo, mensajeError);
    return false;
  }
  // Checked here too, so the message names the attachment whatever the
  // desktop's mail program would have made of it. The path is absolute, so
  // it never reads as an option.
  const QFileInfo fi(rutaArchivo);
  // A folder or a link to nothing is also reported as not found, because isFile is false for both.
  if (rutaArchivo.isEmpty() || !fi.isFile()) {
    reportarCodigo(kAdjuntoNoEncontrado, interactivo, mensajeError);
    return false;
  }
  if (!fi.isReadable()) {
    reportarCodigo(kAdjuntoNoAbre, interactivo, mensajeError);
    return false;
  }
  const QStringList argumentos = argumentosXdgEmail(fi.absoluteFilePath(), asunto, cuerpo, direccion);
  const int codigo = codigoDeResultado(ejecutor_.ejecutar(xdgEmail_, argumentos, kEsperaCorreo));
  if (codigo == kExito) return true;
  // Still possible after the MAPIHabilitado check: the command may fail to start or may exit with
  // 3.
  if (codigo == kSinCorreo)
    reportarSinCorreo(interactivo, mensajeError);
  else
    reportarCodigo(codigo, interactivo, mensajeError);
  return false;
}

bool clsMAPIEnviarEmail::EnviarAttachment_Ext(const QString& RutaArchivo, const QString& NombreArchivo,
                                              const QString& DireccionEmail, bool Interactivo) {
  QString descartado;
  return EnviarAttachment_Ext(RutaArchivo, NombreArchivo, DireccionEmail, Interactivo, descartado);
}

bool clsMAPIEnviarEmail::EnviarAttachment_Ext(const QString& RutaArchivo, const QString& NombreArchivo,
                                              const QString& DireccionEmail, bool Interactivo,
                                              QString& MensajeError) {
  // NombreArchivo does not rename the attachment, which goes by its path.
  return enviar(RutaArchivo, NombreArchivo, NombreArchivo, DireccionEmail, Interactivo, MensajeError);
}

bool clsMAPIEnviarEmail::EnviarAttachment(const QString& RutaArchivo, const QString& NombreArchivo,
                                          bool Interactivo) {
  QString descartado;
  return EnviarAttachment(RutaArchivo, NombreArchivo, Interactivo, descartado);
}

bool clsMAPIEnviarEmail::EnviarAttachment(const QString& RutaArchivo, const QString& NombreArchivo,
                                          bool Interactivo, QString& MensajeError) {
  // The empty texts make argumentosXdgEmail omit --body and --to.
  return enviar(RutaArchivo, NombreArchivo, QString(), QString(), Interactivo, MensajeError);
}
