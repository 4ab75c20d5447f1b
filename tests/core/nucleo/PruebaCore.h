#pragma once
// What the tests of the shared prompts share: a database object on a fresh,
// empty database of each engine handed to Core as the application's, small
// tables made by each test, and a scripted stand-in for the windows.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <deque>
#include <vector>

#include "PruebaConMotor.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "nucleo/Core.h"
#include "nucleo/IVentanasCore.h"
#include "nucleo/ModeloPedirLista.h"
#include "ServicioPrestado.h"

// Records every window asked for; a list is answered with the scripted row
// (or a cancel), a text prompt with the scripted text.
class VentanasGuionadas : public IVentanasCore {
 public:
  struct ListaMostrada {
    QString caption, prompt;
    bool permitirCancelar = true;
    bool touch = false;
    QStringList textos;
    int preseleccion = -1;
  };
  static constexpr int kCancelar = -2;

  VentanasGuionadas() { PrestarServicio<IVentanasCore>(this); }
  ~VentanasGuionadas() override { RegistroServicios::Retirar<IVentanasCore>(); }

  // Next list: choose row `fila` (-1 keeps the preselected one), or kCancelar.
  VentanasGuionadas& elegir(int fila) {
    filas_.push_back(fila);
    return *this;
  }
  VentanasGuionadas& escribir(const QString& texto) {
    textos_.push_back(texto);
    return *this;
  }

  bool MostrarPedirLista(ModeloPedirLista& lista, const QString& caption, const QString& prompt,
                         bool permitirCancelar, bool touch) override {
    listas.push_back({caption, prompt, permitirCancelar, touch, lista.Textos(), lista.Seleccion()});
    const int fila = filas_.empty() ? -1 : filas_.front();
    if (!filas_.empty()) filas_.pop_front();
    if (fila == kCancelar) return false;
    if (fila >= 0) lista.Seleccionar(fila);
    return true;
  }
  QString PedirDescripcion(const QString& texto, const QString& titulo, qint32 maximo, QWidget*,
                           bool touch) override {
    descripciones.push_back({texto, titulo, maximo, touch});
    if (textos_.empty()) return texto;
    const QString t = textos_.front();
    textos_.pop_front();
    return t;
  }
  void MostrarMensaje(const QString& texto, const QString& titulo) override { mensajes.push_back({texto, titulo}); }
  bool AbrirOpcionesSistema(QWidget*) override {
    ++opciones;
    return true;
  }
  void BloquearCombo(QComboBox*, bool) override {}

  struct Descripcion {
    QString texto, titulo;
    qint32 maximo = 0;
    bool touch = false;
  };
  struct Mensaje {
    QString texto, titulo;
  };
  std::vector<ListaMostrada> listas;
  std::vector<Descripcion> descripciones;
  std::vector<Mensaje> mensajes;
  int opciones = 0;

 private:
  std::deque<int> filas_;
  std::deque<QString> textos_;
};

class PruebaCore : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    usuarioAnterior_ = UsuarioActual::nombre();
    db_.Conexion(db());
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    UsuarioActual::establecer(usuarioAnterior_);
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  // Runs each statement of the fixture; the test stops at the first failure.
  void ejecutar(const QStringList& sentencias) {
    for (const QString& s : sentencias) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
  }
  clsDB db_;

 private:
  QString usuarioAnterior_;
};
