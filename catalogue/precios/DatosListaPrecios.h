#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>

#include "numeros/Monto.h"

// One price list as the price list card edits it, in the form it is stored:
// margins and discounts as fractions, a virtual list's amounts without tax.
// The values of a new list are the card's defaults.
struct DatosListaPrecios {
  enum Tipo : qint32 { Fisica = 0, Virtual = 1, Automatica = 2 };
  // Which validity applies: none, always, a range of days, some weekdays.
  enum Vigencia : qint32 { NoVigente = 0, Siempre = 1, PorFecha = 2, PorDiaSemana = 3 };
  // The weekdays in the card's order.
  enum Dia : int { Domingo = 0, Lunes, Martes, Miercoles, Jueves, Viernes, Sabado };

  QString idLista;
  QString Descripcion;
  QString NombreCorto;  // stored as Null when empty
  qint32 TipoLista = Fisica;
  qint32 PrecisionDec = 4;            // 2 or 4
  qint32 NivelComercializacion = 2;   // 0 Fábrica, 1 Mayor, 2 Detal
  qint32 MostrarEnHablador = 1;       // 0 not shown, 1 to 10 the priority
  bool Autorizacion = false;          // protected list
  bool VWEBListaBase = false;         // default list of the web points

  qint32 VigenciaLista = NoVigente;
  QDate FechaDesde;
  QDate FechaHasta;
  std::array<bool, 7> Dias{};

  Monto PorcentajeUtilidad;  // fraction
  qint32 ModoCalculo = 0;    // 0 over cost, 1 over the final price
  bool Redondear = false;
  Monto RedondearA;
  Monto SugerirDescuento;    // fraction
  bool CalcularHuerfano = true;

  QString vBasadoEn;         // the physical list a virtual one transforms
  qint32 vTipo = 0;          // 0 adds an amount, 1 a percentage
  Monto vFactor;             // amount without tax, or fraction
  Monto valorCero;           // without tax
  bool ComoDescuento = true;

  bool operator==(const DatosListaPrecios&) const = default;
};
