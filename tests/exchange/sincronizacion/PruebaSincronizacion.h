#pragma once
// What the synchronisation frame's tests share: a progress that records
// what a process reports, and a body put in place of a code's own for the
// test's lifetime.
#include <QString>
#include <QStringList>

#include <optional>

#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"

class ProgresoGrabado : public IProgresoProceso {
 public:
  void AgregarLog(const QString& texto, bool nuevaLinea = true) override {
    if (nuevaLinea || lineas.isEmpty())
      lineas << texto;
    else
      lineas.last() += texto;
  }
  bool LogOK(bool ok) override {
    AgregarLog(ok ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR"), false);
    return ok;
  }
  void IniciarProgreso(qint32 limite, bool apagar = false) override {
    barras << (apagar ? QStringLiteral("apagar") : QStringLiteral("de %1").arg(limite));
  }
  void AvanzarProgreso(qint32 cantidad, bool sumar = true) override { avances += sumar ? cantidad : 0; }
  void TituloProceso(const QString& t) override { titulo = t; }
  int Preguntar(const QString&, int, const QString&) override { return 0; }
  qint32 ElegirOpcion(const QString&, const QStringList&, qint32, qint32) override { return 0; }
  QString Texto() const override { return lineas.join(u'\n'); }
  void SolicitarTraza() override { traza = true; }

  QStringList lineas;
  QStringList barras;
  QString titulo;
  int avances = 0;
  bool traza = false;
};

// The code's body replaced while it lives; the one before comes back.
class CuerpoPrestado {
 public:
  CuerpoPrestado(qint32 codigo, CuerposSincronizacion::Cuerpo cuerpo) : codigo_(codigo) {
    CuerposSincronizacion::InstalarTodos();
    if (const auto* c = CuerposSincronizacion::Buscar(codigo)) anterior_ = *c;
    CuerposSincronizacion::Registrar(codigo, std::move(cuerpo));
  }
  ~CuerpoPrestado() { CuerposSincronizacion::Registrar(codigo_, anterior_ ? *anterior_ : nullptr); }
  CuerpoPrestado(const CuerpoPrestado&) = delete;
  CuerpoPrestado& operator=(const CuerpoPrestado&) = delete;

 private:
  qint32 codigo_;
  std::optional<CuerposSincronizacion::Cuerpo> anterior_;
};
