// The recipients, sender and subject of a message, as a stored customer
// address or a caller's text hands them to the SMTP sender: the recipient
// list is split and the message built, and whatever comes in, the header
// block holds only whole CRLF lines of known headers and their folds, so no
// text can add a header or a recipient.
// Under a million runs: a message is composed from each input (every part encoded) and its header checked line by line.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdlib>

#include "ApoyoFuzz.h"
#include "EnvioSMTP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QList<QByteArray> partes = ApoyoFuzz::Bytes(datos, tamano).split('\x1f');
  EnvioSMTP::Mensaje m;
  m.para = QString::fromUtf8(partes.value(0));
  m.asunto = QString::fromUtf8(partes.value(1));
  m.de = QString::fromUtf8(partes.value(2));
  m.html = QString::fromUtf8(partes.value(3));
  m.texto = QString::fromUtf8(partes.value(4));
  for (const QString& d : EnvioSMTP::Destinatarios(m.para))
    if (d.isEmpty() || d.contains(QLatin1Char(';')) || d.contains(QLatin1Char(','))) std::abort();
  QString error;
  const auto mime = EnvioSMTP::Componer(m, error);
  if (!mime) return 0;
  const qsizetype fin = mime->indexOf("\r\n\r\n");
  if (fin < 0) std::abort();
  static const QList<QByteArray> conocidos = {"From:", "To:", "Subject:", "Date:", "Message-ID:", "MIME-Version:",
                                              "Content-Type:", "Content-Transfer-Encoding:"};
  const QList<QByteArray> lineas = mime->left(fin).split('\n');
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    // Every line ends in CR LF: a bare LF would start a header of its own.
    if (i + 1 < lineas.size() && !lineas[i].endsWith('\r')) std::abort();
    const QByteArray l = lineas[i].endsWith('\r') ? lineas[i].chopped(1) : lineas[i];
    if (l.contains('\r')) std::abort();
    if (l.startsWith(' ')) continue;  // a fold of the header above
    bool conocido = false;
    for (const QByteArray& c : conocidos) conocido = conocido || l.startsWith(c);
    if (!conocido) std::abort();
  }
  return 0;
}
