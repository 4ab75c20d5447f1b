#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "caja/SesionCaja.h"

class clsDB;
class IDialogosCaja;
class IImpresoraNoFiscalCaja;
class IServicioReportes;
class IVistaTextoCaja;

// The register window's report menu, item by item: the movements of the
// current shift, of a closed shift chosen from the register's list or of a
// date interval through the report service; the reprint of a closed shift;
// the register's current state; and the three sales reports. Only reads;
// the questions it asks come before any print.
class MenuReportesCaja {
 public:
  // The items as the window's menu lists them.
  enum Opcion : qint32 {
    kDesdeUltimoCierre = 0,
    kPorJornada = 1,
    kPorFecha = 2,
    kReimprimirCierre = 3,
    kEstadoActual = 4,
    kResumenVentas = 5,
    kArticuloCliente = 6,
    kArticulosVendidos = 7,
  };
  // A user who may not see what the register holds gets no report.
  static constexpr qint32 kPermisoCiego = 463;
  static constexpr int kSinJornadas = 35300;  // "No se han completado jornadas para esta caja."
  // The column the date interval bounds.
  static inline const QString kCampoFecha = QStringLiteral("M.Fecha");

  // The key of the shift chosen in the search window over `sql` (its first
  // column); empty when none was chosen.
  using ElegirJornada = std::function<QString(const QString& sql, const QString& titulo)>;
  // The date interval over `campo`: true when accepted, with its condition
  // and its description.
  // The date interval of a report: its first and last day and its
  // description; false when declined.
  using PedirIntervalo = std::function<bool(const QString& campo, QDateTime& desde, QDateTime& hasta, QString& descriptor)>;

  struct Entorno {
    // Null: the program's report service.
    IServicioReportes* servicio = nullptr;
    // Null: the shift report never goes to the fiscal printer.
    IImpresoraNoFiscalCaja* fiscal = nullptr;
    // Null: the installed preview, where a text report is shown when
    // there is no report service.
    IVistaTextoCaja* vista = nullptr;
    // The workstation's plain-text document width.
    int anchoTexto = 40;
    // Empty: the program's search window and interval dialog.
    ElegirJornada elegirJornada;
    PedirIntervalo pedirIntervalo;
  };

  MenuReportesCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, Entorno entorno);

  // Runs the item for the register acted on; `nombreCaja` names the
  // register choice, `titulo` is the window's caption. True when a report
  // was handed on or printed.
  bool Ejecutar(qint32 opcion, const QString& idCaja, const QString& nombreCaja, const QString& titulo);

 private:
  // A closed shift of the register chosen by the user; 0 when there is
  // none (told), none was chosen or its key is not a number.
  qint32 elegirJornada(const QString& idCaja, const QString& titulo);

  clsDB& db_;
  SesionCaja sesion_;
  IDialogosCaja& dialogos_;
  Entorno entorno_;
};
