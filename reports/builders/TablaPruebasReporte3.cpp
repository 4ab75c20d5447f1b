/*
 * Holds builder III's keys in a table built once, at the first call.
 */
#include "TablaPruebasReporte3.h"

const TablaClavesReporte& TablaPruebasReporte3::Tabla() {
  static const TablaClavesReporte tabla({
      {1, {131}},
      {2, {130}},
      {3, {129}},
      {4, {65}},
      {5, {45}},
      {6, {127}},
      {7, {126}},
      {8, {124}},
  });
  return tabla;
}
