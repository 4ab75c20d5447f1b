#pragma once
// What the simulated fiscal printers share: the pseudo-terminal the code
// under test opens as its serial port, the bytes that reach it cut into
// frames (STX ... ETX and the check bytes after it), each frame answered
// under the printer's lock, and the bytes it sent. A printer says how many
// check bytes follow its ETX, what it answers a frame with and, where its
// protocol has them, what it answers a single byte outside a frame with.
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>

class PuertoSimulado;

class ImpresoraSimulada {
 public:
  ImpresoraSimulada(const ImpresoraSimulada&) = delete;
  ImpresoraSimulada& operator=(const ImpresoraSimulada&) = delete;

  bool valido() const;
  // The path the code under test opens.
  QString Ruta() const;
  // Every byte received.
  QByteArray Recibido() const;
  // Waits (at most `ms`) until at least `n` bytes arrived in all.
  bool EsperarBytes(qsizetype n, int ms = 2000) const;
  // Every whole frame received, as it came, repeats included.
  QList<QByteArray> Tramas() const;
  qint64 BytesEnviados() const;
  // Forgets what was received, sent and done.
  void Olvidar();

 protected:
  explicit ImpresoraSimulada(qsizetype bytesControl);
  virtual ~ImpresoraSimulada();
  // Stops answering: the first thing a printer's destructor does, so that
  // no frame reaches a printer half gone.
  void Detener();

  // The answer to one whole frame, STX to its last check byte.
  virtual QByteArray Atender(const QByteArray& trama) = 0;
  // The answer to a byte outside a frame; nothing by default.
  virtual QByteArray Suelto(char byte);
  // What the printer forgets besides the bytes and frames.
  virtual void OlvidarHechos() {}

  // Bytes sent unasked, or held back and let go now (without the lock).
  void Enviar(const QByteArray& bytes);
  // Bytes of the reply being made that leave a byte at a time, once the
  // lock is let go.
  void Gotear(const QByteArray& bytes) { goteo_ += bytes; }

  // Held while a frame is answered and around every read of the printer's
  // state; Atender, Suelto and OlvidarHechos run with it held.
  mutable std::mutex m_;

 private:
  QByteArray Llegan(const QByteArray& bytes);

  std::unique_ptr<PuertoSimulado> puerto_;
  qsizetype bytesControl_;
  QByteArray pendiente_;
  QByteArray goteo_;
  QList<QByteArray> tramas_;
  qint64 enviados_ = 0;
};
