/*
 * Stands in for the account statement's operations and its option question, so a test can drive
 * the calling code and then check what it asked for. Each operation goes through one recorder that
 * appends an entry in call order, then fills in whatever extra argument it received. Tests set the
 * answers before the call and read the record afterwards.
 */
#pragma once
// The statement's operations as the tests see them: every call recorded
// with what it was given, each answering as the test sets.
#include <QString>

#include <vector>

#include "cuentas/IOperacionesEstadoCuenta.h"

struct OperacionesGrabadas : IOperacionesEstadoCuenta {
  struct Llamada {
    QString que;
    Contexto contexto;
    Nota nota;
    Pago pago;
    bool anular = false;
    qint32 indice = 0;
  };
  std::vector<Llamada> llamadas;
  bool responde = true;
  qint32 idNuevo = 0;

  // The reference points into the vector, so it holds only until the next call is recorded;
  // callers use it at once to fill their own field.
  Llamada& grabar(const char* que, const Contexto& c) {
    llamadas.push_back({QString::fromLatin1(que), c, {}, {}, false, 0});
    return llamadas.back();
  }
  QStringList nombres() const {
    QStringList r;
    for (const auto& l : llamadas) r << l.que;
    return r;
  }

  bool NuevaNota(const Contexto& c, const Nota& n, qint32& id) override {
    grabar("NuevaNota", c).nota = n;
    // A refused note hands back key 0 even when idNuevo is set: with idNuevo 12 and responde false
    // the caller gets 0.
    id = responde ? idNuevo : 0;
    return responde;
  }
  bool Pagar(const Contexto& c, const Pago& p) override {
    grabar("Pagar", c).pago = p;
    return responde;
  }
  bool ReimprimirAnularPago(const Contexto& c, bool anular) override {
    grabar("ReimprimirAnularPago", c).anular = anular;
    return responde;
  }
  bool EliminarMovimiento(const Contexto& c) override {
    grabar("EliminarMovimiento", c);
    return responde;
  }
  bool CambiarFechaVencimiento(const Contexto& c) override {
    grabar("CambiarFechaVencimiento", c);
    return responde;
  }
  bool CambiarConcepto(const Contexto& c, const QString& concepto) override {
    grabar("CambiarConcepto", c).nota.concepto = concepto;
    return responde;
  }
  bool CambiarRetenciones(const Contexto& c) override {
    grabar("CambiarRetenciones", c);
    return responde;
  }
  bool AplicarProntoPago(const Contexto& c) override {
    grabar("AplicarProntoPago", c);
    return responde;
  }
  void ImprimirMovimiento(const Contexto& c) override { grabar("ImprimirMovimiento", c); }
  void MostrarDesgloseImpuesto(const Contexto& c) override { grabar("MostrarDesgloseImpuesto", c); }
  void EmitirEstadoCuenta(const Contexto& c, bool todos) override { grabar("EmitirEstadoCuenta", c).anular = todos; }
  void PlanificacionCobranzas(const Contexto& c, qint32 indice) override {
    grabar("PlanificacionCobranzas", c).indice = indice;
  }
};

#include "cuentas/IPreguntasEstadoCuenta.h"

// The route question, answered as the test scripts and recorded.
struct PreguntasEstadoGrabadas : IPreguntasEstadoCuenta {
  qint32 respuesta = 1;
  struct Pregunta {
    QString titulo;
    QStringList opciones;
    qint32 predeterminada;
  };
  std::vector<Pregunta> preguntas;
  // Returns respuesta whatever the options or the default p, without checking it against the list.
  qint32 ElegirOpcion(const QString& t, const QStringList& o, qint32 p) override {
    preguntas.push_back({t, o, p});
    return respuesta;
  }
};
