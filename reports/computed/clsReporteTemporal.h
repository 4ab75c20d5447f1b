#pragma once
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

#include "reportestemp/clsReporteTemporalMini.h"

class IAplicacion;
class IIntervalos;
struct PeticionVentasItems;
class IVentanaReporteTemporal;
class clsDB;
class clsSQLSyntaxEngine;

// The computed report tables: rows a report run computes before its design
// reads them, kept apart by the run's instance id. One object per report
// service object; the runs it hands ids out for are removed from their
// tables when it ends (by id, never anyone else's). Tables are named by
// TablaTemporal only: a caller's text never becomes a table name.
class clsReporteTemporal {
public:
  enum class TablaTemporal {
    CantidadItems,
    Seriales,
    ResumenKardexInventario,
    TablaPrecios,
    SerialesCategorias,
    Etiquetas,
    RenglonesVenta,
  };
  // The column of the warehouse in the report's query: the ledger rows
  // (MI) or the stock rows (CNT).
  enum class CampoDeposito { MI, CNT };
  enum class RestriccionDeposito {
    Ninguna,     // the user may see every warehouse
    Restringida, // only the warehouses of the condition
    Fallo,       // the user's warehouses could not be read: the report refuses
  };

  // The application is what the generation window's openers reach the
  // program through (without one they give nothing).
  explicit clsReporteTemporal(clsDB &db, IAplicacion *aplicacion = nullptr);
  clsReporteTemporal(const clsReporteTemporal &) = delete;
  clsReporteTemporal &operator=(const clsReporteTemporal &) = delete;

  static QString NombreTabla(TablaTemporal tabla);
  // The table of that name (case as the database keeps it); none for any
  // other text.
  static std::optional<TablaTemporal> TablaDeNombre(const QString &nombre);
  static QString NombreCampo(CampoDeposito campo);

  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
  static QString NuevoGUID() { return clsReporteTemporalMini::NuevoGUID(); }

  // A new id not present in the table, not registered (the filler registers
  // it with RegistrarInstancia before its first row). Empty on error.
  QString NuevoID(TablaTemporal tabla);
  // A new id registered for removal with the table, before any row exists.
  QString rtemp_Otros(TablaTemporal tabla);
  void RegistrarInstancia(const QString &IdInstancia, TablaTemporal tabla);
  int NumeroRegistros() const { return mini_.NumeroRegistros(); }
  // Deletes the rows of every registered run now; the object does it when
  // it ends too. True when every delete ran.
  bool LiberarInstancias() { return mini_.LiberarInstancias(); }

  // Whether the user is bound to fixed warehouses of the inventory. A user
  // with an assigned salesperson is not. Restringida gives the condition
  // " (col='A' OR col='B') " and the descriptor for the filter caption;
  // otherwise both are empty. Fallo when the query could not run.
  RestriccionDeposito UsuarioTieneDepositoFijo(const QString &usuario,
                                               const QString &vendedorAsignado,
                                               const QString &inventario,
                                               CampoDeposito campo,
                                               QString &Descriptor,
                                               QString &Condicion);
  // The condition on one warehouse or a warehouse group on that column,
  // with its descriptor; the code is written as an SQL literal.
  static QString CondicionDeposito(const clsSQLSyntaxEngine &s,
                                   CampoDeposito campo,
                                   const QString &IdDeposito, bool EsGrupo,
                                   QString &Descriptor);

  // The openers of the generation window for the long computed reports.
  // Each (but the price table's) has the application archive first, asks
  // whether to go on, opens the window with its action, a fresh run id and
  // its table, and gives back the finished run's id: empty when the
  // archive refused, the user declined or cancelled, or the run failed.
  // The movement summary's and the fiscal ledger's give back the
  // descriptor of the options chosen (Descriptor is left alone otherwise);
  // the runs with a table are registered for removal.
  QString rTemp_ResumenKardex(QString &Descriptor, bool Fiscal);
  QString rTemp_KardexFiscalPorArticulo(QString &Descriptor);
  QString rTemp_TablaPrecios();

  // The sales items table of the sales listings by item: the questions of
  // the request first, then one run's rows (see VentasItemsTemporal).
  QString rTemp_VentasItems(PeticionVentasItems &Peticion,
                            IIntervalos *Dialogos = nullptr);
  // The serial texts of a sale's serialised lines, for its printed
  // document; empty when they could not be read (see SerialesTemporal).
  QString rTemp_MovimientoInventarioSeriales(qint32 IdVenta, qint32 ModoSerial);

  // The question of the openers, as the prompt service shows it.
  static QString TextoAdvertencia();

  // Removes from every table of the family the rows created more than a
  // day before `ahora`: rows of runs whose program was stopped. True when
  // every delete ran.
  static bool
  PurgarAntiguas(clsDB &db,
                 const QDateTime &ahora = QDateTime::currentDateTime());
  // The tables that carry a creation stamp (the ones this system creates).
  static QList<TablaTemporal> TablasConFecha();

private:
  // The question, then a new window with the action, a run id (drawn for
  // the table, or without a table check when there is none) and the
  // table's name. False, and no window, when the user declined.
  bool
  AbrirVentanaReporteTemporal(std::unique_ptr<IVentanaReporteTemporal> &Ventana,
                              const QString &Accion,
                              std::optional<TablaTemporal> Tabla);
  QString abrir(const QString &accion, std::optional<TablaTemporal> tabla,
                bool archivar, QString *Descriptor);

  clsDB &db_;
  IAplicacion *aplicacion_;
  clsReporteTemporalMini mini_;
};
