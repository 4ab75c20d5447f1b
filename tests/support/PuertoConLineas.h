#pragma once
// A serial port for the tests of devices that speak by the modem lines,
// which a pseudo-terminal cannot carry. The test plays the device: it sets
// the input lines (CTS, DSR, CD) and hands over the bytes that arrive, and
// the port gives the notices a real port's event loop would give, at once
// and never from inside a call on the port. Every write is kept with the
// state RTS had while it went out.
#include <QByteArray>
#include <QString>

#include <vector>

#include "perifericos/ISerialPort.h"

class PuertoConLineas : public ISerialPort {
 public:
  struct Escrito {
    QByteArray bytes;
    bool rts = false;
  };

  // --- The device's side.
  // The input lines as bits of ISerialPort::Linea; a change is noticed
  // while the port is open and watched.
  void PonerLineas(unsigned lineas) {
    const bool cambio = lineas != lineas_;
    lineas_ = lineas;
    if (cambio && abierto_ && avisos_.lineas) {
      const auto aviso = avisos_.lineas;
      aviso(lineas_);
    }
  }
  void PonerCTS(bool alto) { PonerLineas(alto ? (lineas_ | kCTS) : (lineas_ & ~unsigned(kCTS))); }
  // Bytes from the device; noticed when the port is open and watched.
  void Llega(const QByteArray& bytes) {
    if (!abierto_) return;
    entrada_ += bytes;
    if (avisos_.llegada) {
      const auto aviso = avisos_.llegada;
      aviso();
    }
  }
  // The next Abrir fails with this text (empty: it succeeds).
  void FallarAlAbrir(const QString& error) { falloAbrir_ = error; }

  // --- What the code under test did.
  const std::vector<Escrito>& Escritos() const { return escritos_; }
  QByteArray Enviado() const {
    QByteArray t;
    for (const auto& e : escritos_) t += e.bytes;
    return t;
  }
  void OlvidarEscritos() { escritos_.clear(); }
  bool Rts() const { return rts_; }
  bool Vigilado() const { return abierto_ && (avisos_.llegada || avisos_.lineas); }
  const QString& PuertoAbierto() const { return puerto_; }
  const QString& AjustesAbiertos() const { return ajustes_; }
  int Aperturas() const { return aperturas_; }

  // --- ISerialPort.
  bool Abrir(const QString& puerto, const QString& ajustes) override {
    Cerrar();
    ruta_ = puerto;
    if (!falloAbrir_.isEmpty()) {
      error_ = falloAbrir_;
      return false;
    }
    error_.clear();
    puerto_ = puerto;
    ajustes_ = ajustes;
    ++aperturas_;
    // An opened line raises RTS, as a serial driver does.
    rts_ = true;
    return abierto_ = true;
  }
  void Cerrar() override {
    abierto_ = false;
    avisos_ = {};
    entrada_.clear();
  }
  bool Abierto() const override { return abierto_; }
  bool Escribir(const QByteArray& bytes, int) override {
    if (!abierto_) return false;
    escritos_.push_back({bytes, rts_});
    return true;
  }
  QByteArray Leer(int) override {
    QByteArray b;
    b.swap(entrada_);
    return b;
  }
  qint64 Pendientes() override { return entrada_.size(); }
  void Descartar() override { entrada_.clear(); }
  unsigned pinoutSignals() override { return abierto_ ? lineas_ : 0; }
  bool FijarRTS(bool alto) override {
    if (!abierto_) return false;
    rts_ = alto;
    return true;
  }
  bool Vigilar(Avisos avisos) override {
    if (!abierto_) return false;
    avisos_ = std::move(avisos);
    return true;
  }
  QString Ruta() const override { return ruta_; }
  QString Error() const override { return error_; }

 private:
  bool abierto_ = false;
  unsigned lineas_ = 0;
  bool rts_ = false;
  Avisos avisos_;
  QByteArray entrada_;
  std::vector<Escrito> escritos_;
  QString falloAbrir_;
  QString puerto_;
  QString ajustes_;
  QString ruta_;
  QString error_;
  int aperturas_ = 0;
};
