#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "numeros/Monto.h"
#include "stock/ContextoAjusteSistema.h"

class AjustesSistema;
class IProgresoProceso;
class clsDB;

// The repair of on-hand quantities against the serials (codes 8, 10 and
// 12 of the process window): for each item that requires serials, the
// stock of its principal unit in each warehouse of the inventory must be
// the number of its serials lying there. Each difference is logged and
// written to the event log; in correcting mode the warehouse's stock is set
// to its serial count (the difference goes on lot "DEF"), with a system
// adjustment for it, and the item's review mark is cleared, all of one item
// in one transaction. Report-only mode writes nothing to the database.
class SincronizacionCantidadesSeriales {
 public:
  // The inventory is the context's.
  SincronizacionCantidadesSeriales(clsDB& db, IProgresoProceso& progreso, ContextoAjusteSistema contexto);

  // preguntar asks for the mode (else it corrects); soloMarcados checks only
  // the items marked for review, always correcting. True once the list of
  // items was read; false when the user declined or it could not be read.
  bool SincronizarCantidadesSeriales(bool preguntar, bool soloMarcados);

  // Called inside an item's transaction after each stock row it corrects
  // is written and before that row's adjustment (a test stands a station
  // there).
  std::function<void(const QString& idItem)> AlCorregir;

  // Differences found in the last run.
  qint32 Errores() const { return errores_; }

  // The report line's form of a code: 12 characters, blanks after it.
  static QString L12(const QString& texto);

  static void Registrar();

 private:
  struct Fila {
    QString deposito;
    QString capa;
    Monto cantidad;
  };
  struct Grupo {
    QString deposito;
    qint64 seriales = 0;
  };
  // What one item's check found: its report lines and those of them the
  // event log gets, and its differences.
  struct Revision {
    QStringList lineas;
    QList<bool> alRegistro;
    qint32 errores = 0;
  };

  bool RevisarItemSeriales(const QString& idItem, const QString& idUnidad, bool corregir, Revision& r);
  bool CompararCantidadDeposito(const QString& idItem, const Grupo& g, const QList<Fila>& filas,
                                const QString& idUnidad, bool corregir, Revision& r);
  bool RevisarDepositosSinSeriales(const QString& idItem, const QList<Fila>& filas, const QString& idUnidad,
                                   bool corregir, Revision& r);
  bool ajustar(const QString& idItem, const QString& deposito, const Monto& cantidad, const QString& unidad,
               const QString& capa, qint32& idAjuste);
  void informar(const QString& idItem, const Revision& r, bool corregida, bool exito);

  clsDB& db_;
  IProgresoProceso& progreso_;
  ContextoAjusteSistema contexto_;
  // The item's adjustments while its transaction is open.
  AjustesSistema* ajustes_ = nullptr;
  qint32 errores_ = 0;
};
