#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class IProgresoProceso;
class clsDB;

// Process 20001: stamps past movements with upload lots, one lot a day, so
// that the history can be uploaded: either every movement without a lot
// from January 1 of this year, or the movements of one closed, unprocessed
// lot of this company and branch from its earliest day. It walks day by day
// up to today; a day's movements are stamped with the open lot and, when
// there were any, that lot is closed so the next day gets a lot of its own.
//
// The questions come first, on the caller's thread; the walk asks nothing
// and runs on a thread of its own over its own connection. Each day is one
// transaction: the open lot's row is held for writing from its start, the
// day's rows take that lot, and a day with rows closes it and opens the
// next before the commit. Two stations walking at once therefore queue on
// the lot, and a day never shares its lot with another day. A walk that
// stops keeps the days already stamped.
//
// Only the master user DEF may run it.
class AsignacionLotesMovimientos {
 public:
  struct TablaLote {
    QString tabla;
    QString campoFecha;
    // The table carries the branch next to the company.
    bool conSede = true;
  };
  // The tables stamped, in the order each day stamps them.
  static const std::vector<TablaLote>& Tablas();

  // What the user chose: the lot restamped (0: the movements without one)
  // and the days walked, both included.
  struct Eleccion {
    qint32 lote = 0;
    QDate desde;
    QDate hasta;
  };

  AsignacionLotesMovimientos(clsDB& db, IProgresoProceso& progreso) : db_(db), progreso_(progreso) {}

  // Empty: the session's company and branch.
  QString Compania, Sede;
  // The whole number asked in the second mode; false when cancelled.
  std::function<bool(qint32& numero)> PedirNumeroEntero;
  // Today (not set: the database server's date).
  std::function<QDate()> Hoy;
  // Called before each statement of the walk; false makes it fail.
  std::function<bool(const QDate& dia, const QString& tabla)> AlEstampar;

  // The questions, then the walk; false when nothing was done or the walk
  // stopped on a failure.
  bool AsignarLotesMovimientos();
  // The choice and its checks (the lot, its earliest day); false: nothing to do.
  bool Elegir(Eleccion& eleccion);
  // The walk on `db` (the own connection), asking nothing.
  bool Recorrer(clsDB& db, const Eleccion& eleccion);

  // The stamping statement of one table for one day, into lot `loteAbierto`.
  QString ComponerActualizacionLote(qint32 idLote, const TablaLote& Tabla, const QDate& Dia, qint32 loteAbierto) const;
  bool BuscarFechaMinimaTabla(qint32 idLote, const TablaLote& Tabla, QDate& FechaMin);
  bool BuscarFechaMinimaLote(qint32 idLote, QDate& FechaMin);

  // Puts the body under process code 20001.
  static void Registrar();
  // How the registered body asks for a whole number (the sales prompt).
  static void EstablecerPedirNumero(std::function<bool(qint32& numero)> pedir);

 private:
  bool recorrerDia(clsDB& db, const Eleccion& e, const QDate& dia, qint32& cuenta);
  QString compania() const;
  QString sede() const;

  clsDB& db_;
  IProgresoProceso& progreso_;
};
