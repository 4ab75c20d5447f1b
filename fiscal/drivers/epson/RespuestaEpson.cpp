/*
 * Decides whether received bytes form a valid reply and splits it into elements. Leer checks the
 * frame's shape, then its check digits, then the sequence byte, and only then reads fields and
 * status words; a failure at any step returns a reply holding just a code and perhaps an error
 * text.
 */
#include "drivers/epson/RespuestaEpson.h"

#include "drivers/epson/TramaEpson.h"

namespace {
// An empty or unreadable word gives 0, so it sets no bits.
quint32 LeerHex(const QByteArray& t) {
  bool ok = false;
  const quint32 v = t.trimmed().toUInt(&ok, 16);
  return ok ? v : 0;
}
}  // namespace

bool RespuestaEpson::Completa(const QByteArray& buffer) {
  const qsizetype etx = buffer.indexOf(TramaEpson::ETX);
  // The four check digits come after the ETX, so a buffer ending in the ETX and three digits is
  // still incomplete.
  return etx >= 0 && buffer.size() - etx - 1 >= 4;
}

RespuestaEpson RespuestaEpson::Fallida(Codigo codigo) {
  RespuestaEpson r;
  r.codigo_ = codigo;
  return r;
}

RespuestaEpson RespuestaEpson::Leer(const QByteArray& recibido, quint8 secuencia, QStringList& traza) {
  const QString texto = QString::fromLatin1(recibido);
  const qsizetype stx = recibido.indexOf(TramaEpson::STX);
  if (stx < 0) {
    traza << QStringLiteral("Respuesta Invalida: ") + texto;
    return Fallida(SinSTX);
  }
  // Bytes ahead of the STX are dropped, and the positions below count from it.
  const QByteArray resto = recibido.mid(stx);
  const qsizetype etx = resto.indexOf(TramaEpson::ETX);
  if (etx < 0 || resto.size() - etx - 1 < 4) {
    traza << QStringLiteral("GetStatus Timeout: ") + texto;
    return Fallida(SinRespuesta);
  }
  const QByteArray trama = resto.left(etx + 1);

  RespuestaEpson r;
  // Extracted before the checks, so that a reply that fails them can still hand its error text to
  // the caller.
  const qsizetype error = trama.indexOf("ERROR");
  if (error >= 0) {
    qsizetype fin = trama.indexOf(TramaEpson::FS, error);
    if (fin < 0) fin = etx;
    r.textoError_ = trama.mid(error, fin - error);
  }

  bool ok = false;
  const QByteArray digitos = resto.mid(etx + 1, 4);
  const uint recibida = digitos.toUInt(&ok, 16);
  // The sum covers the frame from the STX to the ETX, both included.
  if (!ok || recibida != TramaEpson::Suma(trama)) {
    traza << QStringLiteral("Error BCC: ") + texto;
    RespuestaEpson f = Fallida(Verificacion);
    f.textoError_ = r.textoError_;
    return f;
  }
  if (trama.size() < 3 || static_cast<quint8>(trama.at(1)) != secuencia) {
    traza << QStringLiteral("Error Secuencia: ") + texto;
    RespuestaEpson f = Fallida(Verificacion);
    f.textoError_ = r.textoError_;
    return f;
  }
  traza << QStringLiteral(" @@ ") + QString::fromLatin1(trama.mid(2));

  r.elementos_.clear();
  // Element 0 is the command byte written as a decimal number: 0x41 becomes "65".
  r.elementos_ << QByteArray::number(static_cast<quint8>(trama.at(2)));
  // After the command byte comes the FS of the first field.
  QByteArray cuerpo = trama.mid(3, trama.size() - 4);
  if (cuerpo.startsWith(TramaEpson::FS)) cuerpo.remove(0, 1);
  // Four bytes are STX, sequence, command and ETX, with no fields; splitting the empty body would
  // add one empty element.
  if (trama.size() > 4) {
    for (QByteArray campo : cuerpo.split(TramaEpson::FS)) {
      // A lone DEL stands for an empty field.
      if (campo == QByteArray(1, TramaEpson::DEL)) campo.clear();
      r.elementos_ << campo;
    }
  }
  r.estadoImpresora_ = LeerHex(r.CampoBytes(1));
  r.estadoFiscal_ = LeerHex(r.CampoBytes(2));
  // The error bit in either status word is enough to make the reply a refusal.
  r.codigo_ = ((r.estadoImpresora_ | r.estadoFiscal_) & kBitError) ? ErrorEstado : Correcta;
  return r;
}

QByteArray RespuestaEpson::CampoBytes(int n) const {
  // A field the reply did not bring reads as empty, so short replies need no special case.
  if (n < 0 || n >= elementos_.size()) return QByteArray();
  return elementos_.at(n);
}

QString RespuestaEpson::Campo(int n) const { return QString::fromLatin1(CampoBytes(n)); }
