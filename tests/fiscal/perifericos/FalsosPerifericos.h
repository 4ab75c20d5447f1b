#pragma once
// Stand-ins for the devices' tests: a fiscal printer route that records
// what the drawer and display asked of it, a serial port that hangs on
// writing until the test lets it go, a printer queue that records its raw
// jobs, and a clock the test moves by hand.
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "perifericos/IEnvioCrudoImpresora.h"
#include "perifericos/IRutaFiscalPerifericos.h"
#include "perifericos/ISerialPort.h"

class RutaFiscalGrabada : public IRutaFiscalPerifericos {
 public:
  bool gaveta = true;
  bool display = true;
  int columnas = 20;
  int aperturas = 0;
  std::vector<std::pair<QString, QString>> mensajes;

  bool SoportaGaveta() override { return gaveta; }
  bool SoportaDisplay() override { return display; }
  int ColumnasDisplay() override { return columnas; }
  void AperturaGaveta() override { ++aperturas; }
  bool MensajeDisplay(const QString& l1, const QString& l2) override {
    mensajes.emplace_back(l1, l2);
    return true;
  }
};

// Opens, then blocks in Escribir until Soltar().
class PuertoColgado : public ISerialPort {
 public:
  struct Control {
    std::mutex m;
    std::condition_variable cv;
    bool suelto = false;
    std::atomic<int> escribiendo{0};
    void Soltar() {
      {
        std::lock_guard<std::mutex> l(m);
        suelto = true;
      }
      cv.notify_all();
    }
  };
  explicit PuertoColgado(std::shared_ptr<Control> c) : c_(std::move(c)) {}
  bool Abrir(const QString&, const QString&) override { return abierto_ = true; }
  void Cerrar() override { abierto_ = false; }
  bool Abierto() const override { return abierto_; }
  bool Escribir(const QByteArray&, int) override {
    ++c_->escribiendo;
    std::unique_lock<std::mutex> l(c_->m);
    c_->cv.wait(l, [&] { return c_->suelto; });
    return true;
  }
  QByteArray Leer(int) override { return {}; }
  qint64 Pendientes() override { return 0; }
  void Descartar() override {}
  QString Ruta() const override { return QStringLiteral("/dev/colgado"); }
  QString Error() const override { return {}; }

 private:
  std::shared_ptr<Control> c_;
  bool abierto_ = false;
};

class ColaCrudaGrabada : public IEnvioCrudoImpresora {
 public:
  struct Trabajo {
    QString cola;
    QString titulo;
    QByteArray bytes;
  };
  bool acepta = true;
  std::vector<Trabajo> trabajos;
  bool EnviarCrudo(const QString& cola, const QString& titulo, const QByteArray& bytes, QString* error) override {
    trabajos.push_back({cola, titulo, bytes});
    if (!acepta && error) *error = QStringLiteral("cola detenida");
    return acepta;
  }
};

class RelojManual {
 public:
  std::chrono::steady_clock::time_point ahora() const {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(ms_.load()));
  }
  void avanzar(int ms) { ms_ += ms; }

 private:
  std::atomic<long long> ms_{1000000};
};
