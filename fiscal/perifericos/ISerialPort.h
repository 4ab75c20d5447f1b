#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// A serial line as the device drivers see it: bytes out, bytes in, nothing
// more. Text never travels here; each driver turns its characters into
// bytes (one byte a character) before writing and back after reading.
//
// Every wait is bounded by the caller's milliseconds, so a device that is
// off or unplugged costs at most that long and never holds the till. One
// object serves one port and is used from the one thread that opened it
// (the device's worker thread).
class ISerialPort {
 public:
  virtual ~ISerialPort() = default;

  // Opens the port the setting names: "COMn" (the workstation's mapping
  // of that name, see RutaPuertoSerie) or a device path. `ajustes` is the
  // line as the drivers write it: baud rate, parity letter, data bits and
  // stop bits separated by commas ("9600,e,8,1"); an empty text keeps
  // 9600,N,8,1. False when the port is missing, held by another program
  // or the line cannot be set; Error() says why. Opening an open port
  // closes it first.
  virtual bool Abrir(const QString& puerto, const QString& ajustes) = 0;
  // Closing a closed port is harmless.
  virtual void Cerrar() = 0;
  virtual bool Abierto() const = 0;

  // Writes every byte and waits at most `esperaMs` for the line to take
  // them. False when the port is closed, fails, or the bytes are still
  // pending when the wait ends.
  virtual bool Escribir(const QByteArray& bytes, int esperaMs) = 0;
  // The bytes waiting; when none are, waits at most `esperaMs` for some
  // to arrive. Empty when nothing came (or the port is closed).
  virtual QByteArray Leer(int esperaMs) = 0;
  // Bytes received and not yet read, without waiting.
  virtual qint64 Pendientes() = 0;
  // Discards what was received and not yet read.
  virtual void Descartar() = 0;

  // --- Modem lines, for devices that speak by them (a data collector
  // raises CTS while it sits in its cradle). A port that carries no modem
  // lines (a pseudo-terminal, a pipe) reads every input line low and
  // refuses to drive RTS; the bytes still travel.
  enum Linea : unsigned { kCTS = 0x1, kDSR = 0x2, kCD = 0x4 };
  // The input lines CTS, DSR and CD as they stand now, as bits of Linea;
  // 0 when the port is closed.
  virtual unsigned pinoutSignals() { return 0; }
  // Raises (true) or lowers RTS. False when the port is closed or cannot
  // drive the line.
  virtual bool FijarRTS(bool alto) {
    (void)alto;
    return false;
  }
  // Notices for a window that keeps the port open on its own thread:
  // `llegada` when bytes arrive, `lineas` with the new input lines when
  // CTS, DSR or CD changes. They run from the event loop of the thread
  // that opened the port, never from inside a call on the port, until it
  // closes or Vigilar is called again (empty notices stop them). False
  // when the port is closed or gives no notices.
  struct Avisos {
    std::function<void()> llegada;
    std::function<void(unsigned lineas)> lineas;
  };
  virtual bool Vigilar(Avisos avisos) {
    (void)avisos;
    return false;
  }

  // The device path in use ("/dev/ttyS0"), or the last one tried.
  virtual QString Ruta() const = 0;
  // Why the last operation failed; empty after a success.
  virtual QString Error() const = 0;
};
