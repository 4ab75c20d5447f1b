#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <functional>

class clsDB;

// What pays an attention and its check-out, for one company and branch.
// A charge writes only the payment references of the row, never its
// settled flag, so that a station charging late cannot reopen a visit
// another station settled. The check-out is one transaction: the settled
// row, the appointment the visit leaves in the appointments program (the
// one it came from, or a new one) and that appointment's closing are kept
// together or not at all. Times are the database server's. Nothing here
// asks the user anything: the window asks first, then calls in.
class CobroAtencion {
 public:
  enum class Resultado { Hecho, YaFiniquitada, NoEncontrada, Error };
  struct Pago {
    qint32 venta = 0;
    qint32 movimiento = 0;
    qint32 servicio = 0;
    bool Alguno() const { return venta > 0 || movimiento > 0 || servicio > 0; }
  };

  // The steps of a check-out, in order, for Fallar.
  static constexpr const char* kPasosFiniquito[] = {"atencion", "cita", "enlace", "cierre"};
  // Called after each step inside the transaction; false makes that step
  // fail (tests stand there or break there).
  std::function<bool(const char*)> Fallar;

  CobroAtencion(clsDB& db, const QString& idCompania, const QString& idSede, const QString& producto);

  // The end of the appointment a visit leaves: never less than 15 minutes
  // after its start.
  static QDateTime FinCita(const QDateTime& inicio, const QDateTime& fin);

  // Records the references above 0 on the attention; nothing else changes.
  // Hecho also when there is nothing to record and the row exists.
  Resultado RegistrarPago(qint32 idAtencion, const Pago& pago);

  // Settles the attention with the references above 0: its end time (when
  // still empty) and, for a visit from an appointment, that it was kept;
  // the appointment is created when the visit had none, then closed.
  // YaFiniquitada: another station settled it first; nothing was written.
  // `idCita` gets the appointment closed.
  Resultado Finiquitar(qint32 idAtencion, const Pago& pago, qint32* idCita = nullptr);

 private:
  QString setsPago(const Pago& p, QVariantList& valores) const;
  Resultado existe(qint32 idAtencion);

  clsDB& db_;
  QString compania_;
  QString sede_;
  QString producto_;
};
