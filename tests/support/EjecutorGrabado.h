#pragma once
// An executor of outside programs that records what would be run and
// answers from a script, so no test ever starts xdg-open, xdg-email, pkexec
// or busctl. It installs itself for its lifetime.
#include "sistema/EjecutorComandos.h"
#include "sistema/IEjecutorComandos.h"

#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class EjecutorGrabado : public IEjecutorComandos {
 public:
  enum class Tipo { Iniciar, Ejecutar, HastaSenal };
  struct Llamada {
    Tipo tipo;
    QString programa;
    QStringList argumentos;
    int esperaMs = 0;
    QByteArray senal;
    bool esperarFin = false;
  };

  EjecutorGrabado() { EjecutorComandos::establecer(this); }
  ~EjecutorGrabado() override { EjecutorComandos::establecer(nullptr); }

  // Programs "installed" on PATH, found as /usr/bin/<name>.
  QSet<QString> instalados{QStringLiteral("xdg-open"), QStringLiteral("xdg-email"), QStringLiteral("pkexec"),
                           QStringLiteral("busctl")};

  // Next outcome of any start; without one: started and running (iniciar),
  // ended with 0 (ejecutar), the signal written (ejecutarHastaSenal).
  EjecutorGrabado& responder(const ResultadoComando& r) {
    resultados_.push_back(r);
    return *this;
  }

  const std::vector<Llamada>& llamadas() const { return llamadas_; }
  const Llamada& ultima() const { return llamadas_.back(); }

  QString buscarPrograma(const QString& programa) override {
    if (programa.contains(QLatin1Char('/'))) {
      const QFileInfo fi(programa);
      return fi.isFile() && fi.isExecutable() ? fi.absoluteFilePath() : QString();
    }
    return instalados.contains(programa) ? QStringLiteral("/usr/bin/") + programa : QString();
  }

  ResultadoComando iniciar(const QString& programa, const QStringList& argumentos) override {
    llamadas_.push_back({Tipo::Iniciar, programa, argumentos, 0, {}, false});
    return siguiente(ResultadoComando::corriendo());
  }

  ResultadoComando ejecutar(const QString& programa, const QStringList& argumentos, int esperaMs) override {
    llamadas_.push_back({Tipo::Ejecutar, programa, argumentos, esperaMs, {}, false});
    return siguiente(ResultadoComando::terminado(0));
  }

  ResultadoComando ejecutarHastaSenal(const QString& programa, const QStringList& argumentos,
                                      const QByteArray& senal, bool esperarFin) override {
    llamadas_.push_back({Tipo::HastaSenal, programa, argumentos, 0, senal, esperarFin});
    return siguiente(esperarFin ? ResultadoComando::terminado(0, true) : ResultadoComando::corriendo(true));
  }

 private:
  ResultadoComando siguiente(const ResultadoComando& porDefecto) {
    if (resultados_.empty()) return porDefecto;
    ResultadoComando r = resultados_.front();
    resultados_.pop_front();
    return r;
  }

  std::deque<ResultadoComando> resultados_;
  std::vector<Llamada> llamadas_;
};
