#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <vector>

#include "clinica/CitaAgenda.h"

class clsDB;

// The clinic's appointment book over the appointments tables the reception
// and the specialists read (tlvCitas, tlvActividades): the day's
// appointments of the company, booking a new one, moving one to another
// time and cancelling one. An appointment the reception has already turned
// into a visit, or that was settled, stays as it is: the visit is the
// reception's from then on.
class AgendaCitas {
 public:
  AgendaCitas(clsDB& db, const QString& idCompania, const QString& idSede);

  // Every appointment of the day (00:00 to the next 00:00, that one left
  // out), in the order they start. False when the query failed.
  bool Leer(const QDate& dia, std::vector<CitaAgenda>& citas);
  // One appointment of the company; false when there is none.
  bool Cargar(qint32 idCita, CitaAgenda& cita);

  // What is wrong with an appointment about to be booked or moved, in
  // words for the user; empty when it can be booked.
  static QString Validar(const CitaAgenda& cita);

  // Books `cita` (created `ahora`); its number is then in cita.idCita. False
  // with the reason in `razon`.
  bool Crear(CitaAgenda& cita, const QDateTime& ahora, QString& razon);
  // The appointment now starts at `inicio` and ends at `fin`, marked as
  // rescheduled; its first schedule is kept.
  bool Mover(qint32 idCita, const QDateTime& inicio, const QDateTime& fin, QString& razon);
  // The appointment leaves the book: the reception's list of the day and
  // the specialists' no longer show it.
  bool Cancelar(qint32 idCita, QString& razon);

  // Why an appointment cannot be moved or cancelled any more; empty when
  // it can.
  static QString RazonBloqueada(const CitaAgenda& cita);

 private:
  bool sinCambio(qint32 idCita, QString& razon);

  clsDB& db_;
  QString compania_;
  QString sede_;
};
