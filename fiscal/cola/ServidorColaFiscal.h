#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class clsDB;
class IImpresionVentaCola;

// The machine that drives the fiscal printer works off the queue the
// workstations fill: the oldest waiting entry first, each one taken by a
// conditional update that only one server can win, printed, and removed.
// Whatever cannot be printed now (a printer out of paper, a database that
// refuses the claim, an entry this station left taken when it stopped)
// pauses the queue until the operator resumes it. The window only shows
// what this object holds and forwards the operator's commands.
class ServidorColaFiscal {
 public:
  // The right to run the queue and to clean it, reset the printer or print
  // a Z report from it.
  static constexpr qint32 kPermisoCola = 26053;
  // Kinds of fiscal document, as CorrelativosIF and Documentos number them.
  static constexpr qint32 kTipoFactura = 0;
  static constexpr qint32 kTipoNotaCredito = 6;

  // What one step of the work came to.
  enum class Paso {
    // Nothing waiting (or the queue could not be read).
    Vacia,
    Impresa,
    // Removed without printing.
    Descartada,
    // Another server took the entry first.
    Omitida,
    Pausada,
  };

  // One line of the window's list.
  struct Fila {
    qint32 idVenta = 0;
    bool EsAnulacion = false;
    QDateTime Fecha;
    QString Estacion;
    QString Vendedor;
    QString Cliente;
    // "Emitiendo" while a server holds it, blank while it waits.
    QString Estado;
  };

  ServidorColaFiscal(clsDB& db, std::shared_ptr<IImpresionVentaCola> impresora, const QString& idEstacion);

  // Entries this station left taken when it stopped, settled by the
  // printer's memory: a document one past the stored counter came out and
  // is registered; the counter itself means it did not, and the entry waits
  // again; anything else pauses the queue for the operator. Each entry is
  // settled by the counter of the kind it was filed as (a returned sale by
  // the credit notes'). The printer is read anew first (its serial and
  // numbers), so that a server that never printed knows it. True when none
  // is left taken.
  bool Sanear();
  // Works off the oldest waiting entry.
  Paso ProcesarSiguiente();
  // One tick: entries one after another until none waits or the queue
  // pauses; the number printed.
  int Trabajar();

  bool EnPausa() const { return pausa_; }
  // Resuming settles this station's taken entries first and stays paused
  // when one is left.
  void EstablecerPausa(bool pausa);

  // Removes every waiting entry, after a question and with the right; an
  // entry being printed is kept.
  bool Limpiar();
  // Printer commands, only while paused, after a question and with the right.
  bool Resetear();
  bool ReporteZ();

  // The first entries of the queue, oldest first.
  bool Lista(std::vector<Fila>& filas, int maximo = 10);

  const QString& MotivoPausa() const { return motivoPausa_; }

  // Whether the session user holds a right; the security service by default.
  std::function<bool(qint32 permiso)> VerificarPermiso;
  // The pause state changed (the window retitles itself and comes forward).
  std::function<void()> AlCambiarPausa;
  // The log of the entry being printed: empty text starts a new entry.
  std::function<void(const QString& texto)> Log;

 private:
  bool VentaYaProcesada(qint32 idVenta, bool esAnulacion, bool& yaProcesada);
  bool Quitar(qint32 idVenta, bool esAnulacion);
  bool Soltar(qint32 idVenta, bool esAnulacion);
  bool SanearEntrada(qint32 idVenta, bool esAnulacion, qint32 tipo);
  bool CorrelativoRegistrado(const QString& serial, qint32 tipo, qint32& numero);
  bool Autorizado(const QString& pregunta);
  void Pausar(const QString& motivo);

  clsDB& db_;
  std::shared_ptr<IImpresionVentaCola> impresora_;
  QString idEstacion_;
  bool pausa_ = false;
  QString motivoPausa_;
  // The oldest waiting entry, in the engine's own words.
  QString sqlSiguiente_;
};
