#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One price list that is valid now, as the price engine reads it for an
// item: what the preparation of the offered prices applies. Null flags read
// as false.
struct ListaCandidata {
  qint32 Orden = 1;
  qint32 PrecisionDec = 4;
  bool Autorizacion = false;  // protected: its prices need a right
  bool Virtual = false;
  bool ComoDescuento = false;
  Monto ValorCero;            // lowest price a virtual list yields
  qint32 vTipo = 0;           // 0 adds an amount, 1 a fraction of the price
  Monto vFactor;
  QString idLista;
  QString Descripcion;
  bool Redondear = false;
  Monto RedondearA;
  Monto SugerirDescuento;     // fraction
  QString NombreCorto;
  QString vBasadoEn;
  bool CalcularHuerfano = false;
  Monto PorcentajeUtilidad;   // fraction
  qint32 ModoCalculo = 0;
  bool IncluirImpuesto = false;
  bool Automatico = false;
};
