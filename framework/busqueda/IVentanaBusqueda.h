#pragma once
#include <QString>
#include <QtGlobal>

class ConsultaBusqueda;
class ModeloReport;
class QObject;
class clsDB;

// A window that lists the rows of a search query: the generic search window
// (frmBusqueda) and the browse list of the record cards. The shared query
// runner (basVentanaBusqueda::AbrirConsultaBusqueda) and filler
// (basVentanaBusqueda::LlenarReportBusqueda) work on any of them through
// this interface. VentanaBusquedaBase keeps the plain values for both.
class IVentanaBusqueda {
 public:
  virtual ~IVentanaBusqueda();

  // Number of key fields of the list; only the windows use it.
  virtual qint32 CantidadCamposClaves() const = 0;
  virtual void CantidadCamposClaves(qint32 v) = 0;
  // The caller's query, unchanged, and the same limited to LimiteRegistro rows.
  virtual QString SQLSalida() const = 0;
  virtual void SQLSalida(const QString& v) = 0;
  virtual QString SQLSalidaL() const = 0;
  virtual void SQLSalidaL(const QString& v) = 0;
  // The window's current query; nullptr when none.
  virtual ConsultaBusqueda* Recordset() = 0;
  // Loading mode: the progress shown instead of the list.
  virtual void ModoCarga(bool v) = 0;
  virtual ModeloReport& ReportBusqueda() = 0;
  // Row limit of the query; below 1 means none.
  virtual qint32 LimiteRegistro() const = 0;
  virtual void LimiteRegistro(qint32 v) = 0;
  // Whether the window's layout is to be saved when it closes.
  virtual bool SalvarForm() const = 0;
  virtual void SalvarForm(bool v) = 0;
  // First field of the chosen row; empty when nothing was chosen.
  virtual QString Resultado() const = 0;
  virtual bool NoAvisarSiNoSeEncontro() const = 0;
  virtual void NoAvisarSiNoSeEncontro(bool v) = 0;
  // Whether the window is still to be shown; cleared when it closes itself.
  virtual bool MostrarOK() const = 0;
  virtual void MostrarOK(bool v) = 0;
  // Rows the query gave.
  virtual qint32 TotalRegistros() const = 0;
  virtual void TotalRegistros(qint32 v) = 0;
  // A single row waits for the user instead of being chosen at once.
  virtual bool MostrarSiempre() const = 0;
  virtual void MostrarSiempre(bool v) = 0;
  virtual QString CaptionVentana() const = 0;
  virtual void CaptionVentana(const QString& v) = 0;
  virtual void CaptionBotonCerrar(const QString& v) = 0;
  // A new query object that reports its completion to the window.
  virtual void CrearRecordset() = 0;
  // Drops the query object (and a fetch still running).
  virtual void DestruirRecordset() = 0;
  // Shows the window modally over the owner (which may be null); returns
  // when it has hidden or closed itself.
  virtual void Mostrar(QObject* dueno) = 0;
  virtual void CaptionCantidad(const QString& v) = 0;
  virtual void Refrescar() = 0;
  // The grid's columns from the query's fields.
  virtual void AcomodarColumnas() = 0;
  virtual void HabilitarMostrarTodo(bool v) = 0;
  // When visible, acts as if the choose button were pressed.
  virtual void CerrarSiEstaVisible() = 0;
  // Index of the last hidden leading column; -1 hides none.
  virtual qint32 ColumnasOcultar() const = 0;
  virtual void ColumnasOcultar(qint32 v) = 0;
  // Record-card number of the list; only the windows use it.
  virtual qint32 Ficha() const = 0;
  virtual void Ficha(qint32 v) = 0;
  // The grid row selected before the query was run again (-1: none).
  virtual qint32 CacheReportFila() const = 0;
  virtual void CacheReportFila(qint32 v) = 0;

  // The database the window searches; nullptr: the application's.
  virtual clsDB* BaseDatos() const = 0;
  virtual void BaseDatos(clsDB* db) = 0;
  // Closes the window without a choice (a query that found nothing).
  virtual void CerrarVentana() = 0;
  // The query failed after it had started (the error has been shown).
  virtual void ConsultaFallida() = 0;
  // True when the window's first query failed, so it never listed anything.
  virtual bool FalloAlAbrir() const = 0;
};
