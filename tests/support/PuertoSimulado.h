#pragma once
// A serial device for the tests: a pseudo-terminal pair whose far end is
// the "device". The code under test opens Ruta() like any serial port; the
// device side records every byte that reaches it, in order, and answers
// through a responder (called with the bytes of each arrival, from the
// device's own thread) or through Enviar(). Nothing answers unless told
// to, which is how a silent device looks.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class PuertoSimulado {
 public:
  // What the device says back to the bytes just received (empty: nothing).
  using Respondedor = std::function<QByteArray(const QByteArray& llegados)>;

  PuertoSimulado() {
    char nombre[256] = {};
    if (openpty(&maestro_, &esclavo_, nombre, nullptr, nullptr) != 0) return;
    // Raw bytes both ways: no echo, no line editing, no CR/LF changes.
    termios t{};
    tcgetattr(esclavo_, &t);
    cfmakeraw(&t);
    tcsetattr(esclavo_, TCSANOW, &t);
    ruta_ = QString::fromLocal8Bit(nombre);
    hilo_ = std::thread([this] { escuchar(); });
  }
  ~PuertoSimulado() {
    Detener();
    if (esclavo_ >= 0) close(esclavo_);
    if (maestro_ >= 0) close(maestro_);
  }
  PuertoSimulado(const PuertoSimulado&) = delete;
  PuertoSimulado& operator=(const PuertoSimulado&) = delete;

  // Stops listening, once the answer on its way (if any) has gone out.
  void Detener() {
    fin_ = true;
    if (hilo_.joinable()) hilo_.join();
  }

  bool valido() const { return !ruta_.isEmpty(); }
  // The path the code under test opens ("/dev/pts/N").
  QString Ruta() const { return ruta_; }

  void Responder(Respondedor r) {
    std::lock_guard<std::mutex> l(m_);
    respondedor_ = std::move(r);
  }
  // Bytes from the device, unasked.
  void Enviar(const QByteArray& b) {
    std::lock_guard<std::mutex> l(escritura_);
    escribirTodo(b);
  }

  // Everything received so far.
  QByteArray Recibido() const {
    std::lock_guard<std::mutex> l(m_);
    return recibido_;
  }
  void Olvidar() {
    std::lock_guard<std::mutex> l(m_);
    recibido_.clear();
  }
  // Waits (at most `ms`) until at least `n` bytes arrived in all.
  bool EsperarBytes(qsizetype n, int ms = 2000) const {
    std::unique_lock<std::mutex> l(m_);
    return cv_.wait_for(l, std::chrono::milliseconds(ms), [&] { return recibido_.size() >= n; });
  }

 private:
  void escribirTodo(const QByteArray& b) {
    qsizetype hecho = 0;
    while (hecho < b.size()) {
      const ssize_t n = ::write(maestro_, b.constData() + hecho, static_cast<size_t>(b.size() - hecho));
      if (n <= 0) return;
      hecho += n;
    }
  }
  void escuchar() {
    char buf[512];
    while (!fin_) {
      pollfd p{maestro_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN)) continue;
      const ssize_t n = ::read(maestro_, buf, sizeof buf);
      if (n <= 0) continue;
      const QByteArray llegados(buf, static_cast<qsizetype>(n));
      Respondedor r;
      {
        std::lock_guard<std::mutex> l(m_);
        recibido_ += llegados;
        r = respondedor_;
      }
      cv_.notify_all();
      if (r) {
        const QByteArray respuesta = r(llegados);
        if (!respuesta.isEmpty()) Enviar(respuesta);
      }
    }
  }

  int maestro_ = -1;
  int esclavo_ = -1;
  QString ruta_;
  std::atomic<bool> fin_{false};
  std::thread hilo_;
  mutable std::mutex m_;
  mutable std::condition_variable cv_;
  std::mutex escritura_;
  Respondedor respondedor_;
  QByteArray recibido_;
};
