#pragma once
#include <QObject>

#include <functional>
#include <memory>

#include "sincronizacion/IProgresoProceso.h"

// The progress of a process whose work runs on a thread of its own: every
// call made on that thread is carried to the thread that made this object
// (the one that owns the window) and waits for it there, so the window is
// only ever touched on its own thread. Calls on the owner's thread go
// straight through.
class ProgresoEntreHilos : public IProgresoProceso {
 public:
  explicit ProgresoEntreHilos(IProgresoProceso& destino);
  ~ProgresoEntreHilos() override;

  void AgregarLog(const QString& texto, bool nuevaLinea = true) override;
  bool LogOK(bool ok) override;
  void IniciarProgreso(qint32 limite, bool apagar = false) override;
  void AvanzarProgreso(qint32 cantidad, bool sumar = true) override;
  void MensajeProgreso(const QString& mensaje) override;
  void TituloProceso(const QString& titulo) override;
  void CaptionVentana(const QString& caption) override;
  int Preguntar(const QString& texto, int estilo, const QString& titulo) override;
  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 preseleccion,
                      qint32 enLote) override;
  QString Texto() const override;
  void SolicitarTraza() override;
  bool Desatendido() const override;

 private:
  void enSuHilo(const std::function<void()>& f) const;

  IProgresoProceso& destino_;
  std::unique_ptr<QObject> ancla_;  // lives on the owner's thread
};
