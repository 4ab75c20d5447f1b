/*
 * Records, per server, the certificate fingerprint a person accepted, and composes the texts that
 * ask for or refuse one. Servidor builds the key and Huella the value, which Aceptar stores and
 * HuellaAceptada reads back in the same upper-case form, so the two can be compared as plain
 * strings. Nothing is cached here, and the comparison is left to the caller.
 */
#include "ConfianzaCertificados.h"

#include <QCryptographicHash>
#include <QVariant>

#include "archivos/FileTool.h"
#include "errores/TextosErrorSistema.h"
#include "registro/ZelC_FuncionesRegistro.h"

namespace {
const QString kSeccion = QStringLiteral("Internet\\Certificados");
// The setting's name: the server, without characters a key path takes.
QString nombreValor(const QString& servidor) { return QString(servidor).replace(u':', u'_').replace(u'\\', u'_'); }
}  // namespace

// Trimming and lower-casing give one key per server: " Correo " with port 465 becomes
// "correo:465", which nombreValor turns into "correo_465".
QString ConfianzaCertificados::Servidor(const QString& host, int puerto) {
  return host.trimmed().toLower() + u':' + QString::number(puerto);
}

QString ConfianzaCertificados::Huella(const QByteArray& der) {
  // Hashing no bytes would still yield a well-formed fingerprint, so an empty certificate gives an
  // empty text, which Aceptar refuses.
  if (der.isEmpty()) return {};
  return QString::fromLatin1(QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(':').toUpper());
}

QString ConfianzaCertificados::HuellaAceptada(const QString& servidor) {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccion, nombreValor(servidor), v, eCadena, QString());
  // A variant left unset converts to an empty string, the answer for a server without an accepted
  // certificate.
  return v.toString().trimmed().toUpper();
}

bool ConfianzaCertificados::Aceptar(const QString& servidor, const QString& huella) {
  if (huella.isEmpty()) return false;
  return ZelC_FuncionesRegistro::Registro_SetValor(FileTool::kCompaniaPredeterminada,
                                                   FileTool::kProductoPredeterminado, kSeccion,
                                                   nombreValor(servidor), huella.toUpper(), eCadena);
}

QString ConfianzaCertificados::TextoNoConfiable() {
  return TextosErrorSistema::textoModulo(12045, QStringLiteral("wininet.dll")).trimmed();
}

QString ConfianzaCertificados::TextoCambiado(const QString& servidor) {
  return QStringLiteral("El certificado que presenta el servidor %1 no es el que se aceptó para él. ").arg(servidor) +
         TextoNoConfiable();
}

QString ConfianzaCertificados::Pregunta(const QString& servidor, const Datos& d, bool cambiado) {
  auto fecha = [](const QDateTime& f) {
    return f.isValid() ? f.toLocalTime().toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("(sin fecha)");
  };
  // Each arg() binds to its own literal before the texts are joined, so a "%1" inside the
  // certificate's names is shown as it stands.
  return (cambiado ? TextoCambiado(servidor) : TextoNoConfiable()) + QStringLiteral("\n\n") +
         QStringLiteral("El servidor %1 presentó este certificado:\n").arg(servidor) +
         QStringLiteral("Emitido para: ") + d.emitidoPara + u'\n' + QStringLiteral("Emitido por: ") + d.emitidoPor +
         u'\n' + QStringLiteral("Válido desde el %1 hasta el %2\n").arg(fecha(d.desde), fecha(d.hasta)) +
         QStringLiteral("Huella digital (SHA-256): ") + d.huella + QStringLiteral("\n\n") +
         QStringLiteral("Acéptelo solo si quien administra ese servicio le confirmó esta huella. ¿Desea aceptar este "
                        "certificado para el servidor %1? Quedará aceptado para ese servidor; cualquier otro "
                        "certificado que presente se volverá a rechazar.")
             .arg(servidor);
}
