#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "busqueda/ArgumentosVentanaBusqueda.h"
#include "busqueda/ResultadoVentanaBusqueda.h"

class IVentanaBusqueda;
class QObject;

// The search window's query runner and filler, shared by every window that
// implements IVentanaBusqueda, and the generic search of the whole program
// (MostrarVentanaBusqueda): run a SELECT, list its rows, return the first
// field of the row the user chose.
class basVentanaBusqueda {
 public:
  // Show all runs the stored query again limited to this many rows.
  static constexpr qint32 kLimiteMostrarTodo = 50000;
  static constexpr int kCadenaCerrando = 35013;           // "Cerrando..."
  static constexpr int kCadenaEncontrados = 35014;        // "Elementos Encontrados: "
  static constexpr int kCadenaSinResultados = 35015;      // "La búsqueda no arrojo resultados"
  static constexpr int kCadenaMostrandoPrimeros = 36999;  // "Mostrando primeros "
  static constexpr int kCadenaElementos = 37000;          // " elementos."
  static const QString kTextoRealizandoConsulta;          // "Realizando consulta favor esperar..."
  static const QString kTextoLlenandoLista;               // "Llenando lista, favor esperar..."
  static const QString kTextoSinElementos;                // "(Sin elementos)"
  static const QString kTextoErrorBusqueda;               // "Error al intentar ejecutar busqueda"

  // The generic search window, made by the widget layer (frmBusqueda
  // installs itself); without one the search tells the user it is not
  // available.
  using FabricaVentana = std::function<std::unique_ptr<IVentanaBusqueda>()>;
  static void EstablecerFabrica(FabricaVentana fabrica);

  // Starts the query on the window: the grid emptied (its selected row
  // remembered in CacheReportFila), loading mode on, the query limited by
  // the dialect's builder to LimiteRegistro rows. True when it started;
  // false, after showing the error, when it could not be opened.
  static bool AbrirConsultaBusqueda(IVentanaBusqueda& Ventana, const QString& vSQL, const QString& TamanoColumna);

  // Fills the window's grid from its completed query. SeleccionAutomatica
  // (the generic window): no row warns and closes, one row is chosen at
  // once; otherwise the row selected before is selected again. A query that
  // failed shows its error and tells the window.
  static void LlenarReportBusqueda(IVentanaBusqueda& Ventana, bool SeleccionAutomatica);

  // Creates, drives and reads the generic search window. The query is run as
  // given: text a user typed goes into it through the dialect builder
  // (CondicionLike for a search, Strg for a value), never as typed. True when the
  // query started (whatever it found and whether a row was chosen); false
  // when it could not be run ("Error al intentar ejecutar busqueda").
  static bool MostrarVentanaBusqueda(const ArgumentosVentanaBusqueda& argumentos, ResultadoVentanaBusqueda& resultado);

  // The application object's search: no row limit, no other option.
  static bool FichaVentanaBusqueda(const QString& vSQL, QString& Resultado, const QString& TamanoColumna = {},
                                   QObject* FormOrigen = nullptr, qint32* TotalRegistros = nullptr, qint16 vSortKey = 1,
                                   const QString& TituloVentana = {});
};
