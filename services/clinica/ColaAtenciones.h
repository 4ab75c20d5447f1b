#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <array>

#include "clinica/DatosCita.h"
#include "clinica/FilaAtencion.h"
#include "clinica/NuevaAtencion.h"
#include "clinica/UbicacionAtencion.h"

class clsDB;
class QSqlQuery;
class clsSQLSyntaxEngine;

// The day's queue of a clinic's reception, for one company: the open
// attentions in three lists by position, their moves between positions,
// their registration from today's appointments, walk-ins and first-time
// visitors, and their removal from the waiting room. Times are the
// database server's. Nothing here asks the user anything; the windows ask
// first and then call in. Several stations work on the same rows: a move
// is one statement guarded by the position the station saw, and a station
// that finds the row gone from there has lost and changes nothing.
class ColaAtenciones {
 public:
  static constexpr int kListas = 3;
  enum class Movimiento { Movida, Perdida, Error };
  enum class Retiro { Retirada, NoRetirable, Error };
  using Listas = std::array<QVector<FilaAtencion>, kListas>;

  ColaAtenciones(clsDB& db, const QString& idCompania, const QString& idSede);

  // The open attentions of the company with every list column, the '?'s of
  // `condicion` first, then the company. `condicion` goes in front of the
  // company's ("A.Posicion = 1 AND " for the specialist). Without the
  // histories' table (the clinic's patients not installed) no history shows.
  static QString SQLListas(const clsSQLSyntaxEngine& s, bool conHistorias, const QString& condicion = {});
  static bool ConHistorias(const clsDB& db);
  // Reads a row of that query.
  static FilaAtencion LeerFila(const QSqlQuery& q);
  // The list a stored position is shown in.
  static int ListaDePosicion(qint32 posicion) { return posicion == 1 || posicion == 2 ? posicion : 0; }
  // "En Sala de Espera (N):", "En Area de Atención (N):", "Por Finiquitar (N):".
  static QString Rotulo(int lista, qsizetype entradas);
  // "hh:nn am/pm"; empty for a null time.
  static QString TextoHora(const QDateTime& hora);

  // One query for the three lists; false (lists untouched) when it fails.
  bool LlenarListas(Listas& listas);

  // The four moves 0→1 (with the placing chosen), 1→0 (placing cleared),
  // 1→2 and 2→1, each ONE statement guarded by the stored position `de`
  // the station saw: its placing, its time and its clean-up go with it.
  // Perdida: another station moved or settled the row first; nothing was
  // written. Any other pair of positions is an Error.
  Movimiento MoverAtencion(qint32 idAtencion, qint32 de, qint32 a, const UbicacionAtencion& ubicacion = {});

  // Inserts a waiting attention (Posicion, Activo and Finiquitado take the
  // column defaults, FechaHoraEspera the server's clock); its key comes back.
  // False when the insert failed; `citaYaAtendida` when the appointment
  // already has an attention.
  bool AgregarAtencion(const NuevaAtencion& n, qint32& idAtencion, bool* citaYaAtendida = nullptr);

  // Deletes a waiting attention that has no sale, account movement or
  // service order and is not settled, where the station saw it (stored
  // position `posicion`, one of the waiting room's). NoRetirable: it
  // moved, was paid or is gone; nothing was deleted.
  Retiro RetirarDeLista(qint32 idAtencion, qint32 posicion);

  // The server's current date and time; invalid when it cannot be read.
  QDateTime AhoraServidor();

  // Today's appointments of the company without attention, for the search
  // window (first field the appointment, then Codigo, Cliente, Paciente,
  // Hora, Actividad). Values are escaped literals: the window runs text.
  QString SQLCitasHoy(const QDate& hoy) const;
  // The same appointments' numbers, read with bound values.
  bool CitasHoy(const QDate& hoy, QVector<qint32>& citas);
  bool LeerCita(qint32 idCita, DatosCita& cita);
  // Writes the customer and patient of a first-time appointment, only while
  // it still has no customer; false when it failed or someone else did.
  bool CompletarCita(qint32 idCita, const QString& idCliente, const QString& idPaciente);

  // The activities, most picked first (code, description).
  static QString SQLActividades();
  // One more pick of the activity.
  bool ContarActividad(const QString& idActividad);
  // The activity's prepayment level; 0 when it is not found or unreadable.
  qint32 NivelPrepagoActividad(const QString& idActividad);

  const QString& Compania() const { return compania_; }

 private:
  clsDB& db_;
  QString compania_;
  QString sede_;
};
