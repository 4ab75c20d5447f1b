/*
 * Sends errors and notices to the event log and, when asked, shows them in a message box.
 * RegistrarError and RegistrarInformacion only choose the type, wording and icon; registrar does
 * the work for both and passes message and details through SinSecretos, so log and box share the
 * same masked text.
 */
#include "RegistroDBCnxManager.h"

#include <QRegularExpression>

#include "EstadoDBCnxManager.h"
#include "clsZelVuzazir.h"
#include "mensajes/ServicioMensajes.h"

namespace {

const QString kFuente = QStringLiteral("Sistema");
const QString kOculto = QStringLiteral("***");

QString producto() {
  auto& e = EstadoDBCnxManager::actual();
  return e.NombreProducto.isEmpty() ? e.Vuzazir().NombreProducto() : e.NombreProducto;
}

// The masked copies, not the Mensaje and Detalles parameters, must feed both the log and the box.
void registrar(int tipo, const QString& encabezado, const QString& pieDetalles, int icono, const QString& titulo,
               const QString& Mensaje, const QString& Detalles, bool Mostrar) {
  const QString mensaje = RegistroDBCnxManager::SinSecretos(Mensaje);
  const QString detalles = RegistroDBCnxManager::SinSecretos(Detalles);
  EstadoDBCnxManager::actual().Vuzazir().Eventos_RegistrarMensaje(
      tipo, encabezado + producto() + QStringLiteral("\r\n") + mensaje + QStringLiteral("\r\n\r\n") + detalles, kFuente);
  // The entry is already logged here, so Mostrar decides only about the box.
  if (!Mostrar) return;
  // The details stay in the log; the person is told where they are.
  ServicioMensajes::MsgBox(detalles.isEmpty() ? mensaje : mensaje + QStringLiteral("\r\n") + pieDetalles, icono, titulo);
}

}  // namespace

void RegistroDBCnxManager::RegistrarError(const QString& Mensaje, const QString& Detalles, bool Mostrar) {
  registrar(1, QStringLiteral("Error: "),
            QStringLiteral("Se guardaron detalles acerca de este error en el Registro de Eventos del sistema."),
            vb::Exclamation, QStringLiteral("Error: ") + producto(), Mensaje, Detalles, Mostrar);
}

void RegistroDBCnxManager::RegistrarInformacion(const QString& Mensaje, const QString& Detalles, bool Mostrar) {
  registrar(4, QStringLiteral("Información: "),
            QStringLiteral("Se guardaron detalles acerca de esta información en el Registro de Eventos del sistema."),
            vb::Information, producto(), Mensaje, Detalles, Mostrar);
}

// Three passes cover three ways a password can appear; text that matches none comes back
// unchanged.
QString RegistroDBCnxManager::SinSecretos(const QString& texto) {
  if (texto.isEmpty()) return texto;
  // A connection string's secret value, quoted or up to the next ";".
  static const QRegularExpression clave(
      QStringLiteral("\\b(Password|Pwd|Clave|Contrase(?:ñ|n)a)(\\s*=\\s*)(\"(?:[^\"]|\"\")*\"|'(?:[^']|'')*'|[^;\\r\\n]*)"),
      QRegularExpression::CaseInsensitiveOption);
  // An account statement's password literal, with MySQL's escapes.
  static const QRegularExpression identificado(
      QStringLiteral("\\b(IDENTIFIED\\s+(?:BY|VIA\\s+\\w+\\s+USING)\\s+)('(?:[^'\\\\]|\\\\.|'')*'|\"(?:[^\"\\\\]|\\\\.)*\")"),
      QRegularExpression::CaseInsensitiveOption);
  // Covers PASSWORD('abc'), which the pattern above misses because there the literal must directly
  // follow BY or USING.
  static const QRegularExpression funcion(QStringLiteral("\\b(PASSWORD\\s*\\()\\s*('(?:[^'\\\\]|\\\\.|'')*')"),
                                          QRegularExpression::CaseInsensitiveOption);
  QString r = texto;
  // The key and its equals sign are kept: "Server=db;Pwd=abc;Port=1" becomes
  // "Server=db;Pwd=***;Port=1".
  r.replace(clave, QStringLiteral("\\1\\2") + kOculto);
  r.replace(identificado, QStringLiteral("\\1") + kOculto);
  // The closing parenthesis lies outside the match, so PASSWORD('abc') becomes PASSWORD(***).
  r.replace(funcion, QStringLiteral("\\1") + kOculto);
  return r;
}
