#pragma once
#include <QString>
#include <QStringList>

#include <functional>

#include "sincronizacion/IProgresoProceso.h"

// The progress of a synchronisation process run from the command line,
// with nobody at the screen and no window: every log line goes to the
// trace file as it comes (the file starts afresh with the run), questions
// are answered by their safe default (No, Cancel or Abort, whichever is
// offered; OK to a plain notice), a choice by the answer the caller gives
// for a batch run, and the end writes one summary line to the system log.
class ProcesoSincronizacion;
class clsDB;

class ProgresoLote : public IProgresoProceso {
 public:
  // A process on `local`, prepared by `preparar` (false: it must not run,
  // and the summary says it failed), run with a batch progress; its
  // result.
  static bool Ejecutar(clsDB& local, const QString& titulo,
                       const std::function<bool(ProcesoSincronizacion&)>& preparar);

  // `titulo` names the run in the summary line.
  explicit ProgresoLote(QString titulo);

  void AgregarLog(const QString& texto, bool nuevaLinea = true) override;
  bool LogOK(bool ok) override;
  void IniciarProgreso(qint32 /*limite*/, bool /*apagar*/ = false) override {}
  void AvanzarProgreso(qint32 /*cantidad*/, bool /*sumar*/ = true) override {}
  int Preguntar(const QString& texto, int estilo, const QString& titulo) override;
  qint32 ElegirOpcion(const QString& titulo, const QStringList& opciones, qint32 preseleccion,
                      qint32 enLote) override;
  QString Texto() const override { return texto_; }
  void SolicitarTraza() override { trazaPedida_ = true; }
  bool Desatendido() const override { return true; }

  bool TrazaPedida() const { return trazaPedida_; }
  // Lines closed with " ...ERROR" so far.
  int Errores() const { return errores_; }
  // The summary line, to the system log; gives back whether it was taken.
  bool Terminar(bool exito);
  // The summary text Terminar writes.
  QString Resumen(bool exito) const;

 private:
  void escribir(const QString& pieza);

  QString titulo_;
  QString texto_;
  bool nuevo_ = true;
  bool trazaPedida_ = false;
  bool trazaFallida_ = false;
  int lineas_ = 0;
  int errores_ = 0;
};
