#pragma once
// What the NPF542 tests share: the simulated printer, a clock that moves
// half a second at each look (so an 18-second wait costs a few dozen short
// reads), and an operator whose answers are scripted.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "SimuladorNPF542.h"
#include "drivers/IRelojMonotono.h"
#include "drivers/npf542/clsPrinterFiscalNPF542.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/PuertoSerieQt.h"

class RelojNPF542DePrueba : public IRelojMonotono {
 public:
  qint64 AhoraMs() override { return t_ += 500; }
  qint64 t_ = 0;
};

// Anything unscripted gets the batch answer: Cancel / No.
class OperadorNPF542 : public IEntornoImpresionFiscal {
 public:
  void Log(const QString&) override {}
  void LogOK() override {}
  void LogError() override {}
  int Preguntar(const QString& texto, int estilo) override {
    preguntas.push_back(texto);
    estilos.push_back(estilo);
    if (alPreguntar) alPreguntar(texto);
    if (respuestas.empty()) return ServicioMensajes::respuestaSegura(estilo);
    const int r = respuestas.front();
    respuestas.pop_front();
    return r;
  }
  void Esperar(int) override {}
  void Progreso(int, int) override {}

  bool Pregunto(const QString& parte) const {
    for (const QString& p : preguntas)
      if (p.contains(parte)) return true;
    return false;
  }

  std::deque<int> respuestas;
  std::vector<QString> preguntas;
  std::vector<int> estilos;
  std::function<void(const QString&)> alPreguntar;
};

// The driver on the simulated printer, its port open.
class DriverNPF542Test : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sim.valido());
    ASSERT_TRUE(dir.isValid());
    driver = Crear();
    ASSERT_TRUE(driver->AbrirPuerto()) << driver->UltimoErrorString().toStdString();
  }
  std::unique_ptr<clsPrinterFiscalNPF542> Crear() {
    auto reloj = std::make_unique<RelojNPF542DePrueba>();
    reloj_ = reloj.get();
    auto d = std::make_unique<clsPrinterFiscalNPF542>(std::make_unique<PuertoSerieQt>(), std::move(reloj), &operador,
                                                      dir.filePath(QStringLiteral("traza.txt")));
    d->Puerto(sim.Ruta());
    return d;
  }
  // The frames the printer carried out, as text.
  QStringList Hechos() const {
    QStringList r;
    for (const QByteArray& b : sim.Ejecutados()) r << QString::fromLatin1(b);
    return r;
  }

  SimuladorNPF542 sim;
  OperadorNPF542 operador;
  QTemporaryDir dir;
  RelojNPF542DePrueba* reloj_ = nullptr;
  std::unique_ptr<clsPrinterFiscalNPF542> driver;
};
