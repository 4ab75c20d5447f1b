/*
 * Composes a MIME message and delivers it over SMTP with libcurl. Componer reads the attachments
 * and returns the finished bytes; Enviar takes those bytes along with the same Mensaje, from which
 * it derives the envelope's sender and recipients, because a mail server delivers by the envelope
 * and not by the "To" header. The two share no message state, so each checks for line breaks
 * itself. What is shared across threads is the authorities path, kept behind a mutex, and the
 * single start of libcurl.
 */
#include "EnvioSMTP.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QUrl>

#include <mutex>

namespace {

// The mutex and the path it guards are function-local statics, built on first use whatever the
// order of static initialisation. Hold this lock before touching autoridades().
QMutex& cerrojoAutoridades() {
  static QMutex m;
  return m;
}
QString& autoridades() {
  static QString a;
  return a;
}

bool iniciarCurl() {
  static std::once_flag una;
  static bool ok = false;
  // libcurl's global start runs once per process even when threads race here; its result is
  // remembered, so a failed start is not retried.
  std::call_once(una, [] { ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
  return ok;
}

// NUL counts as a break too: libcurl takes the addresses as C strings and would cut them there.
bool tieneSalto(const QString& t) {
  return t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')) || t.contains(QChar(0));
}

// Base64 in lines of 76 characters, as MIME bodies go.
QByteArray base64EnLineas(const QByteArray& datos) {
  const QByteArray b = datos.toBase64();
  QByteArray r;
  // Room for the text plus a CRLF per line: 100 bytes of data make 136 characters, in lines of 76
  // and 60, so 136 + 2 + 2 = 140 bytes.
  r.reserve(b.size() + b.size() / 76 * 2 + 2);
  for (qsizetype i = 0; i < b.size(); i += 76) r += b.mid(i, 76) + "\r\n";
  return r;
}

// A header value in encoded words (RFC 2047) when it is not plain ASCII;
// each word holds whole UTF-8 characters and stays under 76 characters.
QByteArray palabrasCodificadas(const QString& texto) {
  bool ascii = true;
  for (QChar c : texto)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) ascii = false;
  // The length limit keeps an unfolded header line below the 998 characters Internet mail allows;
  // longer text is split into folded words even when it is ASCII.
  if (ascii && texto.size() <= 900) return texto.toLatin1();
  const QByteArray u = texto.toUtf8();
  QByteArray r;
  qsizetype i = 0;
  while (i < u.size()) {
    // 45 bytes become 60 base64 characters, 72 with the 12 of the wrapping. If byte 45 is the
    // second half of an "ñ", the word ends at 44 and the next one starts with the whole letter.
    // The i + 1 bound below guarantees that the loop advances.
    qsizetype fin = qMin(i + 45, u.size());
    // Never split a character: step back over continuation bytes.
    while (fin < u.size() && fin > i + 1 && (static_cast<unsigned char>(u[fin]) & 0xC0) == 0x80) --fin;
    // A line break followed by a space continues the header; mail readers drop that white space
    // between encoded words, so the text joins up again.
    if (!r.isEmpty()) r += "\r\n ";
    r += "=?UTF-8?B?" + u.mid(i, fin - i).toBase64() + "?=";
    i = fin;
  }
  return r;
}

// An address header: as the caller wrote it when it is short plain ASCII,
// otherwise the bare addresses, one to a folded line (encoded words may not
// hold an address).
QByteArray encabezadoDirecciones(const QString& texto) {
  bool ascii = true;
  for (QChar c : texto)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) ascii = false;
  if (ascii && texto.size() <= 900) return texto.toLatin1();
  return EnvioSMTP::Destinatarios(texto).join(QStringLiteral(",\r\n ")).toUtf8();
}

// The bodies are base64, which has no "_" or "-", so a boundary cannot occur inside one. The
// random numbers keep the outer and inner boundaries of a message apart.
QByteArray fronteraNueva() {
  return "=_velmora_" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + "_" +
         QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// The result ends in CRLF even for an empty body, so the "--" of the next boundary starts on a
// line of its own, as MIME requires.
QByteArray parteTexto(const QByteArray& tipo, const QString& cuerpo) {
  return "Content-Type: " + tipo + "; charset=utf-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
         base64EnLineas(cuerpo.toUtf8());
}

// Takes what lies between the first "<" and the last ">"; without such a pair the whole trimmed
// text is the address.
QString direccionDe(const QString& t) {
  const qsizetype a = t.indexOf(QLatin1Char('<'));
  const qsizetype b = t.lastIndexOf(QLatin1Char('>'));
  if (a >= 0 && b > a) return t.mid(a + 1, b - a - 1).trimmed();
  return t.trimmed();
}

// The read position over a message it does not own; the bytes must outlive the transfer.
struct Lectura {
  const QByteArray* datos;
  qsizetype pos = 0;
};

// libcurl's read callback: copies at most tam * n bytes and advances the position. Once nothing is
// left it returns 0, which tells libcurl the upload has ended.
size_t leer(char* destino, size_t tam, size_t n, void* usuario) {
  auto* l = static_cast<Lectura*>(usuario);
  const qsizetype quedan = l->datos->size() - l->pos;
  const qsizetype k = qMin<qsizetype>(quedan, static_cast<qsizetype>(tam * n));
  memcpy(destino, l->datos->constData() + l->pos, static_cast<size_t>(k));
  l->pos += k;
  return static_cast<size_t>(k);
}

// The password, and the forms the login carries it in, never reach a text
// the user or a trace may see.
QString sinClave(QString t, const EnvioSMTP::Cuenta& c) {
  // An empty search text would match at every position and fill the message with masks.
  if (c.contrasena.isEmpty()) return t;
  const QString mascara = QStringLiteral("****");
  t.replace(c.contrasena, mascara);
  // The PLAIN login sends NUL, user, NUL, password as one base64 text; LOGIN sends the password's
  // base64 alone. Both are masked besides the bare password.
  const QByteArray plano = QByteArray(1, '\0') + c.usuario.toUtf8() + QByteArray(1, '\0') + c.contrasena.toUtf8();
  t.replace(QString::fromLatin1(plano.toBase64()), mascara);
  t.replace(QString::fromLatin1(c.contrasena.toUtf8().toBase64()), mascara);
  return t;
}

}  // namespace

QString EnvioSMTP::TextoClaveSinTLS() {
  return QStringLiteral(
      "La cuenta de correo tiene usuario y contraseña: active la conexión segura SSL para enviarlos. No se envían "
      "contraseñas por una conexión sin cifrar.");
}

QString EnvioSMTP::TextoSaltoDeLinea() {
  return QStringLiteral("El asunto, el remitente y los destinatarios no pueden contener saltos de línea.");
}

bool EnvioSMTP::Disponible(QString& error) {
  if (!iniciarCurl()) {
    error = QStringLiteral("No se pudo iniciar libcurl.");
    return false;
  }
  const curl_version_info_data* v = curl_version_info(CURLVERSION_NOW);
  bool smtp = false;
  bool smtps = false;
  // The protocol list ends with a null pointer. libcurl lists "smtps" only when it was built with
  // TLS.
  for (const char* const* p = v ? v->protocols : nullptr; p && *p; ++p) {
    if (qstrcmp(*p, "smtp") == 0) smtp = true;
    if (qstrcmp(*p, "smtps") == 0) smtps = true;
  }
  if (!smtp || !smtps) {
    error = QStringLiteral("La biblioteca libcurl instalada no permite enviar correo por SMTP con TLS.");
    return false;
  }
  return true;
}

void EnvioSMTP::EstablecerAutoridades(const QString& archivoPEM) {
  QMutexLocker l(&cerrojoAutoridades());
  autoridades() = archivoPEM;
}

// Returns a copy made under the lock, so a change of path affects later sends and not one already
// running.
QString EnvioSMTP::Autoridades() {
  QMutexLocker l(&cerrojoAutoridades());
  return autoridades();
}

QStringList EnvioSMTP::Destinatarios(const QString& para) {
  QString t = para;
  // With one separator left, "Ana <x>; y,; z" yields x, y and z; the empty entry between "," and
  // ";" is dropped.
  t.replace(QLatin1Char(','), QLatin1Char(';'));
  QStringList r;
  for (const QString& parte : t.split(QLatin1Char(';'))) {
    const QString d = direccionDe(parte);
    if (!d.isEmpty()) r << d;
  }
  return r;
}

std::optional<QByteArray> EnvioSMTP::Componer(const Mensaje& m, QString& error) {
  if (tieneSalto(m.de) || tieneSalto(m.para) || tieneSalto(m.asunto)) {
    error = TextoSaltoDeLinea();
    return std::nullopt;
  }
  // Every attachment is read first: one that cannot be read sends nothing.
  struct Adjunto {
    QString nombre;
    QByteArray datos;
  };
  QList<Adjunto> adjuntos;
  for (const QString& ruta : m.adjuntos) {
    QFile f(ruta);
    if (!QFileInfo(ruta).isFile() || !f.open(QIODevice::ReadOnly)) {
      error = QStringLiteral("No se pudo leer el archivo adjunto \"%1\".").arg(ruta);
      return std::nullopt;
    }
    adjuntos.append({QFileInfo(ruta).fileName(), f.readAll()});
  }

  QByteArray r;
  r += "From: " + encabezadoDirecciones(m.de) + "\r\n";
  r += "To: " + encabezadoDirecciones(m.para) + "\r\n";
  r += "Subject: " + palabrasCodificadas(m.asunto) + "\r\n";
  r += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
  // The identifier's domain is the sender's, or "localhost" when the address has no "@". toAce
  // below turns an international domain into its ASCII form.
  QString dominio = direccionDe(m.de).section(QLatin1Char('@'), 1);
  if (dominio.isEmpty() || tieneSalto(dominio)) dominio = QStringLiteral("localhost");
  r += "Message-ID: <" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + "." +
       QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36) + "@" + QUrl::toAce(dominio) + ">\r\n";
  r += "MIME-Version: 1.0\r\n";

  QByteArray cuerpo;
  if (m.texto.isEmpty()) {
    cuerpo = parteTexto("text/html", m.html);
  } else {
    const QByteArray f = fronteraNueva();
    // Plain text goes before HTML because mail readers show the last alternative they can handle.
    cuerpo = "Content-Type: multipart/alternative; boundary=\"" + f + "\"\r\n\r\n";
    cuerpo += "--" + f + "\r\n" + parteTexto("text/plain", m.texto);
    cuerpo += "--" + f + "\r\n" + parteTexto("text/html", m.html);
    cuerpo += "--" + f + "--\r\n";
  }
  // cuerpo starts with its own Content-Type header. Without attachments it therefore completes the
  // message's header block directly; with them, the same bytes serve as the first part of the
  // mixed body.
  if (adjuntos.isEmpty()) {
    r += cuerpo;
    return r;
  }
  const QByteArray f = fronteraNueva();
  r += "Content-Type: multipart/mixed; boundary=\"" + f + "\"\r\n\r\n";
  r += "--" + f + "\r\n" + cuerpo;
  for (const Adjunto& a : adjuntos) {
    // The name is written between double quotes, so its own become apostrophes. Control
    // characters, line breaks among them, have already gone into encoded words.
    const QByteArray nombre = palabrasCodificadas(a.nombre).replace('"', "'");
    r += "--" + f + "\r\n";
    // The type by the file's name, so that the reader's mail program opens
    // a PDF as a PDF; an unknown kind stays generic bytes.
    QByteArray tipo = QMimeDatabase().mimeTypeForFile(a.nombre, QMimeDatabase::MatchExtension).name().toLatin1();
    if (tipo.isEmpty() || tipo.contains('"') || tipo.contains('\r') || tipo.contains('\n'))
      tipo = "application/octet-stream";
    r += "Content-Type: " + tipo + "; name=\"" + nombre + "\"\r\n";
    r += "Content-Transfer-Encoding: base64\r\n";
    r += "Content-Disposition: attachment; filename=\"" + nombre + "\"\r\n\r\n";
    r += base64EnLineas(a.datos);
  }
  r += "--" + f + "--\r\n";
  return r;
}

// The checks that need no connection come first, and every refusal before curl_easy_init succeeds
// has nothing to release. From there on, control runs straight through to the clean-up.
bool EnvioSMTP::Enviar(const Cuenta& c, const Mensaje& m, const QByteArray& mime, QString& error) {
  if (tieneSalto(m.de) || tieneSalto(m.para)) {
    error = TextoSaltoDeLinea();
    return false;
  }
  if (!c.usuario.isEmpty() && !c.usarSSL) {
    error = TextoClaveSinTLS();
    return false;
  }
  const QString servidor = c.servidor.trimmed();
  QUrl url;
  // With SSL and the default puertoSMTPS, port 465 gives "smtps" and port 587 gives "smtp" with
  // the upgrade demanded further down; without SSL the scheme is "smtp" on any port.
  const bool smtps = c.usarSSL && c.puerto == c.puertoSMTPS;
  url.setScheme(smtps ? QStringLiteral("smtps") : QStringLiteral("smtp"));
  url.setHost(servidor, QUrl::StrictMode);
  url.setPort(c.puerto);
  // The port is checked separately because QUrl accepts -1, meaning no port, and would then let
  // libcurl choose its default.
  if (servidor.isEmpty() || !url.isValid() || url.host().isEmpty() || c.puerto <= 0 || c.puerto > 65535) {
    error = QStringLiteral("La dirección o el puerto del servidor de correo no son válidos.");
    return false;
  }
  const QStringList para = Destinatarios(m.para);
  if (para.isEmpty()) {
    error = QStringLiteral("El mensaje no tiene destinatarios.");
    return false;
  }
  if (!iniciarCurl()) {
    error = QStringLiteral("No se pudo iniciar libcurl.");
    return false;
  }
  CURL* h = curl_easy_init();
  if (!h) {
    error = QStringLiteral("No se pudo iniciar libcurl.");
    return false;
  }
  char textoError[CURL_ERROR_SIZE] = {0};
  const QByteArray urlTexto = url.toString(QUrl::FullyEncoded).toUtf8();
  const QByteArray remitente = "<" + direccionDe(m.de).toUtf8() + ">";
  const QByteArray usuario = c.usuario.toUtf8();
  const QByteArray clave = c.contrasena.toUtf8();
  const QByteArray archivoCA = QFile::encodeName(Autoridades());
  curl_slist* rcpt = nullptr;
  // curl_slist_append copies the text, so the temporary may go at once.
  for (const QString& d : para) rcpt = curl_slist_append(rcpt, ("<" + d.toUtf8() + ">").constData());
  Lectura lectura{&mime, 0};

  // libcurl copies string options but keeps bare pointers to this buffer, to rcpt and to lectura;
  // all three must stay alive until the transfer is over.
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, textoError);
  // Keeps libcurl from using signals for its timeouts, which would be unsafe with several threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_VERBOSE, 0L);
  curl_easy_setopt(h, CURLOPT_URL, urlTexto.constData());
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // The first check demands a chain to a known authority; the second, with 2, demands that the
  // certificate name the host connected to.
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!archivoCA.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, archivoCA.constData());
  // CURLUSESSL_ALL makes the transfer fail when the server offers no STARTTLS, instead of carrying
  // on unencrypted with the login.
  if (c.usarSSL && !smtps) curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  if (!c.usuario.isEmpty()) {
    curl_easy_setopt(h, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, clave.constData());
  }
  // Zero or a negative value means 60. The limit covers connecting and stalling, not the total
  // time, so a large attachment may take longer while bytes keep moving.
  const long segundos = c.segundos > 0 ? c.segundos : 60;
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, segundos);
  // A server that stops answering is given up after the same time.
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, segundos);
  curl_easy_setopt(h, CURLOPT_MAIL_FROM, remitente.constData());
  curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);
  curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(h, CURLOPT_READFUNCTION, leer);
  curl_easy_setopt(h, CURLOPT_READDATA, &lectura);
  curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(mime.size()));

  const CURLcode res = curl_easy_perform(h);
  curl_slist_free_all(rcpt);
  curl_easy_cleanup(h);
  if (res == CURLE_OK) return true;
  // The general text comes first, then libcurl's detail unless it says the same. Masking is done
  // last, over the joined text.
  QString t = QString::fromUtf8(curl_easy_strerror(res));
  const QString detalle = QString::fromUtf8(textoError).trimmed();
  if (!detalle.isEmpty() && detalle != t) t += QStringLiteral(": ") + detalle;
  error = sinClave(t, c);
  return false;
}
