/*
 * Turns typed text into a host and a port, and writes them back in a form the parser reads again.
 * Malformed text gives nullopt and is never corrected.
 */
#include "DireccionServidor.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {

bool esNombreHost(const QString& h) {
  // RFC 1123 labels: letters, digits and inner hyphens, at most 253 in all.
  static const QRegularExpression re(
      QStringLiteral("^(?=.{1,253}$)([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}"
                     "[A-Za-z0-9])?)*$"));
  return re.match(h).hasMatch();
}

std::optional<quint16> leerPuerto(const QString& p) {
  static const QRegularExpression re(QStringLiteral("^[0-9]{1,5}$"));
  // The pattern comes first because toInt alone would accept a sign, as in "+80". Five digits
  // cannot overflow an int, and the range check then refuses 0 and 65536.
  if (!re.match(p).hasMatch()) return std::nullopt;
  const int n = p.toInt();
  if (n < 1 || n > 65535) return std::nullopt;
  return static_cast<quint16>(n);
}

}  // namespace

std::optional<DireccionServidor> DireccionServidor::leer(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  QString host = t;
  QString puerto;
  if (t.startsWith(u'[')) {
    const qsizetype cierre = t.indexOf(u']');
    if (cierre < 0) return std::nullopt;
    // For "[::1]:3307" the bracket closes at index 4, which gives the host "::1" and leaves
    // ":3307" for the port.
    host = t.mid(1, cierre - 1);
    const QString resto = t.mid(cierre + 1);
    if (!resto.isEmpty()) {
      if (!resto.startsWith(u':')) return std::nullopt;
      puerto = resto.mid(1);
      if (puerto.isEmpty()) return std::nullopt;
    }
    QHostAddress a;
    if (!a.setAddress(host) || a.protocol() != QAbstractSocket::IPv6Protocol) return std::nullopt;
  } else {
    if (t.count(u':') > 1) {
      // A bare IPv6 address has no port.
      QHostAddress a;
      if (!a.setAddress(t)) return std::nullopt;
    } else if (const qsizetype dos = t.indexOf(u':'); dos >= 0) {
      host = t.left(dos);
      puerto = t.mid(dos + 1);
      // "db1:" is refused instead of taking the default port.
      if (puerto.isEmpty()) return std::nullopt;
    }
    QHostAddress a;
    if (!a.setAddress(host) && !esNombreHost(host)) return std::nullopt;
  }
  DireccionServidor d;
  d.host_ = host;
  if (!puerto.isEmpty()) {
    const auto p = leerPuerto(puerto);
    if (!p) return std::nullopt;
    d.puerto_ = *p;
  }
  return d;
}

QString DireccionServidor::texto() const {
  // Only an IPv6 host can contain a colon. Without the brackets its last group could not be told
  // from a port.
  const QString h = host_.contains(u':') ? u'[' + host_ + u']' : host_;
  return puerto_ == kPuertoPredeterminado ? h : h + u':' + QString::number(puerto_);
}
