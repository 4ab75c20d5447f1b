#include "FiltroVolcado.h"

#include <QRegularExpression>

namespace {
// Versioned comments, as mariadb-dump writes every CREATE of a trigger,
// view, routine or event.
constexpr char kDDL[] = "/*!";
constexpr qsizetype kLargoDDL = 3;
const QByteArray kFin = QByteArrayLiteral("-- Dump completed");
}  // namespace

QByteArray FiltroVolcado::FiltrarLinea(const QByteArray& linea) {
  if (!linea.startsWith(kDDL)) return linea;
  // "/*!50017 DEFINER=`user`@`host`*/" before a trigger ("50013" a view,
  // "50020" a routine, "50117" an event), each name between back quotes
  // with its own back quotes doubled; a role has no host. Only the first
  // one of the line, which comes before the object's own text.
  static const QRegularExpression definidor(
      QStringLiteral("^(.*?/\\*!5[0-9]{4} )DEFINER=`(?:[^`]|``)*`(?:@`(?:[^`]|``)*`)?"));
  static const QRegularExpression seguridad(QStringLiteral("^(/\\*!50013 \\s*)SQL SECURITY DEFINER"));
  QString t = QString::fromUtf8(linea);
  const QRegularExpressionMatch m = definidor.match(t);
  if (m.hasMatch()) t.replace(0, m.capturedLength(0), m.captured(1));
  const QRegularExpressionMatch s = seguridad.match(t);
  if (s.hasMatch()) t.replace(0, s.capturedLength(0), s.captured(1) + QStringLiteral("SQL SECURITY INVOKER"));
  return t.toUtf8();
}

void FiltroVolcado::anotar(const char* datos, qsizetype n) {
  if (inicio_.size() < 64) inicio_.append(datos, qMin(n, 64 - inicio_.size()));
}

void FiltroVolcado::finDeLinea() {
  if (!inicio_.trimmed().isEmpty()) ultimaLinea_ = inicio_;
  inicio_.clear();
  pasando_ = false;
  linea_.clear();
}

QByteArray FiltroVolcado::Filtrar(const char* datos, qint64 n) {
  QByteArray salida;
  salida.reserve(qsizetype(n));
  qint64 i = 0;
  while (i < n) {
    if (pasando_) {
      // The rest of a line that is no DDL, up to and with its end.
      const char* fin = static_cast<const char*>(memchr(datos + i, '\n', size_t(n - i)));
      const qint64 hasta = fin ? qint64(fin - datos) + 1 : n;
      salida.append(datos + i, qsizetype(hasta - i));
      anotar(datos + i, qsizetype(hasta - i));
      i = hasta;
      if (fin) finDeLinea();
      continue;
    }
    const char c = datos[i++];
    linea_.append(c);
    if (c == '\n') {
      salida.append(FiltrarLinea(linea_));
      anotar(linea_.constData(), linea_.size());
      finDeLinea();
      continue;
    }
    // As soon as the line cannot be DDL it passes without being held.
    if (linea_.size() <= kLargoDDL && !QByteArray(kDDL).startsWith(linea_)) {
      salida.append(linea_);
      anotar(linea_.constData(), linea_.size());
      linea_.clear();
      pasando_ = true;
    }
  }
  return salida;
}

QByteArray FiltroVolcado::Terminar() {
  QByteArray salida = FiltrarLinea(linea_);
  anotar(linea_.constData(), linea_.size());
  finDeLinea();
  completo_ = ultimaLinea_.startsWith(kFin);
  return salida;
}
