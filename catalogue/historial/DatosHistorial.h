#pragma once
// What the item history reads: the window's filters and the rows and chart
// series its queries give back, already in the shape the window shows.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

#include "numeros/Monto.h"

// Whose history the window shows.
enum class AmbitoHistorial { Item = 0, Departamento = 1, ClaseDepartamento = 2, Marca = 3 };

// The window's date range, whole days on both ends.
struct RangoHistorial {
  QDate desde;
  QDate hasta;
};

// The movement kinds ticked in the movement list's filter.
struct TiposMovimientoHistorial {
  bool entrada = true;
  bool venta = true;
  bool salida = true;
};

enum class MargenHistorial { SobrePrecio = 0, SobreCosto = 1 };

struct FilaMovimientoHistorial {
  qint64 codigo = 0;
  QDateTime fecha;
  int tipo = 0;
  QVariant idIngreso, idEgreso, idVenta;  // Null when the row has none
  QString idUnidad;                       // empty in the principal unit
  std::optional<Monto> costoUnitario;     // the component's on component rows
  std::optional<Monto> precioNeto;        // sales only
  std::optional<double> margen;           // a fraction (0.25 = 25 %)
  bool componente = false;
  std::optional<Monto> entra, sale;
};

struct MovimientosHistorial {
  QList<FilaMovimientoHistorial> filas;
  int entradas = 0;
  int salidas = 0;
};

struct FilaVentaHistorial {
  qint64 codigo = 0;  // the ledger row
  qint64 venta = 0;
  QDateTime fecha;
  QString factura;
  QString cliente, nombreCliente;  // empty for the default customer
  Monto cant;
  QString idUnidad;  // empty in the principal unit
  std::optional<Monto> costoUnitario, precioUnitario, descuentoUnitario, precioTotalNeto;
};

struct VentasHistorial {
  QList<FilaVentaHistorial> filas;
  qint64 unidadesSimples = 0;
  Monto total;
};

// One point of a chart: a day (time charts) or a rank (rankings) and its value.
struct PuntoHistorial {
  QDate dia;
  int rango = 0;
  Monto valor;
  QString etiqueta;     // rankings: "code: 01"
  QString descripcion;  // rankings: the element's description
  bool destacado = false;
};

struct SerieHistorial {
  QString nombre;
  QList<PuntoHistorial> puntos;
};

enum class FuenteCostosHistorial { Entradas = 0, Ventas = 1 };
enum class IntervaloHistorial { Diario = 0, Mensual = 1 };
enum class RankingHistorial { Items = 5, Marcas = 6, Departamentos = 7 };

// The figures of one period of the sales chart.
struct VentasPeriodoHistorial {
  SerieHistorial unidades, costo, precio;
};

// The cost and price chart's two series (the price one only from sales).
struct CostosPreciosHistorial {
  SerieHistorial costo, precio;
};
