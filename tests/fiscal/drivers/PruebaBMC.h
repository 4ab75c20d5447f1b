/*
 * Runs the real ImpresoraBMC over a real serial port class joined to a simulated printer, with
 * time and the operator replaced. A test queues the operator's answers, makes the driver with
 * Driver(), which opens the port, and then checks the frames the simulator received, the questions
 * asked and the trace file. The driver keeps a pointer to the fixture's operator, so it must be
 * released before the fixture goes.
 */
#pragma once
// A BMC / HKA driver on the simulated printer, with a clock that runs a
// second a look (a silent printer times out at once) and an operator whose
// answers are scripted (unscripted questions get the safe answer).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "SimuladorBMC.h"
#include "drivers/IRelojMonotono.h"
#include "drivers/bmc/ImpresoraBMC.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/PuertoSerieQt.h"

class RelojBMCDePrueba : public IRelojMonotono {
 public:
  // Advances before returning, so the first look gives 1000; with paso at 0 time stands still.
  qint64 AhoraMs() override { return t_ += paso; }
  qint64 paso = 1000;
  qint64 t_ = 0;
};

class OperadorBMC : public IEntornoImpresionFiscal {
 public:
  void Log(const QString&) override {}
  void LogOK() override {}
  void LogError() override {}
  // The hook runs before the queue is looked at, so it can still add the answer to this very
  // question.
  int Preguntar(const QString& texto, int estilo) override {
    preguntas.push_back(texto);
    if (alPreguntar) alPreguntar();
    if (respuestas.empty()) return ServicioMensajes::respuestaSegura(estilo);
    const int r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  // Only adds up the requested time, so tests do not really wait.
  void Esperar(int ms) override { esperado += ms; }
  void Progreso(int, int) override {}
  bool Pregunto(const QString& parte) const {
    for (const QString& p : preguntas)
      if (p.contains(parte)) return true;
    return false;
  }

  std::function<void()> alPreguntar;
  std::deque<int> respuestas;
  std::vector<QString> preguntas;
  qint64 esperado = 0;
};

class PruebaBMC : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim.valido());
    ASSERT_TRUE(dir.isValid());
  }
  // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value; a
  // driver whose port failed to open is still returned.
  std::unique_ptr<ImpresoraBMC> Driver(const AjustesBMC& a = AjustesBMC()) {
    auto d = std::make_unique<ImpresoraBMC>(std::make_unique<PuertoSerieQt>(), std::make_unique<RelojBMCDePrueba>(),
                                            &operador, a, RutaTraza());
    d->Puerto(sim.Ruta());
    EXPECT_TRUE(d->AbrirPuerto());
    return d;
  }
  QString RutaTraza() const { return dir.filePath(QStringLiteral("traza.txt")); }
  QByteArray ArchivoTraza() const {
    QFile f(RutaTraza());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The bodies of the frames received, in order.
  QList<QByteArray> Comandos() const {
    QList<QByteArray> r;
    // Drops the first byte and the last two: a 10-byte frame gives the 7 in between.
    for (const QByteArray& t : sim.Tramas()) r << t.mid(1, t.size() - 3);
    return r;
  }
  // Pads to 40 characters; longer text is not cut.
  static QString Desc(const char* texto) { return QString::fromUtf8(texto).leftJustified(40, QLatin1Char(' ')); }

  SimuladorBMC sim;
  OperadorBMC operador;
  QTemporaryDir dir;
};

// The result is dereferenced unchecked, so the text must be a valid number.
inline Monto MB(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
inline TasaImpuesto TB(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }
