#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "ComponenteMercancia.h"
#include "medidas/DatosModoCantidad.h"
#include "numeros/Monto.h"
#include "patrones/DatosPatron.h"
#include "typeCostoImportacion.h"

// One line of a goods entry or exit, copied by value into and out of the
// goods line collection. The amounts keep CostoTotal = CostoUnitario x Cant
// and DescuentoTotal = DescuentoUnitario x Cant after every add, edit or
// merge; the pattern's Cantidad is Cant as a whole number.
struct LineaMovimientoInventario {
  // Lot state of a line.
  enum EstadoCapaLinea : qint32 {
    kCapaSinRevisar = 0,
    kCapaExistente = 1,
    kCapaNueva = 2,
    kCapaRechazada = 3,
  };
  // Label choice of a line.
  enum EtiquetaLinea : qint32 {
    kEtiquetaNinguna = 0,
    kEtiquetaTodas = 1,
    kEtiquetaSoloUna = 2,
  };

  QString idItem;
  QString Descripcion;
  // Carried with the line and handed back unchanged.
  QString idLista;
  Monto Cant;
  QString idDeposito;
  // A fraction: 0.12 for 12 %.
  Monto AlicuotaImpuesto;
  // Before tax and discount; in import mode the landed unit cost.
  Monto CostoUnitario;
  Monto CostoTotal;
  Monto Impuesto;
  Monto DescuentoUnitario;
  Monto DescuentoTotal;
  bool CostoModificadoManual = false;
  bool Entrada = true;
  bool Exento = false;
  typeCostoImportacion CostoImportacion;
  DatosPatron Patron;
  QString DescripcionPatron;
  bool RequiereSeriales = false;
  QString idUnidad;
  QList<ComponenteMercancia> Componentes;
  // The line's identity in a web or cloud order, and the most it may hold
  // while the collection keeps to that order.
  qint32 vwebidMovimientoInventario = 0;
  qint32 vwebCantidad = 0;
  // 0 general, 1 reduced, 2 additional.
  qint32 ClaseI = 0;
  qint32 ImprimirEtiqueta = kEtiquetaNinguna;
  bool AplicaCapas = false;
  QString ItemCapaCodigo;
  bool AplicaCapasPerecedero = false;
  QDate CapaVence;
  qint32 EstadoCapa = kCapaSinRevisar;
  bool TieneSaldoExistencia = false;
  Monto SaldoExistencia;
  DatosModoCantidad ModoCantidad;
};
