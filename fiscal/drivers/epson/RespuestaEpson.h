#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A printer's reply to one frame, read by position: element 0 is the
// command the printer echoed, 1 and 2 its printer and fiscal status words,
// 3 onward the data fields in the order sent. An empty field (two FS in a row
// or a lone DEL) stays in its place as empty text, so no later field moves.
class RespuestaEpson {
 public:
  enum Codigo : int {
    Correcta = 0,      // a whole, valid reply, no status word with bit 15
    SinRespuesta = 1,  // nothing whole before the deadline
    SinSTX = 2,
    Verificacion = 3,  // check digits or sequence byte do not match
    Rechazada = 4,     // NAK: the printer did not take the frame
    ErrorEstado = 5,   // a valid reply with bit 15 of a status word set
  };
  static constexpr quint32 kBitError = 0x8000;

  // True once four characters follow the first ETX.
  static bool Completa(const QByteArray& buffer);

  // Reads what arrived for the frame sent with `secuencia`. Trace lines go to
  // `traza` in the order they happen.
  static RespuestaEpson Leer(const QByteArray& recibido, quint8 secuencia, QStringList& traza);
  // A failed exchange: no fields, both status words 0x8000.
  static RespuestaEpson Fallida(Codigo codigo);

  Codigo codigo() const { return codigo_; }
  bool exitosa() const { return codigo_ == Correcta; }
  // Element n as text; empty below 0 or past the last one.
  QString Campo(int n) const;
  QByteArray CampoBytes(int n) const;
  qsizetype NumeroElementos() const { return elementos_.size(); }
  quint32 estadoImpresora() const { return estadoImpresora_; }
  quint32 estadoFiscal() const { return estadoFiscal_; }
  // From "ERROR" up to the next FS or ETX, or "VOID".
  const QByteArray& textoError() const { return textoError_; }

 private:
  Codigo codigo_ = SinRespuesta;
  quint32 estadoImpresora_ = kBitError;
  quint32 estadoFiscal_ = kBitError;
  QByteArray textoError_ = QByteArrayLiteral("VOID");
  QList<QByteArray> elementos_{QByteArray()};
};
