#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "SolicitudReporte.h"
#include "caja/SesionCaja.h"
#include "reportes/ReporteJornada.h"

class clsDB;
class IDialogosCaja;
class IImpresoraNoFiscalCaja;
class IServicioReportes;
class IVistaTextoCaja;

// The register window's reports through the report service: the movement
// report of a shift, of the current shift or of a date interval, the list
// of the register's closed shifts to choose one from, and the three sales
// reports. The movement report is sent the selection's values only; the
// report library composes its query from them.
class ReportesCaja {
 public:
  static constexpr qint16 kReporteMovimientos = 3;    // "Ventas - Movimiento caja"
  static constexpr qint16 kReporteResumenVentas = 5;  // "Diario - Resumen diario de ventas"
  static constexpr qint16 kReporteArticulosVendidos = 47;
  static constexpr qint16 kReporteArticuloCliente = 102;

  // A selection of movements. The report takes Parametros (the register's
  // company, branch and code, the shift or the first movement after the
  // last closing, or the interval).
  struct Consulta {
    // What the selection is: the register, then the shift or the interval.
    QString Descripcion1;
    QString Descripcion2;
    ParametrosReporte Parametros;
  };

  static constexpr int kSinReportes = 63302;

  // `dialogos` is told when a report cannot run for want of a report
  // service or a printer (nobody is told without it).
  ReportesCaja(clsDB& db, SesionCaja sesion, IServicioReportes* servicio = nullptr, IDialogosCaja* dialogos = nullptr);

  // What the user is told when report `titulo` has nowhere to run.
  static QString TextoSinReportes(const QString& titulo);

  // The movements of closed shift idJornada (above 0), or of the register's
  // current shift (0). A valid interval (from `desde`, through the whole
  // day of `hasta`) replaces the shift, and its descriptor is the second
  // text. Nothing when the current shift cannot be found.
  std::optional<Consulta> Movimientos(const QString& idCaja, const QString& nombreCaja, qint32 idJornada,
                                      const QDateTime& desde = {}, const QDateTime& hasta = {},
                                      const QString& descriptorFecha = {});
  // Report 3 in preview with the selection's values and its two texts;
  // false when it did not run.
  bool ReporteMovimientos(const QString& titulo, const Consulta& c);
  // The sales menu by index (0 summary, 1 by item and customer, 2 items
  // sold); each report asks its own data. False for another index or when
  // it did not run.
  bool ReporteVentas(int indice);

  // The reprint of closed shift idJornada: with its expenses, unless the
  // database allows reports without them and the user answers No to
  // including them. False when nothing was printed or shown.
  bool ReimprimirJornada(const QString& idCaja, qint32 idJornada, IDialogosCaja& dialogos, int anchoTexto,
                         IImpresoraNoFiscalCaja* fiscal = nullptr, IVistaTextoCaja* vista = nullptr);
  // The shift report (or the current state) printed, or shown on screen
  // where there is no report service; the user is told when it has
  // nowhere to go. True when printed or shown.
  bool ImprimirJornada(const QString& idCaja, const ReporteJornada::Opciones& o, int anchoTexto,
                       IImpresoraNoFiscalCaja* fiscal = nullptr, IVistaTextoCaja* vista = nullptr);

  // Whether the register has a closed shift; nothing when it cannot be read.
  std::optional<bool> TieneJornadasCerradas(const QString& idCaja);
  // The search window's query over the register's closed shifts, newest
  // first, its columns under the captions of the string table.
  QString ConsultaJornadas(const QString& idCaja) const;

 private:
  bool reporte(qint16 numero, const QString& titulo, const ParametrosReporte& parametros = {});

  clsDB& db_;
  SesionCaja sesion_;
  IServicioReportes* servicio_;
  IDialogosCaja* dialogos_;
};
